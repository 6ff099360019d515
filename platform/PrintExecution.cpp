// "winspool.drv" as a system library of the machine, with the print
// execution data it offers.
#include "PrintExecution.h"

#include <mutex>

#include "LastError.h"
#include "Module.h"
#include "SimMachine.h"

namespace {

const char16_t kWinspool[] = u"winspool.drv";
const char kExport[] = "GetPrintExecutionData";

struct ExecutionState {
    std::mutex lock;
    host::module::PrintExecutionMode mode = host::module::PrintExecutionMode::Returns;
    PRINT_EXECUTION_CONTEXT context = PRINT_EXECUTION_CONTEXT_SPOOLER_SERVICE;
    DWORD clientProcessId = 0;
};

ExecutionState& E() {
    static ExecutionState* s = new ExecutionState;
    return *s;
}

BOOL GetPrintExecutionData(PRINT_EXECUTION_DATA* data) {
    if (host::EnterCall("GetPrintExecutionData")) return FALSE;
    if (!data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> g(E().lock);
    if (E().mode != host::module::PrintExecutionMode::Returns) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    data->context = E().context;
    data->clientAppPID = E().clientProcessId;
    return TRUE;
}

void ResetPrintExecution() { host::module::SetPrintExecutionData(host::module::PrintExecutionMode::Returns); }

struct DefineWinspool {
    DefineWinspool() {
        host::module::DefineSystemLibrary(kWinspool);
        host::module::DefineSystemExport(kWinspool, kExport, reinterpret_cast<FARPROC>(&GetPrintExecutionData));
        host::RegisterReset(&ResetPrintExecution);
    }
} g_defineWinspool;

}  // namespace

namespace host {
namespace module {

void SetPrintExecutionData(PrintExecutionMode mode, PRINT_EXECUTION_CONTEXT context, DWORD clientProcessId) {
    {
        std::lock_guard<std::mutex> g(E().lock);
        E().mode = mode;
        E().context = context;
        E().clientProcessId = clientProcessId;
    }
    SetSystemExportPresent(kWinspool, kExport, mode != PrintExecutionMode::Absent);
}

}  // namespace module
}  // namespace host
