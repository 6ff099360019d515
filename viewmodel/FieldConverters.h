// Converters built from a value type, a word map and field accessors, for
// the many keys that show one field of one setting as a word. Packed fields
// cannot be bound to references, so every field is reached through a small
// read and a small write function.
//
//   table.Add(vmkey::kRotate180,
//             WordGetter<CDataTypeRotate180>(kRotateWords, [](const auto& v) { return int(v.m_eRotate180); }),
//             WordSetter<CDataTypeRotate180>(kRotateWords, UnknownWord::Kept, 0,
//                                            [](auto& v, int code) { v.m_eRotate180 = code; }));
#pragma once

#include <string>

#include "ConverterWords.h"
#include "DataStorage.h"
#include "KeyConverter.h"

namespace fieldconv {

// The current value of T's item in `store` (the type's defaults when the
// store has no such item).
template <class T>
T ReadValue(DataStorage& store) {
    T value;
    store.GetData(T::kItemId, value);
    return value;
}

template <class T>
bool WriteValue(DataStorage& store, int changeMode, const T& value) {
    return store.SetData(changeMode, T::kItemId, value);
}

// Shows the word of the field's code; a code without a word leaves the
// text as it was. Answers false, as getters do.
template <class T, class Read>
KeyGetter WordGetter(WordMap words, Read read) {
    return [words, read](const ConverterContext& context, std::u16string& value) {
        const T current = ReadValue<T>(context.store);
        std::u16string word;
        if (words.ToWord(read(current), word)) value = word;
        return false;
    };
}

// Stores the code of the word. A word outside the map is handled by
// `unknown`: kept (the value written back unchanged), ignored (nothing
// written, true) or the fallback code written.
template <class T, class Write>
KeySetter WordSetter(WordMap words, UnknownWord unknown, int fallbackCode, Write write) {
    return [words, unknown, fallbackCode, write](const ConverterContext& context, const std::u16string& value,
                                                  int changeMode) {
        T current = ReadValue<T>(context.store);
        int code = fallbackCode;
        if (!words.ToCode(value, code)) {
            if (unknown == UnknownWord::Ignored) return true;
            if (unknown == UnknownWord::Kept) return WriteValue(context.store, changeMode, current);
            code = fallbackCode;
        }
        write(current, code);
        return WriteValue(context.store, changeMode, current);
    };
}

}  // namespace fieldconv
