// Store rules that several layers share: the mailbox rule after a DEVMODE
// load, finding and applying colour presets, and the list of configuration
// modules that the constraint checks are given.
#include <vector>

#include "ColourTypes.h"
#include "DataStorage.h"
#include "JobTypes.h"
#include "PrinterConfigurationServices.h"
#include "PrinterTypes.h"

namespace {

constexpr uint32_t kNotAvailable = 1;
constexpr uint32_t kPrintMethodDirect = 0;
constexpr uint32_t kPrintMethodMailbox = 1;
constexpr uint32_t kPrintMethodJobVault = 2;
constexpr uint32_t kPresetScreenSet = 5;

struct CurrentColourSettings {
    CDataTypeColorTicket ticket;
    CDataTypeICCWorkflow workflow;
    CDataTypeSpotColour spot;
    CDataTypeHalftone halftone;
};

// Every field a preset fixes, compared exactly; names as whole texts.
bool PresetAgrees(const ColorProfileEntry& p, const CurrentColourSettings& c) {
    return p.m_eColorTicket == c.ticket.m_eColorTicket &&
           p.m_strRgbSourceProfile.Get() == c.workflow.m_strRgbSourceProfile.Get() &&
           p.m_eRgbRenderingIntent == c.workflow.m_eRgbRenderingIntent &&
           p.m_bRgbOverrule == c.workflow.m_bRgbOverrule &&
           p.m_strCmykSourceProfile.Get() == c.workflow.m_strCmykSourceProfile.Get() &&
           p.m_eCmykRenderingIntent == c.workflow.m_eCmykRenderingIntent &&
           p.m_bCmykOverrule == c.workflow.m_bCmykOverrule &&
           p.m_eSpotColourMatching == c.spot.m_eSpotColourMatching &&
           p.m_strColorMappingGroupName.Get() == c.spot.m_strColorMappingGroupName.Get() &&
           p.m_eHalftoneText == c.halftone.m_eTextScreen && p.m_eHalftoneGraphics == c.halftone.m_eGraphicsScreen;
}

}  // namespace

void DataStorage::CheckMailboxSelection() {
    CDataTypeEnableMailbox availability;
    GetData(ItemId::EnableMailbox, availability);

    uint32_t refused;
    if (availability.m_eMailboxAvailability == kNotAvailable) {
        refused = kPrintMethodMailbox;
    } else if (availability.m_eJobVaultAvailability == kNotAvailable) {
        refused = kPrintMethodJobVault;
    } else {
        return;
    }
    CDataTypeMailbox mailbox;
    GetData(ItemId::Mailbox, mailbox);
    if (mailbox.m_ePrintMethod != refused) return;
    mailbox.m_ePrintMethod = kPrintMethodDirect;
    SetData(CHANGEMODE_DIRECT, ItemId::Mailbox, mailbox);
}

bool DataStorage::FindMatchingColourProfile(ColorProfileEntry& entry) {
    CurrentColourSettings current;
    GetData(ItemId::ColorTicket, current.ticket);
    GetData(ItemId::ICCWorkflow, current.workflow);
    GetData(ItemId::SpotColour, current.spot);
    GetData(ItemId::Halftone, current.halftone);
    CDataTypeColourMode colourMode;
    GetData(ItemId::ColourMode, colourMode);
    CDataTypeColorProfiles profiles;
    GetData(ItemId::ColorProfiles, profiles);

    const ColorProfileEntry* first = nullptr;
    const std::u16string selected = colourMode.m_strColourMode.Get();
    for (const ColorProfileEntry& preset : profiles.m_vecPresets) {
        if (!PresetAgrees(preset, current)) continue;
        if (!first) first = &preset;
        if (preset.m_strName == selected) {
            entry = preset;
            return true;
        }
    }
    if (!first) return false;
    entry = *first;
    return true;
}

bool DataStorage::ApplyColourProfile(const std::u16string& name, int changeMode) {
    CDataTypeColorProfiles profiles;
    GetData(ItemId::ColorProfiles, profiles);
    const ColorProfileEntry* preset = profiles.FindPreset(name);
    if (!preset) return false;

    CDataTypeColorTicket ticket;
    CDataTypeICCWorkflow workflow;
    CDataTypeSpotColour spot;
    CDataTypeHalftone halftone;
    GetData(ItemId::ColorTicket, ticket);
    GetData(ItemId::ICCWorkflow, workflow);
    GetData(ItemId::SpotColour, spot);
    GetData(ItemId::Halftone, halftone);

    ticket.m_eColorTicket = preset->m_eColorTicket;
    // Texts are zero-filled and copied up to their arrays' limits.
    workflow.m_strRgbSourceProfile.Assign(preset->m_strRgbSourceProfile);
    workflow.m_eRgbRenderingIntent = preset->m_eRgbRenderingIntent;
    workflow.m_bRgbOverrule = preset->m_bRgbOverrule;
    workflow.m_strCmykSourceProfile.Assign(preset->m_strCmykSourceProfile);
    workflow.m_eCmykRenderingIntent = preset->m_eCmykRenderingIntent;
    workflow.m_bCmykOverrule = preset->m_bCmykOverrule;
    spot.m_eSpotColourMatching = preset->m_eSpotColourMatching;
    spot.m_strColorMappingGroupName.Assign(preset->m_strColorMappingGroupName);
    halftone.m_eTextScreen = preset->m_eHalftoneText;
    halftone.m_eGraphicsScreen = preset->m_eHalftoneGraphics;
    halftone.m_eScreenSet = kPresetScreenSet;

    SetData(changeMode, ItemId::ColorTicket, ticket);
    SetData(changeMode, ItemId::ICCWorkflow, workflow);
    SetData(changeMode, ItemId::SpotColour, spot);
    SetData(changeMode, ItemId::Halftone, halftone);
    return true;
}

void DataStorage::GetConfigurationModuleList(std::string& list) {
    CDataTypeCurrentPrinterConfiguration configuration;
    GetData(ItemId::CurrentPrinterConfiguration, configuration);
    list = configuration.m_szEngineConfiguration.Get();
    PrinterConfigurationServices::MergeLists(list, configuration.m_szPaperConfiguration.Get());
    PrinterConfigurationServices::MergeLists(list, configuration.m_szFinisherConfiguration.Get());
}
