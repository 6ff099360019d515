// What the profile parser reads out of its document: element names, text
// content and attribute values, with the entities decoded.
#include "XmlProfileMarkup.h"
#include "XmlProfileTexts.h"
#include "XmlProfileTokens.h"

namespace t = xmlprofiletext;

CString CXMLmarkup::TagName(int iEntry) const {
    Tokenizer tokens(m_strDocument.Str(), m_aElements[static_cast<size_t>(iEntry)].iStartTagOpen + 1);
    Token token;
    if (!tokens.Next(token)) return CString();
    return tokens.Text(token);
}

CString CXMLmarkup::GetTagName() const { return m_iCurrentElem ? TagName(m_iCurrentElem) : CString(); }

CString CXMLmarkup::DecodeText(int iFrom, int length) const {
    const std::u16string& doc = m_strDocument.Str();
    const int size = static_cast<int>(doc.size());
    if (iFrom < 0) iFrom = 0;
    const int iEnd = (length > 0 && iFrom < size) ? (length < size - iFrom ? iFrom + length : size) : iFrom;
    std::u16string out;
    out.reserve(static_cast<size_t>(iEnd - iFrom));
    for (int i = iFrom; i < iEnd;) {
        const char16_t ch = doc[static_cast<size_t>(i)];
        bool decoded = false;
        if (ch == u'&') {
            for (const t::Entity& entity : t::kEntities) {
                const int n = static_cast<int>(std::u16string_view(entity.text).size());
                // Only an entity that lies wholly inside the range.
                if (n <= iEnd - i && xmlprofile::At(doc, i, entity.text)) {
                    out += entity.ch;
                    i += n;
                    decoded = true;
                    break;
                }
            }
        }
        if (!decoded) {
            out += ch;
            ++i;
        }
    }
    return CString(std::move(out));
}

CString CXMLmarkup::EncodeText(const CString& text, bool attribute) {
    std::u16string out;
    for (char16_t ch : text.Str()) {
        switch (ch) {
            case u'<': out += u"&lt;"; break;
            case u'&': out += u"&amp;"; break;
            case u'>': out += u"&gt;"; break;
            case u'\'': if (attribute) out += u"&apos;"; else out += ch; break;
            case u'"': if (attribute) out += u"&quot;"; else out += ch; break;
            default: out += ch; break;
        }
    }
    return CString(std::move(out));
}

CString CXMLmarkup::GetData() const {
    if (!m_iCurrentElem) return CString();
    const ElemPos& e = m_aElements[static_cast<size_t>(m_iCurrentElem)];
    if (e.iFirstChild || IsEmptyElement(m_iCurrentElem)) return CString();

    const std::u16string& doc = m_strDocument.Str();
    Tokenizer tokens(doc, e.iStartTagClose + 1);
    Token token;
    if (tokens.Next(token) && tokens.Match(token, u"<") && xmlprofile::At(doc, token.iFrom + 1, t::kCharacterDataStart) &&
        e.iEndTagOpen > token.iFrom + 11) {
        const int iData = token.iFrom + 1 + static_cast<int>(std::u16string_view(t::kCharacterDataStart).size());
        const int iDataEnd = xmlprofile::Find(doc, t::kEndCharacterData, iData);
        if (iDataEnd >= 0 && iDataEnd < e.iEndTagOpen)
            return CString(doc.substr(static_cast<size_t>(iData), static_cast<size_t>(iDataEnd - iData)));
    }
    return DecodeText(e.iStartTagClose + 1, e.iEndTagOpen - e.iStartTagClose - 1);
}

CString CXMLmarkup::GetAttrib(LPCWSTR name) const {
    // With no current element entry 0 is read: the first tag of the document.
    const ElemPos& e = m_aElements[static_cast<size_t>(m_iCurrentElem)];
    Tokenizer tokens(m_strDocument.Str(), e.iStartTagOpen + 1);
    Token token;
    if (!tokens.Next(token)) return CString();  // the element's name

    const bool anyName = !name || !*name;
    const std::u16string wanted = anyName ? std::u16string() : std::u16string(name);
    int count = 0;
    int iMatch = 0;
    while (tokens.Next(token)) {
        ++count;
        if (!token.bIsString) {
            const char16_t first = tokens.First(token);
            if (first == u'>' || first == u'/') return CString();
            if (first == u'=') continue;
        }
        if (!iMatch) {
            if (anyName) return tokens.Text(token);
            if (tokens.Match(token, wanted)) iMatch = count;
        } else if (count == iMatch + 2) {
            if (token.bIsString && token.bClosed) return DecodeText(token.iFrom, token.Length());
            return CString();
        }
    }
    return CString();
}
