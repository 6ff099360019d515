// The global heap: blocks handed between calls as HGLOBAL (packed bitmaps,
// clipboard-style buffers). Only fixed blocks exist, so a handle is the
// block's address and locking it answers that address. The host keeps each
// block's exact requested size, which GlobalSize reports.
#pragma once

#include <cstddef>

#include "WinTypes.h"

typedef HANDLE HGLOBAL;

#define GMEM_FIXED 0x0000u
#define GMEM_MOVEABLE 0x0002u
#define GMEM_ZEROINIT 0x0040u
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)

// GMEM_FIXED (with GMEM_ZEROINIT); GMEM_MOVEABLE and other flags are refused
// with ERROR_INVALID_PARAMETER. Null with ERROR_NOT_ENOUGH_MEMORY when no
// memory is left.
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
// Changes a block's size, keeping its contents (GMEM_ZEROINIT clears what
// is added). The block may move only with GMEM_MOVEABLE; without it a block
// that cannot grow in place gives ERROR_NOT_ENOUGH_MEMORY. The answer is the
// block's (possibly new) handle, null on failure (the old block stays).
HGLOBAL GlobalReAlloc(HGLOBAL block, SIZE_T bytes, UINT flags);
// The size asked for at the last allocation, exactly; 0 for an unknown block
// (ERROR_INVALID_HANDLE).
SIZE_T GlobalSize(HGLOBAL block);
LPVOID GlobalLock(HGLOBAL block);
// Fixed blocks hold no lock count: always FALSE with NO_ERROR.
BOOL GlobalUnlock(HGLOBAL block);
// Null on success (and for a null handle); the handle itself with
// ERROR_INVALID_HANDLE when it is not a live block.
HGLOBAL GlobalFree(HGLOBAL block);

namespace host {
namespace memory {

// Number of global blocks allocated and not yet freed.
size_t LiveGlobalBlocks();

}  // namespace memory
}  // namespace host
