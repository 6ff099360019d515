// Editing of the profile parser's document: new elements are spliced into
// the text and the positions of the index are shifted to match.
#include "XmlProfileMarkup.h"
#include "XmlProfileStatics.h"
#include "XmlProfileTexts.h"
#include "XmlProfileTokens.h"

namespace t = xmlprofiletext;

namespace {

// A name that reads back as the same single token and cannot break the
// markup around it.
bool IsElementName(LPCWSTR name) {
    if (!name || !*name) return false;
    const CXMLmarkupStatics& statics = CXMLmarkupStatics::Current();
    for (LPCWSTR p = name; *p; ++p) {
        if (*p < 0x20 || *p == u'"' || *p == u'&' || *p == u'\'') return false;
        if (statics.Whitespace().Str().find(*p) != std::u16string::npos) return false;
        if (statics.Delimiters().Str().find(*p) != std::u16string::npos) return false;
    }
    return true;
}

}  // namespace

void CXMLmarkup::ShiftPositions(int iFrom, int delta, int iSkip) {
    for (int i = 1; i < m_iNextFreeElem; ++i) {
        if (i == iSkip) continue;
        ElemPos& e = m_aElements[static_cast<size_t>(i)];
        for (int* position : {&e.iStartTagOpen, &e.iStartTagClose, &e.iEndTagOpen, &e.iEndTagClose, &e.iNextMarkup})
            if (*position >= iFrom) *position += delta;
    }
}

bool CXMLmarkup::AddElem(LPCWSTR name, LPCWSTR data) {
    if (!m_iParentElem || !IsElementName(name)) return false;
    const CString strName(name);
    const bool hasData = data && *data;
    const CString encoded = hasData ? EncodeText(CString(data), false) : CString();
    CString text;
    if (hasData)
        text.Format(t::kElementWithData, strName, encoded, strName);
    else
        text.Format(t::kEmptyElement, strName);
    if (text.IsEmpty()) return false;

    const int iParent = m_iParentElem;
    const int iBefore = m_iCurrentElem;
    const int iNew = NewEntry(iParent);
    int iStart = 0;

    if (iBefore) {
        // After the previous element, where the markup that followed it
        // began.
        iStart = m_aElements[iBefore].iNextMarkup;
        m_strDocument.Insert(iStart, text);
        ShiftPositions(iStart, text.GetLength(), iNew);
        m_aElements[iBefore].iNextMarkup = iStart;
        m_aElements[iNew].iNextSibling = m_aElements[iBefore].iNextSibling;
        m_aElements[iBefore].iNextSibling = iNew;
    } else if (m_aElements[iParent].iFirstChild) {
        iStart = m_aElements[m_aElements[iParent].iFirstChild].iStartTagOpen;
        m_strDocument.Insert(iStart, text);
        ShiftPositions(iStart, text.GetLength(), iNew);
        m_aElements[iNew].iNextSibling = m_aElements[iParent].iFirstChild;
        m_aElements[iParent].iFirstChild = iNew;
    } else if (IsEmptyElement(iParent)) {
        // "<P/>" becomes "<P>" CRLF, the new element, "</P>".
        const int iSlash = m_aElements[iParent].iEndTagOpen;
        // A start tag whose last character before "/>" is another "/" would
        // read as empty again once its "/" is gone: a blank keeps it open.
        const bool slashBefore = xmlprofile::CharAt(m_strDocument.Str(), iSlash - 1) == u'/';
        const CString opening = slashBefore ? CString(u" ") + t::kOpenEmptyParent : CString(t::kOpenEmptyParent);
        const CString replacement = opening + text + t::kEndTagOpen + TagName(iParent);
        m_strDocument.Delete(iSlash, 1);
        m_strDocument.Insert(iSlash, replacement);
        ShiftPositions(iSlash + 1, replacement.GetLength() - 1, iNew);
        m_aElements[iParent].iStartTagClose = iSlash + (slashBefore ? 1 : 0);
        m_aElements[iParent].iEndTagOpen = iSlash + opening.GetLength() + text.GetLength();
        iStart = iSlash + opening.GetLength();
        m_aElements[iParent].iFirstChild = iNew;
    } else {
        // A parent with text and no child elements: before its end tag.
        iStart = m_aElements[iParent].iEndTagOpen;
        m_strDocument.Insert(iStart, text);
        ShiftPositions(iStart, text.GetLength(), iNew);
        m_aElements[iParent].iFirstChild = iNew;
    }

    ElemPos& e = m_aElements[static_cast<size_t>(iNew)];
    const int nameLength = strName.GetLength();
    e.iStartTagOpen = iStart;
    if (hasData) {
        e.iStartTagClose = iStart + 1 + nameLength;
        e.iEndTagOpen = e.iStartTagClose + 1 + encoded.GetLength();
        e.iEndTagClose = e.iEndTagOpen + 2 + nameLength;
    } else {
        e.iEndTagOpen = iStart + 1 + nameLength;
        e.iStartTagClose = e.iEndTagOpen + 1;
        e.iEndTagClose = e.iStartTagClose;
    }
    const int iNext = xmlprofile::Find(m_strDocument.Str(), u'<', e.iEndTagClose + 1);
    e.iNextMarkup = iNext < 0 ? m_strDocument.GetLength() : iNext;
    m_iCurrentElem = iNew;
    return true;
}

bool CXMLmarkup::StartGroup(LPCWSTR name) { return AddElem(name, nullptr) && IntoElem(); }

bool CXMLmarkup::EndGroup() { return OutOfElem(); }
