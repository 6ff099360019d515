// A validated public DEVMODE into the thread's store.
#include "AllValueTypes.h"
#include "Log.h"
#include "PublicAndMSDevmodeIO.h"
#include "PublicDevmodeSteps.h"
#include "PublicDevmodeTexts.h"
#include "ThreadGlobals.h"

namespace t = publicdmtext;
using publicdm::ReadItem;
using publicdm::WriteItem;

namespace {

void TakeDuplex(const DEVMODEW& dm) {
    if (!GetThreadGlobals()->m_SpoolerInfo.IsVistaOrLater() || !(dm.dmFields & DM_DUPLEX)) return;
    CDataTypeDuplex duplex;
    CDataTypeBindingEdge edge;
    if (!ReadItem(duplex) || !ReadItem(edge)) return;
    // "As in document" is the application's to decide; the DEVMODE does not
    // override it.
    if (duplex.m_ePlexity == 2) return;
    switch (dm.dmDuplex) {
    case DMDUP_SIMPLEX:
        duplex.m_ePlexity = 0;
        break;
    case DMDUP_VERTICAL:
        duplex.m_ePlexity = 1;
        edge.m_eBindingEdge = 0;
        break;
    case DMDUP_HORIZONTAL:
        duplex.m_ePlexity = 1;
        edge.m_eBindingEdge = 1;
        break;
    default:
        Log(LOG_ERR, 0, t::kFromValidatedPublic, t::kInvalidDuplex);
        break;
    }
    WriteItem(duplex);
    WriteItem(edge);
}

void TakeTrueType(const DEVMODEW& dm) {
    if (!(dm.dmFields & DM_TTOPTION)) return;
    CDataTypeAdvanced advanced;
    if (!ReadItem(advanced)) return;
    switch (dm.dmTTOption) {
    case DMTT_BITMAP:
        advanced.m_eTTOption = 0;
        break;
    case DMTT_DOWNLOAD:
    case DMTT_DOWNLOAD_OUTLINE:
        advanced.m_eTTOption = 2;
        break;
    default:
        advanced.m_eTTOption = 1;
        break;
    }
    WriteItem(advanced);
}

void TakeCollation(const DEVMODEW& dm) {
    if (!(dm.dmFields & DM_COLLATE)) return;
    CDataTypeCollate collate;
    if (!ReadItem(collate)) return;
    // Applications that print one copy often say "not collated" without
    // meaning it; one collated copy in the store stays as it is then.
    CDataTypeCopy copies;
    const bool oneCollatedCopy = ReadItem(copies) && copies.m_iCopies == 1 && collate.m_eCollate == 1;
    if (oneCollatedCopy && (dm.dmFields & DM_COPIES) && dm.dmCopies == 1 && dm.dmCollate == 0) return;
    collate.m_eCollate = dm.dmCollate != 0 ? 1 : 0;
    WriteItem(collate);
}

void TakeCopies(const DEVMODEW& dm) {
    if (!(dm.dmFields & DM_COPIES)) return;
    CDataTypeCopy copies;
    if (!ReadItem(copies)) return;
    copies.m_iCopies = dm.dmCopies;
    WriteItem(copies);
}

void TakeOrientation(const DEVMODEW& dm) {
    Log(LOG_INFO, 0, t::kFromPublicAndMs, t::kOrientation, static_cast<int>(dm.dmOrientation));
    if (!(dm.dmFields & DM_ORIENTATION)) return;
    CDataTypeOrientation orientation;
    if (!ReadItem(orientation)) return;
    orientation.m_eOrientation = dm.dmOrientation == DMORIENT_PORTRAIT ? 0 : 1;
    WriteItem(orientation);
}

void TakeScale(const DEVMODEW& dm) {
    Log(LOG_INFO, 0, t::kFromPublicAndMs, t::kScale, static_cast<int>(dm.dmScale));
    if (!(dm.dmFields & DM_SCALE)) return;
    CDataTypeScale scale;
    if (!ReadItem(scale)) return;
    scale.m_iScaleFactor = dm.dmScale;
    scale.m_eScaleType = dm.dmScale == 100 ? 1 : 0;
    WriteItem(scale);
}

}  // namespace

namespace PublicAndMSDevmodeIO {

void SetDataStorageFromValidatedPublicDevMode(const DEVMODEW& devmode) {
    Log(LOG_INFO, 0, t::kFromValidatedPublic, t::kCopiesIntoStore);
    TakeDuplex(devmode);
    TakeTrueType(devmode);
    TakeCollation(devmode);
    TakeCopies(devmode);
    TakeOrientation(devmode);
    publicdm::TakeDefaultSource(devmode);
    TakeScale(devmode);
    publicdm::TakePaperSize(devmode);
}

}  // namespace PublicAndMSDevmodeIO
