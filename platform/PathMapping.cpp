// Windows paths onto the root folder (see Files.h).
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "Files.h"
#include "FilesInternal.h"
#include "HostText.h"
#include "SimMachine.h"

namespace host {
namespace files {
namespace {

struct RootState {
    std::mutex lock;
    std::string root;    // empty: not chosen yet
    bool given = false;  // set by SetRoot or CADRE_ROOT; else no folder is made
};

RootState& R() {
    static RootState* s = new RootState;
    return *s;
}

std::string DefaultRoot() {
    const char* env = std::getenv("CADRE_ROOT");
    if (env && *env) {
        std::string r = env;
        while (r.size() > 1 && r.back() == '/') r.pop_back();
        return r;
    }
    return "/tmp/cadre-root-" + std::to_string(static_cast<long>(getpid()));
}

bool IsForbidden(char16_t c) {
    return c < 0x20 || c == u'<' || c == u'>' || c == u':' || c == u'"' || c == u'|' || c == u'?' ||
           c == u'*';
}

bool IsSep(char16_t c) { return c == u'\\' || c == u'/'; }

// The components of a Windows path after the drive or share, with "." and
// empty components dropped and ".." applied.
bool SplitComponents(std::u16string_view rest, std::vector<std::u16string>& out, DWORD& error) {
    size_t i = 0;
    while (i <= rest.size()) {
        size_t j = i;
        while (j < rest.size() && !IsSep(rest[j])) ++j;
        std::u16string comp(rest.substr(i, j - i));
        i = j + 1;
        if (comp.empty() || comp == u".") continue;
        if (comp == u"..") {
            if (out.empty()) {
                error = ERROR_PATH_NOT_FOUND;
                return false;
            }
            out.pop_back();
            continue;
        }
        // The platform drops trailing dots and blanks of a name.
        while (!comp.empty() && (comp.back() == u'.' || comp.back() == u' ')) comp.pop_back();
        if (comp.empty()) {
            error = ERROR_INVALID_NAME;
            return false;
        }
        for (char16_t c : comp) {
            if (IsForbidden(c)) {
                error = ERROR_INVALID_NAME;
                return false;
            }
        }
        out.push_back(std::move(comp));
    }
    return true;
}

bool ValidName(const std::u16string& name) {
    if (name.empty() || name == u"." || name == u"..") return false;
    for (char16_t c : name)
        if (IsForbidden(c)) return false;
    return true;
}

struct Parsed {
    std::string top;  // "c" or "unc"
    std::vector<std::u16string> comps;  // for UNC: server, share, ...
};

bool Parse(const std::u16string& input, Parsed& p, DWORD& error) {
    error = ERROR_INVALID_NAME;
    for (char16_t c : input)
        if (c < 0x20) return false;
    std::u16string_view s(input);
    bool unc = false;
    if (s.size() >= 4 && IsSep(s[0]) && IsSep(s[1]) && s[2] == u'?' && IsSep(s[3])) {
        s.remove_prefix(4);  // "\\?\" asks for no normalisation; the same rules apply here
        if (s.size() >= 4 && text::EqualNoCase(s.substr(0, 3), u"UNC") && IsSep(s[3])) {
            s.remove_prefix(4);
            unc = true;
        }
    } else if (s.size() >= 2 && IsSep(s[0]) && IsSep(s[1])) {
        if (s.size() >= 3 && (s[2] == u'.' || s[2] == u'?')) return false;  // device namespace
        s.remove_prefix(2);
        unc = true;
    }
    if (unc) {
        std::vector<std::u16string> names;
        for (int k = 0; k < 2; ++k) {
            size_t j = 0;
            while (j < s.size() && !IsSep(s[j])) ++j;
            std::u16string name(s.substr(0, j));
            if (!ValidName(name)) return false;
            names.push_back(name);
            s.remove_prefix(j < s.size() ? j + 1 : j);
        }
        std::vector<std::u16string> rest;
        if (!SplitComponents(s, rest, error)) return false;
        p.top = "unc";
        p.comps = names;
        p.comps.insert(p.comps.end(), rest.begin(), rest.end());
        return true;
    }
    if (s.size() < 2 || s[1] != u':') return false;  // relative, or rooted without a drive
    char16_t d = s[0];
    if (d >= u'A' && d <= u'Z') d = static_cast<char16_t>(d - u'A' + u'a');
    if (d < u'a' || d > u'z') return false;
    s.remove_prefix(2);
    if (!s.empty() && !IsSep(s[0])) return false;  // "C:x" is relative to the drive's current folder
    p.top = std::string(1, static_cast<char>(d));
    return SplitComponents(s, p.comps, error);
}

bool Exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// The entry of `dir` whose name equals `name` without case ("" when none);
// the first in byte order when several do, so the answer is stable.
std::string MatchEntry(const std::string& dir, const std::u16string& name) {
    DIR* d = opendir(dir.c_str());
    if (!d) return std::string();
    std::string best;
    while (dirent* e = readdir(d)) {
        std::string entry = e->d_name;
        if (entry == "." || entry == "..") continue;
        if (text::EqualNoCase(text::FromUtf8(entry), name) && (best.empty() || entry < best)) best = entry;
    }
    closedir(d);
    return best;
}

// The root as the file system resolves it (the root itself when it does
// not exist yet).
std::string ResolvedRoot(const std::string& root) {
    char* resolved = realpath(root.c_str(), nullptr);
    if (!resolved) return root;
    std::string r(resolved);
    std::free(resolved);
    return r;
}

bool WithinRoot(const std::string& path, const std::string& resolvedRoot) {
    return path == resolvedRoot ||
           (path.size() > resolvedRoot.size() && path.compare(0, resolvedRoot.size(), resolvedRoot) == 0 &&
            path[resolvedRoot.size()] == '/');
}

// Whether an entry that exists stays inside the root: a symbolic link counts
// only when its target resolves to a place inside it. A link whose target
// cannot be resolved (dangling, or a loop) would let a write create its
// target anywhere, so it does not count.
bool StaysInRoot(const std::string& path, const std::string& resolvedRoot) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) return false;
    const std::string target(resolved);
    std::free(resolved);
    return WithinRoot(target, resolvedRoot);
}

}  // namespace

void SetRoot(const std::string& linuxDir) {
    std::string r = linuxDir;
    while (r.size() > 1 && r.back() == '/') r.pop_back();
    std::lock_guard<std::mutex> g(R().lock);
    R().root = r;
    R().given = true;
}

std::string Root() {
    std::lock_guard<std::mutex> g(R().lock);
    if (R().root.empty()) {
        R().root = DefaultRoot();
        const char* env = std::getenv("CADRE_ROOT");
        R().given = env && *env;
    }
    return R().root;
}

std::string UseFreshRoot() {
    char tmpl[] = "/tmp/cadre-root-XXXXXX";
    if (!mkdtemp(tmpl)) return std::string();
    SetRoot(tmpl);
    return tmpl;
}

std::string ToHostPath(const std::u16string& windowsPath, bool* ok, DWORD* error) {
    Parsed p;
    DWORD err = 0;
    if (!Parse(windowsPath, p, err)) {
        if (ok) *ok = false;
        if (error) *error = err;
        return std::string();
    }
    const std::string root = Root();
    const std::string resolvedRoot = ResolvedRoot(root);
    // Every existing step of the path is checked, links included: no path
    // leads out of the root, however it is spelt or linked.
    auto refuse = [&](DWORD code) {
        if (ok) *ok = false;
        if (error) *error = code;
        return std::string();
    };
    std::string path = root + "/" + p.top;
    bool onDisk = Exists(path);
    if (onDisk && !StaysInRoot(path, resolvedRoot)) return refuse(ERROR_ACCESS_DENIED);
    for (const auto& comp : p.comps) {
        std::string utf8;
        if (!text::ToUtf8(comp, utf8)) return refuse(ERROR_INVALID_NAME);
        if (onDisk) {
            std::string exact = path + "/" + utf8;
            if (!Exists(exact)) {
                std::string match = MatchEntry(path, comp);
                if (!match.empty()) exact = path + "/" + match;
            }
            if (Exists(exact)) {
                if (!StaysInRoot(exact, resolvedRoot)) return refuse(ERROR_ACCESS_DENIED);
                path = exact;
                continue;
            }
            onDisk = false;
        }
        path += "/" + utf8;
    }
    if (ok) *ok = true;
    if (error) *error = 0;
    return path;
}

std::u16string ToWindowsPath(const std::string& linuxPath) {
    std::string root = Root() + "/";
    if (linuxPath.compare(0, root.size(), root) != 0) return std::u16string();
    std::string rest = linuxPath.substr(root.size());
    size_t slash = rest.find('/');
    std::string top = rest.substr(0, slash);
    std::string tail = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
    std::u16string out;
    if (top.size() == 1 && top[0] >= 'a' && top[0] <= 'z') {
        out = std::u16string(1, static_cast<char16_t>(top[0] - 'a' + 'A')) + u":\\";
    } else if (top == "unc" && !tail.empty()) {
        out = u"\\\\";
    } else {
        return std::u16string();
    }
    std::u16string t = text::FromUtf8(tail);
    for (auto& c : t)
        if (c == u'/') c = u'\\';
    while (!t.empty() && t.back() == u'\\') t.pop_back();
    return out + t;
}

bool Exists(const std::u16string& windowsPath) {
    bool ok = false;
    std::string p = ToHostPath(windowsPath, &ok);
    struct stat st;
    return ok && stat(p.c_str(), &st) == 0;
}

bool IsDirectory(const std::u16string& windowsPath) {
    bool ok = false;
    std::string p = ToHostPath(windowsPath, &ok);
    struct stat st;
    return ok && stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeDirectories(const std::u16string& windowsPath) {
    bool ok = false;
    std::string p = ToHostPath(windowsPath, &ok);
    return ok && detail::MakeAllLevels(p);
}

namespace detail {

void ResetRoot() {
    std::lock_guard<std::mutex> g(R().lock);
    R().root.clear();
    R().given = false;
}

bool RootGiven() {
    Root();
    std::lock_guard<std::mutex> g(R().lock);
    return R().given;
}

bool MakeAllLevels(const std::string& linuxPath) {
    // Without a machine root of the caller's choosing no folder is made: the
    // default root would be left behind in /tmp.
    if (linuxPath.empty() || !RootGiven()) return false;
    size_t pos = 1;
    while (true) {
        size_t next = linuxPath.find('/', pos);
        std::string part = linuxPath.substr(0, next);
        if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
        if (next == std::string::npos) break;
        pos = next + 1;
    }
    struct stat st;
    return stat(linuxPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string MapForCall(const std::u16string& windowsPath, DWORD& error) {
    bool ok = false;
    std::string p = ToHostPath(windowsPath, &ok, &error);
    if (!ok) return std::string();
    // Drives always exist on the platform; their folders appear on first use.
    std::string root = Root();
    std::string top = p.substr(0, p.find('/', root.size() + 1));
    if (top != root + "/unc") MakeAllLevels(top);
    error = 0;
    return p;
}

std::string MapForCall(const char16_t* windowsPath, DWORD& error) {
    if (!windowsPath) {
        error = ERROR_INVALID_PARAMETER;
        return std::string();
    }
    return MapForCall(std::u16string(windowsPath), error);
}

DWORD ErrorOfErrno(int err, const std::string& linuxPath) {
    switch (err) {
    case ENOENT: {
        std::string dir = linuxPath.substr(0, linuxPath.rfind('/'));
        struct stat st;
        return (stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
    }
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case ENOSPC: return ERROR_DISK_FULL;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    default: return ERROR_ACCESS_DENIED;
    }
}

}  // namespace detail
}  // namespace files
}  // namespace host
