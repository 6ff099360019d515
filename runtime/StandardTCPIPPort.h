// The host name of a Standard TCP/IP printer port, as the port monitor keeps
// it in the registry, and the monitor's key path as a process-wide object of
// the library.
#pragma once

#include "CString.h"

class StandardTCPIPPort {
public:
    virtual ~StandardTCPIPPort() = default;

    // "HostName" of the port's key under the monitor's key path, or its
    // "IPAddress" when the host name is empty. True when the port's values
    // were read; `hostName` is changed only then. A missing "HostName"
    // answers false without trying the address. Logs nothing.
    static bool GetHostName(const CString& portName, CString& hostName);
};

// The key path under HKEY_LOCAL_MACHINE of the Standard TCP/IP port
// monitor's ports (with its trailing backslash): one object of the library,
// built in the library's static order and read by every thread afterwards.
class StandardTCPIPPortKeyPath {
public:
    StandardTCPIPPortKeyPath();
    ~StandardTCPIPPortKeyPath();
    StandardTCPIPPortKeyPath(const StandardTCPIPPortKeyPath&) = delete;
    StandardTCPIPPortKeyPath& operator=(const StandardTCPIPPortKeyPath&) = delete;

    const CString& Path() const { return m_strPath; }

    // The path of the living object; before it is built or after it is gone
    // (code running outside the library's load), the same fixed path.
    static CString Current();

private:
    CString m_strPath;
};
