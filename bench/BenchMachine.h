// The simulated machine of the benchmarks, set up once for the process: the
// embedded default printer with the real plug-in, and the tests' fake
// plug-in installed beside it under a name of its own, so that one stand-in
// core prints through either. Both libraries stay loaded (the machine holds
// a reference), as they do in a spooler that has printed before.
#pragma once

#include <string>

#include "JobRunner.h"
#include "Profile.h"

namespace bench {

struct BenchMachine {
    driverhost::MachineProfile real;
    driverhost::MachineProfile fake;
    std::string root;
};

// Sets the machine up on the first call.
const BenchMachine& Machine();

// One job of `pages` pages through the stand-in core; aborts the program when
// the job fails (a benchmark of a failing job measures nothing).
driverhost::JobResult PrintJob(const driverhost::MachineProfile& profile, int pages);

}  // namespace bench
