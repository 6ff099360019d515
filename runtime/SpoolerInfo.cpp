#include "SpoolerInfo.h"

#include <cstring>
#include <new>

#include "DevMode.h"
#include "HostCallFailure.h"
#include "LastError.h"
#include "Log.h"
#include "Module.h"
#include "SpoolerInfoTexts.h"
#include "Spooler.h"
#include "SystemInfo.h"

namespace t = spoolertext;

namespace {

// Handles go into 32-bit log fields ("%x", "%d").
DWORD HandleNumber(HANDLE h) { return static_cast<DWORD>(reinterpret_cast<uintptr_t>(h)); }

// A text pointer of a spooler record; null reads as empty.
CString TextOf(LPCWSTR text) { return CString(text ? text : u""); }

// One spooler record in a buffer of its own: the size query, the allocation
// and the read, with the caller's WARN lines. The buffer is freed by the
// destructor on every path.
class RecordBuffer {
public:
    ~RecordBuffer() { delete[] m_data; }
    BYTE* Data() const { return m_data; }
    DWORD Size() const { return m_size; }

    template <class Query>
    bool Read(Query query, const CString& label, HANDLE h, const char16_t* neededText, const char16_t* allocText,
              const char16_t* readText, const char16_t* call) {
        DWORD needed = 0;
        query(nullptr, 0, &needed);
        if (needed == 0) {
            const DWORD error = GetLastError();
            Log(LOG_WARN, 0, label, neededText, HandleNumber(h));
            LogHostCallFailure(label, call, error, t::kRecordNotRead);
            return false;
        }
        m_data = new (std::nothrow) BYTE[needed];
        if (!m_data) {
            Log(LOG_WARN, 0, label, allocText);
            return false;
        }
        std::memset(m_data, 0, needed);
        m_size = needed;
        DWORD got = 0;
        if (!query(m_data, needed, &got)) {
            const DWORD error = GetLastError();
            Log(LOG_WARN, 0, label, readText, HandleNumber(h));
            LogHostCallFailure(label, call, error, t::kRecordNotRead);
            delete[] m_data;
            m_data = nullptr;
            m_size = 0;
            return false;
        }
        return true;
    }

private:
    BYTE* m_data = nullptr;
    DWORD m_size = 0;
};

bool SamePrinterName(const CString& a, const CString& b) { return !a.IsEmpty() && a.CompareNoCase(b) == 0; }

// The name of the printer a handle names, read quietly (level 4 is the
// smallest record that carries it); empty when it cannot be read.
CString PrinterNameOf(HANDLE h) {
    if (!h) return CString();
    DWORD needed = 0;
    GetPrinterW(h, 4, nullptr, 0, &needed);
    if (needed < sizeof(PRINTER_INFO_4W)) return CString();
    BYTE* data = new (std::nothrow) BYTE[needed];
    if (!data) return CString();
    CString name;
    if (GetPrinterW(h, 4, data, needed, &needed))
        name = TextOf(reinterpret_cast<const PRINTER_INFO_4W*>(data)->pPrinterName);
    delete[] data;
    return name;
}

// The level-2 record of the job; false after its WARN line.
bool ReadJob(HANDLE h, DWORD jobId, RecordBuffer& record) {
    if (!record.Read([&](BYTE* d, DWORD cb, DWORD* needed) { return GetJobW(h, jobId, 2, d, cb, needed); },
                     t::kGetJobInfo, h, t::kNeededSizeJob, t::kAllocJob, t::kReadJob, u"GetJobW"))
        return false;
    if (record.Size() < sizeof(JOB_INFO_2W)) {
        Log(LOG_WARN, 0, t::kGetJobInfo, t::kReadJob, HandleNumber(h));
        return false;
    }
    return true;
}

const char16_t* JobFieldName(int field) {
    return field >= JOBINFO_MACHINENAME && field <= JOBINFO_TOTALPAGES ? t::kJobFieldNames[field] : u"";
}

CString WithoutLeadingBackslashes(const CString& text) {
    int i = 0;
    while (i < text.GetLength() && text[i] == u'\\') ++i;
    return text.Mid(i);
}

}  // namespace

CSpoolerInfo::CSpoolerInfo() {
    OSVERSIONINFOEXW version{};
    version.dwOSVersionInfoSize = sizeof(version);
    if (GetVersionExW(reinterpret_cast<LPOSVERSIONINFOW>(&version))) {
        m_bVistaOrLater = version.dwMajorVersion >= 6 ? TRUE : FALSE;
    } else {
        // Every system the driver installs on is Vista or later; taking an
        // unreadable version as older would drop settings such as duplex.
        LogHostCallFailure(t::kSpoolerInfo, u"GetVersionExW", GetLastError(), t::kAssumeVistaOrLater);
        m_bVistaOrLater = TRUE;
    }
}

CSpoolerInfo::~CSpoolerInfo() = default;

HANDLE CSpoolerInfo::SetPrinterHandle(HANDLE hPrinter, BOOL /*bRestore*/) {
    Log(LOG_INFO, 0, t::kSetPrinterHandle, t::kHandle, HandleNumber(hPrinter));
    // What was read for one printer must not answer for another: when the
    // new handle names another printer (or the old one can no longer be
    // identified), the caches go.
    if (hPrinter != m_hPrinter && HasPrinterCaches()) {
        const CString oldName = PrinterNameOf(m_hPrinter);
        const CString newName = PrinterNameOf(hPrinter);
        if (!SamePrinterName(oldName, newName)) {
            Log(LOG_INFO, 0, t::kSetPrinterHandle, t::kPrinterChanged, oldName, newName);
            FlushPrinterCaches();
        }
    }
    HANDLE previous = m_hPrinter ? m_hPrinter : hPrinter;
    m_hPrinter = hPrinter;
    return previous;
}

CString CSpoolerInfo::GetPrinterNameOf(HANDLE hPrinter) { return PrinterNameOf(hPrinter); }

void CSpoolerInfo::SetJobId(DWORD dwJobId) {
    Log(LOG_INFO, 0, t::kSetJobId, t::kJobId, dwJobId);
    m_dwJobId = dwJobId;
}

SPrinterInfo& CSpoolerInfo::Record(Level level) {
    return level == LEVEL2 ? m_PrinterInfo2 : level == LEVEL4 ? m_PrinterInfo4 : m_PrinterInfo5;
}

BOOL CSpoolerInfo::RetrievePrinterInfo(Level level) {
    const CString label = level == LEVEL2 ? t::kRetrievePrinterInfo2
                          : level == LEVEL4 ? t::kRetrievePrinterInfo4
                                            : t::kRetrievePrinterInfo5;
    const char16_t* neededText = level == LEVEL2 ? t::kNeededSize2 : level == LEVEL4 ? t::kNeededSize4 : t::kNeededSize5;
    const char16_t* allocText = level == LEVEL2 ? t::kAlloc2 : level == LEVEL4 ? t::kAlloc4 : t::kAlloc5;
    const size_t recordSize = level == LEVEL2   ? sizeof(PRINTER_INFO_2W)
                              : level == LEVEL4 ? sizeof(PRINTER_INFO_4W)
                                                : sizeof(PRINTER_INFO_5W);
    HANDLE h = m_hPrinter;
    RecordBuffer buffer;
    BOOL ok = FALSE;
    if (buffer.Read([&](BYTE* data, DWORD size, DWORD* needed) { return GetPrinterW(h, level, data, size, needed); },
                    label, h, neededText, allocText, t::kReadPrinter, u"GetPrinterW")) {
        if (buffer.Size() < recordSize) {
            // A record shorter than its structure cannot be read safely.
            Log(LOG_WARN, 0, label, t::kReadPrinter, HandleNumber(h));
        } else {
            SPrinterInfo& r = Record(level);
            if (level == LEVEL2) {
                const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.Data());
                r.dwAttributes = info->Attributes;
                r.strPortName = TextOf(info->pPortName);
                r.strDriverName = TextOf(info->pDriverName);
                r.strPrinterName = TextOf(info->pPrinterName);
                Log(LOG_INFO, 0, label, t::kInfo2Attributes, r.dwAttributes);
                Log(LOG_INFO, 0, label, t::kInfo2Port, r.strPortName);
                Log(LOG_INFO, 0, label, t::kInfo2Driver, r.strDriverName);
                Log(LOG_INFO, 0, label, t::kInfo2Printer, r.strPrinterName);
            } else if (level == LEVEL4) {
                const auto* info = reinterpret_cast<const PRINTER_INFO_4W*>(buffer.Data());
                r.dwAttributes = info->Attributes;
                if (info->pServerName) r.bServerName = TRUE;
                Log(LOG_INFO, 0, label, t::kInfo4ServerName, r.bServerName);
            } else {
                const auto* info = reinterpret_cast<const PRINTER_INFO_5W*>(buffer.Data());
                r.dwAttributes = info->Attributes;
                Log(LOG_INFO, 0, label, t::kInfo5Attributes, r.dwAttributes);
            }
            ok = TRUE;
        }
    }
    Log(LOG_INFO, 0, label, t::kRetValue, ok);
    return ok;
}

BOOL CSpoolerInfo::EnsureRecord(Level level) {
    SPrinterInfo& r = Record(level);
    if (!r.bValid) r.bValid = RetrievePrinterInfo(level);
    return r.bValid;
}

BOOL CSpoolerInfo::GetPrinterInfo2(int field, CString& value) {
    Log(LOG_INFO, 0, t::kGetPrinterInfo2, u"");
    value.Empty();
    if (!EnsureRecord(LEVEL2)) return FALSE;
    switch (field) {
        case PRINTERINFO_PORTNAME: value = m_PrinterInfo2.strPortName; break;
        case PRINTERINFO_DRIVERNAME: value = m_PrinterInfo2.strDriverName; break;
        case PRINTERINFO_PRINTERNAME: value = m_PrinterInfo2.strPrinterName; break;
        default:
            Log(LOG_WARN, 0, t::kGetPrinterInfo2, t::kUnknownPrinterField, field);
            return FALSE;
    }
    Log(LOG_INFO, 0, t::kGetPrinterInfo2, t::kFieldText, value);
    return TRUE;
}

BOOL CSpoolerInfo::GetPrinterInfo2(int field, DWORD& value) {
    Log(LOG_INFO, 0, t::kGetPrinterInfo2, u"");
    if (!EnsureRecord(LEVEL2)) return FALSE;
    if (field != PRINTERINFO_ATTRIBUTES) {
        Log(LOG_WARN, 0, t::kGetPrinterInfo2, t::kUnknownPrinterField, field);
        return FALSE;
    }
    value = m_PrinterInfo2.dwAttributes;
    Log(LOG_INFO, 0, t::kGetPrinterInfo2, t::kFieldNumber, value);
    return TRUE;
}

BOOL CSpoolerInfo::GetPrinterInfo2(int field, WORD& size, BYTE* buffer) {
    Log(LOG_INFO, 0, t::kGetPrinterInfo2, u"");
    HANDLE h = m_hPrinter;
    RecordBuffer record;
    if (!record.Read([&](BYTE* data, DWORD cb, DWORD* needed) { return GetPrinterW(h, 2, data, cb, needed); },
                     t::kGetPrinterInfo2, h, t::kNeededSize2, t::kAlloc2, t::kReadPrinter, u"GetPrinterW"))
        return FALSE;
    if (field != PRINTERINFO_DEVMODE) {
        Log(LOG_WARN, 0, t::kGetPrinterInfo2, t::kUnknownPrinterField, field);
        return FALSE;
    }
    // The DEVMODE lies inside the record's buffer; its stated sizes must
    // stay inside it too, or nothing is copied.
    const BYTE* begin = record.Data();
    const BYTE* end = begin + record.Size();
    const BYTE* devMode = record.Size() >= sizeof(PRINTER_INFO_2W)
                              ? reinterpret_cast<const BYTE*>(reinterpret_cast<const PRINTER_INFO_2W*>(begin)->pDevMode)
                              : nullptr;
    const size_t headerEnd = offsetof(DEVMODEW, dmFields);
    if (!devMode || devMode < begin || devMode > end || static_cast<size_t>(end - devMode) < headerEnd) {
        Log(LOG_WARN, 0, t::kGetPrinterInfo2, t::kDevModeMissing);
        return FALSE;
    }
    WORD dmSize = 0, dmDriverExtra = 0;
    std::memcpy(&dmSize, devMode + offsetof(DEVMODEW, dmSize), sizeof(WORD));
    std::memcpy(&dmDriverExtra, devMode + offsetof(DEVMODEW, dmDriverExtra), sizeof(WORD));
    const DWORD full = static_cast<DWORD>(dmSize) + dmDriverExtra;
    if (full < headerEnd || full > 0xFFFF || static_cast<size_t>(end - devMode) < full) {
        Log(LOG_WARN, 0, t::kGetPrinterInfo2, t::kDevModeMissing);
        return FALSE;
    }
    if (size == 0) {
        size = static_cast<WORD>(full);
        Log(LOG_INFO, 0, t::kGetPrinterInfo2, t::kDevModeSizeRequest, full);
        return TRUE;
    }
    if (size == full && buffer) {
        std::memcpy(buffer, devMode, full);
        Log(LOG_INFO, 0, t::kGetPrinterInfo2, t::kDevModeRetrieved);
        return TRUE;
    }
    Log(LOG_WARN, 0, t::kGetPrinterInfo2, t::kDevModeMismatch, size, full);
    return FALSE;
}

BOOL CSpoolerInfo::GetPrinterInfo4(int field, BOOL& value) {
    Log(LOG_INFO, 0, t::kGetPrinterInfo4, u"");
    value = FALSE;
    if (!EnsureRecord(LEVEL4)) return FALSE;
    if (field != PRINTERINFO_SERVERNAME) {
        Log(LOG_WARN, 0, t::kGetPrinterInfo4, t::kUnknownPrinterField, field);
        return FALSE;
    }
    value = m_PrinterInfo4.bServerName;
    Log(LOG_INFO, 0, t::kGetPrinterInfo4, t::kFieldFlag, value);
    return TRUE;
}

BOOL CSpoolerInfo::GetPrinterInfo4(int field, DWORD& value) {
    Log(LOG_INFO, 0, t::kGetPrinterInfo4, u"");
    value = 0;
    if (!EnsureRecord(LEVEL4)) return FALSE;
    if (field != PRINTERINFO_ATTRIBUTES) {
        Log(LOG_WARN, 0, t::kGetPrinterInfo4, t::kUnknownPrinterField, field);
        return FALSE;
    }
    value = m_PrinterInfo4.dwAttributes;
    Log(LOG_INFO, 0, t::kGetPrinterInfo4, t::kFieldNumber, value);
    return TRUE;
}

BOOL CSpoolerInfo::GetPrinterInfo5(int field, DWORD& value) {
    Log(LOG_INFO, 0, t::kGetPrinterInfo5, u"");
    value = 0;
    if (!EnsureRecord(LEVEL5)) return FALSE;
    if (field != PRINTERINFO_ATTRIBUTES) {
        Log(LOG_WARN, 0, t::kGetPrinterInfo5, t::kUnknownPrinterField, field);
        return FALSE;
    }
    value = m_PrinterInfo5.dwAttributes;
    Log(LOG_INFO, 0, t::kGetPrinterInfo5, t::kFieldNumber, value);
    return TRUE;
}

void CSpoolerInfo::FlushPrinterInfo() {
    m_PrinterInfo2.Clear();
    m_PrinterInfo4.Clear();
    m_PrinterInfo5.Clear();
}

void CSpoolerInfo::FlushPrinterCaches() {
    FlushPrinterInfo();
    m_strPrinterRegPath.Empty();
    m_strUserTemplatePath.Empty();
    m_strOldUserTemplatePath.Empty();
}

bool CSpoolerInfo::HasPrinterCaches() const {
    return m_PrinterInfo2.bValid || m_PrinterInfo4.bValid || m_PrinterInfo5.bValid || !m_strPrinterRegPath.IsEmpty() ||
           !m_strUserTemplatePath.IsEmpty() || !m_strOldUserTemplatePath.IsEmpty();
}

BOOL CSpoolerInfo::IsThisLocalPrinter() {
    DWORD attributes = 0;
    BOOL result = FALSE;
    if (GetPrinterInfo4(PRINTERINFO_ATTRIBUTES, attributes))
        result = (attributes & PRINTER_ATTRIBUTE_LOCAL) ? TRUE : FALSE;
    Log(LOG_INFO, 0, t::kIsThisLocalPrinter, t::kReturned, result);
    return result;
}

BOOL CSpoolerInfo::IsPrinterShared() {
    Log(LOG_INFO, 0, t::kIsPrinterShared, u"");
    DWORD attributes = 0;
    BOOL result = FALSE;
    if (GetPrinterInfo5(PRINTERINFO_ATTRIBUTES, attributes))
        result = (attributes & PRINTER_ATTRIBUTE_SHARED) ? TRUE : FALSE;
    Log(LOG_INFO, 0, t::kIsPrinterShared, t::kReturned, result);
    return result;
}

BOOL CSpoolerInfo::IsThisPointAndPrint() {
    BOOL serverName = FALSE;
    BOOL result = FALSE;
    if (GetPrinterInfo4(PRINTERINFO_SERVERNAME, serverName))
        result = serverName ? TRUE : FALSE;
    else
        Log(LOG_WARN, 0, t::kIsThisPointAndPrint, t::kGetPrinterInfoFailed);
    Log(LOG_INFO, 0, t::kIsThisPointAndPrint, t::kReturned, result);
    return result;
}

BOOL CSpoolerInfo::GetPrinterRegPath(CString& path) {
    Log(LOG_INFO, 0, t::kGetPrinterRegPath, u"");
    path.Empty();
    if (!m_strPrinterRegPath.IsEmpty()) {
        Log(LOG_INFO, 0, t::kGetPrinterRegPath, t::kCachedValue, m_strPrinterRegPath);
        path = m_strPrinterRegPath;
        return TRUE;
    }
    Log(LOG_INFO, 0, t::kGetPrinterRegPath, t::kMHandle, HandleNumber(m_hPrinter));

    CString name;
    bool found = false;
    DWORD type = 0, needed = 0;
    GetPrinterDataExW(m_hPrinter, t::kDsKey, t::kUncValue, &type, nullptr, 0, &needed);
    if (needed > 0) {
        // Room for a terminating NUL whatever the stored value ends with.
        std::u16string text((needed + 1) / sizeof(char16_t) + 1, u'\0');
        DWORD got = 0;
        if (GetPrinterDataExW(m_hPrinter, t::kDsKey, t::kUncValue, &type, reinterpret_cast<BYTE*>(&text[0]), needed,
                              &got) == ERROR_SUCCESS &&
            (type == REG_SZ || type == REG_EXPAND_SZ)) {
            name = CString(text.c_str());
            // An empty network name would make the key of every printer.
            found = !WithoutLeadingBackslashes(name).IsEmpty();
            if (found) Log(LOG_INFO, 0, t::kGetPrinterRegPath, t::kFromDataEx, name);
        }
    }
    if (!found) {
        Log(LOG_INFO, 0, t::kGetPrinterRegPath, t::kDataExFailed);
        if (!GetPrinterInfo2(PRINTERINFO_PRINTERNAME, name)) {
            Log(LOG_WARN, 0, t::kGetPrinterRegPath, t::kInfo2Failed);
            return FALSE;
        }
        Log(LOG_INFO, 0, t::kGetPrinterRegPath, t::kFromInfo2, name);
    }
    path.Format(t::kRegPathFormat, t::kRegRoot, WithoutLeadingBackslashes(name));
    m_strPrinterRegPath = path;
    return TRUE;
}

BOOL CSpoolerInfo::GetDriverInfo(int field, CString& value) {
    Log(LOG_INFO, 0, t::kGetDriverInfo, u"");
    value.Empty();
    HANDLE h = m_hPrinter;
    RecordBuffer record;
    if (!record.Read(
            [&](BYTE* data, DWORD cb, DWORD* needed) { return GetPrinterDriverW(h, nullptr, 6, data, cb, needed); },
            t::kGetDriverInfo, h, t::kNeededSizeDriver, t::kAllocDriver, t::kReadDriver, u"GetPrinterDriverW"))
        return FALSE;
    if (record.Size() < sizeof(DRIVER_INFO_6W)) {
        Log(LOG_WARN, 0, t::kGetDriverInfo, t::kReadDriver, HandleNumber(h));
        return FALSE;
    }
    const auto* info = reinterpret_cast<const DRIVER_INFO_6W*>(record.Data());
    BOOL ok = FALSE;
    const char16_t* fieldName = u"";
    if (field == DRIVERINFO_DATAFILE || field == DRIVERINFO_PRODUCTNAME) {
        value = TextOf(field == DRIVERINFO_DATAFILE ? info->pDataFile : info->pName);
        fieldName = t::kDriverFieldNames[field];
        ok = TRUE;
    } else {
        Log(LOG_WARN, 0, t::kGetDriverInfo, t::kUnknownDriverField, field);
    }
    Log(LOG_INFO, 0, t::kGetDriverInfo, t::kRequestedText, fieldName, value);
    return ok;
}

BOOL CSpoolerInfo::GetJobInfo(int field, int& value) {
    Log(LOG_INFO, 0, t::kGetJobInfo, u"");
    value = 0;
    RecordBuffer record;
    if (!ReadJob(m_hPrinter, m_dwJobId, record)) return FALSE;
    BOOL ok = FALSE;
    if (field == JOBINFO_TOTALPAGES) {
        value = static_cast<int>(reinterpret_cast<const JOB_INFO_2W*>(record.Data())->TotalPages);
        ok = TRUE;
    } else {
        Log(LOG_WARN, 0, t::kGetJobInfo, t::kUnknownJobField, field);
    }
    Log(LOG_INFO, 0, t::kGetJobInfo, t::kRequestedNumber, JobFieldName(field), value);
    return ok;
}

BOOL CSpoolerInfo::GetJobInfo(int field, SYSTEMTIME& value) {
    Log(LOG_INFO, 0, t::kGetJobInfo, u"");
    value = SYSTEMTIME{};
    RecordBuffer record;
    if (!ReadJob(m_hPrinter, m_dwJobId, record)) return FALSE;
    BOOL ok = FALSE;
    if (field == JOBINFO_SUBMITTED) {
        value = reinterpret_cast<const JOB_INFO_2W*>(record.Data())->Submitted;
        ok = TRUE;
    } else {
        Log(LOG_WARN, 0, t::kGetJobInfo, t::kUnknownJobField, field);
    }
    CString when;
    when.Format(t::kSubmittedValue, value.wDay, value.wMonth, value.wYear, value.wHour, value.wMinute, value.wSecond);
    Log(LOG_INFO, 0, t::kGetJobInfo, t::kRequestedText, JobFieldName(field), when);
    return ok;
}

BOOL CSpoolerInfo::GetJobInfo(int field, CString& value) {
    Log(LOG_INFO, 0, t::kGetJobInfo, u"");
    value.Empty();
    RecordBuffer record;
    if (!ReadJob(m_hPrinter, m_dwJobId, record)) return FALSE;
    const auto* info = reinterpret_cast<const JOB_INFO_2W*>(record.Data());
    BOOL ok = TRUE;
    switch (field) {
        case JOBINFO_MACHINENAME: value = TextOf(info->pMachineName); break;
        case JOBINFO_USERNAME: value = TextOf(info->pUserName); break;
        case JOBINFO_PARAMETERS: value = TextOf(info->pParameters); break;
        case JOBINFO_DOCUMENT: value = TextOf(info->pDocument); break;
        default:
            Log(LOG_WARN, 0, t::kGetJobInfo, t::kUnknownJobField, field);
            ok = FALSE;
    }
    Log(LOG_INFO, 0, t::kGetJobInfo, t::kRequestedText, JobFieldName(field), value);
    return ok;
}

void CSpoolerInfo::GetEXEname(CString& name) {
    char16_t path[MAX_PATH + 1] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0) LogHostCallFailure(t::kGetEXEname, u"GetModuleFileNameW", GetLastError(), t::kProcessNameEmpty);
    CString full(path, static_cast<int>(length < MAX_PATH ? length : MAX_PATH));
    const int slash = full.ReverseFind(u'\\');
    name = slash >= 0 ? full.Mid(slash + 1) : full;
    Log(LOG_INFO, 0, t::kGetEXEname, t::kText, name);
}

int CSpoolerInfo::GetMeasurementSystem() {
    if (m_iMeasurementSystem == 0) {
        // Metric only when the locale says so; a locale that cannot be read
        // counts as U.S. and is asked again by the next call.
        int system = 2;
        bool read = false;
        const int needed = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, nullptr, 0);
        if (needed > 0) {
            std::u16string text(static_cast<size_t>(needed) + 1, u'\0');
            if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, &text[0], needed) > 0) {
                read = true;
                if (text[0] == u'0') system = 1;
            }
        }
        if (!read) return system;
        m_iMeasurementSystem = system;
    }
    return m_iMeasurementSystem;
}

BOOL CSpoolerInfo::ReadAttributes(DWORD& attributes, int& levelUsed) {
    levelUsed = 2;
    if (GetPrinterInfo2(PRINTERINFO_ATTRIBUTES, attributes)) return TRUE;
    levelUsed = 5;
    return GetPrinterInfo5(PRINTERINFO_ATTRIBUTES, attributes);
}

BOOL CSpoolerInfo::AdvancedPrintingFeaturesEnabled() {
    Log(LOG_INFO, 0, t::kAdvancedPrintingFeaturesEnabled, u"");
    DWORD attributes = 0;
    int level = 0;
    if (ReadAttributes(attributes, level)) {
        if (attributes & PRINTER_ATTRIBUTE_RAW_ONLY) m_bAdvancedPrintingFeatures = FALSE;
        Log(LOG_INFO, 0, t::kAdvancedPrintingFeaturesEnabled, level == 2 ? t::kOnInfo2 : t::kOnInfo5,
            m_bAdvancedPrintingFeatures);
    }
    Log(LOG_INFO, 0, t::kAdvancedPrintingFeaturesEnabled, t::kValue, m_bAdvancedPrintingFeatures);
    return m_bAdvancedPrintingFeatures;
}

BOOL CSpoolerInfo::DirectlyToPrinterEnabled() {
    Log(LOG_INFO, 0, t::kDirectlyToPrinterEnabled, u"");
    DWORD attributes = 0;
    int level = 0;
    if (ReadAttributes(attributes, level)) {
        if (attributes & PRINTER_ATTRIBUTE_DIRECT) m_bDirectlyToPrinter = TRUE;
        Log(LOG_INFO, 0, t::kDirectlyToPrinterEnabled, level == 2 ? t::kOnInfo2 : t::kOnInfo5, m_bDirectlyToPrinter);
    }
    Log(LOG_INFO, 0, t::kDirectlyToPrinterEnabled, t::kValue, m_bDirectlyToPrinter);
    return m_bDirectlyToPrinter;
}

BOOL CSpoolerInfo::PrintAfterSpoolEnabled() {
    Log(LOG_INFO, 0, t::kPrintAfterSpoolEnabled, u"");
    DWORD attributes = 0;
    int level = 0;
    if (ReadAttributes(attributes, level) && !(attributes & PRINTER_ATTRIBUTE_QUEUED)) m_bPrintAfterSpool = FALSE;
    Log(LOG_INFO, 0, t::kPrintAfterSpoolEnabled, t::kValue, m_bPrintAfterSpool);
    return m_bPrintAfterSpool;
}

void CSpoolerInfo::ThisIsForDeviceProperties(BOOL flag) {
    Log(LOG_INFO, 0, t::kThisIsForDeviceProperties, t::kText, flag ? t::kTrue : t::kFalse);
    m_bForDeviceProperties = flag;
}

BOOL CSpoolerInfo::IsThisForDeviceProperties() {
    Log(LOG_INFO, 0, t::kIsThisForDeviceProperties, t::kText, m_bForDeviceProperties ? t::kTrue : t::kFalse);
    return m_bForDeviceProperties;
}

BOOL CSpoolerInfo::IsThisInExplorer() {
    CString name;
    GetEXEname(name);
    return name.CompareNoCase(t::kExplorer) == 0 ? TRUE : FALSE;
}

HMODULE CSpoolerInfo::GetEXEHandle() { return GetModuleHandleW(nullptr); }
