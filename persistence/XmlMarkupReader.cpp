// The reading side of XMLMarkup: parsing, the cursor and its reads.
#include <climits>
#include <string>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "Files.h"
#include "Log.h"
#include "TextEncoding.h"
#include "XmlMarkup.h"
#include "XmlMarkupSupport.h"
#include "XmlMarkupTexts.h"

namespace t = xmlmarkuptext;

namespace {

// A reading failure goes to the log: the library lives in the spooler and
// in applications, whose standard output is nobody's to write on.
void ReportFailure(const std::string& line) {
    Log(LOG_WARN, 0, t::kReaderLabel, u"%s", CString(Utf8ToUtf16(line)));
}

// libxml2's own messages go nowhere (the failure line carries the reason),
// and a document never makes the parser reach out to the network.
constexpr int kParseOptions = XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NONET;

// Keeps the parser's first error, which names the cause; later ones often
// only follow from it. The context's private pointer holds the text.
void KeepFirstError(void* data, xmlErrorPtr error) {
    auto* context = static_cast<xmlParserCtxtPtr>(data);
    if (!context || !error || error->level < XML_ERR_ERROR) return;
    auto* first = static_cast<std::string*>(context->_private);
    if (!first || !first->empty()) return;
    *first = std::string(t::kReasonLine) + std::to_string(error->line) + t::kReasonSeparator +
             xmlmarkup::OneLine(error->message ? error->message : "");
}

const xmlNode* FirstElementNamed(const xmlNode* node, const std::string& name) {
    for (; node; node = node->next)
        if (node->type == XML_ELEMENT_NODE && xmlmarkup::NameEquals(node, name)) return node;
    return nullptr;
}

}  // namespace

bool XMLMarkup::Parse(const std::string& bytes, const std::string& url, const char* encoding,
                      const char* failureLine) {
    FreeDoc();
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        ReportFailure(failureLine);
        return false;
    }
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (!context) {
        ReportFailure(failureLine);
        return false;
    }
    std::string firstError;
    context->_private = &firstError;
    if (context->sax) context->sax->serror = &KeepFirstError;
    xmlDocPtr doc = xmlCtxtReadMemory(context, bytes.data(), static_cast<int>(bytes.size()),
                                      url.empty() ? nullptr : url.c_str(), encoding, kParseOptions);
    if (doc && !xmlDocGetRootElement(doc)) {
        xmlFreeDoc(doc);
        doc = nullptr;
    }
    if (!doc) ReportFailure(failureLine + firstError);
    xmlFreeParserCtxt(context);
    if (!doc) return false;
    m_pDoc = doc;
    m_pCurrentNode = xmlDocGetRootElement(doc);
    return true;
}

bool XMLMarkup::Load(const std::u16string& path) {
    FreeDoc();
    std::string bytes;
    if (!host::files::ReadWholeFile(path, bytes)) {
        ReportFailure(std::string(t::kErrLoadRead) + t::kReasonSeparator + xmlmarkup::OneLine(Utf16ToUtf8(path)));
        return false;
    }
    // A file is read in the encoding its own declaration names.
    return Parse(bytes, Utf16ToUtf8(path), nullptr, t::kErrLoadParse);
}

bool XMLMarkup::SetDoc(const std::u16string& text) {
    // The bytes handed over are UTF-8 whatever the text's declaration says.
    return Parse(Utf16ToUtf8(text), std::string(), t::kEncoding, t::kErrSetDocParse);
}

bool XMLMarkup::Save(const std::u16string& path) const {
    std::string text;
    if (!GetDoc(text) || !host::files::WriteWholeFile(path, text)) {
        ReportFailure(std::string(t::kErrSave) + t::kReasonSeparator + xmlmarkup::OneLine(Utf16ToUtf8(path)));
        return false;
    }
    return true;
}

bool XMLMarkup::GetDoc(std::string& text) const {
    if (!m_pDoc) return false;
    xmlChar* memory = nullptr;
    int size = 0;
    xmlDocDumpMemory(m_pDoc, &memory, &size);
    if (!memory) return false;
    const bool dumped = size > 0;
    if (dumped) text.assign(reinterpret_cast<const char*>(memory), static_cast<size_t>(size));
    xmlFree(memory);
    return dumped;
}

bool XMLMarkup::ResetPos() {
    if (!m_pDoc) return false;
    xmlNodePtr root = xmlDocGetRootElement(m_pDoc);
    if (!root) return false;
    m_pCurrentNode = root;
    return true;
}

bool XMLMarkup::FindElem(const std::u16string& name) {
    if (!m_pCurrentNode) return false;
    const xmlNode* found = FirstElementNamed(m_pCurrentNode, Utf16ToUtf8(name));
    if (!found) return false;
    m_pCurrentNode = const_cast<xmlNodePtr>(found);
    return true;
}

bool XMLMarkup::FindChildElem(const std::u16string& name) {
    if (!m_pCurrentNode) return false;
    const std::string utf8 = Utf16ToUtf8(name);
    const xmlNode* found = FirstElementNamed(m_pCurrentNode->children, utf8);
    if (!found) found = FirstElementNamed(m_pCurrentNode->next, utf8);
    if (!found) return false;
    m_pCurrentNode = const_cast<xmlNodePtr>(found);
    return true;
}

bool XMLMarkup::IntoElem() {
    if (!m_pCurrentNode || !m_pCurrentNode->children) return false;
    m_pCurrentNode = m_pCurrentNode->children;
    return true;
}

bool XMLMarkup::OutOfElem() {
    if (!m_pCurrentNode || !m_pCurrentNode->parent) return false;
    m_pCurrentNode = m_pCurrentNode->parent;
    return true;
}

bool XMLMarkup::GetAttrib(const std::u16string& name, std::u16string& value) const {
    // Only element nodes have attributes; the document node has no such
    // field at all.
    if (!m_pCurrentNode || m_pCurrentNode->type != XML_ELEMENT_NODE) return false;
    const std::string utf8 = Utf16ToUtf8(name);
    for (const xmlAttr* attr = m_pCurrentNode->properties; attr; attr = attr->next) {
        if (attr->type != XML_ATTRIBUTE_NODE || !xmlmarkup::NameEquals(reinterpret_cast<const xmlNode*>(attr), utf8))
            continue;
        if (!attr->children) return false;
        // The whole value, also when entity references split it into
        // several nodes.
        xmlChar* text = xmlNodeListGetString(m_pDoc, attr->children, 1);
        if (!text) return false;
        std::string utf8Value(reinterpret_cast<const char*>(text));
        xmlFree(text);
        if (utf8Value.empty()) return false;
        value = Utf8ToUtf16(utf8Value);
        return true;
    }
    return false;
}

std::u16string XMLMarkup::GetAttrib(const std::u16string& name) const {
    std::u16string value;
    GetAttrib(name, value);
    return value;
}

bool XMLMarkup::GetData(std::u16string& text) const {
    if (!m_pCurrentNode) return false;
    const xmlNode* child = m_pCurrentNode->children;
    if (!child || child->type != XML_TEXT_NODE) return false;
    text = child->content ? Utf8ToUtf16(reinterpret_cast<const char*>(child->content)) : std::u16string();
    return true;
}

std::u16string XMLMarkup::GetNodeName() const {
    if (!m_pCurrentNode || m_pCurrentNode->type == XML_DOCUMENT_NODE || !m_pCurrentNode->name) return std::u16string();
    return Utf8ToUtf16(reinterpret_cast<const char*>(m_pCurrentNode->name));
}
