// The library's process-wide objects, in the order in which they must be
// built when the library is loaded (and destroyed, in reverse, when it is
// unloaded): the logger first and last, so that every other object may log
// from its constructor and destructor. Keeping them as members of one object
// fixes that order, which separate globals in several files would not.
#include "CapabilityMaps.h"
#include "ComponentCounts.h"
#include "DataModel.h"
#include "DataStorage.h"
#include "DataStorageConfigurator.h"
#include "DataStorageSlot.h"
#include "DebugInfo.h"
#include "DriverInfo.h"
#include "DriverInfoHooks.h"
#include "FormsDataBase.h"
#include "Gdi.h"
#include "InjectorList.h"
#include "Module.h"
#include "ModuleHandle.h"
#include "PaperTables.h"
#include "PrinterDataImporter.h"
#include "PrinterDriverSpecs.h"
#include "PrinterTypes.h"
#include "PublicAndMSDevmodeIO.h"
#include "RenderDllMain.h"
#include "StandardTCPIPPort.h"
#include "ThreadGlobals.h"
#include "ThreadPersistenceMembers.h"
#include "ThreadSpecSlot.h"
#include "XmlProfileStatics.h"

namespace {

void AnchorOfThisLibrary() {}

// What driver information needs of the printer specification and the store,
// which sit above it.
CString TemplateDirectoryName() { return GetThreadSpec()->GetPrinterTemplateDirectoryName(); }
CString CadreTemplateDirectoryName() { return GetThreadSpec()->GetPrinterCadreTemplateDirectoryName(); }
CString OldCadreTemplateDirectoryName() { return GetThreadSpec()->GetOldPrinterCadreTemplateDirectoryName(); }
int DriverKind() { return CPrinterDriverSpecs::GetInstance()->m_eDriverKind; }

bool StoredTemplatePath(CString& path) {
    DataStorage* store = DataStorage::GetInstance(0);
    CDataTypePath value;
    if (!store || !store->GetData(CDataTypePath::kItemId, value)) return false;
    if (value.m_eTemplatePathPresent != 1) return false;
    path = CString(value.m_strTemplatePath.Get());
    return true;
}

// Before every other object: wires the layers together through their
// registrations (none of which logs) and takes the loader's handle of this
// library, which the logger reads its own file name from.
struct ModuleHandleRow {
    ModuleHandleRow() {
        RegisterThreadPersistenceMembers();
        RegisterPrinterDataImporter();
        RegisterViewModel();
        RegisterDefaultConfiguration();
        RegisterInjectors();
        RegisterPublicDevmodeExchange();
        DriverInfoHooks driverHooks;
        driverHooks.templateDirectoryName = &TemplateDirectoryName;
        driverHooks.cadreTemplateDirectoryName = &CadreTemplateDirectoryName;
        driverHooks.oldCadreTemplateDirectoryName = &OldCadreTemplateDirectoryName;
        driverHooks.driverKind = &DriverKind;
        driverHooks.storedTemplatePath = &StoredTemplatePath;
        SetDriverInfoHooks(driverHooks);
        SetThisModuleHandle(host::module::ModuleOfAddress(reinterpret_cast<const void*>(&AnchorOfThisLibrary)));
    }
};

bool HasThreadSpec() {
    SGlobals2* slot = GetThreadSpecSlot();
    return slot && slot->pThreadGlobalData;
}

void DropThreadSpec(bool destroy) {
    if (SGlobals2* slot = GetThreadSpecSlot()) {
        if (destroy) delete slot->pThreadGlobalData;
        slot->pThreadGlobalData = nullptr;
    }
}


void DeleteAllThreadValues() {
    if (CDataStorageSlot* s = CDataStorageSlot::Current()) s->Slot().DeleteAll();
    if (CGlobals1Slot* s = CGlobals1Slot::Current()) s->Slot().DeleteAll();
    if (CGlobals2Slot* s = CGlobals2Slot::Current()) s->Slot().DeleteAll();
}

struct LibraryImage {
    ModuleHandleRow handle;
    CDebugInfo logger;      // 1
    CRenderDLL_MAIN app;    // 2
    CDriverInfo driverInfo;  // 3
    CDataStorageSlot storeSlot;  // 4
    CPaperSizeNameTable paperSizeNames;  // 5
    CGlobals1Slot globals1;  // 6
    CGlobals2Slot globals2;  // 7
    CXMLmarkupStatics xmlMarkupStatics;  // 8, 9, 10
    StandardTCPIPPortKeyPath tcpIpPortsKey;  // 11
    CFormsDataBase formsDataBase;  // 12, 13
    CCapabilityMaps capabilityMaps;  // 14, 15

    LibraryImage() {
        UnloadHooks hooks;
        hooks.releaseStore = &DataStorage::ReleaseInstance;
        hooks.hasThreadSpec = &HasThreadSpec;
        hooks.dropThreadSpec = &DropThreadSpec;
        hooks.deleteAllThreadValues = &DeleteAllThreadValues;
        SetUnloadHooks(hooks);
        DllMain(GetThisModuleHandle(), DLL_PROCESS_ATTACH, nullptr);
    }
    ~LibraryImage() {
        DllMain(GetThisModuleHandle(), DLL_PROCESS_DETACH, nullptr);
        SetUnloadHooks(UnloadHooks());
        SetDriverInfoHooks(DriverInfoHooks());
        host::gdi::ReleaseFontSystem();
    }
};

LibraryImage g_image;

}  // namespace
