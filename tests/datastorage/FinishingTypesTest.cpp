#include "FinishingTypes.h"

#include <gtest/gtest.h>

#include "PerfectBindingType.h"
#include "ValueRuleChecks.h"

namespace {

using namespace valuechecks;

TEST(FinishingTypesTest, FieldRulesOfTheFinishingValues) {
    ExpectFieldRules<CDataTypeBindingEdge>({
        {VALUE_FIELD(CDataTypeBindingEdge, m_eBindingEdge), 1, 1},
        {VALUE_FIELD(CDataTypeBindingEdge, m_eBindingEdge), 7, 7},  // copied
    });
    ExpectFieldRules<CDataTypeBooklet>({
        {VALUE_FIELD(CDataTypeBooklet, m_eBooklet), 1, 1},
        {VALUE_FIELD(CDataTypeBooklet, m_eBooklet), 2, 0},
        {VALUE_FIELD(CDataTypeBooklet, m_eBooklet), -1, 0},  // unsigned: out of range
    });
    ExpectFieldRules<CDataTypeBookletTurnEdge>({
        {VALUE_FIELD(CDataTypeBookletTurnEdge, m_eTurnEdge), 3, 3},
        {VALUE_FIELD(CDataTypeBookletTurnEdge, m_eTurnEdge), 9, 9},
    });
    ExpectFieldRules<CDataTypeOffsetStack>({
        {VALUE_FIELD(CDataTypeOffsetStack, m_eOffsetStacked), 0, 0},
        {VALUE_FIELD(CDataTypeOffsetStack, m_eOffsetStacked), 5, 1},
        {VALUE_FIELD(CDataTypeOffsetStack, m_eSeparatorSheet), 1, 1},
        {VALUE_FIELD(CDataTypeOffsetStack, m_eSeparatorSheet), 5, 0},
    });
    ExpectFieldRules<CDataTypeStaple>({
        {VALUE_FIELD(CDataTypeStaple, m_eStapleKind), 99, 99},
        {VALUE_FIELD(CDataTypeStaple, m_eStaplePosition), 12, 12},
        {VALUE_FIELD(CDataTypeStaple, m_bSaddleTrim), 3, 3},
        {VALUE_FIELD(CDataTypeStaple, m_bSaddlePress), 2, 2},
        {VALUE_FIELD(CDataTypeStaple, m_iSaddlePressStrength), -4, -4},
    });
    ExpectFieldRules<CDataTypePunchhole>({
        {VALUE_FIELD(CDataTypePunchhole, m_eHoles), 5, 5},
        {VALUE_FIELD(CDataTypePunchhole, m_eHoles), 6, 0},
    });
    ExpectFieldRules<CDataTypeFolding>({
        {VALUE_FIELD(CDataTypeFolding, m_eFoldType), 10, 10},
        {VALUE_FIELD(CDataTypeFolding, m_eFoldType), 11, 0},
        {VALUE_FIELD(CDataTypeFolding, m_bLargeSheetsOnly), 4, 4},
    });
    ExpectFieldRules<CDataTypeTrimming>({
        {VALUE_FIELD(CDataTypeTrimming, m_bNoTrimming), 9, 9},
        {VALUE_FIELD(CDataTypeTrimming, m_eTrimState), 0, 0},
        {VALUE_FIELD(CDataTypeTrimming, m_eTrimState), 7, 2},
        {VALUE_FIELD(CDataTypeTrimming, m_eSizeKind), 2, 2},
        {VALUE_FIELD(CDataTypeTrimming, m_eSizeKind), 7, 1},
        {VALUE_FIELD(CDataTypeTrimming, m_eTrimmingMethod), 9, 9},
    });
}

TEST(FinishingTypesTest, Defaults) {
    ExpectDefaults<CDataTypeOffsetStack>({VALUE_DEFAULT(CDataTypeOffsetStack, m_eOffsetStacked, 1),
                                          VALUE_DEFAULT(CDataTypeOffsetStack, m_eSeparatorSheet, 0)});
    ExpectDefaults<CDataTypePunchhole>(
        {VALUE_DEFAULT(CDataTypePunchhole, m_eHoles, 0), VALUE_DEFAULT(CDataTypePunchhole, m_eSide, 2)});
    ExpectDefaults<CDataTypeStaple>({VALUE_DEFAULT(CDataTypeStaple, m_eStapleKind, 0)});
    ExpectDefaults<CDataTypeTrimming>({VALUE_DEFAULT(CDataTypeTrimming, m_bNoTrimming, 1),
                                       VALUE_DEFAULT(CDataTypeTrimming, m_eTrimState, 2),
                                       VALUE_DEFAULT(CDataTypeTrimming, m_eSizeKind, 1)});
    ExpectDefaults<CDataTypePerfectBinding>({VALUE_DEFAULT(CDataTypePerfectBinding, m_iCarried1, 1),
                                             VALUE_DEFAULT(CDataTypePerfectBinding, m_iCarried2, 0),
                                             VALUE_DEFAULT(CDataTypePerfectBinding, m_CoverMedia.m_iId, -1)});
    ExpectDefaults<CDataTypeProxyPunchSide>({});
    ExpectDefaults<CDataTypeProxyMediaBindingEdge>({});
    const CDataTypeTrimming trimming;
    EXPECT_EQ(trimming.m_dTrimWidth, 210.0);
    EXPECT_EQ(trimming.m_dTrimHeight, 297.0);
    // The staple value carries third word 1, the folding value too.
    EXPECT_EQ(CDataTypeStaple().m_uThirdWord, 1u);
    EXPECT_EQ(CDataTypeFolding().m_uThirdWord, 1u);
}

// The punch side depends on the holes just assigned.
TEST(FinishingTypesTest, PunchSideFollowsTheAssignedHoles) {
    struct Case {
        uint32_t holes, side, storedHoles, storedSide;
    };
    const Case cases[] = {
        {7, 3, 0, 1},  // holes out of range -> none -> side 1
        {2, 9, 2, 2},  // side out of range -> 2
        {0, 4, 0, 1},
        {3, 5, 3, 5},
        {1, 0, 1, 0},
        {0, 7, 0, 2},  // an out-of-range side gives 2 even without holes
    };
    for (const Case& c : cases) {
        CDataTypePunchhole source;
        source.m_eHoles = c.holes;
        source.m_eSide = c.side;
        CDataTypePunchhole target;
        target = source;
        EXPECT_EQ(target.m_eHoles, c.storedHoles) << c.holes << "/" << c.side;
        EXPECT_EQ(target.m_eSide, c.storedSide) << c.holes << "/" << c.side;
    }
    // The default {0, 2} is not a fixed point of its own rule.
    CDataTypePunchhole fresh;
    fresh = CDataTypePunchhole();
    EXPECT_EQ(fresh.m_eSide, 1u);
}

TEST(FinishingTypesTest, FoldTextTravelsOnlyWithAZFold) {
    CDataTypeFolding target;
    target.m_strFoldText.Set(u"old");
    CDataTypeFolding source;
    source.m_strFoldText.Set(u"zfold text");

    source.m_eFoldType = 8;
    target = source;
    EXPECT_EQ(target.m_strFoldText.Get(), u"zfold text");

    source.m_eFoldType = 3;
    target = source;
    EXPECT_TRUE(target.m_strFoldText.IsEmpty());

    target.m_strFoldText.Set(u"old");
    source.m_eFoldType = 11;
    target = source;
    EXPECT_EQ(target.m_eFoldType, 0u);
    EXPECT_TRUE(target.m_strFoldText.IsEmpty());

    // A Z-fold text is cut at 32 units.
    source.m_eFoldType = 8;
    source.m_strFoldText.Set(std::u16string(40, u'z'));
    target = source;
    EXPECT_EQ(target.m_strFoldText.Get(), std::u16string(32, u'z'));
}

TEST(FinishingTypesTest, PerfectBindingOffKeepsTheOldCoverWithoutItsId) {
    CDataTypePerfectBinding target;
    target.m_bPerfectBinding = 1;
    target.m_CoverMedia.m_iId = 17;
    target.m_CoverMedia.m_strName.Set(u"Cover stock");
    target.m_iCarried1 = 5;
    target.m_iCarried2 = 6;

    CDataTypePerfectBinding off;
    off.m_eBindSide = 3;
    off.m_CoverMedia.m_strName.Set(u"ignored");
    off.m_iCarried1 = 8;
    target = off;
    EXPECT_EQ(target.m_bPerfectBinding, 0u);
    EXPECT_EQ(target.m_eBindSide, 3u);
    EXPECT_EQ(target.m_CoverMedia.m_iId, -1);
    EXPECT_EQ(target.m_CoverMedia.m_strName.Get(), u"Cover stock");
    EXPECT_EQ(target.m_iCarried1, 1);
    EXPECT_EQ(target.m_iCarried2, 0);

    CDataTypePerfectBinding on;
    on.m_bPerfectBinding = 1;
    on.m_eBindSide = 4;
    on.m_CoverMedia.m_iId = 42;
    on.m_CoverMedia.m_strName.Set(u"Heavy");
    on.m_iCarried1 = 8;
    on.m_iCarried2 = 9;
    HeaderOf(on).SetValid(true);
    target = on;
    EXPECT_EQ(target.m_CoverMedia.m_iId, 42);
    EXPECT_EQ(target.m_CoverMedia.m_strName.Get(), u"Heavy");
    EXPECT_EQ(target.m_iCarried1, 8);
    EXPECT_EQ(target.m_iCarried2, 9);
    ExpectHeader(target, 0);

    const CDataTypePerfectBinding copy(on);
    EXPECT_EQ(copy.m_CoverMedia.m_iId, 42);
    ExpectHeader(copy, 1);
}

TEST(FinishingTypesTest, ProxiesCopyNothingAndSelfAssignmentChangesNothing) {
    CDataTypeProxyStapleSide source;
    HeaderOf(source).SetValid(true);
    CDataTypeProxyStapleSide target;
    target = source;
    ExpectHeader(target, 0);

    CDataTypeTrimming trimming;
    trimming.m_eTrimState = 9;  // an out-of-range value written directly
    CDataTypeTrimming& alias = trimming;
    trimming = alias;
    EXPECT_EQ(trimming.m_eTrimState, 9u);
}

}  // namespace
