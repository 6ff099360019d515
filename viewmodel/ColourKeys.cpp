// Colour preset, colour management and bar keys: the preset name and its
// application, the follow mode, the matching preset's name and description,
// the colour ticket, spot colour matching and mapping group, the ICC source
// profiles with their rendering intents and overrules, the colour and info
// bars with their placement, and the three "...Present" keys backed by
// dynamic lists.
#include <string>

#include "AllValueTypes.h"
#include "ColourKeyTexts.h"
#include "ConverterWords.h"
#include "DataModel.h"
#include "DataStorage.h"
#include "FieldConverters.h"
#include "KeyNames.h"
#include "KeyRegistrations.h"
#include "TextUtils.h"

namespace {

namespace ct = colourtext;
using fieldconv::ReadValue;
using fieldconv::WordGetter;
using fieldconv::WordSetter;
using fieldconv::WriteValue;

const WordMap& FollowWords() {
    static const WordMap words{{ct::kFollowNone, 0}, {ct::kFollowSettings, 1}, {ct::kFollowName, 2}};
    return words;
}
const WordMap& TicketWords() {
    static const WordMap words{{ct::kBlackAndWhite, 0}, {ct::kColor, 1}, {ct::kDefault, 2}};
    return words;
}
const WordMap& SpotWords() {
    static const WordMap words{{ct::kOn, 0}, {ct::kOff, 1}};
    return words;
}
const WordMap& IntentWords() {
    static const WordMap words{{ct::kPerceptual, 0}, {ct::kRelative, 1}, {ct::kSaturation, 2}, {ct::kAbsolute, 3}};
    return words;
}
const WordMap& OverruleWords() {
    static const WordMap words{{ct::kFalse, 0}, {ct::kTrue, 1}};
    return words;
}
const WordMap& PositionWords() {
    static const WordMap words{{ct::kTop, 0}, {ct::kBottom, 1}, {ct::kLeft, 2}, {ct::kRight, 3}};
    return words;
}

// ---- preset ---------------------------------------------------------------

bool GetColorPreset(const ConverterContext& c, std::u16string& value) {
    value = ReadValue<CDataTypeColourMode>(c.store).m_strColourMode.Get();
    return false;
}

// The preset's colour settings go into the open batch; the name follows
// with the caller's mode. An empty text clears the name.
bool SetColorPreset(const ConverterContext& c, const std::u16string& value, int changeMode) {
    const bool applied = c.store.ApplyColourProfile(value, CHANGEMODE_BATCH);
    CDataTypeColourMode mode = ReadValue<CDataTypeColourMode>(c.store);
    if (!applied && !value.empty()) return false;
    mode.m_strColourMode.Set(value);
    return WriteValue(c.store, changeMode, mode);
}

// The follow mode is the interface's own state: never recorded or undone.
bool SetColorPresetFollow(const ConverterContext& c, const std::u16string& value, int) {
    CDataTypeColorProfiles profiles = ReadValue<CDataTypeColorProfiles>(c.store);
    int code = 0;
    if (FollowWords().ToCode(value, code)) profiles.m_eFollowMode = static_cast<uint32_t>(code);
    return WriteValue(c.store, CHANGEMODE_UISTATE, profiles);
}

bool GetColorPresetName(const ConverterContext& c, std::u16string& value) {
    ColorProfileEntry entry;
    value = c.store.FindMatchingColourProfile(entry) ? entry.m_strName : std::u16string();
    return false;
}

bool GetColorPresetDescription(const ConverterContext& c, std::u16string& value) {
    ColorProfileEntry entry;
    value = c.store.FindMatchingColourProfile(entry) ? entry.m_strDescription : std::u16string();
    return false;
}

// ---- spot colour ---------------------------------------------------------

bool IsNoneIgnoringCase(const std::u16string& text) { return CompareNoCase(text, ct::kNone) == 0; }

bool GetColorMappingGroupName(const ConverterContext& c, std::u16string& value) {
    const std::u16string name = ReadValue<CDataTypeSpotColour>(c.store).m_strColorMappingGroupName.Get();
    value = IsNoneIgnoringCase(name) ? std::u16string(ct::kNone) : name;
    return false;
}

bool SetColorMappingGroupName(const ConverterContext& c, const std::u16string& value, int changeMode) {
    CDataTypeSpotColour spot = ReadValue<CDataTypeSpotColour>(c.store);
    spot.m_strColorMappingGroupName.Set(IsNoneIgnoringCase(value) ? std::u16string(ct::kNone) : value);
    return WriteValue(c.store, changeMode, spot);
}

// ---- dynamic lists ----------------------------------------------------------

// "true" when the list is delivered with at least one element.
KeyGetter ListPresentGetter(const char* listKey) {
    return [listKey](const ConverterContext& c, std::u16string& value) {
        DynamicItemList items;
        const bool delivered = c.model.TryGetDynamicItems(listKey, items);
        value = (delivered && !items.empty()) ? ct::kTrue : ct::kFalse;
        return false;
    };
}

// ---- ICC workflow -------------------------------------------------------------

bool GetRenderingIntent(const ConverterContext& c, std::u16string& value) {
    const CDataTypeICCWorkflow icc = ReadValue<CDataTypeICCWorkflow>(c.store);
    const uint32_t intent = c.key == vmkey::kCmykRenderingIntent ? icc.m_eCmykRenderingIntent
                                                                  : icc.m_eRgbRenderingIntent;
    IntentWords().ToWord(static_cast<int>(intent), value);
    return false;
}

KeyGetter ProfileGetter(bool cmyk) {
    return [cmyk](const ConverterContext& c, std::u16string& value) {
        const CDataTypeICCWorkflow icc = ReadValue<CDataTypeICCWorkflow>(c.store);
        value = cmyk ? icc.m_strCmykSourceProfile.Get() : icc.m_strRgbSourceProfile.Get();
        return false;
    };
}

KeySetter ProfileSetter(bool cmyk) {
    return [cmyk](const ConverterContext& c, const std::u16string& value, int changeMode) {
        CDataTypeICCWorkflow icc = ReadValue<CDataTypeICCWorkflow>(c.store);
        if (cmyk) {
            icc.m_strCmykSourceProfile.Set(value);
        } else {
            icc.m_strRgbSourceProfile.Set(value);
        }
        return WriteValue(c.store, changeMode, icc);
    };
}

// ---- colour and info bars -------------------------------------------------------

// The fields of one of the two bars of item 108.
struct BarFields {
    bool info;

    std::u16string Name(const CDataTypeCIBars& v) const { return info ? v.m_strInfoBar.Get() : v.m_strColorBar.Get(); }
    void SetName(CDataTypeCIBars& v, const std::u16string& name) const {
        if (info) {
            v.m_strInfoBar.Set(name);
        } else {
            v.m_strColorBar.Set(name);
        }
    }
    uint32_t Position(const CDataTypeCIBars& v) const { return info ? v.m_eInfoBarPosition : v.m_eColorBarPosition; }
    void SetPosition(CDataTypeCIBars& v, uint32_t p) const {
        if (info) {
            v.m_eInfoBarPosition = p;
        } else {
            v.m_eColorBarPosition = p;
        }
    }
    uint32_t Alignment(const CDataTypeCIBars& v) const {
        return info ? v.m_eInfoBarAlignment : v.m_eColorBarAlignment;
    }
    void SetAlignment(CDataTypeCIBars& v, uint32_t a) const {
        if (info) {
            v.m_eInfoBarAlignment = a;
        } else {
            v.m_eColorBarAlignment = a;
        }
    }
    void DefaultPlacement(DataStorage& store, CDataTypeCIBars& v) const {
        if (info) {
            DefaultInfoBarPlacement(store, v);
        } else {
            DefaultColorBarPlacement(store, v);
        }
    }
};

// A copy of the bars in which a bar without a name shows the placement it
// would take from the document orientation.
CDataTypeCIBars ShownPlacement(DataStorage& store, const BarFields& bar) {
    CDataTypeCIBars bars = ReadValue<CDataTypeCIBars>(store);
    if (bar.Name(bars) == ct::kNone) bar.DefaultPlacement(store, bars);
    return bars;
}

KeyGetter BarNameGetter(BarFields bar) {
    return [bar](const ConverterContext& c, std::u16string& value) {
        value = bar.Name(ReadValue<CDataTypeCIBars>(c.store));
        return false;
    };
}

// Switching a bar on or off starts it from the placement of the document
// orientation; renaming a bar that is on keeps its placement.
KeySetter BarNameSetter(BarFields bar) {
    return [bar](const ConverterContext& c, const std::u16string& value, int changeMode) {
        CDataTypeCIBars bars = ReadValue<CDataTypeCIBars>(c.store);
        const bool wasOff = bar.Name(bars) == ct::kNone;
        const bool isOff = value == ct::kNone;
        if (wasOff != isOff) bar.DefaultPlacement(c.store, bars);
        bar.SetName(bars, value);
        return WriteValue(c.store, changeMode, bars);
    };
}

KeyGetter BarPositionGetter(BarFields bar) {
    return [bar](const ConverterContext& c, std::u16string& value) {
        PositionWords().ToWord(static_cast<int>(bar.Position(ShownPlacement(c.store, bar))), value);
        return false;
    };
}

KeySetter BarPositionSetter(BarFields bar) {
    return [bar](const ConverterContext& c, const std::u16string& value, int changeMode) {
        CDataTypeCIBars bars = ReadValue<CDataTypeCIBars>(c.store);
        int position = 0;
        if (PositionWords().ToCode(value, position)) bar.SetPosition(bars, static_cast<uint32_t>(position));
        return WriteValue(c.store, changeMode, bars);
    };
}

KeyGetter BarAlignmentGetter(BarFields bar) {
    return [bar](const ConverterContext& c, std::u16string& value) {
        const CDataTypeCIBars bars = ShownPlacement(c.store, bar);
        const std::u16string word =
            BarAlignmentToText(static_cast<int>(bar.Position(bars)), static_cast<int>(bar.Alignment(bars)));
        if (!word.empty()) value = word;
        return false;
    };
}

// A word outside the five alignment words keeps the stored alignment.
KeySetter BarAlignmentSetter(BarFields bar) {
    return [bar](const ConverterContext& c, const std::u16string& value, int changeMode) {
        CDataTypeCIBars bars = ReadValue<CDataTypeCIBars>(c.store);
        int alignment = 0;
        if (BarAlignmentFromText(value, alignment)) bar.SetAlignment(bars, static_cast<uint32_t>(alignment));
        return WriteValue(c.store, changeMode, bars);
    };
}

}  // namespace

void RegisterColourKeys(KeyTable& table) {
    table.Add(vmkey::kColorPreset, GetColorPreset, SetColorPreset);
    table.AddSetter(vmkey::kColorPresetFollow, SetColorPresetFollow);
    table.AddGetter(vmkey::kColorPresetName, GetColorPresetName);
    table.AddGetter(vmkey::kColorPresetDescription, GetColorPresetDescription);
    table.Add(vmkey::kColorTicket,
              WordGetter<CDataTypeColorTicket>(TicketWords(),
                                               [](const CDataTypeColorTicket& v) {
                                                   return v.m_eColorTicket <= 1 ? int(v.m_eColorTicket) : 2;
                                               }),
              WordSetter<CDataTypeColorTicket>(TicketWords(), UnknownWord::Kept, 0,
                                               [](CDataTypeColorTicket& v, int code) { v.m_eColorTicket = code; }));
    table.Add(vmkey::kSpotColourMatching,
              WordGetter<CDataTypeSpotColour>(
                  SpotWords(), [](const CDataTypeSpotColour& v) { return int(v.m_eSpotColourMatching); }),
              WordSetter<CDataTypeSpotColour>(SpotWords(), UnknownWord::Kept, 0,
                                              [](CDataTypeSpotColour& v, int code) { v.m_eSpotColourMatching = code; }));
    table.Add(vmkey::kColorMappingGroupName, GetColorMappingGroupName, SetColorMappingGroupName);
    table.AddGetter(vmkey::kColorMappingGroupPresent, ListPresentGetter(vmlist::kColorMappingGroup));

    table.Add(vmkey::kRgbRenderingIntent, GetRenderingIntent,
              WordSetter<CDataTypeICCWorkflow>(IntentWords(), UnknownWord::Kept, 0,
                                               [](CDataTypeICCWorkflow& v, int code) { v.m_eRgbRenderingIntent = code; }));
    table.Add(vmkey::kCmykRenderingIntent, GetRenderingIntent,
              WordSetter<CDataTypeICCWorkflow>(
                  IntentWords(), UnknownWord::Kept, 0,
                  [](CDataTypeICCWorkflow& v, int code) { v.m_eCmykRenderingIntent = code; }));
    table.Add(vmkey::kRgbOverrule,
              WordGetter<CDataTypeICCWorkflow>(OverruleWords(),
                                               [](const CDataTypeICCWorkflow& v) { return v.m_bRgbOverrule != 0 ? 1 : 0; }),
              WordSetter<CDataTypeICCWorkflow>(OverruleWords(), UnknownWord::Kept, 0,
                                               [](CDataTypeICCWorkflow& v, int code) { v.m_bRgbOverrule = code; }));
    table.Add(vmkey::kCmykOverrule,
              WordGetter<CDataTypeICCWorkflow>(
                  OverruleWords(), [](const CDataTypeICCWorkflow& v) { return v.m_bCmykOverrule != 0 ? 1 : 0; }),
              WordSetter<CDataTypeICCWorkflow>(OverruleWords(), UnknownWord::Kept, 0,
                                               [](CDataTypeICCWorkflow& v, int code) { v.m_bCmykOverrule = code; }));
    table.Add(vmkey::kRgbSourceProfile, ProfileGetter(false), ProfileSetter(false));
    table.Add(vmkey::kCmykSourceProfile, ProfileGetter(true), ProfileSetter(true));

    const BarFields colourBar{false};
    const BarFields infoBar{true};
    table.AddGetter(vmkey::kColorBarsPresent, ListPresentGetter(vmlist::kColorBarList));
    table.Add(vmkey::kColorBar, BarNameGetter(colourBar), BarNameSetter(colourBar));
    table.Add(vmkey::kColorBarPosition, BarPositionGetter(colourBar), BarPositionSetter(colourBar));
    table.Add(vmkey::kColorBarAlignment, BarAlignmentGetter(colourBar), BarAlignmentSetter(colourBar));
    table.AddGetter(vmkey::kInfoBarsPresent, ListPresentGetter(vmlist::kInfoBarList));
    table.Add(vmkey::kInfoBar, BarNameGetter(infoBar), BarNameSetter(infoBar));
    table.Add(vmkey::kInfoBarPosition, BarPositionGetter(infoBar), BarPositionSetter(infoBar));
    table.Add(vmkey::kInfoBarAlignment, BarAlignmentGetter(infoBar), BarAlignmentSetter(infoBar));
}
