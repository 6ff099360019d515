// The setter of the image-shift page-range keys: "pages#fh#fv#bh#bv" into the
// entry its key names.
#include <gtest/gtest.h>

#include <string>

#include "ImageShiftPageRanges.h"
#include "KeyNames.h"
#include "LogCapture.h"
#include "ViewModelTestSupport.h"
#include "ViewModelTexts.h"

class PageRangeTest : public ViewModelTest {
protected:
    void SetUp() override {
        ViewModelTest::SetUp();
        model = std::make_unique<DataModel>(&Store());
    }
    ImageShiftPageRange Range(int index) { return Read<CDataTypeImageShift>().m_aPageRanges[index]; }
    std::unique_ptr<DataModel> model;
};

TEST_F(PageRangeTest, FiveFieldsSetThePageTextAndTheFourShiftsOfTheKeysEntry) {
    EXPECT_TRUE(model->SetValueOfKey(vmkey::kImageShiftIndividualPagesPageRange3, u"2-5#1.5#0#-1#2",
                                     CHANGEMODE_COMMIT));
    const ImageShiftPageRange range = Range(2);
    EXPECT_EQ(range.m_strPages.Get(), u"2-5");
    EXPECT_EQ(Val(range.m_dFrontHorizontal), 1.5);
    EXPECT_EQ(Val(range.m_dFrontVertical), 0.0);
    EXPECT_EQ(Val(range.m_dBackHorizontal), -1.0);
    EXPECT_EQ(Val(range.m_dBackVertical), 2.0);
    EXPECT_EQ(Range(0).m_strPages.Get(), u"");

    EXPECT_TRUE(model->SetValueOfKey(vmkey::kImageShiftIndividualPagesPageRange10, u"#1e1#-2.5E-1#+3#.5",
                                     CHANGEMODE_COMMIT));
    const ImageShiftPageRange last = Range(9);
    EXPECT_EQ(last.m_strPages.Get(), u"");
    EXPECT_EQ(Val(last.m_dFrontHorizontal), 10.0);
    EXPECT_EQ(Val(last.m_dFrontVertical), -0.25);
    EXPECT_EQ(Val(last.m_dBackHorizontal), 3.0);
    EXPECT_EQ(Val(last.m_dBackVertical), 0.5);
}

TEST_F(PageRangeTest, ThePageTextKeepsAtMost100CharactersAndNonAsciiText) {
    const std::u16string pages(130, u'7');
    EXPECT_TRUE(model->SetValueOfKey(vmkey::kImageShiftIndividualPagesPageRange1, pages + u"#0#0#0#0",
                                     CHANGEMODE_COMMIT));
    EXPECT_EQ(Range(0).m_strPages.Get(), pages.substr(0, 100));
    EXPECT_TRUE(model->SetValueOfKey(vmkey::kImageShiftIndividualPagesPageRange1, u"S\u00e9ite 1#0#0#0#0#extra",
                                     CHANGEMODE_COMMIT));
    EXPECT_EQ(Range(0).m_strPages.Get(), u"S\u00e9ite 1");
}

TEST_F(PageRangeTest, IncompleteOrNonNumericTextsAreRefusedAndWriteNothing) {
    ASSERT_TRUE(model->SetValueOfKey(vmkey::kImageShiftIndividualPagesPageRange4, u"1-2#1#2#3#4", CHANGEMODE_COMMIT));
    const char16_t* refused[] = {
        u"",           u"3-4",          u"3-4#1#2#3",     u"3-4#1#2#3#x", u"3-4#1#2#3#",
        u"3-4#1,5#2#3#4", u"3-4# 1#2#3#4", u"3-4#nan#2#3#4", u"3-4#inf#2#3#4", u"3-4#1\u0661#2#3#4",
    };
    for (const char16_t* text : refused) {
        LogCapture log;
        EXPECT_FALSE(model->SetValueOfKey(vmkey::kImageShiftIndividualPagesPageRange4, text, CHANGEMODE_COMMIT))
            << std::string(text, text + std::char_traits<char16_t>::length(text));
        EXPECT_TRUE(log.Has(vmtext::kLabelPageRange));
    }
    const ImageShiftPageRange range = Range(3);
    EXPECT_EQ(range.m_strPages.Get(), u"1-2");
    EXPECT_EQ(Val(range.m_dBackVertical), 4.0);
    EXPECT_TRUE(Store().GetTransaction().IsIdle());
}

TEST_F(PageRangeTest, EachOfTheTenKeysNamesItsOwnEntry) {
    for (int i = 0; i < 10; ++i) {
        const std::string key = "Image Shift Individual Pages page range " + std::to_string(i + 1);
        EXPECT_EQ(PageRangeIndexOfKey(key), i);
        EXPECT_TRUE(model->GetTables().keys.HasSetter(key));
    }
    EXPECT_EQ(PageRangeIndexOfKey("Image Shift Individual Pages page range 11"), 0);
}
