#include "Log.h"
#include "NumberText.h"
#include "ResourceWriters.h"
#include "TicketTexts.h"

namespace t = tickettext;

std::u16string ProcessResourceId(int processNumber) { return t::kProcessIdPrefix + IntToWString(processNumber); }

std::u16string ProductId(int processNumber) { return t::kProductPrefix + IntToWString(processNumber); }

std::u16string RunIndexText(int16_t rangeMin, int16_t rangeMax) {
    const int low = rangeMin >= 0 ? rangeMin - 1 : rangeMin;
    const int high = rangeMax >= 0 ? rangeMax - 1 : rangeMax;
    if (low == high) return IntToWString(low);
    return IntToWString(low) + t::kRunIndexSeparator + IntToWString(high);
}

namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::u16string JdfText(const std::u16string& text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsHighSurrogate(c)) {
            if (i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
                out.push_back(c);
                out.push_back(text[++i]);
            }
            continue;
        }
        if (IsLowSurrogate(c)) continue;
        if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') continue;
        if (c == 0xFFFE || c == 0xFFFF) continue;
        out.push_back(c);
    }
    if (out.size() != text.size()) Log(LOG_INFO, 0, t::kLabelText, t::kTextCleaned, out);
    return out;
}
