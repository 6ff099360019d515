// One page-programmed job through the stand-in core and the real plug-in,
// with every injector writing (pages per sheet, page programmer, resolution,
// the IRP switch, watermark and image shift), file logging on and a fixed
// clock: its spool stream and its log file must stay what data/ holds, byte
// for byte, but for what differs between runs of the same build (thread
// ids, handles and addresses in the log).
//
// CADRE_UPDATE_GOLDEN=1 rewrites the files in data/ from this run.
#include <cstring>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AllValueTypes.h"
#include "DataStorage.h"
#include "DevMode.h"
#include "DriverKit.h"
#include "Files.h"
#include "JobRunner.h"
#include "LogCapture.h"
#include "LastError.h"
#include "MachineSetup.h"
#include "Module.h"
#include "ProfileParser.h"
#include "SimMachine.h"
#include "Spooler.h"
#include "ThreadGlobals.h"
#include "TextEncoding.h"
#include "ThreadPersistenceMembers.h"
#include "../../platform/HostRegistry.h"

namespace {

// 2024-03-01 09:30:00 UTC.
constexpr time_t kClock = 1709285400;
constexpr int kPages = 6;
constexpr DWORD kPrivatePartSize = 5800;

const std::u16string kApplication = u"C:\\Program Files\\Office\\WINWORD.EXE";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool Updating() {
    const char* v = std::getenv("CADRE_UPDATE_GOLDEN");
    return v && *v && std::string(v) != "0";
}

// What differs from run to run in a log: thread ids (the field after the
// time stamp's milliseconds) and printer handles are numbered in order of
// first appearance, and buffer addresses are blanked.
std::string Normalised(const std::string& log) {
    std::map<std::string, int> threads, handles;
    auto number = [](std::map<std::string, int>& names, const std::string& v) {
        return std::to_string(names.emplace(v, static_cast<int>(names.size()) + 1).first->second);
    };
    static const std::regex handle("(hPrinter='|m_hPrinter : ')([0-9]+)'");
    static const std::regex address("pFile: [0-9a-f]+");
    static const std::regex injector("m_pInjectTabCaptions == -?[0-9]+");
    std::string out;
    size_t at = 0;
    while (at < log.size()) {
        size_t end = log.find('\n', at);
        end = end == std::string::npos ? log.size() : end + 1;
        std::string line = log.substr(at, end - at);
        at = end;
        const size_t ms = line.rfind("[", 0) == 0 ? line.find(" ms\t") : std::string::npos;
        if (ms != std::string::npos) {
            const size_t idStart = ms + 4;
            const size_t idEnd = line.find('\t', idStart);
            if (idEnd != std::string::npos)
                line.replace(idStart, idEnd - idStart, "T" + number(threads, line.substr(idStart, idEnd - idStart)));
        }
        std::smatch m;
        std::string rest = line, done;
        while (std::regex_search(rest, m, handle)) {
            done += m.prefix().str() + m[1].str() + "H" + number(handles, m[2].str()) + "'";
            rest = m.suffix().str();
        }
        line = std::regex_replace(done + rest, address, "pFile: P");
        line = std::regex_replace(line, injector, "m_pInjectTabCaptions == P");
        out += line;
    }
    return out;
}

template <class T, class Edit>
void Change(DataStorage& store, Edit edit) {
    T value;
    ASSERT_TRUE(store.GetData(T::kItemId, value));
    edit(value);
    ASSERT_TRUE(store.SetData(CHANGEMODE_RENDERSTATE, T::kItemId, value));
}

class PageProgrammedJob : public ::testing::Test {
protected:
    void SetUp() override {
        profile = driverhost::DefaultProfile();
        profile.fixedClock = true;
        profile.clockUtc = kClock;
        profile.timeZoneMinutes = 60;
        // File logging is for the user-interface side of the library, which
        // it is in any process but the spooler.
        profile.processImage = kApplication;
    }
    void TearDown() override {
        // The library stays loaded until the process ends: its log writer
        // thread may still be running its last instructions after the
        // logger has let go of it, and an unload then would take the code
        // away under it.
        host::ResetMachine();
        std::error_code ec;
        if (!root.empty()) std::filesystem::remove_all(root, ec);
    }

    // The application's settings of the job, written as the private part
    // by this process's own copy of the settings libraries.
    std::vector<BYTE> ApplicationPrivatePart() {
        RegisterThreadPersistenceMembers();
        HANDLE printer = nullptr;
        EXPECT_TRUE(OpenPrinterW(profile.printerName.c_str(), &printer, nullptr));
        GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(printer, FALSE);
        DataStorage& store = *DataStorage::GetInstance(0);

        Change<CDataTypeEnablePageProgrammer>(store, [](auto& e) { e.m_iEnablePageProgrammer = 1; });
        // Pages 1-2 simplex, then duplex to the end; a sheet after page 2.
        Change<CDataTypePageProgrammer>(store, [](CDataTypePageProgrammer& program) {
            auto* steps = program.m_sPageProgram.aPageProgramStepData;
            for (int i = 0; i < CDataTypePageProgrammer::kStepCount; ++i) steps[i].sRangeMin = steps[i].sRangeMax = 0;
            struct Step {
                int16_t min, max;
                int32_t process, staple;
            } const table[] = {{1, 2, 0, 1}, {2, 2, 5, 0}, {3, -1, 1, 3}};
            int i = 0;
            for (const Step& s : table) {
                auto& step = steps[i++];
                step.sRangeMin = s.min;
                step.sRangeMax = s.max;
                step.eProcess = s.process;
                step.eSubsetStaple = s.staple;
                step.iMediaTypeID = -1;
            }
        });
        Change<CDataTypeResolution>(store, [](auto& r) { r.m_eResolution = 3; });
        Change<CDataTypeWatermark>(store, [](CDataTypeWatermark& w) {
            w.m_eWatermarkState = 0;
            w.m_strText.Set(u"Draft (internal)");
            w.m_eColor = 2;
        });
        Change<CDataTypeImageShift>(store, [](CDataTypeImageShift& s) {
            s.m_eImageShiftMode = 4;
            s.m_aPageRanges[0].m_strPages.Set(u"1-3");
            s.m_aPageRanges[0].m_dFrontHorizontal = 2.5;
            s.m_aPageRanges[0].m_dBackVertical = -1.5;
            s.m_aPageRanges[1].m_strPages.Set(u"5");
            s.m_aPageRanges[1].m_dFrontVertical = 4.0;
        });

        std::vector<BYTE> part(kPrivatePartSize, 0);
        EXPECT_TRUE(GetThreadGlobals()->DevMode().ConstructPrivateDevmode(part.data(), 0));
        DataStorage::ReleaseInstance();
        GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(nullptr, FALSE);
        ClosePrinter(printer);
        return part;
    }

    driverhost::MachineProfile profile;
    std::string root;
    HMODULE held = nullptr;
};

TEST_F(PageProgrammedJob, StreamAndLogStayAsKept) {
    driverhost::MachineSetupResult setup = driverhost::SetUpMachine(profile, CADRE_PLUGIN_FILE, "");
    ASSERT_TRUE(setup.ok) << setup.error;
    root = setup.root;
    ASSERT_TRUE(host::spooler::SetData(profile.printerName, u"PrinterDriverData", u"IsLoggingEnabled", REG_DWORD,
                                       {1, 0, 0, 0}));
    host::registry::SetDword(host::registry::Hive::CurrentUser,
                             u"Printers\\Xyl\\" + profile.printerName, u"Irp", 1);

    driverhost::JobOptions options;
    options.pages = kPages;
    // The application's private part replaces the one the core merged.
    const std::vector<BYTE> privatePart = ApplicationPrivatePart();
    options.editDevMode = [&privatePart](DEVMODEW*, BYTE* oem, DWORD size) {
        ASSERT_EQ(size, privatePart.size());
        std::memcpy(oem, privatePart.data(), size);
    };

    // The test's own reference keeps the library, and with it the log
    // writer, after the core's unload: the file is read once the writer has
    // written the last entry of the job.
    held = LoadLibraryW(setup.pluginPath.c_str());
    ASSERT_NE(held, nullptr) << GetLastError();
    LogCapture capture;
    driverhost::JobResult job = driverhost::RunJob(profile, options);
    ASSERT_TRUE(job.ok) << job.error;
    EXPECT_TRUE(job.warnings.empty()) << job.warnings.front();
    const std::string stream = job.stream.Bytes();
    const std::vector<LogEntryText> entries = capture.Entries();
    ASSERT_FALSE(entries.empty());
    const std::string lastLine = "\t" + CStringToString(entries.back().text) + "\r\n";

    const std::filesystem::path logFolder = root + "/c/logs";
    std::filesystem::path logFile;
    std::string log;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(logFolder, ec)) logFile = entry.path();
        if (!logFile.empty()) log = ReadFile(logFile);
        if (log.size() >= lastLine.size() && log.compare(log.size() - lastLine.size(), lastLine.size(), lastLine) == 0)
            break;
        std::this_thread::yield();
    }
    ASSERT_FALSE(logFile.empty());
    log = Normalised(log);

    const std::filesystem::path data = GOLDEN_DATA_DIR;
    if (Updating()) {
        std::filesystem::create_directories(data);
        WriteFile(data / "PageProgrammedJob.prn", stream);
        WriteFile(data / "PageProgrammedJob.log", log);
        WriteFile(data / "PageProgrammedJob.logname", logFile.filename().string() + "\n");
        GTEST_SKIP() << "golden files rewritten in " << data;
    }
    EXPECT_EQ(stream, ReadFile(data / "PageProgrammedJob.prn"));
    EXPECT_EQ(log, ReadFile(data / "PageProgrammedJob.log"));
    EXPECT_EQ(logFile.filename().string() + "\n", ReadFile(data / "PageProgrammedJob.logname"));
}

}  // namespace
