// Log labels, log texts, registry names and PostScript of the irp injector.
#pragma once

namespace irptext {

inline constexpr const char16_t* kConstructor = u"PSInjectIrp::PSInjectIrp";
inline constexpr const char16_t* kDestructor = u"PSInjectIrp::~PSInjectIrp";
inline constexpr const char16_t* kCheckIrpOn = u"PSInjectIrp::CheckIrpOn";

inline constexpr const char16_t* kNotRetrieved = u"Could not retrieve the Irp value";
inline constexpr const char16_t* kCouldNotOpenKey = u"Could not open key";
inline constexpr const char16_t* kCouldNotSet = u"Could not set registry value";
inline constexpr const char16_t* kValue = u"value: %d";
// A value under the name that does not fit 32 bits belongs to someone else:
// it is left as it is.
inline constexpr const char16_t* kTooLarge = u"The Irp value holds %d bytes; it is left unchanged";
inline constexpr const char16_t* kNoRegPath = u"No registry path for the printer";

// The value under the user's printer key (REG_DWORD, 1 = on).
inline constexpr const char16_t* kValueName = u"Irp";

// Defines irp as an empty procedure. Raw text.
inline constexpr const char16_t* kIrpOff = u"/irp{}b\r\n";

}  // namespace irptext
