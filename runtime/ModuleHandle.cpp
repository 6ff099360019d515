#include "ModuleHandle.h"

#include <atomic>

namespace {
std::atomic<HINSTANCE> g_module{nullptr};
}

HINSTANCE GetThisModuleHandle() { return g_module.load(); }
void SetThisModuleHandle(HINSTANCE module) { g_module.store(module); }
