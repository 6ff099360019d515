// Log texts of the per-thread sets.
#pragma once

namespace tgtext {

inline constexpr const char16_t* kInstance = u"- Instance %x";
inline constexpr const char16_t* kSlot1Constructor = u"SGlobals1::SGlobals1()";
inline constexpr const char16_t* kSlot1Destructor = u"SGlobals1::~SGlobals1()";
inline constexpr const char16_t* kSlot1Deleting = u"SGlobals1::~SGlobals1() - Deleting pThreadGlobalData";
inline constexpr const char16_t* kCreating1 = u"pGlobals: globals->pThreadGlobalData==NULL";
inline constexpr const char16_t* kData1Constructor = u"CThreadGlobalData1::CThreadGlobalData1";
inline constexpr const char16_t* kData1Destructor = u"CThreadGlobalData1::~CThreadGlobalData1";

inline constexpr const char16_t* kSlot2Constructor = u"SGlobals2::SGlobals2()";
inline constexpr const char16_t* kSlot2Destructor = u"SGlobals2::~SGlobals2()";
inline constexpr const char16_t* kSlot2Deleting = u"SGlobals2::~SGlobals2() - Deleting pThreadGlobalData";
inline constexpr const char16_t* kCreating2 = u"pSpec: gSpec->pThreadGlobalData==NULL";
inline constexpr const char16_t* kData2Constructor = u"CThreadGlobalData2::CThreadGlobalData2";
inline constexpr const char16_t* kData2Destructor = u"CThreadGlobalData2::~CThreadGlobalData2";

}  // namespace tgtext
