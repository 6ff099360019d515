// Lists of configuration-module names ("StackerP3_1$StackerP3_2$FolderQ8"):
// the finisher, engine and paper modules of a printer travel as one narrow
// text whose items are joined by ListSeparator.
#pragma once

#include <string>
#include <vector>

// The one separator used to cut and join module lists.
constexpr char ListSeparator[] = "$";

// `text` without the characters of `chars` at both ends; "" when the text is
// empty or consists only of such characters.
std::string TrimChars(const std::string& text, const std::string& chars);

// The one way a list is written: every item trimmed of blanks, CR and LF
// (not tabs), sorted in byte order, each distinct non-empty item once, joined
// by ListSeparator.
std::string JoinUnique(const std::vector<std::string>& items);

// Operations on list texts. Items are compared exactly (byte for byte, case
// sensitive) and never trimmed before a comparison; only writing a list
// (JoinUnique) trims them.
class PrinterConfigurationServices {
public:
    virtual ~PrinterConfigurationServices() = default;

    // Both lists combined and joined; `list` is replaced by the result.
    static std::string MergeLists(std::string& list, std::string other);
    // `list` without every occurrence of the items of `items` (compared
    // before trimming), joined; `list` is replaced by the result. An empty
    // `list` is returned unchanged.
    static std::string RemoveFromList(std::string& list, std::string items);
    // The joined form of a list text ("" for "").
    static std::string NormalizeList(std::string list);
    static std::string JoinList(std::vector<std::string> items);
    // True when some item of `list` equals `item` (an empty item is never
    // found).
    static bool ListContains(std::string list, std::string item);
    // True when every item of `required` is an item of `container`; false when
    // either text is empty. A `required` of separators only has no items and
    // is contained.
    static bool ListContainsAll(std::string container, std::string required);
    // Number of non-empty items.
    static int ListCount(std::string list);
    // For every item and every high-capacity stacker id, one when the id
    // occurs inside the item.
    static int CountHighCapacityStackers(std::string list);

    // The high-capacity stacker ids, in the order they are looked for.
    static const std::vector<std::string>& HighCapacityStackerIds();
};
