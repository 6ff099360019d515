#include "HostRegistry.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "CString.h"
#include "SimMachine.h"
#include "Sync.h"
#include "SystemInfo.h"

namespace host {
namespace registry {
namespace {

// Rights that change a key or its values; a read-only subtree refuses them.
constexpr REGSAM kWriteRights =
    KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK | DELETE | WRITE_DAC | WRITE_OWNER;
constexpr size_t kMaxKeyNameLength = 255;

std::u16string Fold(const std::u16string& s) {
    std::u16string out(s);
    for (auto& c : out) c = WideToUpper(c);
    return out;
}

std::u16string FromPtr(LPCWSTR s) { return s ? std::u16string(s) : std::u16string(); }

struct Key {
    std::u16string name;
    uint64_t serial = 0;
    std::map<std::u16string, std::unique_ptr<Key>> subkeys;  // by folded name
    std::vector<Value> values;                               // in creation order

    Value* FindValue(const std::u16string& valueName) {
        const std::u16string folded = Fold(valueName);
        for (auto& v : values) {
            if (Fold(v.name) == folded) return &v;
        }
        return nullptr;
    }
};

typedef std::vector<std::u16string> Path;  // folded components

struct Denial {
    Hive hive;
    Path path;
};

struct State {
    std::mutex lock;
    std::unique_ptr<Key> roots[2];
    std::vector<Denial> denials;
    bool administrator = true;
    uint64_t nextSerial = 1;
};

State& S() {
    static State* s = new State;
    return *s;
}

const char16_t* HiveName(Hive hive) {
    return hive == Hive::LocalMachine ? u"HKEY_LOCAL_MACHINE" : u"HKEY_CURRENT_USER";
}

void ResetLocked() {
    for (auto& root : S().roots) {
        root.reset(new Key);
        root->serial = S().nextSerial++;
    }
    S().roots[0]->name = HiveName(Hive::LocalMachine);
    S().roots[1]->name = HiveName(Hive::CurrentUser);
    S().denials.clear();
    S().administrator = true;
}

Key& Root(Hive hive) {
    auto& root = S().roots[hive == Hive::LocalMachine ? 0 : 1];
    if (!root) ResetLocked();
    return *root;
}

// Splits "A\B\C" into its components as written; empty components (a
// leading, doubled or trailing backslash) are skipped.
std::vector<std::u16string> Split(const std::u16string& path) {
    std::vector<std::u16string> parts;
    std::u16string part;
    for (char16_t c : path) {
        if (c == u'\\') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

Key* Find(Hive hive, const Path& path) {
    Key* key = &Root(hive);
    for (auto& part : path) {
        auto it = key->subkeys.find(part);
        if (it == key->subkeys.end()) return nullptr;
        key = it->second.get();
    }
    return key;
}

// Creates the missing keys of a path; `created` says whether the last one
// was new.
Key* Make(Hive hive, const Path& folded, const std::vector<std::u16string>& written, bool* created) {
    Key* key = &Root(hive);
    bool made = false;
    for (size_t i = 0; i < folded.size(); ++i) {
        auto& slot = key->subkeys[folded[i]];
        made = !slot;
        if (made) {
            slot.reset(new Key);
            slot->name = written[i];
            slot->serial = S().nextSerial++;
        }
        key = slot.get();
    }
    if (created) *created = made;
    return key;
}

bool Denied(Hive hive, const Path& path) {
    if (hive == Hive::LocalMachine && !S().administrator) return true;
    for (auto& d : S().denials) {
        if (d.hive != hive || d.path.size() > path.size()) continue;
        bool under = true;
        for (size_t i = 0; i < d.path.size() && under; ++i) under = d.path[i] == path[i];
        if (under) return true;
    }
    return false;
}

Path FoldAll(const std::vector<std::u16string>& parts) {
    Path out;
    for (auto& p : parts) out.push_back(Fold(p));
    return out;
}

// An open key: where it is and the rights it was opened with. The key's
// serial tells a deleted (and perhaps recreated) key from the one opened.
struct OpenKey : handles::Object {
    const char* Kind() const override { return "RegistryKey"; }
    Hive hive = Hive::LocalMachine;
    Path path;
    uint64_t serial = 0;
    REGSAM access = 0;
};

struct Resolved {
    Hive hive = Hive::LocalMachine;
    Path path;
    REGSAM access = 0;
    uint64_t serial = 0;  // 0: a hive root (predefined handle)
};

bool IsPredefined(HKEY key, Hive* hive) {
    if (key == HKEY_LOCAL_MACHINE) {
        *hive = Hive::LocalMachine;
        return true;
    }
    if (key == HKEY_CURRENT_USER) {
        *hive = Hive::CurrentUser;
        return true;
    }
    return false;
}

// Resolves a handle outside the registry lock (the handle table has its own).
LSTATUS ResolveHandle(HKEY key, Resolved* out) {
    Hive hive;
    if (IsPredefined(key, &hive)) {
        out->hive = hive;
        out->access = KEY_ALL_ACCESS;
        return ERROR_SUCCESS;
    }
    auto open = handles::LookupAs<OpenKey>(reinterpret_cast<HANDLE>(key));
    if (!open) return ERROR_INVALID_HANDLE;
    out->hive = open->hive;
    out->path = open->path;
    out->access = open->access;
    out->serial = open->serial;
    return ERROR_SUCCESS;
}

// With the lock held: the key a resolved handle stands for.
LSTATUS KeyOf(const Resolved& r, Key** key) {
    Key* k = Find(r.hive, r.path);
    if (!k || (r.serial != 0 && k->serial != r.serial)) return ERROR_KEY_DELETED;
    *key = k;
    return ERROR_SUCCESS;
}

HKEY NewHandle(Hive hive, const Path& path, uint64_t serial, REGSAM access) {
    auto open = std::make_shared<OpenKey>();
    open->hive = hive;
    open->path = path;
    open->serial = serial;
    open->access = access;
    return reinterpret_cast<HKEY>(handles::Register(open));
}

bool ValidNames(const std::vector<std::u16string>& parts) {
    for (auto& p : parts) {
        if (p.size() > kMaxKeyNameLength) return false;
    }
    return true;
}

std::u16string Utf16Text(const std::vector<BYTE>& data) {
    std::u16string text(data.size() / 2, u'\0');
    if (!text.empty()) std::memcpy(&text[0], data.data(), text.size() * 2);
    while (!text.empty() && text.back() == u'\0') text.pop_back();
    return text;
}

std::u16string Ascii(const std::string& s) { return std::u16string(s.begin(), s.end()); }

std::u16string Hex(const std::vector<BYTE>& data) {
    static const char digits[] = "0123456789abcdef";
    std::u16string out;
    for (size_t i = 0; i < data.size(); ++i) {
        if (i) out += u' ';
        out += static_cast<char16_t>(digits[data[i] >> 4]);
        out += static_cast<char16_t>(digits[data[i] & 15]);
    }
    return out;
}

std::u16string DescribeValue(const Value& v) {
    std::u16string line = u"\"" + v.name + u"\"=";
    switch (v.type) {
    case REG_SZ:
        return line + u"REG_SZ:\"" + Utf16Text(v.data) + u"\"";
    case REG_EXPAND_SZ:
        return line + u"REG_EXPAND_SZ:\"" + Utf16Text(v.data) + u"\"";
    case REG_LINK:
        return line + u"REG_LINK:\"" + Utf16Text(v.data) + u"\"";
    case REG_MULTI_SZ: {
        std::u16string text = Utf16Text(v.data);
        for (auto& c : text) {
            if (c == u'\0') c = u'|';
        }
        return line + u"REG_MULTI_SZ:\"" + text + u"\"";
    }
    case REG_DWORD:
        if (v.data.size() == 4) {
            DWORD d;
            std::memcpy(&d, v.data.data(), 4);
            return line + u"REG_DWORD:" + Ascii(std::to_string(d));
        }
        return line + u"REG_DWORD(" + Ascii(std::to_string(v.data.size())) + u" bytes):" + Hex(v.data);
    default:
        return line + u"type " + Ascii(std::to_string(v.type)) + u":" + Hex(v.data);
    }
}

void DumpKey(const Key& key, const std::u16string& path, std::u16string* out) {
    *out += u"[" + path + u"]\n";
    for (auto& v : key.values) *out += u"  " + DescribeValue(v) + u"\n";
    for (auto& sub : key.subkeys) DumpKey(*sub.second, path + u"\\" + sub.second->name, out);
}

}  // namespace

void Reset() {
    std::lock_guard<std::mutex> g(S().lock);
    ResetLocked();
}

void SetValue(Hive hive, const std::u16string& keyPath, const std::u16string& name, DWORD type,
              const std::vector<BYTE>& data) {
    std::lock_guard<std::mutex> g(S().lock);
    auto parts = Split(keyPath);
    Key* key = Make(hive, FoldAll(parts), parts, nullptr);
    if (Value* v = key->FindValue(name)) {
        v->type = type;
        v->data = data;
    } else {
        key->values.push_back(Value{name, type, data});
    }
}

void SetString(Hive hive, const std::u16string& keyPath, const std::u16string& name,
               const std::u16string& text, DWORD type) {
    std::vector<BYTE> data((text.size() + 1) * 2, 0);
    std::memcpy(data.data(), text.c_str(), text.size() * 2);
    SetValue(hive, keyPath, name, type, data);
}

void SetDword(Hive hive, const std::u16string& keyPath, const std::u16string& name, DWORD value) {
    std::vector<BYTE> data(4);
    std::memcpy(data.data(), &value, 4);
    SetValue(hive, keyPath, name, REG_DWORD, data);
}

void CreateKey(Hive hive, const std::u16string& keyPath) {
    std::lock_guard<std::mutex> g(S().lock);
    auto parts = Split(keyPath);
    Make(hive, FoldAll(parts), parts, nullptr);
}

bool GetValue(Hive hive, const std::u16string& keyPath, const std::u16string& name, Value* out) {
    std::lock_guard<std::mutex> g(S().lock);
    Key* key = Find(hive, FoldAll(Split(keyPath)));
    Value* v = key ? key->FindValue(name) : nullptr;
    if (!v) return false;
    if (out) *out = *v;
    return true;
}

bool KeyExists(Hive hive, const std::u16string& keyPath) {
    std::lock_guard<std::mutex> g(S().lock);
    return Find(hive, FoldAll(Split(keyPath))) != nullptr;
}

std::vector<Value> ListValues(Hive hive, const std::u16string& keyPath) {
    std::lock_guard<std::mutex> g(S().lock);
    Key* key = Find(hive, FoldAll(Split(keyPath)));
    return key ? key->values : std::vector<Value>();
}

std::vector<std::u16string> ListSubKeys(Hive hive, const std::u16string& keyPath) {
    std::lock_guard<std::mutex> g(S().lock);
    std::vector<std::u16string> names;
    if (Key* key = Find(hive, FoldAll(Split(keyPath)))) {
        for (auto& sub : key->subkeys) names.push_back(sub.second->name);
    }
    return names;
}

void DenyWrite(Hive hive, const std::u16string& keyPath) {
    std::lock_guard<std::mutex> g(S().lock);
    S().denials.push_back(Denial{hive, FoldAll(Split(keyPath))});
}

void SetAdministrator(bool administrator) {
    std::lock_guard<std::mutex> g(S().lock);
    S().administrator = administrator;
}

int OpenKeyCount() { return handles::OpenCount("RegistryKey"); }

std::u16string Dump() {
    std::lock_guard<std::mutex> g(S().lock);
    std::u16string out;
    DumpKey(Root(Hive::LocalMachine), HiveName(Hive::LocalMachine), &out);
    DumpKey(Root(Hive::CurrentUser), HiveName(Hive::CurrentUser), &out);
    return out;
}

namespace {
const bool g_registered = (RegisterReset(&Reset), true);
}  // namespace

}  // namespace registry
}  // namespace host

using namespace host::registry;

namespace {

// Opens (or, with `create`, creates) a key below a resolved handle.
LSTATUS OpenOrCreate(HKEY parent, LPCWSTR subKey, REGSAM desired, bool create, PHKEY result,
                     LPDWORD disposition) {
    Resolved r;
    if (LSTATUS e = ResolveHandle(parent, &r)) return e;
    const auto parts = Split(FromPtr(subKey));
    if (!ValidNames(parts)) return ERROR_INVALID_PARAMETER;
    Path path = r.path;
    for (auto& p : parts) path.push_back(Fold(p));

    std::lock_guard<std::mutex> g(S().lock);
    Key* base;
    if (LSTATUS e = KeyOf(r, &base)) return e;
    const bool writing = (desired & kWriteRights) != 0;
    Key* key = Find(r.hive, path);
    bool created = false;
    if (!key) {
        if (!create) return ERROR_FILE_NOT_FOUND;
        if (Denied(r.hive, path)) return ERROR_ACCESS_DENIED;
        std::vector<std::u16string> written;
        Key* k = &Root(r.hive);
        // Components above the handle's own key keep their stored names.
        for (auto& folded : r.path) {
            k = k->subkeys[folded].get();
            written.push_back(k->name);
        }
        written.insert(written.end(), parts.begin(), parts.end());
        key = Make(r.hive, path, written, &created);
    } else if (writing && Denied(r.hive, path)) {
        return ERROR_ACCESS_DENIED;
    }
    *result = NewHandle(r.hive, path, key->serial, desired);
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    return ERROR_SUCCESS;
}

// Resolves a handle that needs `right`, and finds its key with the lock held.
struct Access {
    Resolved r;
    std::unique_lock<std::mutex> lock;
    Key* key = nullptr;
};

LSTATUS Acquire(HKEY handle, REGSAM right, bool writes, Access* a) {
    if (LSTATUS e = ResolveHandle(handle, &a->r)) return e;
    if ((a->r.access & right) != right) return ERROR_ACCESS_DENIED;
    a->lock = std::unique_lock<std::mutex>(S().lock);
    if (LSTATUS e = KeyOf(a->r, &a->key)) return e;
    if (writes && Denied(a->r.hive, a->r.path)) return ERROR_ACCESS_DENIED;
    return ERROR_SUCCESS;
}

}  // namespace

LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM desired, PHKEY result) {
    (void)options;
    if (DWORD e = host::EnterCall("RegOpenKeyExW")) return static_cast<LSTATUS>(e);
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    return OpenOrCreate(key, subKey, desired, false, result, nullptr);
}

LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options,
                        REGSAM desired, LPSECURITY_ATTRIBUTES attributes, PHKEY result,
                        LPDWORD disposition) {
    (void)reserved;
    (void)keyClass;
    (void)options;
    (void)attributes;
    if (DWORD e = host::EnterCall("RegCreateKeyExW")) return static_cast<LSTATUS>(e);
    if (!result || !subKey) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    return OpenOrCreate(key, subKey, desired, true, result, disposition);
}

LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                         LPDWORD dataSize) {
    if (DWORD e = host::EnterCall("RegQueryValueExW")) return static_cast<LSTATUS>(e);
    if (reserved || (data && !dataSize)) return ERROR_INVALID_PARAMETER;
    Access a;
    if (LSTATUS e = Acquire(key, KEY_QUERY_VALUE, false, &a)) return e;
    const Value* v = a.key->FindValue(FromPtr(valueName));
    if (!v) return ERROR_FILE_NOT_FOUND;
    const DWORD size = static_cast<DWORD>(v->data.size());
    if (type) *type = v->type;
    if (!dataSize) return ERROR_SUCCESS;
    if (!data) {
        *dataSize = size;
        return ERROR_SUCCESS;
    }
    if (*dataSize < size) {
        *dataSize = size;
        return ERROR_MORE_DATA;
    }
    if (size) std::memcpy(data, v->data.data(), size);
    *dataSize = size;
    return ERROR_SUCCESS;
}

LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                       DWORD dataSize) {
    (void)reserved;
    if (DWORD e = host::EnterCall("RegSetValueExW")) return static_cast<LSTATUS>(e);
    if (!data && dataSize) return ERROR_INVALID_PARAMETER;
    Access a;
    if (LSTATUS e = Acquire(key, KEY_SET_VALUE, true, &a)) return e;
    std::vector<BYTE> bytes(data, data + dataSize);
    const std::u16string name = FromPtr(valueName);
    if (Value* v = a.key->FindValue(name)) {
        v->type = type;
        v->data = std::move(bytes);
    } else {
        a.key->values.push_back(Value{name, type, std::move(bytes)});
    }
    return ERROR_SUCCESS;
}

LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName) {
    if (DWORD e = host::EnterCall("RegDeleteValueW")) return static_cast<LSTATUS>(e);
    Access a;
    if (LSTATUS e = Acquire(key, KEY_SET_VALUE, true, &a)) return e;
    const std::u16string folded = Fold(FromPtr(valueName));
    auto& values = a.key->values;
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (Fold(it->name) == folded) {
            values.erase(it);
            return ERROR_SUCCESS;
        }
    }
    return ERROR_FILE_NOT_FOUND;
}

LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR subKey) {
    if (DWORD e = host::EnterCall("RegDeleteKeyW")) return static_cast<LSTATUS>(e);
    const auto parts = Split(FromPtr(subKey));
    if (parts.empty()) return ERROR_INVALID_PARAMETER;  // a hive or the handle's own key
    Access a;
    if (LSTATUS e = Acquire(key, 0, false, &a)) return e;
    Path path = a.r.path;
    for (auto& p : parts) path.push_back(Fold(p));
    Path parentPath(path.begin(), path.end() - 1);
    Key* parent = Find(a.r.hive, parentPath);
    if (!parent) return ERROR_FILE_NOT_FOUND;
    auto it = parent->subkeys.find(path.back());
    if (it == parent->subkeys.end()) return ERROR_FILE_NOT_FOUND;
    if (Denied(a.r.hive, path)) return ERROR_ACCESS_DENIED;
    if (!it->second->subkeys.empty()) return ERROR_ACCESS_DENIED;
    parent->subkeys.erase(it);
    return ERROR_SUCCESS;
}

LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameSize, LPDWORD reserved,
                      LPWSTR keyClass, LPDWORD classSize, FILETIME* lastWriteTime) {
    if (DWORD e = host::EnterCall("RegEnumKeyExW")) return static_cast<LSTATUS>(e);
    if (reserved || !name || !nameSize) return ERROR_INVALID_PARAMETER;
    Access a;
    if (LSTATUS e = Acquire(key, KEY_ENUMERATE_SUB_KEYS, false, &a)) return e;
    if (index >= a.key->subkeys.size()) return ERROR_NO_MORE_ITEMS;
    auto it = a.key->subkeys.begin();
    std::advance(it, index);
    const std::u16string& text = it->second->name;
    if (*nameSize < text.size() + 1) return ERROR_MORE_DATA;
    std::memcpy(name, text.c_str(), (text.size() + 1) * 2);
    *nameSize = static_cast<DWORD>(text.size());
    if (classSize) {
        if (keyClass && *classSize > 0) keyClass[0] = u'\0';
        *classSize = 0;
    }
    if (lastWriteTime) *lastWriteTime = FILETIME{0, 0};
    return ERROR_SUCCESS;
}

LSTATUS RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, LPDWORD valueNameSize,
                      LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize) {
    if (DWORD e = host::EnterCall("RegEnumValueW")) return static_cast<LSTATUS>(e);
    if (reserved || !valueName || !valueNameSize || (data && !dataSize)) return ERROR_INVALID_PARAMETER;
    Access a;
    if (LSTATUS e = Acquire(key, KEY_QUERY_VALUE, false, &a)) return e;
    if (index >= a.key->values.size()) return ERROR_NO_MORE_ITEMS;
    const Value& v = a.key->values[index];
    const DWORD size = static_cast<DWORD>(v.data.size());
    if (*valueNameSize < v.name.size() + 1) return ERROR_MORE_DATA;
    if (data && *dataSize < size) {
        *dataSize = size;
        return ERROR_MORE_DATA;
    }
    std::memcpy(valueName, v.name.c_str(), (v.name.size() + 1) * 2);
    *valueNameSize = static_cast<DWORD>(v.name.size());
    if (type) *type = v.type;
    if (data && size) std::memcpy(data, v.data.data(), size);
    if (dataSize) *dataSize = size;
    return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key) {
    if (DWORD e = host::EnterCall("RegCloseKey")) return static_cast<LSTATUS>(e);
    Hive hive;
    if (IsPredefined(key, &hive)) return ERROR_SUCCESS;
    if (!host::handles::LookupAs<OpenKey>(reinterpret_cast<HANDLE>(key))) return ERROR_INVALID_HANDLE;
    host::handles::Close(reinterpret_cast<HANDLE>(key));
    return ERROR_SUCCESS;
}

LSTATUS RegConnectRegistryW(LPCWSTR machineName, HKEY key, PHKEY result) {
    if (DWORD e = host::EnterCall("RegConnectRegistryW")) return static_cast<LSTATUS>(e);
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    std::u16string machine = FromPtr(machineName);
    if (machine.size() >= 2 && machine[0] == u'\\' && machine[1] == u'\\') machine.erase(0, 2);
    if (!machine.empty() && Fold(machine) != Fold(host::system::ComputerName())) return ERROR_BAD_NETPATH;
    Hive hive;
    if (!IsPredefined(key, &hive)) return ERROR_INVALID_HANDLE;
    std::lock_guard<std::mutex> g(S().lock);
    *result = NewHandle(hive, Path(), Root(hive).serial, KEY_ALL_ACCESS);
    return ERROR_SUCCESS;
}
