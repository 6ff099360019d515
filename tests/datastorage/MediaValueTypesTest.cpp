#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "MediaListValueTypes.h"
#include "MediaValueTypes.h"
#include "RuleTestSupport.h"

namespace {

std::u16string Repeat(char16_t c, std::size_t n) { return std::u16string(n, c); }

struct RuleCase {
    const char* what;
    std::function<void()> check;
};

TEST(MediaValueTypes, AssignmentRules) {
    const RuleCase cases[] = {
        {"policy in range is copied",
         [] {
             for (uint32_t v : {0u, 1u, 2u}) {
                 CDataTypeMediaSizePolicy s;
                 s.m_eMediaSizePolicy = v;
                 EXPECT_EQ(+AssignToFresh(s)->m_eMediaSizePolicy, v);
             }
         }},
        {"policy out of range becomes 1",
         [] {
             for (uint32_t v : {3u, 100u, 0xFFFFFFFFu}) {
                 CDataTypeMediaSizePolicy s;
                 s.m_eMediaSizePolicy = v;
                 EXPECT_EQ(+AssignToFresh(s)->m_eMediaSizePolicy, 1u) << v;
             }
         }},
        {"media selection keeps any mode, cuts its texts",
         [] {
             CDataTypeMediaCatalog s;
             s.m_eSelectionMode = 7;
             s.m_SelectedMedia.m_iId = 42;
             s.m_aListMedia[5].m_strName.Set(Repeat(u'x', 60));
             s.m_strReserved.Set(Repeat(u'r', 300));
             auto t = AssignToFresh(s);
             EXPECT_EQ(+t->m_eSelectionMode, 7u);
             EXPECT_EQ(+t->m_SelectedMedia.m_iId, 42);
             EXPECT_EQ(t->m_aListMedia[5].m_strName.Get(), Repeat(u'x', 40));
             EXPECT_EQ(t->m_strReserved.Get(), Repeat(u'r', 256));
         }},
        {"covers copy flags and media unchanged",
         [] {
             CDataTypeCovers s;
             s.m_iFrontCoverEnabled = 5;
             s.m_iBackCoverEnabled = 1;
             s.m_BackCoverMedia.m_iWeight = 300;
             auto t = AssignToFresh(s);
             EXPECT_EQ(+t->m_iFrontCoverEnabled, 5u);
             EXPECT_EQ(+t->m_iBackCoverEnabled, 1u);
             EXPECT_EQ(+t->m_BackCoverMedia.m_iWeight, 300);
         }},
        {"cover print sides copied unchanged",
         [] {
             CDataTypeCoverType s;
             s.m_eFrontCoverPrintOn = 4;
             s.m_eBackCoverPrintOn = 9;
             auto t = AssignToFresh(s);
             EXPECT_EQ(+t->m_eFrontCoverPrintOn, 4u);
             EXPECT_EQ(+t->m_eBackCoverPrintOn, 9u);
         }},
        {"used media text cut to 512",
         [] {
             CDataTypeUsedMedia s;
             s.m_strMediaFeature.Set(Repeat(u'p', 600));
             s.m_iPaperSource = 260;
             auto t = AssignToFresh(s);
             EXPECT_EQ(t->m_strMediaFeature.Length(), 512u);
             EXPECT_EQ(t->m_strMediaFeature.At(512), 0);
             EXPECT_EQ(+t->m_iPaperSource, 260u);
         }},
        {"output media size cut to 32, numbers copied",
         [] {
             CDataTypeMediaSize s;
             s.m_strSizeName.Set(Repeat(u'a', 40));
             s.m_iReserved = 3;
             s.m_eSizeSelection = 17;
             auto t = AssignToFresh(s);
             EXPECT_EQ(t->m_strSizeName.Get(), Repeat(u'a', 32));
             EXPECT_EQ(+t->m_iReserved, 3u);
             EXPECT_EQ(+t->m_eSizeSelection, 17u);
         }},
        {"document paper size",
         [] {
             CDataTypePaperSize s;
             s.m_iPaperCode = 9;
             s.m_strPaperName.Set(Repeat(u'b', 33));
             s.m_iLength = 2970;
             s.m_iWidth = 2100;
             auto t = AssignToFresh(s);
             EXPECT_EQ(+t->m_iPaperCode, 9);
             EXPECT_EQ(t->m_strPaperName.Get(), Repeat(u'b', 32));
             EXPECT_TRUE(t->HasExplicitSize());
             s.m_iLength = 0;
             EXPECT_FALSE(AssignToFresh(s)->HasExplicitSize());
         }},
        {"page sizes and engine limits copied unchanged",
         [] {
             CDataTypeRenderPageSize r;
             r.m_dLength = 2970.5;
             r.m_dWidth = -1.0;
             auto t = AssignToFresh(r);
             EXPECT_EQ(+t->m_dLength, 2970.5);
             EXPECT_EQ(+t->m_dWidth, -1.0);
             CDataTypeEnginePaperLimits l;
             l.m_dLimit = 3640.0;
             l.m_eLimitUnit = 77;
             l.m_dMaxLength = 12345.0;
             l.m_eUnit = 0;
             auto u = AssignToFresh(l);
             EXPECT_EQ(+u->m_dLimit, 3640.0);
             EXPECT_EQ(+u->m_eLimitUnit, 77u);
             EXPECT_EQ(+u->m_dMaxLength, 12345.0);
             EXPECT_EQ(+u->m_eUnit, 0u);
         }},
        {"proxies copy nothing",
         [] {
             CDataTypeMediaWidthProxy s;
             s.m_uValidFlag = 1;
             CDataTypeMediaWidthProxy t;
             t = s;
             EXPECT_EQ(+t.m_uValidFlag, 0u);
             EXPECT_EQ(+s.m_uValidFlag, 1u);
         }},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.check();
    }
}

TEST(MediaValueTypes, Defaults) {
    const CDataTypeMediaSize size;
    EXPECT_EQ(size.m_strSizeName.Get(), u"A4");
    EXPECT_EQ(+size.m_eSizeSelection, 1u);
    const CDataTypeCoverType sides;
    EXPECT_EQ(+sides.m_eFrontCoverPrintOn, 3u);
    EXPECT_EQ(+sides.m_eBackCoverPrintOn, 3u);
    const CDataTypePaperSize paper;
    EXPECT_EQ(+paper.m_iPaperCode, -1);
    const CDataTypeEnginePaperLimits limits;
    EXPECT_EQ(+limits.m_dMaxWidth, 9999.0);
    EXPECT_EQ(+limits.m_eLimitUnit, 4u);
    EXPECT_EQ(+limits.m_eUnit, 4u);
    const CDataTypeMediaCollection collection;
    EXPECT_EQ(collection.m_strReplaceMedia, u"-1");
}

TEST(MediaValueTypes, ListHoldingValuesCopyDeeplyAndCompareByContent) {
    CDataTypeMediaCollection source;
    source.m_mapMedia[3] = MediaEntry(u"A", u"", u"", 1, 2, 3, 0, 1, false, false);
    source.m_vecMedia.push_back(MediaEntry(u"B", u"", u"", 1, 2, 3, 0, 1, true, false));
    source.m_vecUnknownMedia.push_back(MediaEntry(u"U", u"", u"", 0, 0, 0, 0, 0, false, false));
    source.m_TempMedia.SetName(u"T");
    source.m_strReplaceMedia = std::u16string(u"3");  // (not from a literal: g++ 12 warns falsely)
    CDataTypeMediaCollection target;
    target.m_mapMedia[99] = MediaEntry();
    target.m_vecMedia.resize(4);
    target = source;
    EXPECT_EQ(target.m_mapMedia.size(), 1u);
    EXPECT_EQ(target.m_mapMedia.at(3).GetName(), u"A");
    EXPECT_EQ(target.m_vecMedia.size(), 1u);
    EXPECT_EQ(target.m_TempMedia.GetName(), u"T");
    EXPECT_EQ(target.m_strReplaceMedia, u"3");
    EXPECT_TRUE(target == source);
    target.m_mapMedia[3].SetWeight(4);
    EXPECT_FALSE(target == source);

    CDataTypeMediaStatus trays;
    trays.m_vecTrays.push_back({u"Tray 1", 40});
    CDataTypeMediaStatus copy(trays);
    EXPECT_TRUE(copy == trays);
    CDataTypePaperSizesCollection sizes;
    sizes.m_vecPaperSizes3 = {{u"A5"}, {u"A4"}, {u"A3"}};
    CDataTypePaperSizesCollection sizesCopy;
    sizesCopy = sizes;
    EXPECT_EQ(sizesCopy.m_vecPaperSizes3.at(2).m_strName, u"A3");
}

}  // namespace
