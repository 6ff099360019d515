// The per-thread part of the printer description: whether the thread is
// inside a print job, the template-folder names, the printer model once
// mapped, and the injectors the plug-in runs at every injection point.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CString.h"
#include "IInsertPDL.h"
#include "PrinterModelType.h"
#include "WinTypes.h"

// Makes the seven injectors in list order. The plug-in registers it at load;
// without it the list stays empty and nothing is injected.
using InjectorFactory = std::vector<IInsertPDL*> (*)();
void SetInjectorFactory(InjectorFactory factory);

class CPrinterDriverSpecification {
public:
    CPrinterDriverSpecification();
    virtual ~CPrinterDriverSpecification();
    CPrinterDriverSpecification(const CPrinterDriverSpecification&) = delete;
    CPrinterDriverSpecification& operator=(const CPrinterDriverSpecification&) = delete;

    EPrinterType MapDriverToPrinterModel(HANDLE hPrinter);

    void CreateInjectors();
    void DeleteInjectors();
    void InjectAll(DWORD dwIndex, COutputFile* pFile, int iPageNr);
    const std::vector<IInsertPDL*>& Injectors() const { return m_vecInjectors; }

    std::vector<uint32_t> GetTemplateList() const { return m_vecTemplates; }
    CString GetPrinterTemplateDirectoryName() const;
    CString GetPrinterCadreTemplateDirectoryName() const;
    CString GetOldPrinterCadreTemplateDirectoryName() const;

    BOOL m_bCanUnload = TRUE;
    bool m_bHalftoneFromCoreDevmode = false;
    EPrinterType m_ePrinterModel = PRINTER_MODEL_UNMAPPED;

private:
    std::vector<uint32_t> m_vecTemplates;
    CString m_strCadreTemplateDirectoryName;
    CString m_strOldCadreTemplateDirectoryName;
    CString m_strTemplateDirectoryName;
    std::vector<EPrinterType> m_arrPrinterTypes;
    std::vector<IInsertPDL*> m_vecInjectors;  // owned
};

// The second per-thread set: the thread's driver specification.
class CThreadGlobalData2 : public CPrinterDriverSpecification {
public:
    CThreadGlobalData2();
    ~CThreadGlobalData2() override;
};

// The thread-local slot object of the second set.
class SGlobals2 {
public:
    SGlobals2();
    virtual ~SGlobals2();
    CThreadGlobalData2* pThreadGlobalData = nullptr;
};

// The process-wide slot of SGlobals2, one static object of the library.
class CGlobals2Slot;

// The calling thread's driver specification, created on first use.
CThreadGlobalData2* GetThreadSpec();
// The calling thread's slot object, created on first access (its
// specification pointer may still be null).
SGlobals2* GetThreadSpecSlot();
// The calling thread's slot object, or null, without creating anything.
SGlobals2* PeekThreadSpecSlot();
