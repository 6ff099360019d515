// Fixed texts of the printer's port and host name: the Standard TCP/IP port
// monitor's registry key and values, labels, log lines, port-type words and
// the port-kind markers.
#pragma once

namespace porttext {

// Registry (HKEY_LOCAL_MACHINE).
inline constexpr const char16_t* kStandardTcpIpPortsKey =
    u"SYSTEM\\CurrentControlSet\\Control\\Print\\Monitors\\Standard TCP/IP Port\\Ports\\";
inline constexpr const char16_t* kValueHostName = u"HostName";
inline constexpr const char16_t* kValueIPAddress = u"IPAddress";

// Labels.
inline constexpr const char16_t* kGetPortInfo = u"CSpoolerInfo::GetPortInfo";
inline constexpr const char16_t* kGetPortInfoOld = u"CSpoolerInfo::GetPortInfo-old";
inline constexpr const char16_t* kGetPrinterHostName = u"CSpoolerInfo::GetPrinterHostName";

// GetPortInfo.
inline constexpr const char16_t* kNoPrinterPort = u"GetPrinterInfo Failed, could not get printerport name";
inline constexpr const char16_t* kNeededSizePorts = u"Failed retrieving the needed buffer size for PortInfo2! hPrinter: %d";
inline constexpr const char16_t* kAllocPorts = u"Could not allocate memory for PortInfo2 struct";
inline constexpr const char16_t* kPortFound = u"printerPort found, get the field value requested";
inline constexpr const char16_t* kUnknownPortField = u"Unknown field requested for PortInfo (ePortinfoField=%d)";
inline constexpr const char16_t* kRequestedField = u"Requested field '%s', value='%s'";
inline constexpr const char16_t* kPortNotFound = u"Portname for port '%s' is NOT found!.";

// Logged field names, by selector.
inline constexpr const char16_t* kPortFieldNames[] = {u"PortName", u"Description", u"TypeString", u"MonitorName"};

// Port type words, by bit 0x1, 0x2, 0x4, 0x8 (each with its trailing blank).
inline constexpr const char16_t* kPortTypeWrite = u"PORT_TYPE_WRITE ";
inline constexpr const char16_t* kPortTypeRead = u"PORT_TYPE_READ ";
inline constexpr const char16_t* kPortTypeRedirected = u"PORT_TYPE_REDIRECTED ";
inline constexpr const char16_t* kPortTypeNetAttached = u"PORT_TYPE_NET_ATTACHED ";

// GetPrinterHostName.
inline constexpr const char16_t* kNoDescription =
    u"Portinfo FAILED for description, could not determine special type of ports";
inline constexpr const char16_t* kHummingbird = u"Hummingbird port found: %s";
inline constexpr const char16_t* kFilePort = u"File Port found: (%s) returning empty string!";
inline constexpr const char16_t* kNdps = u"Novell (NDPS) port found: %s";
inline constexpr const char16_t* kSmb = u"SMB port found: %s";
inline constexpr const char16_t* kIpx = u"Novell (IPX) port found: %s";
inline constexpr const char16_t* kOtherPort = u"other port found: %s";
inline constexpr const char16_t* kUnsupportedPort = u"other unsupported port found: %s";
inline constexpr const char16_t* kHostNameResult = u"strHostName=%s";

// Port-kind markers (case-sensitive, anywhere in the text unless said).
inline constexpr const char16_t* kUncStart = u"\\\\";  // at the start
inline constexpr const char16_t* kNdpsMarker = u"\\\\[Public]\\";
inline constexpr const char16_t* kSmbDescription = u"LAN";
inline constexpr const char16_t* kLocalPorts[] = {u"FILE:", u"XPSPort:", u"COM1:", u"COM2:", u"COM3:",
                                                  u"COM4:", u"LPT1:",    u"LPT2:", u"LPT3:"};

}  // namespace porttext
