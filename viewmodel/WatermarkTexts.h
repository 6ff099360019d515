// The value words of the watermark keys, each with the stored code it
// stands for.
#pragma once

#include <cstddef>
#include <cstdint>

namespace watermarktext {

struct WordCode {
    const char16_t* word;
    uint32_t code;
};

// The enabled field counts 0 as enabled.
constexpr WordCode kEnabledWords[] = {{u"Enabled", 0}, {u"Disabled", 1}};
constexpr WordCode kTypeWords[] = {{u"Single", 0}, {u"Multiple", 1}};
constexpr WordCode kColorWords[] = {{u"Very light gray", 0}, {u"Light gray", 1}, {u"Gray", 2}, {u"Black", 3}};
constexpr WordCode kFirstPageOnlyWords[] = {{u"No", 0}, {u"Yes", 1}};
constexpr WordCode kPositionWords[] = {{u"Print on background", 0}, {u"Print on foreground", 1}};

}  // namespace watermarktext
