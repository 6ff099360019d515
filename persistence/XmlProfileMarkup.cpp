// The profile parser's documents, files and navigation.
#include "XmlProfileMarkup.h"

#include <cstdio>
#include <string>

#include "Files.h"
#include "Log.h"
#include "TextEncoding.h"
#include "XmlProfileStatics.h"
#include "XmlProfileTexts.h"

namespace t = xmlprofiletext;

CXMLmarkup::CXMLmarkup() { SetDoc(nullptr); }

CXMLmarkup::CXMLmarkup(LPCWSTR text) { SetDoc(text); }

CXMLmarkup::CXMLmarkup(const CXMLmarkup& other)
    : IProfileMarkup(other),
      m_strDocument(other.m_strDocument),
      m_iDepth(other.m_iDepth),
      m_aElements(other.m_aElements),
      m_iParentElem(other.m_iParentElem),
      m_iCurrentElem(other.m_iCurrentElem),
      m_iNextFreeElem(other.m_iNextFreeElem) {}

CXMLmarkup::~CXMLmarkup() = default;

bool CXMLmarkup::SetDoc(LPCWSTR text) { return ParseDocument(CString(text)); }

bool CXMLmarkup::Load(LPCWSTR path) {
    const std::u16string windowsPath = path ? path : u"";
    std::string bytes;
    {
        CSingleLock lock(&CXMLmarkupStatics::Current().FileLock(), TRUE);
        if (windowsPath.empty() || !host::files::ReadWholeFile(windowsPath, bytes)) {
            lock.Unlock();
            Log(LOG_WARN, 0, t::kLabelLoad, t::kCannotRead, windowsPath);
            return false;
        }
    }
    // The whole text, NUL characters included: they are ordinary characters
    // to the parser.
    return ParseDocument(CString(Utf8ToUtf16(bytes)));
}

bool CXMLmarkup::Save(LPCWSTR path) const {
    if (m_strDocument.IsEmpty() || !path || !*path) return false;
    const std::string bytes = Utf16ToUtf8(m_strDocument.Str());
    bool written = false;
    {
        CSingleLock lock(&CXMLmarkupStatics::Current().FileLock(), TRUE);
        if (FILE* file = host::files::OpenFile(path, t::kWriteMode)) {
            written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
            if (std::fclose(file) != 0) written = false;
        }
    }
    if (!written) Log(LOG_WARN, 0, t::kLabelSave, t::kCannotWrite, std::u16string(path));
    return written;
}

bool CXMLmarkup::IsEmptyElement(int iEntry) const {
    const ElemPos& e = m_aElements[static_cast<size_t>(iEntry)];
    return e.iStartTagClose == e.iEndTagOpen + 1;
}

bool CXMLmarkup::FindElem(LPCWSTR name) {
    if (!m_iParentElem) {
        // The first search enters the root element, without a depth.
        if (!m_aElements[0].iFirstChild) return false;
        m_iParentElem = m_aElements[0].iFirstChild;
        m_iCurrentElem = 0;
    }
    if (IsEmptyElement(m_iParentElem)) return false;

    int iPos = m_iCurrentElem ? m_aElements[m_iCurrentElem].iNextSibling : m_aElements[m_iParentElem].iFirstChild;
    const bool anyName = !name || !*name;
    for (; iPos; iPos = m_aElements[iPos].iNextSibling) {
        if (anyName || TagName(iPos) == name) {
            m_iCurrentElem = iPos;
            return true;
        }
    }
    return false;
}

bool CXMLmarkup::IntoElem() {
    if (!m_iCurrentElem) FindElem(nullptr);
    if (!m_iCurrentElem) return false;
    m_iParentElem = m_iCurrentElem;
    m_iCurrentElem = 0;
    ++m_iDepth;
    return true;
}

bool CXMLmarkup::OutOfElem() {
    if (!m_iParentElem || m_iDepth <= 0) return false;
    m_iCurrentElem = m_iParentElem;
    m_iParentElem = m_aElements[m_iParentElem].iParent;
    --m_iDepth;
    return true;
}
