#include "CoreDevMode.h"

#include <algorithm>
#include <cstring>

namespace driverhost {

std::vector<BYTE> BuildCoreDevMode(const CoreDevModeSpec& spec, DWORD oemSize) {
    std::vector<BYTE> block(kOemPartOffset + oemSize, 0);
    DEVMODEW* dm = PublicPart(block);
    const size_t nameChars = std::min<size_t>(spec.deviceName.size(), CCHDEVICENAME - 1);
    std::copy_n(spec.deviceName.data(), nameChars, dm->dmDeviceName);
    dm->dmSpecVersion = DM_SPECVERSION;
    dm->dmDriverVersion = kCoreDriverVersion;
    dm->dmSize = sizeof(DEVMODEW);
    dm->dmDriverExtra = static_cast<WORD>(sizeof(PSCORE_PRIVATE_DEVMODE) + oemSize);

    const CorePaper* paper = spec.paper ? spec.paper : FindCorePaper(u"A4");
    dm->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_SCALE | DM_COPIES | DM_DEFAULTSOURCE | DM_PRINTQUALITY |
                   DM_COLOR | DM_DUPLEX | DM_YRESOLUTION | DM_TTOPTION | DM_COLLATE | DM_FORMNAME;
    dm->dmOrientation = DMORIENT_PORTRAIT;
    dm->dmPaperSize = paper->code;
    // The core fills in the size of standard papers too, without the bits.
    dm->dmPaperLength = paper->lengthTenthMm;
    dm->dmPaperWidth = paper->widthTenthMm;
    dm->dmScale = 100;
    dm->dmCopies = spec.copies;
    dm->dmDefaultSource = spec.defaultSource;
    dm->dmPrintQuality = 600;
    dm->dmColor = DMCOLOR_COLOR;
    dm->dmDuplex = DMDUP_SIMPLEX;
    dm->dmYResolution = 600;
    dm->dmTTOption = DMTT_DOWNLOAD;
    dm->dmCollate = DMCOLLATE_TRUE;
    const std::u16string form(paper->name);
    std::copy_n(form.data(), std::min<size_t>(form.size(), CCHFORMNAME - 1), dm->dmFormName);
    dm->dmNup = 1;

    PSCORE_PRIVATE_DEVMODE* core = CorePart(block);
    core->dwSignature = PSCORE_PRIVATE_SIGNATURE;
    core->dwFlags = 0;  // not mirrored
    core->iOutputOption = 0;
    core->iFontDownload = 0;
    core->iPageOrder = 0;
    // One page per sheet. The core's part names the n-up layouts 1 to 5
    // and the booklet 6; 0 leaves the plug-in's own pages-per-sheet setting.
    core->iLayout = 0;
    core->iLanguageLevel = 3;
    return block;
}

}  // namespace driverhost
