#include "LayoutSizes.h"

#include <algorithm>
#include <string>
#include <utility>

#include "MediaValueTypes.h"
#include "PaperTables.h"

namespace {

// One snap rule in tenths of a millimetre: a sheet whose sides are nearly
// `fromA` x `fromB` gets the sides `toA` x `toB`.
struct SnapRule {
    double fromA;
    double fromB;
    double toA;
    double toB;
};

// Halving gives the half-size series; these put it back on the ISO sizes.
constexpr SnapRule kFoldedRules[] = {
    {1050, 1485, 1050, 1480},  // half of A5 -> A6
    {1485, 2100, 1480, 2100},  // half of A4 -> A5
    {1765, 2500, 1760, 2500},  // half of the B5 half-size -> ISO B5
};

// Doubling an ISO size lands 1 mm short of the next one; these move the
// short side onto the half-size series first.
constexpr SnapRule kUnfoldedRules[] = {
    {1050, 1480, 1050, 1485},  // A6 -> twice gives A5
    {1480, 2100, 1485, 2100},  // A5 -> twice gives A4
    {1760, 2500, 1765, 2500},  // ISO B5 -> twice gives ISO B4
};

bool RuleMatches(const SnapRule& rule, double a, double b) {
    return NearlyEqual(a, rule.fromA, MEASUREUNIT_TENTH_MM, 1) && NearlyEqual(b, rule.fromB, MEASUREUNIT_TENTH_MM, 1);
}

// Brings the sides to tenths of a millimetre, smaller first, applies the
// rules (all in turn, or the first that matches) and writes them back in the
// orientation they came in.
uint16_t Snap(double& width, double& height, MeasureUnit unit, const SnapRule* rules, size_t count, bool firstOnly) {
    // An unknown unit has no conversion: the sides would come back as 0.
    if (!IsKnownUnit(unit)) return 0;
    uint16_t flags = 0;
    const bool swapped = width > height;
    if (swapped) flags |= SNAPFLAG_SWAPPED;
    double a = ConvertUnit(swapped ? height : width, unit, MEASUREUNIT_TENTH_MM);
    double b = ConvertUnit(swapped ? width : height, unit, MEASUREUNIT_TENTH_MM);
    for (size_t i = 0; i < count; ++i) {
        if (!RuleMatches(rules[i], a, b)) continue;
        a = rules[i].toA;
        b = rules[i].toB;
        flags |= SNAPFLAG_SNAPPED;
        if (firstOnly) break;
    }
    a = ConvertUnit(a, MEASUREUNIT_TENTH_MM, unit);
    b = ConvertUnit(b, MEASUREUNIT_TENTH_MM, unit);
    width = swapped ? b : a;
    height = swapped ? a : b;
    return flags;
}

// One call of FinishedSize in a search over layout kinds.
struct Attempt {
    int kind;
    int anySize;
    int factor;
};

// Tries the attempts in order until one passes; the outputs and the answer
// are those of the last attempt made.
template <size_t N>
bool TryAttempts(const Attempt (&attempts)[N], double width, double height, MeasureUnit unit, double& outWidth,
                 double& outHeight, MeasureUnit nameUnit, const PaperLimits& limits) {
    bool passed = false;
    for (const Attempt& attempt : attempts) {
        passed = FinishedSize(width, height, unit, outWidth, outHeight, nameUnit, attempt.kind, attempt.anySize,
                              limits, attempt.factor);
        if (passed) break;
    }
    return passed;
}

// Pages-per-sheet indexes with their own searches.
constexpr int kBookletIndex = 6;
constexpr int kSameUpTwoIndex = 7;
constexpr int kSameUpFourIndex = 8;
constexpr int kSameUpFlippedIndex = 12;
constexpr int kLastNUpIndex = 5;

}  // namespace

uint16_t SnapFoldedSize(double& width, double& height, MeasureUnit unit, int kind) {
    if (kind < LAYOUTKIND_QUARTER || kind > LAYOUTKIND_HALF) return 0;
    return Snap(width, height, unit, kFoldedRules, std::size(kFoldedRules), true);
}

uint16_t SnapUnfoldedSize(double& width, double& height, MeasureUnit unit, int kind) {
    if (kind != LAYOUTKIND_TWO_UP && kind != LAYOUTKIND_FOUR_UP) return 0;
    return Snap(width, height, unit, kUnfoldedRules, std::size(kUnfoldedRules), false);
}

bool FinishedSize(double width, double height, MeasureUnit unit, double& outWidth, double& outHeight,
                  MeasureUnit nameUnit, int kind, int anySize, PaperLimits limits, int factor) {
    double s = std::min(width, height);
    double l = std::max(width, height);
    if (kind == LAYOUTKIND_TWO_UP || kind == LAYOUTKIND_FOUR_UP) SnapUnfoldedSize(s, l, unit, kind);

    switch (kind) {
    case LAYOUTKIND_QUARTER: outWidth = s / 2; outHeight = l / 2; break;
    case LAYOUTKIND_THIRD: outWidth = l / 3; outHeight = s; break;
    case LAYOUTKIND_HALF: outWidth = l / 2; outHeight = s; break;
    case LAYOUTKIND_SAME: outWidth = s; outHeight = l; break;
    case LAYOUTKIND_TWO_UP: outWidth = l; outHeight = 2 * s; break;
    case LAYOUTKIND_FOUR_UP: outWidth = 2 * s; outHeight = 2 * l; break;
    default: break;
    }
    if (outWidth > outHeight) std::swap(outWidth, outHeight);
    if (kind >= LAYOUTKIND_QUARTER && kind <= LAYOUTKIND_HALF) SnapFoldedSize(outWidth, outHeight, unit, kind);

    if (!ConvertSizeRecord(limits, unit)) return false;
    if (outWidth < limits.m_dMinWidth || outWidth > limits.m_dMaxWidth) return false;
    if (outHeight < limits.m_dMinLength || outHeight > limits.m_dMaxLength) return false;
    if (anySize != 1) {
        std::u16string name;
        if (!SizeToPaperName(outWidth, outHeight, name, unit, nameUnit, factor)) return false;
    }
    return true;
}

bool FoldedSizeForType(double width, double height, MeasureUnit unit, double& outWidth, double& outHeight,
                       MeasureUnit nameUnit, int layoutIndex, const PaperLimits& limits) {
    if (layoutIndex >= 0 && layoutIndex <= kLastNUpIndex) {
        // The n-up layouts scale the pages onto the sheet: the sheet is the page size.
        static constexpr Attempt kSame[] = {{LAYOUTKIND_SAME, 1, 1}};
        return TryAttempts(kSame, width, height, unit, outWidth, outHeight, nameUnit, limits);
    }
    switch (layoutIndex) {
    case kBookletIndex: {
        // A booklet prints on some sheet in any case, so the search never fails.
        static constexpr Attempt kBooklet[] = {{LAYOUTKIND_TWO_UP, 0, 15}, {LAYOUTKIND_SAME, 1, 15}};
        TryAttempts(kBooklet, width, height, unit, outWidth, outHeight, nameUnit, limits);
        return true;
    }
    case kSameUpTwoIndex:
    case kSameUpFlippedIndex: {
        static constexpr Attempt kTwoUp[] = {{LAYOUTKIND_TWO_UP, 1, 15}, {LAYOUTKIND_SAME, 1, 1}};
        return TryAttempts(kTwoUp, width, height, unit, outWidth, outHeight, nameUnit, limits);
    }
    case kSameUpFourIndex: {
        static constexpr Attempt kFourUp[] = {
            {LAYOUTKIND_FOUR_UP, 1, 15}, {LAYOUTKIND_TWO_UP, 1, 15}, {LAYOUTKIND_SAME, 1, 15}};
        return TryAttempts(kFourUp, width, height, unit, outWidth, outHeight, nameUnit, limits);
    }
    default: {
        static constexpr Attempt kOther[] = {{LAYOUTKIND_SAME, 1, 15}};
        return TryAttempts(kOther, width, height, unit, outWidth, outHeight, nameUnit, limits);
    }
    }
}

bool PageSizeForType(double width, double height, MeasureUnit unit, double& outWidth, double& outHeight,
                     MeasureUnit nameUnit, int layoutIndex, const PaperLimits& limits) {
    switch (layoutIndex) {
    case kBookletIndex: {
        static constexpr Attempt kBooklet[] = {{LAYOUTKIND_HALF, 0, 1}, {LAYOUTKIND_SAME, 1, 1}};
        TryAttempts(kBooklet, width, height, unit, outWidth, outHeight, nameUnit, limits);
        return true;
    }
    case kSameUpTwoIndex:
    case kSameUpFlippedIndex: {
        static constexpr Attempt kTwoUp[] = {{LAYOUTKIND_HALF, 1, 1}, {LAYOUTKIND_SAME, 1, 1}};
        return TryAttempts(kTwoUp, width, height, unit, outWidth, outHeight, nameUnit, limits);
    }
    case kSameUpFourIndex: {
        static constexpr Attempt kFourUp[] = {
            {LAYOUTKIND_QUARTER, 0, 1}, {LAYOUTKIND_HALF, 0, 1}, {LAYOUTKIND_SAME, 1, 1}};
        return TryAttempts(kFourUp, width, height, unit, outWidth, outHeight, nameUnit, limits);
    }
    default: {
        static constexpr Attempt kSame[] = {{LAYOUTKIND_SAME, 1, 1}};
        return TryAttempts(kSame, width, height, unit, outWidth, outHeight, nameUnit, limits);
    }
    }
}

bool FoldKindForType(int foldCode, int foldMode, double width, double height, MeasureUnit unit, int& kind,
                     double lengthLimit, MeasureUnit lengthLimitUnit) {
    // Mode 1 folds only the sheets that reach the length limit; other modes
    // than 0 and 1 never fold.
    const bool codeDecides =
        foldMode == 0 || (foldMode == 1 && SizeFits(width, height, unit, lengthLimit, lengthLimitUnit));
    if (!codeDecides) {
        kind = LAYOUTKIND_SAME;
        return true;
    }
    switch (foldCode) {
    case 0:  // no fold
        kind = LAYOUTKIND_SAME;
        return true;
    case 1:  // multi half-fold
    case 7:  // half-fold
    case 8:  // Z-fold
    case 9:  // Z-fold of large sheets only
        kind = LAYOUTKIND_HALF;
        return true;
    case 2:  // multi tri-fold
    case 5:  // tri-fold out
    case 6:  // tri-fold
        kind = LAYOUTKIND_THIRD;
        return true;
    case 3:  // gate fold
    case 4:  // parallel fold
        kind = LAYOUTKIND_QUARTER;
        return true;
    default:
        return false;
    }
}

bool FinishedSizeForFold(int foldCode, int foldMode, double width, double height, MeasureUnit unit,
                         double& outWidth, double& outHeight, MeasureUnit nameUnit, PaperLimits limits,
                         double lengthLimit, MeasureUnit lengthLimitUnit, int factor) {
    int kind = LAYOUTKIND_SAME;
    if (!FoldKindForType(foldCode, foldMode, width, height, unit, kind, lengthLimit, lengthLimitUnit)) return false;
    return FinishedSize(width, height, unit, outWidth, outHeight, nameUnit, kind, 1, limits, factor);
}

PaperLimits PaperLimitsOf(const CDataTypeEnginePaperLimits& engineLimits) {
    PaperLimits limits;
    limits.m_dMinWidth = engineLimits.m_dMinWidth;
    limits.m_dMaxWidth = engineLimits.m_dMaxWidth;
    limits.m_dMinLength = engineLimits.m_dMinLength;
    limits.m_dMaxLength = engineLimits.m_dMaxLength;
    limits.m_eUnit = static_cast<MeasureUnit>(engineLimits.m_eUnit);
    return limits;
}
