// What one thread last compressed into private DEVMODE blocks: the record
// sets with the compressed areas made of them. A job writes the printer's
// block and the job's, and reads both again, mostly with the same records
// as the job before; zlib need not run again for bytes it has already
// turned into a block. The area is a pure function of the record set, so a
// remembered area is the very area compression would give.
#pragma once

#include <cstddef>
#include <vector>

class PrivateDevmodeMemo {
public:
    // The remembered area of a record set, with the length of its stream;
    // null when the set is not remembered.
    const unsigned char* AreaOf(const std::vector<unsigned char>& records, std::size_t& compressed) const;
    // The remembered record set that an area inflates to; null when the area
    // is not remembered.
    const std::vector<unsigned char>* RecordsOf(const unsigned char* area, std::size_t areaSize) const;
    // Keeps a record set and its area, dropping the older of two.
    void Remember(const std::vector<unsigned char>& records, const unsigned char* area, std::size_t areaSize,
                  std::size_t compressed);

private:
    struct Entry {
        std::vector<unsigned char> records;
        std::vector<unsigned char> area;
        std::size_t compressed = 0;
    };
    // The printer's defaults and the current job's: two entries.
    static constexpr std::size_t kEntries = 2;
    Entry m_entries[kEntries];
    std::size_t m_next = 0;
};
