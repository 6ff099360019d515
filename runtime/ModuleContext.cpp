#include "ModuleContext.h"


#include "DebugInfoTexts.h"

namespace {

// Fixed positions of the installed name (0-based here; the name's own
// characters are counted from 1 in its description).
constexpr size_t kMinNameLength = 12;
constexpr size_t kKindPos = 4;
constexpr size_t kRolePos = 5;
constexpr size_t kLanguagePos = 6;
constexpr size_t kSuffixPos = 8;
// The search for the suffix's end starts one character after the shortest
// suffix would end, so a suffix of one character is never recognised.
constexpr size_t kSuffixEndSearch = 10;
constexpr size_t kExtensionLength = 4;

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::string AsciiLower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

ModuleContext ParseModuleContext(const std::string& dllPath, const std::string& processPath) {
    ModuleContext m;
    const size_t sep = dllPath.find_last_of("/\\");
    if (sep == std::string::npos) {
        m.dllName = dllPath;
    } else {
        m.dllDirectory = dllPath.substr(0, sep + 1);
        m.dllName = dllPath.substr(sep + 1);
    }
    const std::string& name = m.dllName;
    if (name.size() < kMinNameLength) return m;

    m.languageCode = name.substr(kLanguagePos, 2);
    m.modelCode = name.substr(0, 4);
    m.baseName = name.substr(0, kKindPos + 1) +
                 name.substr(kLanguagePos, name.size() - kExtensionLength - kLanguagePos);
    m.resourceDllName = name;
    m.resourceDllName[kRolePos] = 'C';

    const char kind = name[kKindPos];
    m.driverKind = kind == 'X' ? 2 : kind == 'Y' ? 3 : kind == 'S' ? 0 : 1;

    if (name[kSuffixPos] != '.') {
        const size_t dot = name.find('.', kSuffixEndSearch);
        if (dot != std::string::npos) m.suffix = name.substr(kSuffixPos, dot - kSuffixPos);
    }

    if (name[kRolePos] == 'R') {
        m.component = MODULECOMPONENT_RENDERER;
    } else {
        const char* renderingProcess =
            (kind == 'X' || kind == 'Y') ? dbgtext::kFilterPipelineExe : dbgtext::kSpoolerExe;
        m.component = Contains(processPath, renderingProcess) ? MODULECOMPONENT_RENDERER : MODULECOMPONENT_UI;
    }
    return m;
}

int ExecutingContextFromProcessPath(const std::string& processPath, bool& wow64) {
    const std::string lower = AsciiLower(processPath);
    wow64 = Contains(lower, dbgtext::kWow64HostExe);
    if (Contains(lower, dbgtext::kSpoolerExe) || Contains(lower, dbgtext::kIsolationHostExe) ||
        Contains(lower, dbgtext::kFilterPipelineExe))
        return EXECUTINGCONTEXT_SPOOLER;
    return EXECUTINGCONTEXT_APPLICATION;
}

int ExecutingContextFromPrintExecutionData(int context, bool& wow64) {
    constexpr int kApplication = 0;
    constexpr int kWow64Host = 4;
    wow64 = context == kWow64Host;
    return (context == kApplication || context == kWow64Host) ? EXECUTINGCONTEXT_APPLICATION
                                                               : EXECUTINGCONTEXT_SPOOLER;
}

const char* ExecutingContextWord(int context) {
    switch (context) {
        case EXECUTINGCONTEXT_UNKNOWN: return dbgtext::kContextUnknown;
        case EXECUTINGCONTEXT_APPLICATION: return dbgtext::kContextApplication;
        case EXECUTINGCONTEXT_SPOOLER: return dbgtext::kContextSpooler;
        default: return dbgtext::kDefaultWord;
    }
}

const char* ModuleComponentWord(int component) {
    switch (component) {
        case MODULECOMPONENT_UNDEFINED: return dbgtext::kComponentUndefined;
        case MODULECOMPONENT_UI: return dbgtext::kComponentUi;
        case MODULECOMPONENT_RENDERER: return dbgtext::kComponentRenderer;
        default: return dbgtext::kDefaultWord;
    }
}
