#include "LocalMemory.h"

#include "LastError.h"
#include "SimMachine.h"
#include "TrackedHeap.h"

namespace {

host::memory::TrackedHeap& L() {
    static host::memory::TrackedHeap* h = new host::memory::TrackedHeap;  // blocks may be freed at exit
    return *h;
}

}  // namespace

HLOCAL LocalAlloc(UINT flags, SIZE_T bytes) {
    if (host::EnterCall("LocalAlloc")) return nullptr;
    if (flags & ~LMEM_ZEROINIT) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    void* p = L().Allocate(bytes, (flags & LMEM_ZEROINIT) != 0);
    if (!p) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return p;
}

HLOCAL LocalFree(HLOCAL block) {
    if (host::EnterCall("LocalFree")) return block;
    if (!block) return nullptr;
    if (!L().Free(block)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return block;
    }
    return nullptr;
}

namespace host {
namespace memory {

size_t LiveLocalBlocks() {
    return L().LiveBlocks();
}

}  // namespace memory
}  // namespace host
