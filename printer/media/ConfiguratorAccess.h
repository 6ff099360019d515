// How the default configuration reaches the thread's store: the current
// value read into a fresh value (its construction value when the read
// fails), and the default copy written.
#pragma once

#include <memory>

#include "DataStorage.h"

namespace configurator {

template <class T>
T CurrentValue() {
    T value;
    DataStorage::GetInstance(0)->GetData(T::kItemId, value);
    return value;
}

// For the large values: on the heap.
template <class T>
std::unique_ptr<T> CurrentValueOnHeap() {
    auto value = std::make_unique<T>();
    DataStorage::GetInstance(0)->GetData(T::kItemId, *value);
    return value;
}

template <class T>
void WriteDefault(const T& value) {
    DataStorage::GetInstance(0)->SetDefault(T::kItemId, value);
}

}  // namespace configurator
