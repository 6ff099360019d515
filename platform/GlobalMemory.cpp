#include "GlobalMemory.h"

#include "LastError.h"
#include "SimMachine.h"
#include "TrackedHeap.h"

namespace {

host::memory::TrackedHeap& G() {
    static host::memory::TrackedHeap* h = new host::memory::TrackedHeap;  // blocks may be freed at exit
    return *h;
}

bool SizeOf(void* block, size_t* size) { return G().SizeOf(block, size); }

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) {
    if (host::EnterCall("GlobalAlloc")) return nullptr;
    if (flags & ~GMEM_ZEROINIT) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    void* p = G().Allocate(bytes, (flags & GMEM_ZEROINIT) != 0);
    if (!p) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return p;
}

HGLOBAL GlobalReAlloc(HGLOBAL block, SIZE_T bytes, UINT flags) {
    if (host::EnterCall("GlobalReAlloc")) return nullptr;
    if (flags & ~(GMEM_MOVEABLE | GMEM_ZEROINIT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    size_t old = 0;
    if (!block || !SizeOf(block, &old)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // Growing always needs a new block here; only a moveable request may
    // have one.
    if (bytes > old && !(flags & GMEM_MOVEABLE)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    void* p = G().Resize(block, bytes, (flags & GMEM_ZEROINIT) != 0);
    if (!p) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return p;
}

SIZE_T GlobalSize(HGLOBAL block) {
    if (host::EnterCall("GlobalSize")) return 0;
    size_t size = 0;
    if (!block || !SizeOf(block, &size)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return size;
}

LPVOID GlobalLock(HGLOBAL block) {
    if (host::EnterCall("GlobalLock")) return nullptr;
    size_t size = 0;
    if (!block || !SizeOf(block, &size)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return block;
}

BOOL GlobalUnlock(HGLOBAL block) {
    if (host::EnterCall("GlobalUnlock")) return FALSE;
    size_t size = 0;
    if (!block || !SizeOf(block, &size)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    SetLastError(ERROR_SUCCESS);
    return FALSE;
}

HGLOBAL GlobalFree(HGLOBAL block) {
    if (host::EnterCall("GlobalFree")) return block;
    if (!block) return nullptr;
    if (!G().Free(block)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return block;
    }
    return nullptr;
}

namespace host {
namespace memory {

size_t LiveGlobalBlocks() {
    return G().LiveBlocks();
}

}  // namespace memory
}  // namespace host
