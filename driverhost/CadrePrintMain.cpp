// cadre-print: the stand-in driver core as a command. Sets up the simulated
// machine, prints one job through the plug-in and writes the spool stream.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "ApplicationSide.h"
#include "CommandLine.h"
#include "CommandLineTexts.h"
#include "JobRunner.h"
#include "MachineSetup.h"
#include "ProfileParser.h"
#include "SettingsApplication.h"

namespace t = clitext;
using namespace driverhost;

namespace {

int Usage(const std::string& error) {
    std::cerr << t::kErrorPrefix << error << t::kSeeHelp << "\n";
    return 2;
}

bool WriteOutput(const std::string& file, const std::string& bytes) {
    if (file.empty() || file == t::kStdout) {
        std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::cout.flush();
        return static_cast<bool>(std::cout);
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

// The settings step: a listing (status 0), a setting that does not take or
// a failure (status 2 or 1), or -1 when the job is to be printed with
// `options.devMode`.
int RunApplicationSide(ApplicationSide& application, const CommandLine& cl, const MachineProfile& profile,
                       JobOptions& options) {
    std::string error;
    if (!application.Open(profile, error)) {
        std::cerr << t::kErrorPrefix << error << "\n";
        return 1;
    }
    if (!ApplySettings(application.Model(), cl.settings, error)) {
        std::cerr << t::kErrorPrefix << error << "\n";
        return 2;
    }
    if (cl.listSettings) {
        std::string text;
        if (cl.settingsKey.empty()) {
            text = SettingsListing(application.Model());
        } else if (!DescribeSetting(application.Model(), cl.settingsKey, text, error)) {
            std::cerr << t::kErrorPrefix << error << "\n";
            return 2;
        }
        if (!WriteOutput(cl.outFile, text)) {
            std::cerr << t::kErrorPrefix << t::kCannotWrite << cl.outFile << "\n";
            return 1;
        }
        return 0;
    }
    if (!application.WriteJobDevMode(options.devMode, error)) {
        std::cerr << t::kErrorPrefix << error << "\n";
        return 1;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine cl;
    std::string error;
    if (!ParseCommandLine(args, cl, error)) return Usage(error);
    if (cl.help) {
        std::cout << t::kUsage;
        return 0;
    }

    MachineProfile profile;
    if (cl.profileFile.empty()) {
        profile = DefaultProfile();
    } else if (!ReadProfileFile(cl.profileFile, profile, error)) {
        std::cerr << t::kErrorPrefix << error << "\n";
        return 2;
    }

    const std::string plugin = LocatePluginFile(cl.pluginFile, std::getenv(t::kPluginVariable), ProgramFolder());
    if (cl.verbose) std::cerr << t::kTracePrefix << t::kPluginFrom << plugin << "\n";

    // The machine only loads the plug-in, so it gets the built file itself.
    MachineSetupResult machine = SetUpMachine(profile, plugin, cl.rootDir, PluginInstall::Link);
    auto removeRoot = [&]() {
        if (cl.rootDir.empty() && !machine.root.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(machine.root, ec);
        }
    };
    if (!machine.ok) {
        std::cerr << t::kErrorPrefix << machine.error << "\n";
        removeRoot();
        return 1;
    }

    // The application's side: the printer's settings, the command line's
    // on top, and the job's DEVMODE from them.
    JobOptions options;
    options.pages = cl.pages;
    {
        ApplicationSide application;
        const int status = RunApplicationSide(application, cl, profile, options);
        if (status >= 0) {
            removeRoot();
            return status;
        }
    }

    JobResult job = RunJob(profile, options);
    // Before exit, the libraries the job had to keep are asked once more.
    FreeUnusedLibraries();

    if (cl.verbose)
        for (const std::string& line : job.trace) std::cerr << t::kTracePrefix << line << "\n";
    for (const std::string& w : job.warnings) std::cerr << t::kWarningPrefix << w << "\n";
    if (!job.ok) {
        std::cerr << t::kErrorPrefix << job.error << "\n";
        removeRoot();
        return 1;
    }
    if (!WriteOutput(cl.outFile, job.stream.Bytes())) {
        std::cerr << t::kErrorPrefix << t::kCannotWrite << cl.outFile << "\n";
        removeRoot();
        return 1;
    }
    const int pages = cl.pages > 0 ? cl.pages : profile.pages;
    std::cerr << t::kTracePrefix << t::kPrinted << pages << t::kPagesBytes << job.stream.Bytes().size() << t::kBytesTo
              << (cl.outFile.empty() || cl.outFile == t::kStdout ? std::string(t::kStdoutName) : cl.outFile) << "\n";
    removeRoot();
    return 0;
}
