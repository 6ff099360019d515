// One job printed through the plug-in the way the PostScript driver core
// drives it: load the library by its installed short name, get the class
// factory and the plug-in object, publish the core's driver interface, ask
// for signature and version, build the printer's DEVMODE with the plug-in's
// private part and merge the job's from the application's DEVMODE (or the
// printer's), hook the graphics calls, enable the device at the resolution
// and on the paper of the job's DEVMODE, start the document through the
// DrvStartDoc hook with the id of a job added to the spooler, call Command
// at every injection point of the core's own document, and take it all down
// again: disable the device and the driver, release the object, ask whether
// the library may be unloaded, unload it. When DllCanUnloadNow answers
// S_FALSE the library stays loaded for now: the core asks it again at the
// end of every later job and when FreeUnusedLibraries is called (cadre-print
// does so before it exits), and frees it once it answers S_OK, so every load
// is balanced by a free.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "DriverKit.h"

#include "Profile.h"
#include "SpoolStream.h"

namespace driverhost {

struct JobOptions {
    int pages = 0;  // 0: the profile's page count
    // The job's DEVMODE as the application hands it over (public part, the
    // core's part, the plug-in's private part); empty: the job takes the
    // printer's DEVMODE.
    std::vector<BYTE> devMode;
    // Called with the job's DEVMODE (the public part and the plug-in's
    // private part of `oemSize` bytes) once the core has merged it, before
    // the job is spooled: a caller sets a job up here as an application
    // would have.
    std::function<void(DEVMODEW* publicPart, BYTE* oemPart, DWORD oemSize)> editDevMode;
};

struct JobResult {
    bool ok = false;
    std::string error;                  // why the job failed (ok false)
    std::vector<std::string> warnings;  // what the plug-in did wrong without stopping the job
    std::vector<std::string> trace;     // every call into the plug-in, with its result
    SpoolStream stream;
    std::vector<DWORD> commands;        // the injection indexes of the Command calls, in order
    bool libraryUnloaded = false;
};

// The machine must have been set up from `profile` (SetUpMachine). Any
// thread may run jobs, also several at once.
JobResult RunJob(const MachineProfile& profile, const JobOptions& options);

// Asks every library kept by an earlier job whether it can be unloaded now
// and frees those that can; answers how many are still kept.
std::size_t FreeUnusedLibraries();
std::size_t HeldLibraryCount();

}  // namespace driverhost
