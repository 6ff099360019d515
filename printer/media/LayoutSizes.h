// Sheet and finished-piece sizes of the layouts that put several pages on a
// sheet or fold it: one size is derived from the other, snapped onto the ISO
// sizes that halving and doubling would just miss, and checked against the
// engine's paper limits and, where asked, the named paper sizes.
#pragma once

#include <cstdint>

#include "MeasureUnit.h"
#include "PaperLimits.h"

struct CDataTypeEnginePaperLimits;

// How a result is derived from a size with shorter side s and longer side l
// (the result is then ordered, the smaller value as the width).
constexpr int LAYOUTKIND_QUARTER = 0;  // s/2 x l/2
constexpr int LAYOUTKIND_THIRD = 1;    // l/3 x s
constexpr int LAYOUTKIND_HALF = 2;     // l/2 x s
constexpr int LAYOUTKIND_SAME = 3;     // s x l
constexpr int LAYOUTKIND_TWO_UP = 4;   // l x 2s
constexpr int LAYOUTKIND_FOUR_UP = 5;  // 2s x 2l

// Flags answered by the snaps.
constexpr uint16_t SNAPFLAG_SNAPPED = 1;    // a side was moved onto a standard size
constexpr uint16_t SNAPFLAG_SWAPPED = 256;  // the width was the larger value on entry

// The size that `kind` derives from width x height (in `unit`), written to
// the outputs whatever the answer (an unknown kind leaves them as they were,
// ordered). True when it lies within the limits and, unless `anySize` is 1,
// has a paper name (SizeToPaperName with `nameUnit` and `factor`).
bool FinishedSize(double width, double height, MeasureUnit unit, double& outWidth, double& outHeight,
                  MeasureUnit nameUnit, int kind, int anySize, PaperLimits limits, int factor);

// For the dividing kinds 0 to 2: moves a half-size-series side onto the ISO
// size (105 x 148.5 -> 105 x 148, 148.5 x 210 -> 148 x 210, 176.5 x 250 ->
// 176 x 250 mm), first rule that applies only. Other kinds: 0, no change.
uint16_t SnapFoldedSize(double& width, double& height, MeasureUnit unit, int kind);

// For the multiplying kinds 4 and 5: the reverse moves (105 x 148 ->
// 105 x 148.5, 148 x 210 -> 148.5 x 210, 176 x 250 -> 176.5 x 250 mm), each
// rule in turn. Other kinds: 0, no change.
uint16_t SnapUnfoldedSize(double& width, double& height, MeasureUnit unit, int kind);

// The sheet that a page of width x height needs for the pages-per-sheet
// index `layoutIndex` (0 to 12): the layout kinds of the index are tried in
// order until one passes; the outputs hold the last attempt. Index 6
// (booklet) always answers true.
bool FoldedSizeForType(double width, double height, MeasureUnit unit, double& outWidth, double& outHeight,
                       MeasureUnit nameUnit, int layoutIndex, const PaperLimits& limits);

// The reverse: the page that a sheet of width x height gives.
bool PageSizeForType(double width, double height, MeasureUnit unit, double& outWidth, double& outHeight,
                     MeasureUnit nameUnit, int layoutIndex, const PaperLimits& limits);

// The layout kind of fold code `foldCode` (0 to 9). With `foldMode` 1 the
// fold applies only to sheets whose length reaches `lengthLimit`; shorter
// sheets, and any mode other than 0 and 1, give kind 3. False for an unknown
// fold code, which leaves `kind` untouched.
bool FoldKindForType(int foldCode, int foldMode, double width, double height, MeasureUnit unit, int& kind,
                     double lengthLimit, MeasureUnit lengthLimitUnit);

// The finished piece of a folded sheet: FinishedSize with the fold's kind
// and any size accepted. False for an unknown fold code (outputs untouched).
bool FinishedSizeForFold(int foldCode, int foldMode, double width, double height, MeasureUnit unit,
                         double& outWidth, double& outHeight, MeasureUnit nameUnit, PaperLimits limits,
                         double lengthLimit, MeasureUnit lengthLimitUnit, int factor);

// The four limits and their unit of the engine's paper-limits setting.
PaperLimits PaperLimitsOf(const CDataTypeEnginePaperLimits& engineLimits);
