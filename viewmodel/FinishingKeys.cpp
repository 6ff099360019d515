// The finishing keys: stapling or perfect binding ("Binding"), the
// saddle-press strength, punching, folding, the first page inside, and
// trimming with its method and sizes. Staple, binding, punch and fold words
// go through the single codes of the finishing value types.
#include <string>

#include "AllValueTypes.h"
#include "ConverterWords.h"
#include "FieldConverters.h"
#include "FinishingCodeTables.h"
#include "FinishingTexts.h"
#include "KeyNames.h"
#include "KeyRegistrations.h"
#include "MeasureUnit.h"
#include "MeasurementSystem.h"
#include "NumberText.h"

namespace t = finishingtext;
using fieldconv::ReadValue;
using fieldconv::WriteValue;

namespace {

// The code of `word` in a code table; with several rows of that word the
// last one counts ("n left" is written as code 2, not 1).
template <class Row, std::size_t N>
bool CodeOfWord(const Row (&table)[N], const std::u16string& word, int& code) {
    bool found = false;
    for (const Row& row : table) {
        if (word == row.word) {
            code = row.code;
            found = true;
        }
    }
    return found;
}

template <class Row, std::size_t N>
bool WordOfCode(const Row (&table)[N], int code, std::u16string& word) {
    const Row* row = FindCodeRow(table, code);
    if (!row) return false;
    word = row->word;
    return true;
}

// ---- "Binding" ---------------------------------------------------------

bool GetBinding(const ConverterContext& context, std::u16string& value) {
    const auto binding = ReadValue<CDataTypePerfectBinding>(context.store);
    const auto staple = ReadValue<CDataTypeStaple>(context.store);
    if (binding.m_bPerfectBinding == 1) {
        int location = 0;
        binding.GetBindLocation(location);
        WordOfCode(kBindLocations, location, value);
    } else if (binding.m_bPerfectBinding == 0) {
        int type = 0;
        staple.GetStapleType(type);
        WordOfCode(kStapleCodes, type, value);
    }
    return false;
}

bool SetBinding(const ConverterContext& context, const std::u16string& value, int changeMode) {
    auto binding = ReadValue<CDataTypePerfectBinding>(context.store);
    auto staple = ReadValue<CDataTypeStaple>(context.store);
    int stapleType = 0;
    int location = 0;
    staple.GetStapleType(stapleType);
    binding.GetBindLocation(location);

    int code = 0;
    if (CodeOfWord(kStapleCodes, value, code)) {
        stapleType = code;
        location = 0;
    } else if (CodeOfWord(kBindLocations, value, code)) {
        location = code;
        stapleType = 0;
    }
    // The staple is one part of a two-item change: it never closes a batch
    // on its own.
    staple.SetStapleType(stapleType);
    WriteValue(context.store, CHANGEMODE_BATCH, staple);
    binding.SetBindLocation(location);
    return WriteValue(context.store, changeMode, binding);
}

// ---- "Punchhole", "Folding" -------------------------------------------------

bool GetPunchhole(const ConverterContext& context, std::u16string& value) {
    int type = 0;
    ReadValue<CDataTypePunchhole>(context.store).GetPunchType(type);
    if (type == 0 || !WordOfCode(kPunchCodes, type, value)) value = t::kPunchNone;
    return false;
}

bool SetPunchhole(const ConverterContext& context, const std::u16string& value, int changeMode) {
    auto punch = ReadValue<CDataTypePunchhole>(context.store);
    int type = t::kPunchAsInDocumentCode;
    CodeOfWord(kPunchCodes, value, type);
    punch.SetPunchType(type);
    return WriteValue(context.store, changeMode, punch);
}

bool GetFolding(const ConverterContext& context, std::u16string& value) {
    int type = 0;
    ReadValue<CDataTypeFolding>(context.store).GetFoldType(type, std::string(), 0);
    WordOfCode(kFoldCodes, type, value);
    return false;
}

bool SetFolding(const ConverterContext& context, const std::u16string& value, int changeMode) {
    auto folding = ReadValue<CDataTypeFolding>(context.store);
    int type = 0;
    CodeOfWord(kFoldCodes, value, type);
    folding.SetFoldType(type);
    return WriteValue(context.store, changeMode, folding);
}

// ---- "First page inside" ------------------------------------------------

bool GetFirstPageInside(const ConverterContext& context, std::u16string& value) {
    value = ReadValue<CDataTypePrintSide>(context.store).m_ePrintSide == 1 ? t::kFirstPageInsideOff
                                                                           : t::kFirstPageInsideOn;
    return false;
}

bool SetFirstPageInside(const ConverterContext& context, const std::u16string& value, int changeMode) {
    auto side = ReadValue<CDataTypePrintSide>(context.store);
    if (value == t::kFirstPageInsideOff) {
        side.m_ePrintSide = 1;
    } else if (value == t::kFirstPageInsideOn) {
        side.m_ePrintSide = 0;
    } else {
        return true;
    }
    return WriteValue(context.store, changeMode, side);
}

// ---- trimming -------------------------------------------------------------

const WordMap& TrimmingMethodWords() {
    static const WordMap words{{t::kTrimmingNone, 0}, {t::kTrimmingTrimSize, 1}, {t::kTrimmingFinishedSize, 2}};
    return words;
}

// Trim kind 0 is what method 1 ("TrimSize") stores and trim kind 1 what
// method 2 ("FinishedSize") stores, so the word read back selects the same
// method again.
bool GetTrimmingMethod(const ConverterContext& context, std::u16string& value) {
    const auto trimming = ReadValue<CDataTypeTrimming>(context.store);
    if (trimming.m_bNoTrimming == 1 && trimming.m_eTrimState == 2) {
        value = t::kTrimmingNone;
    } else if (trimming.m_bNoTrimming == 0) {
        if (trimming.m_eSizeKind == 0) value = t::kTrimmingTrimSize;
        else if (trimming.m_eSizeKind == 1) value = t::kTrimmingFinishedSize;
    }
    return false;
}

bool SetTrimmingMethod(const ConverterContext& context, const std::u16string& value, int changeMode) {
    auto trimming = ReadValue<CDataTypeTrimming>(context.store);
    int method = 0;
    if (TrimmingMethodWords().ToCode(value, method)) {
        trimming.m_eTrimmingMethod = static_cast<uint32_t>(method);
        trimming.RecalculateSizes();
    }
    return WriteValue(context.store, changeMode, trimming);
}

// Millimetres with one decimal where the user measures metric, else inches
// with two.
std::u16string LengthText(double millimetres) {
    if (IsMetric()) return FormatFixed(millimetres, t::kMetricDecimals);
    return FormatFixed(ConvertUnit(millimetres, MEASUREUNIT_MM, MEASUREUNIT_INCH), t::kInchDecimals);
}

// A length typed in the unit the getters show: inches are taken back to
// millimetres, so that writing back what was read keeps the size.
bool LengthFromText(const std::u16string& text, double& millimetres) {
    double length = 0.0;
    if (!RealFromText(text, length)) return false;
    millimetres = IsMetric() ? length : ConvertUnit(length, MEASUREUNIT_INCH, MEASUREUNIT_MM);
    return true;
}

bool GetTrimSizeLongEdge(const ConverterContext& context, std::u16string& value) {
    const auto trimming = ReadValue<CDataTypeTrimming>(context.store);
    value = LengthText(trimming.m_eSizeKind != 1 ? trimming.m_dTrimWidth : trimming.m_dCutWidth);
    return false;
}

bool GetTrimSizeShortEdge(const ConverterContext& context, std::u16string& value) {
    const auto trimming = ReadValue<CDataTypeTrimming>(context.store);
    value = LengthText(trimming.m_eSizeKind != 1 ? trimming.m_dTrimHeight : trimming.m_dCutHeight);
    return false;
}

bool SetTrimSizeLongEdge(const ConverterContext& context, const std::u16string& value, int changeMode) {
    double length = 0.0;
    if (!LengthFromText(value, length)) return false;
    auto trimming = ReadValue<CDataTypeTrimming>(context.store);
    trimming.m_dLongEdge = length;
    trimming.RecalculateSizes();
    return WriteValue(context.store, changeMode, trimming);
}

bool SetTrimSizeShortEdge(const ConverterContext& context, const std::u16string& value, int changeMode) {
    double length = 0.0;
    if (!LengthFromText(value, length)) return false;
    auto trimming = ReadValue<CDataTypeTrimming>(context.store);
    trimming.m_dShortEdge = length;
    trimming.RecalculateSizes();
    return WriteValue(context.store, changeMode, trimming);
}

}  // namespace

void RegisterFinishingKeys(KeyTable& table) {
    table.Add(vmkey::kBinding, GetBinding, SetBinding);
    table.Add(vmkey::kSaddlePressStrength,
              [](const ConverterContext& context, std::u16string& value) {
                  value = IntToText(ReadValue<CDataTypeStaple>(context.store).m_iSaddlePressStrength);
                  return false;
              },
              [](const ConverterContext& context, const std::u16string& value, int changeMode) {
                  auto staple = ReadValue<CDataTypeStaple>(context.store);
                  staple.m_iSaddlePressStrength = IntFromText(value);
                  return WriteValue(context.store, changeMode, staple);
              });
    table.Add(vmkey::kPunchhole, GetPunchhole, SetPunchhole);
    table.Add(vmkey::kFolding, GetFolding, SetFolding);
    table.Add(vmkey::kFirstPageInside, GetFirstPageInside, SetFirstPageInside);
    table.Add(vmkey::kTrimmingMethod, GetTrimmingMethod, SetTrimmingMethod);
    table.Add(vmkey::kTrimSizeLongEdge, GetTrimSizeLongEdge, SetTrimSizeLongEdge);
    table.Add(vmkey::kTrimSizeShortEdge, GetTrimSizeShortEdge, SetTrimSizeShortEdge);
}
