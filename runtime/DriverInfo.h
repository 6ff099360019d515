// Where the driver's files are: this library's module handle, the driver
// folder (the folder this library was loaded from), the user's template
// folder, and the names of the XML settings files of the printer model
// (colour modes, job-box destinations, media catalog). One instance per
// process, built right after the logger when the library loads; its
// constructor is the first to fill the logger's module and execution
// context. Shared by all threads: after construction it only reads its
// members and uses the calling thread's own objects, so it takes no lock.
#pragma once

#include "CString.h"
#include "WinTypes.h"

class CDriverInfo {
public:
    CDriverInfo();
    virtual ~CDriverInfo();
    CDriverInfo(const CDriverInfo&) = delete;
    CDriverInfo& operator=(const CDriverInfo&) = delete;

    // The library's instance; before the library has built one (or after it
    // was destroyed) an instance made on first use that lives until exit.
    static CDriverInfo& Instance();

    // This library's own module handle (for its file name and version).
    HMODULE GetModuleHandle() const { return m_hModule; }

    // Sets the driver folder from the logger's module context.
    void LoadPrinterDriverPath();
    // The driver folder with its trailing backslash.
    const CString& GetPrinterDriverPath() const { return m_strPrinterDriverPath; }

    // The user's template folder with a trailing backslash, created when
    // missing; empty when not even the documents folder is known. Computed
    // afresh at every call for the thread's current printer and store.
    CString GetUserPath();

    // Model code, tag, driver-kind letter, name suffix and ".Xyl".
    CString BuildSettingsFileName(const CString& tag);
    // The full name of the tag's file in the user's template folder, else in
    // the driver folder; empty when it is in neither.
    CString GetFullFilenameToRead(CString tag);
    // The full name of the tag's file in the user's template folder (created
    // when missing), else in the driver folder.
    CString GetFullFilenameToWrite(CString tag);

    // The tag's file in the driver folder (TRUE) or the user's template
    // folder (FALSE); the file need not exist.
    CString GetColourModeFilename(BOOL bDriverFolder);
    CString GetJobVaultFilename(BOOL bDriverFolder);
    CString GetMediaCatalogFilename(BOOL bDriverFolder);

    CString GetColourModeFilenameToRead();
    CString GetMediaCatalogFilenameToRead();
    // The same answer through an out-parameter, for callers written that way.
    void GetMediaCatalogFilenameToRead(CString& name);
    CString GetMusFilenameToRead();

    CString GetColourModeFilenameToWrite();
    CString GetMediaCatalogFilenameToWrite();
    CString GetMusFilenameToWrite();

private:
    CString FilenameIn(BOOL bDriverFolder, const CString& tag);

    HMODULE m_hModule = nullptr;
    CString m_strPrinterDriverPath;
};
