// Key-group tests: the fixture of ViewModelTestSupport.h with reads and
// writes by key through the store's IDataModel face, and a table runner for
// rows of (key, text in) -> (stored field, text out).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ChangeMode.h"
#include "TextEncoding.h"
#include "ViewModelTestSupport.h"

class KeyGroupTest : public ViewModelTest {
protected:
    // The key's text as GetValues gives it (empty when it gave none).
    static std::u16string Get(const std::string& key) {
        DataModelValues values;
        Store().GetValues({key}, values);
        return values[key];
    }
    // GetValues' answer for the key alone.
    static bool Readable(const std::string& key) {
        DataModelValues values;
        return Store().GetValues({key}, values);
    }
    static bool Set(const std::string& key, const std::u16string& value) { return Store().SetValues({{key, value}}); }

    // A value put straight into the store, outside any transaction.
    template <class T>
    static void Put(const T& value) {
        ASSERT_TRUE(Store().SetData(CHANGEMODE_RENDERSTATE, T::kItemId, value));
    }

    // A row: write `in` to `key`; the field then holds `stored` and the key
    // reads `out`.
    template <class T>
    struct Row {
        const char* key;
        std::u16string in;
        std::function<int64_t(const T&)> field;
        int64_t stored;
        std::u16string out;
    };

    template <class T>
    void RunRows(const std::vector<Row<T>>& rows) {
        for (const Row<T>& row : rows) {
            SCOPED_TRACE(std::string(row.key) + " <- " + Utf16ToUtf8(row.in));
            EXPECT_TRUE(Set(row.key, row.in));
            EXPECT_EQ(row.field(Read<T>()), row.stored);
            EXPECT_EQ(Get(row.key), row.out);
        }
    }
};
