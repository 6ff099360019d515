#include "PrivateDevmodeServices.h"

#include "AllValueTypes.h"
#include "ChangeMode.h"
#include "DataStorage.h"
#include "Log.h"
#include "RegistryTexts.h"
#include "ThreadPersistenceMembers.h"

namespace {

CRegistry& ThreadRegistry() { return GetThreadGlobals()->Registry(); }

}  // namespace

bool ImportConfigurationFromPrinterData(CDataTypeCurrentPrinterConfiguration& value) {
    return ThreadRegistry().Import(ItemId::CurrentPrinterConfiguration, value, true);
}

// The same three steps as the printer-data import of the store's start-up
// runs for these items; a value the printer data lack leaves its item as it
// is.
void RefreshPrinterSwitchesFromPrinterData() {
    DataStorage* store = DataStorage::GetInstance(0);
    CRegistry& registry = ThreadRegistry();

    CDataTypeEnableMailbox mailbox;
    if (store->GetData(ItemId::EnableMailbox, mailbox) && registry.Import(ItemId::EnableMailbox, mailbox))
        store->SetData(CHANGEMODE_DEFAULT, ItemId::EnableMailbox, mailbox);

    CDataTypeEnableAccounting accounting;
    if (store->GetData(ItemId::EnableAccounting, accounting)) {
        uint32_t enabled = 0;
        if (registry.ReadDword(regtext::kEnableAccounting, enabled)) {
            accounting.m_eAccountingEnabled = enabled;
            store->SetData(CHANGEMODE_DEFAULT, ItemId::EnableAccounting, accounting);
        } else {
            Log(LOG_WARN, 0, regtext::kImportEnableAccounting, regtext::kReadingFailed);
        }
    }

    CDataTypeCurrentPrinterConfiguration configuration;
    store->GetData(ItemId::CurrentPrinterConfiguration, configuration);
    if (registry.Import(ItemId::CurrentPrinterConfiguration, configuration, true))
        store->SetData(CHANGEMODE_DEFAULT, ItemId::CurrentPrinterConfiguration, configuration);
}
