// Key dispatch of the view model: how getters' answers and texts become the
// answer of GetValues, the order and change modes of a SetValues batch, the
// keys that are listed but cannot be written, converters that throw, and
// how a batch is closed when its last key does not commit.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "KeyNames.h"
#include "LogCapture.h"
#include "TextUtils.h"
#include "ViewModelTestSupport.h"
#include "ViewModelTexts.h"

namespace {

using Writes = std::vector<std::pair<std::string, int>>;

// Converters that record what the dispatch asked of them. Setters of keys
// starting with "Copies" also write their value into item 13 with the mode
// given, so that the store's transaction sees the batch.
struct Recorder {
    Writes writes;
    std::vector<std::string> reads;
};

KeyGetter AnsweringGetter(Recorder& recorder, bool answer, std::u16string text) {
    return [&recorder, answer, text](const ConverterContext& context, std::u16string& value) {
        recorder.reads.push_back(context.key);
        value = text;
        return answer;
    };
}

KeySetter RecordingSetter(Recorder& recorder, bool answer = true) {
    return [&recorder, answer](const ConverterContext& context, const std::u16string& value, int mode) {
        recorder.writes.emplace_back(context.key, mode);
        if (context.key.rfind("Copies", 0) == 0) {
            CDataTypeCopy copies;
            context.store.GetData(ItemId::Copy, copies);
            copies.m_iCopies = WideToInt(value);
            return context.store.SetData(mode, ItemId::Copy, copies);
        }
        return answer;
    };
}

}  // namespace

class DispatchTest : public ViewModelTest {
protected:
    void SetUp() override {
        ViewModelTest::SetUp();
        KeyTable& keys = tables.keys;
        keys.Add("Answers", AnsweringGetter(recorder, true, u"text"), RecordingSetter(recorder));
        keys.AddGetter("FalseWithText", AnsweringGetter(recorder, false, u"shown"));
        keys.AddGetter("FalseEmpty", AnsweringGetter(recorder, false, u""));
        keys.AddGetter("TrueEmpty", AnsweringGetter(recorder, true, u""));
        keys.AddGetter("Throws", [](const ConverterContext&, std::u16string&) -> bool {
            throw std::runtime_error("bad text");
        });
        keys.AddSetter("Throws", [](const ConverterContext&, const std::u16string&, int) -> bool {
            throw std::runtime_error("bad text");
        });
        keys.AddGetter(vmkey::kMailboxEnabled, AnsweringGetter(recorder, false, u"true"));
        keys.AddSetter(vmkey::kColorPresetFollow, RecordingSetter(recorder));
        keys.AddSetter(vmkey::kIterator, RecordingSetter(recorder));
        keys.AddSetter("Refuses", RecordingSetter(recorder, false));
        keys.AddSetter("Writes nothing", RecordingSetter(recorder, true));
        for (const char* key : {"CopiesA", "CopiesB", "Copiesb"}) keys.AddSetter(key, RecordingSetter(recorder));
        model = std::make_unique<DataModel>(&Store(), tables);
    }

    int32_t Copies() { return Read<CDataTypeCopy>().m_iCopies; }

    ConverterTables tables;
    Recorder recorder;
    std::unique_ptr<DataModel> model;
};

TEST_F(DispatchTest, GetValueOfKeyCountsAGetterThatLeftATextAsRead) {
    struct Case {
        const char* key;
        bool result;
        std::u16string value;  // what the caller's text holds afterwards
    };
    const Case cases[] = {
        {"Answers", true, u"text"},
        {"FalseWithText", true, u"shown"},
        {"TrueEmpty", true, u""},
        {"FalseEmpty", false, u"before"},
        {"Unknown key", false, u"before"},
        {vmkey::kColorPresetFollow, false, u"before"},  // write-only
        {"answers", false, u"before"},                  // keys are case-sensitive
        {"Answers ", false, u"before"},
    };
    for (const Case& c : cases) {
        std::u16string value = u"before";
        EXPECT_EQ(model->GetValueOfKey(c.key, value), c.result) << c.key;
        EXPECT_EQ(value, c.value) << c.key;
    }
}

TEST_F(DispatchTest, GetValuesTriesEveryKeyAndEntersFailuresWithEmptyText) {
    DataModelValues values{{"Kept", u"as it was"}};
    EXPECT_FALSE(model->GetValues({"Answers", "Unknown key", "FalseWithText", "FalseEmpty"}, values));
    EXPECT_EQ(values, (DataModelValues{{"Answers", u"text"},
                                       {"Unknown key", u""},
                                       {"FalseWithText", u"shown"},
                                       {"FalseEmpty", u""},
                                       {"Kept", u"as it was"}}));
    EXPECT_EQ(recorder.reads, (std::vector<std::string>{"Answers", "FalseWithText", "FalseEmpty"}));

    DataModelValues untouched{{"Kept", u"x"}};
    EXPECT_TRUE(model->GetValues({}, untouched));
    EXPECT_EQ(untouched, (DataModelValues{{"Kept", u"x"}}));
    EXPECT_TRUE(model->GetValues({"Answers", "TrueEmpty"}, untouched));
}

TEST_F(DispatchTest, SetValuesWritesInByteOrderWithTheLastEntryCommitting) {
    // Upper case sorts before lower case: "CopiesB" before "Copiesb".
    EXPECT_TRUE(model->SetValues({{"Copiesb", u"4"}, {"CopiesA", u"2"}, {"CopiesB", u"3"}}));
    EXPECT_EQ(recorder.writes, (Writes{{"CopiesA", CHANGEMODE_BATCH},
                                       {"CopiesB", CHANGEMODE_BATCH},
                                       {"Copiesb", CHANGEMODE_COMMIT}}));
    EXPECT_EQ(Copies(), 4);
    EXPECT_TRUE(Store().GetTransaction().IsIdle());
    // One question to the constraint handler, for the whole batch.
    EXPECT_EQ(handler.questions, (std::vector<std::pair<int, int>>{{CHANGEMODE_COMMIT, ItemId::Copy}}));

    recorder.writes.clear();
    EXPECT_TRUE(model->SetValues({{"Answers", u"x"}}));
    EXPECT_EQ(recorder.writes, (Writes{{"Answers", CHANGEMODE_COMMIT}}));
    EXPECT_TRUE(model->SetValues({}));
}

TEST_F(DispatchTest, SetValuesGoesOnAfterAFailingEntryAndAnswersFalse) {
    EXPECT_FALSE(model->SetValues({{"Answers", u"x"}, {"Refuses", u"x"}, {"Unknown key", u"x"}, {"Writes nothing", u"x"}}));
    EXPECT_EQ(recorder.writes, (Writes{{"Answers", CHANGEMODE_BATCH},
                                       {"Refuses", CHANGEMODE_BATCH},
                                       {"Writes nothing", CHANGEMODE_COMMIT}}));
}

TEST_F(DispatchTest, KeysWithoutSetterAreRefused) {
    EXPECT_FALSE(model->SetValueOfKey(vmkey::kMailboxEnabled, u"true", CHANGEMODE_COMMIT));
    EXPECT_FALSE(model->SetValueOfKey("FalseWithText", u"x", CHANGEMODE_COMMIT));
    EXPECT_FALSE(model->SetValueOfKey("Unknown key", u"x", CHANGEMODE_COMMIT));
    std::u16string value;
    EXPECT_TRUE(model->GetValueOfKey(vmkey::kMailboxEnabled, value));
    EXPECT_EQ(value, u"true");
    EXPECT_TRUE(recorder.writes.empty());
}

TEST_F(DispatchTest, IteratorIsWrittenOnlyWithNext) {
    for (const char16_t* word : {u"next", u"Next ", u"", u"NEXT"}) {
        EXPECT_FALSE(model->SetValueOfKey(vmkey::kIterator, word, CHANGEMODE_COMMIT));
    }
    EXPECT_TRUE(recorder.writes.empty());
    EXPECT_TRUE(model->SetValueOfKey(vmkey::kIterator, u"Next", CHANGEMODE_COMMIT));
    EXPECT_EQ(recorder.writes, (Writes{{vmkey::kIterator, CHANGEMODE_COMMIT}}));
}

TEST_F(DispatchTest, AThrowingConverterCostsOnlyItsOwnKey) {
    LogCapture log;
    DataModelValues values;
    EXPECT_FALSE(model->GetValues({"Throws", "Answers"}, values));
    EXPECT_EQ(values.at("Answers"), u"text");
    EXPECT_EQ(values.at("Throws"), u"");

    EXPECT_FALSE(model->SetValues({{"CopiesA", u"5"}, {"Throws", u"x"}}));
    EXPECT_EQ(Copies(), 5);
    EXPECT_TRUE(Store().GetTransaction().IsIdle());
    EXPECT_EQ(log.Count(vmtext::kLabelGetValueOfKey, u"Key 'Throws' failed: bad text"), 1);
    EXPECT_EQ(log.Count(vmtext::kLabelSetValueOfKey, u"Key 'Throws' failed: bad text"), 1);
}

TEST_F(DispatchTest, ABatchWhoseLastKeyDoesNotCommitIsClosedAndValidated) {
    // "Writes nothing" sorts after "CopiesA" and writes nothing.
    CountingModelObserver observer;
    Store().AddModelObserver(&observer);
    EXPECT_TRUE(model->SetValues({{"CopiesA", u"7"}, {"Writes nothing", u"x"}}));
    EXPECT_TRUE(Store().GetTransaction().IsIdle());
    EXPECT_EQ(Copies(), 7);
    EXPECT_EQ(handler.questions.size(), 1u);
    EXPECT_EQ(observer.calls, 1);

    // A refused batch is undone and reported.
    handler.SetVerdict(CONSTRAINT_REJECTED);
    EXPECT_FALSE(model->SetValues({{"CopiesA", u"9"}, {"Writes nothing", u"x"}}));
    EXPECT_TRUE(Store().GetTransaction().IsIdle());
    EXPECT_EQ(Copies(), 7);
    Store().RemoveModelObserver(&observer);
}

TEST_F(DispatchTest, ABatchOpenedBeforeTheCallIsLeftToItsOwner) {
    CDataTypeDuplex plexity;
    Store().GetData(ItemId::Duplex, plexity);
    plexity.m_ePlexity = 0;
    ASSERT_TRUE(Store().SetData(CHANGEMODE_BATCH, ItemId::Duplex, plexity));
    ASSERT_TRUE(Store().GetTransaction().IsOpen());

    EXPECT_TRUE(model->SetValues({{"Writes nothing", u"x"}}));
    EXPECT_TRUE(Store().GetTransaction().IsOpen());
    EXPECT_TRUE(handler.questions.empty());
}

TEST_F(DispatchTest, ATableTakesOneGetterAndOneSetterPerKey) {
    LogCapture log;
    KeyTable table;
    const KeyGetter getter = AnsweringGetter(recorder, true, u"first");
    EXPECT_TRUE(table.AddGetter("Key", getter));
    EXPECT_TRUE(table.AddSetter("Key", RecordingSetter(recorder)));
    EXPECT_FALSE(table.AddGetter("Key", AnsweringGetter(recorder, true, u"second")));
    EXPECT_FALSE(table.AddSetter("Key", RecordingSetter(recorder)));
    EXPECT_FALSE(table.AddGetter("Other", KeyGetter()));
    EXPECT_EQ(table.Size(), 1u);
    EXPECT_TRUE(table.HasGetter("Key"));
    EXPECT_EQ(table.Find("Other"), nullptr);
    std::u16string text;
    EXPECT_TRUE(table.Find("Key")->getter(ConverterContext{*model, Store(), "Key"}, text));
    EXPECT_EQ(text, u"first");
    EXPECT_EQ(log.Count(vmtext::kLabelRegister), 3);
}

TEST_F(DispatchTest, TheStoreHandsItsTextOperationsToItsViewModel) {
    // The fixture registered the view model: the store made one with the
    // process's tables, which know the page-range keys.
    ASSERT_TRUE(Store().HasDataModel());
    EXPECT_TRUE(Store().SetValues({{vmkey::kImageShiftIndividualPagesPageRange2, u"4#1#2#3#4"}}));
    EXPECT_EQ(Read<CDataTypeImageShift>().m_aPageRanges[1].m_strPages.Get(), u"4");
    EXPECT_FALSE(Store().SetValues({{"Unknown key", u"x"}}));
    DataModelValues values;
    EXPECT_FALSE(Store().GetValues({"Unknown key"}, values));
    EXPECT_EQ(values, (DataModelValues{{"Unknown key", u""}}));
    // A list key that is not handled is no failure.
    DynamicItemList items;
    EXPECT_TRUE(Store().TryGetDynamicItems("Unknown list", items));
    EXPECT_TRUE(items.empty());
    EXPECT_TRUE(Store().TrySetDynamicItems("Unknown list", {}));
    EXPECT_TRUE(Store().ValidateValues({}));
}
