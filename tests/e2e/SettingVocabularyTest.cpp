// The application side's table of what each key accepts against the view
// model that takes the values: every word the table offers for a key is
// taken by the key (it reads back as given), so that a message or a
// listing never offers a word that would end the command.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ApplicationSide.h"
#include "HostText.h"
#include "KeyConverter.h"
#include "MachineSetup.h"
#include "ProfileParser.h"
#include "SettingVocabulary.h"
#include "SettingsApplication.h"
#include "SimMachine.h"

namespace {

using driverhost::SettingVocabulary;

TEST(SettingVocabulary, EveryWordOfTheTableIsTakenByItsKey) {
    const driverhost::MachineProfile profile = driverhost::DefaultProfile();
    driverhost::MachineSetupResult machine = driverhost::SetUpMachine(profile, FAKE_PLUGIN_FILE, "");
    ASSERT_TRUE(machine.ok) << machine.error;
    int words = 0;
    for (const KeyTable::Entry& entry : DefaultConverterTables().keys.Entries()) {
        const SettingVocabulary vocabulary = driverhost::VocabularyOf(entry.name);
        EXPECT_TRUE(vocabulary.kind == SettingVocabulary::Kind::Any || entry.setter)
            << entry.name << " is described but cannot be set";
        if (vocabulary.kind != SettingVocabulary::Kind::Words) continue;
        EXPECT_FALSE(vocabulary.words.empty()) << entry.name;
        for (const std::u16string& word : vocabulary.words) {
            // A fresh store for each word: some words change other keys.
            driverhost::ApplicationSide application;
            std::string error;
            ASSERT_TRUE(application.Open(profile, error)) << error;
            std::vector<driverhost::Setting> settings{{entry.name, host::text::ToUtf8(word)}};
            // A bar's placement reads as the default placement while the
            // bar is off, and its alignment reads in the words of the side
            // the bar is on (left and right along a top or bottom bar).
            for (const char* bar : {"ColorBar", "InfoBar"}) {
                if (entry.name.rfind(bar, 0) != 0) continue;
                settings.push_back({bar, "Bar A"});
                if (entry.name.find("Alignment") == std::string::npos) continue;
                const bool alongSide = word == u"TopAlignment" || word == u"BottomAlignment";
                settings.push_back({std::string(bar) + "Position", alongSide ? "Left" : "Top"});
            }
            EXPECT_TRUE(driverhost::ApplySettings(application.Model(), settings, error)) << error;
            ++words;
        }
    }
    EXPECT_GT(words, 200);
    std::error_code ec;
    std::filesystem::remove_all(machine.root, ec);
    host::ResetMachine();
}

TEST(SettingVocabulary, ValuesMatchAsTheirKindReadsBack) {
    struct Case {
        const char16_t* given;
        const char16_t* readBack;
        bool match;
    } cases[] = {
        {u"duplex", u"duplex", true},
        {u"Duplex", u"duplex", false},
        {u"5", u"5.0", true},
        {u"2.5", u"2.50", true},
        {u"0.1234567", u"0.123457", true},
        {u"abc", u"0", false},
        {u"3x", u"3", false},
        {u"1#5#0#5#0", u"1#5.0#0#5#0", true},
        {u"1#5#0#5#0", u"2#5#0#5#0", false},
        {u"{\"a\":1}", u"{\n   \"a\" : 1,\n   \"b\" : 2\n}\n", true},
        {u"{\"a\":1}", u"{\"a\":2}", false},
        {u"{\"a\":[{\"x\":1}]}", u"{\"a\":[{\"x\":1,\"y\":0},{\"x\":0}]}", true},
        {u"{\"a\":", u"{\"a\":1}", false},
        {u"", u"", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(driverhost::SettingValuesMatch(c.given, c.readBack), c.match)
            << host::text::ToUtf8(c.given) << " / " << host::text::ToUtf8(c.readBack);
}

}  // namespace
