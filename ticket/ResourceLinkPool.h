// The rules of the resource link pool that do not depend on the writer: the
// orientation words of the component links around the finishing processes.
// The pool itself is written by CJDFTicket::insertResourceLinkPool, with
// CJDFTicket::insertInputLink and CJDFTicket::insertComponentLink for its
// two element forms.
#pragma once

// Component links around one process: none, or an input and an output word.
// A process can also lose its parameter link (see HoleMakingLinks).
struct SLinkOrientation {
    const char16_t* input = nullptr;   // null: no component links
    const char16_t* output = nullptr;
};

// Digital printing's output orientation by the header direction (item 84):
// 1 "Rotate180", 2 "Rotate0", else none (null).
const char16_t* HeaderDirectionOrientation(int headerDirection);

// Hole making by punch side `s` and orientation flag `o`.
SLinkOrientation HoleMakingOrientation(int punchSide, int orientationFlag);

// Folding by the interface's fold type (8 and 9 are Z-folds) and `o`.
SLinkOrientation FoldingOrientation(int foldType, int orientationFlag);

// Stitching by the staple position code (item 64's second field) and `o`:
// the same flip word in and out, or none.
const char16_t* StitchingFlipWord(int staplePosition, int orientationFlag);

// Cover application by the stored side of item 75 (1 top, 2 bottom, 3 left,
// 4 right): the word of its input component link, or null.
const char16_t* CoverApplicationOrientation(int bindSide);
