// The renderer's fixed capabilities: the default finisher modules and the
// engine record of the engine model, fixed engine paper limits, and empty or
// negative answers for every module and finishing option.
#pragma once

#include <string>

#include "SystemCapabilities.h"

class CRendererCapabilities final : public ISystemCapabilities {
public:
    // The engine model code of the running module, as the logger knows it
    // (empty, so no known model, when there is no logger yet).
    CRendererCapabilities();
    // `modelCode`: the engine model code of the module (the first four
    // characters of its file name), fixed for the process.
    explicit CRendererCapabilities(std::string modelCode);

    int32_t GetConfigurationId(const std::string& moduleList) const override;
    int32_t GetNameId(const std::string& name) const override;
    void Refresh() override;
    std::string GetDefaultFinisherConfiguration() const override;
    PaperLimits GetEnginePaperLimits() const override;
    std::vector<DeviceRecord> GetConfigurationModules() const override;
    DeviceRecord GetEngineDevice() const override;
    std::vector<DeviceRecord> GetInstalledModules() const override;
    std::string GetModuleConfiguration(const std::string& moduleName) const override;
    std::string GetModuleText(const std::string& moduleName) const override;
    DeviceRecord GetModuleDevice(const std::string& moduleName) const override;
    std::vector<OutputLocation> GetOutputLocations(const std::string& moduleList) const override;
    bool IsModuleAvailable(const std::string& moduleName) const override;
    std::string GetOutputDevice(const std::string& locationName) const override;
    std::string GetDeviceText(const std::string& deviceName) const override;
    std::vector<BindingOption> GetSupportedBindings(const std::string& moduleList) const override;
    std::vector<int32_t> GetSupportedFoldings(const std::string& moduleList) const override;
    std::vector<PunchingOption> GetSupportedPunchings(const std::string& moduleList) const override;
    std::vector<StaplingOption> GetSupportedStaplings(const std::string& moduleList) const override;
    TrimmingCapabilities GetSupportedTrimmings(const std::string& finisherModuleList) const override;
    bool IsOptionAllowed() const override;
    bool IsOptionAllowedFor(const std::string& option) const override;

    // The out-argument forms of the interface stay visible here too.
    using ISystemCapabilities::GetConfigurationModules;
    using ISystemCapabilities::GetModuleConfiguration;
    using ISystemCapabilities::GetOutputDevice;
    using ISystemCapabilities::GetOutputLocations;
    using ISystemCapabilities::GetSupportedBindings;
    using ISystemCapabilities::GetSupportedFoldings;
    using ISystemCapabilities::GetSupportedPunchings;
    using ISystemCapabilities::GetSupportedStaplings;
    using ISystemCapabilities::GetSupportedTrimmings;

private:
    enum class EModel { M310, Kawo, Solk, Other };
    EModel m_eModel;
};
