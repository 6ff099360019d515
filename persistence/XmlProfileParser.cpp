// Parsing of the profile parser's document into its element index.
#include "Log.h"
#include "XmlProfileMarkup.h"
#include "XmlProfileTexts.h"
#include "XmlProfileTokens.h"

namespace t = xmlprofiletext;
using xmlprofile::Find;

int CXMLmarkup::NewEntry(int iParent) {
    if (m_iNextFreeElem >= static_cast<int>(m_aElements.size())) {
        size_t grown = m_aElements.size() + m_aElements.size() / 2;
        if (grown < m_aElements.size() + 8) grown = m_aElements.size() + 8;
        m_aElements.resize(grown);
    }
    const int iEntry = m_iNextFreeElem++;
    m_aElements[static_cast<size_t>(iEntry)] = ElemPos();
    m_aElements[static_cast<size_t>(iEntry)].iParent = iParent;
    return iEntry;
}

int CXMLmarkup::FailParse(int iEntry, const char16_t* error, const CString& name) {
    if (std::u16string_view(error).find(u"%s") != std::u16string_view::npos)
        m_strParseError.Format(error, name);
    else
        m_strParseError = error;
    // Gives back the entry and every entry taken after it.
    m_iNextFreeElem = iEntry;
    return -1;
}

// The element whose start tag follows the parent's scan position: its entry,
// 0 when an end tag comes first, -1 on an error. The parent's scan position
// (its iEndTagOpen while it is parsed) ends on the "<" that was read last.
int CXMLmarkup::ParseElement(int iParent, int depth) {
    const std::u16string& doc = m_strDocument.Str();
    const int iEntry = NewEntry(iParent);
    Tokenizer tokens(doc, 0);
    Token token;
    CString name;
    int iTagOpen = 0;
    int iTagClose = 0;

    // Skip processing instructions, comments, character data and
    // declarations up to the start tag (or the end tag) that follows.
    while (true) {
        iTagOpen = Find(doc, u'<', m_aElements[iParent].iEndTagOpen);
        if (iTagOpen < 0) return FailParse(iEntry, t::kElementTagNotFound, name);
        m_aElements[iParent].iEndTagOpen = iTagOpen;
        tokens.SetPos(iTagOpen + 1);
        if (!tokens.Next(token)) return FailParse(iEntry, t::kAbruptEndWithinTag, name);
        if (token.bIsString) return FailParse(iEntry, t::kTagStartsWithQuote, name);

        const char16_t first = tokens.First(token);
        const char16_t* endText = t::kEndDeclaration;
        bool skipped = true;
        if (first == u'?') {
            endText = t::kEndProcessingInstruction;
        } else if (first == u'!') {
            const char16_t next = xmlprofile::CharAt(doc, token.iFrom + 1);
            if (next == u'[')
                endText = t::kEndCharacterData;
            else if (next == u'-')
                endText = t::kEndComment;
        } else if (first == u'/') {
            m_iNextFreeElem = iEntry;
            return 0;
        } else {
            skipped = false;
            name = tokens.Text(token);
        }
        const int iEnd = Find(doc, endText, iTagOpen + 1);
        if (iEnd < 0) return FailParse(iEntry, t::kEndOfTagNotFound, name);
        if (!skipped) {
            iTagClose = iEnd;
            break;
        }
        m_aElements[iParent].iEndTagOpen = iEnd;
    }

    m_aElements[iEntry].iStartTagOpen = iTagOpen;
    m_aElements[iEntry].iStartTagClose = iTagClose;
    // Recursion per level: a hostile file must not exhaust the stack.
    if (depth > kMaxDepth) return FailParse(iEntry, t::kNestedTooDeeply, name);

    if (xmlprofile::CharAt(doc, iTagClose - 1) == u'/' && iTagClose - 1 > iTagOpen) {
        m_aElements[iEntry].iEndTagOpen = iTagClose - 1;
        m_aElements[iEntry].iEndTagClose = iTagClose;
    } else {
        m_aElements[iEntry].iEndTagOpen = iTagClose + 1;
        int iPrevious = 0;
        while (true) {
            const int iChild = ParseElement(iEntry, depth + 1);
            if (iChild < 0) {
                m_iNextFreeElem = iEntry;
                return -1;
            }
            if (iChild == 0) break;
            if (iPrevious)
                m_aElements[iPrevious].iNextSibling = iChild;
            else
                m_aElements[iEntry].iFirstChild = iChild;
            iPrevious = iChild;
            m_aElements[iEntry].iEndTagOpen = m_aElements[iChild].iEndTagClose + 1;
        }

        const int iEndOpen = Find(doc, u'<', m_aElements[iEntry].iEndTagOpen);
        if (iEndOpen < 0) return FailParse(iEntry, t::kEndTagNotFound, name);
        tokens.SetPos(iEndOpen + 1);
        int count = 0;
        bool closed = false;
        while (tokens.Next(token)) {
            ++count;
            if (count == 1 && !tokens.Match(token, u"/")) return FailParse(iEntry, t::kExpectingEndTag, name);
            if (count == 2 && !tokens.Match(token, name.Str()))
                return FailParse(iEntry, t::kEndTagDoesNotCorrespond, name);
            if (count > 2 && tokens.Match(token, u">")) {
                closed = true;
                break;
            }
        }
        if (!closed || count < 2) return FailParse(iEntry, t::kEndTagNotCompleted, name);
        m_aElements[iEntry].iEndTagOpen = iEndOpen;
        m_aElements[iEntry].iEndTagClose = token.iFrom;
    }

    const int iNext = Find(doc, u'<', m_aElements[iEntry].iEndTagClose + 1);
    m_aElements[iEntry].iNextMarkup = iNext < 0 ? m_strDocument.GetLength() : iNext;
    return iEntry;
}

bool CXMLmarkup::ParseDocument(const CString& text) {
    m_strDocument = text;
    m_strParseError.Empty();
    m_iParentElem = 0;
    m_iCurrentElem = 0;
    m_iDepth = 0;
    const size_t wanted = static_cast<size_t>(m_strDocument.GetLength() / 64 + 8);
    if (m_aElements.size() < wanted) m_aElements.resize(wanted);
    m_aElements[0] = ElemPos();
    m_iNextFreeElem = 1;
    if (m_strDocument.IsEmpty()) return false;

    const int iRoot = ParseElement(0, 1);
    if (iRoot > 0) {
        m_aElements[0].iFirstChild = iRoot;
        return true;
    }
    m_aElements[0] = ElemPos();
    m_iNextFreeElem = 1;
    Log(LOG_WARN, 0, t::kLabelSetDoc, t::kNotParsed,
        m_strParseError.IsEmpty() ? CString(t::kNoRootElement) : m_strParseError);
    return false;
}
