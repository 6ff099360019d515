// The command line's settings through the view model, the way a settings
// dialog applies what a user chose, but strict: a setting that does not take
// is an error, never a silent default. And the listing of the settings, in a
// form that can be given back as settings.
#pragma once

#include <string>
#include <vector>

#include "CommandLine.h"
#include "IDataModel.h"

namespace driverhost {

// Applies every setting in one SetValues call, then reads each key back.
// False with a one-line `error` (naming the key, the value given and what
// the key accepts) for an unknown key, a key that cannot be set, a value
// that is not UTF-8, a value the view model refuses, and a value it keeps
// or falls back from (the key reads back something else).
bool ApplySettings(IDataModel& model, const std::vector<Setting>& settings, std::string& error);

// Every key with its current value, one "KEY=VALUE" line each (JSON values
// on one line), sorted by key; keys that cannot be set, and values that
// could not be given back as they read, as "# KEY=VALUE" comment lines.
std::string SettingsListing(IDataModel& model);

// One key: its current value and what it accepts. False with `error` for an
// unknown key.
bool DescribeSetting(IDataModel& model, const std::string& key, std::string& text, std::string& error);

}  // namespace driverhost
