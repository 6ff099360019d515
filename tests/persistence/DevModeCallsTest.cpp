// The driver core's DevMode call: size, defaults, conversion and merging of
// the private part, and the mailbox-name rule of a merge.
#include <gtest/gtest.h>

#include <functional>

#include "DevMode.h"
#include "LogCapture.h"
#include "PrivateDevmodeMachine.h"
#include "SystemInfo.h"

namespace dmtest {
namespace {

constexpr const char16_t* kCall = u"CDevMode::HandleInterfaceCall";

int32_t CopiesInBlock(const Bytes& block) {
    const Bytes records = Inflate(block);
    return static_cast<int32_t>(U32At(&records[privdm::RecordOffset(privdm::RecordIndexOf(ItemId::Copy)) + 12]));
}

// The public DEVMODE exchange as far as these tests need it: copies.
int g_intoStoreCalls = 0;
int g_fromStoreCalls = 0;
int32_t g_copiesSeenByIntoStore = 0;
void CopiesIntoStore(const DEVMODEW* dm) {
    ++g_intoStoreCalls;
    DataStorage* store = DataStorage::GetInstance(0);
    CDataTypeCopy copies;
    store->GetData(ItemId::Copy, copies);
    g_copiesSeenByIntoStore = copies.m_iCopies;
    if (dm->dmFields & DM_COPIES) {
        copies.m_iCopies = dm->dmCopies;
        store->SetData(CHANGEMODE_RESET, ItemId::Copy, copies);
    }
}
void CopiesFromStore(DEVMODEW* dm) {
    ++g_fromStoreCalls;
    CDataTypeCopy copies;
    DataStorage::GetInstance(0)->GetData(ItemId::Copy, copies);
    dm->dmCopies = static_cast<SHORT>(copies.m_iCopies);
    dm->dmFields |= DM_COPIES;
}

class DevModeCalls : public PrivateDevmodeMachine {
protected:
    void SetUp() override {
        PrivateDevmodeMachine::SetUp();
        g_intoStoreCalls = g_fromStoreCalls = 0;
        g_copiesSeenByIntoStore = 0;
        SetPublicDevmodeExchange(&CopiesIntoStore, &CopiesFromStore);
        SetCopies(3);
        m_good = Block();
        SetCopies(7);
        m_in = m_good;
        m_out.assign(kBlock, 0xEE);
        m_param = OEMDMPARAM{};
        m_param.cbSize = sizeof(OEMDMPARAM);
        m_param.pPublicDMIn = &m_publicIn;
        m_param.pPublicDMOut = &m_publicOut;
        m_param.pOEMDMIn = m_in.data();
        m_param.pOEMDMOut = m_out.data();
        m_param.cbBufSize = static_cast<DWORD>(kBlock);
    }
    HRESULT Call(DWORD mode) { return DevMode().HandleInterfaceCall(mode, &m_param, 0); }

    Bytes m_good, m_in, m_out;
    DEVMODEW m_publicIn{};
    DEVMODEW m_publicOut{};
    OEMDMPARAM m_param{};
};

enum class Out { Untouched, Copy, Written };
enum class StoreAfter { Untouched, FromBlock, Defaults };

struct CallCase {
    const char* name;
    DWORD mode;
    std::function<void(OEMDMPARAM&, Bytes& in)> prepare;
    HRESULT result;
    std::vector<std::pair<int, const char16_t*>> lines;  // (level, part) under the call's label
    Out out;
    StoreAfter store;
};

TEST_F(DevModeCalls, EveryRequestAnswersAndLeavesItsBuffersAndStoreAsItSays) {
    auto none = [](OEMDMPARAM&, Bytes&) {};
    const CallCase cases[] = {
        {"size", OEMDM_SIZE, [](OEMDMPARAM& p, Bytes&) { p.cbBufSize = 0; }, S_OK, {{LOG_INFO, u"OEMDM_SIZE"}},
         Out::Untouched, StoreAfter::Untouched},
        {"defaults", OEMDM_DEFAULT, none, S_OK, {{LOG_INFO, u"OEMDM_DEFAULT"}}, Out::Written, StoreAfter::Untouched},
        {"defaults without a part", OEMDM_DEFAULT, [](OEMDMPARAM& p, Bytes&) { p.pOEMDMOut = nullptr; }, E_FAIL,
         {{LOG_WARN, u"OEMDM_DEFAULT: buffer invalid"}}, Out::Untouched, StoreAfter::Untouched},
        {"defaults into a short part", OEMDM_DEFAULT, [](OEMDMPARAM& p, Bytes&) { p.cbBufSize = 5799; }, E_FAIL,
         {{LOG_WARN, u"OEMDM_DEFAULT: buffer invalid"}, {LOG_WARN, u"buffer of 5799 bytes, 5800 needed"}},
         Out::Untouched, StoreAfter::Untouched},
        {"convert a valid part", OEMDM_CONVERT, none, S_OK, {{LOG_INFO, u"OEMDM_CONVERT/OEMDM_MERGE (3)"}}, Out::Copy,
         StoreAfter::Untouched},
        {"convert a part without checksum", OEMDM_CONVERT, [](OEMDMPARAM&, Bytes& in) { PutU32(&in[5796], 0); },
         S_OK, {}, Out::Copy, StoreAfter::Untouched},
        {"convert a part with a wrong checksum: merged and refused", OEMDM_CONVERT,
         [](OEMDMPARAM&, Bytes& in) { in[5796] ^= 1; }, E_FAIL,
         {{LOG_INFO, u"OEMDM_CONVERT/OEMDM_MERGE (3)"}, {LOG_WARN, u"m_crc value"}, {LOG_WARN, u"reset to defaults"}},
         Out::Untouched, StoreAfter::Defaults},
        {"convert a part of another layout: merged and refused", OEMDM_CONVERT,
         [](OEMDMPARAM&, Bytes& in) {
             in[12] = 120;
             Reseal(in);
         },
         E_FAIL, {{LOG_WARN, u"reset to defaults"}}, Out::Untouched, StoreAfter::Defaults},
        {"convert without an in part", OEMDM_CONVERT, [](OEMDMPARAM& p, Bytes&) { p.pOEMDMIn = nullptr; }, E_FAIL,
         {{LOG_WARN, u"OEMDM_CONVERT: buffer invalid"}, {LOG_WARN, u"OEMDM_CONVERT/OEMDM_MERGE: buffer invalid"}},
         Out::Untouched, StoreAfter::Untouched},
        {"merge", OEMDM_MERGE, none, S_OK, {{LOG_INFO, u"OEMDM_CONVERT/OEMDM_MERGE (4)"}}, Out::Written,
         StoreAfter::FromBlock},
        {"merge a part without checksum", OEMDM_MERGE, [](OEMDMPARAM&, Bytes& in) { PutU32(&in[5796], 0); }, S_OK,
         {{LOG_ERR, u"OEMDM_CONVERT/OEMDM_MERGE: m_crc value is 0"}}, Out::Written, StoreAfter::FromBlock},
        {"merge a part with a wrong checksum", OEMDM_MERGE, [](OEMDMPARAM&, Bytes& in) { in[100] ^= 1; }, E_FAIL,
         {{LOG_WARN, u"reset to defaults"}}, Out::Untouched, StoreAfter::Defaults},
        {"merge a part with a refused record", OEMDM_MERGE,
         [](OEMDMPARAM&, Bytes& in) {
             Bytes records = Inflate(in);
             records[0] = 6;
             in = Pack(records);
         },
         E_FAIL, {{LOG_WARN, u"reset to defaults"}}, Out::Untouched, StoreAfter::Defaults},
        {"merge into a short part", OEMDM_MERGE, [](OEMDMPARAM& p, Bytes&) { p.cbBufSize = 20; }, E_FAIL,
         {{LOG_WARN, u"OEMDM_CONVERT/OEMDM_MERGE: buffer invalid"}}, Out::Untouched, StoreAfter::Untouched},
        {"merge without an out part", OEMDM_MERGE, [](OEMDMPARAM& p, Bytes&) { p.pOEMDMOut = nullptr; }, E_FAIL,
         {{LOG_WARN, u"OEMDM_CONVERT/OEMDM_MERGE: buffer invalid"}}, Out::Untouched, StoreAfter::Untouched},
        {"unknown mode", 5, none, E_FAIL, {{LOG_WARN, u"Unsupported dwMode"}}, Out::Untouched, StoreAfter::Untouched},
    };
    const int32_t defaultCopies = Default<CDataTypeCopy>()->m_iCopies;
    ASSERT_NE(defaultCopies, 7);
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetCopies(7);
        m_in = m_good;
        m_out.assign(kBlock, 0xEE);
        m_param.pOEMDMIn = m_in.data();
        m_param.pOEMDMOut = m_out.data();
        m_param.cbBufSize = static_cast<DWORD>(kBlock);
        c.prepare(m_param, m_in);
        if (m_param.pOEMDMIn) m_param.pOEMDMIn = m_in.data();
        const Bytes inBefore = m_in;
        LogCapture cap;

        EXPECT_EQ(Call(c.mode), c.result);
        for (const auto& line : c.lines) {
            int n = 0;
            for (const auto& e : cap.Entries())
                if (e.label == kCall && e.level == line.first && e.message.Find(line.second) >= 0) ++n;
            EXPECT_EQ(n, 1) << "line " << std::string(line.second, line.second + std::char_traits<char16_t>::length(line.second));
        }
        if (c.mode == OEMDM_SIZE) {
            EXPECT_EQ(m_param.cbBufSize, 5800u);
        }
        EXPECT_EQ(m_in, inBefore);
        switch (c.out) {
        case Out::Untouched: EXPECT_EQ(m_out, Bytes(kBlock, 0xEE)); break;
        case Out::Copy: EXPECT_EQ(m_out, m_in); break;
        case Out::Written:
            EXPECT_EQ(U32At(&m_out[5796]), ZlibChecksum(m_out));
            EXPECT_NE(U32At(&m_out[5796]), 0u);
            EXPECT_EQ(CopiesInBlock(m_out), c.mode == OEMDM_DEFAULT ? defaultCopies : 3);
            break;
        }
        const int32_t expected = c.store == StoreAfter::Untouched  ? 7
                                 : c.store == StoreAfter::FromBlock ? 3
                                                                    : defaultCopies;
        EXPECT_EQ(Copies(), expected);
    }
}

TEST_F(DevModeCalls, NullRequestFailsSilently) {
    LogCapture cap;
    EXPECT_EQ(DevMode().HandleInterfaceCall(OEMDM_SIZE, nullptr, 0), E_FAIL);
    EXPECT_TRUE(cap.Entries().empty());
}

TEST_F(DevModeCalls, MergeLetsThePublicFieldsWinOverThePrivateRecords) {
    m_publicIn.dmFields = DM_COPIES;
    m_publicIn.dmCopies = 5;
    ASSERT_EQ(Call(OEMDM_MERGE), S_OK);
    EXPECT_EQ(g_copiesSeenByIntoStore, 3);  // the private part was read first
    EXPECT_EQ(Copies(), 5);
    EXPECT_EQ(CopiesInBlock(m_out), 5);
    EXPECT_EQ(m_publicOut.dmCopies, 5);
    EXPECT_EQ(g_intoStoreCalls, 1);
    EXPECT_EQ(g_fromStoreCalls, 1);

    // A refused merge writes neither part.
    m_publicOut = DEVMODEW{};
    m_in[5796] ^= 1;
    EXPECT_EQ(Call(OEMDM_MERGE), E_FAIL);
    EXPECT_EQ(g_intoStoreCalls, 1);
    EXPECT_EQ(g_fromStoreCalls, 1);
}

TEST_F(DevModeCalls, MergeWithoutTheExchangeOrPublicPartsSkipsThemWithALine) {
    SetPublicDevmodeExchange(nullptr, nullptr);
    LogCapture cap;
    ASSERT_EQ(Call(OEMDM_MERGE), S_OK);
    EXPECT_EQ(cap.Count(kCall, u"public DEVMODE exchange not available, skipped"), 2);
    SetPublicDevmodeExchange(&CopiesIntoStore, &CopiesFromStore);
    m_param.pPublicDMIn = nullptr;
    m_param.pPublicDMOut = nullptr;
    cap.Clear();
    ASSERT_EQ(Call(OEMDM_MERGE), S_OK);
    EXPECT_EQ(cap.Count(kCall, u"pPublicDMIn: no public DEVMODE, skipped"), 1);
    EXPECT_EQ(cap.Count(kCall, u"pPublicDMOut: no public DEVMODE, skipped"), 1);
    EXPECT_EQ(g_intoStoreCalls, 0);
}

TEST_F(DevModeCalls, DefaultsFillThePublicPartOnlyInTheSpooler) {
    for (const char16_t* process : {kApplication, u"C:\\Windows\\System32\\SPOOLSV.EXE"}) {
        Install(kUiDll, process);
        m_publicOut = DEVMODEW{};
        EXPECT_EQ(Call(OEMDM_DEFAULT), S_OK);
        EXPECT_EQ(m_publicOut.dmFields, process == kApplication ? 0u : DM_COPIES);
    }
    EXPECT_EQ(g_fromStoreCalls, 1);
}

struct MailboxCase {
    const char* name;
    DWORD attributes;
    const char16_t* serverName;
    bool userNameTaken;
};

TEST_F(DevModeCalls, MailboxNameBecomesTheUsersOnConnectionsAndUnsharedLocalPrinters) {
    const MailboxCase cases[] = {
        {"point and print", PRINTER_ATTRIBUTE_NETWORK, u"\\\\server", true},
        {"local, not shared", PRINTER_ATTRIBUTE_LOCAL, u"", true},
        {"local, shared", PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_SHARED, u"", false},
        {"network, no server", PRINTER_ATTRIBUTE_NETWORK, u"", false},
    };
    host::system::SetUserName(u"alice");
    auto mailbox = Current<CDataTypeMailbox>();
    mailbox->m_strMailboxName.Set(u"Box 12");
    ASSERT_TRUE(Store().SetData(CHANGEMODE_RENDERSTATE, ItemId::Mailbox, *mailbox));
    const Bytes block = Block();
    for (const MailboxCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (m_hPrinter) {
            ClosePrinter(m_hPrinter);
            host::spooler::RemovePrinter(kPrinter);
        }
        host::spooler::PrinterConfig printer;
        printer.attributes = c.attributes;
        printer.serverName = c.serverName;
        if (c.attributes & PRINTER_ATTRIBUTE_SHARED) printer.shareName = u"share";
        UsePrinter(printer);
        m_in = block;
        m_param.pOEMDMIn = m_in.data();
        LogCapture cap;
        ASSERT_EQ(Call(OEMDM_MERGE), S_OK);
        EXPECT_EQ(Current<CDataTypeMailbox>()->m_strMailboxName.Get(), c.userNameTaken ? u"alice" : u"Box 12");
        EXPECT_EQ(cap.Count(u"CDevMode::overrideReceivedMailboxName", u"MailboxName 'Box 12' --> 'alice'"),
                  c.userNameTaken ? 1 : 0);
    }
}

TEST_F(DevModeCalls, MailboxNameStaysWhenTheUserNameCannotBeRead) {
    host::spooler::PrinterConfig printer;
    printer.attributes = PRINTER_ATTRIBUTE_LOCAL;
    UsePrinter(printer);
    auto mailbox = Current<CDataTypeMailbox>();
    mailbox->m_strMailboxName.Set(u"Box 12");
    ASSERT_TRUE(Store().SetData(CHANGEMODE_RENDERSTATE, ItemId::Mailbox, *mailbox));
    host::system::SetUserName(std::u16string(100, u'u'));  // needs 101 characters with the NUL
    DevMode().overrideReceivedMailboxName();
    EXPECT_EQ(Current<CDataTypeMailbox>()->m_strMailboxName.Get(), u"Box 12");
    host::system::SetUserName(std::u16string(99, u'u'));
    DevMode().overrideReceivedMailboxName();
    EXPECT_EQ(Current<CDataTypeMailbox>()->m_strMailboxName.Get(), std::u16string(99, u'u'));
}

}  // namespace
}  // namespace dmtest
