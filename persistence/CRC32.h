// The CRC-32 that protects the private DEVMODE part: the reflected IEEE 802.3
// polynomial 0x04C11DB7 (the one zlib and PNG use), register preset to
// 0xFFFFFFFF and complemented at the end. The table is built by the
// constructor; nothing is cached between instances.
#pragma once

#include <cstddef>
#include <cstdint>

class CRC32 {
public:
    CRC32();

    // The checksum of `length` bytes at `data`; 0 for a length of 0 (and for
    // a null pointer).
    uint32_t Calculate(const void* data, std::size_t length) const;

private:
    void BuildTable();
    static uint32_t Reflect(uint32_t value, int bits);

    uint32_t m_table[256];
};
