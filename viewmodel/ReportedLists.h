// Lists that the settings interface reports into the store, from the printer
// (toner, tray, stapler and device status) or from its own dialogs (job
// boxes, colour presets, ICC profile names, colour and info bars, colour
// mapping groups, configuration modules). Each report is a vector of
// property maps, one map per record, applied in vector order.
//
// A report is outside input: a number that does not read as a decimal
// integer refuses the whole report (a WARN line, nothing written), and a
// configuration-module count is checked against the module's variants.
#pragma once

#include <map>
#include <string>

#include "IDataModel.h"

class DataStorage;

// "DeviceStatus": a new list of (failure id, level) records, written with
// CHANGEMODE_STATUS.
bool ApplyDeviceStatusItems(DataStorage& store, const DynamicItemReports& items);

// "ConfigurationModules" (and the "ConfigurationModulesValues" key): all maps
// merged into one (a later map wins for the same module), then applied.
bool MergeConfigurationModuleItems(DataStorage& store, const DynamicItemReports& items);
// The modules chosen by name ("Disable", "Enable", a count, or a "$" list of
// choices) become the finisher configuration of item 89, written with
// CHANGEMODE_COMMIT. False, and nothing written, when no module is selected,
// when the capabilities know no configuration for the full module list, or
// when a count is not a number.
bool ApplyConfigurationModules(DataStorage& store, const std::map<std::string, std::u16string>& modules);
