#include <gtest/gtest.h>

#include <json/json.h>

#include <cstring>
#include <memory>
#include <string>

#include "LogCapture.h"
#include "PageProgrammerValueType.h"
#include "RuleTestSupport.h"

namespace {

using Program = CDataTypePageProgrammer;

std::unique_ptr<Program> NewProgram() { return std::make_unique<Program>(); }

TEST(PageProgrammer, AssignmentRules) {
    struct Case {
        int32_t cover, process, subset, offset;
        int32_t wantCover, wantProcess, wantSubset, wantOffset;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0},
        {2, 6, 6, 3, 2, 6, 6, 3},        // upper limits copied
        {1, -1, -1, -1, 1, -1, -1, -1},  // -1 copied where the rule lets it through
        {3, 7, 7, 4, 0, 0, 0, 0},        // above: 0
        {-1, -2, -2, -2, 0, 0, 0, 0},    // below (eCover compared unsigned): 0
        {5, 9, 100, 1000, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto source = NewProgram();
        SPageProgramStepDataTag& step = source->m_sPageProgram.aPageProgramStepData[3];
        step.eCover = c.cover;
        step.eProcess = c.process;
        step.eSubsetStaple = c.subset;
        step.eOffsetStacked = c.offset;
        step.sRangeMin = 4;
        step.sRangeMax = 9;
        step.iMediaTypeID = 77;
        step.mediaEntry.SetName(u"Tab 5");
        step.bJobMedia = 12;
        step.sRepeatEnabled = 1;
        step.sSelected = -3;
        step.sVisible = 0;
        step.iListViewIndex = 8;
        step.m_uReservedSlot = 0xDEADBEEF;
        source->m_sPageProgram.bDefaultFrontCoverMediaUsed = 0;
        source->m_sPageProgram.bDefaultBackCoverMediaUsed = 5;
        auto target = AssignToFresh(*source);
        const SPageProgramStepDataTag& got = target->m_sPageProgram.aPageProgramStepData[3];
        EXPECT_EQ(+got.eCover, c.wantCover) << c.cover;
        EXPECT_EQ(+got.eProcess, c.wantProcess) << c.process;
        EXPECT_EQ(+got.eSubsetStaple, c.wantSubset) << c.subset;
        EXPECT_EQ(+got.eOffsetStacked, c.wantOffset) << c.offset;
        EXPECT_EQ(+got.sRangeMin, 4);
        EXPECT_EQ(+got.sRangeMax, 9);
        EXPECT_EQ(+got.iMediaTypeID, 77);
        EXPECT_EQ(got.mediaEntry.GetName(), u"Tab 5");
        EXPECT_EQ(+got.bJobMedia, 12);
        EXPECT_EQ(+got.sRepeatEnabled, 1);
        EXPECT_EQ(+got.sSelected, -3);
        EXPECT_EQ(+got.sVisible, 0);
        EXPECT_EQ(+got.iListViewIndex, 8);
        EXPECT_EQ(+got.m_uReservedSlot, 0u) << "slots are not copied";
        EXPECT_EQ(+target->m_sPageProgram.bDefaultFrontCoverMediaUsed, 0);
        EXPECT_EQ(+target->m_sPageProgram.bDefaultBackCoverMediaUsed, 5);
    }
}

TEST(PageProgrammer, SlotsCarryNoData) {
    auto a = NewProgram();
    auto b = NewProgram();
    b->m_uReservedSlot = 0x11111111;
    b->m_sPageProgram.m_uReservedSlot = 0x22222222;
    for (auto& step : b->m_sPageProgram.aPageProgramStepData) step.m_uReservedSlot = 0x33333333;
    auto fromA = NewProgram();
    auto fromB = NewProgram();
    *fromA = *a;
    *fromB = *b;
    EXPECT_EQ(std::memcmp(static_cast<const void*>(fromA.get()), static_cast<const void*>(fromB.get()), sizeof(Program)), 0);
}

TEST(PageProgrammer, SwitchRule) {
    for (uint32_t v : {0u, 1u, 2u, 0xFFFFFFFFu}) {
        CDataTypeEnablePageProgrammer s;
        s.m_iEnablePageProgrammer = v;
        EXPECT_EQ(+AssignToFresh(s)->m_iEnablePageProgrammer, v <= 1 ? v : 1u) << v;
    }
    EXPECT_EQ(+CDataTypeEnablePageProgrammer().m_iEnablePageProgrammer, 1u);
}

TEST(PageProgrammer, JsonRoundTripOf250StepsKeepsEveryField) {
    auto source = NewProgram();
    for (int k = 0; k < Program::kStepCount; ++k) {
        SPageProgramStepDataTag& step = source->m_sPageProgram.aPageProgramStepData[k];
        step.eCover = k % 3;
        step.eProcess = k % 7 - 1;
        step.eSubsetStaple = k % 8 - 1;
        step.eOffsetStacked = k % 5 - 1;
        step.sRangeMin = static_cast<int16_t>(k + 1);
        step.sRangeMax = static_cast<int16_t>(k == 249 ? -1 : k + 2);
        step.iMediaTypeID = k % 4 == 0 ? -1 : 1000 + k;
        step.mediaEntry = MediaEntry(u"Médium " + std::u16string(1, char16_t(u'A' + k % 26)), u"Tab", u"Grün",
                                     2100 + k, 2970, 80 + k, k % 5, k % 6, k % 2 == 0, k % 3 == 0);
        step.bJobMedia = k % 2;
        step.sRepeatEnabled = static_cast<int16_t>(k % 2);
        step.sSelected = static_cast<int16_t>(k % 3 == 1);
        step.sVisible = static_cast<int16_t>(k % 4 != 3);
        step.iListViewIndex = static_cast<int16_t>(k);
    }
    source->m_sPageProgram.bDefaultFrontCoverMediaUsed = 0;
    const std::string text = source->ToJsonText();
    auto read = NewProgram();
    ASSERT_TRUE(read->FromJsonText(text));
    EXPECT_EQ(std::memcmp(static_cast<const void*>(read.get()), static_cast<const void*>(source.get()), sizeof(Program)), 0)
        << "every step, its medium and its media id survive the round trip";
}

TEST(PageProgrammer, JsonReadingRules) {
    const auto stepsText = [](int count, const std::string& stepBody) {
        std::string steps;
        for (int k = 0; k < count; ++k) steps += (k ? "," : "") + stepBody;
        return "{\"m_sPageProgram\":{\"aPageProgramStepDataVector\":[" + steps +
               "],\"bDefaultFrontCoverMediaUsed\":1,\"bDefaultBackCoverMediaUsed\":0}}";
    };
    const std::string full =
        "{\"eCover\":1,\"eProcess\":9,\"sRangeMin\":2,\"sRangeMax\":5,\"sVisible\":1,\"iMediaTypeID\":42,"
        "\"mediaId\":{\"m_strName\":\"Tab\",\"m_bIsTab\":true}}";
    {
        SCOPED_TRACE("three steps change steps 0 to 2 only");
        auto p = NewProgram();
        p->m_sPageProgram.aPageProgramStepData[3].sRangeMin = 77;
        ASSERT_TRUE(p->FromJsonText(stepsText(3, full)));
        EXPECT_EQ(+p->m_sPageProgram.aPageProgramStepData[0].sRangeMin, 2);
        EXPECT_EQ(+p->m_sPageProgram.aPageProgramStepData[2].eProcess, 9) << "read raw; the store's rule repairs it";
        EXPECT_EQ(+p->m_sPageProgram.aPageProgramStepData[2].iMediaTypeID, 42);
        EXPECT_TRUE(p->m_sPageProgram.aPageProgramStepData[2].mediaEntry.GetIsTab());
        EXPECT_EQ(+p->m_sPageProgram.aPageProgramStepData[3].sRangeMin, 77);
        EXPECT_EQ(+p->m_sPageProgram.bDefaultBackCoverMediaUsed, 0);
    }
    {
        SCOPED_TRACE("300 steps set the 250 steps and ignore the rest");
        auto p = NewProgram();
        ASSERT_TRUE(p->FromJsonText(stepsText(300, full)));
        EXPECT_EQ(+p->m_sPageProgram.aPageProgramStepData[249].sRangeMax, 5);
    }
    {
        SCOPED_TRACE("a missing member reads 0; a missing media id keeps the default");
        auto p = NewProgram();
        p->m_sPageProgram.aPageProgramStepData[0].iMediaTypeID = 5;
        ASSERT_TRUE(p->FromJsonText(stepsText(1, "{\"sRangeMin\":1,\"sRangeMax\":-1}")));
        EXPECT_EQ(+p->m_sPageProgram.aPageProgramStepData[0].sVisible, 0);
        EXPECT_EQ(+p->m_sPageProgram.aPageProgramStepData[0].iMediaTypeID, -1)
            << "read into a fresh step, as texts written without the member were";
    }
    {
        SCOPED_TRACE("16-bit members keep the low 16 bits");
        auto p = NewProgram();
        ASSERT_TRUE(p->FromJsonText(stepsText(1, "{\"sRangeMin\":70000,\"sRangeMax\":-2}")));
        EXPECT_EQ(+p->m_sPageProgram.aPageProgramStepData[0].sRangeMin, int16_t(70000 & 0xFFFF));
        EXPECT_EQ(+p->m_sPageProgram.aPageProgramStepData[0].sRangeMax, -2);
    }
    {
        SCOPED_TRACE("a step list that is not an array changes no step");
        auto p = NewProgram();
        ASSERT_TRUE(p->FromJsonText("{\"m_sPageProgram\":{\"aPageProgramStepDataVector\":5}}"));
        EXPECT_EQ(+p->m_sPageProgram.aPageProgramStepData[0].sRangeMax, -1);
        EXPECT_EQ(+p->m_sPageProgram.bDefaultFrontCoverMediaUsed, 0) << "missing flag reads 0";
    }
}

TEST(PageProgrammer, TextThatCannotBeReadLeavesTheValueAsItWas) {
    const char* texts[] = {
        "",
        "not json",
        "{\"m_sPageProgram\":",
        "[1,2]",
        "{\"m_sPageProgram\":{\"aPageProgramStepDataVector\":[{\"eCover\":\"front\"}]}}",
        "{\"m_sPageProgram\":{\"bDefaultFrontCoverMediaUsed\":[1]}}",
    };
    for (const char* text : texts) {
        LogCapture log;
        auto p = NewProgram();
        p->m_sPageProgram.aPageProgramStepData[0].iMediaTypeID = 12;
        auto before = NewProgram();
        *before = *p;
        EXPECT_FALSE(p->FromJsonText(text)) << text;
        EXPECT_EQ(std::memcmp(static_cast<const void*>(p.get()), static_cast<const void*>(before.get()), sizeof(Program)), 0)
            << text;
        EXPECT_EQ(log.Count(u"ISerializedObject::FromJsonText"), 1) << text;
    }
}

TEST(PageProgrammer, DefaultProgrammeAsJson) {
    auto p = NewProgram();
    p->m_sPageProgram.aPageProgramStepData[7].sRangeMin = 3;
    p->ResetToDefaultProgram();
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    const std::string text = p->ToJsonText();
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    ASSERT_TRUE(reader->parse(text.data(), text.data() + text.size(), &root, &errors));
    const Json::Value& steps = root["m_sPageProgram"]["aPageProgramStepDataVector"];
    ASSERT_TRUE(steps.isArray());
    EXPECT_EQ(steps.size(), 250u);
    EXPECT_EQ(steps[0]["sRangeMin"].asInt(), 1);
    EXPECT_EQ(steps[0]["sRangeMax"].asInt(), -1);
    EXPECT_EQ(steps[7]["sRangeMin"].asInt(), 0);
    EXPECT_EQ(steps[0]["iMediaTypeID"].asInt(), -1);
    EXPECT_TRUE(steps[0]["mediaId"].isObject());

    // A new programme is the default one, byte for byte.
    auto reset = NewProgram();
    for (auto& step : reset->m_sPageProgram.aPageProgramStepData) {
        step.eProcess = 3;
        step.sRangeMin = 9;
        step.iMediaTypeID = 4;
        step.mediaEntry.SetName(u"Tab 5");
        step.sVisible = 0;
    }
    reset->m_sPageProgram.bDefaultBackCoverMediaUsed = 0;
    reset->ResetToDefaultProgram();
    auto fresh = NewProgram();
    EXPECT_EQ(std::memcmp(fresh.get(), reset.get(), sizeof(Program)), 0);
}

}  // namespace
