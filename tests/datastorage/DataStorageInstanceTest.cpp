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

namespace {

HANDLE CurrentPrinter() { return GetThreadGlobals()->m_SpoolerInfo.GetPrinterHandle(); }

// Printer data of the thread's current printer, as the real import reads it.
bool ImportAsInDocument() {
    DWORD type = 0, value = 0, needed = 0;
    if (GetPrinterDataW(CurrentPrinter(), u"EnableAsInDocument", &type, reinterpret_cast<BYTE*>(&value),
                        sizeof value, &needed) != ERROR_SUCCESS)
        return true;
    CDataTypeEnableAsInDocument asInDocument;
    asInDocument.m_eAsInDocumentEnabled = value;
    DataStorage::GetInstance(0)->SetData(CHANGEMODE_DEFAULT, ItemId::EnableAsInDocument, asInDocument);
    return true;
}

// A default that differs by printer: 2 copies for "North", 3 for the rest.
void ConfigureCopiesByPrinter(DataStorage& store) {
    CDataTypeCopy copies;
    copies.m_iCopies = CSpoolerInfo::GetPrinterNameOf(CurrentPrinter()).CompareNoCase(u"North") == 0 ? 2 : 3;
    store.SetDefault(ItemId::Copy, copies);
}

uint32_t AsInDocument(bool defaultCopy) {
    CDataTypeEnableAsInDocument value;
    if (defaultCopy) {
        DataStorage::GetInstance(0)->GetDefault(ItemId::EnableAsInDocument, value);
    } else {
        DataStorage::GetInstance(0)->GetData(ItemId::EnableAsInDocument, value);
    }
    return value.m_eAsInDocumentEnabled;
}

}  // namespace

// A thread that serves a second printer gets that printer's printer data and
// defaults; back on the first printer it gets the first printer's store
// again, as it left it, also through another handle of that printer.
TEST_F(StoreTest, AThreadThatServesAnotherPrinterGetsThatPrintersSettings) {
    host::ResetMachine();
    for (const char16_t* name : {u"North", u"South"}) {
        host::spooler::PrinterConfig config;
        config.name = name;
        config.driverName = u"Xyl M310 PS";
        host::spooler::AddPrinter(config);
    }
    host::spooler::SetDword(u"North", host::spooler::kDriverDataKey, u"EnableAsInDocument", 1);
    host::spooler::SetDword(u"South", host::spooler::kDriverDataKey, u"EnableAsInDocument", 0);
    HANDLE north = nullptr, south = nullptr, northAgain = nullptr;
    ASSERT_TRUE(OpenPrinterW(const_cast<LPWSTR>(u"North"), &north, nullptr));
    ASSERT_TRUE(OpenPrinterW(const_cast<LPWSTR>(u"South"), &south, nullptr));
    ASSERT_TRUE(OpenPrinterW(const_cast<LPWSTR>(u"NORTH"), &northAgain, nullptr));
    SetPrinterDataImporter(&ImportAsInDocument);
    SetDefaultConfigurationHook(&ConfigureCopiesByPrinter);
    CSpoolerInfo& spooler = GetThreadGlobals()->m_SpoolerInfo;

    spooler.SetPrinterHandle(north, FALSE);
    DataStorage* northStore = DataStorage::GetInstance(0);
    EXPECT_EQ(AsInDocument(false), 1u);
    EXPECT_EQ(AsInDocument(true), 1u);
    EXPECT_EQ(Copies(), 2);
    SetCopies(CHANGEMODE_DIRECT, 7);

    spooler.SetPrinterHandle(south, FALSE);
    DataStorage* southStore = DataStorage::GetInstance(0);
    EXPECT_NE(southStore, northStore);
    EXPECT_EQ(AsInDocument(false), 0u);
    EXPECT_EQ(AsInDocument(true), 0u);
    EXPECT_EQ(Copies(), 3);
    CDataTypeCopy copiesDefault;
    southStore->GetDefault(ItemId::Copy, copiesDefault);
    EXPECT_EQ(+copiesDefault.m_iCopies, 3);

    spooler.SetPrinterHandle(northAgain, FALSE);
    EXPECT_EQ(DataStorage::GetInstance(0), northStore);
    EXPECT_EQ(AsInDocument(false), 1u);
    EXPECT_EQ(Copies(), 7);
    // No printer named keeps the store in use.
    spooler.SetPrinterHandle(nullptr, FALSE);
    EXPECT_EQ(DataStorage::GetInstance(0), northStore);
    spooler.SetPrinterHandle(south, FALSE);
    EXPECT_EQ(DataStorage::GetInstance(0), southStore);

    // ReleaseInstance deletes every store of the thread.
    LogCapture cap;
    DataStorage::ReleaseInstance();
    EXPECT_EQ(cap.Count(dstext::kDestructor), 2);
    spooler.SetPrinterHandle(nullptr, FALSE);
    for (HANDLE h : {north, south, northAgain}) ClosePrinter(h);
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
