#include "PSInjectResolution.h"

#include "AllValueTypes.h"
#include "DataStorage.h"
#include "DriverKit.h"
#include "Log.h"
#include "OutputFile.h"
#include "PSInjectResolutionTexts.h"

namespace t = resolutiontext;

namespace {

// The vertical resolution the setting asks for, or 0 when it asks for none.
int VerticalResolution(uint32_t code) {
    switch (code) {
    case 2: return 600;   // "600 x 600"
    case 3: return 1200;  // "600 x 1200"
    default: return 0;
    }
}

}  // namespace

PSInjectResolution::PSInjectResolution() { Log(LOG_INFO, 0, t::kConstructor, u""); }

PSInjectResolution::~PSInjectResolution() { Log(LOG_INFO, 0, t::kDestructor, u""); }

BOOL PSInjectResolution::InjectPostscript(DWORD dwIndex, COutputFile* pFile, int iPageNr) {
    // A refused read keeps the default, "Default", which writes nothing.
    CDataTypeResolution resolution;
    DataStorage::GetInstance(0)->GetData(ItemId::Resolution, resolution);
    const uint32_t code = resolution.m_eResolution;  // a copy of the packed field
    Log(LOG_INFO, 0, t::kInjectPostscript, t::kCurrentResolution, code, dwIndex);

    CInsertPDLBase::InjectPostscript(dwIndex, pFile, iPageNr);
    if (dwIndex != PSINJECT_ENDSETUP) return TRUE;

    Log(LOG_INFO, 0, t::kInjectPostscript, t::kAtEndSetup);
    const int vertical = VerticalResolution(code);
    if (vertical == 0) {
        Log(LOG_INFO, 0, t::kInjectPostscript, t::kNothingInjected);
        return TRUE;
    }
    CString ps;
    ps.Format(t::kHWResolution, vertical);
    if (pFile) pFile->Write(ps);
    Log(LOG_INFO, 0, t::kInjectPostscript, t::kStrPS, ps);
    return TRUE;
}
