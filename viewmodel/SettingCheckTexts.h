// The value words the setting checks know, with the codes the printer
// description uses for them.
#pragma once

#include "ConverterWords.h"

namespace vmcheck {

// Folding: passes without asking.
inline constexpr char16_t kFoldAsInDocument[] = u"as in document";
inline const WordMap& FoldWords() {
    static const WordMap words{
        {u"None", 0},           {u"Multi half-fold", 1}, {u"Multi tri-fold", 2},
        {u"Gate fold", 3},      {u"Parallel fold", 4},   {u"Tri-fold out", 5},
        {u"Tri-fold", 6},       {u"Half-fold", 7},       {u"Z-fold", 8},
        {u"Z-fold large sheets only", 8},                {u"Simple Gate Fold", 9},
    };
    return words;
}

// Punching: passes without asking. The others give (hole-count code, edge
// code), edge codes 2 left, 3 right, 4 top, 5 bottom.
inline constexpr char16_t kPunchAsInDocument[] = u"As in document";
struct PunchWord {
    const char16_t* word;
    int holes;
    int edge;
};
inline constexpr PunchWord kPunchWords[] = {
    {u"None", 0, 1},
    {u"2 left", 2, 2},   {u"2 right", 2, 3},  {u"2 top", 2, 4},  {u"2 bottom", 2, 5},
    {u"3 left", 3, 2},   {u"3 right", 3, 3},  {u"3 top", 3, 4},  {u"3 bottom", 3, 5},
    {u"4 left", 4, 2},   {u"4 right", 4, 3},  {u"4 top", 4, 4},  {u"4 bottom", 4, 5},
    {u"n left", 1, 2},   {u"n right", 1, 3},  {u"n top", 1, 4},  {u"n bottom", 1, 5},
};

// Resolution: passes without asking; the others give the model capability
// index.
inline constexpr char16_t kResolutionDefault[] = u"Default";
inline const WordMap& ResolutionWords() {
    static const WordMap words{
        {u"300 x 300", 0}, {u"600 x 600", 1}, {u"600 x 1200", 2}, {u"1200 x 1200", 3}, {u"600 x 2400", 4},
    };
    return words;
}

// Halftone words by screen set.
inline const WordMap& HalftoneKindWords() {
    static const WordMap words{
        {u"HalftonePro106lpi124values", 0}, {u"HalftonePro125lpi92values", 0}, {u"HalftonePro85lpi196values", 0},
        {u"Halftone3Coarse", 1},            {u"Halftone3Fine", 1},             {u"Halftone3Normal", 1},
        {u"Halftone5Coarse", 2},            {u"Halftone5Fine", 2},             {u"Halftone5MediumCoarse", 2},
        {u"Halftone5MediumFine", 2},        {u"Halftone5Normal", 2},
        {u"Halftone125lpiDots", 3},         {u"Halftone200lpiDots", 3},        {u"Halftone200lpiLines", 3},
        {u"HalftonePrinterDefault", 4},     {u"Halftone85lpi", 4},             {u"Halftone106lpi", 4},
        {u"Halftone125lpi", 4},             {u"Halftone141lpi", 4},            {u"Halftone180lpi", 4},
        {u"HalftoneCoarse", 5},             {u"HalftoneFine", 5},              {u"HalftoneVeryFine", 5},
    };
    return words;
}

// Binding: staple words give the staple code (4 "StapleAsInDoc" passes both
// binding checks without asking).
inline constexpr char16_t kStapleAsInDoc[] = u"StapleAsInDoc";
inline const WordMap& StapleWords() {
    static const WordMap words{
        {u"StapleOff", 0},          {u"StapleOne", 1},          {u"StapleTwo", 2},
        {u"StapleBooklet", 3},      {u"StapleTopLeft", 5},      {u"StapleTopRight", 6},
        {u"StapleBottomLeft", 7},   {u"StapleBottomRight", 8},  {u"StapleDualTop", 9},
        {u"StapleDualBottom", 10},  {u"StapleDualLeft", 11},    {u"StapleDualRight", 12},
        {u"StapleSaddle", 13},      {u"StapleSaddleTrim", 14},  {u"StapleSaddlePress", 15},
    };
    return words;
}
// Perfect-binding words give the side code of the binding capabilities.
inline const WordMap& PerfectBindWords() {
    static const WordMap words{
        {u"PerfectBindLocationTop", 1},
        {u"PerfectBindLocationBottom", 2},
        {u"PerfectBindLocationLeft", 3},
        {u"PerfectBindLocationRight", 4},
    };
    return words;
}

// Trimming.
inline constexpr char16_t kTrimNone[] = u"None";
inline constexpr char16_t kTrimSize[] = u"TrimSize";
inline constexpr char16_t kTrimFinishedSize[] = u"FinishedSize";

// Layout.
inline constexpr char16_t kLayoutNormal[] = u"Normal";
inline constexpr char16_t kLayoutBooklet[] = u"Booklet";
inline constexpr char16_t kLayoutMultipleUp[] = u"Multiple up";
inline constexpr char16_t kLayoutSameUp[] = u"Same Up";
inline constexpr char16_t kLayoutSameUpFlipped[] = u"Same Up flipped";

}  // namespace vmcheck
