// Exact texts of the media feature block: the PostScript that sets the
// properties of a catalog medium on the page device, and the log line of a
// block that does not fit the used-media setting.
#pragma once

namespace MediaFeatureTexts {

// The three lines of the block; each ends with CR LF.
constexpr const char16_t* kBeginFeature = u"%%BeginFeature: *Media settings\r\n";
constexpr const char16_t* kSetMediaWhere = u"/setmedia where {pop ";
constexpr const char16_t* kSetMediaElse = u" setmedia} {";
constexpr const char16_t* kSetPageDeviceEnd = u" setpagedevice} ifelse\r\n";
constexpr const char16_t* kEndFeature = u"%%EndFeature\r\n";

// The dictionary, key by key in this order.
constexpr const char16_t* kDictBegin = u"<< ";
constexpr const char16_t* kMediaType = u"/MediaType (";
constexpr const char16_t* kMediaColor = u"/MediaColor (";
constexpr const char16_t* kMediaWeight = u"/MediaWeight ";
constexpr const char16_t* kInsertSheet = u"/InsertSheet ";
constexpr const char16_t* kMediaName = u"/MediaName (";
constexpr const char16_t* kPrePunchMedia = u"/PrePunchMedia ";
constexpr const char16_t* kTabMedia = u"/TabMedia (";
constexpr const char16_t* kCycleLength = u"/CycleLength ";
constexpr const char16_t* kDictEnd = u">>";
constexpr const char16_t* kStringEnd = u") ";
constexpr const char16_t* kNumberEnd = u" ";

constexpr const char16_t* kTrue = u"true";
constexpr const char16_t* kFalse = u"false";
constexpr const char16_t* kTabInclusive = u"Tab inclusive";
constexpr const char16_t* kNoTab = u"None";

// String escapes, applied in this order so that the backslashes put before
// the parentheses are not doubled again.
constexpr const char16_t* kBackslash = u"\\";
constexpr const char16_t* kEscapedBackslash = u"\\\\";
constexpr const char16_t* kOpenParen = u"(";
constexpr const char16_t* kEscapedOpenParen = u"\\(";
constexpr const char16_t* kCloseParen = u")";
constexpr const char16_t* kEscapedCloseParen = u"\\)";

// A block longer than the used-media setting holds is not stored: cut, it
// would end inside a procedure and break the page it is written into.
constexpr const char16_t* kStoreLabel = u"CDataTypeUsedMedia::SetMediaFeature";
constexpr const char16_t* kTooLong =
    u"Media feature of %d characters exceeds the %d characters of the used media setting; no media feature is stored.";

}  // namespace MediaFeatureTexts
