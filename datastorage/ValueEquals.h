// Whole-value comparison of setting values, header included: the bytes of a
// fixed record, the content of a list-holding value (its operator==). The
// item's reset and the store's unchanged test share it.
#pragma once

#include <type_traits>

#include "DataTypeBase.h"

template <class T>
bool ValueEquals(const T& a, const T& b) {
    if constexpr (std::is_trivially_destructible<T>::value) {
        return RecordBytesEqual(a, b);
    } else {
        // List-holding values compare their header and content.
        return a == b;
    }
}
