// A printer of the simulated machine for the default configuration tests:
// on a port whose host name the spooler information finds (or not), made
// the calling thread's printer.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "HostRegistry.h"
#include "Spooler.h"
#include "ThreadGlobals.h"

namespace configtest {

inline constexpr const char16_t* kPrinter = u"Xyl Finisher";
inline constexpr const char16_t* kDriver = u"Xyl Finisher PS";
inline constexpr const char16_t* kTcpPort = u"IP_10.1.2.3";
inline constexpr const char16_t* kPortHostName = u"prn-7.example";

// Adds the printer (on a Standard TCP/IP port with a host name when
// `portHasHostName`, else on a serial port that names no host), opens it and
// installs the handle for the calling thread. Answers the handle.
inline HANDLE InstallPrinter(bool portHasHostName) {
    const std::u16string port = portHasHostName ? kTcpPort : u"COM1:";
    if (portHasHostName) {
        host::registry::SetString(
            host::registry::Hive::LocalMachine,
            std::u16string(u"SYSTEM\\CurrentControlSet\\Control\\Print\\Monitors\\Standard TCP/IP Port\\Ports\\") +
                port,
            u"HostName", kPortHostName);
    }
    host::spooler::PrinterConfig printer;
    printer.name = kPrinter;
    printer.portName = port;
    printer.driverName = kDriver;
    host::spooler::AddPrinter(printer);
    host::spooler::AddPort({port, u"Standard TCP/IP Port", u"Standard TCP/IP Port", PORT_TYPE_WRITE});
    HANDLE handle = nullptr;
    EXPECT_TRUE(OpenPrinterW(kPrinter, &handle, nullptr));
    GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(handle, FALSE);
    return handle;
}

// Gives the thread back a state without printer.
inline void RemovePrinter(HANDLE handle) {
    GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(nullptr, FALSE);
    if (handle) ClosePrinter(handle);
}

}  // namespace configtest
