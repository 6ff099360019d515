// How a preview draws the sheet, derived from the texts of the layout,
// binding and punch keys alone. Every comparison is an exact word
// comparison, so a word these functions do not know falls into the "any
// other" branch of its rule. Pure functions: no store, no state.
#pragma once

#include <string>

namespace preview {

// The texts a preview answer is derived from, as the keys give them.
struct LayoutTexts {
    std::u16string binding;        // "Binding"
    std::u16string layout;         // "Layout"
    std::u16string punch;          // "Punchhole"
    std::u16string bookletOption;  // "Booklet option"
    std::u16string bindingEdge;    // "binding edge"
    std::u16string pagesPerSheet;  // "Pages per sheet"
    std::u16string orientation;    // "Document orientation"
};

// "2-up" and "6-up" turn the page on the sheet.
bool IsRotatedPagesPerSheet(const std::u16string& pagesPerSheet);

// "None", "Left", "Right", "Top", "Bottom" or "Middle".
std::u16string BindingSideFromTexts(const std::u16string& bindingEdge, const std::u16string& pagesPerSheet,
                                    const std::u16string& orientation, const std::u16string& binding,
                                    const std::u16string& layout, const std::u16string& punch,
                                    const std::u16string& bookletOption);

// The orientation of the sheet: the document's, or turned when rotated.
std::u16string SheetOrientationFromTexts(const std::u16string& orientation, bool rotated);

// The edge the sheet turns over: "Long edge", "Short edge", or the binding
// edge text passed through.
std::u16string TurnEdgeFromTexts(const std::u16string& layout, const std::u16string& bindingEdge,
                                 const std::u16string& bookletOption, const std::u16string& orientation,
                                 const std::u16string& pagesPerSheet);

// "P_LE", "P_SE", "L_LE" or "L_SE".
std::u16string SheetCodeFromTexts(const std::u16string& layout, const std::u16string& bookletOption,
                                  const std::u16string& bindingSide, const std::u16string& sheetOrientation,
                                  const std::u16string& turnEdge);

// "Horizontal", "Vertical" or "No".
std::u16string PagesSwappedFromTexts(const std::u16string& sheetCode, const std::u16string& bindingSide);
// "Yes" or "No".
std::u16string PagesTumbledFromTexts(const std::u16string& bindingSide, const std::u16string& sheetCode,
                                     const std::u16string& turnEdge);
// "Yes" or "No".
std::u16string BsideMediaVisibleFromTexts(const std::u16string& layout, const std::u16string& bindingSide);
// "Normal", "Reduced" or "Enlarged".
std::u16string ScaleStateFromTexts(const std::u16string& scaleType, const std::u16string& scaleFactor);

// The derived terms of one set of texts, along the road the preview keys
// take: binding side, then sheet orientation and turn edge, then the code.
struct SheetTerms {
    std::u16string bindingSide;
    std::u16string sheetOrientation;
    std::u16string turnEdge;
    std::u16string sheetCode;
};
SheetTerms DeriveSheetTerms(const LayoutTexts& texts);

}  // namespace preview
