// The writing side of XMLMarkup.
#include <string>

#include "TextEncoding.h"
#include "XmlMarkup.h"
#include "XmlMarkupSupport.h"
#include "XmlMarkupTexts.h"

namespace t = xmlmarkuptext;
using xmlmarkup::ReportFailure;

namespace {

const xmlChar* X(const std::string& text) { return reinterpret_cast<const xmlChar*>(text.c_str()); }

// Name checks happen here rather than in libxml2, which writes any name it
// is given, well formed or not.
bool StartElement(xmlTextWriterPtr writer, const std::u16string& name) {
    if (!writer) return false;
    const std::string utf8 = Utf16ToUtf8(name);
    if (!xmlmarkup::IsXmlName(utf8)) return false;
    return xmlTextWriterStartElement(writer, X(utf8)) >= 0;
}

bool IsCommentText(const std::u16string& text) {
    return text.find(u"--") == std::u16string::npos && (text.empty() || text.back() != u'-') &&
           xmlmarkup::IsXmlText(text);
}

}  // namespace

bool XMLMarkup::WritePending() {
    if (m_strPendingContent.empty()) return true;
    const std::u16string content = m_strPendingContent;
    m_strPendingContent.clear();
    if (!m_pWriter || !xmlmarkup::IsXmlText(content)) return false;
    return xmlTextWriterWriteString(m_pWriter, X(Utf16ToUtf8(content))) >= 0;
}

bool XMLMarkup::WriteAttribute(const std::string& name, const std::u16string& value) {
    if (!m_pWriter || !xmlmarkup::IsXmlName(name) || !xmlmarkup::IsXmlText(value)) return false;
    return xmlTextWriterWriteAttribute(m_pWriter, X(name), X(Utf16ToUtf8(value))) >= 0;
}

bool XMLMarkup::WriteComment(const std::u16string& text) {
    if (!m_pWriter || !IsCommentText(text)) return false;
    return xmlTextWriterWriteComment(m_pWriter, X(Utf16ToUtf8(text))) >= 0;
}

bool XMLMarkup::AddElem(const std::u16string& name) {
    bool ok = WritePending();
    ok = StartElement(m_pWriter, name) && ok;
    if (!ok) ReportFailure(t::kErrAddElem);
    return ok;
}

bool XMLMarkup::StartGroup(const std::u16string& name) { return AddChildElem(name, std::u16string()); }

bool XMLMarkup::AddChildElem(const std::u16string& name, const std::u16string& text) {
    // Text still pending belongs to the element that is open now, not to
    // the one started here.
    bool ok = WritePending();
    ok = StartElement(m_pWriter, name) && ok;
    if (!ok) {
        ReportFailure(t::kErrAddChildElem);
        return false;
    }
    if (!text.empty()) m_strPendingContent = text;
    return true;
}

bool XMLMarkup::AddAttrib(const std::u16string& name, const std::u16string& value) {
    const std::string utf8Name = Utf16ToUtf8(name);
    if (WriteAttribute(utf8Name, value)) return true;
    ReportFailure(t::kErrAddAttrib);
    // The comment keeps the reader of the document informed; a name that
    // cannot stand in a comment leaves it out.
    WriteComment(t::kAttributeNotInserted + name);
    return false;
}

bool XMLMarkup::AddChildAttrib(const std::u16string& name, const std::u16string& value) {
    if (!AddAttrib(name, value)) {
        ReportFailure(t::kErrChildAttribAttribute);
        return false;
    }
    return EndPendingElement(t::kErrChildAttribContent, t::kErrChildAttribEnd);
}

bool XMLMarkup::EndChildElem() { return EndPendingElement(t::kErrEndChildContent, t::kErrEndChildEnd); }

bool XMLMarkup::EndPendingElement(const char* contentError, const char* endError) {
    if (!WritePending()) {
        ReportFailure(contentError);
        return false;
    }
    if (!m_pWriter || xmlTextWriterEndElement(m_pWriter) < 0) {
        ReportFailure(endError);
        return false;
    }
    return true;
}

bool XMLMarkup::AddComment(const std::u16string& text) {
    if (WriteComment(text)) return true;
    ReportFailure(t::kErrAddComment);
    return false;
}

bool XMLMarkup::EndGroup() {
    bool ok = WritePending();
    ok = m_pWriter && xmlTextWriterEndElement(m_pWriter) >= 0 && ok;
    if (!ok) ReportFailure(t::kErrEndGroup);
    return ok;
}

bool XMLMarkup::EndElem() {
    bool ok = WritePending();
    ok = m_pWriter && xmlTextWriterEndDocument(m_pWriter) >= 0 && ok;
    if (!ok) ReportFailure(t::kErrEndElem);
    return ok;
}

const char* XMLMarkup::GetBufferContent() {
    if (m_pWriter) xmlTextWriterFlush(m_pWriter);
    if (!m_pBuffer) return "";
    const xmlChar* content = xmlBufferContent(m_pBuffer);
    return content ? reinterpret_cast<const char*>(content) : "";
}
