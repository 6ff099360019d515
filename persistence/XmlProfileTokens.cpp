#include "XmlProfileTokens.h"

#include "XmlProfileStatics.h"

namespace xmlprofile {

int Find(const std::u16string& doc, char16_t ch, int iFrom) {
    if (iFrom < 0) iFrom = 0;
    if (static_cast<size_t>(iFrom) >= doc.size()) return -1;
    const size_t at = doc.find(ch, static_cast<size_t>(iFrom));
    return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

int Find(const std::u16string& doc, const char16_t* text, int iFrom) {
    if (iFrom < 0) iFrom = 0;
    if (!text || static_cast<size_t>(iFrom) >= doc.size()) return -1;
    const size_t at = doc.find(text, static_cast<size_t>(iFrom));
    return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

bool At(const std::u16string& doc, int iPos, const char16_t* text) {
    if (iPos < 0 || !text) return false;
    const std::u16string_view wanted(text);
    const size_t pos = static_cast<size_t>(iPos);
    return pos <= doc.size() && doc.size() - pos >= wanted.size() && doc.compare(pos, wanted.size(), wanted) == 0;
}

char16_t CharAt(const std::u16string& doc, int iPos) {
    return (iPos >= 0 && static_cast<size_t>(iPos) < doc.size()) ? doc[static_cast<size_t>(iPos)] : u'\0';
}

}  // namespace xmlprofile

CXMLmarkup::Tokenizer::Tokenizer(const std::u16string& doc, int iPos) : m_doc(doc), m_iPos(iPos) {
    const CXMLmarkupStatics& statics = CXMLmarkupStatics::Current();
    m_whitespace = statics.Whitespace().Str();
    m_delimiters = statics.Delimiters().Str();
}

bool CXMLmarkup::Tokenizer::IsWhitespace(char16_t ch) const {
    return m_whitespace.find(ch) != std::u16string::npos;
}

bool CXMLmarkup::Tokenizer::IsDelimiter(char16_t ch) const {
    return m_delimiters.find(ch) != std::u16string::npos;
}

bool CXMLmarkup::Tokenizer::Next(Token& token) {
    const int length = static_cast<int>(m_doc.size());
    if (m_iPos < 0) m_iPos = 0;
    while (m_iPos < length && IsWhitespace(m_doc[static_cast<size_t>(m_iPos)])) ++m_iPos;
    if (m_iPos >= length) return false;

    token = Token();
    const char16_t ch = m_doc[static_cast<size_t>(m_iPos)];
    if (ch == u'"') {
        token.bIsString = true;
        token.iFrom = m_iPos + 1;
        const int iQuote = xmlprofile::Find(m_doc, u'"', m_iPos + 1);
        if (iQuote < 0) {
            // An unterminated string runs to the end of the document.
            token.bClosed = false;
            token.iTo = length - 1;
            m_iPos = length;
        } else {
            token.iTo = iQuote - 1;
            m_iPos = iQuote + 1;
        }
        return true;
    }
    token.iFrom = m_iPos;
    if (IsDelimiter(ch)) {
        ++m_iPos;
    } else {
        while (m_iPos < length && !IsWhitespace(m_doc[static_cast<size_t>(m_iPos)]) &&
               !IsDelimiter(m_doc[static_cast<size_t>(m_iPos)]))
            ++m_iPos;
    }
    token.iTo = m_iPos - 1;
    return true;
}

bool CXMLmarkup::Tokenizer::Match(const Token& token, const std::u16string& text) const {
    if (token.bIsString || token.Length() != static_cast<int>(text.size())) return false;
    return m_doc.compare(static_cast<size_t>(token.iFrom), text.size(), text) == 0;
}

char16_t CXMLmarkup::Tokenizer::First(const Token& token) const {
    return token.Length() > 0 ? xmlprofile::CharAt(m_doc, token.iFrom) : u'\0';
}

CString CXMLmarkup::Tokenizer::Text(const Token& token) const {
    if (token.Length() <= 0) return CString();
    return CString(m_doc.substr(static_cast<size_t>(token.iFrom), static_cast<size_t>(token.Length())));
}
