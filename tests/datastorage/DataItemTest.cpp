#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "DataItem.h"
#include "MediaListValueTypes.h"
#include "MediaValueTypes.h"
#include "ObserverList.h"
#include "PageProgrammerValueType.h"

namespace {

struct Call {
    int observer;
    int changeMode;
    int subjectId;
    bool operator==(const Call& o) const {
        return observer == o.observer && changeMode == o.changeMode && subjectId == o.subjectId;
    }
};

class Spy : public IDataObserver {
public:
    Spy(int name, std::vector<Call>& calls) : m_name(name), m_calls(calls) {}
    bool Update(int changeMode, int subjectId) override {
        m_calls.push_back({m_name, changeMode, subjectId});
        if (onUpdate) onUpdate();
        return true;
    }
    std::function<void()> onUpdate;

private:
    int m_name;
    std::vector<Call>& m_calls;
};

using PolicyItem = DataItem<CDataTypeMediaSizePolicy>;

void SetPolicy(PolicyItem& item, uint32_t v) { item.Current().m_eMediaSizePolicy = v; }
uint32_t Policy(const PolicyItem& item) { return item.Current().m_eMediaSizePolicy; }

TEST(DataItem, CopiesAreMadeValidExceptTheStoredOne) {
    PolicyItem item(ItemId::MediaSizePolicy);
    EXPECT_EQ(+item.Current().m_uValidFlag, 1u);
    EXPECT_EQ(+item.Default().m_uValidFlag, 1u);
    EXPECT_EQ(+item.Stored().m_uValidFlag, 0u);
    EXPECT_EQ(item.GetItemId(), 39);
}

TEST(DataItem, BackupStackHoldsAtMostSixtyNewestFirst) {
    PolicyItem item(ItemId::MediaSizePolicy);
    for (int i = 0; i < 60; ++i) {
        SetPolicy(item, static_cast<uint32_t>(i % 3));
        ASSERT_TRUE(item.PushBackup(i)) << i;
    }
    SetPolicy(item, 2);
    EXPECT_FALSE(item.PushBackup(60)) << "the 61st backup is refused";
    EXPECT_EQ(item.BackupCount(), 60u);
    EXPECT_EQ(Policy(item), 2u) << "and changes nothing";
    EXPECT_EQ(item.BackupChangeModeAt(0), 59) << "newest first";
    EXPECT_EQ(+item.BackupAt(0).m_uValidFlag, 0u) << "a backup is a fresh value assigned from the current one";

    // Undo walks back newest first.
    for (int i = 59; i >= 0; --i) {
        item.PopBackup();
        EXPECT_EQ(Policy(item), static_cast<uint32_t>(i % 3)) << i;
    }
    EXPECT_EQ(item.BackupCount(), 0u);
    item.PopBackup();  // empty: nothing
    EXPECT_EQ(Policy(item), 0u);

    item.PushBackup(1);
    item.PushBackup(1);
    SetPolicy(item, 2);
    item.ClearBackups();
    EXPECT_EQ(item.BackupCount(), 0u);
    EXPECT_EQ(Policy(item), 2u);
}

TEST(DataItem, EveryCopyGoesThroughTheTypesRule) {
    // A current value written out of range (as a raw record could carry it)
    // never reaches another copy unrepaired.
    PolicyItem item(ItemId::MediaSizePolicy);
    SetPolicy(item, 9);
    ASSERT_TRUE(item.PushBackup(0));
    EXPECT_EQ(+item.BackupAt(0).m_eMediaSizePolicy, 1u);
    item.StoreCurrent();
    EXPECT_EQ(+item.Stored().m_eMediaSizePolicy, 1u);
    EXPECT_EQ(+item.Stored().m_uValidFlag, 0u) << "header kept";
    SetPolicy(item, 0);
    item.RestoreStored();
    EXPECT_EQ(Policy(item), 1u);
    SetPolicy(item, 7);
    item.PopBackup();
    EXPECT_EQ(Policy(item), 1u);
    item.Default().m_eMediaSizePolicy = 5;
    item.ResetToDefault(3, false);
    EXPECT_EQ(Policy(item), 1u);

    // Page programme: the clamps apply on the way into a backup.
    DataItem<CDataTypePageProgrammer> program(ItemId::PageProgrammer);
    program.Current().m_sPageProgram.aPageProgramStepData[3].eProcess = 9;
    program.PushBackup(0);
    EXPECT_EQ(+program.BackupAt(0).m_sPageProgram.aPageProgramStepData[3].eProcess, 0);
}

TEST(DataItem, ResetToDefaultCopiesAndNotifiesOnlyWhenDifferent) {
    std::vector<Call> calls;
    Spy a(1, calls);
    PolicyItem item(ItemId::MediaSizePolicy);
    item.Attach(ItemId::MediaSizePolicy, &a);
    item.ResetToDefault(3, true);
    EXPECT_TRUE(calls.empty()) << "equal: no copy, no notification";
    SetPolicy(item, 2);
    item.ResetToDefault(3, false);
    EXPECT_EQ(Policy(item), 1u);
    EXPECT_TRUE(calls.empty());
    SetPolicy(item, 0);
    item.ResetToDefault(6, true);
    EXPECT_EQ(Policy(item), 1u);
    EXPECT_EQ(calls, (std::vector<Call>{{1, 6, 39}}));

    // List-holding values compare by content.
    DataItem<CDataTypeMediaCollection> collection(ItemId::MediaCollection);
    std::vector<Call> collectionCalls;
    Spy b(2, collectionCalls);
    collection.Attach(ItemId::MediaCollection, &b);
    collection.Current().m_mapMedia[1] = MediaEntry();
    collection.Default().m_mapMedia[1] = MediaEntry();
    collection.ResetToDefault(3, true);
    EXPECT_TRUE(collectionCalls.empty());
    collection.Current().m_vecMedia.resize(2);
    collection.PushBackup(0);
    collection.ResetToDefault(3, true);
    EXPECT_TRUE(collection.Current().m_vecMedia.empty());
    EXPECT_EQ(collectionCalls.size(), 1u);
}

TEST(DataItem, ProxiesCountBackupsButCopyNothing) {
    DataItem<CDataTypeMediaWidthProxy> proxy(ItemId::MediaWidthProxy);
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(proxy.PushBackup(0));
    EXPECT_FALSE(proxy.PushBackup(0));
    proxy.PopBackup();
    EXPECT_EQ(+proxy.Current().m_uValidFlag, 1u);
    EXPECT_EQ(proxy.BackupCount(), 59u);
}

TEST(DataItemObservers, CalledInAttachOrderAtMostOncePerItem) {
    std::vector<Call> calls;
    Spy a(1, calls), b(2, calls), c(3, calls);
    PolicyItem item(ItemId::MediaSizePolicy);
    EXPECT_TRUE(item.Attach(39, &a));
    EXPECT_TRUE(item.Attach(39, &b));
    EXPECT_TRUE(item.Attach(39, &c));
    EXPECT_TRUE(item.Attach(39, &a));  // again: moves to the end
    EXPECT_TRUE(item.Attach(40, &b));  // another subject: nothing
    EXPECT_TRUE(item.Attach(39, nullptr));
    item.Notify(2);
    EXPECT_EQ(calls, (std::vector<Call>{{2, 2, 39}, {3, 2, 39}, {1, 2, 39}}));

    calls.clear();
    EXPECT_TRUE(item.Detach(39, &c));
    EXPECT_TRUE(item.Detach(39, &c));  // not attached: still true
    EXPECT_TRUE(item.Detach(40, &a));  // another subject: nothing
    item.Notify(0);
    EXPECT_EQ(calls, (std::vector<Call>{{2, 0, 39}, {1, 0, 39}}));

    calls.clear();
    EXPECT_TRUE(item.Detach(77, nullptr));  // null empties the list whatever the id
    item.Notify(0);
    EXPECT_TRUE(calls.empty());
}

TEST(DataItemObservers, AnObserverMayDetachOthersFromInsideUpdate) {
    std::vector<Call> calls;
    Spy a(1, calls), b(2, calls);
    PolicyItem item(ItemId::MediaSizePolicy);
    item.Attach(39, &a);
    item.Attach(39, &b);
    a.onUpdate = [&] { item.Detach(39, &b); };
    item.Notify(1);
    EXPECT_EQ(calls, (std::vector<Call>{{1, 1, 39}}));
}

TEST(ObserverListPolicies, TheTransactionsListKeepsDuplicates) {
    std::vector<Call> calls;
    Spy a(1, calls), b(2, calls);
    ObserverList transaction(ObserverList::Duplicates::Kept);
    transaction.Attach(&a);
    transaction.Attach(&b);
    transaction.Attach(&a);
    transaction.NotifyAll(2, kSubjectIdTransaction);
    EXPECT_EQ(calls, (std::vector<Call>{{1, 2, 2}, {2, 2, 2}, {1, 2, 2}}));
    transaction.Detach(&a);
    EXPECT_EQ(transaction.Observers(), (std::vector<IDataObserver*>{&b}));

    ObserverList item(ObserverList::Duplicates::Refused);
    item.Attach(&a);
    item.Attach(&b);
    item.Attach(&a);
    EXPECT_EQ(item.Observers(), (std::vector<IDataObserver*>{&b, &a}));
}

}  // namespace
