// The Adler-32 check value that ends a zlib stream, over the whole inflated
// content: the value zlib's adler32(1, data, length) gives, worked out 16
// bytes at a time where the processor has the vector unit for it.
#pragma once

#include <cstddef>
#include <cstdint>

uint32_t Adler32(const unsigned char* data, std::size_t length);
