#include "StandardTCPIPPort.h"

#include <atomic>

#include "LocalMachineString.h"
#include "PrinterPortTexts.h"

namespace t = porttext;

namespace {

std::atomic<const StandardTCPIPPortKeyPath*> g_keyPath{nullptr};

}  // namespace

StandardTCPIPPortKeyPath::StandardTCPIPPortKeyPath() : m_strPath(t::kStandardTcpIpPortsKey) {
    const StandardTCPIPPortKeyPath* expected = nullptr;
    g_keyPath.compare_exchange_strong(expected, this);
}

StandardTCPIPPortKeyPath::~StandardTCPIPPortKeyPath() {
    const StandardTCPIPPortKeyPath* expected = this;
    g_keyPath.compare_exchange_strong(expected, nullptr);
}

CString StandardTCPIPPortKeyPath::Current() {
    if (const StandardTCPIPPortKeyPath* path = g_keyPath.load()) return path->Path();
    return CString(t::kStandardTcpIpPortsKey);
}

bool StandardTCPIPPort::GetHostName(const CString& portName, CString& hostName) {
    if (portName.IsEmpty()) return false;
    const std::u16string key = (StandardTCPIPPortKeyPath::Current() + portName).Str();

    CString text;
    if (!ReadLocalMachineString(key, t::kValueHostName, text)) return false;
    if (text.IsEmpty() && !ReadLocalMachineString(key, t::kValueIPAddress, text)) return false;
    hostName = text;
    return true;
}
