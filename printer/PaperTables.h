// Windows paper codes and named paper sizes: a size to its paper name, a
// paper name or size text to its size, a paper code to its size.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "MeasureUnit.h"

// One Windows paper code with its size in tenths of a millimetre, in the
// code's own orientation.
struct PaperCodeSize {
    uint16_t m_usCode;
    double m_dWidth;
    double m_dHeight;
};

struct PaperSizePair {
    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
    bool IsEmpty() const { return m_dWidth == 0.0 && m_dHeight == 0.0; }
};

// One row of the named paper sizes; every size in tenths of a millimetre,
// its width not greater than its height.
struct NamedPaperSize {
    std::u16string m_strFirstName;   // the paper group; may be empty
    std::u16string m_strSecondName;  // the name answered for the size; may be empty
    PaperSizePair m_Size1;           // nominal size
    PaperSizePair m_Size2;           // nominal size in whole points, or empty
    PaperSizePair m_Size3;           // a further accepted size, or empty
    PaperSizePair m_Size4;           // a further accepted size, or empty
};

// The 118 Windows paper codes, 1 to 118 in ascending order (constant data,
// usable from any static constructor).
constexpr size_t kPaperCodeCount = 118;
const std::array<PaperCodeSize, kPaperCodeCount>& PaperCodeTable();

// The named paper sizes: 103 rows, searched in order; the last row (two empty
// names, only empty sizes) ends the table. One instance is built with the
// library's static objects and read by every thread until the library
// unloads.
class CPaperSizeNameTable {
public:
    // Builds the rows and, unless one is already registered, makes this the
    // table that Instance() answers.
    CPaperSizeNameTable();
    ~CPaperSizeNameTable();
    CPaperSizeNameTable(const CPaperSizeNameTable&) = delete;
    CPaperSizeNameTable& operator=(const CPaperSizeNameTable&) = delete;

    // The registered table; before it is built or after it is destroyed, a
    // private table built on first use, so early and late callers still read
    // the same rows.
    static const CPaperSizeNameTable& Instance();

    // Every row, the end row included.
    const std::vector<NamedPaperSize>& Rows() const { return m_vecRows; }
    // The rows before the end row.
    size_t SearchableCount() const { return m_vecRows.empty() ? 0 : m_vecRows.size() - 1; }

private:
    struct Unregistered {};
    explicit CPaperSizeNameTable(Unregistered);

    std::vector<NamedPaperSize> m_vecRows;
    bool m_bRegistered = false;

    static std::atomic<const CPaperSizeNameTable*> s_pInstance;
};

// The size of Windows paper code `code` in `unit`. False for a code outside 1
// to 118, which leaves the outputs untouched; an unknown unit also leaves
// them untouched but answers true. Codes 48 and 49 give 0 x 0.
bool PaperCodeToSize(double& width, double& height, MeasureUnit unit, uint16_t code);

// The Windows paper code of one of thirteen paper names (exact,
// case-sensitive), otherwise 0.
int PaperNameToCode(const std::u16string& name);

// The Windows paper code and size (tenths of a millimetre, the smaller value
// as the width) of a paper name of the named rows: the name's own code when
// it has one, else the first code of the name's size, with that code's size.
// A named size that no code has gives code 0 and the row's size. False, and
// the outputs untouched, for a name that no row has.
bool PaperNameToCodeAndSize(const std::u16string& name, int& code, double& width, double& height);

// The paper name of a size (in `unit`, either orientation) with a tolerance
// narrowed by `factor`. True when a named row matched and has a second name;
// a matching row without one gives its first name and false; no match gives
// a "Custom" text of the size in `nameUnit` and false.
bool SizeToPaperName(double width, double height, std::u16string& name, MeasureUnit unit, MeasureUnit nameUnit,
                     int factor);

// The size that a paper name or a size text names ("width W length L" in
// tenths of a millimetre, "WxH" in millimetres), in `unit`, the smaller value
// as the width. An empty text gives 0 x 0 and false; a text that gives no
// size gives A4 and false.
bool ParseMediaSize(double& width, double& height, MeasureUnit unit, const std::u16string& text);

// Cuts a wide text like SplitString cuts a narrow one, appending to `pieces`;
// answers the size of `pieces` afterwards.
int SplitWString(const std::u16string& text, const std::u16string& delimiter, std::vector<std::u16string>& pieces,
                 bool keepEmpty);
