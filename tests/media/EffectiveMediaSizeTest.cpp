// The effective output media size: which setting decides, the folding rule
// and the pending mark.
#include <gtest/gtest.h>

#include <functional>

#include "MediaServices.h"
#include "MediaStoreFixture.h"

using namespace mediatest;

namespace {

struct Settings {
    const char16_t* outputName = u"A4";
    uint32_t sizeSelection = 1;
    uint32_t policy = 1;
    uint32_t selectionMode = 0;
    int32_t selectedWidth = 0;
    int32_t selectedLength = 0;
    const char16_t* documentName = u"A4";
    int32_t documentWidth = 0;
    int32_t documentLength = 0;
    uint32_t pagesPerSheet = 0;
    double maxWidth = 9999.0;
    double maxLength = 9999.0;
    uint32_t foldType = 0;
    uint32_t largeSheetsOnly = 0;
};

void PlantSettings(const Settings& s) {
    CDataTypeMediaSize output;
    output.m_strSizeName.Set(s.outputName);
    output.m_eSizeSelection = s.sizeSelection;
    Plant(output);
    CDataTypeMediaSizePolicy policy;
    policy.m_eMediaSizePolicy = s.policy;
    Plant(policy);
    auto selection = CurrentOnHeap<CDataTypeMediaCatalog>();
    selection->m_eSelectionMode = s.selectionMode;
    selection->m_SelectedMedia.m_iWidth = s.selectedWidth;
    selection->m_SelectedMedia.m_iLength = s.selectedLength;
    Plant(*selection);
    CDataTypePaperSize paper;
    paper.m_strPaperName.Set(s.documentName);
    paper.m_iWidth = s.documentWidth;
    paper.m_iLength = s.documentLength;
    Plant(paper);
    CDataTypePagesPerSheet pages;
    pages.m_ePagesPerSheet = s.pagesPerSheet;
    Plant(pages);
    CDataTypeEnginePaperLimits limits;
    limits.m_dMinWidth = 0.0;
    limits.m_dMaxWidth = s.maxWidth;
    limits.m_dMinLength = 0.0;
    limits.m_dMaxLength = s.maxLength;
    limits.m_eUnit = 4;
    Plant(limits);
    CDataTypeFolding folding;
    folding.m_eFoldType = s.foldType;
    folding.m_bLargeSheetsOnly = s.largeSheetsOnly;
    Plant(folding);
}

Settings Output(const char16_t* name) {
    Settings s;
    s.outputName = name;
    s.sizeSelection = 0;
    return s;
}

Settings Selected(int32_t width, int32_t length) {
    Settings s;
    s.selectionMode = 1;
    s.selectedWidth = width;
    s.selectedLength = length;
    return s;
}

Settings Document(const char16_t* name, int32_t width, int32_t length, uint32_t pagesPerSheet) {
    Settings s;
    s.policy = 0;
    s.selectionMode = 1;  // not looked at under policy 0
    s.selectedWidth = 1;
    s.selectedLength = 1;
    s.documentName = name;
    s.documentWidth = width;
    s.documentLength = length;
    s.pagesPerSheet = pagesPerSheet;
    return s;
}

Settings ZFold(Settings s, uint32_t largeSheetsOnly = 1) {
    s.foldType = 8;
    s.largeSheetsOnly = largeSheetsOnly;
    return s;
}

Settings Limited(Settings s, double maxWidth, double maxLength) {
    s.maxWidth = maxWidth;
    s.maxLength = maxLength;
    return s;
}

}  // namespace

TEST_F(MediaStoreTest, EffectiveMediaSizeByTheDecidingSetting) {
    Settings catalogModeZero = Selected(2000, 3000);
    catalogModeZero.selectionMode = 0;
    catalogModeZero.documentName = u"A5";
    catalogModeZero.pagesPerSheet = 7;
    struct Case {
        const char* name;
        Settings settings;
        bool ignoreFolding;
        int width;
        int height;
        int32_t status;
    };
    const Case cases[] = {
        {"named output size", Output(u"A3"), false, 2970, 4200, 0},
        {"named output size in landscape", Output(u"420x297"), false, 2970, 4200, 0},
        {"size of the selected catalog medium", Selected(2000, 3000), false, 2000, 3000, 0},
        {"selection mode 0: the document decides (booklet of A5)", catalogModeZero, false, 2100, 2970, 0},
        {"document size: 1-up keeps the page", Document(u"", 1480, 2100, 0), false, 1480, 2100, 0},
        {"document size: the paper name when no size is given", Document(u"A5", 0, 0, 7), false, 2100, 2970, 0},
        {"document size: one side missing uses the name", Document(u"A5", 1480, 0, 7), false, 2100, 2970, 0},
        {"document size: same-up 2 of A5 gives A4", Document(u"", 1480, 2100, 9), false, 2100, 2970, 0},
        {"document size: engine limits keep A5", Limited(Document(u"", 1480, 2100, 9), 2000, 2500), false, 1480,
         2100, 0},
        {"Z-fold of large sheets: a short sheet becomes the largest", ZFold(Output(u"A4")), false, 2970, 4200, 2},
        {"Z-fold of large sheets: A3 is no shorter", ZFold(Output(u"A3")), false, 2970, 4200, 0},
        {"Z-fold of large sheets ignored", ZFold(Output(u"A4")), true, 2100, 2970, 0},
        {"Z-fold of every sheet: no rule", ZFold(Output(u"A4"), 0), false, 2100, 2970, 0},
        {"Z-fold rule on the selected medium", ZFold(Selected(2000, 3000)), false, 2970, 4200, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlantSettings(c.settings);
        int width = -1, height = -1;
        EXPECT_EQ(EffectiveMediaWidth(c.ignoreFolding, width), c.status);
        EXPECT_EQ(EffectiveMediaHeight(c.ignoreFolding, height), c.status);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        // The caller's form with a flag and a media name gives the same.
        int viaFlag = -1;
        EXPECT_EQ(EffectiveMediaHeight(viaFlag, c.ignoreFolding ? 1 : 0, u""), c.status);
        EXPECT_EQ(viaFlag, c.height);
    }
}

TEST_F(MediaStoreTest, EffectiveMediaSizeMarksAPendingDecidingSetting) {
    struct Case {
        const char* name;
        Settings settings;
        int pendingItem;
        int32_t status;
    };
    const Case cases[] = {
        {"output size pending", Output(u"A3"), ItemId::MediaSize, 1},
        {"output size pending with the fold status", ZFold(Output(u"A4")), ItemId::MediaSize, 3},
        {"another setting pending", Output(u"A3"), ItemId::PaperSize, 0},
        {"media selection pending", Selected(2000, 3000), ItemId::MediaCatalog, 1},
        {"document size pending", Document(u"", 1480, 2100, 0), ItemId::PaperSize, 1},
        {"document decides, output size pending", Document(u"", 1480, 2100, 0), ItemId::MediaSize, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataStorage::ReleaseInstance();
        PlantSettings(c.settings);
        // A batch change stays pending in the open transaction.
        DataItemBase* item = Store().GetItem(c.pendingItem);
        ASSERT_NE(item, nullptr);
        if (c.pendingItem == ItemId::MediaSize) {
            auto value = Current<CDataTypeMediaSize>();
            value.m_iReserved += 1;
            ASSERT_TRUE(Store().SetData(CHANGEMODE_BATCH, ItemId::MediaSize, value));
        } else if (c.pendingItem == ItemId::PaperSize) {
            auto value = Current<CDataTypePaperSize>();
            value.m_iPaperCode += 1;
            ASSERT_TRUE(Store().SetData(CHANGEMODE_BATCH, ItemId::PaperSize, value));
        } else {
            auto value = CurrentOnHeap<CDataTypeMediaCatalog>();
            value->m_strReserved.Set(u"changed");
            ASSERT_TRUE(Store().SetData(CHANGEMODE_BATCH, ItemId::MediaCatalog, *value));
        }
        ASSERT_TRUE(Store().GetTransaction().IsPending(c.pendingItem));
        int width = 0;
        EXPECT_EQ(EffectiveMediaWidth(false, width), c.status);
    }
}
