// Checks shared by the value-type tests: a table of field assignments
// (source value -> value the target receives), applied through assignment
// and through the copy constructor, with the header rule checked on every
// row; and the cut of fixed texts at N-1 units.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DataTypeBase.h"

namespace valuechecks {

// One row: write `source` into a field of a source value, expect `expected`
// in that field of the target. The accessors are plain functions (packed
// fields cannot be bound to references).
template <class T>
struct FieldCase {
    const char* field;
    void (*set)(T&, int64_t);
    int64_t (*get)(const T&);
    int64_t source;
    int64_t expected;
};

// Accessors for FieldCase rows.
#define VALUE_FIELD(T, f)                                                 \
    #f, [](T& v, int64_t x) { v.f = static_cast<decltype(v.f)>(x); },      \
        [](const T& v) { return static_cast<int64_t>(v.f); }

template <class T>
void ExpectHeader(const T& value, uint32_t validFlag) {
    const DataTypeBase& h = HeaderOf(value);
    EXPECT_EQ(h.m_uTypeId, static_cast<uint32_t>(T::kItemId));
    EXPECT_EQ(h.m_uValidFlag, validFlag);
    EXPECT_EQ(h.m_uThirdWord, ItemThirdWord(T::kItemId));
}

// Every row through assignment (onto a fresh target, whose header must stay
// {id, 0, third word} although the source is valid) and through the copy
// constructor (the source's header, the payload by the rule).
template <class T>
void ExpectFieldRules(const std::vector<FieldCase<T>>& cases) {
    for (const FieldCase<T>& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + std::to_string(c.source));
        T source;
        c.set(source, c.source);
        HeaderOf(source).SetValid(true);

        T target;
        target = source;
        EXPECT_EQ(c.get(target), c.expected);
        ExpectHeader(target, 0);

        T copy(source);
        EXPECT_EQ(c.get(copy), c.expected);
        ExpectHeader(copy, 1);
    }
}

// Default values of fields, as (field, getter, expected) rows; the header
// of a default value is {id, 0, third word}.
template <class T>
struct DefaultCase {
    const char* field;
    int64_t (*get)(const T&);
    int64_t expected;
};
#define VALUE_DEFAULT(T, f, expected) {#f, [](const T& v) { return static_cast<int64_t>(v.f); }, expected}

template <class T>
void ExpectDefaults(const std::vector<DefaultCase<T>>& cases) {
    T value;
    ExpectHeader(value, 0);
    for (const DefaultCase<T>& c : cases) EXPECT_EQ(c.get(value), c.expected) << c.field;
}

// A text of N+5 units keeps its first N-1 units, the last unit zero; a short
// text is copied whole and the rest of the target's array is cleared.
template <class T, class Unit, std::size_t N>
void ExpectTextCut(FixedUnits<Unit, N> T::*field, const char* name) {
    SCOPED_TRACE(name);
    std::basic_string<Unit> longText;
    for (std::size_t i = 0; i < N + 5; ++i) longText.push_back(static_cast<Unit>('a' + i % 26));
    T source;
    (source.*field).Set(longText);  // Set cuts too; fill the last unit by hand
    for (std::size_t i = 0; i < N; ++i) (source.*field).SetAt(i, longText[i]);
    T target;
    target = source;
    EXPECT_EQ((target.*field).Get(), longText.substr(0, N - 1));
    EXPECT_EQ((target.*field).At(N - 1), Unit(0));
    T copy(source);
    EXPECT_EQ((copy.*field).Get(), longText.substr(0, N - 1));

    // A short source clears what the target held beyond it.
    T shortSource;
    (shortSource.*field).Set(std::basic_string<Unit>(1, Unit('x')));
    target = shortSource;
    EXPECT_EQ((target.*field).Get(), std::basic_string<Unit>(1, Unit('x')));
    for (std::size_t i = 1; i < N; ++i) ASSERT_EQ((target.*field).At(i), Unit(0)) << "unit " << i;
}

}  // namespace valuechecks
