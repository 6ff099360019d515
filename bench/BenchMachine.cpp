#include "BenchMachine.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Files.h"
#include "LastError.h"
#include "MachineSetup.h"
#include "Module.h"
#include "ProfileParser.h"

namespace bench {

namespace {

const char16_t kFakeName[] = u"FAKESUUS.DLL";

[[noreturn]] void Die(const std::string& why) {
    std::fprintf(stderr, "cadre_bench: %s\n", why.c_str());
    std::exit(1);
}

BenchMachine SetUp() {
    BenchMachine m;
    m.real = driverhost::DefaultProfile();
    driverhost::MachineSetupResult setup = driverhost::SetUpMachine(m.real, CADRE_PLUGIN_FILE, "");
    if (!setup.ok) Die(setup.error);
    m.root = setup.root;

    m.fake = m.real;
    m.fake.pluginName = kFakeName;
    const std::u16string fakePath = driverhost::JoinWindowsPath(m.real.driverFolder, kFakeName);
    bool ok = false;
    const std::string target = host::files::ToHostPath(fakePath, &ok);
    std::error_code ec;
    if (!ok || !std::filesystem::copy_file(FAKE_PLUGIN_FILE, target, ec)) Die("cannot install the fake plug-in");

    for (const std::u16string& path : {setup.pluginPath, fakePath})
        if (!LoadLibraryW(path.c_str())) Die("cannot load " + std::to_string(GetLastError()));
    return m;
}

}  // namespace

const BenchMachine& Machine() {
    static const BenchMachine machine = SetUp();
    return machine;
}

driverhost::JobResult PrintJob(const driverhost::MachineProfile& profile, int pages) {
    driverhost::JobOptions options;
    options.pages = pages;
    driverhost::JobResult job = driverhost::RunJob(profile, options);
    if (!job.ok) Die("job failed: " + job.error);
    return job;
}

}  // namespace bench
