// Fixed texts of the logger and the library entry.
#pragma once

namespace logtext {

inline constexpr const char16_t* kFormatError = u"Error in Formatting argList";
// A failed platform call that changes a job: the call, its error and what
// is used instead.
inline constexpr const char16_t* kHostCallFailed = u"%s failed (error %d); %s";

}  // namespace logtext
