// The papers the stand-in core offers for a job: platform paper code, size
// in tenths of a millimetre (the DEVMODE's unit) and in PostScript points.
#pragma once

#include <string>

#include "WinTypes.h"

namespace driverhost {

struct CorePaper {
    const char16_t* name;
    SHORT code;        // DMPAPER_*
    SHORT widthTenthMm;
    SHORT lengthTenthMm;
    int widthPt;
    int lengthPt;
};

// The paper of that name (compared without case), or null.
const CorePaper* FindCorePaper(const std::u16string& name);
// Every paper, for the machine's forms list.
const CorePaper* CorePapers(size_t* count);

}  // namespace driverhost
