// Resource lookups in the resource sets of modules.
#include "Resources.h"

#include <algorithm>

#include "LastError.h"
#include "ModuleInternal.h"
#include "SimMachine.h"

namespace {

using host::resources::ResourceSet;

std::u16string KeyOf(LPCWSTR nameOrId) {
    if (IS_INTRESOURCE(nameOrId)) return host::resources::ResourceKey(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(nameOrId) & 0xFFFFu));
    return host::resources::ResourceKey(std::u16string(nameOrId));
}

// The entry of `set` that `resource` names (null when it is none of them).
const std::string* EntryOf(const ResourceSet& set, HRSRC resource) {
    for (const auto& kv : set.data)
        if (reinterpret_cast<const void*>(&kv.second) == reinterpret_cast<const void*>(resource)) return &kv.second;
    return nullptr;
}

}  // namespace

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
    if (host::EnterCall("FindResourceW")) return nullptr;
    if (!name || !type) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    DWORD error = 0;
    auto set = host::module::detail::ResourcesOf(module, error);
    if (!set) {
        SetLastError(error);
        return nullptr;
    }
    std::u16string typeKey = KeyOf(type), nameKey = KeyOf(name);
    auto it = set->data.find({typeKey, nameKey});
    if (it == set->data.end()) {
        auto t = set->data.lower_bound({typeKey, std::u16string()});
        bool typeKnown = t != set->data.end() && t->first.first == typeKey;
        SetLastError(typeKnown ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<HRSRC>(const_cast<std::string*>(&it->second));
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
    if (host::EnterCall("LoadResource")) return nullptr;
    DWORD error = 0;
    auto set = host::module::detail::ResourcesOf(module, error);
    const std::string* entry = set && resource ? EntryOf(*set, resource) : nullptr;
    if (!entry) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // As on the platform, the data handle is the address of the bytes.
    return const_cast<char*>(entry->data());
}

LPVOID LockResource(HGLOBAL data) {
    if (host::EnterCall("LockResource")) return nullptr;
    return data;
}

DWORD SizeofResource(HMODULE module, HRSRC resource) {
    if (host::EnterCall("SizeofResource")) return 0;
    DWORD error = 0;
    auto set = host::module::detail::ResourcesOf(module, error);
    const std::string* entry = set && resource ? EntryOf(*set, resource) : nullptr;
    if (!entry) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return static_cast<DWORD>(entry->size());
}

BOOL FreeResource(HGLOBAL) {
    if (host::EnterCall("FreeResource")) return FALSE;
    return FALSE;
}

int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax) {
    if (host::EnterCall("LoadStringW")) return 0;
    if (!buffer || bufferMax < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    DWORD error = 0;
    auto set = host::module::detail::ResourcesOf(instance, error);
    const std::u16string* text = nullptr;
    if (set) {
        auto it = set->strings.find(id & 0xFFFFu);
        if (it != set->strings.end() && !it->second.empty()) text = &it->second;
        else error = ERROR_RESOURCE_NAME_NOT_FOUND;
    }
    if (bufferMax == 0) {
        // The read-only form: the address of the text inside the module.
        *reinterpret_cast<const WCHAR**>(buffer) = text ? text->c_str() : nullptr;
        if (!text) {
            SetLastError(error);
            return 0;
        }
        return static_cast<int>(text->size());
    }
    if (!text) {
        buffer[0] = 0;
        SetLastError(error);
        return 0;
    }
    size_t n = std::min(text->size(), static_cast<size_t>(bufferMax - 1));
    text->copy(buffer, n);
    buffer[n] = 0;
    return static_cast<int>(n);
}

namespace host {
namespace resources {

bool AttachResources(HMODULE module, const ResourceSet& set) {
    return module::detail::AttachResources(module, std::make_shared<const ResourceSet>(set));
}

}  // namespace resources
}  // namespace host
