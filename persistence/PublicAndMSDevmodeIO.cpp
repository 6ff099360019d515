// The two directions of the exchange as a whole, the forms list, and their
// registration with the DevMode calls.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "AllValueTypes.h"
#include "FormsDataBase.h"
#include "Log.h"
#include "PrinterDriverSpecs.h"
#include "PublicAndMSDevmodeIO.h"
#include "PublicDevmodeExchange.h"
#include "PublicDevmodeSteps.h"
#include "PublicDevmodeTexts.h"
#include "ThreadGlobals.h"

namespace t = publicdmtext;
using publicdm::ReadItem;

namespace {

// The bytes of each core's part that its fields need.
constexpr std::size_t kPostScriptFieldBytes = offsetof(PSCORE_PRIVATE_DEVMODE, iLanguageLevel) + sizeof(DWORD);
constexpr std::size_t kUnidrvFieldBytes = offsetof(UNIDRV_PRIVATE_DEVMODE, iHalftone) + sizeof(DWORD);

// A core part copied into its record when it holds all its fields; a
// shorter one is left out with a WARN line.
template <class Core>
bool CoreRecord(const unsigned char* bytes, std::size_t size, std::size_t needed, Core& core, const char16_t* label) {
    if (size < needed) {
        Log(LOG_WARN, 0, label, t::kCorePartTooShort, static_cast<int>(size), static_cast<int>(needed));
        return false;
    }
    std::memset(static_cast<void*>(&core), 0, sizeof(core));
    std::memcpy(static_cast<void*>(&core), bytes, std::min(size, sizeof(core)));
    return true;
}

template <class Core>
void PutCoreRecord(unsigned char* bytes, std::size_t size, const Core& core) {
    std::memcpy(bytes, static_cast<const void*>(&core), std::min(size, sizeof(core)));
}

// The fields the writer sets, with the bit that marks each.
struct FieldSpan {
    DWORD bit;
    std::size_t end;
};
#define CADRE_FIELD_SPAN(bit, field) {bit, offsetof(DEVMODEW, field) + sizeof(DEVMODEW::field)}
const FieldSpan kWrittenFields[] = {
    CADRE_FIELD_SPAN(DM_COPIES, dmCopies),           CADRE_FIELD_SPAN(DM_COLLATE, dmCollate),
    CADRE_FIELD_SPAN(DM_ORIENTATION, dmOrientation), CADRE_FIELD_SPAN(DM_SCALE, dmScale),
    CADRE_FIELD_SPAN(DM_PAPERSIZE, dmPaperSize),     CADRE_FIELD_SPAN(DM_PAPERLENGTH, dmPaperLength),
    CADRE_FIELD_SPAN(DM_PAPERWIDTH, dmPaperWidth),   CADRE_FIELD_SPAN(DM_FORMNAME, dmFormName),
    CADRE_FIELD_SPAN(DM_COLOR, dmColor),             CADRE_FIELD_SPAN(DM_DUPLEX, dmDuplex),
    CADRE_FIELD_SPAN(DM_TTOPTION, dmTTOption),
};
#undef CADRE_FIELD_SPAN

bool IsVistaOrLater() { return GetThreadGlobals()->m_SpoolerInfo.IsVistaOrLater() != FALSE; }

void PutCopiesAndCollation(DEVMODEW& dm) {
    CDataTypeCopy copies;
    CDataTypeCollate collate;
    if (!ReadItem(copies) || !ReadItem(collate)) return;
    dm.dmCopies = publicdm::ClampToShort(copies.m_iCopies);
    dm.dmCollate = publicdm::ClampToShort(collate.m_eCollate);
    Log(LOG_INFO, 0, t::kToPublicAndMs, t::kCopiesCollate, static_cast<int>(dm.dmCopies),
        static_cast<int>(dm.dmCollate));
    dm.dmFields |= DM_COPIES | DM_COLLATE;
}

void PutOrientation(DEVMODEW& dm) {
    CDataTypeOrientation orientation;
    if (!ReadItem(orientation)) return;
    dm.dmOrientation = orientation.m_eOrientation == 0 ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
    Log(LOG_INFO, 0, t::kToPublicAndMs, t::kOrientation, static_cast<int>(dm.dmOrientation));
    dm.dmFields |= DM_ORIENTATION;
}

void PutScale(DEVMODEW& dm) {
    CDataTypeScale scale;
    if (!ReadItem(scale)) return;
    dm.dmScale = scale.m_eScaleType != 0 ? SHORT(100) : publicdm::ClampToShort(scale.m_iScaleFactor);
    Log(LOG_INFO, 0, t::kToPublicAndMs, t::kScale, static_cast<int>(dm.dmScale));
    // Only the driver kind that scales by itself tells the core to.
    const int32_t kind = CPrinterDriverSpecs::GetInstance()->m_eDriverKind;
    if (kind == 0)
        dm.dmFields |= DM_SCALE;
    else if (kind >= 1 && kind <= 3)
        dm.dmFields &= ~DWORD(DM_SCALE);
}

void PutColor(DEVMODEW& dm) {
    CDataTypeColor color;
    if (!ReadItem(color)) return;
    if (color.m_eColorConversion == 1) {
        dm.dmColor = DMCOLOR_COLOR;
        Log(LOG_INFO, 0, t::kCorrectPublic, t::kColorColor);
    } else {
        dm.dmColor = DMCOLOR_MONOCHROME;
        Log(LOG_INFO, 0, t::kCorrectPublic, t::kColorMonochrome);
    }
    dm.dmFields |= DM_COLOR;
}

void PutDuplex(DEVMODEW& dm) {
    if (!IsVistaOrLater()) return;
    CDataTypeDuplex duplex;
    CDataTypeBindingEdge edge;
    if (!ReadItem(duplex) || !ReadItem(edge)) return;
    SHORT value = 0;
    if (duplex.m_ePlexity == 0)
        value = DMDUP_SIMPLEX;
    else if (duplex.m_ePlexity == 1 && edge.m_eBindingEdge == 0)
        value = DMDUP_VERTICAL;
    else if (duplex.m_ePlexity == 1 && edge.m_eBindingEdge == 1)
        value = DMDUP_HORIZONTAL;
    else
        return;  // "as in document" stays the application's
    dm.dmDuplex = value;
    dm.dmFields |= DM_DUPLEX;
}

void PutTrueType(DEVMODEW& dm, bool unidrvCore) {
    CDataTypeAdvanced advanced;
    if (!ReadItem(advanced)) return;
    switch (advanced.m_eTTOption) {
    case 0:
        dm.dmTTOption = DMTT_BITMAP;
        break;
    case 1:
        dm.dmTTOption = DMTT_SUBDEV;
        break;
    case 2:
        dm.dmTTOption = unidrvCore ? DMTT_DOWNLOAD : DMTT_DOWNLOAD_OUTLINE;
        break;
    default:
        return;
    }
    dm.dmFields |= DM_TTOPTION;
}

bool CoreWrittenByOldDriver(WORD driverVersion) {
    return driverVersion == 0x301 || driverVersion == 0x350 || driverVersion == 0x400;
}

}  // namespace

namespace PublicAndMSDevmodeIO {

void SetDataStorageFromPublicAndMsDevmodes(const DEVMODEW* devmode) {
    if (!devmode) return;
    publicdm::DevmodeParts parts;
    if (!publicdm::ReadParts(devmode, parts, t::kFromPublicAndMs)) return;
    DEVMODEW validated;
    ValidatePublicDevMode(&parts.publicPart, &validated);
    SetDataStorageFromValidatedPublicDevMode(validated);

    const uint32_t signature = publicdm::CoreSignature(parts.core);
    if (signature == PSCORE_PRIVATE_SIGNATURE) {
        PSCORE_PRIVATE_DEVMODE core;
        if (CoreRecord(parts.core.data(), parts.core.size(), kPostScriptFieldBytes, core, t::kFromMsPrivate))
            SetDataStorageFromMSPrivateDevmode(core);
    } else if (signature == UNIDRV_PRIVATE_SIGNATURE) {
        UNIDRV_PRIVATE_DEVMODE core;
        if (CoreRecord(parts.core.data(), parts.core.size(), kUnidrvFieldBytes, core, t::kFromMsPrivate))
            SetDataStorageFromMSPrivateDevmode(core);
    }
}

void SetPublicAndMsDevmodesFromDataStorage(DEVMODEW* devmode) {
    if (!devmode) return;
    publicdm::DevmodeParts parts;
    if (!publicdm::ReadParts(devmode, parts, t::kToPublicAndMs)) return;
    Log(LOG_INFO, 0, t::kToPublicAndMs, t::kCopiesIntoDevmode);
    const uint32_t signature = publicdm::CoreSignature(parts.core);

    DEVMODEW& dm = parts.publicPart;
    PutCopiesAndCollation(dm);
    PutOrientation(dm);
    PutScale(dm);
    publicdm::PutPaperSize(dm);
    PutColor(dm);
    PutDuplex(dm);
    PutTrueType(dm, signature == UNIDRV_PRIVATE_SIGNATURE);

    // A public part shorter than the platform's carries only the fields
    // that fit; the bits of the others are not claimed.
    const std::size_t publicBytes = std::min(parts.publicSize, sizeof(DEVMODEW));
    for (const FieldSpan& span : kWrittenFields)
        if (span.end > publicBytes) dm.dmFields &= ~span.bit;
    std::memcpy(static_cast<void*>(devmode), &dm, publicBytes);

    if (CoreWrittenByOldDriver(dm.dmDriverVersion)) return;
    unsigned char* coreBytes = reinterpret_cast<unsigned char*>(devmode) + parts.publicSize;
    if (signature == PSCORE_PRIVATE_SIGNATURE) {
        PSCORE_PRIVATE_DEVMODE core;
        if (!CoreRecord(coreBytes, parts.core.size(), kPostScriptFieldBytes, core, t::kToPublicAndMs)) return;
        SetMSPrivateDevmodeFromDataStorage(core);
        PutCoreRecord(coreBytes, parts.core.size(), core);
    } else if (signature == UNIDRV_PRIVATE_SIGNATURE) {
        UNIDRV_PRIVATE_DEVMODE core;
        if (!CoreRecord(coreBytes, parts.core.size(), kUnidrvFieldBytes, core, t::kToPublicAndMs)) return;
        SetMSPrivateDevmodeFromDataStorage(core);
        PutCoreRecord(coreBytes, parts.core.size(), core);
    }
}

void LoadFormsDataBase() {
    CFormsDataBase::Current().Load(GetThreadGlobals()->m_SpoolerInfo.GetPrinterHandle());
}

}  // namespace PublicAndMSDevmodeIO

void RegisterPublicDevmodeExchange() {
    SetPublicDevmodeExchange(&PublicAndMSDevmodeIO::SetDataStorageFromPublicAndMsDevmodes,
                             &PublicAndMSDevmodeIO::SetPublicAndMsDevmodesFromDataStorage);
}
