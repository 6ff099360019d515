// Fixed texts of the XML writer and reader: the writer's failure lines on
// the process's standard output, the reader's failure lines in the log, and
// the comment that marks a lost attribute.
#pragma once

namespace xmlmarkuptext {

// The encoding named in the declaration of every written document.
inline constexpr const char* kEncoding = "UTF-8";

// Writer failures.
inline constexpr const char* kErrCreateBuffer = "XMLMarkup :: Error creating the xml buffer";
inline constexpr const char* kErrCreateWriter = "XMLMarkup :: Error creating the xml writer";
inline constexpr const char* kErrStartDocument = "XMLMarkup :: Error at StartDocument";
inline constexpr const char* kErrAddElem = "XMLMarkup :: Error at AddElem";
inline constexpr const char* kErrAddChildElem = "XMLMarkup :: Error at AddChildElem";
inline constexpr const char* kErrAddAttrib = "XMLMarkup :: Error at AddAttrib";
inline constexpr const char* kErrChildAttribAttribute =
    "XMLMarkup :: Error at AddChildAttrib - could not write attribute";
inline constexpr const char* kErrChildAttribContent =
    "XMLMarkup :: Error at AddChildAttrib - could not write element content";
inline constexpr const char* kErrChildAttribEnd = "XMLMarkup :: Error at AddChildAttrib - could not end element";
inline constexpr const char* kErrEndChildContent =
    "XMLMarkup :: Error at EndChildElem - could not write element content";
inline constexpr const char* kErrEndChildEnd = "XMLMarkup :: Error at EndChildElem - could not end element";
inline constexpr const char* kErrAddComment = "XMLMarkup :: Error at AddComment";
inline constexpr const char* kErrEndGroup = "XMLMarkup :: Error at EndGroup";
inline constexpr const char* kErrEndElem = "XMLMarkup :: Error at EndElem";

// The comment written in place of an attribute that could not be written,
// followed by the attribute's name.
inline constexpr const char16_t* kAttributeNotInserted = u"Error: attribute not inserted: ";

// Reader failures (each followed by the reason where one is known), logged
// as warnings under this label.
inline constexpr const char16_t* kReaderLabel = u"XMLMarkup";
inline constexpr const char* kErrLoadRead = "XMLMarkup :: Error at Load - could not read the file";
inline constexpr const char* kErrLoadParse = "XMLMarkup :: Error at Load - document not parsed";
inline constexpr const char* kErrSetDocParse = "XMLMarkup :: Error at SetDoc - document not parsed";
inline constexpr const char* kErrSave = "XMLMarkup :: Error at Save - could not write the file";
// Joins a failure line and the parser's reason: "<line>: line <n>: <reason>".
inline constexpr const char* kReasonLine = ": line ";
inline constexpr const char* kReasonSeparator = ": ";

}  // namespace xmlmarkuptext
