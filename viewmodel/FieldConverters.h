// Converters built from one field of one setting value, for the many keys
// that are nothing more: a word field, an integer field, a text field; and
// the read and write of a whole setting they share with the other
// converters. The value type T names its item by T::kItemId.
//
// Packed fields cannot be bound to references, so a word field is reached
// through a small read and a small write function:
//
//   table.Add(vmkey::kRotate180,
//             WordGetter<CDataTypeRotate180>(kRotateWords, [](const auto& v) { return int(v.m_eRotate180); }),
//             WordSetter<CDataTypeRotate180>(kRotateWords, UnknownWord::Kept, 0,
//                                            [](auto& v, int code) { v.m_eRotate180 = code; }));
#pragma once

#include <cstddef>
#include <string>

#include "ConverterWords.h"
#include "DataStorage.h"
#include "DataTypeBase.h"
#include "KeyConverter.h"

namespace fieldconv {

// The current value of T's item in `store` (the type's defaults when the
// store has no such item); the store's answer is not looked at.
template <class T>
T ReadValue(DataStorage& store) {
    T value;
    store.GetData(T::kItemId, value);
    return value;
}

// The whole value under `changeMode`; the store's answer.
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

// An integer field as decimal text.
template <class T, class F>
KeyGetter IntFieldGetter(F T::*field, bool answer = false) {
    return [field, answer](const ConverterContext& context, std::u16string& text) {
        const T value = ReadValue<T>(context.store);
        text = IntToText(static_cast<int>(value.*field));
        return answer;
    };
}

template <class T, class F>
KeySetter IntFieldSetter(F T::*field) {
    return [field](const ConverterContext& context, const std::u16string& text, int changeMode) {
        T value = ReadValue<T>(context.store);
        value.*field = static_cast<F>(IntFromText(text));
        return WriteValue(context.store, changeMode, value);
    };
}

// A text field, read up to its first zero.
template <class T, std::size_t N>
KeyGetter TextFieldGetter(FixedText<N> T::*field, bool answer = false) {
    return [field, answer](const ConverterContext& context, std::u16string& text) {
        const T value = ReadValue<T>(context.store);
        text = (value.*field).Get();
        return answer;
    };
}

// Zero-fills the field and keeps at most N-1 units of the text.
template <class T, std::size_t N>
KeySetter TextFieldSetter(FixedText<N> T::*field) {
    return [field](const ConverterContext& context, const std::u16string& text, int changeMode) {
        T value = ReadValue<T>(context.store);
        (value.*field).Set(text);
        return WriteValue(context.store, changeMode, value);
    };
}

}  // namespace fieldconv
