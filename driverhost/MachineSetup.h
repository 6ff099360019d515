// Puts the simulated machine into the state a profile describes: the file
// root, the process image, the clock, the driver folder with the plug-in
// under its installed short name and the resource module beside it, the
// port, the printer with its driver and printer data, registry values,
// extra files and the forms of the core's papers. The job itself is added
// by the job runner (it needs the DEVMODE the plug-in helps to build).
#pragma once

#include <string>

#include "Profile.h"

namespace driverhost {

struct MachineSetupResult {
    bool ok = false;
    std::string error;
    std::string root;                 // the Linux folder under which the machine's files live
    std::u16string pluginPath;        // Windows path of the installed plug-in
    std::u16string resourcePath;      // Windows path of the resource module
};

// How the plug-in file gets into the driver folder: a copy of its own, or a
// hard link to the built file (no copying of a library of tens of megabytes;
// a copy only where the file system refuses the link). A linked plug-in must
// not be written through the machine: that would change the built file.
enum class PluginInstall { Copy, Link };

// Resets the whole machine first. `linuxRoot` empty: a fresh folder under
// /tmp becomes the root (removing it is the caller's job). `pluginFile` is the
// Linux file of the plug-in library to install.
MachineSetupResult SetUpMachine(const MachineProfile& profile, const std::string& pluginFile,
                                const std::string& linuxRoot, PluginInstall install = PluginInstall::Copy);

// The Windows path of a file in a folder ("C:\a" + "b" -> "C:\a\b").
std::u16string JoinWindowsPath(const std::u16string& folder, const std::u16string& name);

}  // namespace driverhost
