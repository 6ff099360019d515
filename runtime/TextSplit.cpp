#include "TextSplit.h"

#include "CString.h"

namespace {

template <class Container>
int SplitInto(const std::string& text, const std::string& delimiter, Container& pieces, bool keepEmpty) {
    if (text.empty() || delimiter.empty()) return 0;
    size_t hit = text.find(delimiter);
    if (hit == std::string::npos) {
        pieces.push_back(text);
        return 1;
    }
    int appended = 0;
    size_t start = 0;
    auto add = [&](std::string piece) {
        if (!piece.empty() || keepEmpty) {
            pieces.push_back(std::move(piece));
            ++appended;
        }
    };
    while (hit != std::string::npos) {
        add(text.substr(start, hit - start));
        start = hit + delimiter.size();
        hit = text.find(delimiter, start);
    }
    add(text.substr(start));
    return appended;
}

}  // namespace

int SplitString(const std::string& text, const std::string& delimiter, std::list<std::string>& pieces,
                bool keepEmpty) {
    return SplitInto(text, delimiter, pieces, keepEmpty);
}

int SplitString(const std::string& text, const std::string& delimiter, std::vector<std::string>& pieces,
                bool keepEmpty) {
    return SplitInto(text, delimiter, pieces, keepEmpty);
}

std::vector<std::u16string> SplitLines(const std::u16string& text) {
    std::u16string unified = ReplaceAll(text, u"\r\n", u"\n");
    unified = ReplaceAll(std::move(unified), u"\u2028", u"\n");
    unified = ReplaceAll(std::move(unified), u"\r", u"\n");
    std::vector<std::u16string> lines;
    size_t start = 0;
    for (;;) {
        size_t lf = unified.find(u'\n', start);
        if (lf == std::u16string::npos) break;
        lines.push_back(unified.substr(start, lf - start));
        start = lf + 1;
    }
    lines.push_back(unified.substr(start));
    return lines;
}

std::u16string ReplaceAll(std::u16string text, const std::u16string& from, const std::u16string& to) {
    // An empty search text would match at every position without end.
    if (from.empty()) return text;
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::u16string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
    return text;
}

int CompareIgnoringCase(const std::u16string& a, const std::u16string& b) {
    const char16_t* pa = a.c_str();
    const char16_t* pb = b.c_str();
    for (;; ++pa, ++pb) {
        const int ca = WideToLower(*pa);
        const int cb = WideToLower(*pb);
        if (ca != cb || ca == 0) return ca - cb;
    }
}
