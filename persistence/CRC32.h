// The CRC-32 that protects the private DEVMODE part: the reflected IEEE 802.3
// polynomial 0x04C11DB7 (the one zlib and PNG use), register preset to
// 0xFFFFFFFF and complemented at the end; zlib's own implementation works it
// out.
#pragma once

#include <cstddef>
#include <cstdint>

class CRC32 {
public:
    // The checksum of `length` bytes at `data`; 0 for a length of 0 (and for
    // a null pointer).
    uint32_t Calculate(const void* data, std::size_t length) const;
};
