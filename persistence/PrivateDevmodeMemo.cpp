#include "PrivateDevmodeMemo.h"

#include <atomic>
#include <cstring>

namespace privdm {

namespace {

struct Entry {
    std::vector<unsigned char> records;
    std::vector<unsigned char> area;
    std::size_t compressed = 0;
};

// A printer's defaults and its job's, for a few printers.
constexpr std::size_t kEntries = 4;

struct Memo {
    std::shared_ptr<const Entry> entries[kEntries];
    std::atomic<std::size_t> next{0};
};

Memo& TheMemo() {
    static Memo memo;
    return memo;
}

std::shared_ptr<const Entry> EntryAt(std::size_t i) { return std::atomic_load(&TheMemo().entries[i]); }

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
    const std::size_t slot = memo.next.fetch_add(1) % kEntries;
    std::atomic_store(&memo.entries[slot], std::shared_ptr<const Entry>(std::move(e)));
}

}  // namespace privdm
