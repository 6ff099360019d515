// Fixed texts of the Media resources and of the media IDs the writers make.
#pragma once

namespace mediatext {

inline constexpr const char16_t* kMedia = u"Media";
inline constexpr const char16_t* kConsumable = u"Consumable";
inline constexpr const char16_t* kCustomMediaType = u"xyl:CustomMediaType";
inline constexpr const char16_t* kMediaColorNameDetails = u"MediaColorNameDetails";
inline constexpr const char16_t* kWeight = u"Weight";
inline constexpr const char16_t* kHoleType = u"HoleType";
inline constexpr const char16_t* kHoleCount = u"HoleCount";
inline constexpr const char16_t* kHoleNone = u"None";
inline constexpr const char16_t* kHoleExplicit = u"Explicit";
// By punch count 2..5.
inline constexpr const char16_t* kHoleGeneric[4] = {u"R2-generic", u"R3-generic", u"R4-generic", u"R5-generic"};
inline constexpr const char16_t* kMediaSetCount = u"MediaSetCount";
inline constexpr const char16_t* kMediaType = u"MediaType";
inline constexpr const char16_t* kPaper = u"Paper";
inline constexpr const char16_t* kMediaTypeDetails = u"MediaTypeDetails";
inline constexpr const char16_t* kPreCutTabs = u"PreCutTabs";
inline constexpr const char16_t* kImagableSide = u"ImagableSide";
inline constexpr const char16_t* kNeither = u"Neither";
inline constexpr const char16_t* kDimension = u"Dimension";
inline constexpr const char16_t* kGeneralID = u"GeneralID";
inline constexpr const char16_t* kIDUsage = u"IDUsage";
inline constexpr const char16_t* kIDValue = u"IDValue";
inline constexpr const char16_t* kOrientationUsage = u"xyl:Orientation";
inline constexpr const char16_t* kLongEdgeFeed = u"LongEdgeFeed";
inline constexpr const char16_t* kShortEdgeFeed = u"ShortEdgeFeed";

// ---- media IDs ------------------------------------------------------------------
inline constexpr const char16_t* kMediaRef = u"MediaRef";
inline constexpr const char16_t* kJobMediaId = u"media_job";
inline constexpr const char16_t* kMediaIdPrefix = u"media_";
inline constexpr const char16_t* kDefaultSuffix = u"_default";
inline constexpr const char16_t* kSizeFromCatalogSuffix = u"_size_from_catalog";
inline constexpr const char16_t* kSizeImpositionedSuffix = u"_size_impositioned";

}  // namespace mediatext
