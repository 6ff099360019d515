// The exchange between the settings store and the public DEVMODE with the
// driver core's private part behind it, as the DevMode calls use it. The
// exchange itself registers its two directions at load; until it has, each
// call logs that it skipped and does nothing.
#pragma once

#include "DriverKit.h"  // DEVMODEW

using PublicDevmodeIntoStore = void (*)(const DEVMODEW* devmode);
using StoreIntoPublicDevmode = void (*)(DEVMODEW* devmode);

// Null for either takes that direction away again.
void SetPublicDevmodeExchange(PublicDevmodeIntoStore intoStore, StoreIntoPublicDevmode fromStore);

// The public part and the core's part behind it into the thread's store.
void TakePublicDevmodeIntoStore(const DEVMODEW* devmode);
// The thread's store into the public part and the core's part behind it.
void FillPublicDevmodeFromStore(DEVMODEW* devmode);
