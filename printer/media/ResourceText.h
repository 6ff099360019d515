// String resources of the driver's resource module, as the media services
// and the default configuration use them.
#pragma once

#include <string>

// The text of string resource `id` of MFC's current resource module. A
// missing resource gives the empty text and a WARN line naming the id.
std::u16string LoadResourceText(unsigned id);
