// Converters built from one field of one setting value, for the many keys
// that are nothing more: a word field, an integer field, a text field. Each
// follows the read-modify-write pattern of ConverterWords.h. The value type
// T names its item by T::kItemId.
//
//   table.Add(vmkey::kBindingEdge,
//             WordFieldGetter(&CDataTypeBindingEdge::m_eBindingEdge, kEdgeWords),
//             WordFieldSetter(&CDataTypeBindingEdge::m_eBindingEdge, kEdgeWords,
//                             UnknownWord::Fallback, 0));
//
// The WordMap must outlive the table (a static of the converter's file).
#pragma once

#include <cstddef>
#include <string>

#include "ConverterWords.h"
#include "DataStorage.h"
#include "DataTypeBase.h"
#include "KeyConverter.h"

// The current value of T's item into `value` (its defaults when the item is
// missing); the store's answer is not looked at.
template <class T>
void ReadSetting(DataStorage& store, T& value) {
    store.GetData(T::kItemId, value);
}

// The whole value under `changeMode`; the store's answer.
template <class T>
bool WriteSetting(DataStorage& store, int changeMode, const T& value) {
    return store.SetData(changeMode, T::kItemId, value);
}

// Shows the word of the field's code; no text for a code without a word.
// Answers `answer` (false for nearly every key).
template <class T, class F>
KeyGetter WordFieldGetter(F T::*field, const WordMap& words, bool answer = false) {
    const WordMap* map = &words;
    return [field, map, answer](const ConverterContext& context, std::u16string& text) {
        T value;
        ReadSetting(context.store, value);
        map->ToWord(static_cast<int>(value.*field), text);
        return answer;
    };
}

// Stores the code of the word; a word outside the map is handled by
// `policy` (`fallback` is the code stored for UnknownWord::Fallback).
template <class T, class F>
KeySetter WordFieldSetter(F T::*field, const WordMap& words, UnknownWord policy, int fallback = 0) {
    const WordMap* map = &words;
    return [field, map, policy, fallback](const ConverterContext& context, const std::u16string& text,
                                          int changeMode) {
        T value;
        ReadSetting(context.store, value);
        int code = 0;
        if (map->ToCode(text, code)) {
            value.*field = static_cast<F>(code);
        } else if (policy == UnknownWord::Ignored) {
            return true;
        } else if (policy == UnknownWord::Fallback) {
            value.*field = static_cast<F>(fallback);
        }
        return WriteSetting(context.store, changeMode, value);
    };
}

// An integer field as decimal text.
template <class T, class F>
KeyGetter IntFieldGetter(F T::*field, bool answer = false) {
    return [field, answer](const ConverterContext& context, std::u16string& text) {
        T value;
        ReadSetting(context.store, value);
        text = IntToText(static_cast<int>(value.*field));
        return answer;
    };
}

template <class T, class F>
KeySetter IntFieldSetter(F T::*field) {
    return [field](const ConverterContext& context, const std::u16string& text, int changeMode) {
        T value;
        ReadSetting(context.store, value);
        value.*field = static_cast<F>(IntFromText(text));
        return WriteSetting(context.store, changeMode, value);
    };
}

// A text field, read up to its first zero.
template <class T, std::size_t N>
KeyGetter TextFieldGetter(FixedText<N> T::*field, bool answer = false) {
    return [field, answer](const ConverterContext& context, std::u16string& text) {
        T value;
        ReadSetting(context.store, value);
        text = (value.*field).Get();
        return answer;
    };
}

// Zero-fills the field and keeps at most N-1 units of the text.
template <class T, std::size_t N>
KeySetter TextFieldSetter(FixedText<N> T::*field) {
    return [field](const ConverterContext& context, const std::u16string& text, int changeMode) {
        T value;
        ReadSetting(context.store, value);
        (value.*field).Set(text);
        return WriteSetting(context.store, changeMode, value);
    };
}
