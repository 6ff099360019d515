// Product name and version strings from a module's version resource, as the
// event-log report shows them for the application and for this driver.
#pragma once

#include "CString.h"

struct ProductVersionTexts {
    CString productName;     // "Product Name"
    CString productVersion;  // "Product Version"
};

// Reads the two strings of the module at `modulePath`; a module without a
// version resource, or whose resource uses other keys, gives empty texts.
ProductVersionTexts ReadProductVersionTexts(const CString& modulePath);
