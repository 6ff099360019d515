#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "RuleTestSupport.h"
#include "TabCaptionValueType.h"

namespace {

std::u16string Repeat(char16_t c, std::size_t n) { return std::u16string(n, c); }

bool SameBytes(const CDataTypeTabCaption& a, const CDataTypeTabCaption& b) {
    return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof(a)) == 0;
}

TEST(TabCaption, AssignmentRules) {
    struct Case {
        int32_t captions;
        int32_t want;
    };
    // The caption count is held to the 125 captions that exist.
    const Case counts[] = {{0, 0}, {3, 3}, {125, 125}, {126, 125}, {100000, 125}, {-1, 0}, {INT32_MIN, 0}};
    for (const Case& c : counts) {
        auto source = std::make_unique<CDataTypeTabCaption>();
        source->m_iCaptions = c.captions;
        source->m_eAlignment = 12345;  // no range: copied
        source->m_eRotation = 3294;
        source->m_iMargin = -7;
        source->m_iFontSize = 0;
        source->m_iCharset = 238;
        source->m_strSelectedFont.Set(Repeat(u'f', 50));
        source->m_astrCaptions[0].Set(Repeat(u'c', 100));
        source->m_astrCaptions[124].Set(u"last");
        source->m_uReservedSlot = 0xFFFFFFFF;
        auto target = AssignToFresh(*source);
        EXPECT_EQ(+target->m_iCaptions, c.want) << c.captions;
        EXPECT_EQ(+target->m_eAlignment, 12345);
        EXPECT_EQ(+target->m_eRotation, 3294);
        EXPECT_EQ(+target->m_iMargin, -7);
        EXPECT_EQ(+target->m_iFontSize, 0);
        EXPECT_EQ(+target->m_iCharset, 238);
        EXPECT_EQ(target->GetSelectedFont(), Repeat(u'f', 40));
        EXPECT_EQ(target->m_astrCaptions[0].Get(), Repeat(u'c', 82));
        EXPECT_EQ(target->m_astrCaptions[0].At(82), 0);
        EXPECT_EQ(target->m_astrCaptions[124].Get(), u"last");
        EXPECT_EQ(+target->m_uReservedSlot, 0u);
    }
    // A raw record whose count is out of range still reads within bounds.
    CDataTypeTabCaption raw;
    raw.m_iCaptions = 400;
    EXPECT_EQ(raw.GetCaptionCount(), 125);
}

TEST(TabCaption, DefaultsAndCaptionLists) {
    CDataTypeTabCaption tabs;
    EXPECT_EQ(+tabs.m_eAlignment, 3296);
    EXPECT_EQ(+tabs.m_eRotation, 3292);
    EXPECT_EQ(+tabs.m_iSetSize, 5);
    EXPECT_EQ(+tabs.m_iFontSize, 12);
    EXPECT_EQ(+tabs.m_ePrintTabOnFront, 1);
    EXPECT_EQ(tabs.GetSelectedFont(), u"Courier");
    EXPECT_EQ(tabs.GetCaptions().size(), 125u);

    std::vector<std::u16string> many(130, u"x");
    many[124] = u"kept";
    tabs.SetCaptions(many);
    EXPECT_EQ(tabs.GetCaptions()[124], u"kept");
    tabs.SetCaptions({u"one", u"two"});
    EXPECT_EQ(tabs.GetCaptions()[1], u"two");
    EXPECT_EQ(tabs.GetCaptions()[2], u"");
    EXPECT_EQ(tabs.GetCaptions()[124], u"");
}

TEST(TabCaption, JsonRoundTripOf125Captions) {
    auto source = std::make_unique<CDataTypeTabCaption>();
    std::vector<std::u16string> captions;
    for (int k = 0; k < 125; ++k) captions.push_back(u"Kapitel " + std::u16string(1, char16_t(0x00C0 + k)) + u" €");
    source->SetCaptions(captions);
    source->SetSelectedFont(u"DejaVu Sans");
    source->m_iCaptions = 125;
    source->m_eBold = 1;
    source->m_iMargin = -3;
    source->m_ePrintTabOnBack = 1;
    source->m_iCharset = 204;
    const std::string text = source->ToJsonText();
    EXPECT_NE(text.find("Kapitel \xC3\x80 \xE2\x82\xAC"), std::string::npos) << "non-ASCII written as UTF-8 bytes";
    auto read = std::make_unique<CDataTypeTabCaption>();
    ASSERT_TRUE(read->FromJsonText(text));
    EXPECT_TRUE(SameBytes(*read, *source));
}

TEST(TabCaption, JsonReadingRules) {
    {
        SCOPED_TRACE("two captions empty the rest; missing members read 0");
        CDataTypeTabCaption tabs;
        tabs.m_astrCaptions[5].Set(u"old");
        ASSERT_TRUE(tabs.FromJsonText("{\"m_pstrCaptions\":[\"a\",\"b\"],\"m_iCaptions\":2}"));
        EXPECT_EQ(tabs.GetCaptions()[1], u"b");
        EXPECT_EQ(tabs.GetCaptions()[5], u"");
        EXPECT_EQ(+tabs.m_iSetSize, 0);
        EXPECT_EQ(tabs.GetSelectedFont(), u"");
        EXPECT_EQ(+tabs.m_iCaptions, 2);
    }
    {
        SCOPED_TRACE("the count read is held to 125, texts are cut");
        CDataTypeTabCaption tabs;
        const std::string longFont(50, 'F');
        ASSERT_TRUE(tabs.FromJsonText("{\"m_iCaptions\":9999,\"m_strSelectedFont\":\"" + longFont + "\"}"));
        EXPECT_EQ(+tabs.m_iCaptions, 125);
        EXPECT_EQ(tabs.GetSelectedFont().size(), 40u);
    }
    for (const char* text : {"", "{", "\"captions\"", "{\"m_iCaptions\":\"three\"}", "{\"m_pstrCaptions\":[[1]]}"}) {
        SCOPED_TRACE(text);
        LogCapture log;
        CDataTypeTabCaption tabs;
        tabs.SetCaptions({u"keep"});
        const CDataTypeTabCaption before(tabs);
        EXPECT_FALSE(tabs.FromJsonText(text));
        EXPECT_TRUE(SameBytes(tabs, before));
        EXPECT_TRUE(log.Has(u"ISerializedObject::FromJsonText"));
    }
}

}  // namespace
