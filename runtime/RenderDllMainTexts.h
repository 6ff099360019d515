// Log texts of the library entry.
#pragma once

namespace dlltext {

inline constexpr const char16_t* kConstructor = u"CRenderDLL_MAIN::Constructor";
inline constexpr const char16_t* kDestructor = u"CRenderDLL_MAIN::Destructor";
inline constexpr const char16_t* kInitInstance = u"CRenderDLL_MAIN::InitInstance";
inline constexpr const char16_t* kExitInstance = u"CRenderDLL_MAIN::ExitInstance";
inline constexpr const char16_t* kLoadPrinterDriverPath = u"CUIDLL_MAIN::LoadPrinterDriverPath";
inline constexpr const char16_t* kResourceFilename = u"Resource DLL filename: %s";
inline constexpr const char16_t* kResourceLoadError = u"Error loading Resource DLL.";
inline constexpr const char16_t* kComponentsLocks = u"Components: %d, Locks: %d";
inline constexpr const char16_t* kDeletingGlobals = u"CRenderDLL_MAIN::ExitInstance() - Deleting globals->pThreadGlobalData";
inline constexpr const char16_t* kDeletingSpec = u"CRenderDLL_MAIN::ExitInstance() - Deleting gSpec->pThreadGlobalData";
inline constexpr const char16_t* kResourceReleaseError = u"Error releasing resource DLL.";
inline constexpr const char16_t* kResourceReleased = u"Released the resource DLL.";

}  // namespace dlltext
