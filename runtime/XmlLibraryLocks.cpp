#include "XmlLibraryLocks.h"

#include <atomic>
#include <mutex>

#include <libxml/parser.h>

namespace {

// A recursive lock that exists for the whole process; initialisation and
// deletion mark the span in which the library means to use it.
struct ProcessLock {
    std::recursive_mutex mutex;
    std::atomic<bool> initialised{false};
};

struct XmlLocks {
    ProcessLock dictionary;
    ProcessLock globalInit;
    bool parserInitialised = false;  // guarded by globalInit
};

// Made on first use (by the application object's constructor at load), so
// it is destroyed only after every static object of the library that was
// built after it. A heap object would outlive an unloaded library as a leak.
XmlLocks& Locks() {
    static XmlLocks locks;
    return locks;
}

}  // namespace

extern "C" {

void xmlInitDictLock(void) { Locks().dictionary.initialised.store(true); }

void xmlInitGlobalInitLock(void) { Locks().globalInit.initialised.store(true); }

void xmlDeleteDictLock(void) { Locks().dictionary.initialised.store(false); }

void xmlDeleteGlobalInitLock(void) { Locks().globalInit.initialised.store(false); }

}  // extern "C"

bool IsXmlDictLockInitialised() { return Locks().dictionary.initialised.load(); }

bool IsXmlGlobalInitLockInitialised() { return Locks().globalInit.initialised.load(); }

bool XmlInitParserOnce() {
    XmlLocks& locks = Locks();
    std::lock_guard<std::recursive_mutex> guard(locks.globalInit.mutex);
    if (locks.parserInitialised) return false;
    xmlInitParser();
    locks.parserInitialised = true;
    return true;
}

bool XmlCleanupParserOnce() {
    XmlLocks& locks = Locks();
    std::lock_guard<std::recursive_mutex> guard(locks.globalInit.mutex);
    if (!locks.parserInitialised) return false;
    xmlCleanupParser();
    locks.parserInitialised = false;
    return true;
}

CXmlDictLockScope::CXmlDictLockScope() { Locks().dictionary.mutex.lock(); }

CXmlDictLockScope::~CXmlDictLockScope() { Locks().dictionary.mutex.unlock(); }
