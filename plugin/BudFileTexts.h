// Log labels and texts of the printer-description cache deletion.
#pragma once

namespace budtext {

inline constexpr const char16_t* kDllDeleteBudFile = u"DllDeleteBudFile";
inline constexpr const char16_t* kTryRepeatedlyDelete = u"TryRepeatedlyDelete";
inline constexpr const char16_t* kPath = u"%s";
inline constexpr const char16_t* kDeleted = u"Deleted the .BUD file!";
inline constexpr const char16_t* kFailed = u"Failed to delete the .BUD file!";
inline constexpr const char16_t* kError = u"Error: %s";
inline constexpr const char16_t* kRefused =
    u"Refused: '%s' is not the full path of a .PPD or .GPD file";

// The extensions: the description files and their cache.
inline constexpr const char16_t* kPpd = u".PPD";
inline constexpr const char16_t* kGpd = u".GPD";
inline constexpr const char16_t* kBud = u".BUD";

}  // namespace budtext
