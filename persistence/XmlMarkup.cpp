#include "XmlMarkup.h"

#include <cstdio>

#include <libxml/tree.h>

#include "XmlMarkupSupport.h"
#include "XmlMarkupTexts.h"

namespace t = xmlmarkuptext;

namespace xmlmarkup {

void ReportFailure(const std::string& line) {
    const std::string text = line + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

bool IsXmlText(std::u16string_view text) {
    for (char16_t ch : text) {
        if (ch < 0x20 && ch != u'\t' && ch != u'\n' && ch != u'\r') return false;
        if (ch == 0xFFFE || ch == 0xFFFF) return false;
    }
    return true;
}

bool IsXmlName(const std::string& utf8Name) {
    if (utf8Name.empty()) return false;
    return xmlValidateName(reinterpret_cast<const xmlChar*>(utf8Name.c_str()), 0) == 0;
}

bool NameEquals(const xmlNode* node, const std::string& utf8Name) {
    // A name with a NUL inside would otherwise match on its first part.
    if (!node || !node->name || utf8Name.find('\0') != std::string::npos) return false;
    return xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(utf8Name.c_str())) == 0;
}

std::string OneLine(const std::string& message) {
    std::string out;
    out.reserve(message.size());
    for (char ch : message) out += (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ? ' ' : ch;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace xmlmarkup

XMLMarkup::XMLMarkup() {
    m_pBuffer = xmlBufferCreate();
    if (!m_pBuffer) {
        xmlmarkup::ReportFailure(t::kErrCreateBuffer);
        return;
    }
    m_pWriter = xmlNewTextWriterMemory(m_pBuffer, 0);
    if (!m_pWriter) {
        xmlmarkup::ReportFailure(t::kErrCreateWriter);
        return;
    }
    if (xmlTextWriterStartDocument(m_pWriter, nullptr, t::kEncoding, nullptr) < 0) {
        // Indentation stays off: the document could not be started anyway.
        xmlmarkup::ReportFailure(t::kErrStartDocument);
        return;
    }
    xmlTextWriterSetIndent(m_pWriter, 1);
}

XMLMarkup::~XMLMarkup() {
    if (m_pWriter) xmlFreeTextWriter(m_pWriter);
    m_pWriter = nullptr;
    if (m_pBuffer) xmlBufferFree(m_pBuffer);
    m_pBuffer = nullptr;
    FreeDoc();
    m_strPendingContent.clear();
}

void XMLMarkup::FreeDoc() {
    if (m_pDoc) xmlFreeDoc(m_pDoc);
    m_pDoc = nullptr;
    m_pCurrentNode = nullptr;
}

bool XMLMarkup::CompareName(const xmlNode* node, const std::string& utf8Name) {
    return xmlmarkup::NameEquals(node, utf8Name);
}
