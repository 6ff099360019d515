// A printer description whose capabilities a test sets field by field, put
// in the view model's place for the lifetime of the object; and a constraint
// handler with a fixed verdict that counts its questions.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ConstraintHandler.h"
#include "ModelCapabilities.h"
#include "PrinterSpecAccess.h"
#include "SystemCapabilities.h"

class FakeSystemCapabilities : public ISystemCapabilities {
public:
    int32_t GetConfigurationId(const std::string&) const override { return configurationId; }
    int32_t GetNameId(const std::string&) const override { return 0; }
    void Refresh() override {}
    std::string GetDefaultFinisherConfiguration() const override { return {}; }
    PaperLimits GetEnginePaperLimits() const override { return {}; }
    std::vector<DeviceRecord> GetConfigurationModules() const override { return configurationModules; }
    DeviceRecord GetEngineDevice() const override { return {}; }
    std::vector<DeviceRecord> GetInstalledModules() const override { return {}; }
    std::string GetModuleConfiguration(const std::string& name) const override {
        for (const auto& entry : moduleConfigurations) {
            if (entry.first == name) return entry.second;
        }
        return {};
    }
    std::string GetModuleText(const std::string&) const override { return {}; }
    DeviceRecord GetModuleDevice(const std::string&) const override { return {}; }
    std::vector<OutputLocation> GetOutputLocations(const std::string&) const override { return outputLocations; }
    bool IsModuleAvailable(const std::string&) const override { return false; }
    std::string GetOutputDevice(const std::string&) const override { return outputDevice; }
    std::string GetDeviceText(const std::string&) const override { return {}; }
    std::vector<BindingOption> GetSupportedBindings(const std::string& modules) const override {
        askedModules.push_back(modules);
        return bindings;
    }
    std::vector<int32_t> GetSupportedFoldings(const std::string& modules) const override {
        askedModules.push_back(modules);
        return foldings;
    }
    std::vector<PunchingOption> GetSupportedPunchings(const std::string& modules) const override {
        askedModules.push_back(modules);
        return punchings;
    }
    std::vector<StaplingOption> GetSupportedStaplings(const std::string& modules) const override {
        askedModules.push_back(modules);
        return staplings;
    }
    TrimmingCapabilities GetSupportedTrimmings(const std::string& finisherModules) const override {
        askedModules.push_back(finisherModules);
        return trimmings;
    }
    bool IsOptionAllowed() const override { return false; }
    bool IsOptionAllowedFor(const std::string&) const override { return false; }
    using ISystemCapabilities::GetConfigurationModules;
    using ISystemCapabilities::GetModuleConfiguration;
    using ISystemCapabilities::GetOutputDevice;
    using ISystemCapabilities::GetOutputLocations;
    using ISystemCapabilities::GetSupportedBindings;
    using ISystemCapabilities::GetSupportedFoldings;
    using ISystemCapabilities::GetSupportedPunchings;
    using ISystemCapabilities::GetSupportedStaplings;
    using ISystemCapabilities::GetSupportedTrimmings;

    int32_t configurationId = 0;
    std::vector<DeviceRecord> configurationModules;
    std::vector<std::pair<std::string, std::string>> moduleConfigurations;
    std::vector<OutputLocation> outputLocations;
    std::string outputDevice;
    std::vector<BindingOption> bindings;
    std::vector<int32_t> foldings;
    std::vector<PunchingOption> punchings;
    std::vector<StaplingOption> staplings;
    TrimmingCapabilities trimmings;
    // Every module list the checks passed, in call order.
    mutable std::vector<std::string> askedModules;
};

// Installs itself (system and model capabilities, flipped same-up flag) in
// the view model's place; gives the printer specification's back when it
// goes.
class FakePrinterDescription {
public:
    FakePrinterDescription() {
        SetViewModelSystemCapabilities(&system);
        SetViewModelModelCapabilities(&model);
        SetViewModelSameUpFlipped(0);
    }
    ~FakePrinterDescription() {
        SetViewModelSystemCapabilities(nullptr);
        SetViewModelModelCapabilities(nullptr);
        SetViewModelSameUpFlipped(-1);
    }
    FakePrinterDescription(const FakePrinterDescription&) = delete;
    FakePrinterDescription& operator=(const FakePrinterDescription&) = delete;

    void SetResolutions(std::vector<int32_t> indexes) { model = ModelCapabilities(std::move(indexes)); }

    FakeSystemCapabilities system;
    ModelCapabilities model;
};

class FixedVerdictConstraintHandler : public INewConstraintHandler {
public:
    explicit FixedVerdictConstraintHandler(int32_t verdict) : m_verdict(verdict) {}
    bool IsAvailable() const override { return true; }
    void SetText(std::string) override {}
    std::string GetText() const override { return {}; }
    std::string GetSecondText() const override { return {}; }
    void SetValues(int32_t, int32_t, int32_t) override {}
    void SetValue(int32_t) override {}
    void Suspend() override { m_bSuspended = true; }
    void Resume() override { m_bSuspended = false; }
    bool IsSuspended() const override { return m_bSuspended; }
    int32_t Validate(DataStorage*, EChangeMode mode, int32_t itemId, std::string) override {
        questions.push_back({static_cast<int>(mode), itemId});
        return m_verdict;
    }
    void SetSecondValue(int32_t) override {}
    void SetThirdValue(int32_t) override {}
    void Refresh() override {}
    void SetFourthValue(int32_t) override {}

    void SetVerdict(int32_t verdict) { m_verdict = verdict; }
    std::vector<std::pair<int, int>> questions;  // (mode, item id)

private:
    int32_t m_verdict;
    bool m_bSuspended = true;
};
