// Layout, booklet and preview keys: orientation, paper size, binding edge,
// layout kind and pages per sheet, booklet turn edge, plexity, scaling,
// mirroring, rotation, and the five preview keys derived from other keys'
// texts.
#include <cmath>
#include <limits>
#include <string>

#include "AllValueTypes.h"
#include "ConverterWords.h"
#include "DataModel.h"
#include "DataStorage.h"
#include "FieldConverters.h"
#include "KeyNames.h"
#include "KeyRegistrations.h"
#include "LayoutKeyTexts.h"
#include "PaperTables.h"
#include "PreviewDerivation.h"

namespace {

namespace lt = layouttext;
using fieldconv::ReadValue;
using fieldconv::WordGetter;
using fieldconv::WordSetter;
using fieldconv::WriteValue;

// ---- vocabularies --------------------------------------------------------

const WordMap& OrientationWords() {
    static const WordMap words{{lt::kPortrait, 0}, {lt::kLandscape, 1}};
    return words;
}
const WordMap& BindingEdgeWords() {
    static const WordMap words{{lt::kLongEdge, 0}, {lt::kShortEdge, 1}};
    return words;
}
const WordMap& TurnEdgeWords() {
    static const WordMap words{{lt::kTurnLeft, 0}, {lt::kTurnTop, 1}, {lt::kTurnRight, 2}, {lt::kTurnBottom, 3}};
    return words;
}
const WordMap& PlexityWords() {
    static const WordMap words{{lt::kSimplex, 0}, {lt::kDuplex, 1}, {lt::kAsInDocument, 2}};
    return words;
}
const WordMap& AsInDocumentWords() {
    static const WordMap words{{lt::kFalse, 0}, {lt::kTrue, 1}};
    return words;
}
const WordMap& MirroredWords() {
    static const WordMap words{{lt::kYes, 0}, {lt::kNo, 1}};
    return words;
}
const WordMap& RotateWords() {
    static const WordMap words{{lt::kRotate180On, 0}, {lt::kRotate180Off, 1}};
    return words;
}

// The layout kind of each pages-per-sheet code (6 and 8 have none).
const WordMap& LayoutWords() {
    static const WordMap words{{lt::kLayoutNormal, 0},       {lt::kLayoutMultipleUp, 1}, {lt::kLayoutMultipleUp, 2},
                           {lt::kLayoutMultipleUp, 3},   {lt::kLayoutMultipleUp, 4}, {lt::kLayoutMultipleUp, 5},
                           {lt::kLayoutXylBooklet, 7},   {lt::kLayoutSameUp, 9},     {lt::kLayoutSameUp, 10},
                           {lt::kLayoutSameUp, 11},      {lt::kLayoutSameUp, 12},    {lt::kLayoutSameUp, 13},
                           {lt::kLayoutSameUpFlipped, 14}};
    return words;
}
// The page count word of each code.
const WordMap& PagesPerSheetWords() {
    static const WordMap words{{lt::kPages1Up, 0},  {lt::kPages2Up, 1},  {lt::kPages4Up, 2},
                                  {lt::kPages6Up, 3},  {lt::kPages9Up, 4},  {lt::kPages16Up, 5},
                                  {lt::kLayoutXylBooklet, 7}, {lt::kPages2Up, 9},  {lt::kPages4Up, 10},
                                  {lt::kPages6Up, 11}, {lt::kPages9Up, 12}, {lt::kPages16Up, 13},
                                  {lt::kPages2Up, 14}};
    return words;
}
// The page counts by their rank among the "n-up" words (0 for 1-up).
const WordMap& PageCountRanks() {
    static const WordMap words{{lt::kPages1Up, 0}, {lt::kPages2Up, 1}, {lt::kPages4Up, 2},
                              {lt::kPages6Up, 3}, {lt::kPages9Up, 4}, {lt::kPages16Up, 5}};
    return words;
}

constexpr uint32_t kBookletCode = 7;
constexpr uint32_t kSameUpFlippedCode = 14;

// ---- helpers -------------------------------------------------------------

// floor(x + 0.5), held within the int range; 0 for a value that is not a
// number.
int32_t RoundHalfUp(double x) {
    if (!std::isfinite(x)) return 0;
    const double r = std::floor(x + 0.5);
    if (r <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (r >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

// The code that a "Layout" word makes of the current code.
uint32_t LayoutTransition(const std::u16string& word, uint32_t code) {
    if (word == lt::kLayoutNormal) return 0;
    if (word == lt::kLayoutSameUpFlipped) return kSameUpFlippedCode;
    if (word == lt::kLayoutMultipleUp) {
        if (code == 0 || code == kBookletCode || code == 9 || code == kSameUpFlippedCode) return 1;
        if (code >= 10 && code <= 13) return code - 8;  // the same page count, multiple up
        return code;
    }
    // "Same Up"
    if (code == 0 || code == 1 || code == kBookletCode || code == kSameUpFlippedCode) return 9;
    if (code >= 2 && code <= 5) return code + 8;  // the same page count, same up
    return code;
}

bool IsLayoutTransitionWord(const std::u16string& word) {
    return word == lt::kLayoutNormal || word == lt::kLayoutMultipleUp || word == lt::kLayoutSameUp ||
           word == lt::kLayoutSameUpFlipped;
}

// ---- "Paper size" ---------------------------------------------------------

bool GetPaperSize(const ConverterContext& c, std::u16string& value) {
    value = ReadValue<CDataTypePaperSize>(c.store).m_strPaperName.Get();
    return false;
}

// Only the names the printer offers (the third paper-size list) are taken;
// their code and sizes come with them. An entry that carries its name only
// (as the default configuration offers them) takes the code and size of
// that paper from the paper tables.
bool SetPaperSize(const ConverterContext& c, const std::u16string& value, int changeMode) {
    CDataTypePaperSize paper = ReadValue<CDataTypePaperSize>(c.store);
    const CDataTypePaperSizesCollection sizes = ReadValue<CDataTypePaperSizesCollection>(c.store);
    for (const PaperSizeEntry& entry : sizes.m_vecPaperSizes3) {
        if (entry.m_strName != value) continue;
        paper.m_strPaperName.Set(value);
        int code = 0;
        double width = 0.0, length = 0.0;
        const bool nameOnly = entry.m_iReserved1 == 0 && entry.m_dWidth == 0.0 && entry.m_dLength == 0.0;
        if (nameOnly && PaperNameToCodeAndSize(value, code, width, length)) {
            paper.m_iPaperCode = code;
            paper.m_iWidth = RoundHalfUp(width);
            paper.m_iLength = RoundHalfUp(length);
        } else {
            paper.m_iPaperCode = entry.m_iReserved1;
            paper.m_iWidth = RoundHalfUp(entry.m_dWidth / 100.0);
            paper.m_iLength = RoundHalfUp(entry.m_dLength / 100.0);
        }
        return WriteValue(c.store, changeMode, paper);
    }
    return true;
}

// ---- "Layout" and "Pages per sheet" -----------------------------------------

bool GetLayout(const ConverterContext& c, std::u16string& value) {
    const CDataTypePagesPerSheet pages = ReadValue<CDataTypePagesPerSheet>(c.store);
    LayoutWords().ToWord(static_cast<int>(pages.m_ePagesPerSheet), value);
    if (ReadValue<CDataTypeBooklet>(c.store).m_eBooklet == 1) value = lt::kLayoutBooklet;
    return false;
}

// "Booklet" sets the booklet flag and leaves the pages-per-sheet code alone.
// Every other layout word sets the code and clears the flag, so that the
// layout chosen last is the one that prints: the flag is cleared first, in
// the batch, and the code's write carries the caller's mode (and so the
// commit).
bool SetLayout(const ConverterContext& c, const std::u16string& value, int changeMode) {
    CDataTypeBooklet booklet = ReadValue<CDataTypeBooklet>(c.store);
    if (value == lt::kLayoutBooklet) {
        booklet.m_eBooklet = 1;
        return WriteValue(c.store, changeMode, booklet);
    }
    if (!IsLayoutTransitionWord(value)) return true;

    bool cleared = true;
    if (booklet.m_eBooklet != 0) {
        booklet.m_eBooklet = 0;
        const int sideMode = changeMode == CHANGEMODE_COMMIT ? CHANGEMODE_BATCH : changeMode;
        cleared = WriteValue(c.store, sideMode, booklet);
    }
    CDataTypePagesPerSheet pages = ReadValue<CDataTypePagesPerSheet>(c.store);
    pages.m_ePagesPerSheet = LayoutTransition(value, pages.m_ePagesPerSheet);
    const bool written = WriteValue(c.store, changeMode, pages);
    return cleared && written;
}

bool SetPagesPerSheet(const ConverterContext& c, const std::u16string& value, int changeMode) {
    CDataTypePagesPerSheet pages = ReadValue<CDataTypePagesPerSheet>(c.store);
    const uint32_t code = pages.m_ePagesPerSheet;
    if (value == lt::kLayoutXylBooklet) {
        pages.m_ePagesPerSheet = kBookletCode;
        return WriteValue(c.store, changeMode, pages);
    }
    int rank = 0;
    if (!PageCountRanks().ToCode(value, rank)) return true;
    if (code <= 5) {
        pages.m_ePagesPerSheet = static_cast<uint32_t>(rank);
    } else if (code == kBookletCode || (code >= 9 && code <= 13)) {
        pages.m_ePagesPerSheet = rank == 0 ? 0u : static_cast<uint32_t>(8 + rank);
    }
    // 6, 8 and 14 on keep their code.
    return WriteValue(c.store, changeMode, pages);
}

// ---- "ScaleType" and "ScaleFactor" ------------------------------------------

// Fit to paper size wins over the zoom kind, as it does when printing.
bool GetScaleType(const ConverterContext& c, std::u16string& value) {
    const CDataTypeScale scale = ReadValue<CDataTypeScale>(c.store);
    if (scale.m_eFitToPaper == 1) {
        value = lt::kScaleFitToPapersize;
    } else if (scale.m_eScaleType == 1) {
        value = lt::kScale100;
    } else if (scale.m_eScaleType == 0) {
        value = lt::kScaleManual;
    }
    return false;
}

bool SetScaleType(const ConverterContext& c, const std::u16string& value, int changeMode) {
    CDataTypeScale scale = ReadValue<CDataTypeScale>(c.store);
    if (value == lt::kScaleManual) {
        scale.m_eFitToPaper = 0;
        scale.m_eScaleType = 0;
    } else if (value == lt::kScaleFitToPapersize) {
        scale.m_eFitToPaper = 1;
    } else if (value == lt::kScale100) {
        scale.m_eScaleType = 1;
    }
    return WriteValue(c.store, changeMode, scale);
}

bool GetScaleFactor(const ConverterContext& c, std::u16string& value) {
    value = IntToText(ReadValue<CDataTypeScale>(c.store).m_iScaleFactor);
    return false;
}

bool SetScaleFactor(const ConverterContext& c, const std::u16string& value, int changeMode) {
    CDataTypeScale scale = ReadValue<CDataTypeScale>(c.store);
    scale.m_iScaleFactor = IntFromText(value);
    return WriteValue(c.store, changeMode, scale);
}

// ---- "AsInDocument" ---------------------------------------------------------

bool SetAsInDocument(const ConverterContext&, const std::u16string&, int) { return true; }

// ---- preview keys ------------------------------------------------------------

std::u16string TextOfKey(const ConverterContext& c, const char* key) {
    std::u16string text;
    c.model.GetValueOfKey(key, text);
    return text;
}

preview::LayoutTexts ReadLayoutTexts(const ConverterContext& c) {
    preview::LayoutTexts texts;
    texts.binding = TextOfKey(c, vmkey::kBinding);
    texts.layout = TextOfKey(c, vmkey::kLayout);
    texts.punch = TextOfKey(c, vmkey::kPunchhole);
    texts.bookletOption = TextOfKey(c, vmkey::kBookletOption);
    texts.bindingEdge = TextOfKey(c, vmkey::kBindingEdge);
    texts.pagesPerSheet = TextOfKey(c, vmkey::kPagesPerSheet);
    texts.orientation = TextOfKey(c, vmkey::kDocumentOrientation);
    return texts;
}

bool GetPreviewBsideMediaVisible(const ConverterContext& c, std::u16string& value) {
    const preview::LayoutTexts texts = ReadLayoutTexts(c);
    value = preview::BsideMediaVisibleFromTexts(texts.layout, preview::DeriveSheetTerms(texts).bindingSide);
    return false;
}

bool GetPreviewPagesSwapped(const ConverterContext& c, std::u16string& value) {
    const preview::SheetTerms terms = preview::DeriveSheetTerms(ReadLayoutTexts(c));
    value = preview::PagesSwappedFromTexts(terms.sheetCode, terms.bindingSide);
    return false;
}

bool GetPreviewPagesTumbled(const ConverterContext& c, std::u16string& value) {
    const preview::SheetTerms terms = preview::DeriveSheetTerms(ReadLayoutTexts(c));
    value = preview::PagesTumbledFromTexts(terms.bindingSide, terms.sheetCode, terms.turnEdge);
    return false;
}

bool GetPreviewScaleState(const ConverterContext& c, std::u16string& value) {
    value = preview::ScaleStateFromTexts(TextOfKey(c, vmkey::kScaleType), TextOfKey(c, vmkey::kScaleFactor));
    return false;
}

bool GetPreviewTilePaperLayout(const ConverterContext& c, std::u16string& value) {
    value = preview::DeriveSheetTerms(ReadLayoutTexts(c)).sheetCode;
    return false;
}

}  // namespace

void RegisterLayoutKeys(KeyTable& table) {
    table.Add(vmkey::kDocumentOrientation,
              WordGetter<CDataTypeOrientation>(OrientationWords(),
                                               [](const CDataTypeOrientation& v) { return int(v.m_eOrientation); }),
              WordSetter<CDataTypeOrientation>(OrientationWords(), UnknownWord::Ignored, 0,
                                               [](CDataTypeOrientation& v, int code) { v.m_eOrientation = code; }));
    table.Add(vmkey::kPaperSize, GetPaperSize, SetPaperSize);
    table.Add(vmkey::kBindingEdge,
              WordGetter<CDataTypeBindingEdge>(BindingEdgeWords(),
                                               [](const CDataTypeBindingEdge& v) { return v.m_eBindingEdge == 1 ? 1 : 0; }),
              WordSetter<CDataTypeBindingEdge>(BindingEdgeWords(), UnknownWord::Fallback, 0,
                                               [](CDataTypeBindingEdge& v, int code) { v.m_eBindingEdge = code; }));
    table.Add(vmkey::kLayout, GetLayout, SetLayout);
    table.Add(vmkey::kPagesPerSheet,
              WordGetter<CDataTypePagesPerSheet>(PagesPerSheetWords(),
                                                 [](const CDataTypePagesPerSheet& v) { return int(v.m_ePagesPerSheet); }),
              SetPagesPerSheet);
    table.Add(vmkey::kBookletOption,
              WordGetter<CDataTypeBookletTurnEdge>(TurnEdgeWords(),
                                                   [](const CDataTypeBookletTurnEdge& v) { return int(v.m_eTurnEdge); }),
              WordSetter<CDataTypeBookletTurnEdge>(TurnEdgeWords(), UnknownWord::Kept, 0,
                                                   [](CDataTypeBookletTurnEdge& v, int code) { v.m_eTurnEdge = code; }));
    table.Add(vmkey::kPlexity,
              WordGetter<CDataTypeDuplex>(PlexityWords(),
                                          [](const CDataTypeDuplex& v) {
                                              return (v.m_ePlexity == 0 || v.m_ePlexity == 2) ? int(v.m_ePlexity) : 1;
                                          }),
              WordSetter<CDataTypeDuplex>(PlexityWords(), UnknownWord::Fallback, 1,
                                          [](CDataTypeDuplex& v, int code) { v.m_ePlexity = code; }));
    table.Add(vmkey::kAsInDocument,
              WordGetter<CDataTypeEnableAsInDocument>(
                  AsInDocumentWords(),
                  [](const CDataTypeEnableAsInDocument& v) { return v.m_eAsInDocumentEnabled == 1 ? 1 : 0; }),
              SetAsInDocument);
    table.Add(vmkey::kScaleType, GetScaleType, SetScaleType);
    table.Add(vmkey::kScaleFactor, GetScaleFactor, SetScaleFactor);
    table.Add(vmkey::kMirrored,
              WordGetter<CDataTypeMirrored>(MirroredWords(),
                                            [](const CDataTypeMirrored& v) { return v.m_eMirrored == 0 ? 0 : 1; }),
              WordSetter<CDataTypeMirrored>(MirroredWords(), UnknownWord::Ignored, 0,
                                            [](CDataTypeMirrored& v, int code) { v.m_eMirrored = code; }));
    table.Add(vmkey::kRotate180,
              WordGetter<CDataTypeRotate180>(RotateWords(),
                                             [](const CDataTypeRotate180& v) { return int(v.m_eRotate180); }),
              WordSetter<CDataTypeRotate180>(RotateWords(), UnknownWord::Kept, 0,
                                             [](CDataTypeRotate180& v, int code) { v.m_eRotate180 = code; }));
    table.AddGetter(vmkey::kPreviewBsideMediaVisible, GetPreviewBsideMediaVisible);
    table.AddGetter(vmkey::kPreviewPagesSwapped, GetPreviewPagesSwapped);
    table.AddGetter(vmkey::kPreviewPagesTumbled, GetPreviewPagesTumbled);
    table.AddGetter(vmkey::kPreviewScaleState, GetPreviewScaleState);
    table.AddGetter(vmkey::kPreviewTilePaperLayout, GetPreviewTilePaperLayout);
}
