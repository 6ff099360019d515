// The private part of the Windows driver core (PostScript or Unidrv) and
// the store, in both directions.
#include "DriverKit.h"
#include "AllValueTypes.h"
#include "Log.h"
#include "PrinterDriverThreadSpecs.h"
#include "PublicAndMSDevmodeIO.h"
#include "PublicDevmodeSteps.h"
#include "PublicDevmodeTexts.h"

namespace t = publicdmtext;
using publicdm::ReadItem;
using publicdm::WriteItem;

namespace {

// Bit of the PostScript core's flags that is set for mirrored output.
constexpr DWORD kCoreFlagMirrored = PSCORE_FLAG_MIRRORED;
// The core's layout code of the booklet.
constexpr DWORD kCoreLayoutBooklet = 6;
constexpr uint32_t kPagesPerSheetBooklet = 7;

bool HalftoneFromCore() {
    CThreadGlobalData2* spec = GetThreadSpec();
    return spec && spec->m_bHalftoneFromCoreDevmode;
}

void TakePageOrder(DWORD pageOrder) {
    CDataTypePageOrder order;
    if (!ReadItem(order)) return;
    order.m_ePageOrder = pageOrder != 0 ? 1 : 0;
    WriteItem(order);
}

// Codes 1 to 5 are the n-up layouts of both; the core's booklet is the
// store's booklet layout with booklet on. Any other code leaves the layout.
void TakeLayout(DWORD layout) {
    CDataTypePagesPerSheet pages;
    if (!ReadItem(pages)) return;
    if (layout >= 1 && layout <= 5) {
        pages.m_ePagesPerSheet = layout;
    } else if (layout == kCoreLayoutBooklet) {
        pages.m_ePagesPerSheet = kPagesPerSheetBooklet;
        CDataTypeBooklet booklet;
        if (ReadItem(booklet)) {
            booklet.m_eBooklet = 1;
            WriteItem(booklet);
            Log(LOG_INFO, 0, t::kFromMsPrivate, t::kWroteBooklet, static_cast<int>(booklet.m_eBooklet));
        }
    }
    WriteItem(pages);
}

void PutPageOrder(DWORD& field) {
    CDataTypePageOrder order;
    if (ReadItem(order) && order.m_ePageOrder <= 1) field = order.m_ePageOrder;
}

}  // namespace

namespace PublicAndMSDevmodeIO {

void SetDataStorageFromMSPrivateDevmode(const PSCORE_PRIVATE_DEVMODE& core) {
    Log(LOG_INFO, 0, t::kFromMsPrivate, t::kCopiesFromMs);
    CDataTypeAdvanced advanced;
    if (ReadItem(advanced)) {
        advanced.m_iPostScriptLanguageLevel =
            (core.iLanguageLevel == 1 || core.iLanguageLevel == 2) ? core.iLanguageLevel : 3;
        if (core.iOutputOption <= 3) advanced.m_ePSOutputOption = core.iOutputOption;
        if (core.iFontDownload <= 3) advanced.m_eTTFontDownloadOption = core.iFontDownload;
        WriteItem(advanced);
    }
    TakePageOrder(core.iPageOrder);
    CDataTypeMirrored mirrored;
    if (ReadItem(mirrored)) {
        mirrored.m_eMirrored = (core.dwFlags & kCoreFlagMirrored) ? 0 : 1;
        WriteItem(mirrored);
    }
    TakeLayout(core.iLayout);
}

void SetDataStorageFromMSPrivateDevmode(const UNIDRV_PRIVATE_DEVMODE& core) {
    Log(LOG_INFO, 0, t::kFromMsPrivate, t::kCopiesFromMs);
    if (HalftoneFromCore()) {
        CDataTypeHalftone halftone;
        if (ReadItem(halftone)) {
            halftone.m_eScreen = core.iHalftone <= 2 ? core.iHalftone : 1;
            WriteItem(halftone);
            Log(LOG_INFO, 0, t::kFromMsPrivate, t::kWroteHalftone, static_cast<int>(halftone.m_eScreen));
        }
    }
    TakePageOrder(core.iPageOrder);
    TakeLayout(core.iLayout);
}

void SetMSPrivateDevmodeFromDataStorage(PSCORE_PRIVATE_DEVMODE& core) {
    CDataTypeAdvanced advanced;
    if (ReadItem(advanced)) {
        const uint32_t level = advanced.m_iPostScriptLanguageLevel;
        if (level >= 1 && level <= 3) core.iLanguageLevel = level;
        if (advanced.m_ePSOutputOption <= 3) core.iOutputOption = advanced.m_ePSOutputOption;
        if (advanced.m_eTTFontDownloadOption <= 3) core.iFontDownload = advanced.m_eTTFontDownloadOption;
    }
    PutPageOrder(core.iPageOrder);
    CDataTypeMirrored mirrored;
    if (ReadItem(mirrored)) {
        if (mirrored.m_eMirrored == 0)
            core.dwFlags |= kCoreFlagMirrored;
        else
            core.dwFlags &= ~kCoreFlagMirrored;
    }
    // The layout stays the core's: the store's layouts include some the core
    // does not have.
}

void SetMSPrivateDevmodeFromDataStorage(UNIDRV_PRIVATE_DEVMODE& core) {
    if (HalftoneFromCore()) {
        CDataTypeHalftone halftone;
        if (ReadItem(halftone)) core.iHalftone = halftone.m_eScreen <= 2 ? halftone.m_eScreen : 1;
    }
    PutPageOrder(core.iPageOrder);
}

}  // namespace PublicAndMSDevmodeIO
