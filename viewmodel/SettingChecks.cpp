// The setting checks: does the printer's configuration allow the proposed
// values? Each check looks at one key, turns its word into the printer
// description's code and looks for that code among the capabilities of the
// configured modules. A check whose key is not proposed passes; a word it
// does not know fails it. Nothing is written.
#include <boost/bind/bind.hpp>

#include "AllValueTypes.h"
#include "DataModel.h"
#include "DataStorage.h"
#include "KeyNames.h"
#include "ModelCapabilities.h"
#include "PrinterConfigurationServices.h"
#include "PrinterSpecAccess.h"
#include "SettingCheckTexts.h"
#include "SystemCapabilities.h"

namespace {

// The proposed word of `key`; false when the key is not proposed.
bool ProposedWord(const DataModelValues& values, const char* key, std::u16string& word) {
    auto it = values.find(key);
    if (it == values.end()) return false;
    word = it->second;
    return true;
}

std::string ConfigurationModules(DataStorage* store) {
    std::string modules;
    if (store) store->GetConfigurationModuleList(modules);
    return modules;
}

std::string FinisherModules(DataStorage* store) {
    CDataTypeCurrentPrinterConfiguration configuration;
    if (store) store->GetData(ItemId::CurrentPrinterConfiguration, configuration);
    return PrinterConfigurationServices::NormalizeList(configuration.m_szFinisherConfiguration.Get());
}

}  // namespace

void DataModel::RegisterChecks() {
    using boost::placeholders::_1;
    m_checks.clear();
    m_checks.push_back(boost::bind(&DataModel::CheckFolding, this, _1));
    m_checks.push_back(boost::bind(&DataModel::CheckPunchhole, this, _1));
    m_checks.push_back(boost::bind(&DataModel::CheckResolution, this, _1));
    m_checks.push_back(boost::bind(&DataModel::CheckHalftone, this, _1, std::string(vmkey::kHalftone)));
    m_checks.push_back(boost::bind(&DataModel::CheckHalftone, this, _1, std::string(vmkey::kHalftoneText)));
    m_checks.push_back(boost::bind(&DataModel::CheckHalftone, this, _1, std::string(vmkey::kHalftoneGraphics)));
    m_checks.push_back(boost::bind(&DataModel::CheckSaddlePressStrength, this, _1));
    m_checks.push_back(boost::bind(&DataModel::CheckStaple, this, _1));
    m_checks.push_back(boost::bind(&DataModel::CheckPerfectBindLocation, this, _1));
    m_checks.push_back(boost::bind(&DataModel::CheckTrimmingMethod, this, _1));
    m_checks.push_back(boost::bind(&DataModel::CheckLayout, this, _1));
}

bool DataModel::CheckFolding(const DataModelValues& values) {
    std::u16string word;
    if (!ProposedWord(values, vmkey::kFolding, word)) return true;
    if (word == vmcheck::kFoldAsInDocument) return true;
    int code = 0;
    if (!vmcheck::FoldWords().ToCode(word, code)) return false;
    const ISystemCapabilities* capabilities = ViewModelSystemCapabilities();
    if (!capabilities) return false;
    for (int32_t supported : capabilities->GetSupportedFoldings(ConfigurationModules(m_pOwner))) {
        if (supported == code) return true;
    }
    return false;
}

bool DataModel::CheckPunchhole(const DataModelValues& values) {
    std::u16string word;
    if (!ProposedWord(values, vmkey::kPunchhole, word)) return true;
    if (word == vmcheck::kPunchAsInDocument) return true;
    const vmcheck::PunchWord* found = nullptr;
    for (const vmcheck::PunchWord& entry : vmcheck::kPunchWords) {
        if (word == entry.word) found = &entry;
    }
    if (!found) return false;
    const ISystemCapabilities* capabilities = ViewModelSystemCapabilities();
    if (!capabilities) return false;
    for (const PunchingOption& option : capabilities->GetSupportedPunchings(ConfigurationModules(m_pOwner))) {
        if (option.first == found->holes && option.second == found->edge) return true;
    }
    return false;
}

bool DataModel::CheckResolution(const DataModelValues& values) {
    std::u16string word;
    if (!ProposedWord(values, vmkey::kResolution, word)) return true;
    if (word == vmcheck::kResolutionDefault) return true;
    int index = 0;
    if (!vmcheck::ResolutionWords().ToCode(word, index)) return false;
    const IModelCapabilities* capabilities = ViewModelModelCapabilities();
    if (!capabilities) return false;
    for (int32_t supported : capabilities->GetCapabilities()) {
        if (supported == index) return true;
    }
    return false;
}

bool DataModel::CheckHalftone(const DataModelValues& values, const std::string& key) {
    std::u16string word;
    if (!ProposedWord(values, key.c_str(), word)) return true;
    int kind = 0;
    if (!vmcheck::HalftoneKindWords().ToCode(word, kind)) return false;
    // A store without the item shows the default screen set.
    CDataTypeHalftone halftone;
    if (m_pOwner) m_pOwner->GetData(ItemId::Halftone, halftone);
    return static_cast<int>(halftone.m_eScreenSet) == kind;
}

bool DataModel::CheckSaddlePressStrength(const DataModelValues& values) {
    std::u16string word;
    if (!ProposedWord(values, vmkey::kSaddlePressStrength, word)) return true;
    const ISystemCapabilities* capabilities = ViewModelSystemCapabilities();
    if (!capabilities) return false;
    for (const StaplingOption& option : capabilities->GetSupportedStaplings(ConfigurationModules(m_pOwner))) {
        if (option.m_iPress == 1) return true;
    }
    return false;
}

bool DataModel::CheckStaple(const DataModelValues& values) {
    std::u16string word;
    if (!ProposedWord(values, vmkey::kBinding, word)) return true;
    if (word == vmcheck::kStapleAsInDoc || vmcheck::PerfectBindWords().Contains(word)) return true;
    int type = 0;
    if (!vmcheck::StapleWords().ToCode(word, type)) return false;
    CDataTypeStaple staple;
    staple.SetStapleType(type);
    const ISystemCapabilities* capabilities = ViewModelSystemCapabilities();
    if (!capabilities) return false;
    for (const StaplingOption& option : capabilities->GetSupportedStaplings(ConfigurationModules(m_pOwner))) {
        // The trim flag is not compared.
        if (option.m_iCount == static_cast<int32_t>(staple.m_eStapleKind) &&
            option.m_iPosition == static_cast<int32_t>(staple.m_eStaplePosition) &&
            option.m_iPress == static_cast<int32_t>(staple.m_bSaddlePress)) {
            return true;
        }
    }
    return false;
}

bool DataModel::CheckPerfectBindLocation(const DataModelValues& values) {
    std::u16string word;
    if (!ProposedWord(values, vmkey::kBinding, word)) return true;
    if (word == vmcheck::kStapleAsInDoc || vmcheck::StapleWords().Contains(word)) return true;
    int side = 0;
    if (!vmcheck::PerfectBindWords().ToCode(word, side)) return false;
    const ISystemCapabilities* capabilities = ViewModelSystemCapabilities();
    if (!capabilities) return false;
    for (const BindingOption& option : capabilities->GetSupportedBindings(ConfigurationModules(m_pOwner))) {
        if (option.m_iSide == side) return true;
    }
    return false;
}

bool DataModel::CheckTrimmingMethod(const DataModelValues& values) {
    std::u16string word;
    if (!ProposedWord(values, vmkey::kTrimmingMethod, word)) return true;
    if (word == vmcheck::kTrimNone) return true;
    const bool trimSize = word == vmcheck::kTrimSize;
    const bool finishedSize = word == vmcheck::kTrimFinishedSize;
    if (!trimSize && !finishedSize) return false;
    const ISystemCapabilities* capabilities = ViewModelSystemCapabilities();
    if (!capabilities) return false;
    const TrimmingCapabilities trimmings = capabilities->GetSupportedTrimmings(FinisherModules(m_pOwner));
    if (trimSize) return trimmings.m_iTrimSizeSupported == 1;
    return trimmings.m_iTrimSizeSupported == 1 && trimmings.m_iFinishedSizeSupported == 1;
}

bool DataModel::CheckLayout(const DataModelValues& values) {
    std::u16string word;
    if (!ProposedWord(values, vmkey::kLayout, word)) return true;
    if (word == vmcheck::kLayoutNormal || word == vmcheck::kLayoutBooklet || word == vmcheck::kLayoutMultipleUp ||
        word == vmcheck::kLayoutSameUp) {
        return true;
    }
    if (word == vmcheck::kLayoutSameUpFlipped) return ViewModelSameUpFlippedAllowed();
    return false;
}
