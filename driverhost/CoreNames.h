// Readable names of injection points and result codes.
#pragma once

#include <string>

#include "WinTypes.h"

namespace driverhost {

// "PSINJECT_ENDSETUP (17)"; an unknown index gives "injection point 50".
std::string InjectionText(DWORD index);
// "E_FAIL (0x80004005)"; an unknown code gives its hexadecimal form.
std::string ResultText(HRESULT hr);

}  // namespace driverhost
