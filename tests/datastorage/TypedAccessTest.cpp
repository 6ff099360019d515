// Typed access and the change modes: which copies a write reaches, and what
// each mode opens, backs up, records, validates and tells.
#include <gtest/gtest.h>

#include "StoreTestSupport.h"

namespace {

// A value of the copies type whose header names another id.
CDataTypeCopy CopiesWithHeaderId(uint32_t typeId, int32_t copies) {
    CDataTypeCopy value;
    value.m_uTypeId = typeId;
    value.m_iCopies = copies;
    return value;
}

}  // namespace

TEST_F(StoreTest, TypedAccessChecksTheHeaderOnlyForCurrentValues) {
    DataStorage& store = Store();
    RecordingObserver observer;
    store.Attach(ItemId::Copy, &observer);
    observer.calls.clear();

    // GetData and SetData refuse another id in the header, and touch nothing.
    CDataTypeCopy foreign = CopiesWithHeaderId(ItemId::Duplex, 42);
    EXPECT_FALSE(store.GetData(ItemId::Copy, foreign));
    EXPECT_EQ(+foreign.m_iCopies, 42);
    EXPECT_FALSE(foreign.IsValid());
    EXPECT_FALSE(store.SetData(CHANGEMODE_DIRECT, ItemId::Copy, foreign));
    EXPECT_EQ(Copies(), 1);
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_EQ(Item<CDataTypeCopy>(ItemId::Copy).BackupCount(), 0u);

    // GetDefault and SetDefault do not look at it.
    EXPECT_TRUE(store.SetDefault(ItemId::Copy, foreign));
    CDataTypeCopy fresh;
    EXPECT_TRUE(store.GetDefault(ItemId::Copy, fresh));
    EXPECT_EQ(+fresh.m_iCopies, 42);
    EXPECT_FALSE(fresh.IsValid());  // left as it was
    EXPECT_TRUE(Item<CDataTypeCopy>(ItemId::Copy).Default().IsValid());
    EXPECT_EQ(Copies(), 1);  // the current value waits for a reset
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_TRUE(store.ResetToDefaults(CHANGEMODE_RESET, ItemId::Copy));
    EXPECT_EQ(Copies(), 42);

    // GetData fills a fresh value and marks it valid.
    CDataTypeCopy read;
    EXPECT_TRUE(store.GetData(ItemId::Copy, read));
    EXPECT_EQ(+read.m_iCopies, 42);
    EXPECT_TRUE(read.IsValid());

    // No operation copies between an item and a value of another type, and
    // an id without an item gives false everywhere.
    for (uint32_t id : {static_cast<uint32_t>(ItemId::Duplex), 6u, 112u, 200u}) {
        SCOPED_TRACE(id);
        CDataTypeCopy value = CopiesWithHeaderId(id, 7);
        EXPECT_FALSE(store.GetData(static_cast<int>(id), value));
        EXPECT_FALSE(store.SetData(CHANGEMODE_DIRECT, static_cast<int>(id), value));
        EXPECT_FALSE(store.GetDefault(static_cast<int>(id), value));
        EXPECT_FALSE(store.SetDefault(static_cast<int>(id), value));
        EXPECT_EQ(+value.m_iCopies, 7);
    }
    EXPECT_EQ(Plexity(), 1u);
    store.Detach(ItemId::Copy, &observer);
}

// One write of a new value in each mode 0 to 12, inside an application with
// checking suspended (every validation accepts at once).
TEST_F(StoreTest, WhatEachChangeModeDoes) {
    struct Row {
        int mode;
        bool storesCurrent;   // the stored copy took the old value
        bool writesDefault;   // the default copy took the new value
        bool backsUp;         // one backup, kept after the write
        bool staysOpen;       // the transaction is still open afterwards
        int transactionUpdates;
        bool validated;       // the transaction ended (model observers told)
        bool told;            // the item and the store's observers heard the mode
    };
    const Row rows[] = {
        {0, false, false, true, false, 1, false, true},
        {1, true, false, true, false, 3, true, true},
        {2, false, false, true, false, 3, true, true},
        {3, true, false, true, false, 3, true, true},
        {4, true, false, true, false, 3, true, true},
        {5, true, true, false, false, 0, false, false},
        {6, false, false, false, false, 0, false, false},
        {7, false, false, true, false, 2, true, true},
        {8, false, false, true, true, 2, false, false},
        {9, false, false, true, false, 3, true, true},
        {10, false, false, false, false, 0, false, false},
        {11, false, false, true, false, 3, true, true},
        {12, false, false, false, false, 0, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        DataStorage::ReleaseInstance();
        DataStorage& store = Store();
        SetExecutionContext(0);
        ASSERT_TRUE(SetCopies(CHANGEMODE_RENDERSTATE, 7));
        RecordingObserver itemObserver, storeObserver, transactionObserver;
        CountingModelObserver modelObserver;
        store.Attach(ItemId::Copy, &itemObserver);
        store.Attach(kSubjectIdTransaction, &transactionObserver);
        itemObserver.calls.clear();
        transactionObserver.calls.clear();
        store.AddStoreObserver(&storeObserver);
        store.AddModelObserver(&modelObserver);

        EXPECT_TRUE(SetCopies(row.mode, 9));

        auto& item = Item<CDataTypeCopy>(ItemId::Copy);
        EXPECT_EQ(+item.Current().m_iCopies, 9);
        EXPECT_EQ(+item.Stored().m_iCopies, row.storesCurrent ? 7 : 1);
        EXPECT_EQ(+item.Default().m_iCopies, row.writesDefault ? 9 : 1);
        EXPECT_EQ(item.BackupCount(), row.backsUp ? 1u : 0u);
        EXPECT_EQ(store.GetTransaction().IsRecorded(ItemId::Copy), row.backsUp);
        EXPECT_EQ(store.GetTransaction().IsOpen(), row.staysOpen);
        EXPECT_EQ(transactionObserver.calls.size(), static_cast<std::size_t>(row.transactionUpdates));
        EXPECT_EQ(modelObserver.calls, row.validated ? 1 : 0);
        const std::vector<std::pair<int, int>> toldItem =
            row.told ? std::vector<std::pair<int, int>>{{row.mode, ItemId::Copy}} : std::vector<std::pair<int, int>>{};
        const std::vector<std::pair<int, int>> toldStore =
            row.told ? std::vector<std::pair<int, int>>{{row.mode, kSubjectIdStore}} : std::vector<std::pair<int, int>>{};
        EXPECT_EQ(itemObserver.calls, toldItem);
        EXPECT_EQ(storeObserver.calls, toldStore);
        DataStorage::ReleaseInstance();
    }
}

// An equal value (header included) is no change, unless it validates an
// open transaction; mode 5 writes the default copy all the same.
TEST_F(StoreTest, UnchangedValues) {
    struct Case {
        const char* name;
        int mode;
        bool freshValue;      // a newly constructed value with the current payload
        bool batchOpen;       // a batch (mode 8 on another item) is open
        bool expectBackup;
        int32_t expectDefault;
        std::vector<int> expectTold;
    };
    const Case cases[] = {
        {"mode 1, no transaction", 1, false, false, false, 1, {}},
        {"mode 5 writes the default", 5, false, false, false, 7, {}},
        {"fresh value differs by its valid flag", 3, true, false, true, 1, {3}},
        {"mode 2 ends an open batch", 2, false, true, true, 1, {2}},
        {"mode 8 inside the batch", 8, false, true, false, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataStorage::ReleaseInstance();
        DataStorage& store = Store();
        SetExecutionContext(0);
        ASSERT_TRUE(SetCopies(CHANGEMODE_RENDERSTATE, 7));
        if (c.batchOpen) {
            ASSERT_TRUE(SetPlexity(CHANGEMODE_BATCH, 0));
        }
        RecordingObserver observer, transactionObserver;
        store.Attach(ItemId::Copy, &observer);
        store.Attach(kSubjectIdTransaction, &transactionObserver);
        observer.calls.clear();
        transactionObserver.calls.clear();

        CDataTypeCopy value;
        if (!c.freshValue) store.GetData(ItemId::Copy, value);
        value.m_iCopies = 7;
        EXPECT_TRUE(store.SetData(c.mode, ItemId::Copy, value));

        auto& item = Item<CDataTypeCopy>(ItemId::Copy);
        EXPECT_EQ(+item.Current().m_iCopies, 7);
        EXPECT_EQ(item.BackupCount(), c.expectBackup ? 1u : 0u);
        // Only a real change takes the stored copy (mode 3 does, mode 1 not).
        EXPECT_EQ(+item.Stored().m_iCopies, c.expectBackup && c.mode == 3 ? 7 : 1);
        EXPECT_EQ(+item.Default().m_iCopies, c.expectDefault);
        EXPECT_EQ(observer.Modes(), c.expectTold);
        if (!c.expectBackup) {
            EXPECT_TRUE(transactionObserver.calls.empty());
        }
        EXPECT_EQ(store.GetTransaction().IsOpen(), c.batchOpen && c.mode == 8);
        DataStorage::ReleaseInstance();
    }
}
