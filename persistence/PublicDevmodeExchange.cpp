#include "PublicDevmodeExchange.h"

#include <atomic>

#include "DevModeTexts.h"
#include "Log.h"

namespace {

std::atomic<PublicDevmodeIntoStore> g_intoStore{nullptr};
std::atomic<StoreIntoPublicDevmode> g_fromStore{nullptr};

}  // namespace

void SetPublicDevmodeExchange(PublicDevmodeIntoStore intoStore, StoreIntoPublicDevmode fromStore) {
    g_intoStore.store(intoStore);
    g_fromStore.store(fromStore);
}

void TakePublicDevmodeIntoStore(const DEVMODEW* devmode) {
    if (PublicDevmodeIntoStore exchange = g_intoStore.load()) {
        exchange(devmode);
        return;
    }
    Log(LOG_WARN, 0, devmodetext::kHandleInterfaceCall, devmodetext::kPublicExchangeMissing);
}

void FillPublicDevmodeFromStore(DEVMODEW* devmode) {
    if (StoreIntoPublicDevmode exchange = g_fromStore.load()) {
        exchange(devmode);
        return;
    }
    Log(LOG_WARN, 0, devmodetext::kHandleInterfaceCall, devmodetext::kPublicExchangeMissing);
}
