// Streams over Windows paths for code that reads and writes whole files.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "Files.h"
#include "FilesInternal.h"
#include "LastError.h"
#include "SimMachine.h"

namespace host {
namespace files {
namespace {

// The platform calls these stand for, as failure injection names them.
constexpr const char* kOpenCall = "CreateFileW";
constexpr const char* kReadCall = "ReadFile";
constexpr const char* kWriteCall = "WriteFile";

// The mapped path for a stream, with the last error set on refusal.
std::string MapForStream(const std::u16string& windowsPath) {
    DWORD error = 0;
    std::string p = detail::MapForCall(windowsPath, error);
    if (p.empty()) SetLastError(error);
    return p;
}

void SetOpenError(const std::string& p) {
    int err = errno;
    struct stat st;
    if (stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) err = EISDIR;
    SetLastError(detail::ErrorOfErrno(err, p));
}

template <class Stream>
bool OpenOn(Stream& stream, const std::u16string& windowsPath, std::ios::openmode mode) {
    if (EnterCall(kOpenCall)) return false;
    std::string p = MapForStream(windowsPath);
    if (p.empty()) return false;
    struct stat st;
    if (stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    errno = 0;
    stream.open(p, mode);
    if (!stream.is_open()) {
        SetOpenError(p);
        return false;
    }
    return true;
}

}  // namespace

FILE* OpenFile(const std::u16string& windowsPath, const char* mode) {
    if (!mode || !*mode) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (EnterCall(kOpenCall)) return nullptr;
    std::string p = MapForStream(windowsPath);
    if (p.empty()) return nullptr;
    struct stat st;
    if (stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    FILE* f = std::fopen(p.c_str(), mode);
    if (!f) SetOpenError(p);
    return f;
}

bool OpenStream(std::fstream& stream, const std::u16string& windowsPath, std::ios::openmode mode) {
    return OpenOn(stream, windowsPath, mode);
}

bool OpenStream(std::ifstream& stream, const std::u16string& windowsPath, std::ios::openmode mode) {
    return OpenOn(stream, windowsPath, mode | std::ios::in);
}

bool OpenStream(std::ofstream& stream, const std::u16string& windowsPath, std::ios::openmode mode) {
    return OpenOn(stream, windowsPath, mode | std::ios::out);
}

bool ReadWholeFile(const std::u16string& windowsPath, std::string& bytes) {
    bytes.clear();
    FILE* f = OpenFile(windowsPath, "rb");
    if (!f) return false;
    char buf[65536];
    bool ok = true;
    if (DWORD error = EnterCall(kReadCall)) {
        std::fclose(f);
        SetLastError(error);
        return false;
    }
    while (true) {
        size_t n = std::fread(buf, 1, sizeof buf, f);
        bytes.append(buf, n);
        if (n < sizeof buf) {
            if (std::ferror(f)) ok = false;
            break;
        }
    }
    std::fclose(f);
    if (!ok) {
        bytes.clear();
        SetLastError(ERROR_READ_FAULT);
    }
    return ok;
}

bool ReadFileHead(const std::u16string& windowsPath, size_t count, std::string& bytes) {
    bytes.assign(count, '\0');
    FILE* f = OpenFile(windowsPath, "rb");
    if (!f) {
        bytes.clear();
        return false;
    }
    const size_t n = std::fread(bytes.data(), 1, count, f);
    const bool ok = n == count || !std::ferror(f);
    std::fclose(f);
    bytes.resize(ok ? n : 0);
    if (!ok) SetLastError(ERROR_READ_FAULT);
    return ok;
}

bool WriteWholeFile(const std::u16string& windowsPath, const std::string& bytes) {
    FILE* f = OpenFile(windowsPath, "wb");
    if (!f) return false;
    if (DWORD error = EnterCall(kWriteCall)) {
        std::fclose(f);
        SetLastError(error);
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (std::fclose(f) != 0) ok = false;
    if (!ok) SetLastError(ERROR_WRITE_FAULT);
    return ok;
}

bool WriteStream(std::ostream& stream, const char* bytes, std::size_t size) {
    if (EnterCall(kWriteCall)) return false;
    stream.write(bytes, static_cast<std::streamsize>(size));
    if (!stream) {
        SetLastError(ERROR_WRITE_FAULT);
        return false;
    }
    return true;
}

}  // namespace files
}  // namespace host
