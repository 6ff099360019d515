// Deletion of the driver core's precompiled printer-description cache: for
// a description file "X.PPD" or "X.GPD" the cache is "X.BUD" in the same
// folder. The path comes from a command line, so it is taken only when it is
// a full path ending in ".PPD" or ".GPD" (the description file itself may be
// gone already); only its final extension is replaced, and nothing but that
// one cache file is ever deleted.
#pragma once

#include <string>

#include "WinTypes.h"

// The wait between two attempts (Sleep in the library; tests pass their own).
using DeleteWait = void (*)(DWORD milliseconds);

// The cache path of a description file path; false (and `budPath` empty)
// when the path is refused: not a full path, wildcards or characters no
// file name has, or no name before a final ".PPD" or ".GPD" (exact case).
// Whether the description file exists does not matter. One pair of
// enclosing quotes is taken off first.
bool BudPathOf(const std::u16string& descriptionPath, std::u16string& budPath);

// Deletes the file, trying again a second later while it is busy, at most
// `maxRetries` times more; a missing file, denied access or a bad name end
// it at once. Each failure is logged with the system's text.
bool TryRepeatedlyDelete(const std::u16string& path, int maxRetries, DeleteWait wait);

// The whole deletion with its log lines; true when the cache was deleted.
bool DeleteBudFile(const std::u16string& descriptionPath, DeleteWait wait);
