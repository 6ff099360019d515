// Fixed texts of CUtils: log labels and message formats.
#pragma once

namespace utilstext {

inline constexpr const char16_t* kUnknownError = u"Unknown error";

inline constexpr const char16_t* kLabelByteArrayToString = u"CUtils::ByteArrayToString";
inline constexpr const char16_t* kLabelRemoveEscapeFromByteArray = u"CUtils::RemoveEscapeFromByteArray";
inline constexpr const char16_t* kLabelDecodeHexString = u"CUtils::DecodeHexString";
inline constexpr const char16_t* kLabelIsHexString = u"CUtils::IsHexString";
inline constexpr const char16_t* kLabelIntToAscii = u"CUtils::IntToAscii";
inline constexpr const char16_t* kLabelGetNrOfWordsInString = u"CUtils::GetNrOfWordsInString";
inline constexpr const char16_t* kLabelGetLastWordInString = u"CUtils::GetLastWordInString";
inline constexpr const char16_t* kLabelGetStringBetweenQuotes = u"CUtils::GetStringBetweenQuotes";
inline constexpr const char16_t* kLabelRemoveQuotes = u"CUtils::RemoveQuotes";
inline constexpr const char16_t* kLabelRemoveEnterFromString = u"CUtils::RemoveEnterFromString";
inline constexpr const char16_t* kLabelSplit = u"CUtils::Split";
inline constexpr const char16_t* kLabelFixQuotesOnSplit = u"CUtils::FixQuotesOnSplit";

inline constexpr const char16_t* kFmtByteArrayToString = u"strResult: %s ";
inline constexpr const char16_t* kFmtDecodeHexString = u"Converted: %s to Ascii: %d";
inline constexpr const char16_t* kFmtFixQuotesOnSplit = u"New size : %d";
inline constexpr const char16_t* kFmtGetLastWordInString = u"strLastWord : %s";
inline constexpr const char16_t* kFmtGetNrOfWordsInString = u"Returned : %d";
inline constexpr const char16_t* kFmtGetStringBetweenQuotes = u"strBetweenQuotes : %s";
inline constexpr const char16_t* kFmtReturnedText = u"Returned: %s";  // IntToAscii, RemoveEnterFromString, RemoveQuotes
inline constexpr const char16_t* kFmtIsHexString = u"bIsHexString: %d";
inline constexpr const char16_t* kFmtRemoveEscapeFromByteArray = u"bpSrc[%d]: %d";
inline constexpr const char16_t* kFmtSplit = u"Splitted array has size : %d";

}  // namespace utilstext
