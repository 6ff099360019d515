// The injection dispatcher: at every PostScript injection point the core
// calls Command, which makes the printer current for the thread, brings the
// job's page size into the store, collects its own text, the job ticket and
// the injectors' text in one output buffer and writes the buffer into the
// spool stream as UTF-8. Nothing but an HRESULT leaves the call: whatever
// goes wrong inside is logged, and that injection point writes nothing.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "DataStorage.h"
#include "DebugInfo.h"
#include "DevMode.h"
#include "InjectionNames.h"
#include "JobTypes.h"
#include "LayoutTypes.h"
#include "Log.h"
#include "MediaValueTypes.h"
#include "OemPdev.h"
#include "OutputFile.h"
#include "PageProgramUse.h"
#include "PluginTexts.h"
#include "PrinterDriverThreadSpecs.h"
#include "PublicDevmodeLoad.h"
#include "ThreadGlobals.h"
#include "Ticket.h"
#include "XylPS.h"

namespace t = plugintext;

namespace {

// The core's first driver-defined input bin; lower sources are its own.
constexpr SHORT kFirstDriverDefinedBin = 256;

DataStorage& Store() { return *DataStorage::GetInstance(0); }

// Items 52 and 53 take the public DEVMODE's paper length and width
// (tenths of a millimetre).
template <class PageSize>
void RecordPageSize(const DEVMODEW& devmode) {
    PageSize size;
    Store().GetData(PageSize::kItemId, size);
    size.m_dLength = static_cast<double>(devmode.dmPaperLength);
    size.m_dWidth = static_cast<double>(devmode.dmPaperWidth);
    Store().SetData(CHANGEMODE_IMPORT, PageSize::kItemId, size);
}

// The layouts that print one page per side as the page asks ("Normal",
// "Same Up" and "Same Up flipped"): only they take a bin's media text.
bool IsSingleLayout(uint32_t pagesPerSheet) { return pagesPerSheet == 0 || (pagesPerSheet >= 9 && pagesPerSheet <= 14); }

// At a page setup on a driver-defined bin with no page programme in use, the
// media selection of that bin goes before the injectors' text.
void WriteBinMedia(DWORD dwIndex, const DEVMODEW* devmode, int pageNr, COutputFile& out) {
    if (dwIndex != PSINJECT_BEGINPAGESETUP || !devmode || devmode->dmDefaultSource < kFirstDriverDefinedBin) return;
    CDataTypePagesPerSheet layout;
    Store().GetData(CDataTypePagesPerSheet::kItemId, layout);
    if (!IsSingleLayout(layout.m_ePagesPerSheet) || !IsDefaultPageProgramIn(Store())) return;
    Log(LOG_INFO, 0, t::kCommand, t::kBinId, pageNr, static_cast<int>(devmode->dmDefaultSource));
    CDebugInfo* logger = CDebugInfo::Instance();
    if (!logger || logger->GetExecutingContext() != EXECUTINGCONTEXT_SPOOLER) return;
    CDataTypeUsedMedia used;
    if (Store().GetData(CDataTypeUsedMedia::kItemId, used) &&
        static_cast<int64_t>(used.m_iPaperSource) == static_cast<int64_t>(devmode->dmDefaultSource))
        out.Write(CString(used.m_strMediaFeature.Get()));
}

// The bytes of the plug-in's private part that the job's DEVMODE carries:
// the part lies in the driver-extra area behind the public part and runs to
// its end. 0 when the part is not inside that area.
std::size_t PrivatePartSize(const DEVMODEW* devmode, const void* privatePart) {
    if (!devmode || !privatePart) return 0;
    const auto begin = reinterpret_cast<std::uintptr_t>(devmode);
    const std::uintptr_t extra = begin + devmode->dmSize;
    const std::uintptr_t end = extra + devmode->dmDriverExtra;
    const auto part = reinterpret_cast<std::uintptr_t>(privatePart);
    return part >= extra && part < end ? static_cast<std::size_t>(end - part) : 0;
}

// Takes one job text field from the spooler into a name field of the record.
void CopyJobName(CSpoolerInfo& spooler, int field, WCHAR (&target)[OEMPDEV::kNameUnits], const char16_t* copied,
                 const char16_t* failed) {
    CString value;
    if (spooler.GetJobInfo(field, value) == 1) {
        CopyDeviceName(target, value.GetString());
        Log(LOG_INFO, 0, t::kCommandBeginStream, copied, static_cast<const char16_t*>(target));
    } else {
        Log(LOG_WARN, 0, t::kCommandBeginStream, failed);
    }
}

}  // namespace

void IXylPS::LoadJobSettings(PDEVOBJ pdevobj) {
    CThreadGlobalData1* globals = GetThreadGlobals();
    globals->m_SpoolerInfo.ResetPageNr();

    // Public values first, then the private records, so that private values
    // win; a refused private part leaves nothing half-loaded.
    Store().ResetConstraintHandlerFlag();
    LoadPublicDevmodeIntoStore(pdevobj->pPublicDM);
    // Read with the size the DEVMODE gives it: a short part is refused.
    if (!globals->DevMode().TryInitDriverWithPrivateDevmode(
            pdevobj->pOEMDM, PrivatePartSize(pdevobj->pPublicDM, pdevobj->pOEMDM)))
        Store().ResetToDefaults(CHANGEMODE_RESET, 1);
    Store().ValidatePendingChanges(CHANGEMODE_RESET, 1, true);
    Store().NotifyAllItems(CHANGEMODE_RESET);

    OEMPDEV* record = DeviceRecordOf(pdevobj);
    if (!record) return;

    // A job without a name is named after its document.
    CDataTypeJobName jobName;
    Store().GetData(CDataTypeJobName::kItemId, jobName);
    if (jobName.m_strJobName.IsEmpty()) {
        jobName.m_strJobName.Clear();
        jobName.m_strJobName.Set(record->m_wszDocName);
        Store().SetData(CHANGEMODE_DIRECT, CDataTypeJobName::kItemId, jobName);
    }

    CopyJobName(globals->m_SpoolerInfo, JOBINFO_MACHINENAME, record->m_wszMachineName, t::kCopiedMachine,
                t::kMachineFailed);
    CopyJobName(globals->m_SpoolerInfo, JOBINFO_USERNAME, record->m_wszUserName, t::kCopiedUser, t::kUserFailed);
}

void IXylPS::ApplyPendingReset(PDEVOBJ pdevobj) {
    if (!m_bResetPending) return;
    Store().ResetConstraintHandlerFlag();
    LoadPublicDevmodeIntoStore(pdevobj->pPublicDM);
    const OEMPDEV* record = DeviceRecordOf(pdevobj);
    if (record && record->m_iResetHappened == 1)
        Store().SetData(CHANGEMODE_RESET, CDataTypeScale::kItemId, record->m_Scale);
    Store().ValidatePendingChanges(CHANGEMODE_RESET, 1, true);
    Store().NotifyAllItems(CHANGEMODE_RESET);
    m_bResetPending = false;
}

HRESULT IXylPS::Command(PDEVOBJ pdevobj, DWORD dwIndex, PVOID /*pData*/, DWORD /*cbSize*/, DWORD* /*pdwResult*/) {
    HRESULT result = S_OK;
    if (!pdevobj || !pdevobj->hPrinter) {
        result = E_FAIL;
    } else {
        try {
            CThreadGlobalData1* globals = GetThreadGlobals();
            CThreadGlobalData2* spec = GetThreadSpec();
            CSpoolerInfo& spooler = globals->m_SpoolerInfo;
            spooler.SetPrinterHandle(pdevobj->hPrinter, FALSE);
            if (CDebugInfo* logger = CDebugInfo::Instance()) logger->ReadLoggingSwitches(pdevobj->hPrinter);

            DataStorage::GetInstance(0);
            const DEVMODEW* devmode = pdevobj->pPublicDM;
            if (devmode) {
                RecordPageSize<CDataTypeApplicationPageSize>(*devmode);
                RecordPageSize<CDataTypeRenderPageSize>(*devmode);
            }
            spec->CreateInjectors();

            // Released with its ticket on every path, the exception's too.
            auto out = std::make_unique<CPSOutputFile>(COutputFile::KIND_WITH_TICKET);

            const char16_t* name = InjectionPointName(dwIndex);
            switch (dwIndex) {
                case PSINJECT_BEGINSTREAM:
                    Log(LOG_RDINFO, 0, t::kCommand, name);
                    LoadJobSettings(pdevobj);
                    break;
                case PSINJECT_PSADOBE:
                    Log(LOG_RDINFO, 0, t::kCommand, name);
                    if (CTicket* ticket = out->GetTicket()) {
                        ticket->SetPdlType(CTicket::PDL_POSTSCRIPT);
                        ticket->Generate();
                    }
                    break;
                case PSINJECT_BEGINPROLOG:
                    Log(LOG_RDINFO, 0, t::kCommand, name);
                    out->Write(t::kSaveErrorHandler);
                    break;
                case PSINJECT_ENDPROLOG:
                    Log(LOG_RDINFO, 0, t::kCommand, name);
                    out->Write(t::kRestoreErrorHandler);
                    break;
                case PSINJECT_PAGENUMBER:
                    Log(LOG_RDINFO, 0, t::kCommandPageNumber, t::kPageNr, spooler.GetPageNr());
                    break;
                case PSINJECT_BEGINPAGESETUP:
                    spooler.IncrementPageNr();
                    Log(LOG_RDINFO, 0, t::kCommandBeginPageSetup, t::kPageNr, spooler.GetPageNr());
                    break;
                default:
                    if (name) Log(LOG_RDINFO, 0, t::kCommand, name);
                    break;
            }

            WriteBinMedia(dwIndex, devmode, spooler.GetPageNr(), *out);
            ApplyPendingReset(pdevobj);

            // From here until the end of the stream the library must stay
            // loaded for this thread.
            if (dwIndex == PSINJECT_BEGINPROLOG) spec->m_bCanUnload = FALSE;

            spec->InjectAll(dwIndex, out.get(), spooler.GetPageNr());

            const char* bytes = out->Read();
            if (bytes && m_pDriverHelper) {
                DWORD written = 0;
                m_pDriverHelper->DrvWriteSpoolBuf(pdevobj, const_cast<char*>(bytes),
                                                  static_cast<DWORD>(out->GetSize()), &written);
            }
            out.reset();
            if (dwIndex == PSINJECT_ENDSTREAM) spec->m_bCanUnload = TRUE;
        } catch (...) {
            Log(LOG_ERR, 0, t::kCommand, t::kException);
            result = E_FAIL;
        }
    }
    Log(LOG_RDINFO, 0, t::kCommand, t::kEnd);
    return result;
}
