// The clean copy of a public DEVMODE that the store is filled from.
#include <cstring>

#include "PublicAndMSDevmodeIO.h"
#include "PublicDevmodeSteps.h"

namespace {

constexpr DWORD kKeptFields = 0x0781FF5Fu;
constexpr const char16_t* kDefaultDeviceName = u"Printer";

bool InRange(long value, long lo, long hi) { return value >= lo && value <= hi; }

// A value in lo..hi or, compared as unsigned, 256 or above: the platform's
// codes and the driver-defined ones.
bool CodeOrDriverDefined(DWORD value, DWORD lo, DWORD hi) { return (value >= lo && value <= hi) || value >= 256u; }

}  // namespace

namespace PublicAndMSDevmodeIO {

void ValidatePublicDevMode(const DEVMODEW* source, DEVMODEW* destination) {
    if (!source || !destination) return;
    const DEVMODEW& in = *source;
    DEVMODEW out;
    std::memset(static_cast<void*>(&out), 0, sizeof(out));

    const std::u16string deviceName = publicdm::FieldText(in.dmDeviceName, CCHDEVICENAME);
    publicdm::PutFieldText(out.dmDeviceName, CCHDEVICENAME, deviceName.empty() ? kDefaultDeviceName : deviceName);
    out.dmSpecVersion = DM_SPECVERSION;
    out.dmDriverVersion = InRange(in.dmDriverVersion, 0x500, 0x6FF) ? in.dmDriverVersion : WORD(0x500);
    out.dmSize = (InRange(in.dmSize, 76, sizeof(DEVMODEW)) && in.dmSize % 4 == 0) ? in.dmSize : WORD(sizeof(DEVMODEW));
    out.dmDriverExtra = in.dmDriverExtra;
    out.dmFields = in.dmFields & kKeptFields;

    const DWORD f = in.dmFields;
    if (f & DM_ORIENTATION) out.dmOrientation = InRange(in.dmOrientation, 1, 2) ? in.dmOrientation : SHORT(1);
    if (f & DM_PAPERSIZE) {
        SHORT paper = in.dmPaperSize;
        // Codes 513 and above name the paper of the code 512 below.
        if (paper > 512 && paper != 32767) paper = static_cast<SHORT>(paper - 512);
        out.dmPaperSize = paper;
    }
    if (f & DM_PAPERLENGTH) out.dmPaperLength = in.dmPaperLength;
    if (f & DM_PAPERWIDTH) out.dmPaperWidth = in.dmPaperWidth;
    if (f & DM_SCALE) out.dmScale = in.dmScale != 0 ? in.dmScale : SHORT(100);
    if (f & DM_COPIES) out.dmCopies = in.dmCopies != 0 ? in.dmCopies : SHORT(1);
    if (f & DM_DEFAULTSOURCE)
        out.dmDefaultSource = (InRange(in.dmDefaultSource, 1, 15) || in.dmDefaultSource >= 256) ? in.dmDefaultSource
                                                                                              : SHORT(DMBIN_AUTO);
    if (f & DM_PRINTQUALITY) {
        if (in.dmPrintQuality > 0 || InRange(in.dmPrintQuality, -4, -1))
            out.dmPrintQuality = in.dmPrintQuality;
        else
            out.dmPrintQuality = (f & DM_YRESOLUTION) ? SHORT(600) : SHORT(DMRES_HIGH);
    }
    if (f & DM_COLOR) out.dmColor = InRange(in.dmColor, 1, 2) ? in.dmColor : SHORT(DMCOLOR_COLOR);
    if (f & DM_DUPLEX) out.dmDuplex = InRange(in.dmDuplex, 1, 3) ? in.dmDuplex : SHORT(DMDUP_SIMPLEX);
    if (f & DM_YRESOLUTION) out.dmYResolution = in.dmYResolution > 0 ? in.dmYResolution : SHORT(600);
    if (f & DM_TTOPTION) out.dmTTOption = InRange(in.dmTTOption, 1, 4) ? in.dmTTOption : SHORT(DMTT_BITMAP);
    if (f & DM_COLLATE) out.dmCollate = InRange(in.dmCollate, 0, 1) ? in.dmCollate : SHORT(DMCOLLATE_FALSE);
    if (f & DM_FORMNAME)
        publicdm::PutFieldText(out.dmFormName, CCHFORMNAME, publicdm::FieldText(in.dmFormName, CCHFORMNAME));
    if (f & DM_NUP) out.dmNup = (in.dmNup == 1 || in.dmNup == 2) ? in.dmNup : DWORD(2);
    if (f & DM_ICMMETHOD) out.dmICMMethod = CodeOrDriverDefined(in.dmICMMethod, 1, 4) ? in.dmICMMethod : DWORD(1);
    if (f & DM_MEDIATYPE) out.dmMediaType = CodeOrDriverDefined(in.dmMediaType, 1, 3) ? in.dmMediaType : DWORD(1);
    if (f & DM_DITHERTYPE) out.dmDitherType = CodeOrDriverDefined(in.dmDitherType, 1, 10) ? in.dmDitherType : DWORD(1);

    *destination = out;
}

}  // namespace PublicAndMSDevmodeIO
