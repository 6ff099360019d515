// The tokens of the profile XML parser and the bounded searches over its
// document text. Internal to the parser's files.
#pragma once

#include <string>

#include "CString.h"
#include "XmlProfileMarkup.h"

// One token: a double-quoted string (its text without the quotes) or a run
// of characters up to white space or a delimiter; a delimiter that starts a
// token is a token of its own.
struct CXMLmarkup::Token {
    int iFrom = 0;           // first character of the token's text
    int iTo = -1;            // last character (iFrom - 1 for an empty string)
    bool bIsString = false;  // double-quoted
    bool bClosed = true;     // a string whose closing quote was found
    int Length() const { return iTo - iFrom + 1; }
};

// Reads tokens from a position of the document; never past its end.
class CXMLmarkup::Tokenizer {
public:
    Tokenizer(const std::u16string& doc, int iPos);

    // The next token; false at the end of the document.
    bool Next(Token& token);
    void SetPos(int iPos) { m_iPos = iPos; }

    // Whether a token that is not a string has exactly this text.
    bool Match(const Token& token, const std::u16string& text) const;
    // The token's first character (0 for an empty string).
    char16_t First(const Token& token) const;
    CString Text(const Token& token) const;

private:
    bool IsWhitespace(char16_t ch) const;
    bool IsDelimiter(char16_t ch) const;

    const std::u16string& m_doc;
    std::u16string m_whitespace;
    std::u16string m_delimiters;
    int m_iPos;
};

namespace xmlprofile {

// Position of the first `ch` / `text` at or after `iFrom`; -1 when none.
int Find(const std::u16string& doc, char16_t ch, int iFrom);
int Find(const std::u16string& doc, const char16_t* text, int iFrom);
// Whether `text` stands at `iPos`.
bool At(const std::u16string& doc, int iPos, const char16_t* text);
// The character at `iPos`, 0 outside the text.
char16_t CharAt(const std::u16string& doc, int iPos);

}  // namespace xmlprofile
