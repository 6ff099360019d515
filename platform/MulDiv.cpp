#include "MulDiv.h"

#include <cstdint>
#include <limits>

#include "SimMachine.h"

int MulDiv(int number, int numerator, int denominator) {
    if (host::EnterCall("MulDiv")) return -1;
    if (denominator == 0) return -1;
    const int64_t product = static_cast<int64_t>(number) * numerator;
    // Round on magnitudes so halves go away from zero for every sign.
    const bool negative = (product < 0) != (denominator < 0);
    const uint64_t p = product < 0 ? static_cast<uint64_t>(-(product + 1)) + 1 : static_cast<uint64_t>(product);
    const uint64_t d = denominator < 0 ? static_cast<uint64_t>(-(static_cast<int64_t>(denominator)))
                                       : static_cast<uint64_t>(denominator);
    const uint64_t q = (p + d / 2) / d;
    // The platform answers -1 for INT_MIN as well: results are kept within
    // +-INT_MAX.
    if (q > static_cast<uint64_t>(std::numeric_limits<int>::max())) return -1;
    return negative ? static_cast<int>(-static_cast<int64_t>(q)) : static_cast<int>(q);
}
