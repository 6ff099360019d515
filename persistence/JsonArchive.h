// The JSON archive: one Serialize method per serialisable type names its
// members, and the same method reads or writes depending on the direction of
// the archive it is given.
//
// Reading: a missing member reads as null, which gives the empty text, 0 or
// false. A member of a kind that the library cannot convert (an array where
// an integer is expected, a string where a number is expected) raises the
// library's Json::Exception; the JSON text functions (SerializedObject.h)
// catch it.
//
// Nested objects are any type with a member `void Serialize(JsonArchive&)`;
// the archive knows them only through that member, so it has no link
// dependency on the types it serialises.
#pragma once

#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <json/json.h>

// A member name: narrow (taken as UTF-8) or wide (converted to UTF-8).
class JsonKey {
public:
    JsonKey(const char* key) : m_key(key ? key : "") {}            // NOLINT: implicit by design
    JsonKey(const std::string& key) : m_key(key) {}                // NOLINT
    JsonKey(const std::u16string& key);                           // NOLINT
    JsonKey(const char16_t* key);                                 // NOLINT
    const std::string& Utf8() const { return m_key; }

private:
    std::string m_key;
};

// The subscript by wide key: the member named by the key's UTF-8 form. The
// non-const form adds a null member when it is missing; the const form
// answers the library's null value and changes nothing.
Json::Value& JsonMember(Json::Value& value, const std::u16string& key);
const Json::Value& JsonMember(const Json::Value& value, const std::u16string& key);

class JsonArchive {
public:
    explicit JsonArchive(bool writing) : m_bWriting(writing) {}
    // A reading (or writing) archive over an existing value.
    JsonArchive(bool writing, Json::Value value) : m_value(std::move(value)), m_bWriting(writing) {}

    bool IsWriting() const { return m_bWriting; }
    const Json::Value& GetValue() const { return m_value; }
    Json::Value& GetValue() { return m_value; }

    // Whether the value being read is an object that has this member.
    bool HasMember(const JsonKey& key) const;

    // ---- by key ----
    void Serialize(const JsonKey& key, std::string& field);
    void Serialize(const JsonKey& key, std::u16string& field);
    void Serialize(const JsonKey& key, int32_t& field);
    void Serialize(const JsonKey& key, int16_t& field);
    void Serialize(const JsonKey& key, bool& field);
    void Serialize(const JsonKey& key, std::vector<std::u16string>& field);
    void Serialize(const JsonKey& key, std::vector<int32_t>& field);
    void Serialize(const JsonKey& key, std::map<std::string, std::u16string>& field);

    // Enumerations as integers.
    template <class E, std::enable_if_t<std::is_enum<E>::value, int> = 0>
    void Serialize(const JsonKey& key, E& field) {
        int32_t v = static_cast<int32_t>(field);
        Serialize(key, v);
        if (!m_bWriting) field = static_cast<E>(v);
    }

    // A nested object: an object holding what its Serialize wrote (null when
    // it wrote nothing); read from a copy of the member.
    template <class T, std::enable_if_t<!std::is_arithmetic<T>::value && !std::is_enum<T>::value, int> = 0>
    void Serialize(const JsonKey& key, T& nested) {
        JsonArchive child(m_bWriting);
        if (!m_bWriting) child.m_value = Read(key);
        nested.Serialize(child);
        if (m_bWriting) m_value[key.Utf8()] = child.m_value;
    }

    // A vector of nested objects.
    template <class T>
    void Serialize(const JsonKey& key, std::vector<T>& field) {
        if (m_bWriting) {
            WriteArray(key, field);
        } else {
            ReadArray(key, field);
        }
    }

    // A vector of (wide key, object) pairs: an array whose elements are
    // objects with one member each, named by the key.
    template <class T>
    void Serialize(const JsonKey& key, std::vector<std::pair<std::u16string, T>>& field) {
        if (m_bWriting) {
            WriteArray(key, field);
        } else {
            ReadArray(key, field);
        }
    }

    // ---- by index (elements of arrays) ----
    void Serialize(Json::ArrayIndex index, std::string& field);
    void Serialize(Json::ArrayIndex index, std::u16string& field);
    void Serialize(Json::ArrayIndex index, int32_t& field);
    template <class T, std::enable_if_t<!std::is_arithmetic<T>::value && !std::is_enum<T>::value, int> = 0>
    void Serialize(Json::ArrayIndex index, T& nested) {
        JsonArchive child(m_bWriting);
        if (!m_bWriting) child.m_value = Read(index);
        nested.Serialize(child);
        if (m_bWriting) m_value[index] = child.m_value;
    }

    // ---- helpers for fields that cannot be bound to a reference (members
    // of packed records): the field's value goes in, the value to store
    // comes out (the same value when writing).
    template <class Local, class T>
    T ExchangeAs(const JsonKey& key, T current) {
        Local v = static_cast<Local>(current);
        Serialize(key, v);
        return static_cast<T>(v);
    }
    template <class T>
    T Exchange(const JsonKey& key, T current) {
        return ExchangeAs<T, T>(key, current);
    }
    // A fixed text field with Get() and Set(std::u16string) members.
    template <class TextField>
    void SerializeText(const JsonKey& key, TextField& field) {
        std::u16string text = field.Get();
        Serialize(key, text);
        if (!m_bWriting) field.Set(text);
    }

    // ---- the two halves of the vector overloads ----
    template <class T>
    void WriteArray(const JsonKey& key, std::vector<T>& field) {
        JsonArchive list(true);
        for (Json::ArrayIndex i = 0; i < field.size(); ++i) list.Serialize(i, field[i]);
        m_value[key.Utf8()] = list.m_value;
    }
    template <class T>
    void ReadArray(const JsonKey& key, std::vector<T>& field) {
        const Json::Value& member = Read(key);
        if (!member.isNull() && !member.isArray()) return;
        JsonArchive list(false, member);
        std::vector<T> read;
        read.reserve(member.size());
        for (Json::ArrayIndex i = 0; i < member.size(); ++i) {
            T element{};
            list.Serialize(i, element);
            read.push_back(std::move(element));
        }
        field.swap(read);
    }

    template <class T>
    void WriteArray(const JsonKey& key, std::vector<std::pair<std::u16string, T>>& field) {
        Json::Value list;
        for (Json::ArrayIndex i = 0; i < field.size(); ++i) {
            JsonArchive child(true);
            field[i].second.Serialize(child);
            Json::Value element(Json::objectValue);
            JsonMember(element, field[i].first) = child.m_value;
            list[i] = element;
        }
        m_value[key.Utf8()] = list;
    }
    template <class T>
    void ReadArray(const JsonKey& key, std::vector<std::pair<std::u16string, T>>& field) {
        const Json::Value& member = Read(key);
        if (!member.isNull() && !member.isArray()) return;
        std::vector<std::pair<std::u16string, T>> read;
        read.reserve(member.size());
        for (Json::ArrayIndex i = 0; i < member.size(); ++i) {
            const Json::Value& element = member[i];
            std::pair<std::u16string, T> pair{};
            if (element.isObject()) {
                std::map<std::u16string, T> items;
                for (const std::string& name : element.getMemberNames()) {
                    JsonArchive child(false, element[name]);
                    T item{};
                    item.Serialize(child);
                    items[KeyFromUtf8(name)] = std::move(item);
                }
                // Several members: the last in key order counts.
                if (!items.empty()) {
                    auto last = std::prev(items.end());
                    pair.first = last->first;
                    pair.second = std::move(last->second);
                }
            }
            read.push_back(std::move(pair));
        }
        field.swap(read);
    }

    void WriteArray(const JsonKey& key, std::vector<std::u16string>& field);
    void ReadArray(const JsonKey& key, std::vector<std::u16string>& field);
    void WriteArray(const JsonKey& key, std::vector<int32_t>& field);
    void ReadArray(const JsonKey& key, std::vector<int32_t>& field);

private:
    // The member or element being read (the library's null value when the
    // archive's value is null or lacks it).
    const Json::Value& Read(const JsonKey& key) const;
    const Json::Value& Read(Json::ArrayIndex index) const;
    static std::u16string KeyFromUtf8(const std::string& key);

    Json::Value m_value;
    bool m_bWriting;
};
