// What the private DEVMODE records take from outside the store: the
// printer's configuration and switches from printer data, and the media
// services that make the first catalogue medium the temporary medium.
#pragma once

#include <cstdint>

#include "MediaRecords.h"

struct CDataTypeCurrentPrinterConfiguration;

// Fills `value` from the printer data of the thread's printer without
// storing it; false when the printer data give no configuration.
bool ImportConfigurationFromPrinterData(CDataTypeCurrentPrinterConfiguration& value);

// Takes the mailbox and job-box switches (item 20), the accounting switch
// (item 16) and the current printer configuration (item 89) afresh from
// printer data, in this order, each stored with CHANGEMODE_DEFAULT.
void RefreshPrinterSwitchesFromPrinterData();

// Puts a medium into the media collection (item 95) as its temporary medium
// and re-points what referred to the previous one; answers the medium's key.
// The media services register it at load; without one the step is skipped.
using TemporaryMediaSetter = int32_t (*)(MediaEntry entry, int changeMode);
void SetTemporaryMediaSetter(TemporaryMediaSetter setter);
TemporaryMediaSetter GetTemporaryMediaSetter();
