#include "ResourceData.h"

#include <cstring>

#include "AfxResourceHandle.h"
#include "DebugInfo.h"
#include "Module.h"
#include "Resources.h"

namespace {

constexpr int kDefaultLanguageResource = 18000;

struct LanguageResource {
    const char* code;
    int id;
};

const LanguageResource kLanguageResources[] = {
    {"US", 18000}, {"CN", 18001}, {"CZ", 18002}, {"DE", 18003}, {"DK", 18004}, {"ES", 18005}, {"FI", 18006},
    {"FR", 18007}, {"GB", 18008}, {"HU", 18009}, {"IT", 18010}, {"JA", 18011}, {"NL", 18012}, {"NO", 18013},
    {"PL", 18014}, {"PT", 18015}, {"RU", 18016}, {"SE", 18017}, {"KO", 18023},
};

// Finds, loads and locks a resource; the size is 0 when any step fails.
const BYTE* LockedResource(HMODULE module, WORD id, const std::u16string& type, DWORD& size) {
    size = 0;
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type.c_str());
    if (!found) return nullptr;
    HGLOBAL loaded = LoadResource(module, found);
    if (!loaded) return nullptr;
    const BYTE* bytes = static_cast<const BYTE*>(LockResource(loaded));
    if (!bytes) return nullptr;
    size = SizeofResource(module, found);
    return bytes;
}

}  // namespace

int ResourceIdForKind(int kind, const std::string& languageCode) {
    switch (kind) {
    case 0: return 18018;
    case 1: return 18019;
    case 2: return 18020;
    case 3: return 18021;
    case 4: return 18022;
    case 5:
        for (const auto& entry : kLanguageResources)
            if (languageCode == entry.code) return entry.id;
        return kDefaultLanguageResource;
    default: return 0;
    }
}

bool LoadResourceData(int kind, const std::u16string& resourceType, std::string& data) {
    std::string language;
    if (kind == 5) {
        if (CDebugInfo* logger = CDebugInfo::Instance()) language = logger->GetLanguageCode();
    }
    const int id = ResourceIdForKind(kind, language);
    if (id == 0) return false;
    DWORD size = 0;
    const BYTE* bytes = LockedResource(AfxGetResourceHandle(), static_cast<WORD>(id), resourceType, size);
    if (!bytes || size == 0) return false;
    data.assign(reinterpret_cast<const char*>(bytes), size);
    return true;
}

bool LoadResourceToString(const std::u16string& moduleFile, WORD resourceId, const std::u16string& resourceType,
                          std::string& data) {
    HMODULE loadedModule = nullptr;
    if (!moduleFile.empty()) {
        loadedModule = LoadLibraryW(moduleFile.c_str());
        if (!loadedModule) return false;
    }
    HMODULE module = loadedModule ? loadedModule : AfxGetResourceHandle();
    DWORD size = 0;
    const BYTE* bytes = LockedResource(module, resourceId, resourceType, size);
    if (!bytes) {
        if (loadedModule) FreeLibrary(loadedModule);
        return false;
    }
    // Copied before the module is freed: the bytes live in the module.
    if (size != 0) data.assign(reinterpret_cast<const char*>(bytes), size);
    if (loadedModule) return FreeLibrary(loadedModule) && size != 0;
    return size != 0;
}
