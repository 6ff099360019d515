#include "RendererCapabilities.h"

#include "CapabilityMaps.h"
#include "DebugInfo.h"
#include "SystemCapabilitiesTexts.h"

namespace T = SystemCapabilitiesTexts;

namespace {

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::string RunningModelCode() {
    CDebugInfo* logger = CDebugInfo::Instance();
    return logger ? logger->GetModelCode() : std::string();
}

}  // namespace

CRendererCapabilities::CRendererCapabilities() : CRendererCapabilities(RunningModelCode()) {}

CRendererCapabilities::CRendererCapabilities(std::string modelCode) {
    if (Contains(modelCode, T::kModelM310)) {
        m_eModel = EModel::M310;
    } else if (Contains(modelCode, T::kModelKawo)) {
        m_eModel = EModel::Kawo;
    } else if (Contains(modelCode, T::kModelSolk)) {
        m_eModel = EModel::Solk;
    } else {
        m_eModel = EModel::Other;
    }
}

int32_t CRendererCapabilities::GetConfigurationId(const std::string& moduleList) const {
    const CCapabilityMaps* maps = CCapabilityMaps::Instance();
    return maps ? maps->ConfigurationId(moduleList) : 0;
}

int32_t CRendererCapabilities::GetNameId(const std::string& name) const {
    const CCapabilityMaps* maps = CCapabilityMaps::Instance();
    return maps ? maps->NameId(name) : 0;
}

void CRendererCapabilities::Refresh() {}

std::string CRendererCapabilities::GetDefaultFinisherConfiguration() const {
    switch (m_eModel) {
    case EModel::M310: return T::kFinishersM310;
    case EModel::Kawo: return T::kFinishersKawo;
    case EModel::Solk: return T::kFinishersSolk;
    case EModel::Other: break;
    }
    return T::kFinishersOther;
}

PaperLimits CRendererCapabilities::GetEnginePaperLimits() const {
    PaperLimits limits;
    limits.m_dMinWidth = 1397.0;
    limits.m_dMaxWidth = 3302.0;
    limits.m_dMinLength = 1820.0;
    limits.m_dMaxLength = 4877.0;
    limits.m_eUnit = MEASUREUNIT_TENTH_MM;
    return limits;
}

std::vector<DeviceRecord> CRendererCapabilities::GetConfigurationModules() const { return {}; }

DeviceRecord CRendererCapabilities::GetEngineDevice() const {
    const char* name = T::kEngineOther;
    switch (m_eModel) {
    case EModel::M310: name = T::kEngineM310; break;
    case EModel::Kawo: name = T::kEngineKawo; break;
    case EModel::Solk: name = T::kEngineSolk; break;
    case EModel::Other: break;
    }
    return DeviceRecord(T::kEngineType, T::kEngineNumber, name, name, false);
}

std::vector<DeviceRecord> CRendererCapabilities::GetInstalledModules() const { return {}; }

std::string CRendererCapabilities::GetModuleConfiguration(const std::string&) const { return std::string(); }

std::string CRendererCapabilities::GetModuleText(const std::string&) const { return std::string(); }

DeviceRecord CRendererCapabilities::GetModuleDevice(const std::string&) const {
    return DeviceRecord(std::string(), 0, std::string(), std::string(), false);
}

std::vector<OutputLocation> CRendererCapabilities::GetOutputLocations(const std::string&) const { return {}; }

bool CRendererCapabilities::IsModuleAvailable(const std::string&) const { return false; }

std::string CRendererCapabilities::GetOutputDevice(const std::string&) const { return std::string(); }

std::string CRendererCapabilities::GetDeviceText(const std::string&) const { return std::string(); }

std::vector<BindingOption> CRendererCapabilities::GetSupportedBindings(const std::string&) const { return {}; }

std::vector<int32_t> CRendererCapabilities::GetSupportedFoldings(const std::string&) const { return {}; }

std::vector<PunchingOption> CRendererCapabilities::GetSupportedPunchings(const std::string&) const { return {}; }

std::vector<StaplingOption> CRendererCapabilities::GetSupportedStaplings(const std::string&) const { return {}; }

TrimmingCapabilities CRendererCapabilities::GetSupportedTrimmings(const std::string&) const {
    // Neither kind of trimming; the limits carry no sizes, only their unit.
    TrimmingCapabilities trimmings;
    for (PaperLimits& limits : trimmings.m_aLimits) {
        limits.m_eUnit = MEASUREUNIT_MM;
    }
    return trimmings;
}

bool CRendererCapabilities::IsOptionAllowed() const { return false; }

bool CRendererCapabilities::IsOptionAllowedFor(const std::string&) const { return false; }
