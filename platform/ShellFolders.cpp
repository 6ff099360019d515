// The user's shell folders (SHGetFolderPathW).
#include <map>
#include <mutex>

#include "Files.h"
#include "FilesInternal.h"
#include "LastError.h"
#include "SimMachine.h"

namespace host {
namespace files {
namespace {

const char16_t kDefaultDocuments[] = u"C:\\Users\\User\\Documents";

struct FolderState {
    std::mutex lock;
    std::map<int, std::u16string> folders;
    HRESULT failure = S_OK;
};

FolderState& F() {
    static FolderState* s = new FolderState;
    return *s;
}

std::map<int, std::u16string> DefaultFolders() {
    return {{CSIDL_PERSONAL, kDefaultDocuments},
            {CSIDL_APPDATA, u"C:\\Users\\User\\AppData\\Roaming"},
            {CSIDL_LOCAL_APPDATA, u"C:\\Users\\User\\AppData\\Local"},
            {CSIDL_COMMON_APPDATA, u"C:\\ProgramData"}};
}

}  // namespace

void SetDocumentsFolder(const std::u16string& windowsPath) { SetFolder(CSIDL_PERSONAL, windowsPath); }

std::u16string DocumentsFolder() {
    std::lock_guard<std::mutex> g(F().lock);
    if (F().folders.empty()) F().folders = DefaultFolders();
    return F().folders[CSIDL_PERSONAL];
}

void SetFolder(int csidl, const std::u16string& windowsPath) {
    std::lock_guard<std::mutex> g(F().lock);
    if (F().folders.empty()) F().folders = DefaultFolders();
    F().folders[csidl & ~CSIDL_FLAG_MASK] = windowsPath;
}

void SetFolderFailure(HRESULT hr) {
    std::lock_guard<std::mutex> g(F().lock);
    F().failure = hr;
}

namespace detail {
void ResetFolders() {
    std::lock_guard<std::mutex> g(F().lock);
    F().folders = DefaultFolders();
    F().failure = S_OK;
}
}  // namespace detail

}  // namespace files
}  // namespace host

HRESULT SHGetFolderPathW(HWND, int csidl, HANDLE, DWORD flags, LPWSTR path) {
    if (DWORD e = host::EnterCall("SHGetFolderPathW")) return HRESULT_FROM_WIN32(e);
    if (!path) return E_INVALIDARG;
    path[0] = 0;
    if (flags != SHGFP_TYPE_CURRENT && flags != SHGFP_TYPE_DEFAULT) return E_INVALIDARG;
    std::u16string folder;
    {
        auto& f = host::files::F();
        std::lock_guard<std::mutex> g(f.lock);
        if (FAILED(f.failure)) return f.failure;
        if (f.folders.empty()) f.folders = host::files::DefaultFolders();
        auto it = f.folders.find(csidl & ~CSIDL_FLAG_MASK);
        if (it == f.folders.end()) return E_INVALIDARG;
        folder = it->second;
    }
    if (folder.size() >= MAX_PATH) return HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER);
    DWORD error = 0;
    std::string hostPath = host::files::detail::MapForCall(folder, error);
    if (hostPath.empty()) return HRESULT_FROM_WIN32(error);
    if (!host::files::IsDirectory(folder)) {
        if (!(csidl & CSIDL_FLAG_CREATE)) return E_FAIL;
        if (!host::files::detail::MakeAllLevels(hostPath)) return E_FAIL;
    }
    folder.copy(path, folder.size());
    path[folder.size()] = 0;
    return S_OK;
}
