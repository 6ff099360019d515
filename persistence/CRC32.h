// The CRC-32 that protects the private DEVMODE part: the reflected IEEE 802.3
// polynomial 0x04C11DB7 (the one zlib and PNG use), register preset to
// 0xFFFFFFFF and complemented at the end. The table is built once per
// process, on the first instance, and shared by all.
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
    struct Table {
        uint32_t entries[256];
    };
    static Table BuildTable();
    static uint32_t Reflect(uint32_t value, int bits);

    const uint32_t* m_table;
};
