// Shapes shared by many value types: a one-field value, a header-only proxy,
// the field rules they apply, and the cut of UTF-8 texts. Built on
// DataTypeBase; every type declared here applies its rule in assignment and
// in its copy constructor.
#pragma once

#include <cstdint>
#include <string>

#include "DataTypeBase.h"

// Field rules as types, so that a one-field value can name its rule in its
// declaration: Rule::Apply(source field) is what the target field receives.
namespace fieldrule {

struct Copied {
    template <class T>
    static constexpr T Apply(T value) noexcept {
        return value;
    }
};

// lo..hi (unsigned comparison), else the fallback.
template <uint32_t Lo, uint32_t Hi, uint32_t Fallback>
struct InRangeOr {
    static constexpr uint32_t Apply(uint32_t value) noexcept { return rules::RangeOr(value, Lo, Hi, Fallback); }
};

struct NonZeroIsOne {
    template <class T>
    static constexpr T Apply(T value) noexcept {
        return rules::NonZeroToOne(value);
    }
};

}  // namespace fieldrule

// A value type whose payload is one field at offset 12, assigned by `Rule`:
//   CADRE_ONE_FIELD_VALUE_TYPE(Booklet, uint32_t, m_eBooklet, 0, fieldrule::InRangeOr<0, 1, 0>)
// declares CDataTypeBooklet for item ItemId::Booklet. Use inside
// #pragma pack(push, 1).
#define CADRE_ONE_FIELD_VALUE_TYPE(Name, FieldType, field, defaultValue, ...)                    \
    struct CDataType##Name : DataTypeBase {                                                      \
        static constexpr int kItemId = ItemId::Name;                                             \
        FieldType field;                                                                         \
        CDataType##Name() noexcept                                                               \
            : DataTypeBase(kItemId, ItemThirdWord(kItemId)), field(defaultValue) {}              \
        CADRE_COPY_THROUGH_RULE(CDataType##Name)                                                 \
        CDataType##Name& operator=(const CDataType##Name& other) noexcept {                      \
            if (this != &other) field = static_cast<FieldType>(__VA_ARGS__::Apply(other.field)); \
            return *this;                                                                        \
        }                                                                                        \
    };

// A proxy: the header alone. It gives its item id a setting item that
// observers attach to; assignment copies nothing.
#define CADRE_PROXY_VALUE_TYPE(Name)                                                         \
    struct CDataType##Name : DataTypeBase {                                                  \
        static constexpr int kItemId = ItemId::Name;                                         \
        CDataType##Name() noexcept : DataTypeBase(kItemId, ItemThirdWord(kItemId)) {}        \
        CADRE_COPY_THROUGH_RULE(CDataType##Name)                                             \
        CDataType##Name& operator=(const CDataType##Name&) noexcept { return *this; }        \
    };

// UTF-8 texts in fixed byte arrays. A plain cut at N-1 bytes could end the
// text inside a multi-byte character and leave a broken sequence behind; these
// cut at the last whole character that fits instead (so "at most N-1 bytes"
// still holds).
namespace utf8text {

// The number of leading bytes of `text` (length `length`) to keep so that no
// more than `limit` bytes are kept and no character is split. Bytes that are
// not valid UTF-8 lead bytes are counted as single characters.
inline std::size_t CutLength(const char* text, std::size_t length, std::size_t limit) noexcept {
    if (length <= limit) return length;
    std::size_t cut = limit;
    // Step back over continuation bytes (10xxxxxx) to the lead byte of the
    // character that the cut falls into.
    std::size_t lead = cut;
    while (lead > 0 && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80) --lead;
    if (lead == cut) return cut;  // the cut lies before a lead byte: nothing split
    const unsigned char first = static_cast<unsigned char>(text[lead]);
    std::size_t width = 1;
    if ((first & 0xE0) == 0xC0) width = 2;
    else if ((first & 0xF0) == 0xE0) width = 3;
    else if ((first & 0xF8) == 0xF0) width = 4;
    return (lead + width > cut) ? lead : cut;
}

// Zero-fills `target`, then copies the text of `source` (up to its
// terminator, at most N-1 bytes, never splitting a character).
template <std::size_t N, std::size_t M>
void Assign(FixedNarrowText<N>& target, const FixedNarrowText<M>& source) noexcept {
    char copy[M];
    std::size_t length = 0;
    while (length < M && source.units[length] != 0) {
        copy[length] = source.units[length];
        ++length;
    }
    const std::size_t keep = CutLength(copy, length, N - 1);
    target.Clear();
    for (std::size_t i = 0; i < keep; ++i) target.units[i] = copy[i];
}

// Zero-fills `target`, then stores `text` (up to an embedded zero byte), cut
// as above.
template <std::size_t N>
void Set(FixedNarrowText<N>& target, const std::string& text) noexcept {
    std::size_t length = 0;
    while (length < text.size() && text[length] != 0) ++length;
    const std::size_t keep = CutLength(text.data(), length, N - 1);
    target.Clear();
    for (std::size_t i = 0; i < keep; ++i) target.units[i] = text[i];
}

}  // namespace utf8text
