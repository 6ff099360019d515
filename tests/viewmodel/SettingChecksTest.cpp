// The setting checks of ValidateValues, against a printer description that
// offers exactly what each case names, and against the renderer's own empty
// one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KeyNames.h"
#include "ViewModelTestSupport.h"

namespace {

using Offer = std::function<void(FakePrinterDescription&)>;

struct CheckCase {
    const char* key;
    const char16_t* word;
    Offer offer;  // what the printer offers; null: nothing
    bool expected;
};

void NoOffer(FakePrinterDescription&) {}
Offer Foldings(std::vector<int32_t> codes) {
    return [codes](FakePrinterDescription& d) { d.system.foldings = codes; };
}
Offer Punching(int32_t holes, int32_t edge) {
    return [=](FakePrinterDescription& d) { d.system.punchings = {{holes, edge}}; };
}
Offer Resolutions(std::vector<int32_t> indexes) {
    return [indexes](FakePrinterDescription& d) { d.SetResolutions(indexes); };
}
Offer Stapling(int32_t count, int32_t position, int32_t press) {
    return [=](FakePrinterDescription& d) { d.system.staplings = {StaplingOption{count, position, press}}; };
}
Offer BindingSide(int32_t side) {
    return [=](FakePrinterDescription& d) { d.system.bindings = {BindingOption{0, side, 0}}; };
}
Offer Trimming(int32_t trimSize, int32_t finishedSize) {
    return [=](FakePrinterDescription& d) {
        d.system.trimmings.m_iTrimSizeSupported = trimSize;
        d.system.trimmings.m_iFinishedSizeSupported = finishedSize;
    };
}
Offer SameUpFlipped() {
    return [](FakePrinterDescription&) { SetViewModelSameUpFlipped(1); };
}

// The staple fields a staple code gives, as the capabilities list them.
StaplingOption StaplingOf(int type) {
    CDataTypeStaple staple;
    staple.SetStapleType(type);
    return StaplingOption{static_cast<int32_t>(staple.m_eStapleKind), static_cast<int32_t>(staple.m_eStaplePosition),
                          static_cast<int32_t>(staple.m_bSaddlePress)};
}

}  // namespace

class SettingCheckTest : public ViewModelTest {
protected:
    void SetUp() override {
        ViewModelTest::SetUp();
        model = std::make_unique<DataModel>(&Store());
    }
    void SetScreenSet(uint32_t kind) {
        CDataTypeHalftone halftone;
        Store().GetData(ItemId::Halftone, halftone);
        halftone.m_eScreenSet = kind;
        ASSERT_TRUE(Store().SetData(CHANGEMODE_RENDERSTATE, ItemId::Halftone, halftone));
    }
    bool Validate(const char* key, const char16_t* word) { return model->ValidateValues({{key, word}}); }
    std::unique_ptr<DataModel> model;
};

TEST_F(SettingCheckTest, EachCheckTurnsItsWordIntoACodeAndLooksForItAmongTheCapabilities) {
    const CheckCase cases[] = {
        // Folding: lower-case "as in document" passes without asking.
        {vmkey::kFolding, u"as in document", NoOffer, true},
        {vmkey::kFolding, u"As in document", Foldings({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), false},
        {vmkey::kFolding, u"None", Foldings({0}), true},
        {vmkey::kFolding, u"Multi half-fold", Foldings({1}), true},
        {vmkey::kFolding, u"Multi tri-fold", Foldings({2}), true},
        {vmkey::kFolding, u"Gate fold", Foldings({3}), true},
        {vmkey::kFolding, u"Parallel fold", Foldings({4}), true},
        {vmkey::kFolding, u"Tri-fold out", Foldings({5}), true},
        {vmkey::kFolding, u"Tri-fold", Foldings({6}), true},
        {vmkey::kFolding, u"Half-fold", Foldings({7}), true},
        {vmkey::kFolding, u"Z-fold", Foldings({8}), true},
        {vmkey::kFolding, u"Z-fold large sheets only", Foldings({8}), true},
        {vmkey::kFolding, u"Simple Gate Fold", Foldings({9}), true},
        {vmkey::kFolding, u"Half-fold", Foldings({6, 8}), false},
        {vmkey::kFolding, u"None", NoOffer, false},
        // Punching: capital "As in document" passes; edges 2 left 3 right 4 top 5 bottom.
        {vmkey::kPunchhole, u"As in document", NoOffer, true},
        {vmkey::kPunchhole, u"as in document", NoOffer, false},
        {vmkey::kPunchhole, u"None", Punching(0, 1), true},
        {vmkey::kPunchhole, u"None", Punching(0, 2), false},
        {vmkey::kPunchhole, u"2 left", Punching(2, 2), true},
        {vmkey::kPunchhole, u"2 right", Punching(2, 3), true},
        {vmkey::kPunchhole, u"3 top", Punching(3, 4), true},
        {vmkey::kPunchhole, u"4 bottom", Punching(4, 5), true},
        {vmkey::kPunchhole, u"n left", Punching(1, 2), true},
        {vmkey::kPunchhole, u"n bottom", Punching(1, 5), true},
        {vmkey::kPunchhole, u"4 bottom", Punching(4, 4), false},
        {vmkey::kPunchhole, u"5 left", Punching(5, 2), false},
        // Resolution: capability indexes 0 "300 x 300" to 4 "600 x 2400".
        {vmkey::kResolution, u"Default", NoOffer, true},
        {vmkey::kResolution, u"300 x 300", Resolutions({0}), true},
        {vmkey::kResolution, u"600 x 600", Resolutions({1}), true},
        {vmkey::kResolution, u"600 x 1200", Resolutions({2}), true},
        {vmkey::kResolution, u"1200 x 1200", Resolutions({3}), true},
        {vmkey::kResolution, u"600 x 2400", Resolutions({4}), true},
        {vmkey::kResolution, u"600 x 600", Resolutions({0, 2, 3, 4}), false},
        {vmkey::kResolution, u"600x600", Resolutions({1}), false},
        // Saddle press: any stapling that presses, whatever the value.
        {vmkey::kSaddlePressStrength, u"anything", Stapling(1, 5, 1), true},
        {vmkey::kSaddlePressStrength, u"3", Stapling(1, 5, 0), false},
        // Binding, staple words.
        {vmkey::kBinding, u"StapleAsInDoc", NoOffer, true},
        {vmkey::kBinding, u"StapleOne", [](FakePrinterDescription& d) { d.system.staplings = {StaplingOf(1)}; }, true},
        {vmkey::kBinding, u"StapleSaddlePress",
         [](FakePrinterDescription& d) { d.system.staplings = {StaplingOf(15)}; }, true},
        {vmkey::kBinding, u"StapleSaddlePress",
         [](FakePrinterDescription& d) { d.system.staplings = {StaplingOf(13)}; }, false},
        {vmkey::kBinding, u"StapleOff", NoOffer, false},
        // Binding, perfect-binding words: sides 1 top, 2 bottom, 3 left, 4 right.
        {vmkey::kBinding, u"PerfectBindLocationTop", BindingSide(1), true},
        {vmkey::kBinding, u"PerfectBindLocationBottom", BindingSide(2), true},
        {vmkey::kBinding, u"PerfectBindLocationLeft", BindingSide(3), true},
        {vmkey::kBinding, u"PerfectBindLocationRight", BindingSide(4), true},
        {vmkey::kBinding, u"PerfectBindLocationRight", BindingSide(3), false},
        {vmkey::kBinding, u"Glue", BindingSide(1), false},
        // Trimming.
        {vmkey::kTrimmingMethod, u"None", NoOffer, true},
        {vmkey::kTrimmingMethod, u"TrimSize", Trimming(1, 0), true},
        {vmkey::kTrimmingMethod, u"TrimSize", Trimming(0, 1), false},
        {vmkey::kTrimmingMethod, u"FinishedSize", Trimming(1, 1), true},
        {vmkey::kTrimmingMethod, u"FinishedSize", Trimming(1, 0), false},
        {vmkey::kTrimmingMethod, u"FinishedSize", Trimming(0, 1), false},
        {vmkey::kTrimmingMethod, u"none", Trimming(1, 1), false},
        // Layout.
        {vmkey::kLayout, u"Normal", NoOffer, true},
        {vmkey::kLayout, u"Booklet", NoOffer, true},
        {vmkey::kLayout, u"Multiple up", NoOffer, true},
        {vmkey::kLayout, u"Same Up", NoOffer, true},
        {vmkey::kLayout, u"Same Up flipped", NoOffer, false},
        {vmkey::kLayout, u"Same Up flipped", SameUpFlipped(), true},
        {vmkey::kLayout, u"Xyl Booklet", NoOffer, false},
    };
    for (const CheckCase& c : cases) {
        FakePrinterDescription printer;
        c.offer(printer);
        EXPECT_EQ(Validate(c.key, c.word), c.expected)
            << c.key << " = " << std::string(c.word, c.word + std::char_traits<char16_t>::length(c.word));
    }
}

TEST_F(SettingCheckTest, HalftoneWordsMustBelongToTheCurrentScreenSet) {
    struct Case {
        const char16_t* word;
        uint32_t kind;
    };
    const Case cases[] = {
        {u"HalftonePro106lpi124values", 0}, {u"HalftonePro125lpi92values", 0}, {u"HalftonePro85lpi196values", 0},
        {u"Halftone3Coarse", 1},            {u"Halftone3Fine", 1},             {u"Halftone3Normal", 1},
        {u"Halftone5Coarse", 2},            {u"Halftone5Fine", 2},             {u"Halftone5MediumCoarse", 2},
        {u"Halftone5MediumFine", 2},        {u"Halftone5Normal", 2},           {u"Halftone125lpiDots", 3},
        {u"Halftone200lpiDots", 3},         {u"Halftone200lpiLines", 3},       {u"HalftonePrinterDefault", 4},
        {u"Halftone85lpi", 4},              {u"Halftone106lpi", 4},            {u"Halftone125lpi", 4},
        {u"Halftone141lpi", 4},             {u"Halftone180lpi", 4},            {u"HalftoneCoarse", 5},
        {u"HalftoneFine", 5},               {u"HalftoneVeryFine", 5},
    };
    for (const char* key : {vmkey::kHalftone, vmkey::kHalftoneText, vmkey::kHalftoneGraphics}) {
        for (const Case& c : cases) {
            SetScreenSet(c.kind);
            EXPECT_TRUE(Validate(key, c.word)) << key;
            SetScreenSet((c.kind + 1) % 6);
            EXPECT_FALSE(Validate(key, c.word)) << key;
        }
        EXPECT_FALSE(Validate(key, u"Halftone3normal"));
    }
}

TEST_F(SettingCheckTest, ChecksAskWithTheConfiguredModules) {
    CDataTypeCurrentPrinterConfiguration configuration;
    Store().GetData(ItemId::CurrentPrinterConfiguration, configuration);
    configuration.m_szFinisherConfiguration.Set("StackerP3_1$FolderQ8$ ");
    ASSERT_TRUE(Store().SetData(CHANGEMODE_RENDERSTATE, ItemId::CurrentPrinterConfiguration, configuration));
    std::string modules;
    Store().GetConfigurationModuleList(modules);

    FakePrinterDescription printer;
    printer.system.foldings = {7};
    EXPECT_TRUE(Validate(vmkey::kFolding, u"Half-fold"));
    EXPECT_TRUE(Validate(vmkey::kTrimmingMethod, u"TrimSize") == false);
    EXPECT_EQ(printer.system.askedModules, (std::vector<std::string>{modules, "FolderQ8$StackerP3_1"}));
}

TEST_F(SettingCheckTest, TheRunStopsAtTheFirstRefusalAndAnEmptyMapPasses) {
    FakePrinterDescription printer;
    EXPECT_TRUE(model->ValidateValues({}));
    EXPECT_EQ(model->GetChecks().size(), 11u);
    // Folding refuses first; the later checks are not asked.
    EXPECT_FALSE(model->ValidateValues({{vmkey::kFolding, u"Gate fold"}, {vmkey::kTrimmingMethod, u"TrimSize"}}));
    EXPECT_EQ(printer.system.askedModules.size(), 1u);
    // Keys no check looks at pass.
    EXPECT_TRUE(model->ValidateValues({{vmkey::kPlexity, u"whatever"}, {vmkey::kLayout, u"Normal"}}));
    // Nothing is written.
    EXPECT_TRUE(Store().GetTransaction().GetChanges().empty());
}

TEST_F(SettingCheckTest, TheRenderersOwnDescriptionOffersNothing) {
    // No replacement: the printer specification's empty capabilities.
    EXPECT_TRUE(Validate(vmkey::kFolding, u"as in document"));
    EXPECT_TRUE(Validate(vmkey::kResolution, u"Default"));
    EXPECT_TRUE(Validate(vmkey::kBinding, u"StapleAsInDoc"));
    EXPECT_TRUE(Validate(vmkey::kTrimmingMethod, u"None"));
    EXPECT_FALSE(Validate(vmkey::kPunchhole, u"None"));
    EXPECT_FALSE(Validate(vmkey::kBinding, u"StapleOff"));
    EXPECT_FALSE(Validate(vmkey::kResolution, u"600 x 600"));
    EXPECT_FALSE(Validate(vmkey::kSaddlePressStrength, u"1"));
    EXPECT_FALSE(Validate(vmkey::kLayout, u"Same Up flipped"));
}
