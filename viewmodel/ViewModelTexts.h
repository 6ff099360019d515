// Log labels and lines of the view model's own machinery (the converters
// themselves do not log).
#pragma once

namespace vmtext {

inline constexpr char16_t kLabelRegister[] = u"DataModel::RegisterConverter";
inline constexpr char16_t kDuplicateGetter[] = u"A getter for '%s' is registered already; the later one is ignored";
inline constexpr char16_t kDuplicateSetter[] = u"A setter for '%s' is registered already; the later one is ignored";
inline constexpr char16_t kEmptyConverter[] = u"An empty converter for '%s' is not registered";

inline constexpr char16_t kLabelGetValueOfKey[] = u"DataModel::GetValueOfKey";
inline constexpr char16_t kLabelSetValueOfKey[] = u"DataModel::SetValueOfKey";
inline constexpr char16_t kLabelTryGetDynamicItems[] = u"DataModel::TryGetDynamicItems";
inline constexpr char16_t kLabelTrySetDynamicItems[] = u"DataModel::TrySetDynamicItems";
inline constexpr char16_t kLabelValidateValues[] = u"DataModel::ValidateValues";
inline constexpr char16_t kConverterFailed[] = u"Key '%s' failed: %s";

inline constexpr char16_t kLabelPageRange[] = u"DataModel::ImageShiftPageRangesFromText";
inline constexpr char16_t kPageRangeRefused[] = u"Page range '%s' not written: expected a page text and four numbers";

}  // namespace vmtext
