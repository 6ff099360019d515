// Texts of the application side of cadre-print: the messages about settings
// and the lines of the settings listing.
#pragma once

namespace settingstext {

inline constexpr const char* kCannotWritePrivatePart = "cannot write the plug-in's private DEVMODE part from the settings";
inline constexpr const char* kWarnApplicationPartSize =
    "the application's private part does not have the size the plug-in asked for; the job takes the printer's ("
    "application / plug-in: ";

// One-line errors about settings; keys and values are quoted.
inline constexpr const char* kUnknownKey = "unknown setting ";
inline constexpr const char* kValueGiven = " (value ";
inline constexpr const char* kSeeListing = "); cadre-print --settings lists the settings";
inline constexpr const char* kSetting = "setting ";
inline constexpr const char* kReadOnly = " cannot be set (value ";
inline constexpr const char* kGiven = " given); it is only read";
inline constexpr const char* kNotUtf8 = " has a value that is not UTF-8: ";
inline constexpr const char* kDoesNotTake = " does not take ";
inline constexpr const char* kReadsBack = " (it reads back ";
inline constexpr const char* kRefuses = " refuses ";
inline constexpr const char* kOutOfRange = " takes no ";
inline constexpr const char* kAccepts = " accepts ";

// The settings listing.
inline constexpr const char* kCommentPrefix = "# ";
inline constexpr const char* kCannotBeSet = "cannot be set";

// What a key accepts.
inline constexpr const char* kOneOf = "one of: ";
inline constexpr const char* kWordSeparator = ", ";
inline constexpr const char* kWholeNumber = "a whole number from ";
inline constexpr const char* kNumber = "a number";
inline constexpr const char* kTo = " to ";
inline constexpr const char* kTextUpTo = "a text of at most ";
inline constexpr const char* kCharacters = " characters";
inline constexpr const char* kJson = "a JSON text (see its value in cadre-print --settings)";
inline constexpr const char* kPageRange = "a page range \"pages#front x#front y#back x#back y\" with shifts in millimetres";
inline constexpr const char* kIgnored = "no value: the view model writes nothing for it";
inline constexpr const char* kAnyText = "a text (this command does not know the key's values)";
inline constexpr const char* kListEntries = "an entry of the list ";
inline constexpr const char* kListEmpty = " (empty on this printer)";

}  // namespace settingstext
