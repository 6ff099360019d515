// A tiny shared object for the module tests: it finds its own module handle
// by address, also while its static objects are being built.
#include "Module.h"

namespace {

WCHAR g_nameAtLoad[MAX_PATH];

struct RecordNameAtLoad {
    RecordNameAtLoad() {
        HMODULE self = host::module::ModuleOfAddress(reinterpret_cast<const void*>(&g_nameAtLoad));
        if (!self || !GetModuleFileNameW(self, g_nameAtLoad, MAX_PATH)) g_nameAtLoad[0] = 0;
    }
} g_record;

}  // namespace

extern "C" __attribute__((visibility("default"))) int TestModuleAnswer() { return 42; }

extern "C" __attribute__((visibility("default"))) HMODULE TestModuleSelf() {
    return host::module::ModuleOfAddress(reinterpret_cast<const void*>(&TestModuleSelf));
}

extern "C" __attribute__((visibility("default"))) const WCHAR* TestModuleNameAtLoad() { return g_nameAtLoad; }
