#include "InsertPDLBase.h"

#include "Log.h"
#include "PluginTexts.h"

namespace t = plugintext;

BOOL CInsertPDLBase::InjectPostscript(DWORD dwIndex, COutputFile* pFile, int iPageNr) {
    Log(LOG_INFO, 0, t::kInjectPostscript, t::kInjectArguments, dwIndex, static_cast<const void*>(pFile), iPageNr);
    return TRUE;
}

BOOL CInsertPDLBase::InjectPCL(DWORD dwIndex, COutputFile* pFile, int iPageNr) {
    Log(LOG_INFO, 0, t::kInjectPCL, t::kInjectArguments, dwIndex, static_cast<const void*>(pFile), iPageNr);
    return TRUE;
}
