#include "CString.h"

#include <algorithm>

#include "CodePages.h"

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f'; }

bool InSet(char16_t c, const char16_t* set) {
    if (!set) return false;
    for (; *set; ++set)
        if (*set == c) return true;
    return false;
}

}  // namespace

char16_t WideToLower(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
    if (c < 0x80) return c;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<char16_t>(c + 32);
    // Before the Latin Extended-A pairs: U+0178 sits among them but pairs
    // with U+00FF.
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddUpper) return (c & 1) ? static_cast<char16_t>(c + 1) : c;
        return (c & 1) ? c : static_cast<char16_t>(c + 1);
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return static_cast<char16_t>(c + 32);
    if (c >= 0x410 && c <= 0x42F) return static_cast<char16_t>(c + 32);
    if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 80);
    return c;
}

char16_t WideToUpper(char16_t c) {
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 32);
    if (c < 0x80) return c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 32);
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddUpper) return (c & 1) ? c : static_cast<char16_t>(c - 1);
        return (c & 1) ? static_cast<char16_t>(c - 1) : c;
    }
    if (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) return static_cast<char16_t>(c - 32);
    if (c >= 0x430 && c <= 0x44F) return static_cast<char16_t>(c - 32);
    if (c >= 0x450 && c <= 0x45F) return static_cast<char16_t>(c - 80);
    return c;
}

CString::CString(const char* text) {
    if (text) m_str = AnsiToWide(text);
}

CString::CString(const std::string& text) : m_str(AnsiToWide(text)) {}

int CString::Compare(const char16_t* text) const {
    int r = m_str.compare(text ? text : u"");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char16_t* text) const {
    const char16_t* a = m_str.c_str();
    const char16_t* b = text ? text : u"";
    for (;; ++a, ++b) {
        char16_t ca = WideToLower(*a), cb = WideToLower(*b);
        if (ca != cb) return ca < cb ? -1 : 1;
        if (!ca) return 0;
    }
}

int CString::Find(char16_t ch, int start) const {
    if (start < 0 || static_cast<size_t>(start) >= m_str.size()) return -1;
    size_t p = m_str.find(ch, static_cast<size_t>(start));
    return p == std::u16string::npos ? -1 : static_cast<int>(p);
}

int CString::Find(const char16_t* text, int start) const {
    if (!text || start < 0 || static_cast<size_t>(start) > m_str.size()) return -1;
    size_t p = m_str.find(text, static_cast<size_t>(start));
    return p == std::u16string::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(char16_t ch) const {
    size_t p = m_str.rfind(ch);
    return p == std::u16string::npos ? -1 : static_cast<int>(p);
}

int CString::FindOneOf(const char16_t* chars) const {
    for (size_t i = 0; i < m_str.size(); ++i)
        if (InSet(m_str[i], chars)) return static_cast<int>(i);
    return -1;
}

CString CString::Left(int count) const {
    if (count <= 0) return CString();
    return CString(m_str.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const {
    if (count <= 0) return CString();
    size_t n = std::min(m_str.size(), static_cast<size_t>(count));
    return CString(m_str.substr(m_str.size() - n));
}

CString CString::Mid(int first) const {
    if (first < 0) first = 0;
    if (static_cast<size_t>(first) >= m_str.size()) return CString();
    return CString(m_str.substr(static_cast<size_t>(first)));
}

CString CString::Mid(int first, int count) const {
    if (first < 0) first = 0;
    if (count <= 0 || static_cast<size_t>(first) >= m_str.size()) return CString();
    return CString(m_str.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::SpanIncluding(const char16_t* chars) const {
    size_t i = 0;
    while (i < m_str.size() && InSet(m_str[i], chars)) ++i;
    return CString(m_str.substr(0, i));
}

CString CString::SpanExcluding(const char16_t* chars) const {
    size_t i = 0;
    while (i < m_str.size() && !InSet(m_str[i], chars)) ++i;
    return CString(m_str.substr(0, i));
}

CString CString::Tokenize(const char16_t* delimiters, int& start) const {
    if (start < 0 || static_cast<size_t>(start) >= m_str.size()) {
        start = -1;
        return CString();
    }
    size_t i = static_cast<size_t>(start);
    while (i < m_str.size() && InSet(m_str[i], delimiters)) ++i;
    if (i >= m_str.size()) {
        start = -1;
        return CString();
    }
    size_t j = i;
    while (j < m_str.size() && !InSet(m_str[j], delimiters)) ++j;
    start = static_cast<int>(j + 1);
    return CString(m_str.substr(i, j - i));
}

int CString::Replace(char16_t from, char16_t to) {
    int n = 0;
    for (auto& c : m_str)
        if (c == from) { c = to; ++n; }
    return n;
}

int CString::Replace(const char16_t* from, const char16_t* to) {
    if (!from || !*from) return 0;
    std::u16string f(from), t(to ? to : u"");
    int n = 0;
    size_t pos = 0;
    while ((pos = m_str.find(f, pos)) != std::u16string::npos) {
        m_str.replace(pos, f.size(), t);
        pos += t.size();
        ++n;
    }
    return n;
}

int CString::Remove(char16_t ch) {
    size_t before = m_str.size();
    m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
    return static_cast<int>(before - m_str.size());
}

int CString::Insert(int index, char16_t ch) {
    if (index < 0) index = 0;
    size_t at = std::min(m_str.size(), static_cast<size_t>(index));
    m_str.insert(at, 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char16_t* text) {
    if (index < 0) index = 0;
    size_t at = std::min(m_str.size(), static_cast<size_t>(index));
    if (text) m_str.insert(at, text);
    return GetLength();
}

int CString::Delete(int index, int count) {
    if (index < 0) index = 0;
    if (count > 0 && static_cast<size_t>(index) < m_str.size())
        m_str.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

CString& CString::MakeUpper() {
    for (auto& c : m_str) c = WideToUpper(c);
    return *this;
}

CString& CString::MakeLower() {
    for (auto& c : m_str) c = WideToLower(c);
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(m_str.begin(), m_str.end());
    return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char16_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const char16_t* chars) { return TrimRight(chars).TrimLeft(chars); }

CString& CString::TrimLeft() {
    size_t i = 0;
    while (i < m_str.size() && IsBlank(m_str[i])) ++i;
    m_str.erase(0, i);
    return *this;
}

CString& CString::TrimLeft(char16_t ch) {
    size_t i = 0;
    while (i < m_str.size() && m_str[i] == ch) ++i;
    m_str.erase(0, i);
    return *this;
}

CString& CString::TrimLeft(const char16_t* chars) {
    size_t i = 0;
    while (i < m_str.size() && InSet(m_str[i], chars)) ++i;
    m_str.erase(0, i);
    return *this;
}

CString& CString::TrimRight() {
    while (!m_str.empty() && IsBlank(m_str.back())) m_str.pop_back();
    return *this;
}

CString& CString::TrimRight(char16_t ch) {
    while (!m_str.empty() && m_str.back() == ch) m_str.pop_back();
    return *this;
}

CString& CString::TrimRight(const char16_t* chars) {
    while (!m_str.empty() && InSet(m_str.back(), chars)) m_str.pop_back();
    return *this;
}

char16_t* CString::GetBuffer(int minLength) {
    if (minLength > 0 && static_cast<size_t>(minLength) > m_str.size()) m_str.resize(static_cast<size_t>(minLength));
    return m_str.data();
}

char16_t* CString::GetBufferSetLength(int length) {
    m_str.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return m_str.data();
}

void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0) {
        size_t p = m_str.find(u'\0');
        if (p != std::u16string::npos) m_str.resize(p);
    } else if (static_cast<size_t>(newLength) <= m_str.size()) {
        m_str.resize(static_cast<size_t>(newLength));
    }
}
