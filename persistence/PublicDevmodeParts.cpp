#include <algorithm>
#include <cstring>

#include "Log.h"
#include "PublicDevmodeSteps.h"
#include "PublicDevmodeTexts.h"

namespace publicdm {

bool ReadParts(const DEVMODEW* devmode, DevmodeParts& parts, const char16_t* label) {
    const std::size_t publicSize = devmode->dmSize;
    const std::size_t extra = devmode->dmDriverExtra;
    if (publicSize < kMinimumPublicSize) {
        Log(LOG_WARN, 0, label, publicdmtext::kPublicPartTooShort, static_cast<int>(publicSize + extra), static_cast<int>(publicSize),
            static_cast<int>(extra));
        return false;
    }
    parts.publicSize = publicSize;
    std::memset(static_cast<void*>(&parts.publicPart), 0, sizeof(parts.publicPart));
    std::memcpy(static_cast<void*>(&parts.publicPart), devmode, std::min(publicSize, sizeof(DEVMODEW)));
    const auto* bytes = reinterpret_cast<const unsigned char*>(devmode);
    parts.core.assign(bytes + publicSize, bytes + publicSize + extra);
    return true;
}

uint32_t CoreSignature(const std::vector<unsigned char>& core) {
    if (core.size() < 4) return 0;
    return uint32_t(core[0]) | (uint32_t(core[1]) << 8) | (uint32_t(core[2]) << 16) | (uint32_t(core[3]) << 24);
}

std::u16string FieldText(const WCHAR* field, std::size_t capacity) {
    std::size_t n = 0;
    while (n < capacity && field[n]) ++n;
    return std::u16string(field, n);
}

void PutFieldText(WCHAR* field, std::size_t capacity, const std::u16string& text) {
    if (capacity == 0) return;
    const std::size_t n = std::min(text.size(), capacity - 1);
    std::fill(field, field + capacity, WCHAR(0));
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), field);
}

SHORT ClampToShort(int64_t value) {
    return static_cast<SHORT>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

}  // namespace publicdm
