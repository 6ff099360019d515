#include "CapabilityMaps.h"

namespace {

int32_t Lookup(const std::map<std::string, int32_t>& map, const std::string& key) {
    if (map.empty()) {
        return 0;
    }
    const auto found = map.find(key);
    return found == map.end() ? 0 : found->second;
}

}  // namespace

std::atomic<const CCapabilityMaps*> CCapabilityMaps::s_pInstance{nullptr};

CCapabilityMaps::CCapabilityMaps() {
    const CCapabilityMaps* expected = nullptr;
    m_bRegistered = s_pInstance.compare_exchange_strong(expected, this, std::memory_order_acq_rel);
}

CCapabilityMaps::~CCapabilityMaps() {
    if (m_bRegistered) {
        s_pInstance.store(nullptr, std::memory_order_release);
    }
}

const CCapabilityMaps* CCapabilityMaps::Instance() { return s_pInstance.load(std::memory_order_acquire); }

int32_t CCapabilityMaps::ConfigurationId(const std::string& moduleList) const {
    return Lookup(m_mapConfigurationIds, moduleList);
}

int32_t CCapabilityMaps::NameId(const std::string& name) const { return Lookup(m_mapNameIds, name); }
