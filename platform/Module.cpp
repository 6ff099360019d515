// The module table of the machine (see Module.h).
#include "Module.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <string_view>
#include <thread>

#include "Files.h"
#include "HostText.h"
#include "LastError.h"
#include "ModuleInternal.h"
#include "ResourceSet.h"
#include "Resources.h"
#include "SimMachine.h"

namespace host {
namespace module {
namespace {

using resources::ResourceSet;

const char16_t kDefaultImage[] = u"C:\\Windows\\System32\\spoolsv.exe";
const char16_t kDefaultSystemFolder[] = u"C:\\Windows\\System32";
const char16_t kDefaultDriverFolder[] = u"C:\\drivers";
const uintptr_t kProcessHandle = 0x00400000u;

enum class Kind { Shared, Resource, Pseudo, System };

// A shared object's record lives from before its dlopen to after its
// dlclose, so that its constructors and destructors find their own module.
// While it is opening or closing, other threads that want it wait; a handle
// whose record is gone answers ERROR_INVALID_HANDLE.
enum class Phase { Opening, Open, Closing };

struct Module {
    Kind kind = Kind::Pseudo;
    std::u16string path;      // the Windows path it was loaded under
    std::string hostPath;     // the Linux file (shared objects and resource files)
    void* dl = nullptr;       // dlopen handle
    const void* linkMap = nullptr;
    dev_t dev = 0;
    ino_t ino = 0;
    bool adopted = false;     // found by address, not loaded by us: never closed
    int refs = 0;
    Phase phase = Phase::Open;
    std::thread::id loader;   // the thread inside dlopen or dlclose
    std::u16string systemName;  // lower-case file name of a system library
    std::shared_ptr<const ResourceSet> resources;
    // Entry points found in the open object, by name: a core asks for the
    // same ones at every job.
    std::map<std::string, void*, std::less<>> procs;
};

struct Export {
    FARPROC proc = nullptr;
    bool present = true;
};

struct State {
    std::mutex lock;
    std::condition_variable phaseChanged;  // a record left Opening or Closing
    std::map<uintptr_t, Module> modules;
    uintptr_t next = 0x10000000u;
    // The process's file, under a lock of its own that readers take shared:
    // every job asks for it (taken after `lock` where both are held).
    std::shared_mutex imageLock;
    std::u16string image = kDefaultImage;
    std::u16string systemFolder = kDefaultSystemFolder;
    std::u16string driverFolder = kDefaultDriverFolder;
    HMODULE mainResource = nullptr;
    // Survive reset: the machine's system libraries and their exports.
    std::map<std::u16string, std::map<std::string, Export>> systemLibs;
};

State& S() {
    static State* s = new State;  // never destroyed: modules unload during exit
    return *s;
}

HMODULE ToHandle(uintptr_t v) { return reinterpret_cast<HMODULE>(v); }
uintptr_t ToKey(HMODULE h) { return reinterpret_cast<uintptr_t>(h); }

// The file name at the end of `path`, a view into it.
std::u16string_view FileNameOf(const std::u16string& path) {
    const size_t p = path.find_last_of(u"\\/");
    const std::u16string_view all(path);
    return p == std::u16string::npos ? all : all.substr(p + 1);
}

std::u16string WithSeparators(std::u16string path) {
    for (auto& c : path)
        if (c == u'/') c = u'\\';
    return path;
}

std::u16string Join(const std::u16string& folder, const std::u16string& name) {
    if (folder.empty()) return name;
    if (folder.back() == u'\\' || folder.back() == u'/') return folder + name;
    return folder + u"\\" + name;
}

bool IsBare(const std::u16string& name) { return name.find_first_of(u"\\/:") == std::u16string::npos; }

// A bare name without an extension gets ".dll", as the loader does.
std::u16string WithDefaultExtension(const std::u16string& name) {
    if (name.find(u'.') == std::u16string::npos) return name + u".dll";
    return name;
}

uintptr_t NewKey(State& s) {
    uintptr_t k = s.next;
    s.next += 0x10000u;
    return k;
}

Module* Find(State& s, HMODULE h) {
    auto it = s.modules.find(ToKey(h));
    return it == s.modules.end() ? nullptr : &it->second;
}

uintptr_t FindByPath(State& s, const std::u16string& path, const std::string& hostPath) {
    for (auto& [k, m] : s.modules) {
        if (text::EqualNoCase(m.path, path)) return k;
        if (!hostPath.empty() && m.hostPath == hostPath) return k;
    }
    return 0;
}

uintptr_t FindByFileName(State& s, const std::u16string& name) {
    for (auto& [k, m] : s.modules)
        if (text::EqualNoCase(FileNameOf(m.path), name)) return k;
    return 0;
}

const void* LinkMapOf(void* dl) {
    struct link_map* lm = nullptr;
    if (dl && dlinfo(dl, RTLD_DI_LINKMAP, &lm) == 0) return lm;
    return nullptr;
}

const void* MainLinkMap() {
    static const void* main = [] {
        void* self = dlopen(nullptr, RTLD_LAZY);
        const void* lm = LinkMapOf(self);
        if (self) dlclose(self);
        return lm;
    }();
    return main;
}

HMODULE Fail(DWORD error) {
    SetLastError(error);
    return nullptr;
}

HMODULE LoadSystem(State& s, const std::u16string& lowerName) {
    for (auto& [k, m] : s.modules) {
        if (m.kind == Kind::System && m.systemName == lowerName) {
            ++m.refs;
            return ToHandle(k);
        }
    }
    uintptr_t k = NewKey(s);
    Module m;
    m.kind = Kind::System;
    m.systemName = lowerName;
    m.path = Join(s.systemFolder, lowerName);
    m.refs = 1;
    s.modules.emplace(k, std::move(m));
    return ToHandle(k);
}

// Waits while the record `k` is being opened or closed by another thread.
// False when the record is gone afterwards.
bool WaitSettled(std::unique_lock<std::mutex>& g, uintptr_t k) {
    State& s = S();
    for (;;) {
        auto it = s.modules.find(k);
        if (it == s.modules.end()) return false;
        const Module& m = it->second;
        if (m.phase == Phase::Open || m.loader == std::this_thread::get_id()) return true;
        s.phaseChanged.wait(g);
    }
}

// One more reference on the record `k` once no other thread is opening or
// closing it: its handle; null when the record went away meanwhile (`gone`)
// or is being closed by this very thread (ERROR_MOD_NOT_FOUND).
HMODULE AddReference(std::unique_lock<std::mutex>& g, uintptr_t k, bool& gone) {
    gone = !WaitSettled(g, k);
    if (gone) return nullptr;
    Module& m = S().modules[k];
    if (m.phase == Phase::Closing) return Fail(ERROR_MOD_NOT_FOUND);
    ++m.refs;
    return ToHandle(k);
}

// A new reference on the record that `find` names (a key, or 0 for none),
// taken once no other thread is opening or closing it; a record that went
// away meanwhile is looked for again. False when there is none.
template <class Find>
bool ReferenceFound(std::unique_lock<std::mutex>& g, Find find, HMODULE& h) {
    for (;;) {
        const uintptr_t k = find();
        if (!k) return false;
        bool gone = false;
        h = AddReference(g, k, gone);
        if (!gone) return true;
    }
}

// Drops one reference of the record `k` (the lock is held on entry and on
// return). At the last one a shared object is closed: its record stays,
// marked closing, while dlclose runs its destructors (which may ask for
// their own module), and goes only afterwards.
BOOL DropReference(std::unique_lock<std::mutex>& g, uintptr_t k) {
    State& s = S();
    Module& m = s.modules[k];
    if (--m.refs > 0) return TRUE;
    void* dl = m.dl;
    if (!dl) {
        s.modules.erase(k);
        return TRUE;
    }
    m.phase = Phase::Closing;
    m.loader = std::this_thread::get_id();
    g.unlock();
    const int rc = dlclose(dl);
    g.lock();
    s.modules.erase(k);
    s.phaseChanged.notify_all();
    if (rc != 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

// Loads the file of a full Windows path (the lock is held on entry and on
// return; it is let go while files are read and while the shared object's
// constructors run).
HMODULE LoadFile(std::unique_lock<std::mutex>& g, const std::u16string& windowsPath) {
    State& s = S();
    std::u16string path = WithSeparators(windowsPath);
    bool ok = false;
    DWORD error = 0;
    g.unlock();
    std::string hostPath = files::ToHostPath(path, &ok, &error);
    g.lock();
    if (!ok) return Fail(error);
    if (HMODULE h = nullptr; ReferenceFound(g, [&] { return FindByPath(s, path, hostPath); }, h)) return h;
    struct stat st;
    if (stat(hostPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return Fail(ERROR_MOD_NOT_FOUND);

    g.unlock();
    bool isResource = false;
    if (FILE* f = std::fopen(hostPath.c_str(), "rb")) {
        char head[64];
        size_t n = std::fread(head, 1, sizeof head, f);
        isResource = resources::IsResourceFileText(std::string(head, n));
        std::fclose(f);
    }
    auto set = std::make_shared<ResourceSet>();
    bool parsed = false;
    if (isResource) {
        std::string text;
        if (FILE* f = std::fopen(hostPath.c_str(), "rb")) {
            char buf[65536];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
            std::fclose(f);
        }
        parsed = resources::ParseResources(text, *set);
    }
    g.lock();
    // Another thread may have loaded or begun to load the file meanwhile.
    if (HMODULE h = nullptr; ReferenceFound(g, [&] { return FindByPath(s, path, hostPath); }, h)) return h;
    if (isResource) {
        if (!parsed) return Fail(ERROR_BAD_EXE_FORMAT);
        uintptr_t k = NewKey(s);
        Module m;
        m.kind = Kind::Resource;
        m.path = path;
        m.hostPath = hostPath;
        m.refs = 1;
        m.resources = set;
        s.modules.emplace(k, std::move(m));
        return ToHandle(k);
    }

    // A shared object: entered before dlopen so that its constructors can
    // find their own module by address and read its file name; threads that
    // load the same file meanwhile wait until it is open.
    uintptr_t k = NewKey(s);
    {
        Module m;
        m.kind = Kind::Shared;
        m.path = path;
        m.hostPath = hostPath;
        m.dev = st.st_dev;
        m.ino = st.st_ino;
        m.refs = 1;
        m.phase = Phase::Opening;
        m.loader = std::this_thread::get_id();
        s.modules.emplace(k, std::move(m));
    }
    g.unlock();
    void* dl = dlopen(hostPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    const void* lm = LinkMapOf(dl);
    g.lock();
    if (!dl) {
        s.modules.erase(k);
        s.phaseChanged.notify_all();
        return Fail(ERROR_BAD_EXE_FORMAT);
    }
    for (auto it = s.modules.begin(); it != s.modules.end(); ++it) {
        // A record adopted by address for this object gives way to the load.
        if (it->first != k && it->second.adopted && it->second.linkMap == lm) {
            s.modules.erase(it);
            break;
        }
    }
    for (auto& [other, m] : s.modules) {
        // The same object open under another name: its record takes the
        // references (a record still closing is another object's past).
        if (other != k && m.dl == dl && m.phase == Phase::Open) {
            m.refs += s.modules[k].refs;
            s.modules.erase(k);
            s.phaseChanged.notify_all();
            g.unlock();
            dlclose(dl);  // only the count dlopen added
            g.lock();
            return ToHandle(other);
        }
    }
    Module& m = s.modules[k];
    m.dl = dl;
    m.linkMap = lm;
    m.phase = Phase::Open;
    m.loader = std::thread::id();
    s.phaseChanged.notify_all();
    return ToHandle(k);
}

}  // namespace

void SetProcessImagePath(const std::u16string& windowsPath) {
    std::lock_guard<std::shared_mutex> g(S().imageLock);
    S().image = windowsPath;
}

std::u16string ProcessImagePath() {
    std::shared_lock<std::shared_mutex> g(S().imageLock);
    return S().image;
}

HMODULE ProcessModule() { return ToHandle(kProcessHandle); }

void SetSystemFolder(const std::u16string& windowsPath) {
    std::lock_guard<std::mutex> g(S().lock);
    S().systemFolder = windowsPath;
}

std::u16string SystemFolder() {
    std::lock_guard<std::mutex> g(S().lock);
    return S().systemFolder;
}

void SetDriverFolder(const std::u16string& windowsPath) {
    std::lock_guard<std::mutex> g(S().lock);
    S().driverFolder = windowsPath;
}

std::u16string DriverFolder() {
    std::lock_guard<std::mutex> g(S().lock);
    return S().driverFolder;
}

HMODULE RegisterModule(const std::u16string& windowsPath) {
    State& s = S();
    std::lock_guard<std::mutex> g(s.lock);
    std::u16string path = WithSeparators(windowsPath);
    for (auto& [k, m] : s.modules)
        if (m.kind == Kind::Pseudo && text::EqualNoCase(m.path, path)) return ToHandle(k);
    uintptr_t k = NewKey(s);
    Module m;
    m.kind = Kind::Pseudo;
    m.path = path;
    s.modules.emplace(k, std::move(m));
    return ToHandle(k);
}

HMODULE ModuleOfAddress(const void* codeAddress) {
    Dl_info info{};
    struct link_map* lm = nullptr;
    if (!codeAddress || !dladdr1(codeAddress, &info, reinterpret_cast<void**>(&lm), RTLD_DL_LINKMAP) || !lm)
        return Fail(ERROR_MOD_NOT_FOUND);
    if (lm == MainLinkMap()) return ProcessModule();
    struct stat st;
    bool haveFile = info.dli_fname && stat(info.dli_fname, &st) == 0;
    State& s = S();
    std::unique_lock<std::mutex> g(s.lock);
    for (auto it = s.modules.begin(); it != s.modules.end(); ++it) {
        Module& m = it->second;
        if (m.kind != Kind::Shared || m.linkMap != lm) continue;
        // An object closed behind our back leaves its record; a new object
        // may later sit at the same place.
        if (haveFile && (m.dev != st.st_dev || m.ino != st.st_ino)) {
            s.modules.erase(it);
            break;
        }
        return ToHandle(it->first);
    }
    if (haveFile) {
        // A library still inside dlopen (its constructors are running).
        for (auto& [k, m] : s.modules) {
            if (m.kind == Kind::Shared && !m.linkMap && m.dev == st.st_dev && m.ino == st.st_ino) {
                m.linkMap = lm;
                return ToHandle(k);
            }
        }
    }
    if (!haveFile) return Fail(ERROR_MOD_NOT_FOUND);
    g.unlock();
    std::u16string windowsPath = files::ToWindowsPath(info.dli_fname);
    if (windowsPath.empty()) {
        char* real = realpath(info.dli_fname, nullptr);
        char* realRoot = realpath(files::Root().c_str(), nullptr);
        if (real && realRoot) {
            std::string r = real, rr = realRoot;
            if (r.compare(0, rr.size() + 1, rr + "/") == 0)
                windowsPath = files::ToWindowsPath(files::Root() + r.substr(rr.size()));
        }
        free(real);
        free(realRoot);
    }
    g.lock();
    if (windowsPath.empty()) return Fail(ERROR_MOD_NOT_FOUND);
    for (auto& [k, m] : s.modules)
        if (m.kind == Kind::Shared && m.linkMap == lm) return ToHandle(k);
    uintptr_t k = NewKey(s);
    Module m;
    m.kind = Kind::Shared;
    m.path = windowsPath;
    m.hostPath = info.dli_fname;
    m.linkMap = lm;
    m.dev = st.st_dev;
    m.ino = st.st_ino;
    m.adopted = true;
    s.modules.emplace(k, std::move(m));
    return ToHandle(k);
}

void DefineSystemLibrary(const std::u16string& fileName) {
    std::lock_guard<std::mutex> g(S().lock);
    S().systemLibs[text::Lower(fileName)];
}

void DefineSystemExport(const std::u16string& fileName, const std::string& procName, FARPROC proc) {
    std::lock_guard<std::mutex> g(S().lock);
    S().systemLibs[text::Lower(fileName)][procName].proc = proc;
}

void SetSystemExportPresent(const std::u16string& fileName, const std::string& procName, bool present) {
    std::lock_guard<std::mutex> g(S().lock);
    S().systemLibs[text::Lower(fileName)][procName].present = present;
}

void SetMainResourceModule(HMODULE module) {
    std::lock_guard<std::mutex> g(S().lock);
    S().mainResource = module;
}

HMODULE MainResourceModule() {
    std::lock_guard<std::mutex> g(S().lock);
    return S().mainResource;
}

bool IsKnownModule(HMODULE module) {
    if (ToKey(module) == kProcessHandle) return true;
    std::lock_guard<std::mutex> g(S().lock);
    return Find(S(), module) != nullptr;
}

int ReferenceCount(HMODULE module) {
    std::lock_guard<std::mutex> g(S().lock);
    Module* m = Find(S(), module);
    return m ? m->refs : 0;
}

void Reset() {
    {
        State& s = S();
        std::lock_guard<std::mutex> g(s.lock);
        for (auto it = s.modules.begin(); it != s.modules.end();) {
            if (it->second.kind == Kind::Shared) {
                ++it;
            } else {
                it = s.modules.erase(it);
            }
        }
        for (auto& [k, m] : s.modules) m.resources.reset();
        {
            std::lock_guard<std::shared_mutex> image(s.imageLock);
            s.image = kDefaultImage;
        }
        s.systemFolder = kDefaultSystemFolder;
        s.driverFolder = kDefaultDriverFolder;
        if (s.mainResource && ToKey(s.mainResource) != kProcessHandle && !Find(s, s.mainResource))
            s.mainResource = nullptr;
    }
    detail::ResetResourceHandle();
}

namespace detail {

std::shared_ptr<const ResourceSet> ResourcesOf(HMODULE module, DWORD& error) {
    if (!module || ToKey(module) == kProcessHandle) {
        error = ERROR_RESOURCE_DATA_NOT_FOUND;
        return nullptr;
    }
    std::lock_guard<std::mutex> g(S().lock);
    Module* m = Find(S(), module);
    if (!m) {
        error = ERROR_INVALID_HANDLE;
        return nullptr;
    }
    if (!m->resources) error = ERROR_RESOURCE_DATA_NOT_FOUND;
    return m->resources;
}

bool AttachResources(HMODULE module, std::shared_ptr<const ResourceSet> set) {
    std::lock_guard<std::mutex> g(S().lock);
    Module* m = Find(S(), module);
    if (!m) return false;
    m->resources = std::move(set);
    return true;
}

}  // namespace detail

namespace {
struct RegisterModuleReset {
    RegisterModuleReset() { host::RegisterReset(&host::module::Reset); }
} g_registerModuleReset;
}  // namespace

}  // namespace module
}  // namespace host

using namespace host::module;

HMODULE LoadLibraryW(LPCWSTR fileName) {
    if (host::EnterCall("LoadLibraryW")) return nullptr;
    if (!fileName || !*fileName) return Fail(ERROR_INVALID_PARAMETER);
    // The name is worked out before the lock is taken: every job loads.
    std::u16string name(fileName);
    const bool bare = IsBare(name);
    if (bare) name = WithDefaultExtension(name);
    const std::u16string lower = bare ? host::text::Lower(name) : std::u16string();
    State& s = S();
    std::unique_lock<std::mutex> g(s.lock);
    if (bare) {
        if (s.systemLibs.count(lower)) return LoadSystem(s, lower);
        if (HMODULE h = nullptr; ReferenceFound(g, [&] { return FindByFileName(s, name); }, h)) return h;
        std::u16string folders[2] = {s.systemFolder, s.driverFolder};
        for (const auto& folder : folders) {
            if (folder.empty()) continue;
            std::u16string candidate = Join(folder, name);
            g.unlock();
            bool present = host::files::Exists(candidate) && !host::files::IsDirectory(candidate);
            g.lock();
            if (present) return LoadFile(g, candidate);
        }
        return Fail(ERROR_MOD_NOT_FOUND);
    }
    std::u16string path = WithSeparators(name);
    std::u16string folder = path.substr(0, path.find_last_of(u'\\'));
    std::u16string lowerFile = host::text::Lower(FileNameOf(path));
    if (host::text::EqualNoCase(folder, WithSeparators(s.systemFolder)) && s.systemLibs.count(lowerFile))
        return LoadSystem(s, lowerFile);
    bool drive = path.size() >= 2 && path[1] == u':';
    bool unc = path.size() >= 2 && path[0] == u'\\' && path[1] == u'\\';
    if (!drive && !unc) return Fail(ERROR_MOD_NOT_FOUND);
    return LoadFile(g, path);
}

BOOL FreeLibrary(HMODULE module) {
    if (host::EnterCall("FreeLibrary")) return FALSE;
    if (!module) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (ToKey(module) == kProcessHandle) return TRUE;
    State& s = S();
    std::unique_lock<std::mutex> g(s.lock);
    Module* m = Find(s, module);
    if (!m) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (m->kind == Kind::Pseudo || m->adopted) {
        if (m->refs > 0) --m->refs;
        return TRUE;
    }
    // A record whose references are all gone is closing: its handle no
    // longer counts.
    if (m->refs <= 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return DropReference(g, ToKey(module));
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
    if (host::EnterCall("GetProcAddress")) return nullptr;
    if (!procName || IS_INTRESOURCE(procName)) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    if (!module || ToKey(module) == kProcessHandle) {
        void* self = dlopen(nullptr, RTLD_LAZY);
        void* sym = self ? dlsym(self, procName) : nullptr;
        if (self) dlclose(self);
        if (!sym) SetLastError(ERROR_PROC_NOT_FOUND);
        return reinterpret_cast<FARPROC>(sym);
    }
    State& s = S();
    std::unique_lock<std::mutex> g(s.lock);
    Module* m = Find(s, module);
    if (!m) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (m->kind == Kind::System) {
        auto lib = s.systemLibs.find(m->systemName);
        if (lib != s.systemLibs.end()) {
            auto e = lib->second.find(procName);
            if (e != lib->second.end() && e->second.present && e->second.proc) return e->second.proc;
        }
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    if (m->kind == Kind::Shared && m->dl) {
        if (m->refs <= 0 || m->phase != Phase::Open) {
            SetLastError(ERROR_INVALID_HANDLE);
            return nullptr;
        }
        auto known = m->procs.find(std::string_view(procName));
        if (known != m->procs.end()) {
            if (!known->second) SetLastError(ERROR_PROC_NOT_FOUND);
            return reinterpret_cast<FARPROC>(known->second);
        }
        // dlsym runs outside the lock (a library being opened meanwhile
        // holds the system loader's lock and may ask for modules); a
        // reference held meanwhile keeps the object open.
        ++m->refs;
        void* dl = m->dl;
        const uintptr_t k = ToKey(module);
        g.unlock();
        void* sym = dlsym(dl, procName);
        g.lock();
        if (Module* still = Find(s, module); still && still->dl == dl) still->procs.emplace(procName, sym);
        DropReference(g, k);
        if (!sym) SetLastError(ERROR_PROC_NOT_FOUND);
        return reinterpret_cast<FARPROC>(sym);
    }
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
}

HMODULE GetModuleHandleW(LPCWSTR moduleName) {
    if (host::EnterCall("GetModuleHandleW")) return nullptr;
    if (!moduleName) return ProcessModule();
    State& s = S();
    std::lock_guard<std::mutex> g(s.lock);
    std::shared_lock<std::shared_mutex> image(s.imageLock);
    std::u16string name(moduleName);
    if (IsBare(name)) {
        name = WithDefaultExtension(name);
        if (uintptr_t k = FindByFileName(s, name)) return ToHandle(k);
        if (host::text::EqualNoCase(FileNameOf(s.image), name)) return ProcessModule();
    } else {
        std::u16string path = WithSeparators(name);
        for (auto& [k, m] : s.modules)
            if (host::text::EqualNoCase(m.path, path)) return ToHandle(k);
        if (host::text::EqualNoCase(WithSeparators(s.image), path)) return ProcessModule();
    }
    return Fail(ERROR_MOD_NOT_FOUND);
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size) {
    if (host::EnterCall("GetModuleFileNameW")) return 0;
    std::u16string path;
    State& s = S();
    if (!module || ToKey(module) == kProcessHandle) {
        std::shared_lock<std::shared_mutex> g(s.imageLock);
        path = s.image;
    } else {
        std::lock_guard<std::mutex> g(s.lock);
        Module* m = Find(s, module);
        if (!m) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return 0;
        }
        path = m->path;
    }
    if (size == 0 || !fileName) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    if (path.size() < size) {
        path.copy(fileName, path.size());
        fileName[path.size()] = 0;
        return static_cast<DWORD>(path.size());
    }
    path.copy(fileName, size - 1);
    fileName[size - 1] = 0;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
}
