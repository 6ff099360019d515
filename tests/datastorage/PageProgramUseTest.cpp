// Whether a store's page programme needs page programming: the programme's
// steps and the tab captions decide, settings that cannot be read count as
// their defaults, and the answer is read in place.
#include <memory>

#include "PageProgramUse.h"
#include "StoreTestSupport.h"

namespace {

class PageProgramUse : public StoreTest {
protected:
    struct Step {
        int16_t min, max;
        int32_t process;
        int16_t repeat;
    };
    static void SetProgram(std::initializer_list<Step> steps, int captions = 0) {
        auto program = std::make_unique<CDataTypePageProgrammer>();
        ASSERT_TRUE(Store().GetData(ItemId::PageProgrammer, *program));
        for (auto& s : program->m_sPageProgram.aPageProgramStepData) s.sRangeMin = s.sRangeMax = 0;
        int i = 0;
        for (const Step& s : steps) {
            auto& step = program->m_sPageProgram.aPageProgramStepData[i++];
            step.sRangeMin = s.min;
            step.sRangeMax = s.max;
            step.eProcess = s.process;
            step.sRepeatEnabled = s.repeat;
        }
        ASSERT_TRUE(Store().SetData(CHANGEMODE_RENDERSTATE, ItemId::PageProgrammer, *program));
        auto caption = std::make_unique<CDataTypeTabCaption>();
        ASSERT_TRUE(Store().GetData(ItemId::TabCaption, *caption));
        caption->m_iCaptions = captions;
        ASSERT_TRUE(Store().SetData(CHANGEMODE_RENDERSTATE, ItemId::TabCaption, *caption));
    }
};

TEST_F(PageProgramUse, StepsAndCaptionsDecide) {
    EXPECT_TRUE(IsDefaultPageProgramIn(Store()));
    struct Case {
        const char* name;
        std::initializer_list<Step> steps;
        int captions;
        bool isDefault;
    };
    const Case cases[] = {
        {"one simplex step", {{1, -1, 0, 0}}, 0, true},
        {"one duplex step over part of the document", {{1, 4, 1, 0}}, 0, true},
        {"force to front", {{1, -1, 2, 0}}, 0, false},
        {"force to back", {{1, -1, 3, 0}}, 0, false},
        {"sheet before", {{1, 1, 4, 0}}, 0, false},
        {"sheet after", {{1, 1, 5, 0}}, 0, false},
        {"repeated step", {{1, -1, 0, 1}}, 0, false},
        {"two steps", {{1, 2, 0, 0}, {3, -1, 0, 0}}, 0, false},
        {"one simplex step with a caption", {{1, -1, 0, 0}}, 1, false},
    };
    for (const Case& c : cases) {
        SetProgram(c.steps, c.captions);
        EXPECT_EQ(IsDefaultPageProgramIn(Store()), c.isDefault) << c.name;
    }
}

TEST_F(PageProgramUse, SettingsThatCannotBeReadCountAsTheirDefaults) {
    // A store whose items were never made refuses every read.
    DataStorage empty;
    EXPECT_EQ(empty.PeekData<CDataTypePageProgrammer>(ItemId::PageProgrammer), nullptr);
    EXPECT_TRUE(IsDefaultPageProgramIn(empty));
    // An item asked for as another type is not there either.
    EXPECT_EQ(Store().PeekData<CDataTypeTabCaption>(ItemId::PageProgrammer), nullptr);
}

TEST_F(PageProgramUse, ValueIsReadInPlace) {
    const CDataTypePageProgrammer* before = Store().PeekData<CDataTypePageProgrammer>(ItemId::PageProgrammer);
    ASSERT_NE(before, nullptr);
    SetProgram({{1, 2, 0, 0}, {3, -1, 1, 0}});
    const CDataTypePageProgrammer* after = Store().PeekData<CDataTypePageProgrammer>(ItemId::PageProgrammer);
    EXPECT_EQ(before, after);
    EXPECT_EQ(after->m_sPageProgram.aPageProgramStepData[1].sRangeMin, 3);
}

}  // namespace
