// The store's IDataModel face and bulk changes: begin, cancel and end of an
// edit, reset of everything, model observers, the subject routing, the
// operations handed to the view model, and the store's shared rules.
#include <gtest/gtest.h>

#include <memory>

#include "DebugInfo.h"
#include "MediaLookup.h"
#include "Module.h"
#include "ModuleHandle.h"
#include "SimMachine.h"
#include "StoreTestSupport.h"

using Calls = std::vector<std::pair<int, int>>;

class EditTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        SetExecutionContext(0);
        store = &Store();
        store->Attach(ItemId::Copy, &copiesObserver);
        store->Attach(ItemId::Duplex, &plexityObserver);
        store->AddStoreObserver(&storeObserver);
        store->AddModelObserver(&modelObserver);
        Clear();
    }
    void Clear() {
        copiesObserver.calls.clear();
        plexityObserver.calls.clear();
        storeObserver.calls.clear();
        modelObserver.calls = 0;
    }
    DataStorage* store = nullptr;
    RecordingObserver copiesObserver, plexityObserver, storeObserver;
    CountingModelObserver modelObserver;
};

TEST_F(EditTest, CancelEditPutsBackTheValuesOfBeginEditAndTellsEveryoneOnce) {
    store->BeginEdit();
    EXPECT_TRUE(store->IsInEdit());
    EXPECT_TRUE(SetCopies(CHANGEMODE_BATCH, 2));
    EXPECT_TRUE(SetPlexity(CHANGEMODE_COMMIT, 0));
    Clear();

    store->CancelEdit();
    EXPECT_EQ(Copies(), 1);
    EXPECT_EQ(Plexity(), 1u);
    EXPECT_EQ(copiesObserver.calls, (Calls{{3, 13}}));
    EXPECT_EQ(plexityObserver.calls, (Calls{{3, 15}}));
    EXPECT_EQ(storeObserver.calls, (Calls{{3, 3}}));
    EXPECT_EQ(modelObserver.calls, 1);
    EXPECT_FALSE(store->IsInEdit());
    EXPECT_TRUE(store->GetTransaction().IsIdle());
    EXPECT_TRUE(StoreConstraintHandler()->IsSuspended());
}

TEST_F(EditTest, EndEditKeepsTheChangesWhichRejectCanStillUndo) {
    store->BeginEdit();
    EXPECT_TRUE(SetCopies(CHANGEMODE_COMMIT, 4));
    store->EndEdit();
    EXPECT_FALSE(store->IsInEdit());
    EXPECT_EQ(Copies(), 4);
    Clear();
    EXPECT_TRUE(store->RejectChanges());
    EXPECT_EQ(Copies(), 1);
    EXPECT_EQ(copiesObserver.calls, (Calls{{6, 13}}));
}

// Only the items whose value changed are told, each with mode 3; the items
// from id 112 on keep their values.
TEST_F(EditTest, ResetAllToDefaultsTellsTheChangedItemsOnly) {
    EXPECT_TRUE(SetCopies(CHANGEMODE_DIRECT, 4));
    CDataTypeBidiPrinterInformation location;
    location.m_strPrinterLocation.Set(u"Room 12");
    EXPECT_TRUE(store->SetData(CHANGEMODE_RENDERSTATE, ItemId::BidiPrinterInformation, location));
    Clear();

    store->ResetAllToDefaults();
    EXPECT_EQ(Copies(), 1);
    EXPECT_EQ(copiesObserver.calls, (Calls{{3, 13}}));
    EXPECT_TRUE(plexityObserver.calls.empty());
    EXPECT_TRUE(storeObserver.calls.empty());
    EXPECT_EQ(modelObserver.calls, 1);
    EXPECT_TRUE(store->GetTransaction().IsIdle());
    CDataTypeBidiPrinterInformation after;
    store->GetData(ItemId::BidiPrinterInformation, after);
    EXPECT_EQ(after.m_strPrinterLocation.Get(), u"Room 12");

    // The reset alone leaves its transaction open for the caller.
    EXPECT_TRUE(SetCopies(CHANGEMODE_RENDERSTATE, 4));
    EXPECT_TRUE(store->ResetToDefaults(CHANGEMODE_RESET, 1));
    EXPECT_TRUE(store->GetTransaction().IsOpen());
    store->ValidatePendingChanges(3, 1, 1);
}

// Punching's default {no holes, side 2} is stored by its assignment as side 1:
// once written and reset, the item holds {0, 1} for good, and a further reset
// changes no byte of it, so it tells nobody.
TEST_F(EditTest, ResetAllToDefaultsTellsNobodyOfAValueThatStays) {
    RecordingObserver punchObserver;
    store->Attach(ItemId::Punchhole, &punchObserver);
    CDataTypePunchhole punch;
    punch.m_eHoles = 2;
    punch.m_eSide = 3;
    ASSERT_TRUE(store->SetData(CHANGEMODE_RENDERSTATE, ItemId::Punchhole, punch));
    punchObserver.calls.clear();

    store->ResetAllToDefaults();
    EXPECT_EQ(punchObserver.calls, (Calls{{3, 58}}));
    CDataTypePunchhole after;
    store->GetData(ItemId::Punchhole, after);
    EXPECT_EQ(+after.m_eHoles, 0u);
    EXPECT_EQ(+after.m_eSide, 1u);

    punchObserver.calls.clear();
    store->ResetAllToDefaults();
    store->ResetAllToDefaults();
    EXPECT_TRUE(punchObserver.calls.empty());
    store->GetData(ItemId::Punchhole, after);
    EXPECT_EQ(+after.m_eSide, 1u);
    store->Detach(ItemId::Punchhole, &punchObserver);
}

TEST_F(EditTest, NotifyAllItemsTellsTheStoreOnlyForRecordingModes) {
    store->NotifyAllItems(CHANGEMODE_UNDONE);
    EXPECT_EQ(copiesObserver.calls, (Calls{{6, 13}}));
    EXPECT_TRUE(storeObserver.calls.empty());
    store->NotifyAllItems(CHANGEMODE_RESET);
    EXPECT_EQ(storeObserver.calls, (Calls{{3, 3}}));
}

namespace {
struct SelfRemovingObserver : IDataModelObserver {
    DataStorage* store = nullptr;
    int calls = 0;
    void OnModelChanged() override {
        ++calls;
        store->RemoveModelObserver(this);
    }
};
}  // namespace

TEST_F(EditTest, ModelObserversAreRegisteredOnceAndMayLeaveDuringTheCall) {
    SelfRemovingObserver leaving;
    leaving.store = store;
    CountingModelObserver stranger;
    store->AddModelObserver(&leaving);
    store->AddModelObserver(&modelObserver);  // already registered
    store->RemoveModelObserver(&stranger);    // never registered
    EXPECT_TRUE(SetCopies(CHANGEMODE_COMMIT, 2));
    EXPECT_TRUE(SetCopies(CHANGEMODE_COMMIT, 3));
    EXPECT_EQ(modelObserver.calls, 2);
    EXPECT_EQ(leaving.calls, 1);
}

TEST_F(EditTest, AttachAndDetachAreRoutedByTheSubjectId) {
    struct AttachCase {
        int subject;
        bool result;
    };
    for (const AttachCase& c : {AttachCase{0, false}, AttachCase{1, false}, AttachCase{3, false},
                                AttachCase{6, false}, AttachCase{112, false}, AttachCase{200, false},
                                AttachCase{2, true}, AttachCase{58, true}}) {
        SCOPED_TRACE(c.subject);
        RecordingObserver o;
        EXPECT_EQ(store->Attach(c.subject, &o), c.result);
        const Calls told = c.result ? Calls{{3, c.subject}} : Calls{};
        EXPECT_EQ(o.calls, told);
        store->Detach(c.subject, &o);
    }
    EXPECT_FALSE(store->Attach(ItemId::Copy, nullptr));

    struct DetachCase {
        int subject;
        bool result;
        bool dropsTransactionObservers;
    };
    for (const DetachCase& c : {DetachCase{0, false, false}, DetachCase{3, true, false}, DetachCase{6, false, false},
                                DetachCase{1, false, true}, DetachCase{2, true, true}}) {
        SCOPED_TRACE(c.subject);
        RecordingObserver o;
        store->Attach(kSubjectIdTransaction, &o);
        o.calls.clear();
        EXPECT_EQ(store->Detach(c.subject, nullptr), c.result);
        EXPECT_TRUE(SetCopies(CHANGEMODE_DIRECT, Copies() + 1));
        EXPECT_EQ(o.calls.empty(), c.dropsTransactionObservers);
        store->Detach(kSubjectIdTransaction, &o);
    }
    // An item's observer leaves with a detach of its item.
    EXPECT_TRUE(store->Detach(ItemId::Copy, &copiesObserver));
    copiesObserver.calls.clear();
    EXPECT_TRUE(SetCopies(CHANGEMODE_DIRECT, 1));
    EXPECT_TRUE(copiesObserver.calls.empty());
}

// ---- operations handed to the view model -----------------------------------

namespace {

int g_modelsAlive = 0;

class EchoModel : public IDataModel {
public:
    explicit EchoModel(DataStorage* owner) : owner(owner) { ++g_modelsAlive; }
    ~EchoModel() override { --g_modelsAlive; }
    bool GetValues(const DataModelKeys& keys, DataModelValues& values) override {
        // Moved in: assigning the literal makes g++ 12 at -O3 report a false
        // overlap (-Wrestrict) inside the string's own copy.
        for (const auto& k : keys) values[k] = std::u16string(u"v");
        return keys.size() == 1;
    }
    bool SetValues(const DataModelValues& values) override { return values.count("ok") == 1; }
    bool RejectChanges() override { return false; }
    bool TryGetDynamicItems(const std::string& key, DynamicItemList& items) override {
        items.emplace_back(u"k", ViewModelDynamicItem());
        return key == "ok";
    }
    bool TrySetDynamicItems(const std::string& key, const DynamicItemReports& items) override {
        return key == "ok" && items.size() == 1;
    }
    bool ValidateValues(const DataModelValues& values) override { return values.empty(); }
    void AddModelObserver(IDataModelObserver*) override {}
    void RemoveModelObserver(IDataModelObserver*) override {}
    void BeginEdit() override {}
    void CancelEdit() override {}
    void EndEdit() override {}
    void ResetAllToDefaults() override {}
    void GetModulePathName(std::u16string&) override {}
    DataStorage* owner;
};

IDataModel* MakeEchoModel(DataStorage* owner) { return new EchoModel(owner); }

}  // namespace

TEST_F(StoreTest, TextValuedOperationsGoToTheViewModelWhenThereIsOne) {
    DataModelValues values;
    DynamicItemList items;
    {
        DataStorage& store = Store();
        EXPECT_FALSE(store.HasDataModel());
        EXPECT_FALSE(store.GetValues({"a"}, values));
        EXPECT_FALSE(store.SetValues({{"ok", u"1"}}));
        EXPECT_FALSE(store.TryGetDynamicItems("ok", items));
        EXPECT_FALSE(store.TrySetDynamicItems("ok", {{}}));
        EXPECT_FALSE(store.ValidateValues({}));
        EXPECT_TRUE(values.empty());
        EXPECT_TRUE(items.empty());
    }
    DataStorage::ReleaseInstance();

    SetDataModelFactory(&MakeEchoModel);
    DataStorage& store = Store();
    ASSERT_TRUE(store.HasDataModel());
    EXPECT_EQ(g_modelsAlive, 1);
    EXPECT_TRUE(store.GetValues({"a"}, values));
    EXPECT_EQ(values.at("a"), u"v");
    EXPECT_FALSE(store.GetValues({"a", "b"}, values));
    EXPECT_TRUE(store.SetValues({{"ok", u"1"}}));
    EXPECT_TRUE(store.TryGetDynamicItems("ok", items));
    EXPECT_EQ(items.size(), 1u);
    EXPECT_FALSE(store.TrySetDynamicItems("other", {{}}));
    EXPECT_TRUE(store.ValidateValues({}));
    // The store answers reject itself.
    EXPECT_TRUE(store.RejectChanges());
    DataStorage::ReleaseInstance();
    EXPECT_EQ(g_modelsAlive, 0);
}

TEST_F(StoreTest, ModulePathNameIsTheLibrarysFullPath) {
    std::u16string path = u"old";
    if (!CDebugInfo::Instance()) {
        Store().GetModulePathName(path);
        EXPECT_EQ(path, u"");
    }
    host::ResetMachine();
    SetThisModuleHandle(host::module::RegisterModule(u"C:\\drivers\\M310SUUS.DLL"));
    {
        CDebugInfo logger;
        logger.InitContext();
        Store().GetModulePathName(path);
        EXPECT_EQ(path, u"C:\\drivers\\M310SUUS.DLL");
    }
    SetThisModuleHandle(nullptr);
    host::ResetMachine();
}

// ---- shared rules -----------------------------------------------------------

TEST_F(StoreTest, MailboxRuleClearsAPrintMethodThatIsNotAvailable) {
    struct Case {
        uint32_t mailbox, jobVault, method, expected;
    };
    const Case cases[] = {
        {1, 1, 2, 2},  // the job box is not looked at when the mailbox is off
        {0, 1, 2, 0}, {1, 0, 1, 0}, {0, 0, 1, 1}, {0, 1, 1, 1}, {1, 0, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mailbox << c.jobVault << c.method);
        DataStorage& store = Store();
        CDataTypeEnableMailbox availability;
        availability.m_eMailboxAvailability = c.mailbox;
        availability.m_eJobVaultAvailability = c.jobVault;
        store.SetData(CHANGEMODE_RENDERSTATE, ItemId::EnableMailbox, availability);
        CDataTypeMailbox mailbox;
        mailbox.m_ePrintMethod = c.method;
        store.SetData(CHANGEMODE_RENDERSTATE, ItemId::Mailbox, mailbox);
        RecordingObserver observer;
        store.Attach(ItemId::Mailbox, &observer);
        observer.calls.clear();

        store.CheckMailboxSelection();
        store.GetData(ItemId::Mailbox, mailbox);
        EXPECT_EQ(+mailbox.m_ePrintMethod, c.expected);
        const Calls told = c.expected != c.method ? Calls{{0, 34}} : Calls{};
        EXPECT_EQ(observer.calls, told);
        DataStorage::ReleaseInstance();
    }
}

namespace {

// A preset that agrees with the store's current colour settings.
ColorProfileEntry AgreeingPreset(DataStorage& store, const std::u16string& name) {
    CDataTypeColorTicket ticket;
    CDataTypeICCWorkflow workflow;
    CDataTypeSpotColour spot;
    CDataTypeHalftone halftone;
    store.GetData(ItemId::ColorTicket, ticket);
    store.GetData(ItemId::ICCWorkflow, workflow);
    store.GetData(ItemId::SpotColour, spot);
    store.GetData(ItemId::Halftone, halftone);
    ColorProfileEntry p;
    p.m_strName = name;
    p.m_eColorTicket = ticket.m_eColorTicket;
    p.m_strRgbSourceProfile = workflow.m_strRgbSourceProfile;
    p.m_eRgbRenderingIntent = workflow.m_eRgbRenderingIntent;
    p.m_bRgbOverrule = workflow.m_bRgbOverrule;
    p.m_strCmykSourceProfile = workflow.m_strCmykSourceProfile;
    p.m_eCmykRenderingIntent = workflow.m_eCmykRenderingIntent;
    p.m_bCmykOverrule = workflow.m_bCmykOverrule;
    p.m_eSpotColourMatching = spot.m_eSpotColourMatching;
    p.m_strColorMappingGroupName = spot.m_strColorMappingGroupName;
    p.m_eHalftoneText = halftone.m_eTextScreen;
    p.m_eHalftoneGraphics = halftone.m_eGraphicsScreen;
    return p;
}

void SetPresets(DataStorage& store, const std::vector<ColorProfileEntry>& presets) {
    CDataTypeColorProfiles profiles;
    profiles.m_vecPresets = presets;
    store.SetData(CHANGEMODE_RENDERSTATE, ItemId::ColorProfiles, profiles);
}

void SetColourMode(DataStorage& store, const std::u16string& name) {
    CDataTypeColourMode mode;
    mode.m_strColourMode.Set(name);
    store.SetData(CHANGEMODE_RENDERSTATE, ItemId::ColourMode, mode);
}

}  // namespace

TEST_F(StoreTest, MatchingColourPresetPrefersTheSelectedName) {
    DataStorage& store = Store();
    ColorProfileEntry other = AgreeingPreset(store, u"Other");
    other.m_eColorTicket = 0;  // disagrees
    ColorProfileEntry a = AgreeingPreset(store, u"A");
    a.m_strDescription = u"descriptions take no part";
    const ColorProfileEntry b = AgreeingPreset(store, u"B");
    SetPresets(store, {other, a, b});

    struct Case {
        const char16_t* colourMode;
        const char16_t* expected;
    };
    for (const Case& c : {Case{u"B", u"B"}, Case{u"Nothing", u"A"}, Case{u"Other", u"A"}, Case{u"b", u"A"}}) {
        SCOPED_TRACE(testing::Message() << std::string(c.colourMode, c.colourMode + 1));
        SetColourMode(store, c.colourMode);
        ColorProfileEntry found;
        EXPECT_TRUE(store.FindMatchingColourProfile(found));
        EXPECT_EQ(found.m_strName, c.expected);
    }
    SetPresets(store, {other});
    ColorProfileEntry untouched;
    untouched.m_strName = u"kept";
    EXPECT_FALSE(store.FindMatchingColourProfile(untouched));
    EXPECT_EQ(untouched.m_strName, u"kept");
}

TEST_F(StoreTest, ApplyingAColourPresetWritesFourItemsInOrder) {
    DataStorage& store = Store();
    ColorProfileEntry preset;
    preset.m_strName = u"Vivid";
    preset.m_eColorTicket = 1;
    preset.m_strRgbSourceProfile.Set(u"AdobeRGB");
    preset.m_eRgbRenderingIntent = 2;
    preset.m_bRgbOverrule = 1;
    preset.m_strCmykSourceProfile.Set(u"ISOcoated");
    preset.m_eCmykRenderingIntent = 3;
    preset.m_bCmykOverrule = 1;
    preset.m_eSpotColourMatching = 1;
    preset.m_strColorMappingGroupName.Set(u"Brand");
    preset.m_eHalftoneText = 8;
    preset.m_eHalftoneGraphics = 7;
    SetPresets(store, {preset});
    CDataTypeHalftone before;
    store.GetData(ItemId::Halftone, before);

    RecordingObserver observer;
    for (int id : {ItemId::ColorTicket, ItemId::ICCWorkflow, ItemId::SpotColour, ItemId::Halftone}) {
        store.Attach(id, &observer);
    }
    observer.calls.clear();
    EXPECT_FALSE(store.ApplyColourProfile(u"vivid", CHANGEMODE_DIRECT));
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_TRUE(store.ApplyColourProfile(u"Vivid", CHANGEMODE_DIRECT));
    EXPECT_EQ(observer.Subjects(), (std::vector<int>{11, 26, 63, 25}));

    CDataTypeColorTicket ticket;
    CDataTypeICCWorkflow workflow;
    CDataTypeSpotColour spot;
    CDataTypeHalftone halftone;
    store.GetData(ItemId::ColorTicket, ticket);
    store.GetData(ItemId::ICCWorkflow, workflow);
    store.GetData(ItemId::SpotColour, spot);
    store.GetData(ItemId::Halftone, halftone);
    EXPECT_EQ(+ticket.m_eColorTicket, 1u);
    EXPECT_EQ(workflow.m_strRgbSourceProfile.Get(), u"AdobeRGB");
    EXPECT_EQ(+workflow.m_eRgbRenderingIntent, 2u);
    EXPECT_EQ(workflow.m_strCmykSourceProfile.Get(), u"ISOcoated");
    EXPECT_EQ(+workflow.m_bCmykOverrule, 1u);
    EXPECT_EQ(+spot.m_eSpotColourMatching, 1u);
    EXPECT_EQ(spot.m_strColorMappingGroupName.Get(), u"Brand");
    EXPECT_EQ(+halftone.m_eScreenSet, 5u);
    EXPECT_EQ(+halftone.m_eTextScreen, 8u);
    EXPECT_EQ(+halftone.m_eGraphicsScreen, 7u);
    EXPECT_EQ(+halftone.m_eScreen, before.m_eScreen);

    // The current settings now agree with the preset.
    ColorProfileEntry found;
    EXPECT_TRUE(store.FindMatchingColourProfile(found));
    EXPECT_EQ(found.m_strName, u"Vivid");
}

TEST_F(StoreTest, ConfigurationModuleListMergesTheThreeConfigurations) {
    DataStorage& store = Store();
    CDataTypeCurrentPrinterConfiguration configuration;
    configuration.m_szEngineConfiguration.Set("b$a");
    configuration.m_szFinisherConfiguration.Set("c$a");
    store.SetData(CHANGEMODE_RENDERSTATE, ItemId::CurrentPrinterConfiguration, configuration);
    std::string list = "stale";
    store.GetConfigurationModuleList(list);
    EXPECT_EQ(list, "a$b$c");

    // The list the transaction hands to the constraint handler.
    SetExecutionContext(0);
    FixedVerdictHandler handler(CONSTRAINT_ACCEPTED);
    SetStoreConstraintHandler(&handler);
    EXPECT_TRUE(SetCopies(CHANGEMODE_COMMIT, 2));
    EXPECT_EQ(handler.lastModuleList, "a$b$c");
}

TEST_F(StoreTest, MediaLookupsReadTheThreadsStore) {
    DataStorage& store = Store();
    MediaEntry collected;
    collected.SetName(u"From the collection");
    CDataTypeMediaCollection collection;
    collection.m_mapMedia[77] = collected;
    store.SetData(CHANGEMODE_RENDERSTATE, ItemId::MediaCollection, collection);
    auto catalog = std::make_unique<CDataTypeMediaCatalog>();
    store.GetData(ItemId::MediaCatalog, *catalog);
    catalog->m_aListMedia[3].m_iId = 77;
    catalog->m_aListMedia[3].m_strName.Set(u"From the catalog");
    store.SetData(CHANGEMODE_RENDERSTATE, ItemId::MediaCatalog, *catalog);
    CDataTypeCovers covers;
    covers.m_BackCoverMedia.m_iId = 88;
    covers.m_BackCoverMedia.m_strName.Set(u"Back cover");
    store.SetData(CHANGEMODE_RENDERSTATE, ItemId::Covers, covers);

    MediaEntry found;
    EXPECT_TRUE(FindMediaEntry(77, found));
    EXPECT_EQ(found.GetName(), u"From the collection");
    EXPECT_TRUE(FindMediaEntry(88, found));
    EXPECT_EQ(found.GetName(), u"Back cover");
    found.SetName(u"kept");
    EXPECT_FALSE(FindMediaEntry(99, found));
    EXPECT_EQ(found.GetName(), u"kept");
    EXPECT_TRUE(MediaIdExists(88));
    EXPECT_FALSE(MediaIdExists(-1));
    EXPECT_FALSE(MediaIdExists(99));
}
