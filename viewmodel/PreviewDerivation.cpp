#include "PreviewDerivation.h"

#include "NumberText.h"
#include "PreviewTexts.h"

namespace preview {

namespace pt = previewtext;

namespace {

template <std::size_t N>
bool IsOneOf(const std::u16string& text, const char16_t* const (&words)[N]) {
    for (const char16_t* word : words) {
        if (text == word) return true;
    }
    return false;
}

bool IsEither(const std::u16string& text, const char16_t* a, const char16_t* b) { return text == a || text == b; }

// The side of a corner staple: which edge of the page the corner lies on
// depends on whether the binding edge runs along the reference edge that
// the layout and orientation give.
std::u16string CornerStapleSide(const std::u16string& bindingEdge, const std::u16string& pagesPerSheet,
                                const std::u16string& orientation, const std::u16string& binding,
                                const std::u16string& layout) {
    const bool portrait = orientation == pt::kPortrait;
    bool longEdgeReference;
    if (layout == pt::kLayoutMultipleUp) {
        const bool unrotatedCount = pagesPerSheet == pt::kPages1Up || pagesPerSheet == pt::kPages4Up ||
                                    pagesPerSheet == pt::kPages9Up || pagesPerSheet == pt::kPages16Up;
        longEdgeReference = portrait == unrotatedCount;
    } else {
        longEdgeReference = portrait;
    }
    const char16_t* reference = longEdgeReference ? pt::kLongEdge : pt::kShortEdge;
    if (bindingEdge != reference) {
        return IsEither(binding, pt::kStapleTopLeft, pt::kStapleTopRight) ? pt::kSideTop : pt::kSideBottom;
    }
    return IsEither(binding, pt::kStapleTopLeft, pt::kStapleBottomLeft) ? pt::kSideLeft : pt::kSideRight;
}

std::u16string PunchSide(const std::u16string& punch) {
    if (IsOneOf(punch, pt::kPunchTop)) return pt::kSideTop;
    if (IsOneOf(punch, pt::kPunchLeft)) return pt::kSideLeft;
    if (IsOneOf(punch, pt::kPunchRight)) return pt::kSideRight;
    if (IsOneOf(punch, pt::kPunchBottom)) return pt::kSideBottom;
    return pt::kSideNone;
}

enum class Axis { None, X, Y, Middle };

}  // namespace

bool IsRotatedPagesPerSheet(const std::u16string& pagesPerSheet) {
    return IsEither(pagesPerSheet, pt::kPages2Up, pt::kPages6Up);
}

std::u16string BindingSideFromTexts(const std::u16string& bindingEdge, const std::u16string& pagesPerSheet,
                                    const std::u16string& orientation, const std::u16string& binding,
                                    const std::u16string& layout, const std::u16string& punch,
                                    const std::u16string& bookletOption) {
    if (layout == pt::kLayoutBooklet) {
        if (bookletOption == pt::kSideLeft) return pt::kSideLeft;
        if (bookletOption == pt::kSideRight) return pt::kSideRight;
        if (bookletOption == pt::kSideTop) return pt::kSideTop;
        return pt::kSideBottom;
    }
    if (IsOneOf(binding, pt::kBindingMiddle)) return pt::kSideMiddle;
    if (IsOneOf(binding, pt::kBindingTop)) return pt::kSideTop;
    if (IsOneOf(binding, pt::kBindingLeft)) return pt::kSideLeft;
    if (binding == pt::kStapleTopLeft || binding == pt::kStapleTopRight || binding == pt::kStapleBottomLeft ||
        binding == pt::kStapleBottomRight) {
        return CornerStapleSide(bindingEdge, pagesPerSheet, orientation, binding, layout);
    }
    if (IsOneOf(binding, pt::kBindingRight)) return pt::kSideRight;
    if (IsOneOf(binding, pt::kBindingBottom)) return pt::kSideBottom;
    if (binding == pt::kStapleOff) return PunchSide(punch);
    return pt::kSideNone;
}

std::u16string SheetOrientationFromTexts(const std::u16string& orientation, bool rotated) {
    if (!rotated) return orientation;
    return orientation == pt::kPortrait ? pt::kLandscape : pt::kPortrait;
}

std::u16string TurnEdgeFromTexts(const std::u16string& layout, const std::u16string& bindingEdge,
                                 const std::u16string& bookletOption, const std::u16string& orientation,
                                 const std::u16string& pagesPerSheet) {
    if (layout == pt::kLayoutBooklet) {
        const bool sideways = IsEither(bookletOption, pt::kSideLeft, pt::kSideRight);
        if (orientation != pt::kLandscape) return sideways ? pt::kLongEdge : pt::kShortEdge;
        return sideways ? pt::kShortEdge : pt::kLongEdge;
    }
    const bool flipped = (layout == pt::kLayoutSameUp && IsRotatedPagesPerSheet(pagesPerSheet)) ||
                         layout == pt::kLayoutSameUpFlipped;
    if (flipped) return bindingEdge == pt::kLongEdge ? pt::kShortEdge : pt::kLongEdge;
    return bindingEdge;
}

std::u16string SheetCodeFromTexts(const std::u16string& layout, const std::u16string& bookletOption,
                                  const std::u16string& bindingSide, const std::u16string& sheetOrientation,
                                  const std::u16string& turnEdge) {
    const bool portrait = sheetOrientation == pt::kPortrait;
    if (!portrait && sheetOrientation != pt::kLandscape) return pt::kPortraitLongEdge;

    // Which edge of the sheet the pages turn over: long edge gives P_LE or
    // L_SE ("across"), short edge P_SE or L_LE ("along"); neither is the
    // fallback P_LE for both orientations.
    enum class Turn { Across, Along, Unknown };
    Turn turn = Turn::Unknown;
    if (IsEither(bindingSide, pt::kSideLeft, pt::kSideRight) || bindingSide == pt::kSideMiddle) {
        turn = Turn::Across;
    } else if (IsEither(bindingSide, pt::kSideTop, pt::kSideBottom)) {
        turn = Turn::Along;
    } else if (bindingSide == pt::kSideNone) {
        if (layout != pt::kLayoutBooklet) {
            // Here the turn edge names the sheet's own edge directly.
            if (turnEdge == pt::kLongEdge) return portrait ? pt::kPortraitLongEdge : pt::kLandscapeLongEdge;
            if (turnEdge == pt::kShortEdge) return portrait ? pt::kPortraitShortEdge : pt::kLandscapeShortEdge;
        } else if (IsEither(bookletOption, pt::kSideLeft, pt::kSideRight)) {
            turn = Turn::Across;
        } else if (IsEither(bookletOption, pt::kSideTop, pt::kSideBottom)) {
            turn = Turn::Along;
        }
    }
    switch (turn) {
        case Turn::Across:
            return portrait ? pt::kPortraitLongEdge : pt::kLandscapeShortEdge;
        case Turn::Along:
            return portrait ? pt::kPortraitShortEdge : pt::kLandscapeLongEdge;
        case Turn::Unknown:
            break;
    }
    return pt::kPortraitLongEdge;
}

std::u16string PagesSwappedFromTexts(const std::u16string& sheetCode, const std::u16string& bindingSide) {
    const bool alongCode = IsEither(sheetCode, pt::kPortraitShortEdge, pt::kLandscapeLongEdge);
    if (bindingSide == pt::kSideRight && !alongCode) return pt::kSwappedHorizontal;
    if (bindingSide == pt::kSideBottom && alongCode) return pt::kSwappedVertical;
    return pt::kNo;
}

std::u16string PagesTumbledFromTexts(const std::u16string& bindingSide, const std::u16string& sheetCode,
                                     const std::u16string& turnEdge) {
    Axis side = Axis::None;
    if (IsEither(bindingSide, pt::kSideTop, pt::kSideBottom)) side = Axis::X;
    else if (IsEither(bindingSide, pt::kSideLeft, pt::kSideRight)) side = Axis::Y;
    else if (bindingSide == pt::kSideMiddle) side = Axis::Middle;

    const bool shortEdge = turnEdge == pt::kShortEdge;
    Axis sheet;
    if (IsEither(sheetCode, pt::kPortraitLongEdge, pt::kPortraitShortEdge)) {
        sheet = shortEdge ? Axis::X : Axis::Y;
    } else {
        sheet = shortEdge ? Axis::Y : Axis::X;
    }
    return (side == Axis::None || side == sheet) ? pt::kNo : pt::kYes;
}

std::u16string BsideMediaVisibleFromTexts(const std::u16string& layout, const std::u16string& bindingSide) {
    return (bindingSide == pt::kSideMiddle && layout != pt::kLayoutBooklet) ? pt::kNo : pt::kYes;
}

std::u16string ScaleStateFromTexts(const std::u16string& scaleType, const std::u16string& scaleFactor) {
    const int factor = WideToInt(scaleFactor);
    if (scaleType == pt::kScale100) return pt::kScaleNormal;
    if (scaleType == pt::kScaleManual) {
        if (factor < 100) return pt::kScaleReduced;
        if (factor > 100) return pt::kScaleEnlarged;
        return pt::kScaleNormal;
    }
    return pt::kScaleNormal;
}

SheetTerms DeriveSheetTerms(const LayoutTexts& t) {
    SheetTerms terms;
    terms.bindingSide =
        BindingSideFromTexts(t.bindingEdge, t.pagesPerSheet, t.orientation, t.binding, t.layout, t.punch, t.bookletOption);
    terms.sheetOrientation = SheetOrientationFromTexts(t.orientation, IsRotatedPagesPerSheet(t.pagesPerSheet));
    terms.turnEdge = TurnEdgeFromTexts(t.layout, t.bindingEdge, t.bookletOption, t.orientation, t.pagesPerSheet);
    terms.sheetCode =
        SheetCodeFromTexts(t.layout, t.bookletOption, terms.bindingSide, terms.sheetOrientation, terms.turnEdge);
    return terms;
}

}  // namespace preview
