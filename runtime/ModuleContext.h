// What the library knows from its own installed file name: the engine model,
// the driver kind, the resource language, an optional name suffix, the
// sibling names, and whether it counts as the user-interface module or the
// renderer. Filled once per process by the logger (CDebugInfo::InitContext).
#pragma once

#include <string>

#include "ExecutingContext.h"

// Narrow text fields are in the ANSI code page.
struct ModuleContext {
    std::string dllName;          // file name without directory, e.g. M310SUUS.DLL
    std::string dllDirectory;     // directory with its trailing separator
    int component = MODULECOMPONENT_UNDEFINED;
    std::string languageCode;     // characters 7 and 8
    std::string modelCode;        // characters 1 to 4
    int driverKind = 0;           // character 5: "S" 0, "X" 2, "Y" 3, other 1
    std::string suffix;           // characters 9.. of a longer name, before its extension
    std::string baseName;         // name without character 6 and without the extension
    std::string resourceDllName;  // name with character 6 replaced by "C"
};

// Parses this DLL's full path with the process's full path (which decides
// the component when the name does not say "renderer"). A file name shorter
// than 12 characters sets only the name and the directory. Letters compare
// with their case.
ModuleContext ParseModuleContext(const std::string& dllPath, const std::string& processPath);

// Execution context from the process's full path when the system offers no
// print-execution data: the path is compared lower-cased; `wow64` is set when
// the process is the print host for applications of the other word size.
int ExecutingContextFromProcessPath(const std::string& processPath, bool& wow64);

// Execution context from the print-execution data's context value: the
// application (0) and the WOW64 print host (4) are applications, every
// other value is one of the spooler's processes.
int ExecutingContextFromPrintExecutionData(int context, bool& wow64);
