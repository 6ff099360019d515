#include "CRC32.h"

#include <zlib.h>

uint32_t CRC32::Calculate(const void* data, std::size_t length) const {
    if (!data || length == 0) return 0;
    return static_cast<uint32_t>(crc32_z(0L, static_cast<const Bytef*>(data), static_cast<z_size_t>(length)));
}
