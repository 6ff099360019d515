// The system's own small XML parser and editor, for the profile files of
// the settings user interface (job-box destinations, colour modes).
//
// The whole document is one wide text; beside it an index of the elements
// holds their tag positions and their parent, first-child and next-sibling
// links. Two cursors move over the index: the parent element whose children
// are navigated and the current element among them. After SetDoc or Load
// both stand before the document: the first FindElem enters the root
// element without counting a depth, so OutOfElem at that level answers
// false.
//
// What it knows of XML, on purpose: only double-quoted attribute values;
// five entities (&lt; &amp; &gt; &apos; &quot;) and no character
// references; a ">" inside a quoted attribute value ends the start tag;
// processing instructions, comments, declarations and CDATA sections are
// skipped; text after the root element is not examined. Every scan is
// bounded by the document's length and nesting deeper than kMaxDepth is a
// parse error.
//
// An object belongs to one thread; Load and Save hold one process-wide lock
// while a file is read or written.
#pragma once

#include <vector>

#include "CString.h"
#include "IProfileMarkup.h"
#include "WinTypes.h"

class CXMLmarkup : public IProfileMarkup {
public:
    // One entry of the element index; positions are character indexes into
    // the document. Entry 0 stands for the document itself: its
    // iFirstChild is the root element.
    struct ElemPos {
        int iStartTagOpen = 0;   // the "<" of the start tag
        int iStartTagClose = 0;  // the ">" of the start tag
        int iEndTagOpen = 0;     // the "<" of the end tag; "/" of an empty element
        int iEndTagClose = 0;    // the ">" of the end tag; of an empty element its only ">"
        int iNextMarkup = 0;     // the first "<" after the element, or the document's length
        int iParent = 0;
        int iFirstChild = 0;
        int iNextSibling = 0;
    };

    // Elements nested deeper than this make the document a parse error.
    static constexpr int kMaxDepth = 256;

    CXMLmarkup();
    explicit CXMLmarkup(LPCWSTR text);
    // Copies document, depth, cursors and index; the error text starts
    // empty.
    CXMLmarkup(const CXMLmarkup& other);
    CXMLmarkup& operator=(const CXMLmarkup&) = delete;

    // ---- IProfileMarkup, in its slot order ----
    bool StartGroup(LPCWSTR name) override;
    bool EndGroup() override;
    bool AddElem(LPCWSTR name, LPCWSTR data) override;
    bool FindElem(LPCWSTR name) override;
    CString GetData() const override;
    bool IntoElem() override;
    bool OutOfElem() override;
    virtual ~CXMLmarkup();

    // Takes the text (null: empty) as the document and parses it; true when
    // a root element was found. A non-empty text that does not parse logs a
    // WARN line with the reason, which GetParseError keeps.
    bool SetDoc(LPCWSTR text);
    // Reads a UTF-8 file (Windows path) whole and parses it. A file that
    // cannot be read answers false and leaves the document as it was.
    bool Load(LPCWSTR path);
    // Writes the document as UTF-8 (no byte-order mark); false for an empty
    // document or a file that cannot be written.
    bool Save(LPCWSTR path) const;

    // The decoded value of the named double-quoted attribute of the current
    // element (with none, of the document's first tag); empty when absent.
    // A null or empty name answers the first attribute's name.
    CString GetAttrib(LPCWSTR name) const;
    // The name of the current element; empty when there is none.
    CString GetTagName() const;

    const CString& GetDoc() const { return m_strDocument; }
    const CString& GetParseError() const { return m_strParseError; }
    int GetDepth() const { return m_iDepth; }
    // The index, for checks of its consistency with the text.
    const std::vector<ElemPos>& Elements() const { return m_aElements; }
    int ElementCount() const { return m_iNextFreeElem; }

private:
    struct Token;
    class Tokenizer;

    bool ParseDocument(const CString& text);
    int ParseElement(int iParent, int depth);
    int NewEntry(int iParent);
    int FailParse(int iEntry, const char16_t* error, const CString& name);
    CString TagName(int iEntry) const;
    bool IsEmptyElement(int iEntry) const;
    CString DecodeText(int iFrom, int length) const;
    static CString EncodeText(const CString& text, bool attribute);
    void ShiftPositions(int iFrom, int delta, int iSkip);

    CString m_strDocument;
    CString m_strParseError;
    int m_iDepth = 0;
    std::vector<ElemPos> m_aElements;
    int m_iParentElem = 0;
    int m_iCurrentElem = 0;
    int m_iNextFreeElem = 0;
};
