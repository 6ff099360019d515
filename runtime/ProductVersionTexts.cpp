#include "ProductVersionTexts.h"

#include "ModuleVersion.h"
#include "ModuleVersionTexts.h"

ProductVersionTexts ReadProductVersionTexts(const CString& modulePath) {
    ProductVersionTexts texts;
    if (modulePath.IsEmpty()) return texts;
    CModuleVersion version;
    // A block whose fixed information is damaged still has its string
    // table; a missing block gives empty texts.
    version.InitVersionInfo(modulePath);
    texts.productName = version.GetStringValue(versiontext::kProductName);
    texts.productVersion = version.GetStringValue(versiontext::kProductVersion);
    return texts;
}
