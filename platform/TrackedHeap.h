// The blocks of one of the system's heaps (local or global memory): every
// block handed out is remembered with its requested size, so that a double
// or foreign free is refused instead of corrupting memory, and tests can
// count what is still allocated.
#pragma once

#include <cstddef>
#include <mutex>
#include <unordered_map>

namespace host {
namespace memory {

class TrackedHeap {
public:
    // A new block of `bytes` (at least one byte is allocated), zero-filled on
    // request; null when out of memory.
    void* Allocate(std::size_t bytes, bool zeroed);
    // Replaces `block` by a block of `bytes`; the contents are kept up to the
    // smaller size and the rest is zero-filled on request. Null (and `block`
    // kept) when out of memory.
    void* Resize(void* block, std::size_t bytes, bool zeroed);
    // False when `block` is not a live block of this heap.
    bool Free(void* block);
    bool SizeOf(void* block, std::size_t* size);
    std::size_t LiveBlocks();

private:
    std::mutex m_lock;
    std::unordered_map<void*, std::size_t> m_live;  // block -> requested size
};

}  // namespace memory
}  // namespace host
