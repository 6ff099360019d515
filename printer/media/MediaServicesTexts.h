// Exact texts and fixed numbers of the media collection services: the string
// resources of the display text, its separators and weight units, and the
// local defaults used when a media setting cannot be read.
#pragma once

#include <cstdint>

namespace mediaservicetexts {

// String resources of the driver's resource module.
constexpr unsigned kResourceTabMedium = 15227;
constexpr unsigned kResourceInsertedSheet = 15028;
constexpr unsigned kResourceCycle = 15303;
constexpr unsigned kResourcePrePunched = 15304;

// Display text.
constexpr const char16_t* kPartSeparator = u", ";
constexpr const char16_t* kUnnamedLead = u" ";
constexpr const char16_t* kCycleOpen = u" (";
constexpr const char16_t* kCycleClose = u")";
constexpr const char16_t* kPunchCountLead = u" ";
constexpr const char16_t* kWeightMetric = u" g/m2";
constexpr const char16_t* kWeightBond = u" lb bond";
constexpr const char16_t* kWeightIndex = u" lb index";
// Weights below this (g/m2) are shown as bond, heavier ones as index.
constexpr double kBondIndexLimit = 162.71607;
constexpr double kBondPerGsm = 0.26598;
constexpr double kIndexPerGsm = 0.55311;

// Effective media size: what stands in for settings that cannot be read.
constexpr const char16_t* kFallbackSizeName = u"A4";
constexpr uint32_t kFallbackSizeSelection = 1;
constexpr uint32_t kFallbackSizePolicy = 1;
constexpr double kFallbackMinLimit = 0.0;
constexpr double kFallbackMaxLimit = 9999.0;
// Z-fold of large sheets only: the sheet is the largest one, upright.
constexpr uint32_t kFoldTypeZFold = 8;
constexpr int kLargestSheetWidth = 2970;
constexpr int kLargestSheetLength = 4200;
constexpr int32_t kStatusShortForLargeSheetFold = 2;

// Log lines.
constexpr const char16_t* kLabelLoadResourceText = u"MediaServices::LoadResourceText";
constexpr const char16_t* kResourceMissing = u"String resource %d could not be loaded; its text is empty";

}  // namespace mediaservicetexts
