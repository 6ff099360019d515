// The dispatcher's way into the public DEVMODE exchange: the job's public
// fields and the core's private part behind them into the thread's store.
// Until the exchange is registered by the persistence layer, the call only
// logs that it skipped.
#pragma once

#include "DriverKit.h"

void LoadPublicDevmodeIntoStore(const DEVMODEW* devmode);
