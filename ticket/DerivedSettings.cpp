#include "DerivedSettings.h"

#include <initializer_list>

#include "AllValueTypes.h"
#include "DataStorage.h"
#include "EffectiveMediaSize.h"
#include "FinishingCodeMappers.h"
#include "MeasureUnit.h"

namespace {

constexpr uint32_t kZFold = 8;

DataStorage& Store() { return *DataStorage::GetInstance(0); }

bool IsOneOf(uint32_t value, std::initializer_list<uint32_t> set) {
    for (uint32_t v : set) {
        if (v == value) return true;
    }
    return false;
}

// A proxy whose state word says it is being derived anew.
template <class Proxy>
int InitialStatus(int flag) {
    if (flag == 0) return 0;
    Proxy proxy;
    Store().GetData(Proxy::kItemId, proxy);
    return (proxy.m_uThirdWord == 1 || proxy.m_uThirdWord == 2) ? 10 : 0;
}

int MarkIfPending(int status, std::initializer_list<int> sourceItems) {
    const CTransaction& transaction = Store().GetTransaction();
    for (int item : sourceItems) {
        if (transaction.IsPending(item)) return MarkStatusChanged(status);
    }
    return status;
}

// The effective media height reaches the engine's first paper limit.
bool MediaReachesLimit(int flag) {
    int height = 0;
    EffectiveMediaHeight(height, flag, std::u16string());
    CDataTypeEnginePaperLimits limits;
    Store().GetData(CDataTypeEnginePaperLimits::kItemId, limits);
    return SizeFits(0.0, height, MEASUREUNIT_TENTH_MM, limits.m_dLimit, MEASUREUNIT_TENTH_MM);
}

}  // namespace

int MapOrientationSetting(int& value, const std::string& key, int flag) {
    int status = InitialStatus<CDataTypeProxyPrintSheetOrientation>(flag);
    CDataTypeOrientation orientation;
    Store().GetData(CDataTypeOrientation::kItemId, orientation);
    CDataTypePagesPerSheet pagesPerSheet;
    Store().GetData(CDataTypePagesPerSheet::kItemId, pagesPerSheet);

    // Layouts that turn the page on the sheet.
    const bool turning = IsOneOf(pagesPerSheet.m_ePagesPerSheet, {1, 3, 7, 9, 11, 14});
    value = (orientation.m_eOrientation == 0) == turning ? 1 : 0;

    int folding = 0;
    MapFoldingSetting(folding, key, flag);
    if (flag == 0 && folding == static_cast<int>(kZFold) && !MediaReachesLimit(1)) {
        value = 1;
        status = 2;
    }
    return MarkIfPending(status, {ItemId::Orientation, ItemId::PagesPerSheet});
}

int MapFoldingSetting(int& value, const std::string&, int flag) {
    int status = InitialStatus<CDataTypeProxyFolding>(flag);
    CDataTypeFolding folding;
    Store().GetData(CDataTypeFolding::kItemId, folding);
    const uint32_t code = folding.m_eFoldType;
    const uint32_t largeSheetsOnly = folding.m_bLargeSheetsOnly;
    if (code <= 7 || code == 9 || code == 10) {
        value = static_cast<int>(code);
    } else if (code == kZFold && largeSheetsOnly == 0) {
        value = static_cast<int>(kZFold);
    } else if (code == kZFold && largeSheetsOnly == 1) {
        if (flag == 1) {
            value = 0;
            status = 12;
        } else {
            value = MediaReachesLimit(flag) ? static_cast<int>(kZFold) : 0;
        }
    }
    return MarkIfPending(status, {ItemId::Folding});
}

int MapBindingEdgeSetting(int& value, const std::string&, int flag) {
    const int status = InitialStatus<CDataTypeProxyMediaBindingEdge>(flag);
    CDataTypeBindingEdge edge;
    Store().GetData(CDataTypeBindingEdge::kItemId, edge);
    CDataTypePagesPerSheet pagesPerSheet;
    Store().GetData(CDataTypePagesPerSheet::kItemId, pagesPerSheet);
    // The "Same Up" layouts that turn the sheet swap the edges.
    if (IsOneOf(pagesPerSheet.m_ePagesPerSheet, {9, 11, 14})) {
        value = edge.m_eBindingEdge == 0 ? 1 : 0;
    } else {
        value = edge.m_eBindingEdge != 0 ? 1 : 0;
    }
    return MarkIfPending(status, {ItemId::BindingEdge, ItemId::PagesPerSheet});
}

int MapPunchholeSetting(int& value, const std::string& key, int flag) {
    int status = InitialStatus<CDataTypeProxyPunchSide>(flag);
    CDataTypePunchhole punch;
    Store().GetData(CDataTypePunchhole::kItemId, punch);
    const uint32_t code = punch.m_eSide;
    if (code >= 1 && code <= 6) {
        value = static_cast<int>(code) - 1;
    } else if (code == 0) {
        // The side follows the binding edge on the sheet as it is printed.
        status = 8;
        CDataTypeBindingEdge edge;
        Store().GetData(CDataTypeBindingEdge::kItemId, edge);
        int orientation = 0;
        MapOrientationSetting(orientation, key, 0);
        const uint32_t e = edge.m_eBindingEdge;
        if (e == 0 && orientation == 0) value = 1;
        else if (e == 0 && orientation == 1) value = 3;
        else if (e == 1 && orientation == 0) value = 3;
        else if (e == 1 && orientation == 1) value = 1;
    }
    return MarkIfPending(status, {ItemId::Punchhole});
}
