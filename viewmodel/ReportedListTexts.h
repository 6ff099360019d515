// The exact words of the lists that the settings interface reports into the
// store (from the printer or from its own dialogs): property names and the
// value words with the codes they stand for. The report keys are the list
// keys of KeyNames.h.
#pragma once

#include <cstddef>

#include "ConverterWords.h"

namespace reporttext {

// ---- toner, tray, stapler and device status
constexpr const char* kTonerColor = "TonerColor";
constexpr const char* kTonerState = "TonerState";
constexpr const char* kTonerLevel = "TonerLevel";
inline const WordMap kTonerColorWords{
    {u"TonerColorBlack", 0}, {u"TonerColorCyan", 1}, {u"TonerColorMagenta", 2}, {u"TonerColorYellow", 3}};
inline const WordMap kTonerStateWords{{u"TonerStateFull", 0}, {u"TonerStateLow", 1}, {u"TonerStateEmpty", 2}};

constexpr const char* kMediaDisplayName = "MediaDisplayName";
constexpr const char* kMediaTrayLevel = "MediaTrayLevel";

constexpr const char* kStaplerId = "StaplerID";
constexpr const char* kStaplerStapleState = "StaplerStapleState";
inline const WordMap kStaplerStateWords{
    {u"StaplerStapleStateFull", 0}, {u"StaplerStapleStateLow", 1}, {u"StaplerStapleStateEmpty", 2}};

constexpr const char* kDeviceFailureId = "DeviceFailureID";
constexpr const char* kDeviceFailureLevel = "DeviceFailureLevel";
inline const WordMap kDeviceLevelWords{
    {u"OK", 0}, {u"MRE", 1}, {u"PE", 2}, {u"Power down", 3}, {u"Unknown error", 4}};

// ---- colour presets
constexpr const char* kColorPresetName = "ColorPresetName";
constexpr const char* kColorPresetDescription = "ColorPresetDescription";
constexpr const char* kDefaultColorPreset = "DefaultColorPreset";
constexpr const char* kColorTicket = "colorTicket";
constexpr const char* kRgbSourceProfile = "RgbSourceProfile";
constexpr const char* kCmykSourceProfile = "CmykSourceProfile";
constexpr const char* kRgbRenderingIntent = "RgbRenderingIntent";
constexpr const char* kCmykRenderingIntent = "CmykRenderingIntent";
constexpr const char* kRgbOverrule = "RgbOverrule";
constexpr const char* kCmykOverrule = "CmykOverrule";
constexpr const char* kSpotColourMatching = "SpotColourMatching";
constexpr const char* kColorMappingGroupName = "ColorMappingGroupName";
constexpr const char* kHalftoneText = "Halftone text";
constexpr const char* kHalftoneGraphics = "Halftone graphics";

inline const WordMap kColorTicketWords{{u"Color", 1}, {u"BlackAndWhite", 0}, {u"Default", 2}};
inline const WordMap kRenderingIntentWords{
    {u"Absolute", 3}, {u"Perceptual", 0}, {u"Relative", 1}, {u"Saturation", 2}};
inline const WordMap kOverruleWords{{u"true", 1}, {u"false", 0}};
inline const WordMap kSpotColourWords{{u"On", 0}, {u"Off", 1}};
inline const WordMap kHalftoneWords{{u"HalftoneCoarse", 6}, {u"HalftoneFine", 7}, {u"HalftoneVeryFine", 8}};

// Longest texts kept of a preset's names.
constexpr std::size_t kMaxProfileNameLength = 40;
constexpr std::size_t kMaxMappingGroupLength = 100;

// ---- name lists of the ICC catalog
constexpr const char* kColorBar = "ColorBar";
constexpr const char* kInfoBar = "InfoBar";

// ---- configuration modules
constexpr const char* kDisable = "Disable";
constexpr const char* kEnable = "Enable";
constexpr const char* kChoiceSeparator = "$";

// ---- log lines of reports that cannot be taken
constexpr const char16_t* kTrySetDynamicItemsLabel = u"TrySetDynamicItems";
// Report key, property name, the text found.
constexpr const char16_t* kNotANumber = u"Report %s: property %s is not a number (%s); report not applied";
// Module name, the count reported, the number of count variants.
constexpr const char16_t* kCountOutOfRange = u"Module %s: count %d outside 1 to %d; module not selected";

}  // namespace reporttext
