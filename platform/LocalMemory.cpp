#include "LocalMemory.h"

#include <cstdlib>
#include <mutex>
#include <unordered_set>

#include "LastError.h"
#include "SimMachine.h"

namespace {

struct Heap {
    std::mutex lock;
    std::unordered_set<void*> live;
};

Heap& L() {
    static Heap* h = new Heap;
    return *h;
}

}  // namespace

HLOCAL LocalAlloc(UINT flags, SIZE_T bytes) {
    if (host::EnterCall("LocalAlloc")) return nullptr;
    if (flags & ~LMEM_ZEROINIT) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    size_t n = bytes ? bytes : 1;
    void* p = (flags & LMEM_ZEROINIT) ? std::calloc(1, n) : std::malloc(n);
    if (!p) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    std::lock_guard<std::mutex> g(L().lock);
    L().live.insert(p);
    return p;
}

HLOCAL LocalFree(HLOCAL block) {
    if (host::EnterCall("LocalFree")) return block;
    if (!block) return nullptr;
    {
        std::lock_guard<std::mutex> g(L().lock);
        if (!L().live.erase(block)) {
            SetLastError(ERROR_INVALID_HANDLE);
            return block;
        }
    }
    std::free(block);
    return nullptr;
}

namespace host {
namespace memory {

size_t LiveLocalBlocks() {
    std::lock_guard<std::mutex> g(L().lock);
    return L().live.size();
}

}  // namespace memory
}  // namespace host
