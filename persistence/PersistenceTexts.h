// Log labels of the settings persistence classes.
#pragma once

namespace persisttext {

inline constexpr const char16_t* kRegistryConstructor = u"CRegistry::Constructor";
inline constexpr const char16_t* kRegistryDestructor = u"CRegistry::Destructor";
inline constexpr const char16_t* kDevModeConstructor = u"CDevMode::Constructor";
inline constexpr const char16_t* kDevModeDestructor = u"CDevMode::Destructor";

}  // namespace persisttext
