#include "TrackedHeap.h"

#include <cstdlib>
#include <cstring>

namespace host {
namespace memory {

void* TrackedHeap::Allocate(std::size_t bytes, bool zeroed) {
    const std::size_t n = bytes ? bytes : 1;
    void* p = zeroed ? std::calloc(1, n) : std::malloc(n);
    if (!p) return nullptr;
    std::lock_guard<std::mutex> g(m_lock);
    m_live[p] = bytes;
    return p;
}

void* TrackedHeap::Resize(void* block, std::size_t bytes, bool zeroed) {
    std::size_t old = 0;
    if (!SizeOf(block, &old)) return nullptr;
    if (bytes <= old) {
        std::lock_guard<std::mutex> g(m_lock);
        m_live[block] = bytes;
        return block;
    }
    void* p = std::malloc(bytes);
    if (!p) return nullptr;
    std::memcpy(p, block, old);
    if (zeroed) std::memset(static_cast<char*>(p) + old, 0, bytes - old);
    std::lock_guard<std::mutex> g(m_lock);
    m_live.erase(block);
    std::free(block);
    m_live[p] = bytes;
    return p;
}

bool TrackedHeap::Free(void* block) {
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (!m_live.erase(block)) return false;
    }
    std::free(block);
    return true;
}

bool TrackedHeap::SizeOf(void* block, std::size_t* size) {
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_live.find(block);
    if (it == m_live.end()) return false;
    *size = it->second;
    return true;
}

std::size_t TrackedHeap::LiveBlocks() {
    std::lock_guard<std::mutex> g(m_lock);
    return m_live.size();
}

}  // namespace memory
}  // namespace host
