// Image quality keys: colour conversion, brightness and contrast, the three
// halftone screens and their device default, resolution and its device
// default, fattening, minimum line width, image smoothing and colour
// management.
#include <string>

#include "AllValueTypes.h"
#include "ConverterWords.h"
#include "DataStorage.h"
#include "FieldConverters.h"
#include "ImageQualityKeyTexts.h"
#include "KeyNames.h"
#include "KeyRegistrations.h"

namespace {

namespace iq = imagequalitytext;
using fieldconv::ReadValue;
using fieldconv::WordGetter;
using fieldconv::WordSetter;
using fieldconv::WriteValue;

const WordMap& ColorConversionWords() {
    static const WordMap words{{iq::kByApplication, 0}, {iq::kByPrinter, 1}};
    return words;
}
const WordMap& BrightnessWords() {
    static const WordMap words{{iq::kBrightnessCustom, 0}, {iq::kBrightnessDefault, 1}};
    return words;
}
const WordMap& ContrastWords() {
    static const WordMap words{{iq::kContrastCustom, 0}, {iq::kContrastDefault, 1}};
    return words;
}
const WordMap& ResolutionWords() {
    static const WordMap words{{iq::kResolutionWords[0], 0}, {iq::kResolutionWords[1], 1},
                               {iq::kResolutionWords[2], 2}, {iq::kResolutionWords[3], 3},
                               {iq::kResolutionWords[4], 4}, {iq::kResolutionWords[5], 5}};
    return words;
}
const WordMap& SwitchWords() {
    static const WordMap words{{iq::kDefault, 0}, {iq::kOn, 1}, {iq::kOff, 2}};
    return words;
}
const WordMap& LineWidthWords() {
    static const WordMap words{{iq::kLineWidthWords[0], 0}, {iq::kLineWidthWords[1], 1},
                               {iq::kLineWidthWords[2], 2}, {iq::kLineWidthWords[3], 3},
                               {iq::kLineWidthWords[4], 4}};
    return words;
}

// ---- brightness and contrast ------------------------------------------------

template <class T>
bool GetLevel(const ConverterContext& c, std::u16string& value) {
    value = TenthsToText(ReadValue<T>(c.store).m_iLevel);
    return false;
}

// The level is stored only as it was asked for: a level the value's own
// rule would not keep (beyond its range, so stored as 0) is refused, and the
// setting stays as it was.
template <class T>
bool SetLevel(const ConverterContext& c, const std::u16string& value, int changeMode) {
    T level = ReadValue<T>(c.store);
    level.m_iLevel = TenthsFromText(value);
    const T kept(level);  // through the value's rule, as the store keeps it
    if (kept.m_iLevel != level.m_iLevel) return false;
    return WriteValue(c.store, changeMode, level);
}

// ---- halftone -----------------------------------------------------------------

template <std::size_t N>
bool ScreenWordIn(const iq::ScreenWord (&words)[N], int screen, std::u16string& word) {
    for (const iq::ScreenWord& w : words) {
        if (w.screen == screen) {
            word = w.word;
            return true;
        }
    }
    return false;
}

// The word a screen set shows for a screen value; false when the set does
// not list it.
bool ScreenWordOfSet(uint32_t set, int screen, std::u16string& word) {
    switch (set) {
        case 0: return ScreenWordIn(iq::kScreenSet0, screen, word);
        case 1: return ScreenWordIn(iq::kScreenSet1, screen, word);
        case 2: return ScreenWordIn(iq::kScreenSet2, screen, word);
        case 3: return ScreenWordIn(iq::kScreenSet3, screen, word);
        case 4: return ScreenWordIn(iq::kScreenSet4, screen, word);
        case 5: return ScreenWordIn(iq::kScreenSet5, screen, word);
        default: return false;
    }
}

// The screen value of a word of any set.
bool ScreenOfWord(const std::u16string& word, int& screen) {
    auto find = [&](const auto& words) {
        for (const iq::ScreenWord& w : words) {
            if (word == w.word) {
                screen = w.screen;
                return true;
            }
        }
        return false;
    };
    return find(iq::kScreenSet0) || find(iq::kScreenSet1) || find(iq::kScreenSet2) || find(iq::kScreenSet3) ||
           find(iq::kScreenSet4) || find(iq::kScreenSet5);
}

enum class Screen { General, Text, Graphics };

Screen ScreenOfKey(const std::string& key) {
    if (key == vmkey::kHalftoneText) return Screen::Text;
    if (key == vmkey::kHalftoneGraphics) return Screen::Graphics;
    return Screen::General;
}

uint32_t ScreenField(const CDataTypeHalftone& h, Screen screen) {
    switch (screen) {
        case Screen::Text: return h.m_eTextScreen;
        case Screen::Graphics: return h.m_eGraphicsScreen;
        case Screen::General: break;
    }
    return h.m_eScreen;
}

bool GetHalftone(const ConverterContext& c, std::u16string& value) {
    const CDataTypeHalftone halftone = ReadValue<CDataTypeHalftone>(c.store);
    ScreenWordOfSet(halftone.m_eScreenSet, static_cast<int>(ScreenField(halftone, ScreenOfKey(c.key))), value);
    return false;
}

// The screen set stays; the word's value is stored whatever set the word
// belongs to (the value's assignment then corrects what the set cannot
// hold). Other words write the value back unchanged.
bool SetHalftone(const ConverterContext& c, const std::u16string& value, int changeMode) {
    CDataTypeHalftone halftone = ReadValue<CDataTypeHalftone>(c.store);
    int screen = 0;
    if (ScreenOfWord(value, screen)) {
        const uint32_t s = static_cast<uint32_t>(screen);
        switch (ScreenOfKey(c.key)) {
            case Screen::Text: halftone.m_eTextScreen = s; break;
            case Screen::Graphics: halftone.m_eGraphicsScreen = s; break;
            case Screen::General: halftone.m_eScreen = s; break;
        }
    }
    return WriteValue(c.store, changeMode, halftone);
}

bool HalftoneEqualsDefault(const CDataTypeHalftone& current, const CDataTypeHalftone& standard) {
    if (current.m_eScreenSet != standard.m_eScreenSet) return false;
    if (current.m_eScreenSet != iq::kSeparateScreensSet) return current.m_eScreen == standard.m_eScreen;
    return current.m_eTextScreen == standard.m_eTextScreen && current.m_eGraphicsScreen == standard.m_eGraphicsScreen;
}

bool GetHalftoneDeviceDefault(const ConverterContext& c, std::u16string& value) {
    const CDataTypeHalftone current = ReadValue<CDataTypeHalftone>(c.store);
    CDataTypeHalftone standard;
    c.store.GetDefault(ItemId::Halftone, standard);
    value = HalftoneEqualsDefault(current, standard) ? iq::kTrue : iq::kFalse;
    return false;
}

// The printer's default is taken from the calling thread's store.
bool SetHalftoneDeviceDefault(const ConverterContext& c, const std::u16string& value, int changeMode) {
    CDataTypeHalftone halftone = ReadValue<CDataTypeHalftone>(c.store);
    if (value == iq::kTrue) {
        CDataTypeHalftone standard;
        DataStorage::GetInstance(0)->GetDefault(ItemId::Halftone, standard);
        halftone = standard;
    }
    return WriteValue(c.store, changeMode, halftone);
}

// ---- resolution -----------------------------------------------------------------

bool GetResolutionDeviceDefault(const ConverterContext& c, std::u16string& value) {
    const CDataTypeResolution current = ReadValue<CDataTypeResolution>(c.store);
    CDataTypeResolution standard;
    c.store.GetDefault(ItemId::Resolution, standard);
    value = current.m_eResolution == standard.m_eResolution ? iq::kTrue : iq::kFalse;
    return false;
}

bool SetResolutionDeviceDefault(const ConverterContext& c, const std::u16string& value, int changeMode) {
    CDataTypeResolution resolution = ReadValue<CDataTypeResolution>(c.store);
    if (value == iq::kTrue) {
        CDataTypeResolution standard;
        DataStorage::GetInstance(0)->GetDefault(ItemId::Resolution, standard);
        resolution.m_eResolution = standard.m_eResolution;
    }
    return WriteValue(c.store, changeMode, resolution);
}

}  // namespace

void RegisterImageQualityKeys(KeyTable& table) {
    table.Add(vmkey::kColorConversion,
              WordGetter<CDataTypeColor>(ColorConversionWords(),
                                         [](const CDataTypeColor& v) { return v.m_eColorConversion == 1 ? 1 : 0; }),
              WordSetter<CDataTypeColor>(ColorConversionWords(), UnknownWord::Kept, 0,
                                         [](CDataTypeColor& v, int code) { v.m_eColorConversion = code; }));
    table.Add(vmkey::kBrightness,
              WordGetter<CDataTypeBrightness>(
                  BrightnessWords(), [](const CDataTypeBrightness& v) { return v.m_bUsePrinterDefault != 0 ? 1 : 0; }),
              WordSetter<CDataTypeBrightness>(BrightnessWords(), UnknownWord::Kept, 0,
                                              [](CDataTypeBrightness& v, int code) {
                                                  v.m_bUsePrinterDefault = static_cast<uint8_t>(code);
                                              }));
    table.Add(vmkey::kBrightnessValue, GetLevel<CDataTypeBrightness>, SetLevel<CDataTypeBrightness>);
    table.Add(vmkey::kContrast,
              WordGetter<CDataTypeContrast>(
                  ContrastWords(), [](const CDataTypeContrast& v) { return v.m_bUsePrinterDefault != 0 ? 1 : 0; }),
              WordSetter<CDataTypeContrast>(ContrastWords(), UnknownWord::Kept, 0,
                                            [](CDataTypeContrast& v, int code) {
                                                v.m_bUsePrinterDefault = static_cast<uint8_t>(code);
                                            }));
    table.Add(vmkey::kContrastValue, GetLevel<CDataTypeContrast>, SetLevel<CDataTypeContrast>);
    for (const char* key : {vmkey::kHalftone, vmkey::kHalftoneText, vmkey::kHalftoneGraphics}) {
        table.Add(key, GetHalftone, SetHalftone);
    }
    table.Add(vmkey::kHalftoneDeviceDefault, GetHalftoneDeviceDefault, SetHalftoneDeviceDefault);
    table.Add(vmkey::kResolution,
              WordGetter<CDataTypeResolution>(ResolutionWords(),
                                              [](const CDataTypeResolution& v) { return int(v.m_eResolution); }),
              WordSetter<CDataTypeResolution>(ResolutionWords(), UnknownWord::Kept, 0,
                                              [](CDataTypeResolution& v, int code) { v.m_eResolution = code; }));
    table.Add(vmkey::kResolutionDeviceDefault, GetResolutionDeviceDefault, SetResolutionDeviceDefault);
    table.Add(vmkey::kFattening,
              WordGetter<CDataTypeFattening>(SwitchWords(),
                                             [](const CDataTypeFattening& v) { return int(v.m_eFattening); }),
              WordSetter<CDataTypeFattening>(SwitchWords(), UnknownWord::Kept, 0,
                                             [](CDataTypeFattening& v, int code) { v.m_eFattening = code; }));
    table.Add(vmkey::kMinimumLineWidth,
              WordGetter<CDataTypeMinLineWidthAdjustment>(
                  LineWidthWords(), [](const CDataTypeMinLineWidthAdjustment& v) { return int(v.m_eMinLineWidth); }),
              WordSetter<CDataTypeMinLineWidthAdjustment>(
                  LineWidthWords(), UnknownWord::Kept, 0,
                  [](CDataTypeMinLineWidthAdjustment& v, int code) { v.m_eMinLineWidth = code; }));
    table.Add(vmkey::kImageSmoothing,
              WordGetter<CDataTypeImageSmoothing>(
                  SwitchWords(), [](const CDataTypeImageSmoothing& v) { return int(v.m_eImageSmoothing); }),
              WordSetter<CDataTypeImageSmoothing>(SwitchWords(), UnknownWord::Kept, 0,
                                                  [](CDataTypeImageSmoothing& v, int code) { v.m_eImageSmoothing = code; }));
    table.Add(vmkey::kColourManagement,
              WordGetter<CDataTypeColourManagement>(
                  SwitchWords(), [](const CDataTypeColourManagement& v) { return int(v.m_eColourManagement); }),
              WordSetter<CDataTypeColourManagement>(
                  SwitchWords(), UnknownWord::Kept, 0,
                  [](CDataTypeColourManagement& v, int code) { v.m_eColourManagement = code; }));
}
