#include "PrinterConfigurationServices.h"

#include <gtest/gtest.h>

namespace {

using PCS = PrinterConfigurationServices;

TEST(JoinUniqueTest, TrimsSortsByByteAndTakesEachDistinctItemOnce) {
    struct Case {
        std::vector<std::string> items;
        std::string joined;
    };
    const Case cases[] = {
        {{}, ""},
        {{" b\r\n", "a", "", "a"}, "a$b"},
        {{"B", "a"}, "B$a"},                      // upper case sorts first
        {{"\tx", "x"}, "\tx$x"},                  // tabs are not trimmed
        {{" \r\n", "", "  "}, ""},                // only blanks: nothing taken
        {{"z", " z ", "z\n", "y"}, "y$z"},        // equal after trimming: once
        {{"\xC3\xA9", "z"}, "z$\xC3\xA9"},        // byte order, not signed char order
        {{"a b", " a b"}, "a b"},                 // inner blanks are kept
    };
    for (const Case& c : cases) EXPECT_EQ(JoinUnique(c.items), c.joined) << c.joined;
    EXPECT_EQ(PCS::JoinList({"c", "a", "c"}), "a$c");
    EXPECT_STREQ(ListSeparator, "$");
}

TEST(JoinUniqueTest, TrimCharsCutsOnlyAtBothEnds) {
    EXPECT_EQ(TrimChars("  a b \r\n", " \r\n"), "a b");
    EXPECT_EQ(TrimChars("   ", " "), "");
    EXPECT_EQ(TrimChars("", " "), "");
    EXPECT_EQ(TrimChars("xax", "x"), "a");
}

TEST(PrinterConfigurationServicesTest, MergeAndRemoveReplaceTheirFirstArgument) {
    std::string list = "b$a";
    EXPECT_EQ(PCS::MergeLists(list, "c$a"), "a$b$c");
    EXPECT_EQ(list, "a$b$c");
    std::string empty;
    EXPECT_EQ(PCS::MergeLists(empty, ""), "");

    struct Case {
        std::string list, items, result;
    };
    const Case removals[] = {
        {"b$a$c$a", "a", "b$c"},
        {"b$ a", "a", "a$b"},  // " a" differs from "a" before trimming
        {"", "a", ""},
        {"a$b", "", "a$b"},
        {"a$b", "$$", "a$b"},
        {"a$b", "a$b", ""},
    };
    for (const Case& c : removals) {
        std::string target = c.list;
        EXPECT_EQ(PCS::RemoveFromList(target, c.items), c.result) << c.list << " - " << c.items;
        EXPECT_EQ(target, c.result);
    }
}

TEST(PrinterConfigurationServicesTest, QueriesOnListTexts) {
    EXPECT_EQ(PCS::NormalizeList(" c $a$$b"), "a$b$c");
    EXPECT_EQ(PCS::NormalizeList(""), "");

    EXPECT_TRUE(PCS::ListContains("HCS7$FolderQ8", "FolderQ8"));
    EXPECT_FALSE(PCS::ListContains("HCS7", ""));
    EXPECT_FALSE(PCS::ListContains("", "HCS7"));
    EXPECT_FALSE(PCS::ListContains("HCS7$FolderQ8", "folderq8"));
    EXPECT_FALSE(PCS::ListContains(" HCS7", "HCS7"));

    EXPECT_TRUE(PCS::ListContainsAll("A$B$C", "C$A"));
    EXPECT_FALSE(PCS::ListContainsAll("A$B", "A$D"));
    EXPECT_FALSE(PCS::ListContainsAll("A", ""));
    EXPECT_FALSE(PCS::ListContainsAll("", "A"));
    EXPECT_TRUE(PCS::ListContainsAll("A", "$$"));

    EXPECT_EQ(PCS::ListCount("A$$B$"), 2);
    EXPECT_EQ(PCS::ListCount("$"), 0);
    EXPECT_EQ(PCS::ListCount(""), 0);

    EXPECT_EQ(PCS::CountHighCapacityStackers("StackerP3_1$StackerP3_2$FolderQ8"), 2);
    EXPECT_EQ(PCS::CountHighCapacityStackers("HCS7$HCS8$StackerM2"), 3);
    EXPECT_EQ(PCS::CountHighCapacityStackers("HCS7HCS8"), 2);  // one item holding two ids
    EXPECT_EQ(PCS::CountHighCapacityStackers(""), 0);
}

}  // namespace
