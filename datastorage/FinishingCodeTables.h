// The interface's single codes for stapling, punching, folding and perfect
// binding, with their words and the stored fields each one stands for. The
// setters of the finishing value types write these rows; the words are the
// names the settings interface shows.
#pragma once

#include <cstddef>
#include <cstdint>

struct StapleCodeRow {
    int code;
    const char16_t* word;
    uint32_t kind, position, trim, press;
};

inline constexpr StapleCodeRow kStapleCodes[] = {
    {0, u"StapleOff", 0, 0, 0, 0},
    {1, u"StapleOne", 2, 14, 0, 0},
    {2, u"StapleTwo", 3, 14, 0, 0},
    {3, u"StapleBooklet", 1, 5, 0, 0},
    {4, u"StapleAsInDoc", 4, 15, 0, 0},
    {5, u"StapleTopLeft", 2, 6, 0, 0},
    {6, u"StapleTopRight", 2, 7, 0, 0},
    {7, u"StapleBottomLeft", 2, 8, 0, 0},
    {8, u"StapleBottomRight", 2, 9, 0, 0},
    {9, u"StapleDualTop", 3, 1, 0, 0},
    {10, u"StapleDualBottom", 3, 2, 0, 0},
    {11, u"StapleDualLeft", 3, 3, 0, 0},
    {12, u"StapleDualRight", 3, 4, 0, 0},
    {13, u"StapleSaddle", 3, 5, 0, 0},
    {14, u"StapleSaddleTrim", 3, 5, 1, 0},
    {15, u"StapleSaddlePress", 3, 5, 0, 1},
};

struct PunchCodeRow {
    int code;
    const char16_t* word;
    uint32_t holes, side;
};

// Codes 1 and 2 share their word: "n" holes on the left, with side 0 or 2.
inline constexpr PunchCodeRow kPunchCodes[] = {
    {0, u"None", 0, 1},
    {1, u"n left", 1, 0},
    {2, u"n left", 1, 2},
    {3, u"n right", 1, 3},
    {4, u"n top", 1, 4},
    {5, u"n bottom", 1, 5},
    {6, u"2 left", 2, 2},
    {7, u"2 right", 2, 3},
    {8, u"2 top", 2, 4},
    {9, u"2 bottom", 2, 5},
    {10, u"3 left", 3, 2},
    {11, u"3 right", 3, 3},
    {12, u"3 top", 3, 4},
    {13, u"3 bottom", 3, 5},
    {14, u"4 left", 4, 2},
    {15, u"4 right", 4, 3},
    {16, u"4 top", 4, 4},
    {17, u"4 bottom", 4, 5},
    {18, u"As in document", 5, 6},
};

struct FoldCodeRow {
    int code;
    const char16_t* word;
    uint32_t foldType, largeSheetsOnly;
};

inline constexpr FoldCodeRow kFoldCodes[] = {
    {0, u"None", 0, 0},
    {1, u"Multi half-fold", 1, 0},
    {2, u"Multi tri-fold", 2, 0},
    {3, u"Gate fold", 3, 0},
    {4, u"Parallel fold", 4, 0},
    {5, u"Tri-fold out", 5, 0},
    {6, u"Tri-fold", 6, 0},
    {7, u"Half-fold", 7, 0},
    {8, u"Z-fold", 8, 0},
    {9, u"Z-fold large sheets only", 8, 1},
    {10, u"Simple Gate Fold", 9, 0},
    {11, u"as in document", 10, 0},
};

struct BindLocationRow {
    int code;  // the interface's binding location
    const char16_t* word;
    uint32_t on, side;
};

// Location 0 (and any other) is binding off.
inline constexpr BindLocationRow kBindLocations[] = {
    {1, u"PerfectBindLocationLeft", 1, 3},
    {2, u"PerfectBindLocationRight", 1, 4},
    {3, u"PerfectBindLocationTop", 1, 1},
    {4, u"PerfectBindLocationBottom", 1, 2},
};

// The row of a code, or null when the table has none.
template <class Row, std::size_t N>
constexpr const Row* FindCodeRow(const Row (&table)[N], int code) {
    for (const Row& row : table) {
        if (row.code == code) return &row;
    }
    return nullptr;
}
