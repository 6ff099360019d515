#include "ImageShiftPageRanges.h"

#include <vector>

#include "AllValueTypes.h"
#include "ConverterWords.h"
#include "DataStorage.h"
#include "KeyNames.h"
#include "KeyRegistrations.h"
#include "Log.h"
#include "TextUtils.h"
#include "ViewModelTexts.h"

namespace {

constexpr const char* kPageRangeKeys[CDataTypeImageShift::kPageRanges] = {
    vmkey::kImageShiftIndividualPagesPageRange1, vmkey::kImageShiftIndividualPagesPageRange2,
    vmkey::kImageShiftIndividualPagesPageRange3, vmkey::kImageShiftIndividualPagesPageRange4,
    vmkey::kImageShiftIndividualPagesPageRange5, vmkey::kImageShiftIndividualPagesPageRange6,
    vmkey::kImageShiftIndividualPagesPageRange7, vmkey::kImageShiftIndividualPagesPageRange8,
    vmkey::kImageShiftIndividualPagesPageRange9, vmkey::kImageShiftIndividualPagesPageRange10,
};

constexpr char kFieldSeparator[] = "#";
constexpr std::size_t kFields = 5;

bool Refuse(const std::u16string& value) {
    Log(1, 0, vmtext::kLabelPageRange, vmtext::kPageRangeRefused, value);
    return false;
}

}  // namespace

int PageRangeIndexOfKey(const std::string& key) {
    for (int i = 0; i < CDataTypeImageShift::kPageRanges; ++i) {
        if (key == kPageRangeKeys[i]) return i;
    }
    return 0;
}

bool ImageShiftPageRangesFromText(const ConverterContext& context, const std::u16string& value, int changeMode) {
    CDataTypeImageShift shift;
    context.store.GetData(ItemId::ImageShift, shift);
    ImageShiftPageRange& range = shift.m_aPageRanges[PageRangeIndexOfKey(context.key)];

    std::vector<std::string> fields;
    SplitString(Utf16ToUtf8(value), kFieldSeparator, fields, true);
    if (fields.size() < kFields) return Refuse(value);

    // Every shift is read before anything changes, so a bad number leaves
    // the setting as it was.
    double shifts[4] = {};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!RealFromText(Utf8ToUtf16(fields[i + 1]), shifts[i])) return Refuse(value);
    }
    range.m_strPages.Set(Utf8ToUtf16(fields[0]));
    range.m_dFrontHorizontal = shifts[0];
    range.m_dFrontVertical = shifts[1];
    range.m_dBackHorizontal = shifts[2];
    range.m_dBackVertical = shifts[3];
    return context.store.SetData(changeMode, ItemId::ImageShift, shift);
}

void RegisterDispatchKeys(KeyTable& table) {
    for (const char* key : kPageRangeKeys) table.AddSetter(key, &ImageShiftPageRangesFromText);
}
