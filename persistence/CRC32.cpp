#include "CRC32.h"

namespace {
constexpr uint32_t kGenerator = 0x04C11DB7u;
}

CRC32::CRC32() {
    // A plain array: nothing to destroy when the library goes.
    static const Table table = BuildTable();
    m_table = table.entries;
}

uint32_t CRC32::Reflect(uint32_t value, int bits) {
    uint32_t out = 0;
    for (int i = 0; i < bits; ++i) {
        if (value & (1u << i)) out |= 1u << (bits - 1 - i);
    }
    return out;
}

// Entry i: the reflected byte shifted into the top byte, eight steps of the
// generator most significant bit first, the result reflected over 32 bits.
CRC32::Table CRC32::BuildTable() {
    Table table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t reg = Reflect(i, 8) << 24;
        for (int step = 0; step < 8; ++step) reg = (reg & 0x80000000u) ? (reg << 1) ^ kGenerator : (reg << 1);
        table.entries[i] = Reflect(reg, 32);
    }
    return table;
}

uint32_t CRC32::Calculate(const void* data, std::size_t length) const {
    if (!data || length == 0) return 0;
    const auto* p = static_cast<const unsigned char*>(data);
    uint32_t reg = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i) reg = (reg >> 8) ^ m_table[(reg ^ p[i]) & 0xFFu];
    return ~reg;
}
