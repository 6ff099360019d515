// The thread's window on the spooler for the printer of the current call:
// the printer handle, cached printer records, driver and job queries, the
// page counter of the job, the user's printer key path, and a few facts
// about the process and the user (file name, measurement system, Windows
// version). One instance per thread, in the thread's global set.
#pragma once

#include "CString.h"
#include "WinStructs.h"
#include "WinTypes.h"

// Field selectors; the queries take them as plain integers.
enum ePrinterInfoField {
    PRINTERINFO_PORTNAME = 0,
    PRINTERINFO_DRIVERNAME = 1,
    PRINTERINFO_DEVMODE = 2,
    PRINTERINFO_PRINTERNAME = 3,
    PRINTERINFO_SERVERNAME = 4,
    PRINTERINFO_ATTRIBUTES = 5
};

enum eDriverinfoField { DRIVERINFO_DATAFILE = 0, DRIVERINFO_PRODUCTNAME = 1 };

// Field selectors of the printer's port (GetPortInfo).
enum ePortinfoField {
    PORTINFO_PORTNAME = 0,
    PORTINFO_DESCRIPTION = 1,
    PORTINFO_TYPESTRING = 2,  // the port type bits as words
    PORTINFO_MONITORNAME = 3
};

enum eJobinfoField {
    JOBINFO_MACHINENAME = 0,
    JOBINFO_USERNAME = 1,
    JOBINFO_PARAMETERS = 2,
    JOBINFO_DOCUMENT = 3,
    JOBINFO_SUBMITTED = 4,
    JOBINFO_TOTALPAGES = 5
};

// The cached form of one spooler record.
struct SPrinterInfo {
    BOOL bValid = FALSE;       // FALSE makes the next query read the record
    BOOL bServerName = FALSE;  // level 4: the printer is a connection to a print server
    DWORD dwAttributes = 0;
    CString strPortName;
    CString strDriverName;
    CString strPrinterName;

    void Clear() { *this = SPrinterInfo(); }
};

class CSpoolerInfo {
public:
    CSpoolerInfo();
    virtual ~CSpoolerInfo();

    // Installs the handle of the current call and returns the one held
    // before (the new one when none was held). The flag has no effect.
    // A handle of another printer than the one the caches were read for
    // drops the cached records and the registry path.
    HANDLE SetPrinterHandle(HANDLE hPrinter, BOOL bRestore);
    HANDLE GetPrinterHandle() const { return m_hPrinter; }
    // The name of the printer a handle names, read without a log line; empty
    // when it cannot be read.
    static CString GetPrinterNameOf(HANDLE hPrinter);

    // The job the job queries ask about; 0 (no job known) makes them fail.
    void SetJobId(DWORD dwJobId);
    DWORD GetJobId() const { return m_dwJobId; }

    void ResetPageNr() { m_iPageNr = 0; }
    void IncrementPageNr() { ++m_iPageNr; }
    int GetPageNr() const { return m_iPageNr; }

    // Printer queries over the cached records.
    BOOL GetPrinterInfo2(int field, CString& value);
    BOOL GetPrinterInfo2(int field, DWORD& value);
    // The printer's DEVMODE, two calls: size 0 asks for the size; then a
    // buffer of exactly that size receives the bytes. Not cached.
    BOOL GetPrinterInfo2(int field, WORD& size, BYTE* buffer);
    BOOL GetPrinterInfo4(int field, BOOL& value);
    BOOL GetPrinterInfo4(int field, DWORD& value);
    BOOL GetPrinterInfo5(int field, DWORD& value);
    void FlushPrinterInfo();

    BOOL IsThisLocalPrinter();
    BOOL IsPrinterShared();
    BOOL IsThisPointAndPrint();

    // HKEY_CURRENT_USER key path of the printer's user settings; cached.
    BOOL GetPrinterRegPath(CString& path);

    BOOL GetDriverInfo(int field, CString& value);
    BOOL GetJobInfo(int field, int& value);
    BOOL GetJobInfo(int field, SYSTEMTIME& value);
    BOOL GetJobInfo(int field, CString& value);

    // The running process's file name without its folder.
    static void GetEXEname(CString& name);
    // 1 metric, 2 U.S.; the user's locale is read once per instance.
    int GetMeasurementSystem();
    BOOL IsVistaOrLater() const { return m_bVistaOrLater; }

    BOOL AdvancedPrintingFeaturesEnabled();
    BOOL DirectlyToPrinterEnabled();
    BOOL PrintAfterSpoolEnabled();
    void ThisIsForDeviceProperties(BOOL flag);
    BOOL IsThisForDeviceProperties();
    BOOL IsThisInExplorer();
    HMODULE GetEXEHandle();

    // ---- The printer's port and host name (SpoolerInfoPorts.cpp) ----------
    // A field of the printer's port in the machine's port list (read anew at
    // every call; of several entries with the port's name the last one
    // answers). TRUE when the port was found and the selector answered.
    BOOL GetPortInfo(int field, CString& value);
    // The network name of the printer, from its port: a Standard TCP/IP
    // port's registry values, else the kind of port its name and description
    // show. True when a host name was found; `hostName` is changed only then.
    bool GetPrinterHostName(CString& hostName);

    // ---- Template folders (SpoolerInfoTemplatePaths.cpp) ------------------
    // The renderer's folder under the user's template folder, with a trailing
    // backslash, created when missing; empty when there is no user's
    // template folder. Kept once found.
    CString GetUserTemplatePath();
    // The renderer's older folder there, with a trailing backslash, when it
    // exists; else empty, and asked anew at the next call.
    CString GetOldUserTemplatePath();

private:
    enum Level { LEVEL2 = 2, LEVEL4 = 4, LEVEL5 = 5 };

    BOOL RetrievePrinterInfo(Level level);
    BOOL EnsureRecord(Level level);
    SPrinterInfo& Record(Level level);
    // Reads the attributes of level 2, else of level 5; which one answered.
    BOOL ReadAttributes(DWORD& attributes, int& levelUsed);
    // Drops everything read for the installed printer.
    void FlushPrinterCaches();
    bool HasPrinterCaches() const;

    HANDLE m_hPrinter = nullptr;
    DWORD m_dwJobId = 0;
    BOOL m_bForDeviceProperties = FALSE;
    int m_iPageNr = 0;
    BOOL m_bDirectlyToPrinter = FALSE;
    BOOL m_bAdvancedPrintingFeatures = TRUE;
    BOOL m_bPrintAfterSpool = TRUE;
    CString m_strPrinterRegPath;
    CString m_strUserTemplatePath;
    CString m_strOldUserTemplatePath;
    SPrinterInfo m_PrinterInfo2;
    SPrinterInfo m_PrinterInfo4;
    SPrinterInfo m_PrinterInfo5;
    int m_iMeasurementSystem = 0;
    BOOL m_bVistaOrLater = FALSE;
};
