// The local heap: blocks the system allocates for its callers (FormatMessageW
// with FORMAT_MESSAGE_ALLOCATE_BUFFER) and that callers release with
// LocalFree. The host keeps track of its blocks, so freeing something that is
// not one of them fails instead of corrupting the heap.
#pragma once

#include <cstddef>

#include "WinTypes.h"

typedef HANDLE HLOCAL;

#define LMEM_FIXED 0x0000u
#define LMEM_ZEROINIT 0x0040u
#define LPTR (LMEM_FIXED | LMEM_ZEROINIT)

// Fixed blocks only (LMEM_MOVEABLE is refused with ERROR_INVALID_PARAMETER);
// the handle is the block's address. Null with ERROR_NOT_ENOUGH_MEMORY when
// no memory is left.
HLOCAL LocalAlloc(UINT flags, SIZE_T bytes);
// Null on success (and for a null handle); the handle itself with
// ERROR_INVALID_HANDLE when it is not a live block.
HLOCAL LocalFree(HLOCAL block);

namespace host {
namespace memory {

// Number of local blocks allocated and not yet freed (tests check for leaks).
size_t LiveLocalBlocks();

}  // namespace memory
}  // namespace host
