#include "PrinterSpecAccess.h"

#include <atomic>

#include "PrinterDriverSpecs.h"

namespace {

std::atomic<ISystemCapabilities*> g_systemCapabilities{nullptr};
std::atomic<IModelCapabilities*> g_modelCapabilities{nullptr};
std::atomic<int> g_sameUpFlipped{-1};

}  // namespace

ISystemCapabilities* ViewModelSystemCapabilities() {
    if (ISystemCapabilities* replacement = g_systemCapabilities.load()) return replacement;
    CPrinterDriverSpecs* specs = CPrinterDriverSpecs::GetInstance();
    return specs ? specs->GetSystemCapabilities() : nullptr;
}

IModelCapabilities* ViewModelModelCapabilities() {
    if (IModelCapabilities* replacement = g_modelCapabilities.load()) return replacement;
    CPrinterDriverSpecs* specs = CPrinterDriverSpecs::GetInstance();
    return specs ? specs->GetModelCapabilities() : nullptr;
}

bool ViewModelSameUpFlippedAllowed() {
    const int allowed = g_sameUpFlipped.load();
    if (allowed >= 0) return allowed != 0;
    CPrinterDriverSpecs* specs = CPrinterDriverSpecs::GetInstance();
    return specs && specs->m_bSameUpFlipped;
}

void SetViewModelSystemCapabilities(ISystemCapabilities* capabilities) { g_systemCapabilities.store(capabilities); }
void SetViewModelModelCapabilities(IModelCapabilities* capabilities) { g_modelCapabilities.store(capabilities); }
void SetViewModelSameUpFlipped(int allowed) { g_sameUpFlipped.store(allowed < 0 ? -1 : (allowed ? 1 : 0)); }
