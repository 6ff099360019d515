// The resource set and its file format (see ResourceSet.h).
#include <cstdio>
#include <string_view>
#include <vector>

#include "Files.h"
#include "HostText.h"
#include "ResourceSet.h"

namespace host {
namespace resources {
namespace {

const char kMagic[] = "CADRE-RESOURCES 1";

void Escape(std::u16string_view text, std::string& out) {
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        bool pair = c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                    text[i + 1] <= 0xDFFF;
        if (pair) {
            out += text::ToUtf8(text.substr(i, 2));
            ++i;
        } else if (c == u'\\') {
            out += "\\\\";
        } else if (c == u'\t') {
            out += "\\t";
        } else if (c == u'\n') {
            out += "\\n";
        } else if (c == u'\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7F || (c >= 0xD800 && c <= 0xDFFF)) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
            out += buf;
        } else {
            out += text::ToUtf8(text.substr(i, 1));
        }
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Unescape(std::string_view field, std::u16string& out) {
    out.clear();
    std::string plain;
    auto flush = [&]() -> bool {
        if (plain.empty()) return true;
        std::u16string part = text::FromUtf8(plain);
        if (text::ToUtf8(part) != plain) return false;  // ill-formed UTF-8
        out += part;
        plain.clear();
        return true;
    };
    for (size_t i = 0; i < field.size(); ++i) {
        char c = field[i];
        if (c != '\\') {
            plain += c;
            continue;
        }
        if (++i >= field.size()) return false;
        char e = field[i];
        if (e == '\\') plain += '\\';
        else if (e == 't') plain += '\t';
        else if (e == 'n') plain += '\n';
        else if (e == 'r') plain += '\r';
        else if (e == 'u') {
            if (field.size() < i + 5) return false;
            unsigned v = 0;
            for (size_t k = 1; k <= 4; ++k) {
                int d = HexDigit(field[i + k]);
                if (d < 0) return false;
                v = v * 16 + static_cast<unsigned>(d);
            }
            if (!flush()) return false;
            out += static_cast<char16_t>(v);
            i += 4;
        } else {
            return false;
        }
    }
    return flush();
}

bool ParseNumber(std::string_view s, uint64_t limit, uint64_t& value) {
    if (s.empty()) return false;
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    uint64_t v = 0;
    for (char c : s) {
        int d = base == 16 ? HexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (d < 0) return false;
        v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
        if (v > limit) return false;
    }
    value = v;
    return true;
}

bool ParseHex(std::string_view s, uint64_t limit, uint64_t& value) {
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) return ParseNumber(s, limit, value);
    return ParseNumber("0x" + std::string(s), limit, value);
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        size_t t = line.find('\t', start);
        out.push_back(line.substr(start, t == std::string_view::npos ? std::string_view::npos : t - start));
        if (t == std::string_view::npos) break;
        start = t + 1;
    }
    return out;
}

std::string Hex8(DWORD v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", static_cast<unsigned>(v));
    return buf;
}

bool Refuse(std::string* error, size_t lineNo, const std::string& why) {
    if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
    return false;
}

}  // namespace

VersionInfo& VersionInfo::Set(const std::u16string& key, const std::u16string& value) {
    for (auto& kv : strings) {
        if (text::EqualNoCase(kv.first, key)) {
            kv.second = value;
            return *this;
        }
    }
    strings.emplace_back(key, value);
    return *this;
}

VersionInfo& VersionInfo::Numbers(WORD a, WORD b, WORD c, WORD d) {
    fixed.dwFileVersionMS = fixed.dwProductVersionMS = (static_cast<DWORD>(a) << 16) | b;
    fixed.dwFileVersionLS = fixed.dwProductVersionLS = (static_cast<DWORD>(c) << 16) | d;
    return *this;
}

std::u16string ResourceKey(UINT id) {
    std::string n = std::to_string(id);
    return u"#" + std::u16string(n.begin(), n.end());
}

std::u16string ResourceKey(const std::u16string& name) {
    if (name.size() > 1 && name[0] == u'#') {
        uint64_t v = 0;
        std::string digits;
        bool ok = true;
        for (size_t i = 1; i < name.size(); ++i) {
            if (name[i] < u'0' || name[i] > u'9') ok = false;
            digits += static_cast<char>(name[i]);
        }
        if (ok && ParseNumber(digits, 0xFFFF, v)) return ResourceKey(static_cast<UINT>(v));
    }
    return text::Upper(name);
}

ResourceSet& ResourceSet::String(UINT id, const std::u16string& t) {
    strings[id & 0xFFFFu] = t;
    return *this;
}

ResourceSet& ResourceSet::Message(DWORD id, const std::u16string& t) {
    messages[id] = t;
    return *this;
}

ResourceSet& ResourceSet::Data(UINT id, const std::u16string& type, const std::string& bytes) {
    data[{ResourceKey(type), ResourceKey(id & 0xFFFFu)}] = bytes;
    return *this;
}

ResourceSet& ResourceSet::Data(const std::u16string& name, const std::u16string& type, const std::string& bytes) {
    data[{ResourceKey(type), ResourceKey(name)}] = bytes;
    return *this;
}

ResourceSet& ResourceSet::Version(const std::u16string& key, const std::u16string& value) {
    hasVersion = true;
    version.Set(key, value);
    return *this;
}

ResourceSet& ResourceSet::Version(const VersionInfo& info) {
    hasVersion = true;
    version = info;
    return *this;
}

bool IsResourceFileText(const std::string& t) {
    size_t n = sizeof kMagic - 1;
    if (t.compare(0, n, kMagic) != 0) return false;
    return t.size() == n || t[n] == '\n' || (t[n] == '\r' && t.size() > n + 1 && t[n + 1] == '\n');
}

std::string SerializeResources(const ResourceSet& set) {
    std::string out = std::string(kMagic) + "\n";
    for (const auto& [id, t] : set.strings) {
        out += "STRING\t" + std::to_string(id) + "\t";
        Escape(t, out);
        out += "\n";
    }
    for (const auto& [id, t] : set.messages) {
        out += "MESSAGE\t0x" + Hex8(id) + "\t";
        Escape(t, out);
        out += "\n";
    }
    for (const auto& [key, bytes] : set.data) {
        out += "DATA\t";
        Escape(key.second, out);
        out += "\t";
        Escape(key.first, out);
        out += "\t" + std::to_string(bytes.size()) + "\n";
        out += bytes;
        out += "\n";
    }
    if (set.hasVersion) {
        const VS_FIXEDFILEINFO& f = set.version.fixed;
        const DWORD fields[13] = {f.dwSignature,   f.dwStrucVersion,     f.dwFileVersionMS, f.dwFileVersionLS,
                                  f.dwProductVersionMS, f.dwProductVersionLS, f.dwFileFlagsMask, f.dwFileFlags,
                                  f.dwFileOS,      f.dwFileType,         f.dwFileSubtype,   f.dwFileDateMS,
                                  f.dwFileDateLS};
        out += "FIXED";
        for (DWORD v : fields) out += "\t" + Hex8(v);
        out += "\n";
        if (set.version.hasTranslation) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "TRANSLATION\t%04X\t%04X\n", set.version.language, set.version.codePage);
            out += buf;
        }
        for (const auto& [k, v] : set.version.strings) {
            out += "VERSION\t";
            Escape(k, out);
            out += "\t";
            Escape(v, out);
            out += "\n";
        }
    }
    return out;
}

bool ParseResources(const std::string& t, ResourceSet& result, std::string* error) {
    if (!IsResourceFileText(t)) return Refuse(error, 1, "not a resource file");
    ResourceSet set;
    set.version = VersionInfo();
    set.version.hasTranslation = false;
    size_t pos = t.find('\n');
    pos = pos == std::string::npos ? t.size() : pos + 1;
    size_t lineNo = 1;
    while (pos < t.size()) {
        ++lineNo;
        size_t end = t.find('\n', pos);
        std::string_view line(t.data() + pos, (end == std::string::npos ? t.size() : end) - pos);
        pos = end == std::string::npos ? t.size() : end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string_view> f = SplitTabs(line);
        uint64_t n = 0;
        std::u16string a, b;
        if (f[0] == "STRING" || f[0] == "MESSAGE") {
            bool isString = f[0] == "STRING";
            if (f.size() != 3) return Refuse(error, lineNo, "expected 3 fields");
            if (!ParseNumber(f[1], isString ? 0xFFFF : 0xFFFFFFFFu, n)) return Refuse(error, lineNo, "bad id");
            if (!Unescape(f[2], a)) return Refuse(error, lineNo, "bad text");
            if (isString) set.strings[static_cast<UINT>(n)] = a;
            else set.messages[static_cast<DWORD>(n)] = a;
        } else if (f[0] == "DATA") {
            if (f.size() != 4) return Refuse(error, lineNo, "expected 4 fields");
            if (!Unescape(f[1], a) || a.empty() || !Unescape(f[2], b) || b.empty())
                return Refuse(error, lineNo, "bad name or type");
            if (!ParseNumber(f[3], 0xFFFFFFFFu, n)) return Refuse(error, lineNo, "bad size");
            if (n > t.size() - pos || t.size() - pos - n < 1 || t[pos + n] != '\n')
                return Refuse(error, lineNo, "data runs past the end of the file");
            set.data[{ResourceKey(b), ResourceKey(a)}] = t.substr(pos, n);
            for (size_t k = pos; k < pos + n; ++k)
                if (t[k] == '\n') ++lineNo;
            pos += n + 1;
            ++lineNo;
        } else if (f[0] == "FIXED") {
            if (f.size() != 14) return Refuse(error, lineNo, "expected 13 values");
            DWORD v[13];
            for (int k = 0; k < 13; ++k) {
                if (!ParseHex(f[k + 1], 0xFFFFFFFFu, n)) return Refuse(error, lineNo, "bad value");
                v[k] = static_cast<DWORD>(n);
            }
            set.version.fixed = VS_FIXEDFILEINFO{v[0], v[1], v[2], v[3], v[4],  v[5], v[6],
                                                 v[7], v[8], v[9], v[10], v[11], v[12]};
            set.hasVersion = true;
        } else if (f[0] == "TRANSLATION") {
            uint64_t lang = 0, cp = 0;
            if (f.size() != 3 || !ParseHex(f[1], 0xFFFF, lang) || !ParseHex(f[2], 0xFFFF, cp))
                return Refuse(error, lineNo, "bad translation");
            set.version.language = static_cast<WORD>(lang);
            set.version.codePage = static_cast<WORD>(cp);
            set.version.hasTranslation = true;
            set.hasVersion = true;
        } else if (f[0] == "VERSION") {
            if (f.size() != 3 || !Unescape(f[1], a) || a.empty() || !Unescape(f[2], b))
                return Refuse(error, lineNo, "bad version string");
            set.version.Set(a, b);
            set.hasVersion = true;
        } else {
            return Refuse(error, lineNo, "unknown record");
        }
    }
    if (!set.hasVersion) set.version = VersionInfo();
    result = std::move(set);
    return true;
}

bool WriteResourceFile(const std::u16string& windowsPath, const ResourceSet& set) {
    return files::WriteWholeFile(windowsPath, SerializeResources(set));
}

bool ReadResourceFile(const std::u16string& windowsPath, ResourceSet& set, std::string* error) {
    std::string bytes;
    if (!files::ReadWholeFile(windowsPath, bytes)) {
        if (error) *error = "cannot read the file";
        return false;
    }
    return ParseResources(bytes, set, error);
}

}  // namespace resources
}  // namespace host
