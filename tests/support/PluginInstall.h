// Puts the built plug-in into the simulated machine's driver folder under an
// installed short name, with or without its resource library beside it.
#pragma once

#include <filesystem>
#include <string>

#include "Files.h"
#include "ResourceSet.h"

namespace testsupport {

inline const std::u16string kDriverFolder = u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\";

inline bool CopyIntoMachine(const std::string& linuxFile, const std::u16string& windowsPath) {
    bool ok = false;
    std::string target = host::files::ToHostPath(windowsPath, &ok);
    if (!ok) return false;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ec);
    std::filesystem::copy_file(linuxFile, target, std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
}

// The resource library of a plug-in file name: the sixth character is "C".
inline std::u16string ResourceNameOf(std::u16string pluginName) {
    if (pluginName.size() >= 6) pluginName[5] = u'C';
    return pluginName;
}

inline bool InstallPlugin(const std::u16string& shortName, bool withResources) {
    if (!CopyIntoMachine(CADRE_PLUGIN_FILE, kDriverFolder + shortName)) return false;
    if (!withResources) return true;
    host::resources::ResourceSet set;
    set.Message(0xC0020100u, u"%1");
    set.Version(u"Product Name", u"Cadre PS Renderer").Version(u"Product Version", u"3.3.0.0");
    return host::resources::WriteResourceFile(kDriverFolder + ResourceNameOf(shortName), set);
}

}  // namespace testsupport
