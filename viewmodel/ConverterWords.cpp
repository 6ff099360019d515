#include "ConverterWords.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <boost/lexical_cast.hpp>

#include "AllValueTypes.h"
#include "ConverterTexts.h"
#include "DataStorage.h"
#include "TextUtils.h"

int IntFromText(const std::u16string& text) { return WideToInt(text); }

std::u16string IntToText(int value) { return IntToWString(value); }

std::u16string TenthsToText(int tenths) { return IntToWString(tenths / 10); }

int TenthsFromText(const std::u16string& text) {
    const int64_t tenths = static_cast<int64_t>(IntFromText(text)) * 10;
    if (tenths > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (tenths < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(tenths);
}

bool RealFromText(const std::u16string& text, double& value) {
    // The number grammar is ASCII; any other unit makes the text no number
    // (narrowing it would let such a unit pass as a digit).
    std::string narrow;
    narrow.reserve(text.size());
    for (char16_t unit : text) {
        if (unit == 0 || unit > 0x7F) return false;
        narrow.push_back(static_cast<char>(unit));
    }
    double parsed = 0.0;
    if (!boost::conversion::try_lexical_convert(narrow, parsed)) return false;
    if (!std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

bool WordMap::ToCode(const std::u16string& word, int& code) const {
    for (const WordCode& entry : m_words) {
        if (word == entry.word) {
            code = entry.code;
            return true;
        }
    }
    return false;
}

bool WordMap::ToWord(int code, std::u16string& word) const {
    for (const WordCode& entry : m_words) {
        if (entry.code == code) {
            word = entry.word;
            return true;
        }
    }
    return false;
}

bool WordMap::Contains(const std::u16string& word) const {
    int unused = 0;
    return ToCode(word, unused);
}

namespace {

const WordMap& BarAlignmentWords() {
    static const WordMap words{
        {vmword::kTopAlignment, 2},   {vmword::kLeftAlignment, 0},   {vmword::kCenterAlignment, 1},
        {vmword::kRightAlignment, 2}, {vmword::kBottomAlignment, 0},
    };
    return words;
}

}  // namespace

bool BarAlignmentFromText(const std::u16string& text, int& alignment) {
    return BarAlignmentWords().ToCode(text, alignment);
}

std::u16string BarAlignmentToText(int position, int alignment) {
    static const char16_t* const kAlongTop[] = {vmword::kLeftAlignment, vmword::kCenterAlignment,
                                                vmword::kRightAlignment};
    static const char16_t* const kAlongSide[] = {vmword::kBottomAlignment, vmword::kCenterAlignment,
                                                 vmword::kTopAlignment};
    if (position < 0 || position > 3 || alignment < 0 || alignment > 2) return std::u16string();
    return position <= 1 ? kAlongTop[alignment] : kAlongSide[alignment];
}

namespace {

// 0 portrait, 1 landscape, -1 another stored value.
int DocumentOrientation(DataStorage& store) {
    CDataTypeOrientation orientation;
    store.GetData(ItemId::Orientation, orientation);
    if (orientation.m_eOrientation == 0) return 0;
    if (orientation.m_eOrientation == 1) return 1;
    return -1;
}

}  // namespace

void DefaultColorBarPlacement(DataStorage& store, CDataTypeCIBars& bars) {
    switch (DocumentOrientation(store)) {
        case 0:
            bars.m_eColorBarPosition = 2;
            bars.m_eColorBarAlignment = 1;
            break;
        case 1:
            bars.m_eColorBarPosition = 0;
            bars.m_eColorBarAlignment = 1;
            break;
        default:
            break;
    }
}

void DefaultInfoBarPlacement(DataStorage& store, CDataTypeCIBars& bars) {
    switch (DocumentOrientation(store)) {
        case 0:
            bars.m_eInfoBarPosition = 3;
            bars.m_eInfoBarAlignment = 1;
            break;
        case 1:
            bars.m_eInfoBarPosition = 1;
            bars.m_eInfoBarAlignment = 1;
            break;
        default:
            break;
    }
}
