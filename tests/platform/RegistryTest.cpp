#include <gtest/gtest.h>

#include <cstring>

#include "HostRegistry.h"
#include "SimMachine.h"
#include "SystemInfo.h"

using host::registry::Hive;

namespace {

class Registry : public ::testing::Test {
protected:
    void SetUp() override { host::ResetMachine(); }
    void TearDown() override { host::ResetMachine(); }

    static HKEY Open(HKEY root, const char16_t* path, REGSAM access, LSTATUS expected = ERROR_SUCCESS) {
        HKEY key = nullptr;
        EXPECT_EQ(RegOpenKeyExW(root, path, 0, access, &key), expected);
        return key;
    }
};

std::u16string Text(const BYTE* data, DWORD size) {
    std::u16string s(size / 2, u'\0');
    std::memcpy(&s[0], data, s.size() * 2);
    return s;
}

TEST_F(Registry, QueryValueSizeProtocol) {
    host::registry::SetString(Hive::LocalMachine, u"Soft\\Port", u"HostName", u"abc");  // 8 bytes with NUL
    HKEY key = Open(HKEY_LOCAL_MACHINE, u"Soft\\Port", KEY_READ);
    struct Case {
        const char* what;
        const char16_t* name;
        bool withData;
        bool withSize;
        DWORD size;
        LSTATUS status;
        DWORD sizeAfter;
        bool copied;
    } cases[] = {
        {"size query", u"HostName", false, true, 0, ERROR_SUCCESS, 8, false},
        {"too small", u"HostName", true, true, 7, ERROR_MORE_DATA, 8, false},
        {"zero-size buffer", u"HostName", true, true, 0, ERROR_MORE_DATA, 8, false},
        {"exact", u"HostName", true, true, 8, ERROR_SUCCESS, 8, true},
        {"larger", u"HostName", true, true, 64, ERROR_SUCCESS, 8, true},
        {"type only", u"HostName", false, false, 0, ERROR_SUCCESS, 0, false},
        {"missing value", u"IPAddress", true, true, 64, ERROR_FILE_NOT_FOUND, 64, false},
        {"data without size", u"HostName", true, false, 0, ERROR_INVALID_PARAMETER, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BYTE buffer[64];
        std::memset(buffer, 0xCC, sizeof buffer);
        DWORD type = 99;
        DWORD size = c.size;
        LSTATUS status = RegQueryValueExW(key, c.name, nullptr, &type, c.withData ? buffer : nullptr,
                                          c.withSize ? &size : nullptr);
        EXPECT_EQ(status, c.status);
        if (c.withSize) {
            EXPECT_EQ(size, c.sizeAfter);
        }
        if (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
            EXPECT_EQ(type, REG_SZ);
        }
        if (c.copied) {
            EXPECT_EQ(Text(buffer, 8), std::u16string(u"abc\0", 4));
        } else {
            EXPECT_EQ(buffer[0], 0xCC) << "the buffer must stay untouched";
        }
    }
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(Registry, NamesCompareWithoutCaseAndKeepTheirFirstSpelling) {
    host::registry::SetDword(Hive::CurrentUser, u"Printers\\Xyl\\Server\\Share", u"Irp", 1);
    HKEY key = Open(HKEY_CURRENT_USER, u"PRINTERS\\xyl\\SERVER\\share", KEY_ALL_ACCESS);
    DWORD value = 0, size = 4, type = 0;
    ASSERT_EQ(RegQueryValueExW(key, u"IRP", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size), ERROR_SUCCESS);
    EXPECT_EQ(value, 1u);

    const DWORD two = 2;
    ASSERT_EQ(RegSetValueExW(key, u"irp", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&two), 4), ERROR_SUCCESS);
    auto values = host::registry::ListValues(Hive::CurrentUser, u"printers\\XYL\\server\\SHARE");
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].name, u"Irp");
    EXPECT_EQ(values[0].data, std::vector<BYTE>({2, 0, 0, 0}));
    EXPECT_EQ(host::registry::ListSubKeys(Hive::CurrentUser, u"printers\\xyl"), std::vector<std::u16string>{u"Server"});
    RegCloseKey(key);
}

TEST_F(Registry, CreateKeyReportsWhetherItWasNew) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Printers\\Xyl\\P1", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    RegCloseKey(key);
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"printers\\xyl\\p1", 0, nullptr, 0, KEY_READ, nullptr, &key,
                              &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(key);
    EXPECT_TRUE(host::registry::KeyExists(Hive::CurrentUser, u"Printers\\Xyl"));
    EXPECT_EQ(host::registry::OpenKeyCount(), 0);
}

TEST_F(Registry, WriteAccessIsRefusedWhereTheMachineDeniesIt) {
    host::registry::SetString(Hive::LocalMachine, u"SYSTEM\\Ports", u"HostName", u"h");
    host::registry::SetString(Hive::CurrentUser, u"Locked\\Inner", u"V", u"v");
    host::registry::SetAdministrator(false);
    host::registry::DenyWrite(Hive::CurrentUser, u"LOCKED");

    struct Case {
        const char* what;
        HKEY root;
        const char16_t* path;
        REGSAM access;
        LSTATUS status;
    } opens[] = {
        {"HKLM read", HKEY_LOCAL_MACHINE, u"SYSTEM\\Ports", KEY_READ, ERROR_SUCCESS},
        {"HKLM query", HKEY_LOCAL_MACHINE, u"SYSTEM\\Ports", KEY_QUERY_VALUE, ERROR_SUCCESS},
        {"HKLM all access", HKEY_LOCAL_MACHINE, u"SYSTEM\\Ports", KEY_ALL_ACCESS, ERROR_ACCESS_DENIED},
        {"HKLM write", HKEY_LOCAL_MACHINE, u"SYSTEM\\Ports", KEY_WRITE, ERROR_ACCESS_DENIED},
        {"HKLM set value", HKEY_LOCAL_MACHINE, u"SYSTEM\\Ports", KEY_SET_VALUE, ERROR_ACCESS_DENIED},
        {"denied subtree below", HKEY_CURRENT_USER, u"Locked\\Inner", KEY_SET_VALUE, ERROR_ACCESS_DENIED},
        {"denied subtree read", HKEY_CURRENT_USER, u"Locked\\Inner", KEY_READ, ERROR_SUCCESS},
        {"HKCU elsewhere", HKEY_CURRENT_USER, u"", KEY_ALL_ACCESS, ERROR_SUCCESS},
    };
    for (const Case& c : opens) {
        SCOPED_TRACE(c.what);
        HKEY key = Open(c.root, c.path, c.access, c.status);
        EXPECT_EQ(key != nullptr, c.status == ERROR_SUCCESS);
        if (key) RegCloseKey(key);
    }

    HKEY key = nullptr;
    DWORD disposition = 0;
    EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\New", 0, nullptr, 0, KEY_READ, nullptr, &key,
                              &disposition),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(key, nullptr);
    EXPECT_FALSE(host::registry::KeyExists(Hive::LocalMachine, u"SOFTWARE"));
    // Opening an existing key through the create call only for reading is allowed.
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"SYSTEM\\Ports", 0, nullptr, 0, KEY_READ, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);

    // A key opened for reading values cannot be written through.
    key = Open(HKEY_CURRENT_USER, u"Other", KEY_QUERY_VALUE, ERROR_FILE_NOT_FOUND);
    host::registry::CreateKey(Hive::CurrentUser, u"Other");
    key = Open(HKEY_CURRENT_USER, u"Other", KEY_QUERY_VALUE);
    const DWORD zero = 0;
    EXPECT_EQ(RegSetValueExW(key, u"Irp", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&zero), 4), ERROR_ACCESS_DENIED);
    RegCloseKey(key);
    EXPECT_EQ(RegSetValueExW(HKEY_LOCAL_MACHINE, u"X", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&zero), 4),
              ERROR_ACCESS_DENIED);
}

TEST_F(Registry, ConnectedLocalHiveReadsAStringValue) {
    host::registry::SetString(Hive::LocalMachine, u"SYSTEM\\CurrentControlSet\\Control\\ProductOptions",
                              u"ProductType", u"WinNT");
    HKEY hive = nullptr;
    ASSERT_EQ(RegConnectRegistryW(nullptr, HKEY_LOCAL_MACHINE, &hive), ERROR_SUCCESS);
    ASSERT_NE(hive, nullptr);
    EXPECT_NE(hive, HKEY_LOCAL_MACHINE);
    HKEY key = Open(hive, u"SYSTEM\\CurrentControlSet\\Control\\ProductOptions", KEY_READ);
    DWORD type = 0, size = 0;
    ASSERT_EQ(RegQueryValueExW(key, u"ProductType", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    std::vector<BYTE> data(size);
    ASSERT_EQ(RegQueryValueExW(key, u"ProductType", nullptr, &type, data.data(), &size), ERROR_SUCCESS);
    EXPECT_EQ(Text(data.data(), size), std::u16string(u"WinNT\0", 6));
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(hive), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(hive), ERROR_INVALID_HANDLE);

    EXPECT_EQ(RegConnectRegistryW(u"\\\\SIMPC", HKEY_LOCAL_MACHINE, &hive), ERROR_SUCCESS);
    RegCloseKey(hive);
    EXPECT_EQ(RegConnectRegistryW(u"\\\\elsewhere", HKEY_LOCAL_MACHINE, &hive), ERROR_BAD_NETPATH);
    EXPECT_EQ(hive, nullptr);
}

TEST_F(Registry, EnumeratesSubkeysByNameAndValuesInCreationOrder) {
    for (const char16_t* name : {u"beta", u"Alpha", u"gamma"}) {
        host::registry::CreateKey(Hive::CurrentUser, std::u16string(u"K\\") + name);
    }
    host::registry::SetDword(Hive::CurrentUser, u"K", u"Zed", 1);
    host::registry::SetString(Hive::CurrentUser, u"K", u"Abc", u"x");
    HKEY key = Open(HKEY_CURRENT_USER, u"K", KEY_READ);

    std::vector<std::u16string> keys;
    WCHAR name[16];
    DWORD n = 16;
    for (DWORD i = 0; RegEnumKeyExW(key, i, name, &n, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS; ++i) {
        keys.push_back(std::u16string(name, n));
        n = 16;
    }
    EXPECT_EQ(keys, (std::vector<std::u16string>{u"Alpha", u"beta", u"gamma"}));
    n = 5;  // "Alpha" needs 6 with its NUL
    EXPECT_EQ(RegEnumKeyExW(key, 0, name, &n, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);

    DWORD type = 0;
    BYTE data[8];
    DWORD dataSize = sizeof data;
    n = 16;
    ASSERT_EQ(RegEnumValueW(key, 0, name, &n, nullptr, &type, data, &dataSize), ERROR_SUCCESS);
    EXPECT_EQ(std::u16string(name, n), u"Zed");
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(dataSize, 4u);
    n = 16;
    dataSize = 2;
    EXPECT_EQ(RegEnumValueW(key, 1, name, &n, nullptr, &type, data, &dataSize), ERROR_MORE_DATA);
    EXPECT_EQ(dataSize, 4u);
    n = 16;
    EXPECT_EQ(RegEnumValueW(key, 2, name, &n, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
    RegCloseKey(key);
}

TEST_F(Registry, DeletesValuesAndLeafKeys) {
    host::registry::SetDword(Hive::CurrentUser, u"A\\B", u"V", 7);
    HKEY a = Open(HKEY_CURRENT_USER, u"A", KEY_ALL_ACCESS);
    HKEY b = Open(HKEY_CURRENT_USER, u"A\\B", KEY_ALL_ACCESS);
    EXPECT_EQ(RegDeleteValueW(b, u"v"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValueW(b, u"v"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"A"), ERROR_ACCESS_DENIED) << "a key with subkeys stays";
    EXPECT_EQ(RegDeleteKeyW(a, u"b"), ERROR_SUCCESS);
    EXPECT_FALSE(host::registry::KeyExists(Hive::CurrentUser, u"A\\B"));
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExW(b, u"V", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
    // A new key of the same name is not the one the old handle opened.
    host::registry::CreateKey(Hive::CurrentUser, u"A\\B");
    EXPECT_EQ(RegQueryValueExW(b, u"V", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
    RegCloseKey(a);
    RegCloseKey(b);
}

TEST_F(Registry, ForcedFailuresAndResetAndDump) {
    host::registry::SetString(Hive::LocalMachine, u"S", u"Name", u"text");
    host::FailCall("RegOpenKeyExW", ERROR_ACCESS_DENIED);
    HKEY key = Open(HKEY_LOCAL_MACHINE, u"S", KEY_READ, ERROR_ACCESS_DENIED);
    EXPECT_EQ(key, nullptr);
    key = Open(HKEY_LOCAL_MACHINE, u"S", KEY_READ);
    EXPECT_EQ(host::CallCount("RegOpenKeyExW"), 2);

    const std::u16string dump = host::registry::Dump();
    EXPECT_NE(dump.find(u"[HKEY_LOCAL_MACHINE\\S]"), std::u16string::npos);
    EXPECT_NE(dump.find(u"\"Name\"=REG_SZ:\"text\""), std::u16string::npos);

    host::ResetMachine();
    EXPECT_FALSE(host::registry::KeyExists(Hive::LocalMachine, u"S"));
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExW(key, u"Name", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
}

}  // namespace
