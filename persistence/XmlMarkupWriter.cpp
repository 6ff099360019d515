// The writing side of XMLMarkup.
#include <string>
#include <string_view>

#include "TextEncoding.h"
#include "XmlMarkup.h"
#include "XmlMarkupSupport.h"
#include "XmlMarkupTexts.h"

namespace t = xmlmarkuptext;
using xmlmarkup::ReportFailure;

namespace {

const xmlChar* X(const std::string& text) { return reinterpret_cast<const xmlChar*>(text.c_str()); }

bool IsCommentText(std::u16string_view text) {
    return text.find(u"--") == std::u16string_view::npos && (text.empty() || text.back() != u'-') &&
           xmlmarkup::IsXmlText(text);
}

}  // namespace

// Name checks happen here rather than in libxml2, which writes any name it
// is given, well formed or not.
bool XMLMarkup::StartElement(std::u16string_view name) {
    if (!m_pWriter) return false;
    Utf16ToUtf8(name, m_strUtf8Name);
    if (!xmlmarkup::IsXmlName(m_strUtf8Name)) return false;
    return xmlTextWriterStartElement(m_pWriter, X(m_strUtf8Name)) >= 0;
}

bool XMLMarkup::WritePending() {
    if (m_strPendingContent.empty()) return true;
    // The content is dropped whether or not it can be written.
    const bool writable = m_pWriter && xmlmarkup::IsXmlText(m_strPendingContent);
    if (writable) Utf16ToUtf8(m_strPendingContent, m_strUtf8Text);
    m_strPendingContent.clear();
    if (!writable) return false;
    return xmlTextWriterWriteString(m_pWriter, X(m_strUtf8Text)) >= 0;
}

bool XMLMarkup::WriteAttribute(const std::string& name, std::u16string_view value) {
    if (!m_pWriter || !xmlmarkup::IsXmlName(name) || !xmlmarkup::IsXmlText(value)) return false;
    Utf16ToUtf8(value, m_strUtf8Text);
    return xmlTextWriterWriteAttribute(m_pWriter, X(name), X(m_strUtf8Text)) >= 0;
}

bool XMLMarkup::WriteComment(std::u16string_view text) {
    if (!m_pWriter || !IsCommentText(text)) return false;
    Utf16ToUtf8(text, m_strUtf8Text);
    return xmlTextWriterWriteComment(m_pWriter, X(m_strUtf8Text)) >= 0;
}

bool XMLMarkup::AddElem(std::u16string_view name) {
    bool ok = WritePending();
    ok = StartElement(name) && ok;
    if (!ok) ReportFailure(t::kErrAddElem);
    return ok;
}

bool XMLMarkup::StartGroup(std::u16string_view name) { return AddChildElem(name, std::u16string_view()); }

bool XMLMarkup::AddChildElem(std::u16string_view name, std::u16string_view text) {
    // Text still pending belongs to the element that is open now, not to
    // the one started here.
    bool ok = WritePending();
    ok = StartElement(name) && ok;
    if (!ok) {
        ReportFailure(t::kErrAddChildElem);
        return false;
    }
    if (!text.empty()) m_strPendingContent.assign(text);
    return true;
}

bool XMLMarkup::AddAttrib(std::u16string_view name, std::u16string_view value) {
    Utf16ToUtf8(name, m_strUtf8Name);
    if (WriteAttribute(m_strUtf8Name, value)) return true;
    ReportFailure(t::kErrAddAttrib);
    // The comment keeps the reader of the document informed; a name that
    // cannot stand in a comment leaves it out.
    WriteComment(t::kAttributeNotInserted + std::u16string(name));
    return false;
}

bool XMLMarkup::AddChildAttrib(std::u16string_view name, std::u16string_view value) {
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

bool XMLMarkup::AddComment(std::u16string_view text) {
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
