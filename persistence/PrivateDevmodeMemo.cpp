#include "PrivateDevmodeMemo.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <shared_mutex>

namespace privdm {

namespace {

struct Entry {
    std::vector<unsigned char> records;
    std::vector<unsigned char> area;
    std::size_t compressed = 0;
};

// A printer's defaults and its job's, for a few printers.
constexpr std::size_t kEntries = 4;

// Each entry under a lock of its own, which readers take shared: every job
// on every thread looks the entries up, and they change only when a block
// not seen before is made.
struct Slot {
    std::shared_mutex lock;
    std::shared_ptr<const Entry> entry;
};

struct Memo {
    Slot slots[kEntries];
    std::atomic<std::size_t> next{0};
};

Memo& TheMemo() {
    static Memo memo;
    return memo;
}

std::shared_ptr<const Entry> EntryAt(std::size_t i) {
    Slot& slot = TheMemo().slots[i];
    std::shared_lock<std::shared_mutex> g(slot.lock);
    return slot.entry;
}

}  // namespace

bool RememberedArea(const unsigned char* records, std::size_t length, unsigned char* area, std::size_t areaSize,
                    std::size_t& compressed) {
    for (std::size_t i = 0; i < kEntries; ++i) {
        const std::shared_ptr<const Entry> e = EntryAt(i);
        if (e && e->area.size() == areaSize && e->records.size() == length &&
            std::memcmp(e->records.data(), records, length) == 0) {
            std::memcpy(area, e->area.data(), areaSize);
            compressed = e->compressed;
            return true;
        }
    }
    return false;
}

std::shared_ptr<const std::vector<unsigned char>> RememberedRecords(const unsigned char* area, std::size_t areaSize) {
    for (std::size_t i = 0; i < kEntries; ++i) {
        std::shared_ptr<const Entry> e = EntryAt(i);
        if (e && e->area.size() == areaSize && std::memcmp(e->area.data(), area, areaSize) == 0) {
            // Shares the entry's ownership: the set lives while it is read,
            // even when a newer entry replaces this one meanwhile.
            const std::vector<unsigned char>* records = &e->records;
            return std::shared_ptr<const std::vector<unsigned char>>(std::move(e), records);
        }
    }
    return nullptr;
}

void RememberBlock(const unsigned char* records, std::size_t length, const unsigned char* area, std::size_t areaSize,
                   std::size_t compressed) {
    auto e = std::make_shared<Entry>();
    e->records.assign(records, records + length);
    e->area.assign(area, area + areaSize);
    e->compressed = compressed;
    Memo& memo = TheMemo();
    Slot& slot = memo.slots[memo.next.fetch_add(1) % kEntries];
    std::shared_ptr<const Entry> replaced(std::move(e));
    {
        std::lock_guard<std::shared_mutex> g(slot.lock);
        slot.entry.swap(replaced);
    }  // the entry replaced goes without the lock
}

}  // namespace privdm
