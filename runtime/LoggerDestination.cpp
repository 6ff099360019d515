#include "LoggerDestination.h"

#include <cstdio>
#include <fstream>

#include "Clock.h"
#include "DebugInfo.h"
#include "DebugInfoTexts.h"
#include "Files.h"
#include "Module.h"
#include "TextEncoding.h"

namespace util {

namespace {

std::u16string Wide(const std::string& ansi) { return StringToCString(ansi).Str(); }

std::string Digits(int value, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    return buf;
}

}  // namespace

LoggerFileDestination::LoggerFileDestination(const std::string& folder, const std::string& prefix,
                                             DWORD maximumSize, int fileCount, const std::string& header,
                                             const std::string& trailer)
    : m_dwMaximumSize(maximumSize),
      m_iFileCount(fileCount > 0 ? fileCount : 1),
      m_strHeader(header),
      m_strTrailer(trailer) {
    const tm now = host::clock::LocalTime();
    // The hour is moved on by 2 in the name (22 to 25 occur late in the day):
    // existing tools sort and find the files by these names.
    m_strBasePath = folder + prefix + "_" + Digits(now.tm_year + 1900, 4) + Digits(now.tm_mon + 1, 2) +
                    Digits(now.tm_mday, 2) + "_" + Digits(now.tm_hour + 2, 2) + Digits(now.tm_min, 2) +
                    Digits(now.tm_sec, 2);
    m_strCurrentPath = IndexedPath();
    CreateDirectoryW(Wide(folder).c_str(), nullptr);
    Open(std::ios::out | std::ios::app | std::ios::binary);
    WriteHeader();
}

LoggerFileDestination::~LoggerFileDestination() {
    WriteBlock(Dashes() + "\n" + m_strTrailer + "\n" + Dashes() + "\n");
    m_file.flush();
    m_file.close();
}

std::string LoggerFileDestination::IndexedPath() const {
    return m_strBasePath + "_" + Digits(m_iFileCounter % m_iFileCount, 3) + dbgtext::kLogExtension;
}

void LoggerFileDestination::Open(std::ios::openmode mode) {
    // A file that does not open leaves the stream failed: its writes are
    // ignored while the sizes are still counted, as for a working file.
    m_file.clear();
    host::files::OpenStream(m_file, Wide(m_strCurrentPath), mode);
    m_bHeaderWritten = false;
}

std::string LoggerFileDestination::Dashes() const { return std::string(dbgtext::kDashCount, '-'); }

// The files are text files of the platform: every line end is CR LF on disk
// but counts as one character towards the size limit.
std::string LoggerFileDestination::OnDisk(const std::string& block) {
    std::string out;
    out.reserve(block.size() + 16);
    for (char c : block) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

void LoggerFileDestination::WriteBlock(const std::string& block) {
    const std::string out = OnDisk(block);
    host::files::WriteStream(m_file, out.data(), out.size());
    m_dwBytesWritten += static_cast<DWORD>(block.size());
}

bool LoggerFileDestination::CurrentFileBeginsWith(const std::string& bytes) const {
    std::ifstream in;
    if (!host::files::OpenStream(in, Wide(m_strCurrentPath))) return false;
    std::string start(bytes.size(), '\0');
    in.read(&start[0], static_cast<std::streamsize>(start.size()));
    return in.gcount() == static_cast<std::streamsize>(bytes.size()) && start == bytes;
}

void LoggerFileDestination::WriteHeader() {
    if (m_bHeaderWritten) return;
    const std::string dashes = Dashes();
    const std::string block = dashes + "\n" + m_strHeader + "\n" + "\n" + dbgtext::kHeaderCurrentFile +
                              Digits(m_iFileCounter, 3) + dbgtext::kHeaderMaxSize + std::to_string(m_dwMaximumSize) +
                              dbgtext::kHeaderBytes + "\n" + dashes + "\n" + "\n" + "\n" + dbgtext::kHeaderColumns +
                              "\n" + "\n";
    // A file continued from earlier in the same second already begins with
    // this block: it gets no second one.
    if (!CurrentFileBeginsWith(OnDisk(block))) {
        WriteBlock(block);
        m_file.flush();
    }
    m_bHeaderWritten = true;
}

void LoggerFileDestination::Write(const std::string& line) {
    const DWORD before = m_dwBytesWritten;
    WriteBlock(line + "\n");
    m_file.flush();
    // The line end is not counted for a line.
    m_dwBytesWritten = before + static_cast<DWORD>(line.size());
    if (m_dwBytesWritten < m_dwMaximumSize) return;

    WriteBlock(Dashes() + "\n" + m_strTrailer + "\n" + Dashes() + "\n");
    m_file.flush();
    m_file.close();
    ++m_iFileCounter;
    m_strCurrentPath = IndexedPath();
    m_dwBytesWritten = 0;
    Open(std::ios::out | std::ios::trunc | std::ios::binary);
    WriteHeader();
}

ILoggerDestination* LoggerDestinationFactory::Create(CDebugInfo& logger) {
    std::string dllBase = logger.GetDllName();
    const size_t dllDot = dllBase.rfind('.');
    if (dllDot != std::string::npos) dllBase.resize(dllDot);

    constexpr DWORD kProcessPathChars = 1000;
    WCHAR buffer[kProcessPathChars] = {};
    const DWORD n = GetModuleFileNameW(nullptr, buffer, kProcessPathChars);
    // A path that does not fit is used as the system truncated it.
    std::string processBase = n ? WStringToString(std::u16string(buffer)) : std::string();
    const size_t sep = processBase.find_last_of("/\\");
    if (sep != std::string::npos) processBase.erase(0, sep + 1);
    const size_t dot = processBase.rfind('.');
    if (dot != std::string::npos) processBase.resize(dot);

    const std::string prefix =
        std::string(dbgtext::kLogPrefix) + dbgtext::kLogPrefixSeparator + dllBase + "_" + processBase;
    const std::string header = std::string(dbgtext::kHeaderDllName) + dllBase + "\n" +
                               dbgtext::kHeaderApplicationName + processBase + "\n" +
                               dbgtext::kHeaderOperatingSystem + logger.GetOSVersionText() + "\n";
    return new LoggerFileDestination(dbgtext::kLogFolder, prefix, dbgtext::kLogMaxSize, dbgtext::kLogFileCount,
                                     header, "");
}

}  // namespace util
