// The order of the steps, their registration with the store, and the steps
// that take the printer specification's fixed defaults and capabilities.
#include "DataStorageConfigurator.h"

#include <string>
#include <vector>

#include "AllValueTypes.h"
#include "ConfiguratorAccess.h"
#include "DataStorageConfiguratorTexts.h"
#include "DataStorageHooks.h"
#include "Log.h"
#include "MeasurementSystem.h"
#include "PrinterConfigurationServices.h"
#include "PrinterDriverThreadSpecs.h"
#include "PrinterDriverSpecs.h"
#include "SystemCapabilities.h"
#include "ValueTypeShapes.h"

namespace t = configuratortexts;
using configurator::CurrentValue;
using configurator::WriteDefault;

namespace {

CPrinterDriverSpecs& Specs() { return *CPrinterDriverSpecs::GetInstance(); }
ISystemCapabilities& Capabilities() { return *Specs().GetSystemCapabilities(); }

}  // namespace

void CDataStorageConfigurator::Configure() {
    configureDataTypeEnableColourPreSets();
    configureDataTypeEnableSNMP();
    configureDataTypeEnableMailbox();
    configureDataTypeHalftone();
    configureDataTypeMediaCollection();
    configureDataTypeCovers();
    configureDataTypePaperSize();
    configureDataTypeResolution();
    configureDataTypeImageSmoothing();
    configureDataTypeScale();
    configureDataTypeWatermark();
    configureDataTypeEnableBrightnessContrast();
    configureDataTypeEnginePaperLimits();
    configureDataTypeCurrentPrinterConfiguration();
    configureDataTypeMailbox();
    configureDataTypeSystemCapabilities();
    configureDataTypePaperSizesCollection();
    configureDataTypeDriverContext();
    configureDataTypeTemplateCollection();
}

void RunDefaultConfiguration(DataStorage&) {
    // The steps reach the store through GetInstance(0), which during the
    // initialisation is the store being initialised.
    CDataStorageConfigurator configurator;
    configurator.Configure();
}

void RegisterDefaultConfiguration() { SetDefaultConfigurationHook(&RunDefaultConfiguration); }

void CDataStorageConfigurator::configureDataTypeEnableColourPreSets() {
    auto value = CurrentValue<CDataTypeEnableColourPreSets>();
    value.m_bEnableColourPreSets = Specs().m_bColourPreSets ? 1 : 0;
    WriteDefault(value);
}

void CDataStorageConfigurator::configureDataTypeEnableMailbox() {
    auto value = CurrentValue<CDataTypeEnableMailbox>();
    // 0 means available.
    value.m_eJobVaultAvailability = Specs().m_bJobVault ? 0 : 1;
    WriteDefault(value);
}

void CDataStorageConfigurator::configureDataTypeHalftone() {
    Log(LOG_INFO, 0, t::kLabelHalftone, u"");
    const int32_t* halftone = Specs().m_iDefaultHalftone;
    CDataTypeHalftone value;
    value.m_eScreen = static_cast<uint32_t>(halftone[1]);
    value.m_eTextScreen = static_cast<uint32_t>(halftone[2]);
    value.m_eGraphicsScreen = static_cast<uint32_t>(halftone[3]);
    value.m_eScreenSet = static_cast<uint32_t>(halftone[0]);
    WriteDefault(value);
}

void CDataStorageConfigurator::configureDataTypePaperSize() {
    CDataTypePaperSize value;
    value.m_iLength = 0;
    value.m_iWidth = 0;
    const bool metric = IsMetric();
    value.m_iPaperCode = metric ? t::kMetricPaperCode : t::kImperialPaperCode;
    value.m_strPaperName.Set(metric ? t::kMetricPaperName : t::kImperialPaperName);
    WriteDefault(value);
}

void CDataStorageConfigurator::configureDataTypeResolution() {
    auto value = CurrentValue<CDataTypeResolution>();
    value.m_eResolution = static_cast<uint32_t>(Specs().m_iDefaultResolution[0]);
    value.m_iReserved = Specs().m_iDefaultResolution[1];
    WriteDefault(value);
}

void CDataStorageConfigurator::configureDataTypeImageSmoothing() {
    auto value = CurrentValue<CDataTypeImageSmoothing>();
    value.m_eImageSmoothing = Specs().m_bImageSmoothing ? 1 : 0;
    WriteDefault(value);
}

void CDataStorageConfigurator::configureDataTypeScale() {
    CDataTypeScale value;
    value.m_strReserved.Set(IsMetric() ? t::kMetricPaperName : t::kImperialPaperName);
    value.m_eFitToPaper = 0;
    value.m_eScaleType = 1;
    value.m_iScaleFactor = t::kScaleFactor;
    WriteDefault(value);
}

void CDataStorageConfigurator::configureDataTypeEnableBrightnessContrast() {
    auto value = CurrentValue<CDataTypeEnableBrightnessContrast>();
    value.m_bEnableBrightnessContrast = Specs().m_bBrightnessContrast ? 1 : 0;
    WriteDefault(value);
}

void CDataStorageConfigurator::configureDataTypeEnginePaperLimits() {
    const PaperLimits limits = Capabilities().GetEnginePaperLimits();
    CDataTypeEnginePaperLimits value;
    value.m_dMinWidth = limits.m_dMinWidth;
    value.m_dMaxWidth = limits.m_dMaxWidth;
    value.m_dMinLength = limits.m_dMinLength;
    value.m_dMaxLength = limits.m_dMaxLength;
    value.m_eUnit = static_cast<uint32_t>(limits.m_eUnit);
    value.m_dLimit = Specs().m_iPaperLimitModel > 2 ? t::kLimitLargeModels : t::kLimitOtherModels;
    value.m_eLimitUnit = t::kLimitUnit;
    WriteDefault(value);
}

void CDataStorageConfigurator::configureDataTypeCurrentPrinterConfiguration() {
    ISystemCapabilities& capabilities = Capabilities();
    const std::string engine = capabilities.GetEngineDevice().GetName();
    std::string installed;
    for (const DeviceRecord& module : capabilities.GetInstalledModules()) {
        PrinterConfigurationServices::MergeLists(installed, module.GetName());
    }
    std::string finishers = capabilities.GetDefaultFinisherConfiguration();
    PrinterConfigurationServices::RemoveFromList(finishers, engine);
    for (const DeviceRecord& module : capabilities.GetInstalledModules()) {
        PrinterConfigurationServices::RemoveFromList(finishers, module.GetName());
    }
    CDataTypeCurrentPrinterConfiguration value;
    utf8text::Set(value.m_szFinisherConfiguration, finishers);
    utf8text::Set(value.m_szEngineConfiguration, engine);
    utf8text::Set(value.m_szPaperConfiguration, installed);
    WriteDefault(value);
}

void CDataStorageConfigurator::configureDataTypeSystemCapabilities() {
    auto value = CurrentValue<CDataTypeSystemCapabilities>();
    const uint32_t model = CurrentValue<CDataTypePrinterModel>().m_ePrinterModel;
    value.m_bTabStapleAllowed = model == 1 ? 0 : 1;
    value.m_bModelFlag = (model == 1 || model == 2) ? 1 : 0;
    value.m_bTabDuplexAllowed = Capabilities().IsOptionAllowed() ? 1 : 0;
    WriteDefault(value);
}

void CDataStorageConfigurator::configureDataTypePaperSizesCollection() {
    auto value = CurrentValue<CDataTypePaperSizesCollection>();
    // Only the names are read; the other fields stay zero.
    for (const char16_t* name : t::kOfferedPaperSizes) {
        PaperSizeEntry entry;
        entry.m_strName = name;
        value.m_vecPaperSizes3.push_back(entry);
    }
    WriteDefault(value);
}

void CDataStorageConfigurator::configureDataTypeTemplateCollection() {
    auto value = CurrentValue<CDataTypeTemplateCollection>();
    value.m_vecTemplates.clear();
    value.m_vecTemplates.push_back(TemplateEntry());
    value.m_vecTemplates.push_back(TemplateEntry(t::kSampleTemplatePath, u"", false));
    value.m_vecTemplates.push_back(TemplateEntry(t::kSampleTemplatePath, t::kReadOnlyTemplateName, u"", true, false));
    value.m_CurrentTemplate = TemplateEntry(t::kCustomTemplatePath, t::kCustomTemplateName, u"", true, true);
    value.m_vecTemplateIds = GetThreadSpec()->GetTemplateList();
    WriteDefault(value);
}
