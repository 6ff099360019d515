// Image shift and alignment keys: the shift mode, the front and back shifts
// (also shown under the "Cover and Body" names, which read the same
// fields), the getters of the ten page-range keys (their setter belongs to
// the dispatch), and the horizontal and vertical image alignment.
#include <locale>
#include <sstream>
#include <string>

#include "AllValueTypes.h"
#include "ConverterWords.h"
#include "DataStorage.h"
#include "FieldConverters.h"
#include "ImageShiftKeyTexts.h"
#include "ImageShiftPageRanges.h"
#include "KeyNames.h"
#include "KeyRegistrations.h"
#include "TextUtils.h"

namespace {

namespace it = imageshifttext;
using fieldconv::ReadValue;
using fieldconv::WordGetter;
using fieldconv::WordSetter;
using fieldconv::WriteValue;

const WordMap& ModeWords() {
    static const WordMap words{{it::kPrinterDefault, 0},   {it::kIndependent, 1},     {it::kBackAsFront, 2},
                               {it::kBackMirrorsFront, 3}, {it::kIndividualPages, 4}, {it::kCoverAndBody, 5}};
    return words;
}
const WordMap& XAlignmentWords() {
    static const WordMap words{
        {it::kCenterAlignment, 0}, {it::kLeftAlignment, 1}, {it::kRightAlignment, 2}, {it::kSpineAlignment, 5}};
    return words;
}
const WordMap& YAlignmentWords() {
    static const WordMap words{
        {it::kCenterAlignment, 0}, {it::kTopAlignment, 3}, {it::kBottomAlignment, 4}, {it::kSpineAlignment, 5}};
    return words;
}

// A real number as a classic-locale stream writes it by default: up to six
// significant digits, no trailing zeros, exponent form for very large and
// very small values.
std::u16string RealToText(double value) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << value;
    return StringToWString(stream.str());
}

// Which of the four shifts a shift key names; -1 for another key.
enum Shift { kFrontHorizontal, kFrontVertical, kBackHorizontal, kBackVertical };

int ShiftOfKey(const std::string& key) {
    if (key == vmkey::kFrontHorizontalImageShift || key == vmkey::kCoverAndBodyFrontHorizontalImageShift) {
        return kFrontHorizontal;
    }
    if (key == vmkey::kFrontVerticalImageShift || key == vmkey::kCoverAndBodyFrontVerticalImageShift) {
        return kFrontVertical;
    }
    if (key == vmkey::kBackHorizontalImageShift || key == vmkey::kCoverAndBodyBackHorizontalImageShift) {
        return kBackHorizontal;
    }
    if (key == vmkey::kBackVerticalImageShift || key == vmkey::kCoverAndBodyBackVerticalImageShift) {
        return kBackVertical;
    }
    return -1;
}

// The "Cover and Body" keys deliberately show the front and back shifts:
// the cover-and-body fields are carried but not offered.
bool GetShift(const ConverterContext& c, std::u16string& value) {
    const CDataTypeImageShift shift = ReadValue<CDataTypeImageShift>(c.store);
    switch (ShiftOfKey(c.key)) {
        case kFrontHorizontal: value = RealToText(shift.m_dFrontHorizontal); break;
        case kFrontVertical: value = RealToText(shift.m_dFrontVertical); break;
        case kBackHorizontal: value = RealToText(shift.m_dBackHorizontal); break;
        case kBackVertical: value = RealToText(shift.m_dBackVertical); break;
        default: break;
    }
    return false;
}

// A text that is not a plain real number is refused and nothing written.
bool SetShift(const ConverterContext& c, const std::u16string& value, int changeMode) {
    double number = 0.0;
    if (!RealFromText(value, number)) return false;
    CDataTypeImageShift shift = ReadValue<CDataTypeImageShift>(c.store);
    switch (ShiftOfKey(c.key)) {
        case kFrontHorizontal: shift.m_dFrontHorizontal = number; break;
        case kFrontVertical: shift.m_dFrontVertical = number; break;
        case kBackHorizontal: shift.m_dBackHorizontal = number; break;
        case kBackVertical: shift.m_dBackVertical = number; break;
        default: return false;
    }
    return WriteValue(c.store, changeMode, shift);
}

// "pages#front h#front v#back h#back v", the form the page-range setter
// reads back; no text for an entry without pages.
bool GetPageRange(const ConverterContext& c, std::u16string& value) {
    const CDataTypeImageShift shift = ReadValue<CDataTypeImageShift>(c.store);
    const ImageShiftPageRange& range = shift.m_aPageRanges[PageRangeIndexOfKey(c.key)];
    const std::u16string pages = range.m_strPages.Get();
    if (pages.empty()) return false;
    std::u16string text = pages;
    for (double number : {range.m_dFrontHorizontal, range.m_dFrontVertical, range.m_dBackHorizontal,
                          range.m_dBackVertical}) {
        text += it::kPageRangeSeparator;
        text += RealToText(number);
    }
    value = text;
    return false;
}

constexpr const char* kShiftKeys[] = {vmkey::kFrontHorizontalImageShift, vmkey::kFrontVerticalImageShift,
                                      vmkey::kBackHorizontalImageShift, vmkey::kBackVerticalImageShift};
constexpr const char* kCoverAndBodyKeys[] = {
    vmkey::kCoverAndBodyFrontHorizontalImageShift, vmkey::kCoverAndBodyFrontVerticalImageShift,
    vmkey::kCoverAndBodyBackHorizontalImageShift, vmkey::kCoverAndBodyBackVerticalImageShift};
constexpr const char* kPageRangeKeys[] = {
    vmkey::kImageShiftIndividualPagesPageRange1, vmkey::kImageShiftIndividualPagesPageRange2,
    vmkey::kImageShiftIndividualPagesPageRange3, vmkey::kImageShiftIndividualPagesPageRange4,
    vmkey::kImageShiftIndividualPagesPageRange5, vmkey::kImageShiftIndividualPagesPageRange6,
    vmkey::kImageShiftIndividualPagesPageRange7, vmkey::kImageShiftIndividualPagesPageRange8,
    vmkey::kImageShiftIndividualPagesPageRange9, vmkey::kImageShiftIndividualPagesPageRange10};

}  // namespace

void RegisterImageShiftKeys(KeyTable& table) {
    table.Add(vmkey::kImageShift,
              WordGetter<CDataTypeImageShift>(ModeWords(),
                                              [](const CDataTypeImageShift& v) { return int(v.m_eImageShiftMode); }),
              WordSetter<CDataTypeImageShift>(ModeWords(), UnknownWord::Kept, 0,
                                              [](CDataTypeImageShift& v, int code) { v.m_eImageShiftMode = code; }));
    for (const char* key : kShiftKeys) table.Add(key, GetShift, SetShift);
    for (const char* key : kCoverAndBodyKeys) table.AddGetter(key, GetShift);
    for (const char* key : kPageRangeKeys) table.AddGetter(key, GetPageRange);
    table.Add(vmkey::kXImageAlignment,
              WordGetter<CDataTypeImageAlignment>(
                  XAlignmentWords(), [](const CDataTypeImageAlignment& v) { return int(v.m_eXAlignment); }),
              WordSetter<CDataTypeImageAlignment>(XAlignmentWords(), UnknownWord::Kept, 0,
                                                  [](CDataTypeImageAlignment& v, int code) { v.m_eXAlignment = code; }));
    table.Add(vmkey::kYImageAlignment,
              WordGetter<CDataTypeImageAlignment>(
                  YAlignmentWords(), [](const CDataTypeImageAlignment& v) { return int(v.m_eYAlignment); }),
              WordSetter<CDataTypeImageAlignment>(YAlignmentWords(), UnknownWord::Kept, 0,
                                                  [](CDataTypeImageAlignment& v, int code) { v.m_eYAlignment = code; }));
}
