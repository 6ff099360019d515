// Fixed texts of the profile XML parser: its two character sets, the parse
// errors, the entities it decodes and encodes, the forms of an added
// element, the file modes and its log lines.
#pragma once

namespace xmlprofiletext {

// Characters skipped between tokens, and characters that end a name token
// (each is a token of its own).
inline constexpr const char16_t* kWhitespace = u" \t\n\r";
inline constexpr const char16_t* kDelimiters = u"<>=\\/?!";

// Parse errors ("%s": the element's name).
inline constexpr const char16_t* kElementTagNotFound = u"Element tag not found";
inline constexpr const char16_t* kAbruptEndWithinTag = u"Abrupt end within tag";
inline constexpr const char16_t* kTagStartsWithQuote = u"Tag starts with quote";
inline constexpr const char16_t* kEndOfTagNotFound = u"End of tag not found";
inline constexpr const char16_t* kEndTagNotFound = u"End tag of %s element not found";
inline constexpr const char16_t* kExpectingEndTag = u"Expecting end tag of element %s";
inline constexpr const char16_t* kEndTagDoesNotCorrespond = u"End tag does not correspond to %s";
inline constexpr const char16_t* kEndTagNotCompleted = u"End tag not completed for element %s";
// Deeper nesting than the parser follows.
inline constexpr const char16_t* kNestedTooDeeply = u"Element %s nested too deeply";

// The end texts of the markup the parser skips.
inline constexpr const char16_t* kEndProcessingInstruction = u"?>";
inline constexpr const char16_t* kEndCharacterData = u"]]>";
inline constexpr const char16_t* kEndComment = u"-->";
inline constexpr const char16_t* kEndDeclaration = u">";
inline constexpr const char16_t* kCharacterDataStart = u"![CDATA[";

// The entities decoded in content and attribute values, with their
// characters.
struct Entity {
    const char16_t* text;
    char16_t ch;
};
inline constexpr Entity kEntities[] = {
    {u"&lt;", u'<'}, {u"&amp;", u'&'}, {u"&gt;", u'>'}, {u"&apos;", u'\''}, {u"&quot;", u'"'},
};

// An added element: with data, and without.
inline constexpr const char16_t* kElementWithData = u"<%s>%s</%s>\r\n";
inline constexpr const char16_t* kEmptyElement = u"<%s/>\r\n";
// What replaces the "/" of an empty parent that receives its first child
// (then the child, then this and the parent's name).
inline constexpr const char16_t* kOpenEmptyParent = u">\r\n";
inline constexpr const char16_t* kEndTagOpen = u"</";

// The file mode of a whole-file write (created or emptied).
inline constexpr const char* kWriteMode = "w+b";

// Log lines.
inline constexpr const char16_t* kLabelSetDoc = u"CXMLmarkup::SetDoc";
inline constexpr const char16_t* kLabelLoad = u"CXMLmarkup::Load";
inline constexpr const char16_t* kLabelSave = u"CXMLmarkup::Save";
inline constexpr const char16_t* kNotParsed = u"Document not parsed: %s";
inline constexpr const char16_t* kNoRootElement = u"no root element";
inline constexpr const char16_t* kCannotRead = u"File could not be read: %s";
inline constexpr const char16_t* kCannotWrite = u"File could not be written: %s";

}  // namespace xmlprofiletext
