// The thread's store: first use and its initialisation, the model check of
// later requests, one store per thread, the slot and ReleaseInstance.
#include <gtest/gtest.h>

#include <thread>

#include "DataStorageSlot.h"
#include "DataStorageTexts.h"
#include "LogCapture.h"
#include "Log.h"
#include "PrinterDriverSpecs.h"
#include "SimMachine.h"
#include "Spooler.h"
#include "StoreTestSupport.h"
#include "ThreadGlobals.h"

namespace {

// What the registered initialisation hooks saw, call by call.
struct InitCall {
    const char* step;
    DataStorage* store;
    bool checkingResumed;
    uint32_t modelCurrent;
    uint32_t modelDefault;
    int32_t copiesCurrent;
    std::size_t items;
};
std::vector<InitCall> g_initCalls;
RecordingObserver* g_itemObserver = nullptr;
RecordingObserver* g_storeObserver = nullptr;

InitCall Snapshot(const char* step) {
    DataStorage* store = DataStorage::GetInstance(0);
    CDataTypePrinterModel model, modelDefault;
    store->GetData(ItemId::PrinterModel, model);
    store->GetDefault(ItemId::PrinterModel, modelDefault);
    CDataTypeCopy copies;
    store->GetData(ItemId::Copy, copies);
    return {step, store, !StoreConstraintHandler()->IsSuspended(), model.m_ePrinterModel,
            modelDefault.m_ePrinterModel, copies.m_iCopies, store->ItemCount()};
}

bool TestImport() {
    Log(LOG_INFO, 0, u"Test::Import", u"");
    g_initCalls.push_back(Snapshot("import"));
    DataStorage* store = DataStorage::GetInstance(0);
    if (g_initCalls.size() == 1) {
        store->Attach(ItemId::Copy, g_itemObserver);
        store->AddStoreObserver(g_storeObserver);
    }
    CDataTypeEnableAsInDocument asInDocument;
    asInDocument.m_eAsInDocumentEnabled = 1;
    store->SetData(CHANGEMODE_DEFAULT, ItemId::EnableAsInDocument, asInDocument);
    return true;
}

void TestConfigure(DataStorage& store) {
    Log(LOG_INFO, 0, u"Test::Configure", u"");
    g_initCalls.push_back(Snapshot("configure"));
    CDataTypeCopy copies;
    copies.m_iCopies = 3;
    store.SetDefault(ItemId::Copy, copies);
    // Printer data wins over this.
    CDataTypeEnableAsInDocument asInDocument;
    asInDocument.m_eAsInDocumentEnabled = 0;
    store.SetDefault(ItemId::EnableAsInDocument, asInDocument);
}

}  // namespace

TEST_F(StoreTest, FirstUseCreatesTheItemsAndInitialisesInOrder) {
    g_initCalls.clear();
    RecordingObserver itemObserver, storeObserver;
    g_itemObserver = &itemObserver;
    g_storeObserver = &storeObserver;
    SetPrinterDataImporter(&TestImport);
    SetDefaultConfigurationHook(&TestConfigure);
    LogCapture cap;

    DataStorage* store = DataStorage::GetInstance(4);

    const std::vector<std::u16string> expectedLabels = {u"DataStorage::Constructor", u"Test::Import",
                                                        u"Test::Configure", u"Test::Import"};
    EXPECT_EQ(cap.Labels(), expectedLabels);
    ASSERT_EQ(g_initCalls.size(), 3u);
    const auto order = ItemIdsInCreationOrder();
    EXPECT_EQ(store->CreatedItemIds(), std::vector<int>(order.begin(), order.end()));
    for (const InitCall& call : g_initCalls) {
        SCOPED_TRACE(call.step);
        EXPECT_EQ(call.store, store);  // the store under construction, not a second one
        EXPECT_TRUE(call.checkingResumed);
        EXPECT_EQ(call.items, kItemCount);
        EXPECT_EQ(call.modelCurrent, 4u);
        EXPECT_EQ(call.modelDefault, 4u);
    }
    EXPECT_EQ(g_initCalls[0].copiesCurrent, 1);
    EXPECT_EQ(g_initCalls[2].copiesCurrent, 3);  // the reset took the configured default

    // Printer data stands in both copies, over the configuration.
    CDataTypeEnableAsInDocument asInDocument;
    store->GetData(ItemId::EnableAsInDocument, asInDocument);
    EXPECT_EQ(+asInDocument.m_eAsInDocumentEnabled, 1u);
    store->GetDefault(ItemId::EnableAsInDocument, asInDocument);
    EXPECT_EQ(+asInDocument.m_eAsInDocumentEnabled, 1u);
    EXPECT_EQ(Copies(), 3);

    EXPECT_TRUE(store->GetTransaction().IsIdle());
    EXPECT_TRUE(StoreConstraintHandler()->IsSuspended());
    EXPECT_FALSE(store->HasDataModel());
    // Attach call-back, the reset of item 13, the closing notification.
    EXPECT_EQ(itemObserver.calls, (std::vector<std::pair<int, int>>{{3, 13}, {3, 13}, {3, 13}}));
    EXPECT_EQ(storeObserver.calls, (std::vector<std::pair<int, int>>{{3, 3}}));

    EXPECT_EQ(DataStorage::GetInstance(0), store);
    EXPECT_EQ(g_initCalls.size(), 3u);
    DataStorage::ReleaseInstance();
}

// Every id of the table has an item of its own type, at its default, and no
// other id has one.
TEST_F(StoreTest, EveryItemHoldsItsTypeAtItsDefault) {
    DataStorage& store = Store();
    EXPECT_EQ(store.ItemCount(), kItemCount);
#define CADRE_CHECK_ITEM(id, name, size, third, devmode, group, position, kind) \
    {                                                                           \
        SCOPED_TRACE(#name);                                                    \
        CDataType##name value;                                                  \
        EXPECT_TRUE(store.GetData(id, value));                                  \
        EXPECT_TRUE(value.IsValid());                                           \
        auto& item = Item<CDataType##name>(id);                                 \
        if (id < 112) {                                                         \
            EXPECT_TRUE(ValueEquals(item.Current(), item.Default()));           \
        }                                                                       \
    }
    CADRE_ITEM_TABLE(CADRE_CHECK_ITEM)
#undef CADRE_CHECK_ITEM
    for (int id = -1; id <= 140; ++id) {
        if (!IsItemId(id)) {
            EXPECT_EQ(store.GetItem(id), nullptr) << id;
        }
    }
}

TEST_F(StoreTest, LaterRequestsCompareTheModel) {
    DataStorage* store = DataStorage::GetInstance(3);
    LogCapture cap;
    EXPECT_EQ(DataStorage::GetInstance(6), store);
    EXPECT_EQ(DataStorage::GetInstance(6), store);
    EXPECT_EQ(DataStorage::GetInstance(0), store);
    EXPECT_EQ(DataStorage::GetInstance(3), store);
    ASSERT_EQ(cap.Entries().size(), 2u);
    for (const LogEntryText& e : cap.Entries()) {
        EXPECT_EQ(e.level, LOG_WARN);
        EXPECT_EQ(e.showBox, 0);
        EXPECT_EQ(e.label.Str(), dstext::kGetInstance);
        EXPECT_EQ(e.message.Str(), u"Existing instance has model 3 while 6 requested");
    }
    CDataTypePrinterModel model;
    store->GetData(ItemId::PrinterModel, model);
    EXPECT_EQ(+model.m_ePrinterModel, 3u);
}

// Each thread has its own store, for its own printer; ReleaseInstance
// deletes the caller's only; the slot's end deletes the rest.
TEST_F(StoreTest, ThreadsHaveStoresOfTheirOwnUntilTheSlotEnds) {
    host::ResetMachine();
    host::spooler::PrinterConfig config;
    config.name = u"Finisher";
    config.driverName = u"Xyl M310 PS";
    host::spooler::AddPrinter(config);
    HANDLE printer = nullptr;
    ASSERT_TRUE(OpenPrinterW(const_cast<LPWSTR>(u"Finisher"), &printer, nullptr));

    LogCapture cap;
    {
        CDataStorageSlot slot;
        ASSERT_EQ(CDataStorageSlot::Current(), &slot);
        DataStorage* mine = DataStorage::GetInstance(0);
        EXPECT_EQ(DataStorage::GetInstance(0), mine);

        DataStorage* theirs = nullptr;
        uint32_t theirModel = 0;
        std::thread worker([&] {
            GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(printer, FALSE);
            theirs = DataStorage::GetInstance(0);
            EXPECT_EQ(DataStorage::GetInstance(0), theirs);
            CDataTypePrinterModel model;
            theirs->GetData(ItemId::PrinterModel, model);
            theirModel = model.m_ePrinterModel;
            SetCopies(CHANGEMODE_DIRECT, 9);
            GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(nullptr, FALSE);
        });
        worker.join();
        EXPECT_NE(theirs, mine);
        EXPECT_EQ(theirModel, 6u);  // mapped from the worker's printer
        CDataTypePrinterModel model;
        mine->GetData(ItemId::PrinterModel, model);
        EXPECT_EQ(+model.m_ePrinterModel, 0u);  // this thread has no printer
        EXPECT_EQ(Copies(), 1);
        EXPECT_EQ(slot.Slot().Count(), 2u);

        cap.Clear();
        DataStorage::ReleaseInstance();
        EXPECT_EQ(cap.Count(dstext::kDestructor), 1);
        CDataTypeCopy copies;
        theirs->GetData(ItemId::Copy, copies);  // still there
        EXPECT_EQ(+copies.m_iCopies, 9);
        cap.Clear();
    }
    EXPECT_EQ(cap.Count(dstext::kDestructor), 1);
    EXPECT_EQ(CDataStorageSlot::Current(), nullptr);
    ClosePrinter(printer);
    host::ResetMachine();
}

TEST_F(StoreTest, ReleaseInstanceReleasesThePrinterSpecificationAndTheStore) {
    DataStorage::GetInstance(0);
    StoreConstraintHandler()->Resume();
    LogCapture cap;
    DataStorage::ReleaseInstance();
    EXPECT_EQ(cap.Count(dstext::kDestructor), 1);
    // A new specification, whose handler starts suspended.
    EXPECT_TRUE(CPrinterDriverSpecs::GetInstance()->GetConstraintHandler()->IsSuspended());
    cap.Clear();
    DataStorage::ReleaseInstance();  // nothing left to delete
    EXPECT_EQ(cap.Count(dstext::kDestructor), 0);
    DataStorage::GetInstance(0);
    EXPECT_EQ(cap.Count(dstext::kConstructor), 1);
}
