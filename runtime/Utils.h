// String operations over CString: the system's text for the last error,
// quoting and unquoting, hexadecimal and decimal byte texts, word counting
// and splitting. The class holds no data; any instance will do.
#pragma once

#include <string>

#include "CString.h"
#include "WinTypes.h"

class CUtils {
public:
    CUtils() = default;
    virtual ~CUtils() = default;

    // The system's message for the calling thread's last error, without its
    // line break; "Unknown error" when the system has no text for it. Must
    // be the first system call after the failing one. Never logs.
    static CString GetLastErrorText();

    // Each byte as BEL followed by its value in three decimal digits.
    CString ByteArrayToString(const BYTE* bytes, int count);
    // Reads that form back in place; returns the new count.
    int RemoveEscapeFromByteArray(BYTE* bytes, int count);

    // Replaces `text`, pairs of hexadecimal digits with one separator between
    // pairs, by the text their bytes form: UTF-8 when `charset` is 106, else
    // the ANSI code page. Left as it is when the bytes give no text.
    void DecodeHexString(CString& text, int charset);
    // 1 for pairs of hexadecimal digits joined by '-' (at least two pairs).
    int IsHexString(const CString& text);

    bool IsNumeric(const CString& text);
    int KeepDigits(CString& text);
    CString IntToAscii(int value);

    int GetNrOfWordsInString(const CString& text);
    void GetLastWordInString(const CString& text, CString& lastWord);
    CString& GetStringAfter(const CString& text, CString key, CString& result);
    void GetStringBetweenQuotes(const CString& text, CString& result);
    CString RemoveQuotes(CString text);
    void RemoveEnterFromString(CString& text);

    int Split(const CString& text, const CString& separator, CStringArray& items);
    // Joins again the items of a split whose quoted field held the separator.
    int FixQuotesOnSplit(CStringArray& items, CString separator);
};

// The hexadecimal operations over standard wide strings.
void DecodeHexString(std::u16string& text, int charset);
bool IsHexString(const std::u16string& text);
