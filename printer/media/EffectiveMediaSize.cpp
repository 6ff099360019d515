#include "EffectiveMediaSize.h"

#include <cmath>
#include <memory>

#include "DataStorage.h"
#include "FinishingCodeMappers.h"
#include "FinishingTypes.h"
#include "LayoutSizes.h"
#include "LayoutTypes.h"
#include "MediaServicesTexts.h"
#include "MediaValueTypes.h"
#include "PaperTables.h"

namespace t = mediaservicetexts;

namespace {

struct SheetSize {
    double width = 0.0;
    double length = 0.0;
    int decidingItem = 0;
};

PaperLimits EngineLimits(DataStorage& store) {
    CDataTypeEnginePaperLimits engineLimits;
    if (store.GetData(ItemId::EnginePaperLimits, engineLimits)) return PaperLimitsOf(engineLimits);
    PaperLimits limits;
    limits.m_dMinWidth = t::kFallbackMinLimit;
    limits.m_dMaxWidth = t::kFallbackMaxLimit;
    limits.m_dMinLength = t::kFallbackMinLimit;
    limits.m_dMaxLength = t::kFallbackMaxLimit;
    limits.m_eUnit = MEASUREUNIT_TENTH_MM;
    return limits;
}

// The sheet the document's pages need on the output size.
SheetSize FoldedDocumentSheet(DataStorage& store, const CDataTypeMediaSize& outputSize) {
    SheetSize sheet;
    sheet.decidingItem = ItemId::PaperSize;
    CDataTypePaperSize paper;
    store.GetData(ItemId::PaperSize, paper);
    double documentWidth = 0.0, documentLength = 0.0;
    if (paper.HasExplicitSize()) {
        documentWidth = paper.m_iWidth;
        documentLength = paper.m_iLength;
    } else {
        ParseMediaSize(documentWidth, documentLength, MEASUREUNIT_TENTH_MM, paper.m_strPaperName.Get());
    }
    ParseMediaSize(sheet.width, sheet.length, MEASUREUNIT_TENTH_MM, outputSize.m_strSizeName.Get());
    CDataTypePagesPerSheet pagesPerSheet;
    store.GetData(ItemId::PagesPerSheet, pagesPerSheet);
    FoldedSizeForType(documentWidth, documentLength, MEASUREUNIT_TENTH_MM, sheet.width, sheet.length,
                      MEASUREUNIT_TENTH_MM, pagesPerSheet.GetPagesPerSheetIndex(), EngineLimits(store));
    return sheet;
}

SheetSize FindSheet(DataStorage& store) {
    CDataTypeMediaSize outputSize;
    if (!store.GetData(ItemId::MediaSize, outputSize)) {
        outputSize.m_strSizeName.Set(t::kFallbackSizeName);
        outputSize.m_eSizeSelection = t::kFallbackSizeSelection;
    }
    SheetSize sheet;
    if (outputSize.m_eSizeSelection == 0) {
        ParseMediaSize(sheet.width, sheet.length, MEASUREUNIT_TENTH_MM, outputSize.m_strSizeName.Get());
        sheet.decidingItem = ItemId::MediaSize;
        return sheet;
    }
    CDataTypeMediaSizePolicy policy;
    if (!store.GetData(ItemId::MediaSizePolicy, policy)) policy.m_eMediaSizePolicy = t::kFallbackSizePolicy;
    // 16.5 KB: on the heap.
    auto selection = std::make_unique<CDataTypeMediaCatalog>();
    store.GetData(ItemId::MediaCatalog, *selection);
    if (policy.m_eMediaSizePolicy == 1 && selection->m_eSelectionMode != 0) {
        sheet.width = selection->m_SelectedMedia.m_iWidth;
        sheet.length = selection->m_SelectedMedia.m_iLength;
        sheet.decidingItem = ItemId::MediaCatalog;
        return sheet;
    }
    return FoldedDocumentSheet(store, outputSize);
}

int Rounded(double value) { return static_cast<int>(std::floor(value + 0.5)); }

}  // namespace

int32_t EffectiveMediaSize(bool ignoreFolding, int& width, int& height) {
    DataStorage& store = *DataStorage::GetInstance(0);
    const SheetSize sheet = FindSheet(store);
    width = Rounded(sheet.width);
    height = Rounded(sheet.length);
    int32_t status = 0;
    if (!ignoreFolding) {
        CDataTypeFolding folding;
        store.GetData(ItemId::Folding, folding);
        if (folding.m_eFoldType == t::kFoldTypeZFold && folding.m_bLargeSheetsOnly == 1) {
            if (height < t::kLargestSheetLength) status = t::kStatusShortForLargeSheetFold;
            width = t::kLargestSheetWidth;
            height = t::kLargestSheetLength;
        }
    }
    const CTransaction& transaction = store.GetTransaction();
    if (transaction.IsOpen() && transaction.IsPending(sheet.decidingItem)) status = MarkStatusChanged(status);
    return status;
}

int32_t EffectiveMediaWidth(bool ignoreFolding, int& width) {
    int height = 0;
    return EffectiveMediaSize(ignoreFolding, width, height);
}

int32_t EffectiveMediaHeight(bool ignoreFolding, int& height) {
    int width = 0;
    return EffectiveMediaSize(ignoreFolding, width, height);
}

int32_t EffectiveMediaWidth(int& width, int ignoreFolding, const std::u16string&) {
    return EffectiveMediaWidth(ignoreFolding != 0, width);
}

int32_t EffectiveMediaHeight(int& height, int ignoreFolding, const std::u16string&) {
    return EffectiveMediaHeight(ignoreFolding != 0, height);
}
