// Default texts of the media settings.
#pragma once

namespace mediavaluetexts {

constexpr const char16_t* kDefaultSizeName = u"A4";        // output media size (item 38)
constexpr const char16_t* kDefaultReplaceMedia = u"-1";    // media collection (item 95)

}  // namespace mediavaluetexts
