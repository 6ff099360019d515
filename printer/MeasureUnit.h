// Units of lengths and the conversions between them. Sizes are held in
// tenths of a millimetre; catalogs, PostScript and the user interface use
// the other five units. Every function here is pure and locale-independent.
#pragma once

#include <cstdint>

// A unit code. Codes outside 0 to 5 are carried through unchanged by some
// functions and give 0.0 in others; each function says which.
typedef int32_t MeasureUnit;

constexpr MeasureUnit MEASUREUNIT_INCH = 0;
constexpr MeasureUnit MEASUREUNIT_TENTH_INCH = 1;
constexpr MeasureUnit MEASUREUNIT_HUNDREDTH_INCH = 2;
constexpr MeasureUnit MEASUREUNIT_MM = 3;
constexpr MeasureUnit MEASUREUNIT_TENTH_MM = 4;
constexpr MeasureUnit MEASUREUNIT_POINT = 5;

inline bool IsKnownUnit(MeasureUnit unit) { return unit >= MEASUREUNIT_INCH && unit <= MEASUREUNIT_POINT; }

struct PaperLimits;

// `value` in the unit `to`. The same unit gives the value back unchanged
// (whatever the code); otherwise an unknown code on either side gives 0.0.
double ConvertUnit(double value, MeasureUnit from, MeasureUnit to);

// Converts the four limits to `to` and sets their unit to `to`. True when the
// unit already was `to`, otherwise when both converted maxima are above 0.
bool ConvertSizeRecord(PaperLimits& limits, MeasureUnit to);

// `value` in tenths of a millimetre; an unknown unit leaves it unchanged.
double ToTenthMillimetres(double value, MeasureUnit unit);

// a and b (both in `unit`) differ by less than 0.5 / factor tenths of a
// millimetre: floor(factor * |a - b| + 0.5) < 1.
bool NearlyEqual(double a, double b, MeasureUnit unit, int factor);

// The length (in `unit`) reaches the limit (in `limitUnit`), compared in
// inches; an unknown unit counts as 0 inches. `width` is not compared.
bool SizeFits(double width, double length, MeasureUnit unit, double limit, MeasureUnit limitUnit);

// The largest sheet, A3 in landscape (420 x 297 mm), in `unit`. An unknown
// unit leaves both outputs unchanged.
void MaxSheetSize(double& width, double& height, MeasureUnit unit);
