// A job's DEVMODE as the driver core keeps it: the public part, the core's
// own private part and the plug-in's 5,800 bytes in one block, whose
// dmDriverExtra covers both private parts.
#pragma once

#include <cstddef>
#include <cstring>

#include "DriverKit.h"

struct JobDevMode {
    DEVMODEW publicPart;
    PSCORE_PRIVATE_DEVMODE corePart;  // all zero: a core part of no known kind
    BYTE oemPart[5800];

    // All zero but the two sizes.
    void Reset() {
        std::memset(static_cast<void*>(this), 0, sizeof *this);
        publicPart.dmSize = sizeof(DEVMODEW);
        publicPart.dmDriverExtra = static_cast<WORD>(sizeof corePart + sizeof oemPart);
    }
};
static_assert(offsetof(JobDevMode, oemPart) == sizeof(DEVMODEW) + sizeof(PSCORE_PRIVATE_DEVMODE),
              "the parts follow each other without a gap");
