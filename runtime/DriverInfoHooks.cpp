#include "DriverInfoHooks.h"

#include <mutex>

#include "DriverInfoTexts.h"

namespace {

std::mutex g_lock;
DriverInfoHooks g_hooks;

}  // namespace

void SetDriverInfoHooks(const DriverInfoHooks& hooks) {
    std::lock_guard<std::mutex> g(g_lock);
    g_hooks = hooks;
}

DriverInfoHooks GetDriverInfoHooks() {
    std::lock_guard<std::mutex> g(g_lock);
    return g_hooks;
}

// The hooks are called outside the lock: they reach the printer
// specification and the store, which may log or come back here.
CString HookedTemplateDirectoryName() {
    const DriverInfoHooks h = GetDriverInfoHooks();
    return h.templateDirectoryName ? h.templateDirectoryName() : CString(drivertext::kTemplateDirectoryName);
}

CString HookedCadreTemplateDirectoryName() {
    const DriverInfoHooks h = GetDriverInfoHooks();
    return h.cadreTemplateDirectoryName ? h.cadreTemplateDirectoryName()
                                        : CString(drivertext::kCadreTemplateDirectoryName);
}

CString HookedOldCadreTemplateDirectoryName() {
    const DriverInfoHooks h = GetDriverInfoHooks();
    return h.oldCadreTemplateDirectoryName ? h.oldCadreTemplateDirectoryName()
                                           : CString(drivertext::kOldCadreTemplateDirectoryName);
}

int HookedDriverKind() {
    const DriverInfoHooks h = GetDriverInfoHooks();
    return h.driverKind ? h.driverKind() : 0;
}

bool HookedStoredTemplatePath(CString& path) {
    path.Empty();
    const DriverInfoHooks h = GetDriverInfoHooks();
    return h.storedTemplatePath ? h.storedTemplatePath(path) : false;
}
