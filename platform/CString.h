// The runtime's string class: UTF-16 text with the members the code base uses
// of the familiar MFC string. Positions and lengths count UTF-16 units.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Formatter.h"
#include "WinTypes.h"

class CString {
public:
    CString() = default;
    CString(const char16_t* text) { if (text) m_str = text; }
    CString(const char16_t* text, int length) {
        if (text && length > 0) m_str.assign(text, static_cast<size_t>(length));
    }
    CString(const std::u16string& text) : m_str(text) {}
    CString(std::u16string&& text) : m_str(std::move(text)) {}
    CString(std::u16string_view text) : m_str(text) {}
    // Narrow text is taken in the ANSI code page, as the platform does.
    CString(const char* text);
    CString(const std::string& text);
    CString(char16_t ch, int repeat = 1) { if (repeat > 0) m_str.assign(static_cast<size_t>(repeat), ch); }

    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    const char16_t* GetString() const { return m_str.c_str(); }
    operator const char16_t*() const { return m_str.c_str(); }
    const std::u16string& Str() const { return m_str; }
    std::u16string& Str() { return m_str; }

    char16_t GetAt(int index) const { return InRange(index) ? m_str[static_cast<size_t>(index)] : u'\0'; }
    char16_t operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char16_t ch) { if (InRange(index)) m_str[static_cast<size_t>(index)] = ch; }

    CString& operator=(const char16_t* text) { m_str = text ? text : u""; return *this; }
    CString& operator=(const std::u16string& text) { m_str = text; return *this; }
    CString& operator=(char16_t ch) { m_str.assign(1, ch); return *this; }
    CString& operator+=(const CString& other) { m_str += other.m_str; return *this; }
    CString& operator+=(const char16_t* text) { if (text) m_str += text; return *this; }
    CString& operator+=(char16_t ch) { m_str += ch; return *this; }
    CString& operator+=(const std::u16string& text) { m_str += text; return *this; }
    void Append(const char16_t* text, int length) { if (text && length > 0) m_str.append(text, static_cast<size_t>(length)); }
    void AppendChar(char16_t ch) { m_str += ch; }

    int Compare(const char16_t* text) const;
    int CompareNoCase(const char16_t* text) const;

    int Find(char16_t ch, int start = 0) const;
    int Find(const char16_t* text, int start = 0) const;
    int ReverseFind(char16_t ch) const;
    int FindOneOf(const char16_t* chars) const;

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString SpanIncluding(const char16_t* chars) const;
    CString SpanExcluding(const char16_t* chars) const;
    CString Tokenize(const char16_t* delimiters, int& start) const;

    int Replace(char16_t from, char16_t to);
    int Replace(const char16_t* from, const char16_t* to);
    int Remove(char16_t ch);
    int Insert(int index, char16_t ch);
    int Insert(int index, const char16_t* text);
    int Delete(int index, int count = 1);
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    CString& Trim();
    CString& Trim(char16_t ch);
    CString& Trim(const char16_t* chars);
    CString& TrimLeft();
    CString& TrimLeft(char16_t ch);
    CString& TrimLeft(const char16_t* chars);
    CString& TrimRight();
    CString& TrimRight(char16_t ch);
    CString& TrimRight(const char16_t* chars);
    void Truncate(int length) { if (length >= 0 && static_cast<size_t>(length) < m_str.size()) m_str.resize(static_cast<size_t>(length)); }

    // Direct buffer access: GetBuffer makes room for at least `minLength`
    // units; ReleaseBuffer(-1) ends the text at its first NUL.
    char16_t* GetBuffer(int minLength = 0);
    char16_t* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    // Formats in the wide printf dialect; on a format that cannot be applied
    // the text is left unchanged and false is returned.
    template <class... A>
    bool Format(const char16_t* format, const A&... args) {
        std::u16string out;
        if (!fmtw::Format(out, format ? std::u16string_view(format) : std::u16string_view(), args...)) return false;
        m_str = std::move(out);
        return true;
    }
    template <class... A>
    bool AppendFormat(const char16_t* format, const A&... args) {
        return fmtw::Format(m_str, format ? std::u16string_view(format) : std::u16string_view(), args...);
    }

    // Loads a string resource of the current resource module.
    BOOL LoadString(UINT id);

    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    friend bool operator!=(const CString& a, const CString& b) { return a.m_str != b.m_str; }
    friend bool operator<(const CString& a, const CString& b) { return a.m_str < b.m_str; }
    friend bool operator==(const CString& a, const char16_t* b) { return a.m_str == (b ? b : u""); }
    friend bool operator!=(const CString& a, const char16_t* b) { return !(a == b); }
    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_str + b.m_str); }
    friend CString operator+(const CString& a, const char16_t* b) { return CString(a.m_str + (b ? b : u"")); }
    friend CString operator+(const char16_t* a, const CString& b) { return CString((a ? std::u16string(a) : std::u16string()) + b.m_str); }
    friend CString operator+(const CString& a, char16_t b) { return CString(a.m_str + b); }
    friend CString operator+(char16_t a, const CString& b) { return CString(std::u16string(1, a) + b.m_str); }

private:
    bool InRange(int index) const { return index >= 0 && static_cast<size_t>(index) < m_str.size(); }
    std::u16string m_str;
};

typedef std::vector<CString> CStringArray;

// Letter case of UTF-16 units as the system's case mapping does it for the
// Latin, Greek and Cyrillic letters (other units are left as they are).
char16_t WideToLower(char16_t c);
char16_t WideToUpper(char16_t c);
