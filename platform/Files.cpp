// The file calls of the machine, over the mapped paths.
#include "Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "FilesInternal.h"
#include "LastError.h"
#include "SimMachine.h"

using host::files::detail::ErrorOfErrno;
using host::files::detail::MapForCall;

namespace {

BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

bool StatOf(const std::string& path, struct stat& st) { return stat(path.c_str(), &st) == 0; }

// Copies a regular file byte for byte; the target is replaced.
bool CopyBytes(const std::string& from, const std::string& to, DWORD& error) {
    int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        error = ErrorOfErrno(errno, from);
        return false;
    }
    int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out < 0) {
        error = ErrorOfErrno(errno, to);
        close(in);
        return false;
    }
    char buf[65536];
    bool ok = true;
    while (true) {
        ssize_t n = read(in, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = ErrorOfErrno(errno, from);
            ok = false;
            break;
        }
        for (ssize_t done = 0; done < n;) {
            ssize_t w = write(out, buf + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR) continue;
                error = ErrorOfErrno(errno, to);
                ok = false;
                break;
            }
            done += w;
        }
        if (!ok) break;
    }
    close(in);
    if (close(out) != 0 && ok) {
        error = ErrorOfErrno(errno, to);
        ok = false;
    }
    return ok;
}

}  // namespace

BOOL CreateDirectoryW(LPCWSTR pathName, LPSECURITY_ATTRIBUTES) {
    if (DWORD e = host::EnterCall("CreateDirectoryW")) return Fail(e);
    DWORD error = 0;
    std::string p = MapForCall(pathName, error);
    if (p.empty()) return Fail(error);
    if (mkdir(p.c_str(), 0777) != 0) return Fail(ErrorOfErrno(errno, p));
    return TRUE;
}

DWORD GetFileAttributesW(LPCWSTR fileName) {
    if (host::EnterCall("GetFileAttributesW")) return INVALID_FILE_ATTRIBUTES;
    DWORD error = 0;
    std::string p = MapForCall(fileName, error);
    if (p.empty()) {
        SetLastError(error);
        return INVALID_FILE_ATTRIBUTES;
    }
    struct stat st;
    if (!StatOf(p, st)) {
        SetLastError(ErrorOfErrno(errno, p));
        return INVALID_FILE_ATTRIBUTES;
    }
    if (S_ISDIR(st.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
    if (access(p.c_str(), W_OK) != 0) return FILE_ATTRIBUTE_READONLY;
    return FILE_ATTRIBUTE_NORMAL;
}

BOOL DeleteFileW(LPCWSTR fileName) {
    if (DWORD e = host::EnterCall("DeleteFileW")) return Fail(e);
    DWORD error = 0;
    std::string p = MapForCall(fileName, error);
    if (p.empty()) return Fail(error);
    struct stat st;
    if (lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return Fail(ERROR_ACCESS_DENIED);
    if (unlink(p.c_str()) != 0) return Fail(ErrorOfErrno(errno, p));
    return TRUE;
}

BOOL RemoveDirectoryW(LPCWSTR pathName) {
    if (DWORD e = host::EnterCall("RemoveDirectoryW")) return Fail(e);
    DWORD error = 0;
    std::string p = MapForCall(pathName, error);
    if (p.empty()) return Fail(error);
    struct stat st;
    if (lstat(p.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) return Fail(ERROR_DIRECTORY);
    if (rmdir(p.c_str()) != 0) return Fail(errno == EEXIST ? ERROR_DIR_NOT_EMPTY : ErrorOfErrno(errno, p));
    return TRUE;
}

BOOL CopyFileW(LPCWSTR existingFileName, LPCWSTR newFileName, BOOL failIfExists) {
    if (DWORD e = host::EnterCall("CopyFileW")) return Fail(e);
    DWORD error = 0;
    std::string from = MapForCall(existingFileName, error);
    if (from.empty()) return Fail(error);
    std::string to = MapForCall(newFileName, error);
    if (to.empty()) return Fail(error);
    struct stat st;
    if (!StatOf(from, st)) return Fail(ErrorOfErrno(errno, from));
    if (S_ISDIR(st.st_mode)) return Fail(ERROR_ACCESS_DENIED);
    struct stat target;
    if (StatOf(to, target)) {
        if (failIfExists) return Fail(ERROR_FILE_EXISTS);
        if (S_ISDIR(target.st_mode)) return Fail(ERROR_ACCESS_DENIED);
        if (target.st_dev == st.st_dev && target.st_ino == st.st_ino) return Fail(ERROR_SHARING_VIOLATION);
    }
    if (!CopyBytes(from, to, error)) return Fail(error);
    return TRUE;
}

BOOL MoveFileW(LPCWSTR existingFileName, LPCWSTR newFileName) {
    if (DWORD e = host::EnterCall("MoveFileW")) return Fail(e);
    DWORD error = 0;
    std::string from = MapForCall(existingFileName, error);
    if (from.empty()) return Fail(error);
    std::string to = MapForCall(newFileName, error);
    if (to.empty()) return Fail(error);
    struct stat st;
    if (lstat(from.c_str(), &st) != 0) return Fail(ErrorOfErrno(errno, from));
    struct stat target;
    // A target that differs only in case is the same entry on the platform: a rename.
    if (lstat(to.c_str(), &target) == 0 && !(target.st_dev == st.st_dev && target.st_ino == st.st_ino))
        return Fail(ERROR_ALREADY_EXISTS);
    if (rename(from.c_str(), to.c_str()) != 0) return Fail(ErrorOfErrno(errno, to));
    return TRUE;
}

namespace host {
namespace files {

void Reset() {
    detail::ResetRoot();
    detail::ResetFolders();
}

namespace {
struct RegisterFilesReset {
    RegisterFilesReset() { host::RegisterReset(&host::files::Reset); }
} g_registerFilesReset;
}  // namespace

}  // namespace files
}  // namespace host
