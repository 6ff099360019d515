#include "LoggerMachine.h"

#include <algorithm>
#include <filesystem>

namespace loggertest {

std::vector<std::u16string> LoggerMachine::LogFiles() const {
    std::vector<std::u16string> out;
    bool ok = false;
    const std::string folder = host::files::ToHostPath(u"C:\\logs", &ok);
    std::error_code ec;
    if (!ok || !std::filesystem::is_directory(folder, ec)) return out;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        out.push_back(host::files::ToWindowsPath(entry.path().string()));
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> LoggerMachine::SplitCrLf(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t lf = bytes.find('\n', start);
        if (lf == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        EXPECT_TRUE(lf > start && bytes[lf - 1] == '\r') << "line end without CR at byte " << lf;
        const size_t end = (lf > start && bytes[lf - 1] == '\r') ? lf - 1 : lf;
        lines.push_back(bytes.substr(start, end - start));
        start = lf + 1;
    }
    return lines;
}

void LoggerMachine::RemoveRoot() {
    if (m_root.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(m_root, ec);
    m_root.clear();
}

}  // namespace loggertest
