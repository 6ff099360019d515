// Helpers shared by the fuzz targets: texts of the input in the forms the
// readers take, and a stop that turns a broken property into a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace fuzzinput {

// The input as UTF-8 text (taken byte for byte).
inline std::string Narrow(const uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The input as UTF-16 text, two bytes a character (little-endian); an odd
// last byte is dropped. Any code unit may occur, lone surrogates included.
inline std::u16string Wide(const uint8_t* data, std::size_t size) {
    std::u16string text;
    text.reserve(size / 2);
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    return text;
}

// ASCII and Latin-1 bytes widened one to one, so that a fuzzer working on
// readable seeds stays readable.
inline std::u16string Widened(const std::string& text) {
    std::u16string wide;
    wide.reserve(text.size());
    for (unsigned char c : text) wide.push_back(c);
    return wide;
}

// A wide text for a message (code units outside printable ASCII as \uXXXX).
inline std::string Utf8(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out.push_back(static_cast<char>(c));
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
            out += buf;
        }
    }
    return out;
}

// Parts of the input separated by `separator`.
inline std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == separator) {
            parts.push_back(part);
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    parts.push_back(part);
    return parts;
}

// A property of the reader that does not hold: abort, so that libFuzzer
// keeps the input as a finding.
[[noreturn]] inline void Broken(const char* what) {
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::abort();
}

}  // namespace fuzzinput
