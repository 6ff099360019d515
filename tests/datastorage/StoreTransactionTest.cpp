// The store's transaction: a batch accepted at its last change, rejection
// (newest backup first, each undone item told once with mode 6), rejection
// of an accepted batch until the next one begins, the backup limit, the
// constraint verdicts and the execution context.
#include <gtest/gtest.h>

#include <cstring>

#include "StoreTestSupport.h"

using Calls = std::vector<std::pair<int, int>>;

class TransactionTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        SetExecutionContext(0);
        store = &Store();
        store->Attach(ItemId::Copy, &observer);
        store->Attach(ItemId::Duplex, &observer);
        store->AddStoreObserver(&storeObserver);
        store->AddModelObserver(&modelObserver);
        observer.calls.clear();
    }
    DataStorage* store = nullptr;
    RecordingObserver observer;  // items 13 and 15
    RecordingObserver storeObserver;
    CountingModelObserver modelObserver;
};

TEST_F(TransactionTest, BatchIsToldAtItsLastChangeAndCanBeRejectedUntilTheNextBegins) {
    EXPECT_TRUE(SetCopies(CHANGEMODE_BATCH, 2));
    EXPECT_TRUE(SetPlexity(CHANGEMODE_BATCH, 0));
    EXPECT_TRUE(store->GetTransaction().IsOpen());
    EXPECT_TRUE(store->GetTransaction().IsPending(ItemId::Copy));
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_EQ(modelObserver.calls, 0);

    EXPECT_TRUE(SetCopies(CHANGEMODE_COMMIT, 3));
    EXPECT_EQ(Copies(), 3);
    EXPECT_EQ(Plexity(), 0u);
    EXPECT_EQ(observer.calls, (Calls{{8, 13}, {8, 15}, {2, 13}}));
    EXPECT_EQ(storeObserver.Modes(), (std::vector<int>{8, 8, 2}));
    EXPECT_EQ(modelObserver.calls, 1);
    EXPECT_TRUE(store->GetTransaction().IsIdle());
    // Mode 2 at the back, the others in front.
    EXPECT_EQ(store->GetTransaction().GetRecordedIds(), (std::deque<int>{15, 13, 13}));

    // The accepted batch can still be taken back: item 13 through both of
    // its backups, newest first, each undone item told once.
    observer.calls.clear();
    storeObserver.calls.clear();
    EXPECT_TRUE(store->RejectChanges());
    EXPECT_EQ(Copies(), 1);
    EXPECT_EQ(Plexity(), 1u);
    EXPECT_EQ(observer.calls, (Calls{{6, 13}, {6, 15}}));
    EXPECT_TRUE(storeObserver.calls.empty());
    EXPECT_EQ(modelObserver.calls, 2);
    EXPECT_EQ(Item<CDataTypeCopy>(ItemId::Copy).BackupCount(), 0u);
    observer.calls.clear();
    EXPECT_TRUE(store->RejectChanges());  // nothing left to undo
    EXPECT_TRUE(observer.calls.empty());

    // Once the next transaction begins, the earlier one is out of reach.
    EXPECT_TRUE(SetCopies(CHANGEMODE_COMMIT, 4));
    EXPECT_TRUE(SetPlexity(CHANGEMODE_COMMIT, 2));
    EXPECT_TRUE(store->RejectChanges());
    EXPECT_EQ(Plexity(), 1u);
    EXPECT_EQ(Copies(), 4);
}

// A 61st backup of one item refuses the change and undoes the whole
// transaction, through SetData as through the reset of one item.
TEST_F(TransactionTest, FullBackupStackUndoesTheTransaction) {
    for (bool throughReset : {false, true}) {
        SCOPED_TRACE(throughReset ? "ResetToDefaults" : "SetData");
        ASSERT_TRUE(SetPlexity(CHANGEMODE_BATCH, 0));
        for (int32_t i = 2; i <= 60; ++i) ASSERT_TRUE(SetCopies(CHANGEMODE_BATCH, i));
        EXPECT_EQ(Item<CDataTypeCopy>(ItemId::Copy).BackupCount(), 59u);
        ASSERT_TRUE(SetCopies(CHANGEMODE_BATCH, 61));
        observer.calls.clear();

        const bool result =
            throughReset ? store->ResetToDefaults(CHANGEMODE_RESET, ItemId::Copy) : SetCopies(CHANGEMODE_BATCH, 62);
        EXPECT_FALSE(result);
        EXPECT_EQ(Copies(), 1);
        EXPECT_EQ(Plexity(), 1u);
        EXPECT_EQ(observer.calls, (Calls{{6, 13}, {6, 15}}));
        EXPECT_TRUE(store->GetTransaction().IsIdle());
        EXPECT_EQ(Item<CDataTypeCopy>(ItemId::Copy).BackupCount(), 0u);
    }
}

// A rejecting verdict undoes the change and asks for the matching dialog
// through item 104, whose own change the handler accepts.
TEST_F(TransactionTest, RejectingVerdictsUndoAndRequestTheirDialog) {
    for (int32_t verdict : {CONSTRAINT_REJECTED, CONSTRAINT_REJECTED_UNICODE}) {
        SCOPED_TRACE(verdict);
        FixedVerdictHandler handler(verdict, ItemId::GlobalActions, CONSTRAINT_ACCEPTED);
        SetStoreConstraintHandler(&handler);
        RecordingObserver dialogObserver;
        store->Attach(ItemId::GlobalActions, &dialogObserver);
        dialogObserver.calls.clear();
        observer.calls.clear();

        EXPECT_FALSE(SetCopies(CHANGEMODE_COMMIT, 5));
        EXPECT_EQ(Copies(), 1);
        EXPECT_EQ(observer.calls, (Calls{{6, 13}}));
        EXPECT_EQ(handler.questions, (Calls{{2, 13}, {2, 104}}));
        CDataTypeGlobalActions actions;
        store->GetData(ItemId::GlobalActions, actions);
        EXPECT_EQ(+actions.m_bConstraintDialog, verdict == CONSTRAINT_REJECTED ? 1 : 0);
        EXPECT_EQ(+actions.m_bUnicodeConstraintDialog, verdict == CONSTRAINT_REJECTED_UNICODE ? 1 : 0);
        EXPECT_EQ(dialogObserver.calls, (Calls{{2, 104}}));

        store->Detach(ItemId::GlobalActions, &dialogObserver);
        SetStoreConstraintHandler(nullptr);
        CDataTypeGlobalActions cleared;
        store->SetData(CHANGEMODE_RENDERSTATE, ItemId::GlobalActions, cleared);
    }
}

// A handler that rejects the dialog request too: one request, no chain.
TEST_F(TransactionTest, RejectedDialogRequestIsNotRequestedAgain) {
    FixedVerdictHandler handler(CONSTRAINT_REJECTED);
    SetStoreConstraintHandler(&handler);
    EXPECT_FALSE(SetCopies(CHANGEMODE_COMMIT, 5));
    EXPECT_EQ(handler.questions, (Calls{{2, 13}, {2, 104}}));
    CDataTypeGlobalActions actions;
    store->GetData(ItemId::GlobalActions, actions);
    EXPECT_EQ(+actions.m_bConstraintDialog, 0);
    EXPECT_TRUE(store->GetTransaction().IsIdle());
    EXPECT_EQ(Copies(), 1);
}

// Only inside an application is the handler asked; elsewhere a validating
// change stays, untold, and its backup goes.
TEST_F(TransactionTest, ValidationOnlyInsideAnApplication) {
    FixedVerdictHandler handler(CONSTRAINT_REJECTED, ItemId::GlobalActions, CONSTRAINT_ACCEPTED);
    SetStoreConstraintHandler(&handler);
    for (uint32_t context : {0u, 1u, 2u}) {
        SCOPED_TRACE(context);
        SetExecutionContext(context);
        handler.questions.clear();
        observer.calls.clear();
        const bool application = context == 0;

        EXPECT_EQ(SetCopies(CHANGEMODE_IMPORT, 5), !application);
        EXPECT_EQ(Copies(), application ? 1 : 5);
        EXPECT_EQ(handler.questions.empty(), !application);
        const Calls told = application ? Calls{{6, 13}} : Calls{};
        EXPECT_EQ(observer.calls, told);
        EXPECT_EQ(Item<CDataTypeCopy>(ItemId::Copy).BackupCount(), 0u);
        EXPECT_TRUE(store->GetTransaction().IsIdle());
        SetCopies(CHANGEMODE_RENDERSTATE, 1);
    }
}

// With the renderer's own handler and checking resumed, changes wait in the
// open transaction; only the modes of P are pending.
TEST_F(TransactionTest, ResumedCheckingLeavesChangesPending) {
    store->ResetConstraintHandlerFlag();
    EXPECT_TRUE(SetCopies(CHANGEMODE_IMPORT, 5));
    EXPECT_TRUE(SetPlexity(CHANGEMODE_RESET, 0));
    EXPECT_TRUE(store->GetTransaction().IsOpen());
    EXPECT_FALSE(store->GetTransaction().IsPending(ItemId::Copy));
    EXPECT_TRUE(store->GetTransaction().IsPending(ItemId::Duplex));
    EXPECT_TRUE(observer.calls.empty());

    // The closing half of a bulk change decides quietly.
    EXPECT_EQ(store->ValidatePendingChanges(3, 1, 1), CONSTRAINT_ACCEPTED);
    EXPECT_TRUE(store->GetTransaction().IsIdle());
    EXPECT_TRUE(StoreConstraintHandler()->IsSuspended());
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_EQ(modelObserver.calls, 1);
    EXPECT_EQ(Copies(), 5);
    EXPECT_EQ(Plexity(), 0u);
    // Checking is suspended now: the second call answers at once.
    EXPECT_EQ(store->ValidatePendingChanges(3, 1, 1), CONSTRAINT_ACCEPTED);
    EXPECT_EQ(modelObserver.calls, 1);
}

// A record the store holds as it stands is one whose writing would change,
// record, back up and tell nothing; an open transaction that the mode
// validates makes even an equal record a change.
TEST_F(TransactionTest, HeldRecordIsOneWhoseWritingChangesNothing) {
    struct Case {
        const char* name;
        bool openTransaction;
        int mode;
        bool differs;
        bool held;
    };
    const Case cases[] = {
        {"equal, no transaction, import", false, CHANGEMODE_IMPORT, false, true},
        {"equal, open transaction, import validates", true, CHANGEMODE_IMPORT, false, false},
        {"equal, open transaction, batch does not validate", true, CHANGEMODE_BATCH, false, true},
        {"copies differ", false, CHANGEMODE_IMPORT, true, false},
        {"equal, default mode writes the default copy", false, CHANGEMODE_DEFAULT, false, false},
    };
    auto* item = dynamic_cast<DataItem<CDataTypeCopy>*>(store->GetItem(ItemId::Copy));
    ASSERT_NE(item, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.openTransaction) {
            ASSERT_TRUE(SetPlexity(CHANGEMODE_BATCH, Plexity() == 0 ? 1 : 0));
            ASSERT_TRUE(store->GetTransaction().IsOpen());
        }
        CDataTypeCopy current;
        ASSERT_TRUE(store->GetData(ItemId::Copy, current));
        unsigned char bytes[sizeof(CDataTypeCopy)];
        std::memcpy(bytes, static_cast<const void*>(&current), sizeof bytes);
        if (c.differs) bytes[12] ^= 1;  // the number of copies
        EXPECT_EQ(store->HoldsRecord<CDataTypeCopy>(c.mode, ItemId::Copy, bytes), c.held);
        EXPECT_FALSE(store->HoldsRecord<CDataTypeDuplex>(c.mode, ItemId::Copy, bytes)) << "another type";

        observer.calls.clear();
        const std::size_t backups = item->BackupCount();
        const bool recordedBefore = store->GetTransaction().IsRecorded(ItemId::Copy);
        CDataTypeCopy written;
        std::memcpy(static_cast<void*>(&written), bytes, sizeof bytes);
        EXPECT_TRUE(store->SetData(c.mode, ItemId::Copy, written));
        const bool changedNothing = observer.calls.empty() && item->BackupCount() == backups &&
                                    store->GetTransaction().IsRecorded(ItemId::Copy) == recordedBefore &&
                                    RecordBytesEqual(item->Current(), current);
        if (c.held) {
            EXPECT_TRUE(changedNothing);
        }
        if (c.openTransaction && !c.held) {
            EXPECT_GT(item->BackupCount(), backups);
        }

        if (store->GetTransaction().IsOpen()) store->GetTransaction().End(CTransaction::kDrop, true);
    }
}
