#include <utility>
#include <vector>

#include "InjectorTestSupport.h"
#include "PageProgramStepArray.h"
#include "PageProgramTexts.h"

namespace {

using namespace injectortest;
namespace t = pageprogramtext;

struct Rec {
    int min, max, cover = 0, process = 0, media = -1;
};

CDataTypePageProgrammer Program(std::initializer_list<std::pair<int, Rec>> records) {
    CDataTypePageProgrammer program;
    for (auto& r : program.m_sPageProgram.aPageProgramStepData) r.sRangeMin = r.sRangeMax = 0;
    for (const auto& [index, rec] : records) {
        auto& s = program.m_sPageProgram.aPageProgramStepData[index];
        s.sRangeMin = static_cast<int16_t>(rec.min);
        s.sRangeMax = static_cast<int16_t>(rec.max);
        s.eCover = rec.cover;
        s.eProcess = rec.process;
        s.iMediaTypeID = rec.media;
    }
    return program;
}

class PageProgramStepArrayTest : public InjectorTest {};

TEST_F(PageProgramStepArrayTest, BuildStopsAtTheFirstEmptyRecord) {
    CPageProgramStepArray steps;
    steps.UpdateArrayFrom(Program({{0, {1, 2}}, {1, {3, 4}}, {2, {5, -1}}, {4, {7, 9}}}));
    EXPECT_EQ(steps.GetCount(), 3);
    EXPECT_EQ(steps.GetStep(2)->GetRange(), std::make_pair(5, -1));
    EXPECT_EQ(steps.GetStep(3), nullptr);
    EXPECT_EQ(steps.GetStep(-1), nullptr);
}

TEST_F(PageProgramStepArrayTest, EmptyProgramFindsNothing) {
    CPageProgramStepArray steps;
    steps.UpdateArrayFrom(Program({{1, {1, 2}}}));
    EXPECT_EQ(steps.GetCount(), 0);
    EXPECT_EQ(steps.GetStep(0), nullptr);
    EXPECT_EQ(steps.GetLastPage(), -1);
    EXPECT_EQ(steps.FindStepByPage(1, 0), -1);
    EXPECT_EQ(steps.FindStepByPage(-1, 0), -1);
    EXPECT_EQ(steps.FindStepByCover(0, 0), -1);
}

TEST_F(PageProgramStepArrayTest, LastPageAndOpenEnd) {
    CPageProgramStepArray steps;
    steps.UpdateArrayFrom(Program({{0, {1, 4}}, {1, {5, -1}}}));
    EXPECT_EQ(steps.GetLastPage(), 4);
    EXPECT_EQ(steps.FindStepByPage(9, 0), 1);
    EXPECT_EQ(steps.FindStepByPage(-1, 0), 1);
    EXPECT_EQ(steps.FindStepByPage(0, 0), -1);
}

TEST_F(PageProgramStepArrayTest, SearchesResumeSeparatelyAndKeepTheirPositionOnFailure) {
    CPageProgramStepArray steps;
    steps.UpdateArrayFrom(Program({{0, {1, 4, 1}}, {1, {3, 6}}, {2, {7, 8, 1}}}));
    EXPECT_EQ(steps.FindStepByPage(3, 0), 0);
    EXPECT_EQ(steps.FindStepByCover(1, 0), 0);
    EXPECT_EQ(steps.FindStepByPage(3, 1), 1);
    EXPECT_EQ(steps.FindStepByPage(3, 1), -1);
    EXPECT_EQ(steps.FindStepByPage(3, 1), -1);
    EXPECT_EQ(steps.FindStepByCover(1, 1), 2);
    EXPECT_EQ(steps.FindStepByCover(1, 1), -1);
    EXPECT_EQ(steps.FindStepByPage(3, 0), 0);
    EXPECT_EQ(Messages(t::kFindStep),
              (std::vector<std::u16string>{u"Reset iPos to zero", u"Found step: 0", u"Reset iPos to zero",
                                           u"Found step: 0", u"Found step: 1", u"Found step: 2",
                                           u"Reset iPos to zero", u"Found step: 0"}));
}

TEST_F(PageProgramStepArrayTest, BackCoverHasNoRangeAndHoldsEveryPage) {
    CPageProgramStepArray steps;
    steps.UpdateArrayFrom(Program({{0, {2, 3}}, {1, {10, 12, 2, 1, 7}}}));
    EXPECT_EQ(steps.GetStep(1)->GetRange(), std::make_pair(-1, -1));
    EXPECT_EQ(steps.GetLastPage(), 3);
    EXPECT_EQ(steps.FindStepByPage(1, 0), 1);
    EXPECT_EQ(steps.FindStepByPage(-1, 0), 1);
    EXPECT_EQ(steps.FindStepByCover(2, 0), 1);
    EXPECT_EQ(Messages(t::kUpdateArray),
              (std::vector<std::u16string>{u"Step 0 from 2 to 3 has mediatypeId -1",
                                           u"Step 1 from -1 to -1 has mediatypeId 7"}));
}

TEST_F(PageProgramStepArrayTest, UpdateArrayReadsTheStoredProgramme) {
    Change<CDataTypePageProgrammer>([](CDataTypePageProgrammer& p) {
        auto& s = p.m_sPageProgram.aPageProgramStepData;
        s[0].sRangeMin = 1;
        s[0].sRangeMax = 3;
        s[1].sRangeMin = 4;
        s[1].sRangeMax = -1;
        s[1].eProcess = 1;
        s[1].iMediaTypeID = 12;
        s[1].sRepeatEnabled = -2;
        s[2].sRangeMin = s[2].sRangeMax = 0;
    });
    CPageProgramStepArray steps;
    steps.UpdateArray();
    ASSERT_EQ(steps.GetCount(), 2);
    CPageProgramStep* step = steps.GetStep(1);
    EXPECT_EQ(step->GetProcess(), 1);
    EXPECT_EQ(step->GetMediaTypeID(), 12);
    EXPECT_EQ(step->GetRepeatEnabled(), -2);
    EXPECT_EQ(Messages(t::kGetRepeatEnabled), std::vector<std::u16string>{u"Value returned = -2"});
    EXPECT_EQ(Messages(t::kGetMediaTypeID), std::vector<std::u16string>{u"Returned 12"});
    step->SetOffsetStacked(3);
    EXPECT_EQ(step->GetOffsetStacked(), 3);
}

TEST_F(PageProgramStepArrayTest, StepsFromFieldsAndDefaults) {
    CPageProgramStep fallback;
    EXPECT_EQ(fallback.GetRange(), std::make_pair(1, -1));
    EXPECT_EQ(fallback.GetMediaTypeID(), 1);
    CPageProgramStep back(2, 1, 0, 0, 5, 9, 3, 0, 0, 1, 0);
    EXPECT_EQ(back.GetRange(), std::make_pair(-1, -1));
    EXPECT_EQ(Messages(t::kGetRange), (std::vector<std::u16string>{u"Returned min:1 max:-1", u"Returned min:-1 max:-1"}));
}

}  // namespace
