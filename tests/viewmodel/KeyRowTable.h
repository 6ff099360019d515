// Table-driven key tests: each row writes one text to one key through the
// store's IDataModel face (a one-entry batch, so the commit mode), then
// checks the answer, one stored field, and the key's text read back. Every
// row starts from a fresh store, optionally seeded first.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ViewModelTestSupport.h"

struct KeyRow {
    const char* key;
    std::u16string in;
    bool answer;                      // of SetValues
    std::function<long long()> field; // the stored field the key writes
    long long stored;
    std::u16string out;               // GetValues text afterwards ("" = no text)
    std::function<void()> seed = {};  // runs on the fresh store before the write
};

// Narrow text for failure messages.
inline std::string Narrow(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

class KeyRowTest : public ViewModelTest {
protected:
    // A fresh store on this thread, with the fixture's context.
    static void FreshStore() {
        DataStorage::ReleaseInstance();
        SetExecutionContext(0);
    }

    static std::u16string TextOf(const char* key) {
        DataModelValues values;
        Store().GetValues({key}, values);
        return values[key];
    }

    template <class T>
    static void Seed(const std::function<void(T&)>& change) {
        T value;
        Store().GetData(T::kItemId, value);
        change(value);
        Store().SetData(CHANGEMODE_RENDERSTATE, T::kItemId, value);
    }

    static void RunRows(const std::vector<KeyRow>& rows) {
        for (const KeyRow& row : rows) {
            SCOPED_TRACE(std::string(row.key) + " <- \"" + Narrow(row.in) + "\"");
            FreshStore();
            if (row.seed) row.seed();
            EXPECT_EQ(Store().SetValues({{row.key, row.in}}), row.answer);
            EXPECT_EQ(row.field(), row.stored);
            EXPECT_EQ(TextOf(row.key), row.out) << "read back: \"" << Narrow(TextOf(row.key)) << "\"";
            EXPECT_TRUE(Store().GetTransaction().IsIdle());
        }
    }
};
