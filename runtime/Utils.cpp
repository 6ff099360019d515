#include "Utils.h"

#include <vector>

#include "CodePages.h"
#include "ErrorMessages.h"
#include "LastError.h"
#include "Log.h"
#include "TextEncoding.h"
#include "UtilsTexts.h"

using namespace utilstext;

namespace {

constexpr BYTE kBel = 0x07;
constexpr int kUtf8Charset = 106;

bool IsHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

bool IsWordBreak(char16_t c) { return c == u'\t' || c == u' '; }

// The leading hexadecimal digits of `text` as a base-16 number (0 when none).
int HexToInt(const CString& text) {
    int value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        int digit;
        if (c >= u'0' && c <= u'9') digit = c - u'0';
        else if (c >= u'A' && c <= u'F') digit = c - u'A' + 10;
        else if (c >= u'a' && c <= u'f') digit = c - u'a' + 10;
        else break;
        value = value * 16 + digit;
    }
    return value;
}

bool EndsWith(const CString& text, char16_t c) {
    return !text.IsEmpty() && text[text.GetLength() - 1] == c;
}

// Whether a field ends with a double quote once its trailing line breaks
// are disregarded.
bool EndsWithQuoteBeforeBreaks(const CString& text) {
    int i = text.GetLength() - 1;
    while (i >= 0 && (text[i] == u'\r' || text[i] == u'\n')) --i;
    return i >= 0 && text[i] == u'"';
}

}  // namespace

CString CUtils::GetLastErrorText() {
    // Read first: any other system call could replace the code.
    const DWORD code = GetLastError();
    LPWSTR buffer = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM, nullptr, code, 0,
                                        reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    if (length == 0 || !buffer) return CString(kUnknownError);
    // System messages end with CR LF.
    std::u16string message(buffer, length);
    const size_t cr = message.find(u'\r');
    if (cr != std::u16string::npos) message.resize(cr);
    LocalFree(buffer);
    return CString(message.c_str());
}

CString CUtils::ByteArrayToString(const BYTE* bytes, int count) {
    CString result;
    if (bytes) {
        for (int i = 0; i < count; ++i) {
            result += static_cast<char16_t>(kBel);
            result.AppendFormat(u"%03d", static_cast<int>(bytes[i]));
        }
    }
    Log(LOG_INFO, 0, kLabelByteArrayToString, kFmtByteArrayToString, result);
    return result;
}

int CUtils::RemoveEscapeFromByteArray(BYTE* bytes, int count) {
    if (!bytes || count <= 0) return 0;
    int read = 0, write = 0;
    int escapesInRow = 0;
    while (read < count) {
        const BYTE b = bytes[read];
        if (b == kBel && read + 3 < count && bytes[read + 1] >= '0' && bytes[read + 1] <= '9') {
            // Only the first digit is checked; the value is kept to one byte.
            const int value = ((bytes[read + 1] - '0') * 10 + (bytes[read + 2] - '0')) * 10 + (bytes[read + 3] - '0');
            bytes[write] = static_cast<BYTE>(value);
            Log(LOG_INFO, 0, kLabelRemoveEscapeFromByteArray, kFmtRemoveEscapeFromByteArray, escapesInRow,
                static_cast<int>(bytes[write]));
            ++escapesInRow;
            ++write;
            read += 4;
        } else {
            bytes[write++] = b;
            escapesInRow = 0;
            ++read;
        }
    }
    return write;
}

void CUtils::DecodeHexString(CString& text, int charset) {
    const UINT codePage = charset == kUtf8Charset ? CP_UTF8 : CP_ACP;
    const int length = text.GetLength();
    std::vector<char> bytes;
    bytes.reserve(static_cast<size_t>(length));
    // Pairs at 0, 3, 6, ...: the character after each pair is a separator,
    // whatever it is.
    for (int p = 0; p < length; p += 3) {
        const CString piece = text.Mid(p, 2);
        const int value = HexToInt(piece) & 0xFF;
        bytes.push_back(static_cast<char>(value));
        Log(LOG_INFO, 0, kLabelDecodeHexString, kFmtDecodeHexString, piece, value);
    }
    if (bytes.empty()) return;
    const int count = static_cast<int>(bytes.size());
    const int needed = MultiByteToWideChar(codePage, 0, bytes.data(), count, nullptr, 0);
    if (needed <= 0) return;
    std::u16string wide(static_cast<size_t>(needed), u'\0');
    if (MultiByteToWideChar(codePage, 0, bytes.data(), count, wide.data(), needed) <= 0) return;
    text = CString(std::move(wide));
}

int CUtils::IsHexString(const CString& text) {
    int answer = 0;
    const int length = text.GetLength();
    if (length >= 3) {
        // Read as if a '-' stood in front: every group is then '-' and two
        // hexadecimal digits, and the groups must end with the text.
        const std::u16string grouped = u"-" + text.Str();
        answer = grouped.size() % 3 == 0 ? 1 : 0;
        for (size_t g = 0; answer && g < grouped.size(); g += 3) {
            if (grouped[g] != u'-' || !IsHexDigit(grouped[g + 1]) || !IsHexDigit(grouped[g + 2])) answer = 0;
        }
    }
    Log(LOG_INFO, 0, kLabelIsHexString, kFmtIsHexString, answer);
    return answer;
}

bool CUtils::IsNumeric(const CString& text) {
    for (char16_t c : text.Str())
        if (c < u'0' || c > u'9') return false;
    return true;
}

int CUtils::KeepDigits(CString& text) {
    std::u16string digits;
    for (char16_t c : text.Str())
        if (c >= u'0' && c <= u'9') digits += c;
    text = digits;
    return static_cast<int>(digits.size());
}

CString CUtils::IntToAscii(int value) {
    CString result;
    result.Format(u"%d", value);
    Log(LOG_INFO, 0, kLabelIntToAscii, kFmtReturnedText, result);
    return result;
}

int CUtils::GetNrOfWordsInString(const CString& text) {
    int count = 1;
    bool inBreak = false;
    for (char16_t c : text.Str()) {
        const bool isBreak = IsWordBreak(c);
        if (isBreak && !inBreak) ++count;
        inBreak = isBreak;
    }
    Log(LOG_INFO, 0, kLabelGetNrOfWordsInString, kFmtGetNrOfWordsInString, count);
    return count;
}

void CUtils::GetLastWordInString(const CString& text, CString& lastWord) {
    if (text.IsEmpty()) return;
    const size_t last = text.Str().find_last_of(u"\t ");
    lastWord = last == std::u16string::npos ? text : CString(text.Str().substr(last + 1));
    Log(LOG_INFO, 0, kLabelGetLastWordInString, kFmtGetLastWordInString, lastWord);
}

CString& CUtils::GetStringAfter(const CString& text, CString key, CString& result) {
    result.Empty();
    const int found = key.IsEmpty() ? 0 : text.Find(key.GetString());
    if (found >= 0) {
        result = text.Mid(found + key.GetLength());
        RemoveEnterFromString(result);
        result.TrimLeft();
    }
    return result;
}

void CUtils::GetStringBetweenQuotes(const CString& text, CString& result) {
    const int quote = text.Find(u'"');
    if (quote >= 0) {
        result = text.Mid(quote + 1);
        while (!result.IsEmpty()) {
            const char16_t last = result[result.GetLength() - 1];
            if (last != u'"' && last != u'\n' && last != u'\t' && last != u'\r' && last != u' ') break;
            result.Truncate(result.GetLength() - 1);
        }
    }
    Log(LOG_INFO, 0, kLabelGetStringBetweenQuotes, kFmtGetStringBetweenQuotes, result);
}

CString CUtils::RemoveQuotes(CString text) {
    text.Remove(u'"');
    Log(LOG_INFO, 0, kLabelRemoveQuotes, kFmtReturnedText, text);
    return text;
}

void CUtils::RemoveEnterFromString(CString& text) {
    text.Remove(u'\n');
    text.Remove(u'\r');
    Log(LOG_INFO, 0, kLabelRemoveEnterFromString, kFmtReturnedText, text);
}

int CUtils::Split(const CString& text, const CString& separator, CStringArray& items) {
    items.clear();
    if (!text.IsEmpty()) {
        const int length = text.GetLength();
        const int sepLength = separator.GetLength();
        bool added = false;
        int cut = 0;
        // An empty separator cuts nothing: the text stays one item.
        int hit = sepLength > 0 ? text.Find(separator.GetString(), 0) : -1;
        while (hit >= 0) {
            if (hit > cut) {
                items.push_back(text.Mid(cut, hit - cut));
                added = true;
            }
            cut = hit + sepLength;
            if (cut > length) break;
            hit = text.Find(separator.GetString(), cut);
        }
        if (added) items.push_back(text.Mid(cut));
        else items.push_back(text);
    }
    const int size = static_cast<int>(items.size());
    Log(LOG_INFO, 0, kLabelSplit, kFmtSplit, size);
    return size;
}

int CUtils::FixQuotesOnSplit(CStringArray& items, CString separator) {
    int start = -1;  // the latest item that opened a quoted field
    size_t i = 0;
    while (i < items.size()) {
        CString copy = items[i];
        RemoveEnterFromString(copy);
        if (copy.GetLength() > 0 && copy[0] == u'"') start = static_cast<int>(i);
        const bool escapedQuote = copy.GetLength() >= 2 && copy.Right(2) == u"\\\"";
        const bool closes = EndsWith(copy, u'"') && (copy.GetLength() == 1 || !escapedQuote) && start != -1 &&
                            start != static_cast<int>(i);
        if (closes) {
            const size_t target = static_cast<size_t>(start);
            while (target + 1 < items.size()) {
                items[target] += separator;
                items[target] += items[target + 1];
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(target + 1));
                // The joined item keeps its line breaks; the field is
                // complete once its text before them ends with the quote.
                if (EndsWithQuoteBeforeBreaks(items[target])) break;
            }
            i = target + 1;
            start = -1;
        } else {
            if (copy == u"\"\"") items[i].Empty();
            ++i;
        }
    }
    const int size = static_cast<int>(items.size());
    Log(LOG_INFO, 0, kLabelFixQuotesOnSplit, kFmtFixQuotesOnSplit, size);
    return size;
}

void DecodeHexString(std::u16string& text, int charset) {
    CString converted = WStringToCString(text);
    CUtils().DecodeHexString(converted, charset);
    text = CStringToWString(converted);
}

bool IsHexString(const std::u16string& text) { return CUtils().IsHexString(WStringToCString(text)) == 1; }
