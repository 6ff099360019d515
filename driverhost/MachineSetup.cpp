#include "MachineSetup.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "Clock.h"
#include "CoreDevMode.h"
#include "CorePaper.h"
#include "DriverHostTexts.h"
#include "Files.h"
#include "HostText.h"
#include "Module.h"
#include "HostRegistry.h"
#include "ResourceSet.h"
#include "SimMachine.h"
#include "Spooler.h"

namespace driverhost {

namespace t = hosttext;

std::u16string JoinWindowsPath(const std::u16string& folder, const std::u16string& name) {
    if (folder.empty() || folder.back() == u'\\' || folder.back() == u'/') return folder + name;
    return folder + u"\\" + name;
}

namespace {

std::string Utf8(const std::u16string& s) { return host::text::ToUtf8(s); }

bool CopyIntoMachine(const std::string& linuxFile, const std::u16string& windowsPath) {
    bool ok = false;
    const std::string target = host::files::ToHostPath(windowsPath, &ok);
    if (!ok) return false;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ec);
    if (ec) return false;
    std::filesystem::copy_file(linuxFile, target, std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
}

// A second name of the file inside the machine; where the file system
// refuses a hard link, as across file systems, a copy. A hard link, unlike a
// symbolic one, keeps every path inside the root.
bool LinkIntoMachine(const std::string& linuxFile, const std::u16string& windowsPath) {
    bool ok = false;
    const std::string target = host::files::ToHostPath(windowsPath, &ok);
    if (!ok) return false;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ec);
    if (ec) return false;
    std::filesystem::remove(target, ec);
    std::filesystem::create_hard_link(linuxFile, target, ec);
    return !ec || CopyIntoMachine(linuxFile, windowsPath);
}

host::resources::ResourceSet DefaultResources() {
    host::resources::ResourceSet set;
    set.Message(t::kEventMessageId, t::kEventMessageText);
    set.Version(t::kVersionProductName, t::kVersionProductNameValue)
        .Version(t::kVersionProductVersion, t::kVersionProductVersionValue);
    return set;
}

// The description file of the driver: the plug-in's name with ".PPD".
std::u16string DescriptionFileName(const std::u16string& pluginName) {
    const size_t dot = pluginName.rfind(u'.');
    return (dot == std::u16string::npos ? pluginName : pluginName.substr(0, dot)) + t::kDescriptionExtension;
}

void AddForms() {
    size_t count = 0;
    const CorePaper* papers = CorePapers(&count);
    for (size_t i = 0; i < count; ++i) {
        host::spooler::FormConfig form;
        form.name = papers[i].name;
        form.flags = FORM_BUILTIN;
        // Forms are kept in thousandths of a millimetre.
        form.size = {papers[i].widthTenthMm * 100, papers[i].lengthTenthMm * 100};
        host::spooler::AddForm(form);
    }
}

}  // namespace

MachineSetupResult SetUpMachine(const MachineProfile& profile, const std::string& pluginFile,
                                const std::string& linuxRoot, PluginInstall install) {
    MachineSetupResult r;
    host::ResetMachine();
    if (linuxRoot.empty()) {
        r.root = host::files::UseFreshRoot();
        if (r.root.empty()) {
            r.error = t::kNoRoot;
            return r;
        }
    } else {
        std::error_code ec;
        std::filesystem::create_directories(linuxRoot, ec);
        host::files::SetRoot(linuxRoot);
        r.root = host::files::Root();
    }

    host::module::SetProcessImagePath(profile.processImage);
    if (profile.fixedClock) host::clock::SetManualTime(profile.clockUtc);
    host::clock::SetTimeZoneOffsetMinutes(profile.timeZoneMinutes);

    // The driver folder, with the plug-in under its installed name and the
    // resource module beside it.
    if (!host::files::MakeDirectories(profile.driverFolder)) {
        r.error = std::string(t::kBadFolder) + Utf8(profile.driverFolder);
        return r;
    }
    host::module::SetDriverFolder(profile.driverFolder);
    std::error_code ec;
    if (pluginFile.empty() || !std::filesystem::is_regular_file(pluginFile, ec)) {
        r.error = std::string(t::kPluginFileMissing) + pluginFile;
        return r;
    }
    r.pluginPath = JoinWindowsPath(profile.driverFolder, profile.pluginName);
    const bool installed = install == PluginInstall::Link ? LinkIntoMachine(pluginFile, r.pluginPath)
                                                          : CopyIntoMachine(pluginFile, r.pluginPath);
    if (!installed) {
        r.error = std::string(t::kCannotInstall) + Utf8(r.pluginPath);
        return r;
    }
    r.resourcePath = JoinWindowsPath(profile.driverFolder, profile.ResourceModuleName());
    const bool resourcesWritten = profile.resourceFile.empty()
                                      ? host::resources::WriteResourceFile(r.resourcePath, DefaultResources())
                                      : CopyIntoMachine(profile.resourceFile, r.resourcePath);
    if (!resourcesWritten) {
        r.error = std::string(t::kCannotWriteResources) + Utf8(r.resourcePath);
        return r;
    }
    if (!profile.mediaCatalog.empty()) {
        bool mapped = false;
        const std::u16string path = JoinWindowsPath(profile.driverFolder, profile.mediaCatalogName);
        std::ofstream out(host::files::ToHostPath(path, &mapped), std::ios::binary | std::ios::trunc);
        if (!mapped || !(out << profile.mediaCatalog) || !out.flush()) {
            r.error = std::string(t::kCannotWriteCatalog) + Utf8(path);
            return r;
        }
    }
    for (const MachineFile& f : profile.files) {
        if (!CopyIntoMachine(f.sourceFile, f.windowsPath)) {
            r.error = std::string(t::kCannotCopyFile) + f.sourceFile + " -> " + Utf8(f.windowsPath);
            return r;
        }
    }

    // Port, forms, printer and its data.
    host::spooler::PortConfig port;
    port.name = profile.portName;
    port.monitor = profile.portMonitor.empty() ? std::u16string(t::kDefaultPortMonitor) : profile.portMonitor;
    port.description = profile.portDescription.empty() ? port.monitor : profile.portDescription;
    host::spooler::AddPort(port);
    AddForms();

    host::spooler::PrinterConfig printer;
    printer.name = profile.printerName;
    printer.serverName = profile.serverName;
    printer.shareName = profile.shareName;
    if (!profile.shareName.empty()) printer.attributes |= PRINTER_ATTRIBUTE_SHARED;
    printer.portName = profile.portName;
    printer.driverName = profile.driverName;
    printer.comment = profile.comment;
    printer.location = profile.location;
    CoreDevModeSpec spec;
    spec.deviceName = profile.printerName;
    spec.paper = FindCorePaper(profile.paper);
    spec.defaultSource = static_cast<SHORT>(profile.defaultSource);
    printer.devMode = BuildCoreDevMode(spec, 0);
    host::spooler::DriverConfig& driver = printer.driver;
    driver.driverPath = JoinWindowsPath(profile.driverFolder, t::kCoreDriverFile);
    driver.configFile = JoinWindowsPath(profile.driverFolder, t::kCoreConfigFile);
    driver.dataFile = JoinWindowsPath(profile.driverFolder, DescriptionFileName(profile.pluginName));
    driver.dependentFiles = {JoinWindowsPath(profile.driverFolder, profile.pluginName), r.resourcePath};
    host::spooler::AddPrinter(printer);

    for (const PrinterDataKey& key : profile.printerData) {
        for (const DataValue& v : key.values) {
            if (!host::spooler::SetData(profile.printerName, key.key, v.name, v.type, v.data)) {
                r.error = std::string(t::kBadPrinterData) + Utf8(key.key) + "\\" + Utf8(v.name);
                return r;
            }
        }
    }
    for (const RegistryKey& key : profile.registry) {
        const auto hive = key.currentUser ? host::registry::Hive::CurrentUser : host::registry::Hive::LocalMachine;
        host::registry::CreateKey(hive, key.path);
        for (const DataValue& v : key.values) host::registry::SetValue(hive, key.path, v.name, v.type, v.data);
    }
    r.ok = true;
    return r;
}

}  // namespace driverhost
