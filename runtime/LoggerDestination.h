// Where the log writer thread puts its lines: a rotating set of text files
// in a fixed folder, each opened with a header block and closed with a
// trailer block. Used by the writer thread only.
#pragma once

#include <fstream>
#include <string>

#include "WinTypes.h"

class CDebugInfo;

namespace util {

class ILoggerDestination {
public:
    virtual ~ILoggerDestination() = default;
    virtual void Write(const std::string& line) = 0;
    virtual void WriteHeader() = 0;
};

class LoggerFileDestination : public ILoggerDestination {
public:
    // Names the files folder + prefix + "_YYYYMMDD_HHMMSS" (local time, with
    // the hour moved on by 2) + "_NNN.txt", opens the first for appending and
    // writes its header block.
    LoggerFileDestination(const std::string& folder, const std::string& prefix, DWORD maximumSize,
                          int fileCount, const std::string& header, const std::string& trailer);
    // Writes the trailer block and closes the file.
    ~LoggerFileDestination() override;
    LoggerFileDestination(const LoggerFileDestination&) = delete;
    LoggerFileDestination& operator=(const LoggerFileDestination&) = delete;

    // Appends the line; once the counted size reaches the maximum, closes
    // the file with its trailer and continues in the next file of the
    // rotation, which is truncated.
    void Write(const std::string& line) override;
    // Writes the header block unless the current file already has it.
    void WriteHeader() override;

    const std::string& CurrentPath() const { return m_strCurrentPath; }
    DWORD BytesWritten() const { return m_dwBytesWritten; }

private:
    std::string IndexedPath() const;
    void Open(std::ios::openmode mode);
    // A block as it lies on disk (CR LF line ends).
    static std::string OnDisk(const std::string& block);
    bool CurrentFileBeginsWith(const std::string& bytes) const;
    void WriteBlock(const std::string& block);  // text-mode line ends, counted as one byte
    std::string Dashes() const;

    DWORD m_dwBytesWritten = 0;
    DWORD m_dwMaximumSize;
    int m_iFileCounter = 0;
    int m_iFileCount;
    std::string m_strBasePath;
    std::string m_strCurrentPath;
    std::ofstream m_file;
    std::string m_strHeader;
    std::string m_strTrailer;
    bool m_bHeaderWritten = false;  // the current file already begins with its header block
};

class LoggerDestinationFactory {
public:
    virtual ~LoggerDestinationFactory() = default;
    // A new file destination for the process (owned by the caller): folder
    // "C:\logs\", prefix from the DLL's and the process's names, 1 MiB per
    // file, four files.
    ILoggerDestination* Create(CDebugInfo& logger);
};

}  // namespace util
