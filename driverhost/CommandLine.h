// The command line of cadre-print (see CommandLineTexts.h for the usage).
#pragma once

#include <string>
#include <vector>

#include "JobRunner.h"

namespace driverhost {

struct CommandLine {
    std::string profileFile;  // empty: the embedded profile
    std::string outFile;      // empty or "-": standard output
    std::string pluginFile;   // empty: CADRE_PLUGIN, then next to the program
    std::string rootDir;      // empty: a fresh folder, removed afterwards
    int pages = 0;            // 0: the profile's
    bool verbose = false;
    bool help = false;
    std::vector<Setting> settings;
};

// Arguments after the program name. False with `error` for an unknown
// option, a missing or bad value, an option given twice, or a malformed
// setting.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);

// The plug-in file to install: the --plugin option, else the CADRE_PLUGIN
// environment variable (`variable`, null when unset), else the plug-in's
// build file name in `programFolder`.
std::string LocatePluginFile(const std::string& option, const char* variable, const std::string& programFolder);

// The folder of the running program ("" when it cannot be told).
std::string ProgramFolder();

}  // namespace driverhost
