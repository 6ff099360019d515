// The value words of the page programme and tab keys.
#pragma once

namespace pageprogramtext {

// "PageProgrammerEnabled", "Page programmer used", "Contains tabs",
// "IsTabDuplexAllowed", "IsTabStapleAllowed".
constexpr const char16_t* kYes = u"Yes";
constexpr const char16_t* kNo = u"No";

}  // namespace pageprogramtext
