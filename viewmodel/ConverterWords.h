// The conventions every key converter follows, as helpers.
//
// Getters build a local value of the item's type (its defaults), read the
// current value into it with GetData (the answer is not looked at, so a
// missing item shows its default), turn fields into the key's text and
// answer false: DataModel::GetValueOfKey counts a non-empty text as success.
// Setters read the current value the same way, change only the key's
// fields, write the whole value with SetData and the change mode they were
// given, and answer the store's result.
//
// Words are compared whole, exactly and case-sensitively. A word outside a
// key's vocabulary is kept (the value is written back unchanged), ignored
// (nothing is written, the setter answers true) or replaced by a named
// fallback word; each key says which.
//
// Text fields are FixedText<N> members: write them with Set(text), which
// zero-fills and keeps at most N-1 units; read them with Get().
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

class DataStorage;
struct CDataTypeCIBars;

// ---- numbers -------------------------------------------------------------

// Every unit narrowed to its low byte, then read as a classic-locale stream
// reads an int: leading white space, an optional sign, digits up to the
// first other character; 0 without digits ("12ab" 12, "ab" 0, " -5" -5).
int IntFromText(const std::u16string& text);
// Decimal, '-' before a negative value, no grouping.
std::u16string IntToText(int value);

// Values kept in tenths: shown divided by 10 (truncated toward zero), read
// back multiplied by 10 (held within the int range).
std::u16string TenthsToText(int tenths);
int TenthsFromText(const std::u16string& text);

// A real number from the whole text: an optional sign, digits, an optional
// point and fraction, an optional exponent, nothing else (no blanks, no
// comma). False, and `value` untouched, for anything else, including texts
// that only name infinity or not-a-number.
bool RealFromText(const std::u16string& text, double& value);

// ---- word tables -----------------------------------------------------------

struct WordCode {
    const char16_t* word;
    int code;
};

// A key's vocabulary: words and the codes they stand for. Several words may
// share a code; the first listed is the one shown for it.
class WordMap {
public:
    WordMap(std::initializer_list<WordCode> words) : m_words(words) {}

    // False, and `code` untouched, for a word not in the map.
    bool ToCode(const std::u16string& word, int& code) const;
    // False, and `word` untouched, for a code without a word.
    bool ToWord(int code, std::u16string& word) const;
    bool Contains(const std::u16string& word) const;
    const std::vector<WordCode>& Words() const { return m_words; }

private:
    std::vector<WordCode> m_words;
};

// What a setter does with a word outside its vocabulary.
enum class UnknownWord {
    Kept,      // the value is written back unchanged
    Ignored,   // nothing is written; the setter answers true
    Fallback,  // the key's fallback code is written
};

// ---- colour and info bars ----------------------------------------------

// The alignment index of a bar word: "TopAlignment" and "RightAlignment" 2,
// "CenterAlignment" 1, "LeftAlignment" and "BottomAlignment" 0. False for
// any other word, so that the caller keeps the stored alignment.
bool BarAlignmentFromText(const std::u16string& text, int& alignment);
// The word for a bar's stored position (0 top, 1 bottom: "Left", "Center",
// "Right"; 2 left, 3 right: "Bottom", "Center", "Top") and alignment (0 to
// 2); empty for a position above 3 or an alignment above 2.
std::u16string BarAlignmentToText(int position, int alignment);
// The placement a bar takes when it is switched on, from the document
// orientation (item 46) in `store`: colour bar portrait position 2,
// landscape 0; info bar portrait 3, landscape 1; alignment 1 (centred) in
// each case. Another orientation leaves both fields as they are.
void DefaultColorBarPlacement(DataStorage& store, CDataTypeCIBars& bars);
void DefaultInfoBarPlacement(DataStorage& store, CDataTypeCIBars& bars);
