// The simulated machine behind the host layer: shared services of every
// area (reset, forced failures, call counters). Each area (registry,
// spooler, event log, files, ...) keeps its own state in its own file and
// registers a reset function here; tests reset the whole machine at once.
#pragma once

#include <map>
#include <string>

#include "WinTypes.h"

namespace host {

// Puts every area of the machine back into its empty state, clears forced
// failures and call counters.
void ResetMachine();

// Called once per area (from a static initialiser of the area's file).
void RegisterReset(void (*reset)());

// Forces the next `times` calls of the named platform call (for example
// "RegOpenKeyExW") to fail with `error`, after letting `skip` calls pass.
// `times` < 0 makes every later call fail.
void FailCall(const std::string& call, DWORD error, int times = 1, int skip = 0);
void ClearFailures();

// Number of calls of the named platform call since the last reset.
int CallCount(const std::string& call);
// Every call made since the last reset, with its number of calls.
std::map<std::string, int> CallCounts();
void ResetCallCounts();

// For the implementations: counts the call and says whether it must fail;
// when it must, the thread's last error is set to the forced error and that
// error is returned (else 0).
DWORD EnterCall(const char* call);

}  // namespace host
