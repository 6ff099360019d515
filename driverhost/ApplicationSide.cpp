#include "ApplicationSide.h"

#include "ChangeMode.h"

#include "DataModel.h"
#include "DataStorage.h"
#include "DataStorageConfigurator.h"
#include "DevMode.h"
#include "DriverHostTexts.h"
#include "SettingsTexts.h"
#include "HostText.h"
#include "LastError.h"
#include "PrinterDataImporter.h"
#include "PrivateDevmodeLayout.h"
#include "PublicAndMSDevmodeIO.h"
#include "Spooler.h"
#include "ThreadGlobals.h"
#include "ThreadPersistenceMembers.h"

namespace driverhost {

namespace t = hosttext;

ApplicationSide::ApplicationSide() {
    // The registrations the plug-in library makes when it is loaded, for
    // this program's own copy of the layers.
    RegisterThreadPersistenceMembers();
    RegisterPrinterDataImporter();
    RegisterViewModel();
    RegisterDefaultConfiguration();
    RegisterPublicDevmodeExchange();
}

ApplicationSide::~ApplicationSide() {
    DataStorage::ReleaseInstance();
    if (m_printer) {
        GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(nullptr, FALSE);
        ClosePrinter(m_printer);
    }
}

bool ApplicationSide::Open(const MachineProfile& profile, std::string& error) {
    if (!OpenPrinterW(profile.printerName.c_str(), &m_printer, nullptr)) {
        m_printer = nullptr;
        error = t::kCannotOpenPrinter + host::text::ToUtf8(profile.printerName) + " (" + t::kErrorCode +
                std::to_string(GetLastError()) + ")";
        return false;
    }
    GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(m_printer, FALSE);
    DataStorage::ReleaseInstance();
    DataStorage& store = *DataStorage::GetInstance(0);

    m_spec.deviceName = profile.printerName;
    m_spec.paper = FindCorePaper(profile.paper);
    m_spec.defaultSource = static_cast<SHORT>(profile.defaultSource);
    m_spec.copies = static_cast<SHORT>(profile.copies);
    std::vector<BYTE> printer = BuildCoreDevMode(m_spec, 0);
    // One bulk change, as the plug-in takes a DEVMODE in.
    store.ResetConstraintHandlerFlag();
    PublicAndMSDevmodeIO::SetDataStorageFromPublicAndMsDevmodes(PublicPart(printer));
    store.ValidatePendingChanges(CHANGEMODE_RESET, 1, true);
    store.NotifyAllItems(CHANGEMODE_RESET);
    return true;
}

DataStorage& ApplicationSide::Store() { return *DataStorage::GetInstance(0); }

IDataModel& ApplicationSide::Model() { return *DataStorage::GetInstance(0); }

DWORD ApplicationSide::PluginPartSize() { return static_cast<DWORD>(privdm::kBlockSize); }

bool ApplicationSide::WriteJobDevMode(std::vector<BYTE>& devmode, std::string& error) {
    std::vector<BYTE> block = BuildCoreDevMode(m_spec, PluginPartSize());
    PublicAndMSDevmodeIO::SetPublicAndMsDevmodesFromDataStorage(PublicPart(block));
    if (!GetThreadGlobals()->DevMode().ConstructPrivateDevmode(OemPart(block), 0)) {
        error = settingstext::kCannotWritePrivatePart;
        return false;
    }
    devmode = std::move(block);
    return true;
}

}  // namespace driverhost
