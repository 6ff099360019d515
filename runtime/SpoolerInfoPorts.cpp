// CSpoolerInfo's questions about the printer's port: a field of the port's
// entry in the machine's port list, and the printer's host name derived from
// the kind of port.
#include <cstring>
#include <string>
#include <new>

#include "Log.h"
#include "PrinterPortTexts.h"
#include "Spooler.h"
#include "SpoolerInfo.h"
#include "StandardTCPIPPort.h"

namespace t = porttext;

namespace {

// Handles go into 32-bit log fields ("%d").
DWORD HandleNumber(HANDLE h) { return static_cast<DWORD>(reinterpret_cast<uintptr_t>(h)); }

CString TextOf(LPCWSTR text) { return CString(text ? text : u""); }

// The port list in a buffer that is released on every path.
class PortList {
public:
    ~PortList() { delete[] m_data; }
    bool Allocate(DWORD size) {
        m_data = new (std::nothrow) BYTE[size];
        if (!m_data) return false;
        std::memset(m_data, 0, size);
        m_size = size;
        return true;
    }
    BYTE* Data() const { return m_data; }
    DWORD Size() const { return m_size; }

private:
    BYTE* m_data = nullptr;
    DWORD m_size = 0;
};

CString PortTypeText(DWORD type) {
    CString text;
    if (type & PORT_TYPE_WRITE) text += t::kPortTypeWrite;
    if (type & PORT_TYPE_READ) text += t::kPortTypeRead;
    if (type & PORT_TYPE_REDIRECTED) text += t::kPortTypeRedirected;
    if (type & PORT_TYPE_NET_ATTACHED) text += t::kPortTypeNetAttached;
    return text;
}

bool StartsWith(const CString& text, const char16_t* prefix) { return text.Find(prefix) == 0; }
bool Contains(const CString& text, const char16_t* part) { return text.Find(part) >= 0; }

// `text` from `first` on, cut before its next backslash (all of it when
// there is none).
CString UpToBackslash(const CString& text, int first) {
    const CString rest = text.Mid(first);
    const int slash = rest.Find(u'\\');
    return slash >= 0 ? rest.Left(slash) : rest;
}

bool IsAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

bool IsLocalPort(const CString& portName) {
    for (const char16_t* local : t::kLocalPorts)
        if (Contains(portName, local)) return true;
    return false;
}

}  // namespace

BOOL CSpoolerInfo::GetPortInfo(int field, CString& value) {
    value.Empty();
    Log(LOG_INFO, 0, t::kGetPortInfo, u"");

    CString portName;
    if (!GetPrinterInfo2(PRINTERINFO_PORTNAME, portName)) {
        Log(LOG_WARN, 0, t::kGetPortInfo, t::kNoPrinterPort);
        return FALSE;
    }

    DWORD needed = 0;
    DWORD count = 0;
    EnumPortsW(nullptr, 2, nullptr, 0, &needed, &count);
    if (needed == 0) {
        Log(LOG_WARN, 0, t::kGetPortInfoOld, t::kNeededSizePorts, HandleNumber(m_hPrinter));
        return FALSE;
    }
    PortList list;
    if (!list.Allocate(needed)) {
        Log(LOG_WARN, 0, t::kGetPortInfo, t::kAllocPorts);
        return FALSE;
    }
    count = 0;
    if (!EnumPortsW(nullptr, 2, list.Data(), list.Size(), &needed, &count)) return FALSE;
    // Never walk past what the buffer holds, whatever the count says.
    const DWORD fits = list.Size() / static_cast<DWORD>(sizeof(PORT_INFO_2W));
    if (count > fits) count = fits;

    BOOL result = FALSE;
    bool matched = false;
    for (DWORD i = 0; i < count; ++i) {
        PORT_INFO_2W entry;
        std::memcpy(&entry, list.Data() + i * sizeof(PORT_INFO_2W), sizeof entry);
        if (TextOf(entry.pPortName) != portName) continue;
        matched = true;
        Log(LOG_INFO, 0, t::kGetPortInfo, t::kPortFound);
        const char16_t* fieldName = u"";
        switch (field) {
            case PORTINFO_PORTNAME: value = TextOf(entry.pPortName); break;
            case PORTINFO_DESCRIPTION: value = TextOf(entry.pDescription); break;
            case PORTINFO_TYPESTRING: value = PortTypeText(entry.fPortType); break;
            case PORTINFO_MONITORNAME: value = TextOf(entry.pMonitorName); break;
            default: Log(LOG_WARN, 0, t::kGetPortInfo, t::kUnknownPortField, field);
        }
        if (field >= PORTINFO_PORTNAME && field <= PORTINFO_MONITORNAME) {
            fieldName = t::kPortFieldNames[field];
            result = TRUE;
        }
        Log(LOG_INFO, 0, t::kGetPortInfo, t::kRequestedField, fieldName, value);
    }
    if (!matched) Log(LOG_WARN, 0, t::kGetPortInfo, t::kPortNotFound, portName);
    return result;
}

bool CSpoolerInfo::GetPrinterHostName(CString& hostName) {
    Log(LOG_INFO, 0, t::kGetPrinterHostName, u"");
    bool result = false;
    bool derived = false;  // a rule below the registry's found the name
    CString portName;
    CString description;
    CString found;
    if (!GetPrinterInfo2(PRINTERINFO_PORTNAME, portName)) {
        // nothing to derive a host name from
    } else if (StandardTCPIPPort::GetHostName(portName, hostName)) {
        result = true;
    } else if (!GetPortInfo(PORTINFO_DESCRIPTION, description)) {
        Log(LOG_WARN, 0, t::kGetPrinterHostName, t::kNoDescription);
    } else if (StartsWith(description, t::kUncStart)) {
        // Hummingbird: the description names the host as "\\host\share".
        found = UpToBackslash(description, 2);
        Log(LOG_INFO, 0, t::kGetPrinterHostName, t::kHummingbird, found);
        result = derived = true;
    } else if (portName.GetLength() >= 3 && IsAsciiLetter(portName[0]) && portName[1] == u':' &&
               portName[2] == u'\\') {
        Log(LOG_INFO, 0, t::kGetPrinterHostName, t::kFilePort, portName);
    } else if (Contains(portName, t::kNdpsMarker)) {
        // Novell NDPS: the printer's name follows the marker.
        const int marker = portName.Find(t::kNdpsMarker);
        found = portName.Mid(marker + static_cast<int>(std::char_traits<char16_t>::length(t::kNdpsMarker)));
        Log(LOG_INFO, 0, t::kGetPrinterHostName, t::kNdps, found);
        result = derived = true;
    } else if (StartsWith(portName, t::kUncStart)) {
        if (Contains(description, t::kSmbDescription)) {
            found = UpToBackslash(portName, 2);
            Log(LOG_INFO, 0, t::kGetPrinterHostName, t::kSmb, found);
        } else {
            // Novell IPX: the queue, with the backslash that sets it apart
            // from a server name.
            found = portName.Mid(portName.ReverseFind(u'\\'));
            Log(LOG_INFO, 0, t::kGetPrinterHostName, t::kIpx, found);
        }
        result = derived = true;
    } else if (IsLocalPort(portName)) {
        // files, XPS, serial and parallel ports have no host
    } else if (portName.Find(u':') >= 0) {
        found = portName.Left(portName.Find(u':'));
        Log(LOG_INFO, 0, t::kGetPrinterHostName, t::kOtherPort, found);
        result = derived = true;
    } else {
        Log(LOG_INFO, 0, t::kGetPrinterHostName, t::kUnsupportedPort, portName);
    }
    if (derived) hostName = found;
    Log(LOG_INFO, 0, t::kGetPrinterHostName, t::kHostNameResult, hostName);
    return result;
}
