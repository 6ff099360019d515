#include "BudFileDeletion.h"

#include "BudFileTexts.h"
#include "CodePages.h"
#include "Files.h"
#include "LastError.h"
#include "LibraryExports.h"
#include "Log.h"
#include "Sync.h"
#include "Utils.h"

namespace t = budtext;

namespace {

constexpr int kMaxRetries = 5;
constexpr DWORD kRetryWaitMs = 1000;

bool EndsWith(const std::u16string& text, const std::u16string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

// "C:\..." or "\\server\share\...".
bool IsFullPath(const std::u16string& path) {
    const bool drive = path.size() >= 3 &&
                       ((path[0] >= u'A' && path[0] <= u'Z') || (path[0] >= u'a' && path[0] <= u'z')) &&
                       path[1] == u':' && IsSeparator(path[2]);
    const bool unc = path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]) && !IsSeparator(path[2]);
    return drive || unc;
}

// Wildcards and the characters Windows refuses in names (the drive's colon
// aside).
bool HasForbiddenCharacter(const std::u16string& path) {
    for (size_t i = 0; i < path.size(); ++i) {
        const char16_t c = path[i];
        if (c < 0x20 || c == u'*' || c == u'?' || c == u'<' || c == u'>' || c == u'|' || c == u'"') return true;
        if (c == u':' && i != 1) return true;
    }
    return false;
}

std::u16string Unquoted(const std::u16string& text) {
    if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"') return text.substr(1, text.size() - 2);
    return text;
}

}  // namespace

bool BudPathOf(const std::u16string& descriptionPath, std::u16string& budPath) {
    budPath.clear();
    const std::u16string path = Unquoted(descriptionPath);
    if (!IsFullPath(path) || HasForbiddenCharacter(path)) return false;
    std::u16string extension;
    if (EndsWith(path, t::kPpd))
        extension = t::kPpd;
    else if (EndsWith(path, t::kGpd))
        extension = t::kGpd;
    else
        return false;
    const std::u16string stem = path.substr(0, path.size() - extension.size());
    if (stem.empty() || IsSeparator(stem.back()) || stem.back() == u'.') return false;
    // The description file itself need not exist any more: its cache goes
    // either way.
    budPath = stem + t::kBud;
    return true;
}

bool TryRepeatedlyDelete(const std::u16string& path, int maxRetries, DeleteWait wait) {
    for (int attempt = 0; attempt <= maxRetries; ++attempt) {
        if (DeleteFileW(path.c_str())) return true;
        const DWORD error = GetLastError();
        Log(LOG_WARN, 0, t::kTryRepeatedlyDelete, t::kError, CUtils::GetLastErrorText());
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_ACCESS_DENIED || error == ERROR_INVALID_NAME) return false;
        if (wait) wait(kRetryWaitMs);
    }
    return false;
}

bool DeleteBudFile(const std::u16string& descriptionPath, DeleteWait wait) {
    Log(LOG_INFO, 0, t::kDllDeleteBudFile, t::kPath, descriptionPath);
    std::u16string budPath;
    bool deleted = false;
    if (BudPathOf(descriptionPath, budPath)) {
        deleted = TryRepeatedlyDelete(budPath, kMaxRetries, wait);
    } else {
        Log(LOG_WARN, 0, t::kDllDeleteBudFile, t::kRefused, descriptionPath);
    }
    if (deleted)
        Log(LOG_INFO, 0, t::kDllDeleteBudFile, t::kDeleted);
    else
        Log(LOG_WARN, 0, t::kDllDeleteBudFile, t::kFailed);
    return deleted;
}

CADRE_PLUGIN_EXPORT void DllDeleteBudFile(HWND /*hwnd*/, HINSTANCE /*hinst*/, LPSTR lpszCmdLine, int /*nCmdShow*/) {
    const std::u16string path = lpszCmdLine ? AnsiToWide(lpszCmdLine) : std::u16string();
    DeleteBudFile(path, &Sleep);
}
