#include "JsonArchive.h"

#include "TextEncoding.h"

JsonKey::JsonKey(const std::u16string& key) : m_key(Utf16ToUtf8(key)) {}

JsonKey::JsonKey(const char16_t* key) : m_key(key ? Utf16ToUtf8(std::u16string(key)) : std::string()) {}

Json::Value& JsonMember(Json::Value& value, const std::u16string& key) { return value[Utf16ToUtf8(key)]; }

const Json::Value& JsonMember(const Json::Value& value, const std::u16string& key) {
    return value[Utf16ToUtf8(key)];
}

bool JsonArchive::HasMember(const JsonKey& key) const {
    return m_value.isObject() && m_value.isMember(key.Utf8());
}

const Json::Value& JsonArchive::Read(const JsonKey& key) const {
    const Json::Value& self = m_value;
    return self[key.Utf8()];
}

const Json::Value& JsonArchive::Read(Json::ArrayIndex index) const {
    const Json::Value& self = m_value;
    return self[index];
}

std::u16string JsonArchive::KeyFromUtf8(const std::string& key) { return Utf8ToUtf16(key); }

// ---- scalars by key ----

void JsonArchive::Serialize(const JsonKey& key, std::string& field) {
    if (m_bWriting) {
        m_value[key.Utf8()] = field;
    } else {
        field = Read(key).asString();
    }
}

void JsonArchive::Serialize(const JsonKey& key, std::u16string& field) {
    if (m_bWriting) {
        m_value[key.Utf8()] = Utf16ToUtf8(field);
    } else {
        field = Utf8ToUtf16(Read(key).asString());
    }
}

void JsonArchive::Serialize(const JsonKey& key, int32_t& field) {
    if (m_bWriting) {
        m_value[key.Utf8()] = Json::Int(field);
    } else {
        field = Read(key).asInt();
    }
}

void JsonArchive::Serialize(const JsonKey& key, int16_t& field) {
    if (m_bWriting) {
        m_value[key.Utf8()] = Json::Int(field);
    } else {
        // Kept in 16 bits: the low 16 bits of the integer.
        field = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(Read(key).asInt())));
    }
}

void JsonArchive::Serialize(const JsonKey& key, bool& field) {
    if (m_bWriting) {
        m_value[key.Utf8()] = field;
    } else {
        field = Read(key).asBool();
    }
}

void JsonArchive::Serialize(const JsonKey& key, std::vector<std::u16string>& field) {
    if (m_bWriting) {
        WriteArray(key, field);
    } else {
        ReadArray(key, field);
    }
}

void JsonArchive::Serialize(const JsonKey& key, std::vector<int32_t>& field) {
    if (m_bWriting) {
        WriteArray(key, field);
    } else {
        ReadArray(key, field);
    }
}

void JsonArchive::Serialize(const JsonKey& key, std::map<std::string, std::u16string>& field) {
    if (m_bWriting) {
        Json::Value members;
        for (const auto& entry : field) members[entry.first] = Utf16ToUtf8(entry.second);
        m_value[key.Utf8()] = members;
        return;
    }
    field.clear();
    const Json::Value& member = Read(key);
    if (!member.isObject()) return;
    for (const std::string& name : member.getMemberNames()) field[name] = Utf8ToUtf16(member[name].asString());
}

// ---- scalars by index ----

void JsonArchive::Serialize(Json::ArrayIndex index, std::string& field) {
    if (m_bWriting) {
        m_value[index] = field;
    } else {
        field = Read(index).asString();
    }
}

void JsonArchive::Serialize(Json::ArrayIndex index, std::u16string& field) {
    if (m_bWriting) {
        m_value[index] = Utf16ToUtf8(field);
    } else {
        field = Utf8ToUtf16(Read(index).asString());
    }
}

void JsonArchive::Serialize(Json::ArrayIndex index, int32_t& field) {
    if (m_bWriting) {
        m_value[index] = Json::Int(field);
    } else {
        field = Read(index).asInt();
    }
}

// ---- vectors of texts and integers ----

void JsonArchive::WriteArray(const JsonKey& key, std::vector<std::u16string>& field) {
    JsonArchive list(true);
    for (Json::ArrayIndex i = 0; i < field.size(); ++i) list.Serialize(i, field[i]);
    m_value[key.Utf8()] = list.m_value;
}

void JsonArchive::ReadArray(const JsonKey& key, std::vector<std::u16string>& field) {
    const Json::Value& member = Read(key);
    if (!member.isNull() && !member.isArray()) return;
    JsonArchive list(false, member);
    std::vector<std::u16string> read;
    read.reserve(member.size());
    for (Json::ArrayIndex i = 0; i < member.size(); ++i) {
        std::u16string element;
        list.Serialize(i, element);
        read.push_back(std::move(element));
    }
    field.swap(read);
}

void JsonArchive::WriteArray(const JsonKey& key, std::vector<int32_t>& field) {
    JsonArchive list(true);
    for (Json::ArrayIndex i = 0; i < field.size(); ++i) list.Serialize(i, field[i]);
    m_value[key.Utf8()] = list.m_value;
}

void JsonArchive::ReadArray(const JsonKey& key, std::vector<int32_t>& field) {
    const Json::Value& member = Read(key);
    if (!member.isNull() && !member.isArray()) return;
    JsonArchive list(false, member);
    std::vector<int32_t> read;
    read.reserve(member.size());
    for (Json::ArrayIndex i = 0; i < member.size(); ++i) {
        int32_t element = 0;
        list.Serialize(i, element);
        read.push_back(element);
    }
    field.swap(read);
}
