// The lists a settings interface fetches through TryGetDynamicItems: the
// media of the collection, the tray, toner, stapler and device status, the
// job boxes and the colour and info bars of the user's settings files, the
// output trays, the configuration modules with their choices, the
// templates, the paper sizes, the colour presets and the ICC profile names.
// Every list is appended to what the caller's vector holds.
#pragma once

#include <string>
#include <vector>

#include "AllValueTypes.h"
#include "DeviceRecord.h"

// The word of the device status list's single entry: "PE" when any record
// has level 2, else "MRE" for level 1, else "Unknown error" for level 4
// without level 3, else "OK" (also for no records).
std::u16string DeviceStatusWord(const CDataTypeDeviceStatus& status);

// The words a configuration module can be set to: "Disable" first, then by
// the record's kind "Enable", the counts "1".."n" of its variants, or its
// named choices.
std::vector<std::string> ConfigurationModuleChoices(const DeviceRecord& record);
// The module's current choice in `moduleList` ("$" list of the configured
// modules).
std::string CurrentConfigurationModuleChoice(const DeviceRecord& record, const std::string& moduleList);

// The resource-id text under which an output tray is shown with
// `stackers` high-capacity stackers configured; empty when no row applies.
std::u16string OutputTrayResourceText(const std::string& trayName, int stackers);
