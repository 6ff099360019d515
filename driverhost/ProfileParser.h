// Reading a machine profile.
//
// A profile is a UTF-8 text of sections and "name = value" lines; blank lines
// and lines starting with "#" or ";" are ignored, names and values are
// trimmed, backslashes are taken as they stand (Windows paths). Sections:
//
//   [machine]      process = <Windows path of the process image>
//                  driver-folder = <Windows folder of the driver files>
//                  clock = YYYY-MM-DDTHH:MM:SSZ   (fixed UTC time; else real time)
//                  timezone-minutes = <minutes east of UTC>
//   [printer]      name, driver, port, plugin (the plug-in's installed short
//                  name), and optionally share, server, comment, location,
//                  resources (the resource module's name), resource-file
//                  (a Linux file copied as the resource module instead of
//                  the one the core writes), paper (A3, A4, A5, Letter,
//                  Legal), source (dmDefaultSource)
//   [port]         name, monitor, description
//   [printer-data] or [printer-data <key>]
//                  <value name> = dword:<n> | sz:<text> | binary:<hex>
//   [registry HKLM\<key path>] or [registry HKCU\<key path>]
//                  <value name> = dword:<n> | sz:<text> | binary:<hex>
//   [files]        <Windows path> = <Linux file copied there>
//   [job]          id, document, user, machine, copies, pages
//
// [machine], [printer], [port] and [job] appear at most once, each of their
// fields at most once; printer data, registry and file sections may repeat.
// Unknown sections and fields are errors, so that a misspelt name is not
// silently ignored.
#pragma once

#include <string>

#include "Profile.h"

namespace driverhost {

// On failure: false, and `error` says what is wrong and on which line.
bool ParseProfile(const std::string& text, MachineProfile& profile, std::string& error);
// The profile of a Linux file.
bool ReadProfileFile(const std::string& linuxPath, MachineProfile& profile, std::string& error);
// The embedded default profile.
MachineProfile DefaultProfile();

}  // namespace driverhost
