#include "ProductVersionTexts.h"

// Version resources are not read yet: the reader of module version blocks
// comes with its own class. Until then both texts are empty, which is what
// a module without a version block gives as well.
ProductVersionTexts ReadProductVersionTexts(const CString& /*modulePath*/) { return ProductVersionTexts(); }
