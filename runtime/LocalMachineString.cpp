#include "LocalMachineString.h"

#include <vector>

#include "HostRegistry.h"

namespace {

// Closes a registry handle on every path.
class KeyHandle {
public:
    ~KeyHandle() {
        if (m_key) RegCloseKey(m_key);
    }
    HKEY* Out() { return &m_key; }
    HKEY Get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

bool IsTextType(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_LINK; }

}  // namespace

bool ReadLocalMachineString(const std::u16string& subKey, const std::u16string& valueName, CString& value) {
    KeyHandle machine;
    if (RegConnectRegistryW(nullptr, HKEY_LOCAL_MACHINE, machine.Out()) != ERROR_SUCCESS) return false;
    KeyHandle key;
    if (RegOpenKeyExW(machine.Get(), subKey.c_str(), 0, KEY_READ, key.Out()) != ERROR_SUCCESS) return false;

    DWORD type = REG_NONE;
    DWORD size = 0;
    if (RegQueryValueExW(key.Get(), valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return false;
    if (!IsTextType(type)) return false;
    if (size == 0) {
        value.Empty();
        return true;
    }

    // Stored text need not end in a NUL: the buffer has one unit more than
    // the data can fill.
    std::vector<char16_t> text(size / sizeof(char16_t) + 1, u'\0');
    DWORD got = size;
    if (RegQueryValueExW(key.Get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &got) !=
            ERROR_SUCCESS ||
        !IsTextType(type))
        return false;
    const size_t units = (got < size ? got : size) / sizeof(char16_t);
    size_t n = 0;
    while (n < units && text[n] != u'\0') ++n;
    value = CString(text.data(), static_cast<int>(n));
    return true;
}
