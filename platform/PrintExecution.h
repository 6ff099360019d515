// The spooler's report of the context a print component runs in, offered by
// "winspool.drv" on newer systems and looked up at run time:
//   LoadLibraryW(u"winspool.drv") + GetProcAddress("GetPrintExecutionData").
#pragma once

#include "WinTypes.h"

enum PRINT_EXECUTION_CONTEXT {
    PRINT_EXECUTION_CONTEXT_APPLICATION = 0,
    PRINT_EXECUTION_CONTEXT_SPOOLER_SERVICE = 1,
    PRINT_EXECUTION_CONTEXT_SPOOLER_ISOLATION_HOST = 2,
    PRINT_EXECUTION_CONTEXT_FILTER_PIPELINE = 3,
    PRINT_EXECUTION_CONTEXT_WOW64 = 4
};

struct PRINT_EXECUTION_DATA {
    PRINT_EXECUTION_CONTEXT context;
    DWORD clientAppPID;
};

typedef BOOL (*PFN_GetPrintExecutionData)(PRINT_EXECUTION_DATA* data);

namespace host {
namespace module {

enum class PrintExecutionMode {
    Absent,     // the system library has no such export
    CallFails,  // the call answers FALSE (ERROR_NOT_SUPPORTED)
    Returns     // the call answers TRUE with the configured context
};

// Default after reset: Returns, PRINT_EXECUTION_CONTEXT_SPOOLER_SERVICE,
// client process id 0.
void SetPrintExecutionData(PrintExecutionMode mode,
                           PRINT_EXECUTION_CONTEXT context = PRINT_EXECUTION_CONTEXT_SPOOLER_SERVICE,
                           DWORD clientProcessId = 0);

}  // namespace module
}  // namespace host
