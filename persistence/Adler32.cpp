#include "Adler32.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr uint32_t kBase = 65521;
// The most bytes after which the running sums still fit 32 bits before they
// are reduced (zlib's bound); a multiple of 16.
constexpr std::size_t kBlock = 5552;
static_assert(kBlock % 16 == 0, "a block is whole 16-byte chunks");

void AddBytes(uint32_t& a, uint32_t& b, const unsigned char* p, std::size_t length) {
    while (length > 0) {
        std::size_t n = std::min(length, kBlock);
        length -= n;
        for (; n > 0; --n) {
            a += *p++;
            b += a;
        }
        a %= kBase;
        b %= kBase;
    }
}

#if defined(__SSE2__)
uint64_t Sum32(__m128i v) {
    alignas(16) uint32_t lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), v);
    return uint64_t(lanes[0]) + lanes[1] + lanes[2] + lanes[3];
}

// The whole 16-byte chunks at `p`. Over n bytes x1..xn the sums become
//   a' = a + sum(xj),  b' = b + n*a + sum((n - j + 1) * xj);
// for chunk t of k the weight of its byte i is 16*(k-t-1) + (16-i), so b'
// takes 16 times the sum of each chunk's preceding byte sums, plus each
// chunk's bytes weighted 16 down to 1.
const unsigned char* AddChunks(uint32_t& a, uint32_t& b, const unsigned char* p, std::size_t& length) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i firstHalfWeights = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i secondHalfWeights = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    while (length >= 16) {
        const std::size_t chunks = std::min(length, kBlock) / 16;
        length -= chunks * 16;
        __m128i byteSums = zero;      // sum of the bytes so far
        __m128i precedingSums = zero; // sum, over the chunks, of the byte sums before each
        __m128i weighted = zero;      // sum of each chunk's bytes weighted 16..1
        for (std::size_t k = chunks; k > 0; --k, p += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            precedingSums = _mm_add_epi32(precedingSums, byteSums);
            byteSums = _mm_add_epi32(byteSums, _mm_sad_epu8(v, zero));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(v, zero), firstHalfWeights));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(v, zero), secondHalfWeights));
        }
        const uint64_t n = chunks * 16;
        b = static_cast<uint32_t>((b + n * a + 16 * Sum32(precedingSums) + Sum32(weighted)) % kBase);
        a = static_cast<uint32_t>((a + Sum32(byteSums)) % kBase);
    }
    return p;
}
#endif

}  // namespace

uint32_t Adler32(const unsigned char* data, std::size_t length) {
    uint32_t a = 1;
    uint32_t b = 0;
    if (!data) return 1;
#if defined(__SSE2__)
    data = AddChunks(a, b, data, length);
#endif
    AddBytes(a, b, data, length);
    return (b << 16) | a;
}
