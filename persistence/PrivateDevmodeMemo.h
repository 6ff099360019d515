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

// The remembered area of the record set of `length` bytes at `records`, with
// the length of its stream; false when the set is not remembered.
bool RememberedArea(const unsigned char* records, std::size_t length, unsigned char* area, std::size_t areaSize,
                    std::size_t& compressed);
// The remembered record set that an area inflates to, shared as it is kept
// (never changed); null when the area is not remembered.
std::shared_ptr<const std::vector<unsigned char>> RememberedRecords(const unsigned char* area, std::size_t areaSize);
// Keeps a record set with its area, in place of the oldest one.
void RememberBlock(const unsigned char* records, std::size_t length, const unsigned char* area, std::size_t areaSize,
                   std::size_t compressed);

}  // namespace privdm
