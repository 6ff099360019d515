#include "MeasureUnit.h"

#include <cmath>

#include "PaperLimits.h"

namespace {

// One conversion: divide by `divisor` (when not 0), then multiply by
// `multiplier` (when not 0). The order matters for the exact result, so the
// steps are kept as they were chosen rather than folded into one factor.
struct ConversionStep {
    double divisor;
    double multiplier;
};

// kSteps[from][to]; the diagonal is never used.
constexpr ConversionStep kSteps[6][6] = {
    // from inch
    {{0, 0}, {0, 10}, {0, 100}, {0, 25.4}, {0, 254}, {0, 72}},
    // from tenth inch
    {{10, 0}, {0, 0}, {0, 10}, {0, 2.54}, {0, 25.4}, {0, 7.2}},
    // from hundredth inch
    {{100, 0}, {10, 0}, {0, 0}, {0, 0.254}, {0, 2.54}, {0, 0.72}},
    // from millimetre
    {{25.4, 0}, {2.54, 0}, {0.254, 0}, {0, 0}, {0, 10}, {25.4, 72}},
    // from tenth millimetre
    {{254, 0}, {25.4, 0}, {2.54, 0}, {10, 0}, {0, 0}, {254, 72}},
    // from point
    {{72, 0}, {7.2, 0}, {0.72, 0}, {72, 25.4}, {72, 254}, {0, 0}},
};

double ToInches(double value, MeasureUnit unit) {
    switch (unit) {
    case MEASUREUNIT_INCH: return value;
    case MEASUREUNIT_TENTH_INCH: return value / 10;
    case MEASUREUNIT_HUNDREDTH_INCH: return value / 100;
    case MEASUREUNIT_MM: return value / 25.4;
    case MEASUREUNIT_TENTH_MM: return value / 254;
    case MEASUREUNIT_POINT: return value / 72;
    default: return 0.0;
    }
}

}  // namespace

double ConvertUnit(double value, MeasureUnit from, MeasureUnit to) {
    if (from == to) {
        return value;
    }
    if (!IsKnownUnit(from) || !IsKnownUnit(to)) {
        return 0.0;
    }
    const ConversionStep& step = kSteps[from][to];
    if (step.divisor != 0) {
        value /= step.divisor;
    }
    if (step.multiplier != 0) {
        value *= step.multiplier;
    }
    return value;
}

bool ConvertSizeRecord(PaperLimits& limits, MeasureUnit to) {
    if (limits.m_eUnit == to) {
        return true;
    }
    const MeasureUnit from = limits.m_eUnit;
    limits.m_dMinWidth = ConvertUnit(limits.m_dMinWidth, from, to);
    limits.m_dMaxWidth = ConvertUnit(limits.m_dMaxWidth, from, to);
    limits.m_dMinLength = ConvertUnit(limits.m_dMinLength, from, to);
    limits.m_dMaxLength = ConvertUnit(limits.m_dMaxLength, from, to);
    // The record now holds `to` values; saying so keeps a second conversion
    // of the same record from scaling them twice.
    limits.m_eUnit = to;
    return limits.m_dMaxWidth > 0 && limits.m_dMaxLength > 0;
}

double ToTenthMillimetres(double value, MeasureUnit unit) {
    switch (unit) {
    case MEASUREUNIT_INCH: return value * 254;
    case MEASUREUNIT_TENTH_INCH: return value / 10 * 254;
    case MEASUREUNIT_HUNDREDTH_INCH: return value / 100 * 254;
    case MEASUREUNIT_MM: return value * 10;
    case MEASUREUNIT_POINT: return value / 72 * 254;
    default: return value;
    }
}

bool NearlyEqual(double a, double b, MeasureUnit unit, int factor) {
    const double ta = ToTenthMillimetres(a, unit);
    const double tb = ToTenthMillimetres(b, unit);
    return std::floor(factor * std::fabs(ta - tb) + 0.5) < 1;
}

bool SizeFits(double width, double length, MeasureUnit unit, double limit, MeasureUnit limitUnit) {
    (void)width;
    return ToInches(length, unit) >= ToInches(limit, limitUnit);
}

void MaxSheetSize(double& width, double& height, MeasureUnit unit) {
    switch (unit) {
    case MEASUREUNIT_INCH:
        width = 420 / 25.4;
        height = 297 / 25.4;
        break;
    case MEASUREUNIT_TENTH_INCH:
        width = 420 / 25.4 * 10;
        height = 297 / 25.4 * 10;
        break;
    case MEASUREUNIT_HUNDREDTH_INCH:
        width = 420 / 25.4 * 100;
        height = 297 / 25.4 * 100;
        break;
    case MEASUREUNIT_MM:
        width = 420;
        height = 297;
        break;
    case MEASUREUNIT_TENTH_MM:
        width = 4200;
        height = 2970;
        break;
    case MEASUREUNIT_POINT:
        width = 420 / 25.4 * 72;
        height = 297 / 25.4 * 72;
        break;
    default:
        break;
    }
}
