#include "Spooler.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <memory>

#include "JobQueue.h"
#include "LastError.h"
#include "SimMachine.h"
#include "Sync.h"

namespace {

using host::spooler::FormConfig;
using host::spooler::JobQueue;
using host::spooler::JobConfig;
using host::spooler::PortConfig;
using host::spooler::PrinterConfig;

// Names of printers, keys and values compare without regard to case.
std::u16string Fold(std::u16string_view s) {
    std::u16string out(s);
    for (auto& c : out)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return out;
}

struct DataValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> bytes;
};

// A printer's settings are kept as shared snapshots: a query takes them
// under the printer's lock and lays out its record after letting go of it,
// and a change puts a new snapshot in place.
struct Printer {
    // Settings and data change seldom, and queries take their locks shared.
    std::shared_mutex configLock;
    std::shared_mutex dataLock;
    std::shared_ptr<const PrinterConfig> config = std::make_shared<const PrinterConfig>();
    JobQueue jobs;
    // folded key -> folded value name -> value
    std::map<std::u16string, std::map<std::u16string, DataValue>> data;

    // The settings snapshot of the moment; it stays as it is however long
    // the caller keeps it.
    std::shared_ptr<const PrinterConfig> Config() {
        std::shared_lock<std::shared_mutex> g(configLock);
        return config;
    }
};

// The lock guards the lists of printers, ports and forms: every call takes
// it shared, and only adding or removing one of them takes it alone. What a
// printer holds is guarded by the printer's own lock.
struct State {
    std::shared_mutex lock;
    std::map<std::u16string, Printer> printers;  // by folded name
    std::vector<PortConfig> ports;
    std::vector<FormConfig> forms;
    // Forced "needed size 0" answers, under a lock of their own since queries
    // take them; `neededSizeZeroArmed` says whether any is set.
    std::mutex neededSizeZeroLock;
    std::map<std::string, int> neededSizeZero;
    std::atomic<bool> neededSizeZeroArmed{false};
};

State& S() {
    static State* s = new State;  // never destroyed: static destructors may still print
    return *s;
}

void Reset() {
    State& s = S();
    std::lock_guard<std::shared_mutex> g(s.lock);
    s.printers.clear();
    s.ports.clear();
    s.forms.clear();
    std::lock_guard<std::mutex> n(s.neededSizeZeroLock);
    s.neededSizeZero.clear();
    s.neededSizeZeroArmed.store(false, std::memory_order_release);
}

const bool kRegistered = (host::RegisterReset(&Reset), true);

// Lays out one record (or an array of records) followed by its texts and
// byte blocks, and writes it into the caller's buffer with every pointer
// aimed at the copy there.
class Blob {
public:
    explicit Blob(size_t headSize) : m_bytes(headSize, 0) { m_bytes.reserve(1024); }

    template <class T>
    void PutStruct(size_t at, const T& value) { std::memcpy(m_bytes.data() + at, &value, sizeof(T)); }

    // Text with its NUL; the pointer field at `field` will point at it.
    void Text(size_t field, std::u16string_view text) {
        Align(alignof(char16_t));
        const size_t at = m_bytes.size();
        m_bytes.resize(at + (text.size() + 1) * 2);
        BYTE* out = m_bytes.data() + at;
        for (char16_t c : text) {
            *out++ = static_cast<BYTE>(c & 0xFF);
            *out++ = static_cast<BYTE>(c >> 8);
        }
        out[0] = 0;
        out[1] = 0;
        m_fixups.push_back({field, at});
    }
    // Empty text gives a null pointer.
    void OptionalText(size_t field, std::u16string_view text) {
        if (!text.empty()) Text(field, text);
    }
    // A list of NUL-ended names, ended by an empty name.
    void MultiText(size_t field, const std::vector<std::u16string>& names) {
        std::u16string joined;
        for (const auto& n : names) { joined += n; joined += u'\0'; }
        Text(field, joined);  // Text adds the final NUL
    }
    // Bytes (a DEVMODE); empty gives a null pointer.
    void Bytes(size_t field, const std::vector<BYTE>& bytes) {
        if (bytes.empty()) return;
        Align(8);
        size_t at = m_bytes.size();
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        m_fixups.push_back({field, at});
    }

    DWORD Size() const { return static_cast<DWORD>(m_bytes.size()); }

    void CopyTo(BYTE* out) const {
        std::memcpy(out, m_bytes.data(), m_bytes.size());
        for (const auto& f : m_fixups) {
            BYTE* target = out + f.target;
            std::memcpy(out + f.field, &target, sizeof(target));
        }
    }

private:
    void Align(size_t a) { m_bytes.resize((m_bytes.size() + a - 1) / a * a, 0); }
    struct Fixup { size_t field; size_t target; };
    std::vector<BYTE> m_bytes;
    std::vector<Fixup> m_fixups;
};

// Takes one "needed size 0" answer of the call, when one is forced.
bool TakeNeededSizeZero(State& s, const char* call) {
    if (!s.neededSizeZeroArmed.load(std::memory_order_acquire)) return false;
    std::lock_guard<std::mutex> g(s.neededSizeZeroLock);
    auto it = s.neededSizeZero.find(call);
    if (it == s.neededSizeZero.end()) return false;
    if (it->second > 0 && --it->second == 0) s.neededSizeZero.erase(it);
    s.neededSizeZeroArmed.store(!s.neededSizeZero.empty(), std::memory_order_release);
    return true;
}

// The end of a record query: the size protocol over a built record.
BOOL Deliver(State& s, const char* call, const Blob& blob, LPBYTE out, DWORD cbBuf, LPDWORD pcbNeeded) {
    if (!pcbNeeded) { SetLastError(ERROR_INVALID_PARAMETER); return FALSE; }
    if (!out || cbBuf < blob.Size()) {
        *pcbNeeded = TakeNeededSizeZero(s, call) ? 0 : blob.Size();
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    *pcbNeeded = blob.Size();
    blob.CopyTo(out);
    return TRUE;
}

// What a printer handle stands for in the machine's handle table.
class PrinterHandle : public host::handles::Object {
public:
    explicit PrinterHandle(std::u16string folded) : printer(std::move(folded)) {}
    const char* Kind() const override { return kKind; }
    static constexpr const char* kKind = "Printer";
    const std::u16string printer;  // folded name
};

std::shared_ptr<PrinterHandle> HandleObject(HANDLE h) {
    return h ? host::handles::LookupAs<PrinterHandle>(h) : nullptr;
}

// A handle whose printer was removed meanwhile names nothing. The handle is
// looked up before the spooler's lock is taken (`HandleObject`), so that no
// thread waits for the handle table while it holds the spooler.
Printer* FromHandle(State& s, const std::shared_ptr<PrinterHandle>& o) {
    if (!o) return nullptr;
    auto p = s.printers.find(o->printer);
    return p == s.printers.end() ? nullptr : &p->second;
}

Printer* FromName(State& s, const std::u16string& name) {
    auto p = s.printers.find(Fold(name));
    return p == s.printers.end() ? nullptr : &p->second;
}

std::u16string KeyOf(const std::u16string& key) {
    return Fold(key.empty() ? std::u16string(host::spooler::kDriverDataKey) : key);
}

void BuildPrinterInfo2(const PrinterConfig& c, DWORD jobs, Blob& b) {
    PRINTER_INFO_2W r{};
    r.Attributes = c.attributes;
    r.Priority = 1;
    r.DefaultPriority = 1;
    r.Status = c.status;
    r.cJobs = jobs;
    b.PutStruct(0, r);
    b.OptionalText(offsetof(PRINTER_INFO_2W, pServerName), c.serverName);
    b.Text(offsetof(PRINTER_INFO_2W, pPrinterName), c.name);
    b.OptionalText(offsetof(PRINTER_INFO_2W, pShareName), c.shareName);
    b.Text(offsetof(PRINTER_INFO_2W, pPortName), c.portName);
    b.Text(offsetof(PRINTER_INFO_2W, pDriverName), c.driverName);
    b.Text(offsetof(PRINTER_INFO_2W, pComment), c.comment);
    b.Text(offsetof(PRINTER_INFO_2W, pLocation), c.location);
    b.Bytes(offsetof(PRINTER_INFO_2W, pDevMode), c.devMode);
    b.Text(offsetof(PRINTER_INFO_2W, pSepFile), u"");
    b.Text(offsetof(PRINTER_INFO_2W, pPrintProcessor), c.printProcessor);
    b.Text(offsetof(PRINTER_INFO_2W, pDatatype), c.dataType);
    b.Text(offsetof(PRINTER_INFO_2W, pParameters), c.parameters);
}

void BuildPrinterInfo4(const PrinterConfig& c, Blob& b) {
    PRINTER_INFO_4W r{};
    r.Attributes = c.attributes;
    b.PutStruct(0, r);
    b.Text(offsetof(PRINTER_INFO_4W, pPrinterName), c.name);
    b.OptionalText(offsetof(PRINTER_INFO_4W, pServerName), c.serverName);
}

void BuildPrinterInfo5(const PrinterConfig& c, Blob& b) {
    PRINTER_INFO_5W r{};
    r.Attributes = c.attributes;
    r.DeviceNotSelectedTimeout = 15000;
    r.TransmissionRetryTimeout = 45000;
    b.PutStruct(0, r);
    b.Text(offsetof(PRINTER_INFO_5W, pPrinterName), c.name);
    b.Text(offsetof(PRINTER_INFO_5W, pPortName), c.portName);
}

void BuildDriverInfo6(const PrinterConfig& c, Blob& b) {
    const auto& d = c.driver;
    DRIVER_INFO_6W r{};
    r.cVersion = d.version;
    r.ftDriverDate = d.driverDate;
    r.dwlDriverVersion = d.driverVersion;
    b.PutStruct(0, r);
    b.Text(offsetof(DRIVER_INFO_6W, pName), c.driverName);
    b.Text(offsetof(DRIVER_INFO_6W, pEnvironment), d.environment);
    b.Text(offsetof(DRIVER_INFO_6W, pDriverPath), d.driverPath);
    b.Text(offsetof(DRIVER_INFO_6W, pDataFile), d.dataFile);
    b.Text(offsetof(DRIVER_INFO_6W, pConfigFile), d.configFile);
    b.Text(offsetof(DRIVER_INFO_6W, pHelpFile), d.helpFile);
    b.MultiText(offsetof(DRIVER_INFO_6W, pDependentFiles), d.dependentFiles);
    b.OptionalText(offsetof(DRIVER_INFO_6W, pMonitorName), d.monitorName);
    b.Text(offsetof(DRIVER_INFO_6W, pDefaultDataType), d.defaultDataType);
    b.MultiText(offsetof(DRIVER_INFO_6W, pszzPreviousNames), {});
    b.Text(offsetof(DRIVER_INFO_6W, pszMfgName), d.mfgName);
    b.Text(offsetof(DRIVER_INFO_6W, pszOEMUrl), d.oemUrl);
    b.Text(offsetof(DRIVER_INFO_6W, pszHardwareID), d.hardwareId);
    b.Text(offsetof(DRIVER_INFO_6W, pszProvider), d.provider);
}

void BuildJobInfo2(const PrinterConfig& c, const JobConfig& j, DWORD position, Blob& b) {
    JOB_INFO_2W r{};
    r.JobId = j.id;
    r.Status = j.status;
    r.Priority = j.priority;
    r.Position = position;
    r.TotalPages = j.totalPages;
    r.Size = j.size;
    r.Submitted = j.submitted;
    r.PagesPrinted = j.pagesPrinted;
    b.PutStruct(0, r);
    b.Text(offsetof(JOB_INFO_2W, pPrinterName), c.name);
    b.Text(offsetof(JOB_INFO_2W, pMachineName), j.machineName);
    b.Text(offsetof(JOB_INFO_2W, pUserName), j.userName);
    b.Text(offsetof(JOB_INFO_2W, pDocument), j.document);
    b.Text(offsetof(JOB_INFO_2W, pNotifyName), j.notifyName.empty() ? j.userName : j.notifyName);
    b.Text(offsetof(JOB_INFO_2W, pDatatype), j.dataType);
    b.Text(offsetof(JOB_INFO_2W, pPrintProcessor), c.printProcessor);
    b.Text(offsetof(JOB_INFO_2W, pParameters), j.parameters);
    b.Text(offsetof(JOB_INFO_2W, pDriverName), c.driverName);
    b.Bytes(offsetof(JOB_INFO_2W, pDevMode), j.devMode.empty() ? c.devMode : j.devMode);
    b.OptionalText(offsetof(JOB_INFO_2W, pStatus), j.statusText);
}

DWORD GetData(State& s, const std::shared_ptr<PrinterHandle>& h, const char* call, const std::u16string& key, LPCWSTR valueName, LPDWORD pType,
              LPBYTE pData, DWORD nSize, LPDWORD pcbNeeded) {
    Printer* p = FromHandle(s, h);
    if (!p) return ERROR_INVALID_HANDLE;
    if (!valueName || !pcbNeeded) return ERROR_INVALID_PARAMETER;
    std::shared_lock<std::shared_mutex> pl(p->dataLock);
    auto k = p->data.find(KeyOf(key));
    if (k == p->data.end()) return ERROR_FILE_NOT_FOUND;
    auto v = k->second.find(Fold(valueName));
    if (v == k->second.end()) return ERROR_FILE_NOT_FOUND;
    const DataValue& d = v->second;
    if (pType) *pType = d.type;
    const DWORD size = static_cast<DWORD>(d.bytes.size());
    if (!pData || nSize < size) {
        *pcbNeeded = TakeNeededSizeZero(s, call) ? 0 : size;
        return ERROR_MORE_DATA;
    }
    *pcbNeeded = size;
    if (size) std::memcpy(pData, d.bytes.data(), size);
    return ERROR_SUCCESS;
}

DWORD SetData(State& s, const std::shared_ptr<PrinterHandle>& h, const std::u16string& key, LPCWSTR valueName, DWORD type, const BYTE* pData,
              DWORD cbData) {
    Printer* p = FromHandle(s, h);
    if (!p) return ERROR_INVALID_HANDLE;
    if (!valueName || (!pData && cbData)) return ERROR_INVALID_PARAMETER;
    std::lock_guard<std::shared_mutex> pl(p->dataLock);
    DataValue& d = p->data[KeyOf(key)][Fold(valueName)];
    d.type = type;
    d.bytes.assign(pData, pData + cbData);
    return ERROR_SUCCESS;
}

DWORD DeleteData(State& s, const std::shared_ptr<PrinterHandle>& h, const std::u16string& key, LPCWSTR valueName) {
    Printer* p = FromHandle(s, h);
    if (!p) return ERROR_INVALID_HANDLE;
    if (!valueName) return ERROR_INVALID_PARAMETER;
    std::lock_guard<std::shared_mutex> pl(p->dataLock);
    auto k = p->data.find(KeyOf(key));
    if (k == p->data.end() || k->second.erase(Fold(valueName)) == 0) return ERROR_FILE_NOT_FOUND;
    return ERROR_SUCCESS;
}

}  // namespace

BOOL OpenPrinterW(LPCWSTR pPrinterName, HANDLE* phPrinter, PRINTER_DEFAULTSW* /*pDefault*/) {
    (void)kRegistered;
    if (host::EnterCall("OpenPrinterW")) return FALSE;
    if (!phPrinter) { SetLastError(ERROR_INVALID_PARAMETER); return FALSE; }
    *phPrinter = nullptr;
    State& s = S();
    std::shared_lock<std::shared_mutex> g(s.lock);
    if (!pPrinterName || !FromName(s, pPrinterName)) {
        SetLastError(ERROR_INVALID_PRINTER_NAME);
        return FALSE;
    }
    *phPrinter = host::handles::Register(std::make_shared<PrinterHandle>(Fold(pPrinterName)));
    return TRUE;
}

BOOL ClosePrinter(HANDLE hPrinter) {
    if (host::EnterCall("ClosePrinter")) return FALSE;
    if (!HandleObject(hPrinter) || !host::handles::Close(hPrinter)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

BOOL GetPrinterW(HANDLE hPrinter, DWORD Level, LPBYTE pPrinter, DWORD cbBuf, LPDWORD pcbNeeded) {
    if (host::EnterCall("GetPrinterW")) return FALSE;
    const auto handle = HandleObject(hPrinter);
    State& s = S();
    std::shared_ptr<const PrinterConfig> config;
    DWORD jobs = 0;
    {
        std::shared_lock<std::shared_mutex> g(s.lock);
        Printer* p = FromHandle(s, handle);
        if (!p) { SetLastError(ERROR_INVALID_HANDLE); return FALSE; }
        config = p->Config();
        jobs = p->jobs.Count();
    }
    switch (Level) {
        case 2: { Blob b(sizeof(PRINTER_INFO_2W)); BuildPrinterInfo2(*config, jobs, b); return Deliver(s, "GetPrinterW", b, pPrinter, cbBuf, pcbNeeded); }
        case 4: { Blob b(sizeof(PRINTER_INFO_4W)); BuildPrinterInfo4(*config, b); return Deliver(s, "GetPrinterW", b, pPrinter, cbBuf, pcbNeeded); }
        case 5: { Blob b(sizeof(PRINTER_INFO_5W)); BuildPrinterInfo5(*config, b); return Deliver(s, "GetPrinterW", b, pPrinter, cbBuf, pcbNeeded); }
        default: SetLastError(ERROR_INVALID_LEVEL); return FALSE;
    }
}

BOOL GetPrinterDriverW(HANDLE hPrinter, LPCWSTR pEnvironment, DWORD Level, LPBYTE pDriverInfo, DWORD cbBuf,
                       LPDWORD pcbNeeded) {
    if (host::EnterCall("GetPrinterDriverW")) return FALSE;
    const auto handle = HandleObject(hPrinter);
    State& s = S();
    std::shared_ptr<const PrinterConfig> config;
    {
        std::shared_lock<std::shared_mutex> g(s.lock);
        Printer* p = FromHandle(s, handle);
        if (!p) { SetLastError(ERROR_INVALID_HANDLE); return FALSE; }
        config = p->Config();
    }
    if (Level != 6) { SetLastError(ERROR_INVALID_LEVEL); return FALSE; }
    if (pEnvironment && Fold(pEnvironment) != Fold(config->driver.environment)) {
        SetLastError(ERROR_UNKNOWN_PRINTER_DRIVER);
        return FALSE;
    }
    Blob b(sizeof(DRIVER_INFO_6W));
    BuildDriverInfo6(*config, b);
    return Deliver(s, "GetPrinterDriverW", b, pDriverInfo, cbBuf, pcbNeeded);
}

BOOL GetJobW(HANDLE hPrinter, DWORD JobId, DWORD Level, LPBYTE pJob, DWORD cbBuf, LPDWORD pcbNeeded) {
    if (host::EnterCall("GetJobW")) return FALSE;
    const auto handle = HandleObject(hPrinter);
    State& s = S();
    std::shared_ptr<const PrinterConfig> config;
    std::shared_ptr<const JobConfig> job;
    DWORD position = 0;
    {
        std::shared_lock<std::shared_mutex> g(s.lock);
        Printer* p = FromHandle(s, handle);
        if (!p) { SetLastError(ERROR_INVALID_HANDLE); return FALSE; }
        if (Level != 2) { SetLastError(ERROR_INVALID_LEVEL); return FALSE; }
        if (JobId != 0) job = p->jobs.Get(JobId, position);
        if (!job) { SetLastError(ERROR_INVALID_PARAMETER); return FALSE; }
        config = p->Config();
    }
    Blob b(sizeof(JOB_INFO_2W));
    BuildJobInfo2(*config, *job, position, b);
    return Deliver(s, "GetJobW", b, pJob, cbBuf, pcbNeeded);
}

BOOL EnumPortsW(LPCWSTR pName, DWORD Level, LPBYTE pPort, DWORD cbBuf, LPDWORD pcbNeeded, LPDWORD pcReturned) {
    if (host::EnterCall("EnumPortsW")) return FALSE;
    State& s = S();
    std::shared_lock<std::shared_mutex> g(s.lock);
    if (pName && *pName) { SetLastError(ERROR_INVALID_NAME); return FALSE; }
    if (Level != 2) { SetLastError(ERROR_INVALID_LEVEL); return FALSE; }
    if (!pcReturned) { SetLastError(ERROR_INVALID_PARAMETER); return FALSE; }
    *pcReturned = 0;
    Blob b(sizeof(PORT_INFO_2W) * s.ports.size());
    for (size_t i = 0; i < s.ports.size(); ++i) {
        const PortConfig& c = s.ports[i];
        const size_t at = i * sizeof(PORT_INFO_2W);
        PORT_INFO_2W r{};
        r.fPortType = c.type;
        b.PutStruct(at, r);
        b.Text(at + offsetof(PORT_INFO_2W, pPortName), c.name);
        b.Text(at + offsetof(PORT_INFO_2W, pMonitorName), c.monitor);
        b.Text(at + offsetof(PORT_INFO_2W, pDescription), c.description);
    }
    if (!Deliver(s, "EnumPortsW", b, pPort, cbBuf, pcbNeeded)) return FALSE;
    *pcReturned = static_cast<DWORD>(s.ports.size());
    return TRUE;
}

BOOL EnumFormsW(HANDLE hPrinter, DWORD Level, LPBYTE pForm, DWORD cbBuf, LPDWORD pcbNeeded, LPDWORD pcReturned) {
    if (host::EnterCall("EnumFormsW")) return FALSE;
    const auto handle = HandleObject(hPrinter);
    State& s = S();
    std::shared_lock<std::shared_mutex> g(s.lock);
    if (!FromHandle(s, handle)) { SetLastError(ERROR_INVALID_HANDLE); return FALSE; }
    if (Level != 1) { SetLastError(ERROR_INVALID_LEVEL); return FALSE; }
    if (!pcReturned) { SetLastError(ERROR_INVALID_PARAMETER); return FALSE; }
    *pcReturned = 0;
    Blob b(sizeof(FORM_INFO_1W) * s.forms.size());
    for (size_t i = 0; i < s.forms.size(); ++i) {
        const FormConfig& c = s.forms[i];
        const size_t at = i * sizeof(FORM_INFO_1W);
        FORM_INFO_1W r{};
        r.Flags = c.flags;
        r.Size = c.size;
        const RECTL& a = c.imageableArea;
        const bool whole = a.left == 0 && a.top == 0 && a.right == 0 && a.bottom == 0;
        r.ImageableArea = whole ? RECTL{0, 0, c.size.cx, c.size.cy} : a;
        b.PutStruct(at, r);
        b.Text(at + offsetof(FORM_INFO_1W, pName), c.name);
    }
    if (!Deliver(s, "EnumFormsW", b, pForm, cbBuf, pcbNeeded)) return FALSE;
    *pcReturned = static_cast<DWORD>(s.forms.size());
    return TRUE;
}

DWORD GetPrinterDataW(HANDLE hPrinter, LPCWSTR pValueName, LPDWORD pType, LPBYTE pData, DWORD nSize,
                      LPDWORD pcbNeeded) {
    if (DWORD e = host::EnterCall("GetPrinterDataW")) return e;
    const auto handle = HandleObject(hPrinter);
    State& s = S();
    std::shared_lock<std::shared_mutex> g(s.lock);
    return GetData(s, handle, "GetPrinterDataW", std::u16string(), pValueName, pType, pData, nSize, pcbNeeded);
}

DWORD GetPrinterDataExW(HANDLE hPrinter, LPCWSTR pKeyName, LPCWSTR pValueName, LPDWORD pType, LPBYTE pData,
                        DWORD nSize, LPDWORD pcbNeeded) {
    if (DWORD e = host::EnterCall("GetPrinterDataExW")) return e;
    if (!pKeyName || !*pKeyName) return ERROR_INVALID_PARAMETER;
    const auto handle = HandleObject(hPrinter);
    State& s = S();
    std::shared_lock<std::shared_mutex> g(s.lock);
    return GetData(s, handle, "GetPrinterDataExW", pKeyName, pValueName, pType, pData, nSize, pcbNeeded);
}

DWORD SetPrinterDataW(HANDLE hPrinter, LPCWSTR pValueName, DWORD Type, const BYTE* pData, DWORD cbData) {
    if (DWORD e = host::EnterCall("SetPrinterDataW")) return e;
    const auto handle = HandleObject(hPrinter);
    State& s = S();
    std::shared_lock<std::shared_mutex> g(s.lock);
    return SetData(s, handle, std::u16string(), pValueName, Type, pData, cbData);
}

DWORD SetPrinterDataExW(HANDLE hPrinter, LPCWSTR pKeyName, LPCWSTR pValueName, DWORD Type, const BYTE* pData,
                        DWORD cbData) {
    if (DWORD e = host::EnterCall("SetPrinterDataExW")) return e;
    if (!pKeyName || !*pKeyName) return ERROR_INVALID_PARAMETER;
    const auto handle = HandleObject(hPrinter);
    State& s = S();
    std::shared_lock<std::shared_mutex> g(s.lock);
    return SetData(s, handle, pKeyName, pValueName, Type, pData, cbData);
}

DWORD DeletePrinterDataW(HANDLE hPrinter, LPCWSTR pValueName) {
    if (DWORD e = host::EnterCall("DeletePrinterDataW")) return e;
    const auto handle = HandleObject(hPrinter);
    State& s = S();
    std::shared_lock<std::shared_mutex> g(s.lock);
    return DeleteData(s, handle, std::u16string(), pValueName);
}

DWORD DeletePrinterDataExW(HANDLE hPrinter, LPCWSTR pKeyName, LPCWSTR pValueName) {
    if (DWORD e = host::EnterCall("DeletePrinterDataExW")) return e;
    if (!pKeyName || !*pKeyName) return ERROR_INVALID_PARAMETER;
    const auto handle = HandleObject(hPrinter);
    State& s = S();
    std::shared_lock<std::shared_mutex> g(s.lock);
    return DeleteData(s, handle, pKeyName, pValueName);
}

namespace host {
namespace spooler {

void AddPrinter(const PrinterConfig& printer) {
    State& s = S();
    std::lock_guard<std::shared_mutex> g(s.lock);
    const std::u16string folded = Fold(printer.name);
    s.printers.erase(folded);
    Printer& p = s.printers.try_emplace(folded).first->second;
    p.config = std::make_shared<const PrinterConfig>(printer);
    if (!printer.uncName.empty()) {
        DataValue v;
        v.type = REG_SZ;
        const auto* bytes = reinterpret_cast<const BYTE*>(printer.uncName.c_str());
        v.bytes.assign(bytes, bytes + (printer.uncName.size() + 1) * sizeof(char16_t));
        p.data[Fold(u"DsSpooler")][Fold(u"uNCName")] = v;
    }
}

bool RemovePrinter(const std::u16string& name) {
    State& s = S();
    std::lock_guard<std::shared_mutex> g(s.lock);
    return s.printers.erase(Fold(name)) > 0;
}

bool HasPrinter(const std::u16string& name) {
    State& s = S();
    std::shared_lock<std::shared_mutex> g(s.lock);
    return FromName(s, name) != nullptr;
}

// Puts a changed copy of a printer's settings in place. The copy is made
// without the printer's lock; should another change come first, it is made
// again. `change` returns false when it changes nothing.
template <class Change>
bool ChangeConfig(const std::u16string& printer, Change change) {
    State& s = S();
    std::shared_lock<std::shared_mutex> g(s.lock);
    Printer* p = FromName(s, printer);
    if (!p) return false;
    for (;;) {
        const std::shared_ptr<const PrinterConfig> before = p->Config();
        auto after = std::make_shared<PrinterConfig>(*before);
        if (!change(*after)) return true;
        std::shared_ptr<const PrinterConfig> replaced;  // released without the lock
        std::lock_guard<std::shared_mutex> pl(p->configLock);
        if (p->config != before) continue;
        replaced = std::move(p->config);
        p->config = std::move(after);
        return true;
    }
}

bool SetPrinterDevMode(const std::u16string& printer, const std::vector<BYTE>& devMode) {
    {
        // A core sets the same DEVMODE before every job: that changes nothing
        // and copies nothing.
        State& s = S();
        std::shared_lock<std::shared_mutex> g(s.lock);
        Printer* p = FromName(s, printer);
        if (!p) return false;
        if (p->Config()->devMode == devMode) return true;
    }
    return ChangeConfig(printer, [&](PrinterConfig& c) {
        if (c.devMode == devMode) return false;
        c.devMode = devMode;
        return true;
    });
}

bool SetPrinterAttributes(const std::u16string& printer, DWORD attributes) {
    return ChangeConfig(printer, [&](PrinterConfig& c) {
        c.attributes = attributes;
        return true;
    });
}

bool AddJob(const std::u16string& printer, const JobConfig& job) {
    if (job.id == 0) return false;
    auto added = std::make_shared<const JobConfig>(job);
    std::shared_ptr<const JobConfig> replaced;  // released without the locks
    State& s = S();
    std::shared_lock<std::shared_mutex> g(s.lock);
    Printer* p = FromName(s, printer);
    if (!p) return false;
    replaced = p->jobs.Put(job.id, std::move(added));
    return true;
}

bool RemoveJob(const std::u16string& printer, DWORD jobId) {
    std::shared_ptr<const JobConfig> removed;  // released without the locks
    State& s = S();
    std::shared_lock<std::shared_mutex> g(s.lock);
    Printer* p = FromName(s, printer);
    if (!p) return false;
    removed = p->jobs.Remove(jobId);
    return removed != nullptr;
}

void AddPort(const PortConfig& port) {
    State& s = S();
    std::lock_guard<std::shared_mutex> g(s.lock);
    s.ports.push_back(port);
}

void AddForm(const FormConfig& form) {
    State& s = S();
    std::lock_guard<std::shared_mutex> g(s.lock);
    s.forms.push_back(form);
}

bool SetData(const std::u16string& printer, const std::u16string& key, const std::u16string& value, DWORD type,
             const std::vector<BYTE>& data) {
    State& s = S();
    std::shared_lock<std::shared_mutex> g(s.lock);
    Printer* p = FromName(s, printer);
    if (!p) return false;
    std::lock_guard<std::shared_mutex> pl(p->dataLock);
    DataValue& d = p->data[KeyOf(key)][Fold(value)];
    d.type = type;
    d.bytes = data;
    return true;
}

bool SetDword(const std::u16string& printer, const std::u16string& key, const std::u16string& value, DWORD data) {
    std::vector<BYTE> bytes(sizeof(DWORD));
    std::memcpy(bytes.data(), &data, sizeof(DWORD));
    return SetData(printer, key, value, REG_DWORD, bytes);
}

bool SetString(const std::u16string& printer, const std::u16string& key, const std::u16string& value,
               const std::u16string& text) {
    const auto* b = reinterpret_cast<const BYTE*>(text.c_str());
    return SetData(printer, key, value, REG_SZ, std::vector<BYTE>(b, b + (text.size() + 1) * sizeof(char16_t)));
}

bool GetData(const std::u16string& printer, const std::u16string& key, const std::u16string& value, DWORD* type,
             std::vector<BYTE>* data) {
    State& s = S();
    std::shared_lock<std::shared_mutex> g(s.lock);
    Printer* p = FromName(s, printer);
    if (!p) return false;
    std::shared_lock<std::shared_mutex> pl(p->dataLock);
    auto k = p->data.find(KeyOf(key));
    if (k == p->data.end()) return false;
    auto v = k->second.find(Fold(value));
    if (v == k->second.end()) return false;
    if (type) *type = v->second.type;
    if (data) *data = v->second.bytes;
    return true;
}

bool RemoveData(const std::u16string& printer, const std::u16string& key, const std::u16string& value) {
    State& s = S();
    std::shared_lock<std::shared_mutex> g(s.lock);
    Printer* p = FromName(s, printer);
    if (!p) return false;
    std::lock_guard<std::shared_mutex> pl(p->dataLock);
    auto k = p->data.find(KeyOf(key));
    return k != p->data.end() && k->second.erase(Fold(value)) > 0;
}

void ForceNeededSizeZero(const std::string& call, int times) {
    State& s = S();
    std::lock_guard<std::mutex> g(s.neededSizeZeroLock);
    if (times == 0) s.neededSizeZero.erase(call);
    else s.neededSizeZero[call] = times;
    s.neededSizeZeroArmed.store(!s.neededSizeZero.empty(), std::memory_order_release);
}

int OpenHandleCount() { return host::handles::OpenCount(PrinterHandle::kKind); }

bool IsOpenHandle(HANDLE hPrinter) { return HandleObject(hPrinter) != nullptr; }

std::u16string PrinterOfHandle(HANDLE hPrinter) {
    const auto handle = HandleObject(hPrinter);
    State& s = S();
    std::shared_lock<std::shared_mutex> g(s.lock);
    Printer* p = FromHandle(s, handle);
    return p ? p->Config()->name : std::u16string();
}

}  // namespace spooler
}  // namespace host
