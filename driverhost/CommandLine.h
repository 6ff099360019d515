// The command line of cadre-print (see CommandLineTexts.h for the usage).
#pragma once

#include <string>
#include <vector>

namespace driverhost {

// A setting given as KEY=VALUE: the key is the view model's, the value its
// bytes as given (UTF-8 when well formed; the settings step checks).
struct Setting {
    std::string key;
    std::string value;
};

struct CommandLine {
    std::string profileFile;  // empty: the embedded profile
    std::string outFile;      // empty or "-": standard output
    std::string pluginFile;   // empty: CADRE_PLUGIN, then next to the program
    std::string rootDir;      // empty: a fresh folder, removed afterwards
    int pages = 0;            // 0: the profile's
    bool verbose = false;
    bool help = false;
    bool listSettings = false;  // --settings: list the settings instead of printing
    std::string settingsKey;    // --settings KEY: that key only
    std::vector<Setting> settings;  // each key once, in the order given
};

// Arguments after the program name. False with `error` for an unknown
// option, a missing or bad value, an option given twice, a setting without
// a key, or a key given twice with different values. A setting splits at
// its first '='; its key may contain blanks.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);

// The plug-in file to install: the --plugin option, else the CADRE_PLUGIN
// environment variable (`variable`, null when unset), else the plug-in's
// build file name in `programFolder`.
std::string LocatePluginFile(const std::string& option, const char* variable, const std::string& programFolder);

// The folder of the running program ("" when it cannot be told).
std::string ProgramFolder();

}  // namespace driverhost
