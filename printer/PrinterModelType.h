// The printer model code of a printer (0: not yet mapped). The setting type
// of the printer model uses the same codes.
#pragma once

#include <cstdint>

typedef int32_t EPrinterType;

inline constexpr EPrinterType PRINTER_MODEL_UNMAPPED = 0;
// The one model this driver maps every printer to.
inline constexpr EPrinterType PRINTER_MODEL_DEFAULT = 6;
