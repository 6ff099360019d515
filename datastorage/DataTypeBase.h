// The header that begins every setting value, and the helpers with which
// every value type applies its assignment rule.
//
// A setting value is a byte-packed record whose memory is the stored record:
// the header {type id, valid flag, third word}, then the payload fields one
// after the other. No record has virtual functions. Assignment copies the
// payload only, field by field through the type's rule, and keeps the
// target's header; the copy constructor goes through the same rule.
//
// Packed fields cannot be bound to references, so the helpers take and return
// values (RangeOr, NonZeroToOne, ...) and text fields are FixedText<N>
// objects that are read and written through their members, never through a
// pointer to their units.
//
// The shape of a value type:
//
//   #pragma pack(push, 1)
//   struct CDataTypeMediaSizePolicy : DataTypeBase {
//       static constexpr int kItemId = ItemId::MediaSizePolicy;
//       uint32_t m_ePolicy;
//       CDataTypeMediaSizePolicy() : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_ePolicy(1) {}
//       CADRE_COPY_THROUGH_RULE(CDataTypeMediaSizePolicy)
//       CDataTypeMediaSizePolicy& operator=(const CDataTypeMediaSizePolicy& o) {
//           if (this != &o) m_ePolicy = rules::RangeOr(o.m_ePolicy, 0, 2, 1);
//           return *this;
//       }
//   };
//   #pragma pack(pop)
//   CADRE_ASSERT_RECORD_SIZE(CDataTypeMediaSizePolicy);
//   CADRE_ASSERT_OFFSET(CDataTypeMediaSizePolicy, m_ePolicy, 12)
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "ItemIds.h"

#pragma pack(push, 1)

// Zero-fills `size` bytes through the C library's memset. A zero-fill of a
// fixed size that the compiler expands in place becomes a string instruction
// for records of a few hundred bytes, which costs several times the library
// call; the call through a pointer it cannot see through stays a call.
inline void ZeroRecordBytes(void* bytes, std::size_t size) noexcept {
    static void* (*const volatile zeroFill)(void*, int, std::size_t) = std::memset;
    zeroFill(bytes, 0, size);
}

// A fixed array of N code units (char16_t: UTF-16 text; char: narrow text)
// holding at most N-1 units; the last unit is always zero after any write
// through its members. Its alignment is 1, so it can sit anywhere in a record.
template <class Unit, std::size_t N>
struct FixedUnits {
    static_assert(N >= 1, "a text field holds at least its terminator");
    static constexpr std::size_t kUnits = N;
    static constexpr std::size_t kMaxLength = N - 1;
    using String = std::basic_string<Unit>;

    Unit units[N];

    FixedUnits() noexcept { Clear(); }
    // Leaves the units unset: only for a record whose constructor zero-fills
    // all of itself at once.
    struct Unset {};
    explicit FixedUnits(Unset) noexcept {}
    FixedUnits(const FixedUnits& other) noexcept { Assign(other); }
    // Zero-fills, then copies at most N-1 units, stopping at the terminator.
    FixedUnits& operator=(const FixedUnits& other) noexcept {
        if (this != &other) Assign(other);
        return *this;
    }

    void Clear() noexcept {
        if constexpr (sizeof(*this) > 64) {
            ZeroRecordBytes(static_cast<void*>(this), sizeof(*this));
        } else {
            std::memset(static_cast<void*>(this), 0, sizeof(*this));
        }
    }

    // Zero-fills, then copies at most N-1 units of `src` (an array of M
    // units), stopping at its first zero unit; never reads past unit M-1.
    template <std::size_t M>
    void Assign(const FixedUnits<Unit, M>& src) noexcept {
        if (static_cast<const void*>(&src) == static_cast<const void*>(this)) {
            // Same array: only the cut applies.
            units[N - 1] = 0;
            bool ended = false;
            for (std::size_t i = 0; i < N; ++i) {
                if (units[i] == 0) ended = true;
                if (ended) units[i] = 0;
            }
            return;
        }
        Clear();
        const std::size_t limit = std::min(N - 1, M);
        for (std::size_t i = 0; i < limit; ++i) {
            const Unit c = src.units[i];
            if (c == 0) break;
            units[i] = c;
        }
    }

    // What Assign gives, on units that are all zero already: copies at most
    // N-1 units of `src`, stopping at its first zero unit.
    template <std::size_t M>
    void AssignOntoZero(const FixedUnits<Unit, M>& src) noexcept {
        const std::size_t limit = std::min(N - 1, M);
        for (std::size_t i = 0; i < limit; ++i) {
            const Unit c = src.units[i];
            if (c == 0) break;
            units[i] = c;
        }
    }

    // Zero-fills, then copies at most N-1 units of `text`, stopping at an
    // embedded zero unit.
    void Set(const String& text) noexcept {
        Clear();
        const std::size_t limit = std::min(N - 1, text.size());
        for (std::size_t i = 0; i < limit; ++i) {
            if (text[i] == 0) break;
            units[i] = text[i];
        }
    }
    void Set(const Unit* text) noexcept {
        Clear();
        if (!text) return;
        for (std::size_t i = 0; i < N - 1 && text[i] != 0; ++i) units[i] = text[i];
    }

    // Like the C library's strncpy: copies up to `count` units (at most N)
    // of `src`, stopping at its terminator and zero-filling the rest of those
    // `count` units; the units from `count` on keep their values.
    // Unit i is read before it is written, so `src` may be this same array.
    template <std::size_t M>
    void AssignFirstUnits(const FixedUnits<Unit, M>& src, std::size_t count) noexcept {
        count = std::min(count, N);
        const std::size_t limit = std::min(count, M);
        std::size_t i = 0;
        for (; i < limit; ++i) {
            const Unit c = src.units[i];
            if (c == 0) break;
            units[i] = c;
        }
        for (; i < count; ++i) units[i] = Unit(0);
    }

    // The text up to the first zero unit (all N units when there is none).
    String Get() const {
        String out;
        for (std::size_t i = 0; i < N && units[i] != 0; ++i) out.push_back(units[i]);
        return out;
    }

    std::size_t Length() const noexcept {
        std::size_t i = 0;
        while (i < N && units[i] != 0) ++i;
        return i;
    }
    bool IsEmpty() const noexcept { return units[0] == 0; }

    Unit At(std::size_t i) const noexcept { return i < N ? units[i] : Unit(0); }
    void SetAt(std::size_t i, Unit c) noexcept {
        if (i < N) units[i] = c;
    }

    bool operator==(const String& text) const { return Get() == text; }
    bool operator!=(const String& text) const { return !(*this == text); }
};

template <std::size_t N>
using FixedText = FixedUnits<char16_t, N>;        // UTF-16
template <std::size_t N>
using FixedNarrowText = FixedUnits<char, N>;      // bytes (UTF-8 where the type says so)

// The 4-byte slot ahead of the header of the serialisable values (items 49
// and 65) and ahead of the nested records of the page programme. It is part
// of the stored record and carries no setting data: assignment never copies
// it and nothing reads it. Construction writes 0.
struct RecordSlot {
    uint32_t m_uReservedSlot = 0;

    RecordSlot() = default;
    RecordSlot(const RecordSlot&) noexcept {}
    RecordSlot& operator=(const RecordSlot&) noexcept { return *this; }
};

// The header of every setting value.
struct DataTypeBase {
    uint32_t m_uTypeId;     // the item id of the value's type
    uint32_t m_uValidFlag;  // 0 in a fresh value, 1 in a value filled by the store
    uint32_t m_uThirdWord;  // a constant of the type (table of item ids)

    DataTypeBase(uint32_t typeId, uint32_t thirdWord) noexcept
        : m_uTypeId(typeId), m_uValidFlag(0), m_uThirdWord(thirdWord) {}
    DataTypeBase(const DataTypeBase&) noexcept = default;
    // Assignment never copies the header: a defaulted assignment of a value
    // type therefore keeps the target's header and copies the payload only.
    DataTypeBase& operator=(const DataTypeBase&) noexcept { return *this; }

    uint32_t GetTypeId() const noexcept { return m_uTypeId; }
    bool IsValid() const noexcept { return m_uValidFlag != 0; }
    void SetValid(bool valid) noexcept { m_uValidFlag = valid ? 1u : 0u; }

    // Used by the copy constructors only (a copy is the source's header plus
    // the payload through the type's rule).
    void CopyHeaderFrom(const DataTypeBase& other) noexcept {
        m_uTypeId = other.m_uTypeId;
        m_uValidFlag = other.m_uValidFlag;
        m_uThirdWord = other.m_uThirdWord;
    }
};

#pragma pack(pop)

static_assert(sizeof(DataTypeBase) == 12, "the header is three u32");
static_assert(alignof(DataTypeBase) == 1, "records are packed to one byte");
static_assert(sizeof(RecordSlot) == 4, "the slot ahead of the header is one u32");
static_assert(sizeof(FixedText<41>) == 82 && alignof(FixedText<41>) == 1, "texts are packed UTF-16 arrays");

// Whether two headers are equal in all three words (the list-holding types
// compare their headers so, then their content).
inline bool HeadersEqual(const DataTypeBase& a, const DataTypeBase& b) noexcept {
    return a.m_uTypeId == b.m_uTypeId && a.m_uValidFlag == b.m_uValidFlag && a.m_uThirdWord == b.m_uThirdWord;
}

// The header of any value, also of those that begin with a RecordSlot.
template <class T>
const DataTypeBase& HeaderOf(const T& value) noexcept {
    return static_cast<const DataTypeBase&>(value);
}
template <class T>
DataTypeBase& HeaderOf(T& value) noexcept {
    return static_cast<DataTypeBase&>(value);
}

// ---------------------------------------------------------------------------
// Assignment rule helpers. They take the source field by value and return
// what the target field receives.

namespace rules {

template <class T>
struct Identity {
    using type = T;
};

// `value` when lo <= value <= hi, else `fallback`. For unsigned fields the
// comparison is unsigned, so a negative number written into them is out of
// range.
template <class T>
constexpr T RangeOr(T value, typename Identity<T>::type lo, typename Identity<T>::type hi,
                    typename Identity<T>::type fallback) noexcept {
    return (value < lo || value > hi) ? fallback : value;
}

// `value` when it is one of `allowed`, else `fallback`.
template <class T>
constexpr T AllowedOr(T value, std::initializer_list<typename Identity<T>::type> allowed,
                      typename Identity<T>::type fallback) noexcept {
    for (const auto& a : allowed) {
        if (value == a) return value;
    }
    return fallback;
}

// A flag: any non-zero value becomes 1.
template <class T>
constexpr T NonZeroToOne(T value) noexcept {
    return value != 0 ? T(1) : T(0);
}

}  // namespace rules

// ---------------------------------------------------------------------------
// Whole-record operations for the fixed records. The list-holding types own
// memory, are not trivially destructible and are refused at compile time.

// The record's bytes, as the private DEVMODE part stores them. The copy does
// not go through the type's rule; readers of stored records assign the copy
// to a value afterwards so that the rule applies.
template <class T>
void CopyRecordBytes(T& target, const T& source) noexcept {
    static_assert(std::is_trivially_destructible<T>::value, "only fixed records are copied as bytes");
    if (&target != &source) std::memcpy(static_cast<void*>(&target), static_cast<const void*>(&source), sizeof(T));
}

// Whole-value comparison, header included.
template <class T>
bool RecordBytesEqual(const T& a, const T& b) noexcept {
    static_assert(std::is_trivially_destructible<T>::value, "only fixed records are compared as bytes");
    return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof(T)) == 0;
}

// ---------------------------------------------------------------------------
// Declarations shared by the value types.

// A copy constructor that goes through the type's rule: default payload,
// the source's header, then the type's assignment.
#define CADRE_COPY_THROUGH_RULE(Type)                \
    Type(const Type& other) : Type() {               \
        CopyHeaderFrom(other);                       \
        *this = other;                               \
    }

// Offsets of packed fields, checked where the type is declared. Value types
// derive from DataTypeBase, so offsetof on them is conditionally supported;
// g++ computes it exactly for non-virtual bases.
#define CADRE_ASSERT_OFFSET(Type, field, offset)                                             \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"") \
    static_assert(offsetof(Type, field) == (offset), #Type "::" #field " lies at byte " #offset); \
    _Pragma("GCC diagnostic pop")

// The size that the table of item ids gives for the type's item.
#define CADRE_ASSERT_RECORD_SIZE(Type) \
    static_assert(sizeof(Type) == ItemRecordSize(Type::kItemId), #Type " has the size of its item's record")
