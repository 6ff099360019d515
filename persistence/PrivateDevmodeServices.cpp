#include "PrivateDevmodeServices.h"

#include "AllValueTypes.h"
#include "ThreadPersistenceMembers.h"

namespace {

CRegistry& ThreadRegistry() { return GetThreadGlobals()->Registry(); }

}  // namespace

bool ImportConfigurationFromPrinterData(CDataTypeCurrentPrinterConfiguration& value) {
    return ThreadRegistry().Import(ItemId::CurrentPrinterConfiguration, value, true);
}

// The same steps as the printer-data import of the store's start-up runs
// for these items.
void RefreshPrinterSwitchesFromPrinterData() {
    CRegistry& registry = ThreadRegistry();
    registry.ImportEnableMailbox();
    registry.ImportEnableAccounting();
    registry.ImportConfiguration();
}
