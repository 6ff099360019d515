// The two process-wide lookups of the capabilities: configuration module
// lists to configuration ids, and names to name ids. The library builds one
// instance with its static objects; nothing adds entries, so every lookup of
// the renderer answers 0.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <string>

class CCapabilityMaps {
public:
    // Unless one is already registered, makes this the instance that
    // Instance() answers.
    CCapabilityMaps();
    ~CCapabilityMaps();
    CCapabilityMaps(const CCapabilityMaps&) = delete;
    CCapabilityMaps& operator=(const CCapabilityMaps&) = delete;

    // The registered instance, or null before it is built and after it is
    // destroyed (lookups then answer 0, as from empty maps).
    static const CCapabilityMaps* Instance();

    // The stored number of an exact, case-sensitive match, else 0.
    int32_t ConfigurationId(const std::string& moduleList) const;
    int32_t NameId(const std::string& name) const;

private:
    std::map<std::string, int32_t> m_mapConfigurationIds;
    std::map<std::string, int32_t> m_mapNameIds;
    bool m_bRegistered = false;

    static std::atomic<const CCapabilityMaps*> s_pInstance;
};
