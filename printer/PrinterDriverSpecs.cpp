#include "PrinterDriverSpecs.h"

#include <atomic>
#include <mutex>

#include "Log.h"
#include "ModelCapabilities.h"
#include "PrinterSpecTexts.h"
#include "RendererCapabilities.h"
#include "RendererConstraintHandler.h"

namespace {

std::mutex g_instanceLock;
std::atomic<CPrinterDriverSpecs*> g_instance{nullptr};

}  // namespace

CPrinterDriverSpecs* CPrinterDriverSpecs::GetInstance() {
    CPrinterDriverSpecs* p = g_instance.load(std::memory_order_acquire);
    if (p) return p;
    std::lock_guard<std::mutex> guard(g_instanceLock);
    p = g_instance.load(std::memory_order_relaxed);
    if (!p) {
        p = new CPrinterDriverSpecs;
        g_instance.store(p, std::memory_order_release);
    }
    return p;
}

void CPrinterDriverSpecs::ReleaseInstance() {
    std::lock_guard<std::mutex> guard(g_instanceLock);
    delete g_instance.exchange(nullptr);
}

CPrinterDriverSpecs::CPrinterDriverSpecs()
    : m_strName(pstext::kRendererName),
      m_strAboutDescription(pstext::kRendererName),
      m_strVersionNumber(pstext::kVersionNumber),
      m_strDefaultMediaType(pstext::kDefaultMediaType) {
    m_pSystemCapabilities = new CRendererCapabilities;
    m_pModelCapabilities = new ModelCapabilities(std::vector<int32_t>());
    m_pConstraintHandler = new CRendererConstraintHandler(m_pSystemCapabilities);
}

CPrinterDriverSpecs::~CPrinterDriverSpecs() {
    delete m_pSystemCapabilities;
    m_pSystemCapabilities = nullptr;
    delete m_pConstraintHandler;
    m_pConstraintHandler = nullptr;
    delete m_pModelCapabilities;
    m_pModelCapabilities = nullptr;
}

EPrinterType CPrinterDriverSpecs::GetPrinterModel(std::u16string driverName) {
    Log(LOG_INFO, 0, pstext::kGetPrinterModel, pstext::kPrinterModelName, driverName);
    return PRINTER_MODEL_DEFAULT;
}
