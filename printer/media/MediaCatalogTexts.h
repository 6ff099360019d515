// Exact names of the media catalog XML (element names are case-sensitive)
// and the words its elements are compared with.
#pragma once

namespace MediaCatalogTexts {

// The two document forms and their items.
constexpr const char16_t* kCatalogRoot = u"MediaCatalog";
constexpr const char16_t* kCatalogItem = u"MediaItem";
constexpr const char16_t* kUsageRoot = u"MediaUsage";
constexpr const char16_t* kUsageItem = u"UseOfMedia";

// Inside an item.
constexpr const char16_t* kUsage = u"UsageItem";
constexpr const char16_t* kIdentification = u"MediaIdentification";
constexpr const char16_t* kProductDependentList = u"ProductDependentList";
constexpr const char16_t* kProductDependent = u"ProductDependent";
constexpr const char16_t* kDeviceType = u"DeviceType";

// Inside the media identification, in the order they are looked for.
constexpr const char16_t* kMediaName = u"MediaName";
constexpr const char16_t* kMediaType = u"MediaType";
constexpr const char16_t* kStandardMediaType = u"StandardMediaType";
constexpr const char16_t* kCustomMediaType = u"CustomMediaType";
constexpr const char16_t* kMediaSize = u"MediaSize";
constexpr const char16_t* kMediaWidth = u"MediaWidth";
constexpr const char16_t* kMediaHeight = u"MediaHeight";
constexpr const char16_t* kMediaSizeUnit = u"MediaSizeUnit";
constexpr const char16_t* kMediaWeight = u"MediaWeight";
constexpr const char16_t* kWeight = u"Weight";
constexpr const char16_t* kMediaWeightUnit = u"MediaWeightUnit";
constexpr const char16_t* kMediaColor = u"MediaColor";
constexpr const char16_t* kStandardColor = u"StandardColor";
constexpr const char16_t* kCustomColor = u"CustomColor";
constexpr const char16_t* kPrePunchedMedia = u"PrePunchedMedia";
constexpr const char16_t* kTabMedia = u"TabMedia";
constexpr const char16_t* kInsert = u"Insert";
constexpr const char16_t* kCycleLength = u"CycleLength";

// Texts that switch a flag on.
constexpr const char16_t* kTabInclusiveWord = u"TabInclusive";
constexpr const char16_t* kInsertWord = u"Insert";
constexpr const char16_t* kDefaultFrontCoverWord = u"DefaultFrontCover";
constexpr const char16_t* kDefaultBackCoverWord = u"DefaultBackCover";

}  // namespace MediaCatalogTexts
