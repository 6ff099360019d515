#include "GlobalMemory.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "LastError.h"
#include "SimMachine.h"

namespace {

struct Heap {
    std::mutex lock;
    std::unordered_map<void*, size_t> live;  // block -> requested size
};

Heap& G() {
    static Heap* h = new Heap;
    return *h;
}

bool SizeOf(void* block, size_t* size) {
    std::lock_guard<std::mutex> g(G().lock);
    auto it = G().live.find(block);
    if (it == G().live.end()) return false;
    *size = it->second;
    return true;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) {
    if (host::EnterCall("GlobalAlloc")) return nullptr;
    if (flags & ~GMEM_ZEROINIT) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const size_t n = bytes ? bytes : 1;
    void* p = (flags & GMEM_ZEROINIT) ? std::calloc(1, n) : std::malloc(n);
    if (!p) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    std::lock_guard<std::mutex> g(G().lock);
    G().live[p] = bytes;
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
    void* p = block;
    if (bytes > old) {
        p = std::malloc(bytes);
        if (!p) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        std::memcpy(p, block, old);
        if (flags & GMEM_ZEROINIT) std::memset(static_cast<char*>(p) + old, 0, bytes - old);
    }
    std::lock_guard<std::mutex> g(G().lock);
    if (p != block) {
        G().live.erase(block);
        std::free(block);
    }
    G().live[p] = bytes;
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
    {
        std::lock_guard<std::mutex> g(G().lock);
        if (!G().live.erase(block)) {
            SetLastError(ERROR_INVALID_HANDLE);
            return block;
        }
    }
    std::free(block);
    return nullptr;
}

namespace host {
namespace memory {

size_t LiveGlobalBlocks() {
    std::lock_guard<std::mutex> g(G().lock);
    return G().live.size();
}

}  // namespace memory
}  // namespace host
