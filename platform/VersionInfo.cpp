// Version blocks of module files (see VersionInfo.h).
#include "VersionInfo.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

#include "Files.h"
#include "HostText.h"
#include "LastError.h"
#include "SimMachine.h"

namespace host {
namespace resources {
namespace {

const char kBlockMagic[4] = {'C', 'V', 'B', '1'};
const size_t kHeader = 4 + 4 + sizeof(VS_FIXEDFILEINFO) + 4 + 4 + 4 + 4;
// Offsets in the header.
const size_t kSizeAt = 4, kFixedAt = 8, kTableAt = kFixedAt + sizeof(VS_FIXEDFILEINFO);
const size_t kTranslationCountAt = kTableAt + 4, kTranslationAt = kTranslationCountAt + 4,
             kStringCountAt = kTranslationAt + 4;

struct VersionState {
    std::mutex lock;
    std::map<std::u16string, VersionInfo> byPath;
};

VersionState& V() {
    static VersionState* s = new VersionState;
    return *s;
}

std::u16string PathKey(const std::u16string& path) {
    std::u16string k = text::Lower(path);
    for (auto& c : k)
        if (c == u'/') c = u'\\';
    return k;
}

void PutDword(std::string& b, size_t at, DWORD v) { std::memcpy(&b[at], &v, 4); }
void PutWord(std::string& b, WORD v) { b.append(reinterpret_cast<const char*>(&v), 2); }
DWORD GetDword(const BYTE* b, size_t at) {
    DWORD v;
    std::memcpy(&v, b + at, 4);
    return v;
}
WORD GetWord(const BYTE* b, size_t at) {
    WORD v;
    std::memcpy(&v, b + at, 2);
    return v;
}

std::string BuildBlock(const VersionInfo& info) {
    std::string b(kHeader, '\0');
    std::memcpy(&b[0], kBlockMagic, 4);
    std::memcpy(&b[kFixedAt], &info.fixed, sizeof(VS_FIXEDFILEINFO));
    PutDword(b, kTableAt, (static_cast<DWORD>(info.language) << 16) | info.codePage);
    PutDword(b, kTranslationCountAt, info.hasTranslation ? 1u : 0u);
    PutDword(b, kTranslationAt, static_cast<DWORD>(info.language) | (static_cast<DWORD>(info.codePage) << 16));
    PutDword(b, kStringCountAt, static_cast<DWORD>(info.strings.size()));
    for (const auto& [key, value] : info.strings) {
        std::u16string k = key.substr(0, 0xFFFE), v = value.substr(0, 0xFFFE);
        PutWord(b, static_cast<WORD>(k.size() + 1));
        PutWord(b, static_cast<WORD>(v.size() + 1));
        b.append(reinterpret_cast<const char*>(k.c_str()), (k.size() + 1) * 2);
        b.append(reinterpret_cast<const char*>(v.c_str()), (v.size() + 1) * 2);
        while (b.size() % 4) b += '\0';
    }
    PutDword(b, kSizeAt, static_cast<DWORD>(b.size()));
    return b;
}

// The version of a file; false with the last error set when it has none.
bool VersionOf(LPCWSTR fileName, VersionInfo& info) {
    if (!fileName || !*fileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    std::u16string path(fileName);
    {
        std::lock_guard<std::mutex> g(V().lock);
        auto it = V().byPath.find(PathKey(path));
        if (it != V().byPath.end()) {
            info = it->second;
            return true;
        }
    }
    bool ok = false;
    DWORD error = 0;
    files::ToHostPath(path, &ok, &error);
    if (!ok) {
        SetLastError(error);
        return false;
    }
    if (!files::Exists(path) || files::IsDirectory(path)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return false;
    }
    // Only a resource file carries a version block, and its first line says
    // so: any other file (a library of tens of megabytes among them) is not
    // read further than that.
    constexpr size_t kHeadBytes = 64;
    std::string bytes;
    ResourceSet set;
    if (!files::ReadFileHead(path, kHeadBytes, bytes) || !IsResourceFileText(bytes) ||
        !files::ReadWholeFile(path, bytes) || !ParseResources(bytes, set) || !set.hasVersion) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return false;
    }
    info = set.version;
    return true;
}

bool HexTableMatches(std::u16string_view part, DWORD table) {
    if (part.size() != 8) return false;
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(table));
    for (size_t i = 0; i < 8; ++i) {
        char16_t c = part[i];
        if (c >= u'A' && c <= u'F') c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != static_cast<char16_t>(buf[i])) return false;
    }
    return true;
}

}  // namespace

void SetVersionInfo(const std::u16string& windowsPath, const VersionInfo& info) {
    std::lock_guard<std::mutex> g(V().lock);
    V().byPath[PathKey(windowsPath)] = info;
}

void RemoveVersionInfo(const std::u16string& windowsPath) {
    std::lock_guard<std::mutex> g(V().lock);
    V().byPath.erase(PathKey(windowsPath));
}

namespace {
void ResetVersions() {
    std::lock_guard<std::mutex> g(V().lock);
    V().byPath.clear();
}
struct RegisterVersionReset {
    RegisterVersionReset() { host::RegisterReset(&ResetVersions); }
} g_registerVersionReset;
}  // namespace

}  // namespace resources
}  // namespace host

using host::resources::VersionInfo;

DWORD GetFileVersionInfoSizeW(LPCWSTR fileName, LPDWORD handle) {
    if (handle) *handle = 0;
    if (host::EnterCall("GetFileVersionInfoSizeW")) return 0;
    VersionInfo info;
    if (!host::resources::VersionOf(fileName, info)) return 0;
    return static_cast<DWORD>(host::resources::BuildBlock(info).size());
}

BOOL GetFileVersionInfoW(LPCWSTR fileName, DWORD, DWORD length, LPVOID data) {
    if (host::EnterCall("GetFileVersionInfoW")) return FALSE;
    if (!data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    VersionInfo info;
    if (!host::resources::VersionOf(fileName, info)) return FALSE;
    std::string block = host::resources::BuildBlock(info);
    if (length < block.size()) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(data, block.data(), block.size());
    return TRUE;
}

BOOL VerQueryValueW(LPCVOID block, LPCWSTR subBlock, LPVOID* buffer, PUINT length) {
    using namespace host::resources;
    if (host::EnterCall("VerQueryValueW")) return FALSE;
    if (buffer) *buffer = nullptr;
    if (length) *length = 0;
    if (!block || !subBlock || !buffer || !length) return FALSE;
    const BYTE* b = static_cast<const BYTE*>(block);
    if (std::memcmp(b, kBlockMagic, 4) != 0) return FALSE;
    DWORD total = GetDword(b, kSizeAt);
    if (total < kHeader) return FALSE;
    std::u16string query(subBlock);
    if (query.empty() || query == u"\\") {
        *buffer = const_cast<BYTE*>(b + kFixedAt);
        *length = sizeof(VS_FIXEDFILEINFO);
        return TRUE;
    }
    if (host::text::EqualNoCase(query, u"\\VarFileInfo\\Translation")) {
        if (GetDword(b, kTranslationCountAt) == 0) return FALSE;
        *buffer = const_cast<BYTE*>(b + kTranslationAt);
        *length = 4;
        return TRUE;
    }
    const std::u16string prefix = u"\\StringFileInfo\\";
    if (query.size() <= prefix.size() + 9 || !host::text::EqualNoCase(query.substr(0, prefix.size()), prefix))
        return FALSE;
    std::u16string rest = query.substr(prefix.size());
    if (rest[8] != u'\\' || !HexTableMatches(std::u16string_view(rest).substr(0, 8), GetDword(b, kTableAt)))
        return FALSE;
    std::u16string key = rest.substr(9);
    DWORD count = GetDword(b, kStringCountAt);
    size_t at = kHeader;
    for (DWORD i = 0; i < count; ++i) {
        if (at + 4 > total) return FALSE;
        size_t keyChars = GetWord(b, at), valueChars = GetWord(b, at + 2);
        size_t keyAt = at + 4, valueAt = keyAt + keyChars * 2, next = valueAt + valueChars * 2;
        next = (next + 3) & ~static_cast<size_t>(3);
        if (keyChars == 0 || valueChars == 0 || next > total) return FALSE;
        std::u16string k(keyChars - 1, u'\0');
        std::memcpy(&k[0], b + keyAt, (keyChars - 1) * 2);
        if (host::text::EqualNoCase(k, key)) {
            *buffer = const_cast<BYTE*>(b + valueAt);
            *length = static_cast<UINT>(valueChars);
            return TRUE;
        }
        at = next;
    }
    return FALSE;
}
