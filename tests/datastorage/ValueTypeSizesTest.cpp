// Record sizes of the finishing, layout, colour, job, printer and template
// values, against the numbers of their stored formats.
#include <gtest/gtest.h>

#include "ColourProfiles.h"
#include "ColourTypes.h"
#include "FinishingTypes.h"
#include "JobTypes.h"
#include "LayoutTypes.h"
#include "PerfectBindingType.h"
#include "PrinterTypes.h"
#include "TemplateTypes.h"

namespace {

struct SizeRow {
    const char* type;
    int itemId;
    std::size_t size;
    std::size_t expected;
};

#define SIZE_ROW(T, expected) {#T, T::kItemId, sizeof(T), expected}

TEST(ValueTypeSizesTest, FixedRecordsHaveTheirStoredSizes) {
    const SizeRow rows[] = {
        // finishing
        SIZE_ROW(CDataTypeBindingEdge, 16), SIZE_ROW(CDataTypeBooklet, 16), SIZE_ROW(CDataTypeBookletTurnEdge, 16),
        SIZE_ROW(CDataTypeOffsetStack, 20), SIZE_ROW(CDataTypeStaple, 32), SIZE_ROW(CDataTypePunchhole, 20),
        SIZE_ROW(CDataTypeFolding, 86), SIZE_ROW(CDataTypeTrimming, 76), SIZE_ROW(CDataTypePerfectBinding, 1172),
        SIZE_ROW(CDataTypeProxyPunchSide, 12), SIZE_ROW(CDataTypeProxyStapleSide, 12),
        SIZE_ROW(CDataTypeProxyFolding, 12), SIZE_ROW(CDataTypeProxyMediaBindingEdge, 12),
        SIZE_ROW(CDataTypeTrimAmountWidthProxy, 12), SIZE_ROW(CDataTypeTrimAmountHeightProxy, 12),
        // layout
        SIZE_ROW(CDataTypeDuplex, 16), SIZE_ROW(CDataTypeCopy, 16), SIZE_ROW(CDataTypePagesPerSheet, 16),
        SIZE_ROW(CDataTypeOrientation, 16), SIZE_ROW(CDataTypeRotate180, 16), SIZE_ROW(CDataTypePageOrder, 16),
        SIZE_ROW(CDataTypeSheetOrder, 16), SIZE_ROW(CDataTypeFaceDirection, 16),
        SIZE_ROW(CDataTypeHeaderDirection, 16), SIZE_ROW(CDataTypeFeedEdge, 16), SIZE_ROW(CDataTypePrintSide, 16),
        SIZE_ROW(CDataTypeCollate, 20), SIZE_ROW(CDataTypeOutputDevice, 1309), SIZE_ROW(CDataTypeScale, 90),
        SIZE_ROW(CDataTypeResolution, 20), SIZE_ROW(CDataTypeMarginShift, 24), SIZE_ROW(CDataTypeImageAlignment, 20),
        SIZE_ROW(CDataTypeImageShift, 2420), SIZE_ROW(CDataTypeWatermark, 298),
        SIZE_ROW(CDataTypeProxyDocumentProperties, 12), SIZE_ROW(CDataTypeProxyPrintSheetOrientation, 12),
        SIZE_ROW(CDataTypeProxyOutputOrder, 12), SIZE_ROW(CDataTypeProxyFeedEdge, 12),
        SIZE_ROW(CDataTypeProxyOutputDevice, 12),
        // colour
        SIZE_ROW(CDataTypeColor, 16), SIZE_ROW(CDataTypeColorTicket, 16), SIZE_ROW(CDataTypeColourMode, 94),
        SIZE_ROW(CDataTypeEnableColourPreSets, 13), SIZE_ROW(CDataTypeHalftone, 28),
        SIZE_ROW(CDataTypeICCWorkflow, 192), SIZE_ROW(CDataTypeImageSmoothing, 16), SIZE_ROW(CDataTypeMirrored, 16),
        SIZE_ROW(CDataTypeNegative, 16), SIZE_ROW(CDataTypeSpotColour, 218), SIZE_ROW(CDataTypeSlimText, 16),
        SIZE_ROW(CDataTypeBrightness, 17), SIZE_ROW(CDataTypeContrast, 17),
        SIZE_ROW(CDataTypeEnableBrightnessContrast, 13), SIZE_ROW(CDataTypeFattening, 16),
        SIZE_ROW(CDataTypeMinLineWidthAdjustment, 16), SIZE_ROW(CDataTypeColourManagement, 16),
        SIZE_ROW(CDataTypeAdvanced, 32), SIZE_ROW(CDataTypeCIBars, 432),
        // job
        SIZE_ROW(CDataTypeAccounting, 672), SIZE_ROW(CDataTypeEnableAccounting, 16),
        SIZE_ROW(CDataTypeEnableAsInDocument, 16), SIZE_ROW(CDataTypeEnableMailbox, 20),
        SIZE_ROW(CDataTypeJobName, 214), SIZE_ROW(CDataTypeMailbox, 638), SIZE_ROW(CDataTypeMultipleQueues, 64),
        SIZE_ROW(CDataTypeOperatorMessage, 414), SIZE_ROW(CDataTypeRecipientName, 414),
        SIZE_ROW(CDataTypeRendererContext, 108), SIZE_ROW(CDataTypeGlobalActions, 17),
        SIZE_ROW(CDataTypeProxyRendererContext, 12),
        // printer
        SIZE_ROW(CDataTypeEnableSNMP, 148), SIZE_ROW(CDataTypePath, 1064), SIZE_ROW(CDataTypePrinterModel, 20),
        SIZE_ROW(CDataTypeTonerState, 16), SIZE_ROW(CDataTypeAutoDetectedConfiguration, 277),
        SIZE_ROW(CDataTypeCurrentPrinterConfiguration, 1318), SIZE_ROW(CDataTypeSystemCapabilities, 21),
        SIZE_ROW(CDataTypePrinterConfigurationDescription, 534), SIZE_ROW(CDataTypeProxyPrinterConfiguration, 540),
        SIZE_ROW(CDataTypeBidiPrinterInformation, 214),
        // template
        SIZE_ROW(CDataTypeTemplate, 60536),
    };
    for (const SizeRow& row : rows) {
        EXPECT_EQ(row.size, row.expected) << row.type;
        const ItemInfo* info = FindItemInfo(row.itemId);
        ASSERT_NE(info, nullptr) << row.type;
        EXPECT_STREQ(info->typeName, row.type);  // each type serves its own id
    }
}

TEST(ValueTypeSizesTest, ListHoldingTypesServeTheirIds) {
    struct Row {
        const char* type;
        int itemId;
    };
    const Row rows[] = {
        {"CDataTypeColorProfiles", CDataTypeColorProfiles::kItemId},
        {"CDataTypeICCProfilesCatalog", CDataTypeICCProfilesCatalog::kItemId},
        {"CDataTypeJobVaultDestinations", CDataTypeJobVaultDestinations::kItemId},
        {"CDataTypeDriverContext", CDataTypeDriverContext::kItemId},
        {"CDataTypeDeviceStatus", CDataTypeDeviceStatus::kItemId},
        {"CDataTypeStapleStatus", CDataTypeStapleStatus::kItemId},
        {"CDataTypeTonerStatus", CDataTypeTonerStatus::kItemId},
        {"CDataTypeTemplateCollection", CDataTypeTemplateCollection::kItemId},
    };
    for (const Row& row : rows) {
        const ItemInfo* info = FindItemInfo(row.itemId);
        ASSERT_NE(info, nullptr) << row.type;
        EXPECT_STREQ(info->typeName, row.type);
        EXPECT_EQ(info->kind, ItemKind::ListHolding) << row.type;
    }
    EXPECT_EQ(HeaderOf(CDataTypeDriverContext()).m_uThirdWord, 2u);
}

}  // namespace
