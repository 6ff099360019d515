#include "PublicDevmodeLoad.h"

#include "Log.h"
#include "PluginTexts.h"
#include "PublicDevmodeExchange.h"

void LoadPublicDevmodeIntoStore(const DEVMODEW* devmode) {
    if (!devmode) {
        Log(LOG_WARN, 0, plugintext::kLoadPublicDevmode, plugintext::kNoPublicDevmode);
        return;
    }
    TakePublicDevmodeIntoStore(devmode);
}
