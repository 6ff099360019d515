// Fixed texts of the logger and the library entry.
#pragma once

namespace logtext {

inline constexpr const char16_t* kFormatError = u"Error in Formatting argList";

}  // namespace logtext
