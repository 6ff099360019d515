#include "CommandLine.h"

#include <charconv>
#include <filesystem>
#include <set>
#include <system_error>

#include "CommandLineTexts.h"

namespace driverhost {

namespace t = clitext;

namespace {

bool ParsePages(const std::string& s, int& out) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v < 1 || v > 10000) return false;
    out = v;
    return true;
}

bool ParseSetting(const std::string& arg, std::vector<Setting>& settings, std::string& error) {
    const size_t eq = arg.find('=');
    Setting s{arg.substr(0, eq), arg.substr(eq + 1)};
    if (s.key.empty()) {
        error = t::kEmptyKey + arg;
        return false;
    }
    for (unsigned char c : s.key) {
        if (c < 0x20 || c == 0x7F) {
            error = t::kBadKey + arg;
            return false;
        }
    }
    for (const Setting& earlier : settings) {
        if (earlier.key != s.key) continue;
        if (earlier.value == s.value) return true;
        error = t::kKeyTwice + s.key;
        return false;
    }
    settings.push_back(s);
    return true;
}

// "--settings" takes the next argument as its key unless that is an option
// or a setting.
bool IsSettingsKey(const std::string& arg) { return arg.rfind("--", 0) != 0 && arg.find('=') == std::string::npos; }

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
    CommandLine cl;
    std::set<std::string> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        if (arg == t::kOptHelp || arg == t::kOptHelpShort) {
            cl.help = true;
            continue;
        }
        if (arg == t::kOptVerbose) {
            cl.verbose = true;
            continue;
        }
        if (arg == t::kOptSettings || arg.rfind(std::string(t::kOptSettings) + "=", 0) == 0) {
            if (cl.listSettings) {
                error = t::kGivenTwice + std::string(t::kOptSettings);
                return false;
            }
            cl.listSettings = true;
            if (arg != t::kOptSettings) {
                cl.settingsKey = arg.substr(arg.find('=') + 1);
                if (cl.settingsKey.empty()) {
                    error = t::kMissingValue + std::string(t::kOptSettings) + "=";
                    return false;
                }
            } else if (i + 1 < args.size() && IsSettingsKey(args[i + 1])) {
                cl.settingsKey = args[++i];
            }
            continue;
        }
        if (arg.rfind("--", 0) == 0) {
            std::string name = arg, value;
            bool hasValue = false;
            const size_t eq = arg.find('=');
            if (eq != std::string::npos) {
                name = arg.substr(0, eq);
                value = arg.substr(eq + 1);
                hasValue = true;
            }
            std::string* target = nullptr;
            if (name == t::kOptProfile) target = &cl.profileFile;
            else if (name == t::kOptOut) target = &cl.outFile;
            else if (name == t::kOptPlugin) target = &cl.pluginFile;
            else if (name == t::kOptRoot) target = &cl.rootDir;
            else if (name != t::kOptPages) {
                error = t::kUnknownOption + name;
                return false;
            }
            if (!hasValue) {
                if (i + 1 >= args.size()) {
                    error = t::kMissingValue + name;
                    return false;
                }
                value = args[++i];
            }
            if (!seen.insert(name).second) {
                error = t::kGivenTwice + name;
                return false;
            }
            if (value.empty()) {
                error = t::kMissingValue + name;
                return false;
            }
            if (target) {
                *target = value;
            } else if (!ParsePages(value, cl.pages)) {
                error = t::kBadPages + value;
                return false;
            }
            continue;
        }
        if (arg.find('=') == std::string::npos) {
            error = t::kBadArgument + arg;
            return false;
        }
        if (!ParseSetting(arg, cl.settings, error)) return false;
    }
    out = std::move(cl);
    return true;
}

std::string LocatePluginFile(const std::string& option, const char* variable, const std::string& programFolder) {
    if (!option.empty()) return option;
    if (variable && *variable) return variable;
    if (programFolder.empty()) return t::kPluginFileName;
    return programFolder + "/" + t::kPluginFileName;
}

std::string ProgramFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::string();
    return self.parent_path().string();
}

}  // namespace driverhost
