#include "PrivateDevmodeMemo.h"

#include <cstring>

const unsigned char* PrivateDevmodeMemo::AreaOf(const std::vector<unsigned char>& records,
                                                std::size_t& compressed) const {
    for (const Entry& e : m_entries) {
        if (!e.area.empty() && e.records == records) {
            compressed = e.compressed;
            return e.area.data();
        }
    }
    return nullptr;
}

const std::vector<unsigned char>* PrivateDevmodeMemo::RecordsOf(const unsigned char* area,
                                                                std::size_t areaSize) const {
    for (const Entry& e : m_entries)
        if (e.area.size() == areaSize && std::memcmp(e.area.data(), area, areaSize) == 0) return &e.records;
    return nullptr;
}

void PrivateDevmodeMemo::Remember(const std::vector<unsigned char>& records, const unsigned char* area,
                                  std::size_t areaSize, std::size_t compressed) {
    Entry& e = m_entries[m_next];
    m_next = (m_next + 1) % kEntries;
    e.records = records;
    e.area.assign(area, area + areaSize);
    e.compressed = compressed;
}
