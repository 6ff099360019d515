// The four settings the ticket derives from the store.
#include <gtest/gtest.h>

#include "DerivedSettings.h"
#include "TicketTestSupport.h"

using namespace tickettest;

namespace {

class DerivedSettingsTest : public TicketTest {
protected:
    void Layout(uint32_t orientation, uint32_t pagesPerSheet, uint32_t bindingEdge = 0) {
        CDataTypeOrientation o;
        o.m_eOrientation = orientation;
        Plant(o);
        CDataTypePagesPerSheet p;
        p.m_ePagesPerSheet = pagesPerSheet;
        Plant(p);
        CDataTypeBindingEdge e;
        e.m_eBindingEdge = bindingEdge;
        Plant(e);
    }
    void Fold(uint32_t type, uint32_t largeSheetsOnly, double limit) {
        CDataTypeFolding f;
        f.m_eFoldType = type;
        f.m_bLargeSheetsOnly = largeSheetsOnly;
        Plant(f);
        auto l = Current<CDataTypeEnginePaperLimits>();
        l->m_dLimit = limit;
        Plant(*l);
    }
};

TEST_F(DerivedSettingsTest, PrintSheetOrientationByOrientationAndLayout) {
    const struct {
        uint32_t orientation, layout;
        int value;
    } cases[] = {{0, 0, 0}, {0, 1, 1}, {0, 3, 1}, {0, 7, 1}, {0, 14, 1}, {0, 2, 0},
                 {1, 0, 1}, {1, 1, 0}, {1, 9, 0}, {1, 4, 1}};
    for (const auto& c : cases) {
        Layout(c.orientation, c.layout);
        int value = -5;
        EXPECT_EQ(0, MapOrientationSetting(value, std::string(), 0));
        EXPECT_EQ(c.value, value) << c.orientation << "/" << c.layout;
    }
}

TEST_F(DerivedSettingsTest, ZFoldOnShortSheetsTurnsThePrintSheet) {
    Layout(0, 0);
    Fold(8, 0, 100000.0);  // every sheet is below the limit
    int value = 0;
    EXPECT_EQ(2, MapOrientationSetting(value, std::string(), 0));
    EXPECT_EQ(1, value);
    // The link pool's form leaves the fold rule out.
    value = 0;
    MapOrientationSetting(value, std::string(), 1);
    EXPECT_EQ(0, value);
    Fold(8, 0, 0.0);  // every sheet reaches it
    value = 0;
    EXPECT_EQ(0, MapOrientationSetting(value, std::string(), 0));
    EXPECT_EQ(0, value);
}

TEST_F(DerivedSettingsTest, FoldingCodes) {
    for (uint32_t code : {0u, 1u, 5u, 7u, 9u, 10u}) {
        Fold(code, 0, 0.0);
        int value = -1;
        EXPECT_EQ(0, MapFoldingSetting(value, std::string(), 0));
        EXPECT_EQ(static_cast<int>(code), value);
    }
    Fold(8, 0, 100000.0);
    int value = -1;
    MapFoldingSetting(value, std::string(), 0);
    EXPECT_EQ(8, value);
    // Z-fold of large sheets only: left to the printer with flag 1, else by
    // whether the sheet reaches the engine's limit.
    Fold(8, 1, 0.0);
    value = -1;
    EXPECT_EQ(12, MapFoldingSetting(value, std::string(), 1));
    EXPECT_EQ(0, value);
    value = -1;
    MapFoldingSetting(value, std::string(), 0);
    EXPECT_EQ(8, value);
    Fold(8, 1, 100000.0);
    value = -1;
    MapFoldingSetting(value, std::string(), 0);
    EXPECT_EQ(0, value);
}

TEST_F(DerivedSettingsTest, BindingEdgeSwapsForTurnedSameUpLayouts) {
    const struct {
        uint32_t edge, layout;
        int value;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {1, 10, 1}, {0, 9, 1}, {1, 11, 0}, {1, 14, 0}};
    for (const auto& c : cases) {
        Layout(0, c.layout, c.edge);
        int value = -1;
        MapBindingEdgeSetting(value, std::string(), 0);
        EXPECT_EQ(c.value, value) << c.edge << "/" << c.layout;
    }
}

TEST_F(DerivedSettingsTest, PunchSideFromTheSideCodeOrTheBindingEdge) {
    for (uint32_t side = 1; side <= 6; ++side) {
        CDataTypePunchhole punch;
        punch.m_eHoles = 2;
        punch.m_eSide = side;
        Plant(punch);
        int value = -1;
        EXPECT_EQ(0, MapPunchholeSetting(value, std::string(), 0));
        EXPECT_EQ(static_cast<int>(side) - 1, value);
    }
    const struct {
        uint32_t edge, layout;  // layout 1 turns the sheet
        int value;
    } byEdge[] = {{0, 0, 1}, {0, 1, 3}, {1, 0, 3}, {1, 1, 1}, {2, 0, 42}};
    for (const auto& c : byEdge) {
        Layout(0, c.layout, c.edge);
        CDataTypePunchhole punch;
        punch.m_eHoles = 1;
        punch.m_eSide = 0;
        Plant(punch);
        int value = 42;
        EXPECT_EQ(8, MapPunchholeSetting(value, std::string(), 0));
        EXPECT_EQ(c.value, value) << c.edge << "/" << c.layout;
    }
}

TEST_F(DerivedSettingsTest, PendingSourceMarksTheStatus) {
    CDataTypeOrientation o;
    o.m_eOrientation = 1;
    ASSERT_TRUE(Store().SetData(CHANGEMODE_BATCH, CDataTypeOrientation::kItemId, o));
    ASSERT_TRUE(Store().GetTransaction().IsPending(CDataTypeOrientation::kItemId));
    int value = 0;
    EXPECT_EQ(1, MapOrientationSetting(value, std::string(), 0));
    CDataTypePunchhole punch;
    punch.m_eHoles = 1;
    punch.m_eSide = 0;
    ASSERT_TRUE(Store().SetData(CHANGEMODE_BATCH, CDataTypePunchhole::kItemId, punch));
    EXPECT_EQ(9, MapPunchholeSetting(value, std::string(), 0));
}

}  // namespace
