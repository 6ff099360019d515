#include "NumberText.h"

#include <climits>
#include <cstdint>
#include <iomanip>
#include <locale>
#include <sstream>

#include "TextEncoding.h"

std::u16string FormatFixed(const double& value, int precision) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(precision) << value;
    return Utf8ToUtf16(out.str());
}

std::u16string IntToWString(int value) {
    // The digits of the classic locale: no grouping, a leading '-' only.
    char16_t digits[12];
    char16_t* p = digits + sizeof(digits) / sizeof(digits[0]);
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        *--p = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0) *--p = u'-';
    return std::u16string(p, digits + sizeof(digits) / sizeof(digits[0]));
}

std::u16string IntToWString(int value, int width) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::setw(width) << std::setfill('0') << value;
    return Utf8ToUtf16(out.str());
}

int WideToInt(const std::u16string& text) {
    const std::string narrow = WStringToString(text);
    const char* p = narrow.c_str();  // atoi reads up to the first NUL
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    // Accumulate the magnitude, saturating just beyond the 32-bit range.
    const int64_t limit = static_cast<int64_t>(INT_MAX) + 1;
    int64_t magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        magnitude = magnitude * 10 + (*p - '0');
        if (magnitude > limit) magnitude = limit;
    }
    if (negative) return static_cast<int>(-magnitude);  // -limit is INT_MIN
    return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

bool TryParseInt(const std::string& text, int& value) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    int read = 0;
    in >> read;
    if (in.fail()) return false;
    value = read;
    return true;
}
