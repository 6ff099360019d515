#include "PrinterDriverThreadSpecs.h"

#include <atomic>
#include <new>

#include "ComponentCounts.h"
#include "HostCallFailure.h"
#include "LastError.h"
#include "Log.h"
#include "PrinterDriverSpecs.h"
#include "PrinterSpecTexts.h"
#include "Spooler.h"
#include "ThreadGlobalsTexts.h"
#include "ThreadSpecSlot.h"

namespace {

std::atomic<InjectorFactory> g_injectorFactory{nullptr};
std::atomic<CGlobals2Slot*> g_slot{nullptr};

CGlobals2Slot& FallbackSlot() {
    static CGlobals2Slot* slot = new CGlobals2Slot(CGlobals2Slot::Fallback{});
    return *slot;
}

CThreadSlot<SGlobals2>& ActiveSlot() {
    CGlobals2Slot* s = g_slot.load();
    return s ? s->Slot() : FallbackSlot().Slot();
}

}  // namespace

void SetInjectorFactory(InjectorFactory factory) { g_injectorFactory.store(factory); }

CPrinterDriverSpecification::CPrinterDriverSpecification()
    : m_strCadreTemplateDirectoryName(pstext::kRendererName),
      m_strTemplateDirectoryName(pstext::kTemplateDirectoryName),
      m_arrPrinterTypes(1, PRINTER_MODEL_DEFAULT) {}

CPrinterDriverSpecification::~CPrinterDriverSpecification() { DeleteInjectors(); }

EPrinterType CPrinterDriverSpecification::MapDriverToPrinterModel(HANDLE hPrinter) {
    const char16_t* label = pstext::kMapDriverToPrinterModel;
    Log(LOG_INFO, 0, label, u"");
    if (m_ePrinterModel != PRINTER_MODEL_UNMAPPED) return m_ePrinterModel;
    if (!hPrinter) {
        Log(LOG_WARN, 0, label, pstext::kNullPrinterHandle);
        return PRINTER_MODEL_UNMAPPED;
    }
    DWORD needed = 0;
    GetPrinterW(hPrinter, 2, nullptr, 0, &needed);
    if (needed == 0) {
        const DWORD error = GetLastError();
        Log(LOG_WARN, 0, label, pstext::kNoInfo2Size, hPrinter);
        LogHostCallFailure(label, u"GetPrinterW", error, pstext::kModelUnmapped);
        return PRINTER_MODEL_UNMAPPED;
    }
    std::unique_ptr<BYTE[]> buffer(new (std::nothrow) BYTE[needed]);
    if (!buffer) {
        Log(LOG_WARN, 0, label, pstext::kNoInfo2Memory);
        return PRINTER_MODEL_UNMAPPED;
    }
    if (!GetPrinterW(hPrinter, 2, buffer.get(), needed, &needed)) {
        const DWORD error = GetLastError();
        Log(LOG_WARN, 0, label, pstext::kInfo2ReadFailed, hPrinter);
        LogHostCallFailure(label, u"GetPrinterW", error, pstext::kModelUnmapped);
        return PRINTER_MODEL_UNMAPPED;
    }
    const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.get());
    std::u16string driverName = info->pDriverName ? info->pDriverName : u"";
    Log(LOG_INFO, 0, label, pstext::kDriverNameRetrieved, driverName);
    m_ePrinterModel = CPrinterDriverSpecs::GetInstance()->GetPrinterModel(driverName);
    return m_ePrinterModel;
}

void CPrinterDriverSpecification::CreateInjectors() {
    if (!m_vecInjectors.empty()) return;
    if (InjectorFactory f = g_injectorFactory.load()) m_vecInjectors = f();
}

void CPrinterDriverSpecification::DeleteInjectors() {
    for (IInsertPDL* injector : m_vecInjectors) delete injector;
    m_vecInjectors.clear();
}

void CPrinterDriverSpecification::InjectAll(DWORD dwIndex, COutputFile* pFile, int iPageNr) {
    for (IInsertPDL* injector : m_vecInjectors)
        if (injector) injector->InjectPostscript(dwIndex, pFile, iPageNr);
}

CString CPrinterDriverSpecification::GetPrinterTemplateDirectoryName() const {
    Log(LOG_INFO, 0, pstext::kGetTemplateDirectoryName, pstext::kTemplateDirectoryNameIs, m_strTemplateDirectoryName);
    return m_strTemplateDirectoryName;
}

CString CPrinterDriverSpecification::GetPrinterCadreTemplateDirectoryName() const {
    Log(LOG_INFO, 0, pstext::kGetCadreTemplateDirectoryName, pstext::kCadreTemplateDirectoryNameIs,
        m_strCadreTemplateDirectoryName);
    return m_strCadreTemplateDirectoryName;
}

CString CPrinterDriverSpecification::GetOldPrinterCadreTemplateDirectoryName() const {
    Log(LOG_INFO, 0, pstext::kGetOldCadreTemplateDirectoryName, pstext::kOldCadreTemplateDirectoryNameIs,
        m_strOldCadreTemplateDirectoryName);
    return m_strOldCadreTemplateDirectoryName;
}

CThreadGlobalData2::CThreadGlobalData2() { Log(LOG_INFO, 0, tgtext::kData2Constructor, u""); }

CThreadGlobalData2::~CThreadGlobalData2() { Log(LOG_INFO, 0, tgtext::kData2Destructor, u""); }

SGlobals2::SGlobals2() { Log(LOG_INFO, 0, tgtext::kSlot2Constructor, tgtext::kInstance, static_cast<const void*>(this)); }

SGlobals2::~SGlobals2() {
    Log(LOG_INFO, 0, tgtext::kSlot2Destructor, tgtext::kInstance, static_cast<const void*>(this));
    if (pThreadGlobalData) {
        if (NoComponentsOrLocks()) {
            Log(LOG_INFO, 0, tgtext::kSlot2Deleting, u"");
            delete pThreadGlobalData;
        }
        pThreadGlobalData = nullptr;
    }
}

CGlobals2Slot::CGlobals2Slot() {
    CGlobals2Slot* expected = nullptr;
    g_slot.compare_exchange_strong(expected, this);
}

CGlobals2Slot::~CGlobals2Slot() {
    m_slot.DeleteAll();
    if (!m_bRegistered) return;
    CGlobals2Slot* expected = this;
    g_slot.compare_exchange_strong(expected, nullptr);
}

CGlobals2Slot* CGlobals2Slot::Current() { return g_slot.load(); }

SGlobals2* GetThreadSpecSlot() { return ActiveSlot().Get(); }

SGlobals2* PeekThreadSpecSlot() { return ActiveSlot().Peek(); }

CThreadGlobalData2* GetThreadSpec() {
    SGlobals2* globals = ActiveSlot().Get();
    if (!globals->pThreadGlobalData) {
        Log(LOG_INFO, 0, tgtext::kCreating2, u"");
        globals->pThreadGlobalData = new CThreadGlobalData2;
    }
    return globals->pThreadGlobalData;
}
