// A settings dialog working through the store's IDataModel face: checks
// before writing, batches committed once, a refused batch undone, a cancelled
// edit; and the process's key table against the list of known keys.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "KeyNames.h"
#include "ViewModelTestSupport.h"

namespace {

const char* const kRange1 = vmkey::kImageShiftIndividualPagesPageRange1;
const char* const kRange2 = vmkey::kImageShiftIndividualPagesPageRange2;

}  // namespace

class SessionTest : public ViewModelTest {
protected:
    ImageShiftPageRange Range(int index) { return Read<CDataTypeImageShift>().m_aPageRanges[index]; }
};

TEST_F(SessionTest, ADialogChecksWritesCancelsAndIsToldOncePerCommit) {
    FakePrinterDescription printer;
    printer.system.foldings = {7};
    IDataModel& model = Store();
    CountingModelObserver observer;
    model.AddModelObserver(&observer);
    model.BeginEdit();

    // The user proposes values; the printer allows some of them.
    EXPECT_TRUE(model.ValidateValues({{vmkey::kFolding, u"Half-fold"}, {vmkey::kLayout, u"Booklet"}}));
    EXPECT_FALSE(model.ValidateValues({{vmkey::kFolding, u"Gate fold"}, {vmkey::kLayout, u"Booklet"}}));

    // One batch of two ranges: one commit, one notification.
    observer.calls = 0;
    EXPECT_TRUE(model.SetValues({{kRange2, u"7#0.5#0#0#0"}, {kRange1, u"1-3#1#1#0#0"}}));
    EXPECT_EQ(observer.calls, 1);
    EXPECT_EQ(Range(0).m_strPages.Get(), u"1-3");
    EXPECT_EQ(Val(Range(1).m_dFrontHorizontal), 0.5);
    EXPECT_TRUE(Store().GetTransaction().IsIdle());

    // A bad entry is refused, the good one of the same batch is kept, and the
    // batch still ends.
    observer.calls = 0;
    EXPECT_FALSE(model.SetValues({{kRange1, u"2-4#2#2#0#0"}, {kRange2, u"8#x#0#0#0"}}));
    EXPECT_EQ(Range(0).m_strPages.Get(), u"2-4");
    EXPECT_EQ(Range(1).m_strPages.Get(), u"7");
    EXPECT_TRUE(Store().GetTransaction().IsIdle());
    EXPECT_EQ(observer.calls, 1);

    // The printer refuses a batch: it is undone.
    handler.SetVerdict(CONSTRAINT_REJECTED);
    EXPECT_FALSE(model.SetValues({{kRange1, u"9#0#0#0#0"}, {kRange2, u"9#0#0#0#0"}}));
    EXPECT_EQ(Range(0).m_strPages.Get(), u"2-4");
    EXPECT_EQ(Range(1).m_strPages.Get(), u"7");
    handler.SetVerdict(CONSTRAINT_ACCEPTED);

    // Cancel puts back what the dialog found.
    model.CancelEdit();
    EXPECT_EQ(Range(0).m_strPages.Get(), u"");
    EXPECT_EQ(Range(1).m_strPages.Get(), u"");
    model.RemoveModelObserver(&observer);
}

TEST_F(SessionTest, OutsideAnApplicationBatchesAreKeptWithoutAsking) {
    SetExecutionContext(1);
    EXPECT_TRUE(Store().SetValues({{kRange1, u"5#0#0#0#0"}, {kRange2, u"6#0#0#0#0"}}));
    EXPECT_EQ(Range(0).m_strPages.Get(), u"5");
    EXPECT_EQ(Range(1).m_strPages.Get(), u"6");
    EXPECT_TRUE(handler.questions.empty());
    EXPECT_TRUE(Store().GetTransaction().IsIdle());
}

TEST(KeyTable, EveryRegisteredConverterBelongsToAKnownKeyWithItsAccess) {
    const ConverterTables& tables = DefaultConverterTables();
    std::set<std::string> known;
    for (const vmkey::KeyRow& row : vmkey::kAllKeys) {
        EXPECT_TRUE(known.insert(row.name).second) << "listed twice: " << row.name;
        const KeyTable::Entry* entry = tables.keys.Find(row.name);
        if (!entry) continue;  // its group is not registered yet
        EXPECT_TRUE(!entry->getter || row.readable) << "getter of a write-only key: " << row.name;
        EXPECT_TRUE(!entry->setter || row.writable) << "setter of a key that cannot be written: " << row.name;
    }
    for (const KeyTable::Entry& entry : tables.keys.Entries()) {
        EXPECT_EQ(known.count(entry.name), 1u) << "unknown key registered: " << entry.name;
    }
    std::set<std::string> lists(std::begin(vmlist::kAllLists), std::end(vmlist::kAllLists));
    EXPECT_EQ(lists.size(), vmlist::kListCount);
    for (const ListTable::Entry& entry : tables.lists.Entries()) {
        EXPECT_EQ(lists.count(entry.name), 1u) << "unknown list registered: " << entry.name;
    }
}

TEST(KeyTable, EveryKeyHasItsConvertersOnceAllGroupsAreRegistered) {
    const ConverterTables& tables = DefaultConverterTables();
    std::size_t complete = 0;
    for (const vmkey::KeyRow& row : vmkey::kAllKeys) {
        const KeyTable::Entry* entry = tables.keys.Find(row.name);
        if (entry && bool(entry->getter) == row.readable && bool(entry->setter) == row.writable) ++complete;
    }
    if (tables.keys.Size() < vmkey::kKeyCount) {
        GTEST_SKIP() << tables.keys.Size() << " of " << vmkey::kKeyCount << " keys registered so far";
    }
    EXPECT_EQ(complete, vmkey::kKeyCount);
}
