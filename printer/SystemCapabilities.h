// What the printer and its finishing modules can do. Behind an interface so
// that a richer description can take the place of the renderer's fixed one.
// Texts are narrow (UTF-8); a "module list" is the names of all
// configuration modules joined by "$".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "DeviceRecord.h"
#include "PaperLimits.h"

// Trimming support of a finisher configuration. Callers read the record as
// 32 words, of which the first two are the flags, so the layout is fixed.
struct TrimmingCapabilities {
    int32_t m_iTrimSizeSupported = 0;      // 1: trimming to a trim size
    int32_t m_iFinishedSizeSupported = 0;  // 1: trimming to a finished size
    PaperLimits m_aLimits[3];
};
static_assert(sizeof(TrimmingCapabilities) == 128, "32 words");
static_assert(offsetof(TrimmingCapabilities, m_aLimits) == 8, "the limits follow the two flags");

// A perfect-binding option; the view model reads the side code (1 top,
// 2 bottom, 3 left, 4 right).
struct BindingOption {
    int32_t m_iKind = 0;
    int32_t m_iSide = 0;
    int32_t m_iValue = 0;
};

// A stapling option: staple count code, position code and whether the
// stapler can press (1).
struct StaplingOption {
    int32_t m_iCount = 0;
    int32_t m_iPosition = 0;
    int32_t m_iPress = 0;
};

// (hole-count code, location code)
typedef std::pair<int32_t, int32_t> PunchingOption;
// (location name, number)
typedef std::pair<std::string, int32_t> OutputLocation;

class ISystemCapabilities {
public:
    virtual ~ISystemCapabilities() = default;

    // The virtual operations, in the order of the interface's slots.
    virtual int32_t GetConfigurationId(const std::string& moduleList) const = 0;
    virtual int32_t GetNameId(const std::string& name) const = 0;
    virtual void Refresh() = 0;
    virtual std::string GetDefaultFinisherConfiguration() const = 0;
    virtual PaperLimits GetEnginePaperLimits() const = 0;
    virtual std::vector<DeviceRecord> GetConfigurationModules() const = 0;
    virtual DeviceRecord GetEngineDevice() const = 0;
    virtual std::vector<DeviceRecord> GetInstalledModules() const = 0;
    virtual std::string GetModuleConfiguration(const std::string& moduleName) const = 0;
    virtual std::string GetModuleText(const std::string& moduleName) const = 0;
    virtual DeviceRecord GetModuleDevice(const std::string& moduleName) const = 0;
    virtual std::vector<OutputLocation> GetOutputLocations(const std::string& moduleList) const = 0;
    virtual bool IsModuleAvailable(const std::string& moduleName) const = 0;
    virtual std::string GetOutputDevice(const std::string& locationName) const = 0;
    virtual std::string GetDeviceText(const std::string& deviceName) const = 0;
    virtual std::vector<BindingOption> GetSupportedBindings(const std::string& moduleList) const = 0;
    virtual std::vector<int32_t> GetSupportedFoldings(const std::string& moduleList) const = 0;
    virtual std::vector<PunchingOption> GetSupportedPunchings(const std::string& moduleList) const = 0;
    virtual std::vector<StaplingOption> GetSupportedStaplings(const std::string& moduleList) const = 0;
    virtual TrimmingCapabilities GetSupportedTrimmings(const std::string& finisherModuleList) const = 0;
    virtual bool IsOptionAllowed() const = 0;
    virtual bool IsOptionAllowedFor(const std::string& option) const = 0;

    // The same answers into out arguments, for callers written that way.
    void GetConfigurationModules(std::vector<DeviceRecord>& modules) const { modules = GetConfigurationModules(); }
    void GetModuleConfiguration(const std::string& moduleName, std::string& configuration) const {
        configuration = GetModuleConfiguration(moduleName);
    }
    // The names of the output locations only.
    void GetOutputLocations(const std::string& moduleList, std::vector<std::string>& names) const {
        names.clear();
        for (const OutputLocation& location : GetOutputLocations(moduleList)) {
            names.push_back(location.first);
        }
    }
    void GetOutputDevice(const std::string& locationName, std::string& device) const {
        device = GetOutputDevice(locationName);
    }
    void GetSupportedBindings(const std::string& moduleList, std::vector<BindingOption>& options) const {
        options = GetSupportedBindings(moduleList);
    }
    void GetSupportedFoldings(const std::string& moduleList, std::vector<int32_t>& options) const {
        options = GetSupportedFoldings(moduleList);
    }
    void GetSupportedPunchings(const std::string& moduleList, std::vector<PunchingOption>& options) const {
        options = GetSupportedPunchings(moduleList);
    }
    void GetSupportedStaplings(const std::string& moduleList, std::vector<StaplingOption>& options) const {
        options = GetSupportedStaplings(moduleList);
    }
    void GetSupportedTrimmings(const std::string& finisherModuleList, TrimmingCapabilities& trimmings) const {
        trimmings = GetSupportedTrimmings(finisherModuleList);
    }
};
