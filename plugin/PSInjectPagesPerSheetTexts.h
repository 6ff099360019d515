// Log labels and PostScript of the pages-per-sheet injector.
#pragma once

namespace pagespersheettext {

inline constexpr const char16_t* kConstructor = u"PSInjectPagesPerSheet::PSInjectPagesPerSheet";
inline constexpr const char16_t* kDestructor = u"PSInjectPagesPerSheet::~PSInjectPagesPerSheet";

// Switches off the frame the core's procedures draw around each page placed
// several-up on a sheet. Raw text.
inline constexpr const char16_t* kFrameOff = u"/framenup F d\r\n";

}  // namespace pagespersheettext
