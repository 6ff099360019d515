// Fixed texts of reading a module's version resource: the queries into the
// version block and the string keys the driver's own resources use.
#pragma once

namespace versiontext {

// Queries into the version block.
inline constexpr const char16_t* kRootQuery = u"\\";
inline constexpr const char16_t* kTranslationQuery = u"\\VarFileInfo\\Translation";
inline constexpr const char16_t* kStringQueryFormat = u"\\StringFileInfo\\%04x%04x\\%s";

// String keys (with blanks, as the driver's version resources spell them).
inline constexpr const char16_t* kProductName = u"Product Name";
inline constexpr const char16_t* kProductVersion = u"Product Version";
inline constexpr const char16_t* kSpecialBuildDescription = u"Special Build Description";

}  // namespace versiontext
