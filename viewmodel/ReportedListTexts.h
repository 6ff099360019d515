// The exact words of the lists that the settings interface reports into the
// store (from the printer or from its own dialogs): property names and the
// value words with the codes they stand for. The report keys are the list
// keys of KeyNames.h.
#pragma once

#include <cstddef>
#include <cstdint>

namespace reporttext {

struct WordCode {
    const char16_t* word;
    uint32_t code;
};

// ---- toner, tray, stapler and device status
constexpr const char* kTonerColor = "TonerColor";
constexpr const char* kTonerState = "TonerState";
constexpr const char* kTonerLevel = "TonerLevel";
constexpr WordCode kTonerColorWords[] = {
    {u"TonerColorBlack", 0}, {u"TonerColorCyan", 1}, {u"TonerColorMagenta", 2}, {u"TonerColorYellow", 3}};
constexpr WordCode kTonerStateWords[] = {{u"TonerStateFull", 0}, {u"TonerStateLow", 1}, {u"TonerStateEmpty", 2}};

constexpr const char* kMediaDisplayName = "MediaDisplayName";
constexpr const char* kMediaTrayLevel = "MediaTrayLevel";

constexpr const char* kStaplerId = "StaplerID";
constexpr const char* kStaplerStapleState = "StaplerStapleState";
constexpr WordCode kStaplerStateWords[] = {
    {u"StaplerStapleStateFull", 0}, {u"StaplerStapleStateLow", 1}, {u"StaplerStapleStateEmpty", 2}};

constexpr const char* kDeviceFailureId = "DeviceFailureID";
constexpr const char* kDeviceFailureLevel = "DeviceFailureLevel";
constexpr WordCode kDeviceLevelWords[] = {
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

constexpr WordCode kColorTicketWords[] = {{u"Color", 1}, {u"BlackAndWhite", 0}, {u"Default", 2}};
constexpr WordCode kRenderingIntentWords[] = {
    {u"Absolute", 3}, {u"Perceptual", 0}, {u"Relative", 1}, {u"Saturation", 2}};
constexpr WordCode kOverruleWords[] = {{u"true", 1}, {u"false", 0}};
constexpr WordCode kSpotColourWords[] = {{u"On", 0}, {u"Off", 1}};
constexpr WordCode kHalftoneWords[] = {{u"HalftoneCoarse", 6}, {u"HalftoneFine", 7}, {u"HalftoneVeryFine", 8}};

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

}  // namespace reporttext
