#include "PSInjectPagesPerSheet.h"

#include "DriverKit.h"
#include "Log.h"
#include "OutputFile.h"
#include "PSInjectPagesPerSheetTexts.h"

namespace t = pagespersheettext;

PSInjectPagesPerSheet::PSInjectPagesPerSheet() { Log(LOG_INFO, 0, t::kConstructor, u""); }

PSInjectPagesPerSheet::~PSInjectPagesPerSheet() { Log(LOG_INFO, 0, t::kDestructor, u""); }

BOOL PSInjectPagesPerSheet::InjectPostscript(DWORD dwIndex, COutputFile* pFile, int iPageNr) {
    CInsertPDLBase::InjectPostscript(dwIndex, pFile, iPageNr);
    if (dwIndex == PSINJECT_ENDPAGESETUP && pFile) pFile->Write(t::kFrameOff);
    return TRUE;
}
