// The finishing keys: binding (staple or perfect binding), punching,
// folding, first page inside, trimming.
#include <thread>

#include "KeyGroupTestSupport.h"
#include "KeyNames.h"
#include "SystemInfo.h"

namespace {

class FinishingKeysTest : public KeyGroupTest {
protected:
    static int StapleType() {
        int type = -1;
        Read<CDataTypeStaple>().GetStapleType(type);
        return type;
    }
    static int BindLocation() {
        int location = -1;
        Read<CDataTypePerfectBinding>().GetBindLocation(location);
        return location;
    }
    // Runs `body` on a thread of its own, whose store and locale reading are
    // fresh, with the user's locale measuring metric or not.
    static void OnThreadWithLocale(bool metric, const std::function<void()>& body) {
        host::system::SetMeasurementSystem(metric ? 0 : 1);
        std::thread worker([&body] {
            body();
            DataStorage::ReleaseInstance();
        });
        worker.join();
        host::system::SetMeasurementSystem(1);
    }
};

TEST_F(FinishingKeysTest, BindingSwitchesBetweenStaplingAndPerfectBinding) {
    ASSERT_TRUE(Set(vmkey::kBinding, u"StapleDualLeft"));
    EXPECT_EQ(StapleType(), 11);
    EXPECT_EQ(Get(vmkey::kBinding), u"StapleDualLeft");

    ASSERT_TRUE(Set(vmkey::kBinding, u"PerfectBindLocationTop"));
    EXPECT_EQ(+Read<CDataTypePerfectBinding>().m_bPerfectBinding, 1u);
    EXPECT_EQ(BindLocation(), 3);
    EXPECT_EQ(StapleType(), 0);
    EXPECT_EQ(Get(vmkey::kBinding), u"PerfectBindLocationTop");

    ASSERT_TRUE(Set(vmkey::kBinding, u"StapleSaddle"));
    EXPECT_EQ(+Read<CDataTypePerfectBinding>().m_bPerfectBinding, 0u);
    EXPECT_EQ(Get(vmkey::kBinding), u"StapleSaddle");
}

TEST_F(FinishingKeysTest, BindingWordOutsideTheVocabularyKeepsBothItems) {
    ASSERT_TRUE(Set(vmkey::kBinding, u"PerfectBindLocationRight"));
    EXPECT_TRUE(Set(vmkey::kBinding, u"Glue"));
    EXPECT_EQ(BindLocation(), 2);
    EXPECT_EQ(StapleType(), 0);
    EXPECT_EQ(Get(vmkey::kBinding), u"PerfectBindLocationRight");
}

// The staple item is written as part of the batch; only the binding item
// closes it.
TEST_F(FinishingKeysTest, BindingValidatesOnlyTheBindingItem) {
    handler.questions.clear();
    ASSERT_TRUE(Set(vmkey::kBinding, u"StapleTwo"));
    ASSERT_FALSE(handler.questions.empty());
    for (const auto& question : handler.questions) EXPECT_NE(question.second, ItemId::Staple) << question.first;
}

TEST_F(FinishingKeysTest, PunchAndFoldWordsWithTheirFallbacks) {
    struct Case {
        const char* key;
        std::u16string in;
        int code;
        std::u16string out;
    };
    const Case cases[] = {
        {vmkey::kPunchhole, u"2 top", 8, u"2 top"},
        {vmkey::kPunchhole, u"n left", 2, u"n left"},
        {vmkey::kPunchhole, u"5 left", 18, u"As in document"},
        {vmkey::kPunchhole, u"None", 0, u"None"},
        {vmkey::kPunchhole, u"as in document", 18, u"As in document"},
        {vmkey::kFolding, u"Z-fold large sheets only", 9, u"Z-fold large sheets only"},
        {vmkey::kFolding, u"Simple Gate Fold", 10, u"Simple Gate Fold"},
        {vmkey::kFolding, u"as in document", 11, u"as in document"},
        {vmkey::kFolding, u"Zfold", 0, u"None"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.in));
        EXPECT_TRUE(Set(c.key, c.in));
        int code = -1;
        if (std::string(c.key) == vmkey::kPunchhole) Read<CDataTypePunchhole>().GetPunchType(code);
        else Read<CDataTypeFolding>().GetFoldType(code);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(Get(c.key), c.out);
    }
}

TEST_F(FinishingKeysTest, SaddlePressStrengthIsAnInteger) {
    ASSERT_TRUE(Set(vmkey::kSaddlePressStrength, u" -3"));
    EXPECT_EQ(+Read<CDataTypeStaple>().m_iSaddlePressStrength, -3);
    EXPECT_EQ(Get(vmkey::kSaddlePressStrength), u"-3");
}

TEST_F(FinishingKeysTest, FirstPageInsideIgnoresOtherWords) {
    EXPECT_EQ(Get(vmkey::kFirstPageInside), u"Off");
    ASSERT_TRUE(Set(vmkey::kFirstPageInside, u"On"));
    EXPECT_EQ(+Read<CDataTypePrintSide>().m_ePrintSide, 0u);
    handler.questions.clear();
    EXPECT_TRUE(Set(vmkey::kFirstPageInside, u"off"));
    EXPECT_EQ(+Read<CDataTypePrintSide>().m_ePrintSide, 0u);
    EXPECT_EQ(Get(vmkey::kFirstPageInside), u"On");
}

// The word read back for each method selects the same method again.
TEST_F(FinishingKeysTest, TrimmingMethodRoundTripsThroughTheDerivedSizes) {
    EXPECT_EQ(Get(vmkey::kTrimmingMethod), u"None");
    for (const std::u16string word : {u"TrimSize", u"FinishedSize", u"None"}) {
        SCOPED_TRACE(Utf16ToUtf8(word));
        ASSERT_TRUE(Set(vmkey::kTrimmingMethod, word));
        EXPECT_EQ(Get(vmkey::kTrimmingMethod), word);
    }
    ASSERT_TRUE(Set(vmkey::kTrimmingMethod, u"FinishedSize"));
    EXPECT_TRUE(Set(vmkey::kTrimmingMethod, u"Trim"));
    EXPECT_EQ(+Read<CDataTypeTrimming>().m_eTrimmingMethod, 2u);
}

TEST_F(FinishingKeysTest, TrimSizesInAMetricLocale) {
    OnThreadWithLocale(true, [] {
        ASSERT_TRUE(Set(vmkey::kTrimmingMethod, u"TrimSize"));
        ASSERT_TRUE(Set(vmkey::kTrimSizeLongEdge, u"300.5"));
        ASSERT_TRUE(Set(vmkey::kTrimSizeShortEdge, u"2e2"));
        EXPECT_EQ(Get(vmkey::kTrimSizeLongEdge), u"300.5");
        EXPECT_EQ(Get(vmkey::kTrimSizeShortEdge), u"200.0");
        ASSERT_TRUE(Set(vmkey::kTrimmingMethod, u"FinishedSize"));
        ASSERT_TRUE(Set(vmkey::kTrimSizeLongEdge, u"12.5"));
        ASSERT_TRUE(Set(vmkey::kTrimSizeShortEdge, u"3"));
        const CDataTypeTrimming trimming = Read<CDataTypeTrimming>();
        EXPECT_DOUBLE_EQ(+trimming.m_dCutWidth, 12.5);
        EXPECT_DOUBLE_EQ(+trimming.m_dCutHeight, 3.0);
        EXPECT_EQ(Get(vmkey::kTrimSizeLongEdge), u"12.5");
        EXPECT_EQ(Get(vmkey::kTrimSizeShortEdge), u"3.0");
        EXPECT_FALSE(Set(vmkey::kTrimSizeLongEdge, u"300,5"));
        EXPECT_FALSE(Set(vmkey::kTrimSizeShortEdge, u""));
        EXPECT_DOUBLE_EQ(+Read<CDataTypeTrimming>().m_dLongEdge, 12.5);
    });
}

// Inches are shown and read back as inches, so that writing back what was
// read keeps the size.
TEST_F(FinishingKeysTest, TrimSizesInAnInchLocaleRoundTrip) {
    OnThreadWithLocale(false, [] {
        ASSERT_TRUE(Set(vmkey::kTrimmingMethod, u"TrimSize"));
        ASSERT_TRUE(Set(vmkey::kTrimSizeLongEdge, u"8.27"));
        EXPECT_EQ(Get(vmkey::kTrimSizeLongEdge), u"8.27");
        ASSERT_TRUE(Set(vmkey::kTrimSizeLongEdge, u"8.5"));
        EXPECT_NEAR(+Read<CDataTypeTrimming>().m_dTrimWidth, 215.9, 1e-9);
        EXPECT_EQ(Get(vmkey::kTrimSizeLongEdge), u"8.50");
    });
}

}  // namespace
