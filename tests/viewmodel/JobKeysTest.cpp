// The job, accounting and print method keys.
#include "KeyGroupTestSupport.h"
#include "KeyNames.h"

namespace {

class JobKeysTest : public KeyGroupTest {};

// Each text key keeps at most its field's length; the getters of some keys
// count as read even when their text is empty.
TEST_F(JobKeysTest, TextKeysCutTheirTextsAndAnswerAsTheyShould) {
    struct Case {
        const char* key;
        std::size_t limit;
        bool readWhenEmpty;
    };
    const Case cases[] = {
        {vmkey::kJobName, 100, false},     {vmkey::kAccountingId, 12, true},   {vmkey::kAccountingCostCentre, 40, true},
        {vmkey::kAccountingCustom, 255, true}, {vmkey::kLabel, 25, true},  {vmkey::kRecipientName, 200, true},
        {vmkey::kOperatorNote, 200, true}, {vmkey::kMailBoxName, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Readable(c.key), c.readWhenEmpty);
        const std::u16string text(c.limit + 20, u'x');
        ASSERT_TRUE(Set(c.key, text));
        EXPECT_EQ(Get(c.key), text.substr(0, c.limit));
        EXPECT_TRUE(Readable(c.key));
    }
}

TEST_F(JobKeysTest, AccountingSwitchIsOnlyForYes) {
    using E = CDataTypeEnableAccounting;
    RunRows<E>({
        {vmkey::kAccountingEnabled, u"Yes", [](const E& v) { return v.m_eAccountingEnabled; }, 1, u"Yes"},
        {vmkey::kAccountingEnabled, u"yes", [](const E& v) { return v.m_eAccountingEnabled; }, 0, u"No"},
        {vmkey::kAccountingEnabled, u"Yes", [](const E& v) { return v.m_eAccountingEnabled; }, 1, u"Yes"},
        {vmkey::kAccountingEnabled, u"No", [](const E& v) { return v.m_eAccountingEnabled; }, 0, u"No"},
    });
}

TEST_F(JobKeysTest, DestinationSetsThePrintMethod) {
    EXPECT_EQ(Get(vmkey::kPrintMethod), u"PrintMethodDirect");
    EXPECT_EQ(Get(vmkey::kDestination), u"scheduledJobs");

    ASSERT_TRUE(Set(vmkey::kDestination, u"Box 7"));
    EXPECT_EQ(Get(vmkey::kPrintMethod), u"PrintMethodJobVault");
    EXPECT_EQ(Get(vmkey::kDestination), u"Box 7");

    ASSERT_TRUE(Set(vmkey::kDestination, u"waitingJobs"));
    EXPECT_EQ(Get(vmkey::kPrintMethod), u"PrintMethodMailbox");
    EXPECT_EQ(Read<CDataTypeMailbox>().m_strJobVaultDestination.Get(), u"Box 7");

    EXPECT_FALSE(Set(vmkey::kPrintMethod, u"PrintMethodDirect"));
}

TEST_F(JobKeysTest, MailboxEnabledReadsTheInvertedFlagAndCannotBeWritten) {
    EXPECT_EQ(Get(vmkey::kMailboxEnabled), u"true");
    CDataTypeEnableMailbox flags = Read<CDataTypeEnableMailbox>();
    flags.m_eMailboxAvailability = 1;
    Put(flags);
    EXPECT_EQ(Get(vmkey::kMailboxEnabled), u"false");
    EXPECT_FALSE(Set(vmkey::kMailboxEnabled, u"true"));
}

TEST_F(JobKeysTest, ComputerNameGoesIntoTheMailboxAndTheDriverContext) {
    const std::u16string name = std::u16string(110, u'c');
    ASSERT_TRUE(Set(vmkey::kComputerName, name));
    EXPECT_EQ(Read<CDataTypeDriverContext>().m_strComputerName, name);
    EXPECT_EQ(Get(vmkey::kComputerName), name.substr(0, 100));
}

}  // namespace
