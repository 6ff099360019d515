// The time stamp of the audit pool's Created audit.
#pragma once

#include <string>

#include "WinStructs.h"

// Year in decimal without leading zeros, "-", month, "-", day, "T", hour,
// ":", minute, ":", second (the five two digits wide) and "Z".
std::u16string FormatJdfTimeStamp(const SYSTEMTIME& time);
