// The fixed layout of the plug-in's private DEVMODE part: 5,800 bytes that
// travel with documents and printer settings between machines and driver
// versions, so every offset here is part of the stored format. All integers
// are little-endian.
//
//   0  u32  size 5800            } the driver kit's OEM extra-data header
//   4  u32  signature 'MSFT'     }
//   8  u32  version tag 'RQTV'   }
//  12  u8   layout version (121)
//  13  3 bytes, not part of the format (written as 0, ignored on reading)
//  16  u32  length of the uncompressed record set (190171)
//  20  5776 bytes: a zlib stream of the record set, then filler '0' (0x30)
// 5796 u32  CRC-32 of bytes 0 to 5795
#pragma once

#include <cstddef>
#include <cstdint>

namespace privdm {

constexpr std::size_t kBlockSize = 5800;
constexpr std::size_t kSizeOffset = 0;
constexpr std::size_t kSignatureOffset = 4;
constexpr std::size_t kVersionOffset = 8;
constexpr std::size_t kLayoutOffset = 12;
constexpr std::size_t kRecordSetLengthOffset = 16;
constexpr std::size_t kRecordsOffset = 20;
constexpr std::size_t kChecksumOffset = 5796;
constexpr std::size_t kRecordsCapacity = kChecksumOffset - kRecordsOffset;  // 5776
static_assert(kRecordsCapacity == 5776, "the compressed area holds 5776 bytes");
static_assert(kChecksumOffset + 4 == kBlockSize, "the checksum ends the block");

// Four-character constants with the first character in the most significant
// byte, so the block holds them back to front ("TFSM", "VTQR").
constexpr uint32_t kSignature = (uint32_t('M') << 24) | (uint32_t('S') << 16) | (uint32_t('F') << 8) | uint32_t('T');
constexpr uint32_t kVersionTag = (uint32_t('R') << 24) | (uint32_t('Q') << 16) | (uint32_t('T') << 8) | uint32_t('V');
static_assert(kSignature == 0x4D534654u && kVersionTag == 0x52515456u, "OEM header constants");

// What fills the unused part of the compressed area and of a record set
// before its records are written.
constexpr unsigned char kFiller = 0x30;

inline uint32_t ReadU32(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

inline void WriteU32(unsigned char* p, uint32_t value) {
    p[0] = static_cast<unsigned char>(value);
    p[1] = static_cast<unsigned char>(value >> 8);
    p[2] = static_cast<unsigned char>(value >> 16);
    p[3] = static_cast<unsigned char>(value >> 24);
}

// The CRC-32 of bytes 0 to 5795 of a whole block.
uint32_t BlockChecksum(const unsigned char* block);
// The checksum the block carries at 5796.
inline uint32_t StoredChecksum(const unsigned char* block) { return ReadU32(block + kChecksumOffset); }

}  // namespace privdm
