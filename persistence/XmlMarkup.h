// A small XML writer and reader over libxml2, one object for both roles.
//
// Writer: the document is written element by element into a memory buffer,
// as UTF-8 with the declaration <?xml version="1.0" encoding="UTF-8"?> and
// one blank of indentation per level. An element opened by AddChildElem
// keeps its text pending until AddChildAttrib (or EndChildElem) ends it, so
// that the attribute comes before the text. Pending text is always written
// into the element it was given for: starting another element or ending one
// by EndGroup or EndElem writes it first.
//
// Reader: a whole document is parsed from a file or from text and walked
// with a current-node cursor (element, text, comment or document node).
//
// Every failure prints one line on the process's standard output (never
// through the logger) and answers false; nothing is thrown. Names that are
// not XML names, texts holding characters XML cannot carry (control
// characters but tab, line feed and carriage return) and comments holding
// "--" or ending in "-" are refused that way, so a written document always
// stays well formed.
//
// An object belongs to one thread. libxml2 must have been initialised
// (xmlInitParser) before objects are used on several threads.
#pragma once

#include <string>
#include <string_view>

#include <libxml/tree.h>
#include <libxml/xmlwriter.h>

class XMLMarkup {
public:
    XMLMarkup();
    virtual ~XMLMarkup();
    XMLMarkup(const XMLMarkup&) = delete;
    XMLMarkup& operator=(const XMLMarkup&) = delete;

    // ---- writer ----
    // Starts an element (the root of a document).
    bool AddElem(std::u16string_view name);
    // Opens an element that later calls fill and EndGroup closes.
    bool StartGroup(std::u16string_view name);
    // Starts an element; a non-empty text becomes its pending content.
    bool AddChildElem(std::u16string_view name, std::u16string_view text);
    // One attribute on the element that is open. On failure a comment
    // "Error: attribute not inserted: <name>" is written instead.
    bool AddAttrib(std::u16string_view name, std::u16string_view value);
    // AddAttrib, then EndChildElem.
    bool AddChildAttrib(std::u16string_view name, std::u16string_view value);
    // Writes the pending content (escaped) and ends the innermost element.
    bool EndChildElem();
    bool AddComment(std::u16string_view text);
    // Ends the innermost open element.
    bool EndGroup();
    // Ends the document: closes every element still open.
    bool EndElem();
    // The UTF-8 text written so far (flushed first); never null, valid
    // while the object lives and until the next write.
    const char* GetBufferContent();

    // ---- reader ----
    // Parse a file (Windows path) or a text; the root element becomes the
    // current node. On failure no document is held and every cursor
    // operation answers false.
    bool Load(const std::u16string& path);
    bool SetDoc(const std::u16string& text);
    // Writes the parsed document to a file (Windows path) in its own
    // encoding.
    bool Save(const std::u16string& path) const;
    // The parsed document as text.
    bool GetDoc(std::string& text) const;

    // Current node = root element.
    bool ResetPos();
    // From the current node along its following siblings, the first element
    // of that name.
    bool FindElem(const std::u16string& name);
    // Among the current node's children, then among its following siblings,
    // the first element of that name.
    bool FindChildElem(const std::u16string& name);
    // Current node = its first child, of whatever kind.
    bool IntoElem();
    // Current node = its parent (the root's parent is the document node).
    bool OutOfElem();
    // The value of an attribute of the current element. An absent or empty
    // attribute answers false and leaves `value` as it was.
    bool GetAttrib(const std::u16string& name, std::u16string& value) const;
    // The same, empty when absent.
    std::u16string GetAttrib(const std::u16string& name) const;
    // The current node's text when its first child is a text node.
    bool GetData(std::u16string& text) const;
    // libxml2's name of the current node: the element's name, "text" or
    // "comment"; empty for the document node or when there is none.
    std::u16string GetNodeName() const;

protected:
    // Byte-for-byte comparison of the node's name with the UTF-8 form of
    // `name` (no namespace handling).
    static bool CompareName(const xmlNode* node, const std::string& utf8Name);

private:
    // Writer steps without their failure lines.
    bool WritePending();
    bool StartElement(std::u16string_view name);
    bool WriteAttribute(const std::string& name, std::u16string_view value);
    bool WriteComment(std::u16string_view text);
    bool EndPendingElement(const char* contentError, const char* endError);
    bool Parse(const std::string& bytes, const std::string& url, const char* encoding, const char* failureLine);
    void FreeDoc();

    std::u16string m_strPendingContent;
    // The UTF-8 forms of the name and of the text being written, kept so
    // that their storage is reused from call to call.
    std::string m_strUtf8Name;
    std::string m_strUtf8Text;
    xmlTextWriterPtr m_pWriter = nullptr;
    xmlBufferPtr m_pBuffer = nullptr;
    xmlDocPtr m_pDoc = nullptr;
    xmlNodePtr m_pCurrentNode = nullptr;
};
