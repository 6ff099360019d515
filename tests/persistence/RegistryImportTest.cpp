// Printer data into the thread's store: each value to its field, what a
// missing or unreadable value leaves, the order of the import, the change
// mode of its writes, the SNMP and configuration-source rules, the shapes
// the primitives refuse, and a store initialised with the importer.
#include <gtest/gtest.h>

#include <thread>

#include "LogCapture.h"
#include "PrinterDataImporter.h"
#include "PrinterDataTestSupport.h"
#include "RegistryTexts.h"
#include "ValueTypeShapes.h"

using namespace printerdata;

namespace {

// One printer-data value, the field of the store it reaches (as text) and
// the line its group logs when the value is missing.
struct ValueRow {
    const char16_t* name;
    DWORD type;
    uint32_t number;          // REG_DWORD: the complete set's value
    const char16_t* text;     // REG_SZ: the complete set's value
    std::size_t maxCharacters;
    std::u16string (*field)();
    const char16_t* groupLabel;  // null: a missing value logs nothing
    const char16_t* groupLine;
};

std::u16string Utf16(const std::string& utf8) { return Utf8ToUtf16(utf8); }
std::string Ascii(const std::u16string& text) { return Utf16ToUtf8(text); }

const ValueRow kRows[] = {
    {u"EnableAccounting", REG_DWORD, kAccounting, nullptr, 0,
     [] { return Num(Current<CDataTypeEnableAccounting>().m_eAccountingEnabled); },
     regtext::kImportEnableAccounting, regtext::kReadingFailed},
    {u"EnableAsInDocument", REG_DWORD, kAsInDocument, nullptr, 0,
     [] { return Num(Current<CDataTypeEnableAsInDocument>().m_eAsInDocumentEnabled); },
     regtext::kImportEnableAsInDocument, regtext::kReadingFailed},
    {u"EnableMailbox", REG_DWORD, kMailbox, nullptr, 0,
     [] { return Num(Current<CDataTypeEnableMailbox>().m_eMailboxAvailability); }, regtext::kImport,
     regtext::kReadingMailboxFailed},
    {u"EnableJobVault", REG_DWORD, kJobVault, nullptr, 0,
     [] { return Num(Current<CDataTypeEnableMailbox>().m_eJobVaultAvailability); }, regtext::kImport,
     regtext::kReadingMailboxFailed},
    {u"EnablePageProgrammer", REG_DWORD, kPageProgrammer, nullptr, 0,
     [] { return Num(Current<CDataTypeEnablePageProgrammer>().m_iEnablePageProgrammer); },
     regtext::kImportEnablePageProgrammer, regtext::kReadingFailed},
    {u"MediaSizePolicy", REG_DWORD, kMediaSizePolicy, nullptr, 0,
     [] { return Num(Current<CDataTypeMediaSizePolicy>().m_eMediaSizePolicy); },
     regtext::kImportEnableMediaSizePolicy, regtext::kReadingFailed},
    {u"SNMPEnabled", REG_DWORD, kSnmpEnabled, nullptr, 0,
     [] { return Num(Current<CDataTypeEnableSNMP>().m_eSNMPEnabled); }, regtext::kImportEnableSNMP,
     regtext::kReadingFailed},
    {u"SNMPHostName", REG_SZ, 0, kHostName, 40, [] { return Current<CDataTypeEnableSNMP>().m_strHostName.Get(); },
     regtext::kImportEnableSNMP, regtext::kReadingFailed},
    {u"SNMPCommunity", REG_SZ, 0, kCommunity, 20,
     [] { return Current<CDataTypeEnableSNMP>().m_strCommunity.Get(); }, regtext::kImportEnableSNMP,
     regtext::kReadingFailed},
    {u"SNMPHostNameDeterminedBy", REG_DWORD, kDeterminedBy, nullptr, 0,
     [] { return Num(Current<CDataTypeEnableSNMP>().m_eHostNameDeterminedBy); }, regtext::kImportEnableSNMP,
     regtext::kReadingFailed},
    {u"PathEnabled", REG_DWORD, kPathEnabled, nullptr, 0,
     [] { return Num(Current<CDataTypePath>().m_ePathEnabled); }, regtext::kImportPath,
     regtext::kReadingPathFailed},
    {u"Path", REG_SZ, 0, kPath, 260, [] { return Current<CDataTypePath>().m_strPath.Get(); }, regtext::kImportPath,
     regtext::kReadingPathFailed},
    {u"TemplatePath", REG_SZ, 0, kTemplatePath, 260, [] { return Current<CDataTypePath>().m_strTemplatePath.Get(); },
     nullptr, nullptr},
    {u"AutoDetect", REG_DWORD, kAutoDetect, nullptr, 0,
     [] { return Num(Current<CDataTypeAutoDetectedConfiguration>().m_eAutoDetect); },
     regtext::kImportAutoDetectedConfiguration, regtext::kReadingFailed},
    {u"AutoDetectedConfiguration", REG_SZ, 0, kAutoConfiguration, 260,
     [] { return Utf16(Current<CDataTypeAutoDetectedConfiguration>().m_szAutoDetectedConfiguration.Get()); },
     regtext::kImportAutoDetectedConfiguration, regtext::kReadingFailed},
    {u"FinisherConfiguration", REG_SZ, 0, kFinisher, 260,
     [] { return Utf16(Current<CDataTypeCurrentPrinterConfiguration>().m_szFinisherConfiguration.Get()); },
     regtext::kImport, regtext::kReadingFinisherFailed},
    {u"EngineConfiguration", REG_SZ, 0, kEngine, 260,
     [] { return Utf16(Current<CDataTypeCurrentPrinterConfiguration>().m_szEngineConfiguration.Get()); },
     regtext::kImport, regtext::kReadingEngineFailed},
    {u"PaperConfiguration", REG_SZ, 0, kPaper, 260,
     [] { return Utf16(Current<CDataTypeCurrentPrinterConfiguration>().m_szPaperConfiguration.Get()); },
     regtext::kImport, regtext::kReadingPaperFailed},
};

std::u16string Expected(const ValueRow& row) { return row.type == REG_DWORD ? Num(row.number) : row.text; }

enum class Case { Present, Missing, WrongType, TooLong, Longest };

const char* CaseName(Case c) {
    switch (c) {
        case Case::Present: return "present";
        case Case::Missing: return "missing";
        case Case::WrongType: return "wrong type";
        case Case::TooLong: return "too long";
        case Case::Longest: return "longest accepted";
    }
    return "";
}

std::u16string Quoted(const char16_t* name) { return u"'" + std::u16string(name) + u"'"; }

class RegistryImport : public PrinterDataTest {};

// Every value of a complete set reaches its field, in the current and the
// default copy, and nothing is logged as failed.
TEST_F(RegistryImport, CompleteSetReachesEveryField) {
    FreshStore();
    WriteCompleteSet();
    LogCapture cap;
    EXPECT_TRUE(Registry().Import());
    for (const ValueRow& row : kRows) {
        SCOPED_TRACE(Ascii(row.name));
        EXPECT_EQ(row.field(), Expected(row));
    }
    for (const auto& e : cap.Entries()) EXPECT_NE(e.level, LOG_WARN) << Ascii(e.text.Str());
    // Texts kept as UTF-8 in items 80 and 89.
    EXPECT_EQ(Current<CDataTypeCurrentPrinterConfiguration>().m_szPaperConfiguration.Get(), "Fach\xC3\xA4$HCS7");
    // Reading printer data never writes it.
    EXPECT_EQ(host::CallCount("SetPrinterDataW"), 0);
    EXPECT_EQ(host::CallCount("DeletePrinterDataW"), 0);
}

// Each value alone missing, of the wrong type, too long, or as long as its
// field takes, on a store that already holds the complete set: a value that
// cannot be read leaves its field as it was, with a line naming the value
// where it was there but unreadable.
TEST_F(RegistryImport, EachValueMissingWrongTypeTooLongOrLongest) {
    for (const ValueRow& row : kRows) {
        for (Case c : {Case::Missing, Case::WrongType, Case::TooLong, Case::Longest}) {
            if (c == Case::Longest && row.type != REG_SZ) continue;
            SCOPED_TRACE(Ascii(row.name) + " " + CaseName(c));
            AddPrinter();
            FreshStore();
            ASSERT_NE(row.field(), Expected(row)) << "the complete set must differ from the default";
            WriteCompleteSet();
            Registry().Import();
            ASSERT_EQ(row.field(), Expected(row));
            const std::u16string longest(row.maxCharacters, u'a');
            switch (c) {
                case Case::Missing: Remove(row.name); break;
                case Case::WrongType:
                    if (row.type == REG_DWORD) PutText(row.name, u"1");
                    else PutDword(row.name, 7);
                    break;
                case Case::TooLong:
                    if (row.type == REG_DWORD) PutRaw(row.name, REG_DWORD, {1, 0, 0, 0, 0, 0, 0, 0});
                    else PutText(row.name, longest + u"a");
                    break;
                case Case::Longest: PutText(row.name, longest); break;
                case Case::Present: break;
            }
            LogCapture cap;
            Registry().Import();
            if (c == Case::Longest) {
                EXPECT_EQ(row.field(), longest);
                continue;
            }
            EXPECT_EQ(row.field(), Expected(row));
            if (row.groupLabel) {
                EXPECT_GE(cap.Count(row.groupLabel, row.groupLine), 1);
            }
            const char16_t* primitive = row.type == REG_DWORD ? regtext::kReadDword : regtext::kReadString;
            EXPECT_EQ(cap.Count(primitive, Quoted(row.name).c_str()) > 0, c != Case::Missing);
        }
    }
}

// Without any printer data every item keeps its default and each group
// logs once, in the order of the import; item 89's import refreshes items
// 80 and 24 first.
TEST_F(RegistryImport, NoPrinterDataKeepsDefaultsAndShowsTheOrder) {
    FreshStore();
    const auto snmp = Current<CDataTypeEnableSNMP>();
    const auto path = Current<CDataTypePath>();
    const auto configuration = Current<CDataTypeCurrentPrinterConfiguration>();
    const auto autoDetected = Current<CDataTypeAutoDetectedConfiguration>();
    LogCapture cap;
    EXPECT_TRUE(Registry().Import());
    std::vector<std::u16string> warnings;
    for (const auto& e : cap.Entries())
        if (e.level == LOG_WARN) warnings.push_back(e.label.Str() + u": " + e.message.Str());
    const std::u16string failed = u": " + std::u16string(regtext::kReadingFailed);
    EXPECT_EQ(warnings, (std::vector<std::u16string>{
                            u"CRegistry::ImportEnableAsInDocument" + failed,
                            u"CRegistry::ImportEnablePageProgrammer" + failed,
                            u"CRegistry::ImportEnableMediaSizePolicy" + failed,
                            u"CRegistry::ImportEnableSNMP" + failed,
                            u"CRegistry::ImportPath: Reading Path from registry failed!",
                            u"CRegistry::ImportAutoDetectedConfiguration" + failed,
                            u"CRegistry::Import: Reading REGKEY_ENABLEMAILBOX / REGKEY_ENABLEJOBVAULT from registry "
                            u"failed!",
                            u"CRegistry::ImportEnableAccounting" + failed,
                            u"CRegistry::ImportAutoDetectedConfiguration" + failed,
                            u"CRegistry::ImportEnableSNMP" + failed,
                            u"CRegistry::Import: Reading Finisiher Configuration from registry failed!",
                        }));
    EXPECT_TRUE(ValueEquals(Current<CDataTypeEnableSNMP>(), snmp));
    EXPECT_TRUE(ValueEquals(Current<CDataTypePath>(), path));
    EXPECT_TRUE(ValueEquals(Current<CDataTypeCurrentPrinterConfiguration>(), configuration));
    EXPECT_TRUE(ValueEquals(Current<CDataTypeAutoDetectedConfiguration>(), autoDetected));
    EXPECT_EQ(Current<CDataTypeEnablePageProgrammer>().m_iEnablePageProgrammer, 1u);
    EXPECT_EQ(Current<CDataTypeMediaSizePolicy>().m_eMediaSizePolicy, 1u);
    EXPECT_EQ(host::CallCount("SetPrinterDataW"), 0);
}

struct CountingObserver : IDataObserver {
    int calls = 0;
    bool Update(int, int) override {
        ++calls;
        return true;
    }
};

// Imported values become the current and the default copy, are neither
// recorded nor told, and so survive a reset of the store to its defaults.
TEST_F(RegistryImport, WritesCurrentAndDefaultCopyWithoutRecordingOrTelling) {
    FreshStore();
    WriteCompleteSet();
    const int items[] = {16, 17, 20, 22, 24, 39, 56, 80, 89};
    std::vector<CountingObserver> observers(std::size(items));
    for (std::size_t i = 0; i < std::size(items); ++i) {
        ASSERT_TRUE(Store().Attach(items[i], &observers[i]));
        observers[i].calls = 0;  // the attach's own call-back
    }
    CountingObserver storeObserver;
    Store().AddStoreObserver(&storeObserver);

    Registry().Import();

    for (std::size_t i = 0; i < std::size(items); ++i) EXPECT_EQ(observers[i].calls, 0) << items[i];
    EXPECT_EQ(storeObserver.calls, 0);
    EXPECT_TRUE(Store().GetTransaction().IsIdle());
    EXPECT_TRUE(Store().GetTransaction().GetRecordedIds().empty());
    EXPECT_TRUE(Store().GetTransaction().GetPendingIds().empty());

    EXPECT_EQ(Default<CDataTypeEnableAccounting>().m_eAccountingEnabled, kAccounting);
    EXPECT_EQ(Default<CDataTypeEnableMailbox>().m_eJobVaultAvailability, kJobVault);
    EXPECT_EQ(Default<CDataTypeEnableSNMP>().m_strHostName.Get(), kHostName);
    EXPECT_EQ(Default<CDataTypePath>().m_strTemplatePath.Get(), kTemplatePath);
    EXPECT_EQ(Default<CDataTypePath>().m_eTemplatePathPresent, 1u);
    EXPECT_EQ(Default<CDataTypeCurrentPrinterConfiguration>().m_szEngineConfiguration.Get(), "EngineA");

    for (std::size_t i = 0; i < std::size(items); ++i) Store().Detach(items[i], &observers[i]);
    Store().RemoveStoreObserver(&storeObserver);
    Store().ResetToDefaults(CHANGEMODE_RESET, 1);
    Store().ValidatePendingChanges(CHANGEMODE_RESET, 1, true);
    EXPECT_EQ(Current<CDataTypeEnablePageProgrammer>().m_iEnablePageProgrammer, kPageProgrammer);
    EXPECT_EQ(Current<CDataTypeEnableSNMP>().m_strCommunity.Get(), kCommunity);
}

// A host name found from the printer's port: only the switch and the name
// come from printer data, the community stays the type's default. No line
// of the import carries a community, the printer's or the default.
TEST_F(RegistryImport, HostNameFromThePortKeepsTheDefaultCommunity) {
    FreshStore();
    WriteCompleteSet();
    PutDword(u"SNMPHostNameDeterminedBy", 1);
    PutDword(u"SNMPEnabled", 0);
    CDataTypeEnableSNMP connecting = Current<CDataTypeEnableSNMP>();
    connecting.m_eBidiConnectionStatus = 2;
    SetCurrent(connecting);
    LogCapture cap;
    Registry().Import();
    const CDataTypeEnableSNMP defaults;
    const auto snmp = Current<CDataTypeEnableSNMP>();
    EXPECT_EQ(snmp.m_eSNMPEnabled, 0u);
    EXPECT_EQ(snmp.m_strHostName.Get(), kHostName);
    EXPECT_EQ(snmp.m_strCommunity.Get(), defaults.m_strCommunity.Get());
    EXPECT_EQ(snmp.m_eHostNameDeterminedBy, 1u);
    EXPECT_EQ(snmp.m_eBidiConnectionStatus, 0u);  // the type's default, too

    // Unreadable SNMP values are logged by name only.
    PutRaw(u"SNMPCommunity", REG_BINARY, TextBytes(kCommunity, true));
    Registry().Import();
    EXPECT_TRUE(cap.Has(regtext::kReadString, u"'SNMPCommunity'"));
    for (const auto& e : cap.Entries()) {
        EXPECT_LT(e.message.Find(kCommunity), 0) << "logged: community";
        EXPECT_LT(e.message.Find(defaults.m_strCommunity.Get().c_str()), 0) << "logged: default community";
    }
}

// The source of the finisher configuration: printer data unless SNMP is
// enabled with a host name and auto-detection is on.
TEST_F(RegistryImport, ConfigurationSourceMatrix) {
    struct Row {
        uint32_t snmpEnabled;
        const char16_t* hostName;
        uint32_t autoDetect;
        int source;
    };
    const Row rows[] = {
        {1, kHostName, 1, 2}, {1, kHostName, 0, 1}, {1, u"", 1, 0}, {1, u"", 0, 0},
        {0, kHostName, 1, 0}, {0, kHostName, 0, 0}, {0, u"", 1, 0}, {0, u"", 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.snmpEnabled << "/" << (*r.hostName ? "host" : "no host") << "/"
                                          << r.autoDetect);
        AddPrinter();
        FreshStore();
        WriteCompleteSet();
        PutDword(u"SNMPEnabled", r.snmpEnabled);
        PutText(u"SNMPHostName", r.hostName);
        PutDword(u"AutoDetect", r.autoDetect);
        Registry().Import();
        int source = -1;
        Registry().GetConfigurationSource(source);
        EXPECT_EQ(source, r.source);
        const auto configuration = Current<CDataTypeCurrentPrinterConfiguration>();
        EXPECT_EQ(configuration.m_szFinisherConfiguration.Get(),
                  r.source == 2 ? "StackerM2$Folder" : "Finisher$Stapler");
        EXPECT_EQ(configuration.m_szEngineConfiguration.Get(), "EngineA");
        EXPECT_EQ(configuration.m_szPaperConfiguration.Get(), "Fach\xC3\xA4$HCS7");
    }
}

// Auto-detection on with an empty detected configuration: item 89 stays.
TEST_F(RegistryImport, EmptyAutoDetectedConfigurationLeavesTheCurrentConfiguration) {
    FreshStore();
    WriteCompleteSet();
    PutDword(u"SNMPEnabled", 1);
    PutDword(u"AutoDetect", 1);
    PutText(u"AutoDetectedConfiguration", u"");
    LogCapture cap;
    Registry().Import();
    EXPECT_EQ(cap.Count(regtext::kImport, regtext::kEmptyAutoDetectConfiguration), 1);
    EXPECT_TRUE(Current<CDataTypeCurrentPrinterConfiguration>().m_szFinisherConfiguration.IsEmpty());
    EXPECT_TRUE(Current<CDataTypeCurrentPrinterConfiguration>().m_szEngineConfiguration.IsEmpty());
}

// The configuration texts are cut to 260 bytes of UTF-8 at a whole
// character: 130 two-byte characters fit, a 131st does not split.
TEST_F(RegistryImport, ConfigurationTextsAreCutAtWholeCharacters) {
    FreshStore();
    WriteCompleteSet();
    PutText(u"EngineConfiguration", u"a" + std::u16string(130, u'\u00e4'));
    Registry().Import();
    const std::string engine = Current<CDataTypeCurrentPrinterConfiguration>().m_szEngineConfiguration.Get();
    EXPECT_EQ(engine, "a" + [] {
        std::string s;
        for (int i = 0; i < 129; ++i) s += "\xC3\xA4";
        return s;
    }());
}

// The caller-value imports: the mailbox pair needs both values, other value
// types are not kept as printer data.
TEST_F(RegistryImport, CallerValueImports) {
    FreshStore();
    PutDword(u"EnableMailbox", 1);
    CDataTypeEnableMailbox mailbox;
    mailbox.m_eJobVaultAvailability = 2;
    LogCapture cap;
    EXPECT_FALSE(Registry().Import(20, mailbox));
    EXPECT_EQ(mailbox.m_eMailboxAvailability, 0u);
    EXPECT_EQ(mailbox.m_eJobVaultAvailability, 2u);
    EXPECT_EQ(cap.Count(regtext::kImport, regtext::kReadingMailboxFailed), 1);
    PutDword(u"EnableJobVault", 1);
    EXPECT_TRUE(Registry().Import(20, mailbox));
    EXPECT_EQ(mailbox.m_eJobVaultAvailability, 1u);
    EXPECT_EQ(Current<CDataTypeEnableMailbox>().m_eMailboxAvailability, 0u);  // not stored

    CDataTypeCopy copies;
    copies.m_iCopies = 4;
    EXPECT_FALSE(Registry().Import(13, copies));
    EXPECT_EQ(copies.m_iCopies, 4);

    // A configuration that cannot be had leaves the caller's value, header
    // and all, as it was.
    CDataTypeCurrentPrinterConfiguration configuration;
    utf8text::Set(configuration.m_szFinisherConfiguration, "Mine");
    const CDataTypeCurrentPrinterConfiguration mine(configuration);
    EXPECT_FALSE(Registry().Import(89, configuration, true));
    EXPECT_TRUE(ValueEquals(configuration, mine));

    WriteCompleteSet();
    EXPECT_TRUE(Registry().Import(89, configuration, true));
    EXPECT_TRUE(configuration.IsValid());  // filled from the store's item
    EXPECT_EQ(configuration.m_szFinisherConfiguration.Get(), "Finisher$Stapler");
    EXPECT_TRUE(Current<CDataTypeCurrentPrinterConfiguration>().m_szFinisherConfiguration.IsEmpty());
    // Items 80 and 24 were refreshed on the way.
    EXPECT_EQ(Current<CDataTypeEnableSNMP>().m_strHostName.Get(), kHostName);
    EXPECT_EQ(Current<CDataTypeAutoDetectedConfiguration>().m_eAutoDetect, kAutoDetect);
}

// The primitives take only well-formed values and never read past the
// stored data; what they refuse is logged by name and leaves the output.
TEST_F(RegistryImport, PrimitivesRefuseMalformedData) {
    struct Row {
        const char* what;
        bool text;
        DWORD type;
        std::vector<BYTE> bytes;
        bool accepted;
        std::u16string expected;   // text read (texts), or empty
        const char16_t* logPart;   // a part of the refusal line; null: no line
    };
    const std::u16string max(20, u'm');
    const Row rows[] = {
        {"dword", false, REG_DWORD, DwordBytes(0x01020304), true, u"", nullptr},
        {"dword of 2 bytes", false, REG_DWORD, {1, 0}, false, u"", u"with 2 bytes"},
        {"dword of 8 bytes", false, REG_DWORD, {1, 0, 0, 0, 0, 0, 0, 0}, false, u"", u"with 8 bytes"},
        {"binary of 4 bytes", false, REG_BINARY, DwordBytes(5), false, u"", u"type 3"},
        {"text", true, REG_SZ, TextBytes(u"abc", true), true, u"abc", nullptr},
        {"text ends at its first NUL", true, REG_SZ, TextBytes(std::u16string(u"ab\0cd", 5), true), true, u"ab",
         nullptr},
        {"longest text", true, REG_SZ, TextBytes(max, true), true, max, nullptr},
        // Older writers stored texts without their NUL: the data is the text.
        {"text without NUL", true, REG_SZ, TextBytes(u"abc", false), true, u"abc", nullptr},
        {"longest text without NUL", true, REG_SZ, TextBytes(max, false), true, max, nullptr},
        {"text filling the buffer without NUL", true, REG_SZ, TextBytes(max + u"m", false), false, u"",
         u"exceed 20 characters"},
        {"text one too long", true, REG_SZ, TextBytes(max + u"m", true), false, u"", u"exceed 20 characters"},
        {"empty data", true, REG_SZ, {}, true, u"", nullptr},
        {"odd size", true, REG_SZ, {u'a', 0, 0}, false, u"", u"not whole UTF-16 units"},
        {"expandable text", true, REG_EXPAND_SZ, TextBytes(u"abc", true), false, u"", u"type 2"},
        {"dword as text", true, REG_DWORD, DwordBytes(7), false, u"", u"not REG_SZ"},
    };
    FreshStore();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        PutRaw(u"Probe", r.type, r.bytes);
        LogCapture cap;
        bool ok;
        if (r.text) {
            std::u16string text = u"kept";
            ok = Registry().ReadString(u"Probe", text, 20);
            EXPECT_EQ(text, r.accepted ? r.expected : u"kept");
        } else {
            uint32_t value = 0xDEADBEEF;
            ok = Registry().ReadDword(u"Probe", value);
            EXPECT_EQ(value, r.accepted ? 0x01020304u : 0xDEADBEEFu);
        }
        EXPECT_EQ(ok, r.accepted);
        const char16_t* label = r.text ? regtext::kReadString : regtext::kReadDword;
        if (r.logPart) {
            EXPECT_EQ(cap.Count(label, r.logPart), 1);
            EXPECT_EQ(cap.Count(label, u"'Probe'"), 1);
        } else {
            EXPECT_TRUE(cap.Entries().empty());
        }
    }
    // Missing: refused without a line.
    Remove(u"Probe");
    LogCapture cap;
    uint32_t value = 3;
    std::u16string text = u"kept";
    EXPECT_FALSE(Registry().ReadDword(u"Probe", value));
    EXPECT_FALSE(Registry().ReadString(u"Probe", text, 20));
    EXPECT_EQ(value, 3u);
    EXPECT_EQ(text, u"kept");
    EXPECT_TRUE(cap.Entries().empty());
}

// A store made on a thread whose printer carries printer data holds those
// values, as current and default copies, once its initialisation is done.
TEST_F(RegistryImport, StoreInitialisedOnAThreadImportsItsPrintersData) {
    WriteCompleteSet();
    RegisterPrinterDataImporter();
    HANDLE printer = m_hPrinter;
    CDataTypeEnableSNMP snmp, snmpDefault;
    CDataTypePath path;
    CDataTypeCurrentPrinterConfiguration configuration, configurationDefault;
    CDataTypeEnableMailbox mailbox;
    CDataTypeMediaSizePolicy policy;
    CDataTypeAutoDetectedConfiguration autoDetected;
    uint32_t accounting = 0, asInDocument = 0, pageProgrammer = 1;
    int imports = 0;
    std::thread([&] {
        LogCapture cap;
        GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(printer, FALSE);
        DataStorage& store = *DataStorage::GetInstance(0);
        // Twice: before and after the default configuration.
        imports = cap.Count(regtext::kImportEnableSNMP) + cap.Count(regtext::kImport);
        store.GetData(24, snmp);
        store.GetDefault(24, snmpDefault);
        store.GetData(56, path);
        store.GetData(89, configuration);
        store.GetDefault(89, configurationDefault);
        store.GetData(20, mailbox);
        store.GetData(39, policy);
        store.GetData(80, autoDetected);
        accounting = Current<CDataTypeEnableAccounting>().m_eAccountingEnabled;
        asInDocument = Current<CDataTypeEnableAsInDocument>().m_eAsInDocumentEnabled;
        pageProgrammer = Current<CDataTypeEnablePageProgrammer>().m_iEnablePageProgrammer;
        DataStorage::ReleaseInstance();
    }).join();
    EXPECT_EQ(imports, 0);  // a complete set logs no failure
    EXPECT_EQ(accounting, kAccounting);
    EXPECT_EQ(asInDocument, kAsInDocument);
    EXPECT_EQ(pageProgrammer, kPageProgrammer);
    EXPECT_EQ(policy.m_eMediaSizePolicy, kMediaSizePolicy);
    EXPECT_EQ(mailbox.m_eMailboxAvailability, kMailbox);
    EXPECT_EQ(mailbox.m_eJobVaultAvailability, kJobVault);
    EXPECT_EQ(snmp.m_strHostName.Get(), kHostName);
    EXPECT_EQ(snmp.m_strCommunity.Get(), kCommunity);
    EXPECT_EQ(snmpDefault.m_strCommunity.Get(), kCommunity);
    EXPECT_EQ(snmp.m_eHostNameDeterminedBy, kDeterminedBy);
    EXPECT_EQ(path.m_strPath.Get(), kPath);
    EXPECT_EQ(path.m_eTemplatePathPresent, 1u);
    EXPECT_EQ(autoDetected.m_eAutoDetect, kAutoDetect);
    EXPECT_EQ(autoDetected.m_szAutoDetectedConfiguration.Get(), "StackerM2$Folder");
    EXPECT_EQ(configuration.m_szFinisherConfiguration.Get(), "Finisher$Stapler");
    EXPECT_EQ(configurationDefault.m_szPaperConfiguration.Get(), "Fach\xC3\xA4$HCS7");
}

}  // namespace
