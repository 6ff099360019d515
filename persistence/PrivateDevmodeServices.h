// What the private DEVMODE records take from printer data: the printer's
// configuration and switches.
#pragma once

struct CDataTypeCurrentPrinterConfiguration;

// Fills `value` from the printer data of the thread's printer without
// storing it; false when the printer data give no configuration.
bool ImportConfigurationFromPrinterData(CDataTypeCurrentPrinterConfiguration& value);

// Takes the mailbox and job-box switches (item 20), the accounting switch
// (item 16) and the current printer configuration (item 89) afresh from
// printer data, in this order, each stored with CHANGEMODE_DEFAULT.
void RefreshPrinterSwitchesFromPrinterData();
