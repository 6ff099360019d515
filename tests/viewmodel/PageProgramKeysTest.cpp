// Page programme and tab keys: the JSON texts round trip and a damaged text
// is refused, the switch, whether a programme is in use and its reset, and
// the tab capability flags.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KeyNames.h"
#include "KeyRowTable.h"

class PageProgramKeysTest : public KeyRowTest {
protected:
    static void SeedProgram(const std::function<void(SPageProgramTag&)>& change) {
        Seed<CDataTypePageProgrammer>([&](CDataTypePageProgrammer& v) { change(v.m_sPageProgram); });
    }
    static void SeedTwoSteps() {
        SeedProgram([](SPageProgramTag& p) {
            p.aPageProgramStepData[0].sRangeMin = 1;
            p.aPageProgramStepData[0].sRangeMax = 3;
            p.aPageProgramStepData[0].eProcess = 1;
            p.aPageProgramStepData[1].sRangeMin = 4;
            p.aPageProgramStepData[1].sRangeMax = -1;
            p.aPageProgramStepData[1].eSubsetStaple = 1;
            p.aPageProgramStepData[1].mediaEntry.SetName(u"Blue");
            p.bDefaultBackCoverMediaUsed = 0;
        });
    }
    static std::unique_ptr<CDataTypePageProgrammer> Program() {
        auto value = std::make_unique<CDataTypePageProgrammer>();
        Store().GetData(ItemId::PageProgrammer, *value);
        return value;
    }
};

TEST_F(PageProgramKeysTest, PageProgramJsonRoundTrips) {
    SeedTwoSteps();
    const std::u16string text = TextOf(vmkey::kPageProgrammerDataTypeJSONString);
    ASSERT_FALSE(text.empty());

    FreshStore();
    EXPECT_TRUE(Store().SetValues({{vmkey::kPageProgrammerDataTypeJSONString, text}}));
    const auto program = Program();
    const SPageProgramTag& p = program->m_sPageProgram;
    EXPECT_EQ(p.aPageProgramStepData[0].sRangeMax, 3);
    EXPECT_EQ(p.aPageProgramStepData[0].eProcess, 1);
    EXPECT_EQ(p.aPageProgramStepData[1].eSubsetStaple, 1);
    EXPECT_EQ(p.aPageProgramStepData[1].mediaEntry.GetName(), u"Blue");
    EXPECT_EQ(p.bDefaultBackCoverMediaUsed, 0);
    EXPECT_EQ(TextOf(vmkey::kPageProgrammerDataTypeJSONString), text);
}

// A text that is not the programme's JSON would replace the user's
// programme with defaults; it is refused and the programme stays.
TEST_F(PageProgramKeysTest, DamagedJsonIsRefused) {
    SeedTwoSteps();
    SeedProgram([](SPageProgramTag& p) { p.aPageProgramStepData[0].sRangeMax = 2; });
    Seed<CDataTypeTabCaption>([](CDataTypeTabCaption& v) { v.m_iFontSize = 20; });
    for (const char16_t* bad : {u"", u"not json", u"{\"m_sPageProgram\": ", u"[1, 2]", u"\"text\""}) {
        SCOPED_TRACE(Narrow(bad));
        EXPECT_FALSE(Store().SetValues({{vmkey::kPageProgrammerDataTypeJSONString, bad}}));
        EXPECT_EQ(Program()->m_sPageProgram.aPageProgramStepData[0].sRangeMax, 2);
        EXPECT_FALSE(Store().SetValues({{vmkey::kSerializedTabCaptionDataType, bad}}));
        EXPECT_EQ(Read<CDataTypeTabCaption>().m_iFontSize, 20);
        EXPECT_TRUE(Store().GetTransaction().IsIdle());
    }
}

TEST_F(PageProgramKeysTest, TabCaptionJsonRoundTrips) {
    Seed<CDataTypeTabCaption>([](CDataTypeTabCaption& v) {
        v.m_iCaptions = 2;
        v.m_astrCaptions[0].Set(u"Intro");
        v.m_astrCaptions[1].Set(u"Ende \u00e4");
        v.m_eBold = 1;
        v.SetSelectedFont(u"Arial");
    });
    const std::u16string text = TextOf(vmkey::kSerializedTabCaptionDataType);
    FreshStore();
    EXPECT_TRUE(Store().SetValues({{vmkey::kSerializedTabCaptionDataType, text}}));
    const CDataTypeTabCaption captions = Read<CDataTypeTabCaption>();
    EXPECT_EQ(captions.m_iCaptions, 2);
    EXPECT_EQ(captions.m_astrCaptions[1].Get(), u"Ende \u00e4");
    EXPECT_EQ(captions.m_eBold, 1);
    EXPECT_EQ(captions.GetSelectedFont(), u"Arial");
    EXPECT_EQ(TextOf(vmkey::kSerializedTabCaptionDataType), text);
}

TEST_F(PageProgramKeysTest, ProgrammeInUseAndItsReset) {
    EXPECT_EQ(TextOf(vmkey::kPageProgrammerUsed), u"No");
    // One plain step, whatever its process and medium, is no programme.
    SeedProgram([](SPageProgramTag& p) {
        p.aPageProgramStepData[0].eProcess = 1;
        p.aPageProgramStepData[0].eSubsetStaple = 3;
    });
    EXPECT_EQ(TextOf(vmkey::kPageProgrammerUsed), u"No");

    struct Case {
        const char* what;
        std::function<void()> seed;
    };
    const Case inUse[] = {
        {"two steps", [] { SeedTwoSteps(); }},
        {"forced side", [] { SeedProgram([](SPageProgramTag& p) { p.aPageProgramStepData[0].eProcess = 3; }); }},
        {"sheet after", [] { SeedProgram([](SPageProgramTag& p) { p.aPageProgramStepData[0].eProcess = 5; }); }},
        {"repeat", [] { SeedProgram([](SPageProgramTag& p) { p.aPageProgramStepData[0].sRepeatEnabled = 1; }); }},
        {"captions", [] { Seed<CDataTypeTabCaption>([](CDataTypeTabCaption& v) { v.m_iCaptions = 1; }); }},
    };
    for (const Case& c : inUse) {
        SCOPED_TRACE(c.what);
        FreshStore();
        c.seed();
        EXPECT_EQ(TextOf(vmkey::kPageProgrammerUsed), u"Yes");
        // Any word but "No" changes nothing.
        EXPECT_TRUE(Store().SetValues({{vmkey::kPageProgrammerUsed, u"Yes"}}));
        EXPECT_TRUE(Store().SetValues({{vmkey::kPageProgrammerUsed, u"no"}}));
        EXPECT_EQ(TextOf(vmkey::kPageProgrammerUsed), u"Yes");
        // "No" returns both the programme and the captions to their defaults.
        Seed<CDataTypeTabCaption>([](CDataTypeTabCaption& v) { v.m_iFontSize = 30; });
        EXPECT_TRUE(Store().SetValues({{vmkey::kPageProgrammerUsed, u"No"}}));
        EXPECT_EQ(TextOf(vmkey::kPageProgrammerUsed), u"No");
        EXPECT_EQ(Program()->m_sPageProgram.aPageProgramStepData[1].sRangeMin, 0);
        EXPECT_EQ(Program()->m_sPageProgram.aPageProgramStepData[0].eProcess, 0);
        EXPECT_EQ(Read<CDataTypeTabCaption>().m_iFontSize, 12);
        EXPECT_TRUE(Store().GetTransaction().IsIdle());
    }
}

TEST_F(PageProgramKeysTest, SwitchesAndFlags) {
    auto enabled = [] { return (long long)Read<CDataTypeEnablePageProgrammer>().m_iEnablePageProgrammer; };
    auto duplex = [] { return (long long)Read<CDataTypeSystemCapabilities>().m_bTabDuplexAllowed; };
    auto staple = [] { return (long long)Read<CDataTypeSystemCapabilities>().m_bTabStapleAllowed; };
    auto seedFlags = [](uint32_t d, uint32_t s) {
        return [d, s] {
            Seed<CDataTypeSystemCapabilities>([d, s](CDataTypeSystemCapabilities& v) {
                v.m_bTabDuplexAllowed = d;
                v.m_bTabStapleAllowed = s;
            });
        };
    };
    RunRows({
        {vmkey::kPageProgrammerEnabled, u"No", true, enabled, 0, u"No"},
        {vmkey::kPageProgrammerEnabled, u"Yes", true, enabled, 1, u"Yes",
         [] { Seed<CDataTypeEnablePageProgrammer>([](auto& v) { v.m_iEnablePageProgrammer = 0; }); }},
        // fallback: off
        {vmkey::kPageProgrammerEnabled, u"yes", true, enabled, 0, u"No"},
        {vmkey::kIsTabDuplexAllowed, u"Yes", true, duplex, 1, u"Yes"},
        {vmkey::kIsTabDuplexAllowed, u"No", true, duplex, 0, u"No", seedFlags(1, 1)},
        {vmkey::kIsTabDuplexAllowed, u"yes", true, duplex, 0, u"No"},
        {vmkey::kIsTabDuplexAllowed, u"No", true, staple, 1, u"No", seedFlags(1, 1)},
        {vmkey::kIsTabStapleAllowed, u"Yes", true, staple, 1, u"Yes"},
        {vmkey::kIsTabStapleAllowed, u"x", true, staple, 1, u"Yes", seedFlags(0, 1)},
    });
    EXPECT_EQ(TextOf(vmkey::kContainsTabs), u"No");
    EXPECT_FALSE(Store().SetValues({{vmkey::kContainsTabs, u"Yes"}}));
}
