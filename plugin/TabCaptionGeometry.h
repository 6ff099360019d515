// Lengths and codes of tab caption placement: rotation and alignment codes
// of the caption settings, the tab extension and the insets of a caption
// band, and the rounding rules of the caption texts.
#pragma once

#include <cmath>

namespace tabcaptiongeometry {

// Rotations: the words of the injector's log lines.
inline constexpr int kRotation90 = 3292;        // "90 degrees"
inline constexpr int kRotation270 = 3294;       // "270 degrees"
inline constexpr int kRotationVertical = 3295;  // characters stacked
// Alignments along the tab.
inline constexpr int kAlignStart = 3290;
inline constexpr int kAlignCentre = 3296;
inline constexpr int kAlignEnd = 3297;

inline constexpr double kTabExtension = 36.85039370078741;  // 13 mm in points
inline constexpr double kTabTenths = 130.0;                 // 13 mm in tenths of a millimetre
inline constexpr int kTabExtensionWhole = 37;               // 13 mm in whole points
inline constexpr int kLongEdgeLimit = 3200;                 // tenths of a millimetre
inline constexpr double kBandInset = 28.368;                // a band is this much shorter than its tab
inline constexpr double kTabStartInset = 14.184;            // and starts half of it inside
inline constexpr int kBackTranslate = 36;
inline constexpr double kLineInsetMm = 6.5;                 // the caption's line from the tab's outer edge

// Tenths of a millimetre in points.
inline double Points(double tenths) { return tenths / 254.0 * 72.0; }

// floor(v + 0.5), kept inside the int range.
inline int Round(double v) {
    const double r = std::floor(v + 0.5);
    if (std::isnan(r) || r > 2147483647.0 || r < -2147483648.0) return 0;
    return static_cast<int>(r);
}

// The whole part, toward zero, kept inside the int range.
inline int Truncate(double v) {
    if (std::isnan(v) || v > 2147483647.0 || v < -2147483648.0) return 0;
    return static_cast<int>(v);
}

}  // namespace tabcaptiongeometry
