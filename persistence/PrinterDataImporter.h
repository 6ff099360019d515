// Hands the settings store the printer-data import of its initialisation.
#pragma once

// Makes every store initialised from now on read the printer data of its
// thread's printer through the thread's CRegistry. The library calls it at
// load, before any store exists.
void RegisterPrinterDataImporter();
