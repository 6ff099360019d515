// What the process last compressed into private DEVMODE blocks: the record
// sets with the compressed areas made of them. Every job writes the
// printer's block and the job's, and reads both again, mostly with the same
// records as the jobs before it, on whatever thread; zlib need not run again
// for bytes that have already been turned into a block. The area is a pure
// function of the record set, so a remembered area is the very area
// compression would give.
//
// The entries are shared and never changed once made: readers take one
// without waiting for anyone, and a new entry replaces the oldest one.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace privdm {

// The remembered area of a record set, with the length of its stream; false
// when the set is not remembered.
bool RememberedArea(const std::vector<unsigned char>& records, unsigned char* area, std::size_t areaSize,
                    std::size_t& compressed);
// The remembered record set that an area inflates to; false when the area is
// not remembered.
bool RememberedRecords(const unsigned char* area, std::size_t areaSize, std::vector<unsigned char>& records);
// Keeps a record set with its area, in place of the oldest one.
void RememberBlock(const std::vector<unsigned char>& records, const unsigned char* area, std::size_t areaSize,
                   std::size_t compressed);

}  // namespace privdm
