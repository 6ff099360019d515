// The dynamic lists (see DynamicLists.h). Every list getter answers true; a
// list whose source is missing is empty. The job-box and colour-mode files
// are user files: names that are empty or longer than 100 characters are
// not listed, and a file that cannot be loaded is logged and lists nothing.
#include "DynamicLists.h"

#include "DataStorage.h"
#include "DriverInfo.h"
#include "DynamicListTexts.h"
#include "FieldConverters.h"
#include "Files.h"
#include "KeyNames.h"
#include "KeyRegistrations.h"
#include "Log.h"
#include "MediaServices.h"
#include "OutputTrayTexts.h"
#include "PrinterConfigurationServices.h"
#include "PrinterSpecAccess.h"
#include "SystemCapabilities.h"
#include "TextEncoding.h"
#include "XmlProfileMarkup.h"

namespace t = dyntext;
using fieldconv::ReadValue;
using Services = PrinterConfigurationServices;

namespace {

const char16_t* YesNo(bool flag) { return flag ? t::kYes : t::kNo; }

ViewModelDynamicItem Item(const std::u16string& title) {
    ViewModelDynamicItem item;
    item.title = title;
    return item;
}

ViewModelDynamicItem Item(const std::u16string& title, int32_t icon) {
    ViewModelDynamicItem item = Item(title);
    item.iconIds.push_back(icon);
    return item;
}

// An entry whose key and title are both the name.
void AppendNamed(DynamicItemList& items, const std::u16string& name, int32_t icon) {
    items.emplace_back(name, Item(name, icon));
}

bool IsListableName(const std::u16string& name) {
    return !name.empty() && name.size() <= t::kMaxListedNameLength;
}

// ---- media ----------------------------------------------------------------

ViewModelDynamicItem MediaItem(const MediaEntry& entry) {
    ViewModelDynamicItem item = Item(MediaDisplayText(entry), t::kIconMedia);
    item.propertBag[t::kPropertyIsTabSheet] = YesNo(entry.GetIsTab());
    item.propertBag[t::kPropertyIsInsertSheet] = YesNo(entry.IsInsert());
    item.propertBag[t::kPropertyIsUserDefinedMedia] = YesNo(HasMediaName(entry));
    item.propertBag[t::kPropertyMediaJsonDescription] = Utf8ToUtf16(MediaToJsonText(entry));
    return item;
}

// The collection's media; the full catalog also puts the temporary medium
// first (as it is) and adds the two named media unless already listed.
bool GetMediaList(const ConverterContext& context, DynamicItemList& items) {
    const auto collection = ReadValue<CDataTypeMediaCollection>(context.store);
    std::vector<MediaEntry> media = collection.m_vecMedia;
    if (context.key == vmlist::kMediaCatalog) {
        if (!IsEmptyMediaEntry(collection.m_TempMedia)) media.insert(media.begin(), collection.m_TempMedia);
        for (const MediaEntry* named : {&collection.m_FirstNamedMedia, &collection.m_SecondNamedMedia}) {
            if (IsEmptyMediaEntry(*named)) continue;
            bool listed = false;
            for (const MediaEntry& entry : media) listed = listed || entry == *named;
            if (!listed) media.push_back(*named);
        }
    }
    for (const MediaEntry& entry : media) {
        items.emplace_back(IntToText(FindMediaInCollectionValue(entry, collection)), MediaItem(entry));
    }
    return true;
}

// ---- status lists -------------------------------------------------------------

bool GetMediaStatus(const ConverterContext& context, DynamicItemList& items) {
    for (const TrayStatusEntry& tray : ReadValue<CDataTypeMediaStatus>(context.store).m_vecTrays) {
        std::u16string title = tray.m_strTrayName;
        if (tray.m_iFillLevel != -1) title += t::kTrayLevelOpen + IntToText(tray.m_iFillLevel) + t::kTrayLevelClose;
        items.emplace_back(std::u16string(), Item(title, t::kIconMediaStatus));
    }
    return true;
}

// The column of the toner icon table for a record's state and level.
int TonerIconColumn(uint32_t state, int32_t level) {
    if (state == 1) return 4;
    if (state != 0) return 5;
    if (level > 75 || level <= 0) return 0;
    if (level > 50) return 1;
    if (level > 25) return 2;
    return 3;
}

bool GetTonerStatus(const ConverterContext& context, DynamicItemList& items) {
    constexpr uint32_t kColours = sizeof(t::kTonerColourNames) / sizeof(t::kTonerColourNames[0]);
    for (const TonerStatusRecord& toner : ReadValue<CDataTypeTonerStatus>(context.store).m_vecRecords) {
        const int32_t level = static_cast<int32_t>(toner.m_iTonerLevel);
        const bool known = toner.m_eTonerColor < kColours;
        std::u16string title = t::kTonerTitleOpen;
        if (known) title += t::kTonerColourNames[toner.m_eTonerColor];
        title += t::kTonerTitleClose;
        if (level >= 0) title += IntToText(level) + t::kTonerLevelPercent;
        ViewModelDynamicItem item = Item(title);
        if (known) item.iconIds.push_back(t::kTonerIcons[toner.m_eTonerColor][TonerIconColumn(toner.m_eTonerState, level)]);
        items.emplace_back(std::u16string(), item);
    }
    return true;
}

// One summary entry, also without staplers: the worst state counts.
bool GetStapleStatus(const ConverterContext& context, DynamicItemList& items) {
    bool empty = false;
    bool low = false;
    for (const StapleStatusRecord& stapler : ReadValue<CDataTypeStapleStatus>(context.store).m_vecRecords) {
        empty = empty || stapler.m_eStapleState == 2;
        low = low || stapler.m_eStapleState == 1;
    }
    ViewModelDynamicItem item;
    if (empty) {
        item.iconIds.push_back(t::kIconStaplerEmpty);
        item.propertBag[t::kStaplerStapleState] = t::kStaplerStapleStateEmpty;
    } else if (low) {
        item.iconIds.push_back(t::kIconStaplerLow);
        item.propertBag[t::kStaplerStapleState] = t::kStaplerStapleStateLow;
    } else {
        item.iconIds.push_back(t::kIconStaplerFull);
        item.propertBag[t::kStaplerStapleState] = t::kStaplerStapleStateFull;
    }
    items.emplace_back(std::u16string(), item);
    return true;
}

bool GetDeviceStatus(const ConverterContext& context, DynamicItemList& items) {
    items.emplace_back(DeviceStatusWord(ReadValue<CDataTypeDeviceStatus>(context.store)), ViewModelDynamicItem());
    return true;
}

// ---- the user's settings files --------------------------------------------------

// Loads `path` into `markup` when the file exists; a file that exists but
// cannot be loaded is logged and leaves the document empty.
bool LoadSettingsFile(const CString& path, CXMLmarkup& markup, const char16_t* label, const char16_t* failure) {
    if (path.IsEmpty() || GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES) return false;
    if (markup.Load(path)) return true;
    Log(LOG_WARN, 0, label, failure);
    return false;
}

bool GetDestinations(const ConverterContext& context, DynamicItemList& items) {
    // The job-box switch counts 0 as available.
    if (ReadValue<CDataTypeEnableMailbox>(context.store).m_eJobVaultAvailability != 0) return true;
    CXMLmarkup markup;
    if (!LoadSettingsFile(CDriverInfo::Instance().GetJobVaultFilename(FALSE), markup, t::kLoadJobVaultsLabel,
                          t::kLoadJobVaultsFailed))
        return true;
    while (markup.FindElem(t::kJobVaultElement)) {
        const std::u16string name = markup.GetAttrib(t::kJobVaultNameAttribute).Str();
        if (!IsListableName(name)) continue;
        AppendNamed(items, name, name == t::kPublicJobVault ? t::kIconPublicJobVault : t::kIconJobVault);
    }
    return true;
}

bool GetBarList(const ConverterContext& context, DynamicItemList& items) {
    const bool colourBars = context.key == vmlist::kColorBarList;
    CXMLmarkup markup;
    if (!LoadSettingsFile(CDriverInfo::Instance().GetColourModeFilename(FALSE), markup, t::kTryGetDynamicItemsLabel,
                          t::kLoadColourModeFailed))
        return true;
    if (!markup.FindElem(colourBars ? t::kColourBarsElement : t::kInfoBarsElement)) return true;
    markup.IntoElem();
    while (markup.FindElem(colourBars ? t::kColourBarElement : t::kInfoBarElement)) {
        const std::u16string name = markup.GetData().Str();
        if (IsListableName(name)) AppendNamed(items, name, t::kIconBar);
    }
    markup.OutOfElem();
    return true;
}

// ---- the printer's configuration --------------------------------------------------

std::string ConfiguredModules(DataStorage& store) {
    std::string list;
    store.GetConfigurationModuleList(list);
    return list;
}

bool GetOutputLocations(const ConverterContext& context, DynamicItemList& items) {
    const std::string modules = ConfiguredModules(context.store);
    std::vector<std::string> trays;
    if (ISystemCapabilities* capabilities = ViewModelSystemCapabilities()) capabilities->GetOutputLocations(modules, trays);
    const int stackers = Services::CountHighCapacityStackers(modules);
    for (const std::string& tray : trays) {
        const std::u16string name = StringToWString(tray);
        std::u16string title = OutputTrayResourceText(tray, stackers);
        if (title.empty()) title = name;
        items.emplace_back(name, Item(title, t::kIconOutputLocation));
    }
    return true;
}

bool GetConfigurationModules(const ConverterContext& context, DynamicItemList& items) {
    const std::string modules = ConfiguredModules(context.store);
    std::vector<DeviceRecord> records;
    if (ISystemCapabilities* capabilities = ViewModelSystemCapabilities()) capabilities->GetConfigurationModules(records);
    for (const DeviceRecord& record : records) {
        const std::u16string name = Utf8ToUtf16(record.GetName());
        ViewModelDynamicItem item = Item(name);
        item.propertBag[t::kCurrentKey] = Utf8ToUtf16(CurrentConfigurationModuleChoice(record, modules));
        const std::vector<std::string> choices = ConfigurationModuleChoices(record);
        for (std::size_t i = 0; i < choices.size(); ++i) {
            const std::string position = std::to_string(i);
            const std::u16string choice = Utf8ToUtf16(choices[i]);
            item.propertBag[position + t::kChoiceIdSuffix] = choice;
            item.propertBag[position + t::kChoiceValueSuffix] = choice;
        }
        items.emplace_back(name, item);
    }
    return true;
}

// ---- lists of names held by settings ------------------------------------------------

bool GetTemplates(const ConverterContext& context, DynamicItemList& items) {
    for (const TemplateEntry& entry : ReadValue<CDataTypeTemplateCollection>(context.store).m_vecTemplates) {
        ViewModelDynamicItem item = Item(entry.m_strName);
        item.propertBag[t::kPropertyReadOnly] = YesNo(entry.m_bReadOnly != 0);
        item.propertBag[t::kPropertyTemplateIcon] = entry.m_strText;
        items.emplace_back(entry.m_strPath, item);
    }
    return true;
}

bool GetPaperSizes(const ConverterContext& context, DynamicItemList& items) {
    for (const PaperSizeEntry& size : ReadValue<CDataTypePaperSizesCollection>(context.store).m_vecPaperSizes3) {
        AppendNamed(items, size.m_strName, t::kIconList);
    }
    return true;
}

bool GetColorPresets(const ConverterContext& context, DynamicItemList& items) {
    for (const ColorProfileEntry& preset : ReadValue<CDataTypeColorProfiles>(context.store).m_vecPresets) {
        AppendNamed(items, preset.m_strName, t::kIconList);
    }
    items.emplace_back(std::u16string(), Item(t::kCustomPreset, t::kIconList));
    return true;
}

using CatalogList = std::vector<std::u16string> CDataTypeICCProfilesCatalog::*;

ListGetter CatalogListGetter(CatalogList list) {
    return [list](const ConverterContext& context, DynamicItemList& items) {
        const auto catalog = ReadValue<CDataTypeICCProfilesCatalog>(context.store);
        for (const std::u16string& name : catalog.*list) AppendNamed(items, name, t::kIconList);
        return true;
    };
}

}  // namespace

std::u16string DeviceStatusWord(const CDataTypeDeviceStatus& status) {
    bool levels[5] = {};
    for (const DeviceStatusRecord& record : status.m_vecRecords) {
        if (record.m_iFailureLevel < 5) levels[record.m_iFailureLevel] = true;
    }
    if (levels[2]) return t::kDeviceStatusPe;
    if (levels[1]) return t::kDeviceStatusMre;
    if (levels[4] && !levels[3]) return t::kDeviceStatusUnknownError;
    return t::kDeviceStatusOk;
}

std::vector<std::string> ConfigurationModuleChoices(const DeviceRecord& record) {
    std::vector<std::string> choices{t::kChoiceDisable};
    switch (record.m_iKind) {
        case 0:
            choices.push_back(t::kChoiceEnable);
            break;
        case 1:
            for (std::size_t i = 1; i <= record.m_vecCountVariants.size(); ++i) choices.push_back(std::to_string(i));
            break;
        case 2:
            if (!record.m_bFlag) choices.push_back(t::kChoiceEnable);
            for (const DeviceRecord& choice : record.m_vecChoices) choices.push_back(choice.GetName());
            break;
        default:
            break;
    }
    return choices;
}

std::string CurrentConfigurationModuleChoice(const DeviceRecord& record, const std::string& moduleList) {
    std::string current = t::kChoiceDisable;
    if (!Services::ListContains(moduleList, record.GetName())) return current;
    switch (record.m_iKind) {
        case 0:
            current = t::kChoiceEnable;
            break;
        case 1:
            // The last variant that is configured counts.
            for (std::size_t i = 0; i < record.m_vecCountVariants.size(); ++i) {
                if (Services::ListContains(moduleList, record.m_vecCountVariants[i].GetName())) {
                    current = std::to_string(i + 1);
                }
            }
            break;
        case 2: {
            // The choice that fits the configuration with the most modules;
            // on a tie the later one.
            current = t::kChoiceEnable;
            int best = 0;
            for (const DeviceRecord& choice : record.m_vecChoices) {
                const std::string name = choice.GetName();
                if (!Services::ListContainsAll(moduleList, name)) continue;
                const int count = Services::ListCount(name);
                if (count >= best) {
                    current = name;
                    best = count;
                }
            }
            break;
        }
        default:
            break;
    }
    return current;
}

std::u16string OutputTrayResourceText(const std::string& trayName, int stackers) {
    for (const OutputTrayRow& row : kOutputTrayRows) {
        if (trayName != row.trayName) continue;
        bool holds = false;
        switch (row.condition) {
            case StackerCondition::kAny: holds = true; break;
            case StackerCondition::kExactlyOne: holds = stackers == 1; break;
            case StackerCondition::kTwoOrMore: holds = stackers >= 2; break;
            case StackerCondition::kLessThanThree: holds = stackers < 3; break;
            case StackerCondition::kExactlyThree: holds = stackers == 3; break;
        }
        if (holds) return row.resourceText;
    }
    return std::u16string();
}

void RegisterDynamicLists(ListTable& table) {
    table.AddGetter(vmlist::kFilteredMediaCatalog, GetMediaList);
    table.AddGetter(vmlist::kMediaCatalog, GetMediaList);
    table.AddGetter(vmlist::kMediaStatus, GetMediaStatus);
    table.AddGetter(vmlist::kTonerStatus, GetTonerStatus);
    table.AddGetter(vmlist::kStapleStatus, GetStapleStatus);
    table.AddGetter(vmlist::kDeviceStatus, GetDeviceStatus);
    table.AddGetter(vmlist::kDestinations, GetDestinations);
    table.AddGetter(vmlist::kColorBarList, GetBarList);
    table.AddGetter(vmlist::kInfoBarList, GetBarList);
    table.AddGetter(vmlist::kOutputLocations, GetOutputLocations);
    table.AddGetter(vmlist::kConfigurationModules, GetConfigurationModules);
    table.AddGetter(vmlist::kTemplates, GetTemplates);
    table.AddGetter(vmlist::kPaperSizes, GetPaperSizes);
    table.AddGetter(vmlist::kColorPresets, GetColorPresets);
    table.AddGetter(vmlist::kRgbSourceProfiles, CatalogListGetter(&CDataTypeICCProfilesCatalog::m_vecRgbSourceProfiles));
    table.AddGetter(vmlist::kCmykSourceProfiles,
                    CatalogListGetter(&CDataTypeICCProfilesCatalog::m_vecCmykSourceProfiles));
    table.AddGetter(vmlist::kColorMappingGroup,
                    CatalogListGetter(&CDataTypeICCProfilesCatalog::m_vecColorMappingGroups));
}
