// The store's settings back into printer data: the values and their stored
// form, the template path's removal, and writes the spooler refuses.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "PrinterDataTestSupport.h"
#include "RegistryTexts.h"
#include "ValueTypeShapes.h"

using namespace printerdata;

namespace {

class RegistryExport : public PrinterDataTest {
protected:
    // Current values that differ from the defaults and from the complete
    // printer-data set.
    static void SetStoreValues(bool templatePath) {
        CDataTypeEnableAccounting accounting;
        accounting.m_eAccountingEnabled = 1;
        SetCurrent(accounting);
        CDataTypeEnableAsInDocument asInDocument;
        asInDocument.m_eAsInDocumentEnabled = 1;
        SetCurrent(asInDocument);
        CDataTypeEnableMailbox mailbox;
        mailbox.m_eMailboxAvailability = 2;
        mailbox.m_eJobVaultAvailability = 1;
        SetCurrent(mailbox);
        CDataTypeEnablePageProgrammer pageProgrammer;
        pageProgrammer.m_iEnablePageProgrammer = 0;
        SetCurrent(pageProgrammer);
        CDataTypeMediaSizePolicy policy;
        policy.m_eMediaSizePolicy = 0;
        SetCurrent(policy);
        CDataTypeEnableSNMP snmp;
        snmp.m_eSNMPEnabled = 0;
        snmp.m_strHostName.Set(u"host-9");
        snmp.m_strCommunity.Set(u"c0mmunity");
        snmp.m_eHostNameDeterminedBy = 0;
        SetCurrent(snmp);
        CDataTypePath path;
        path.m_ePathEnabled = 1;
        path.m_strPath.Set(u"D:\\Xyl");
        path.m_eTemplatePathPresent = templatePath ? 1 : 0;
        path.m_strTemplatePath.Set(u"D:\\Xyl\\Templates");
        SetCurrent(path);
        CDataTypeAutoDetectedConfiguration autoDetected;
        autoDetected.m_eAutoDetect = 0;
        utf8text::Set(autoDetected.m_szAutoDetectedConfiguration, "HCS8$Folder");
        SetCurrent(autoDetected);
        CDataTypeCurrentPrinterConfiguration configuration;
        utf8text::Set(configuration.m_szFinisherConfiguration, "Stapler$Punch");
        utf8text::Set(configuration.m_szEngineConfiguration, "Engine\xC3\xA4");
        utf8text::Set(configuration.m_szPaperConfiguration, "Tray4");
        SetCurrent(configuration);
    }
};

struct StoredValue {
    const char16_t* name;
    DWORD type;
    std::vector<BYTE> bytes;
};

std::vector<StoredValue> ExpectedValues() {
    return {
        {u"EnableAccounting", REG_DWORD, DwordBytes(1)},
        {u"EnableAsInDocument", REG_DWORD, DwordBytes(1)},
        {u"EnableMailbox", REG_DWORD, DwordBytes(2)},
        {u"EnableJobVault", REG_DWORD, DwordBytes(1)},
        {u"EnablePageProgrammer", REG_DWORD, DwordBytes(0)},
        {u"MediaSizePolicy", REG_DWORD, DwordBytes(0)},
        {u"SNMPEnabled", REG_DWORD, DwordBytes(0)},
        {u"SNMPHostName", REG_SZ, TextBytes(u"host-9", true)},
        {u"SNMPCommunity", REG_SZ, TextBytes(u"c0mmunity", true)},
        {u"SNMPHostNameDeterminedBy", REG_DWORD, DwordBytes(0)},
        {u"PathEnabled", REG_DWORD, DwordBytes(1)},
        {u"Path", REG_SZ, TextBytes(u"D:\\Xyl", true)},
        {u"TemplatePath", REG_SZ, TextBytes(u"D:\\Xyl\\Templates", true)},
        {u"AutoDetect", REG_DWORD, DwordBytes(0)},
        {u"AutoDetectedConfiguration", REG_SZ, TextBytes(u"HCS8$Folder", true)},
        {u"FinisherConfiguration", REG_SZ, TextBytes(u"Stapler$Punch", true)},
        {u"EngineConfiguration", REG_SZ, TextBytes(u"Engine\u00e4", true)},
        {u"PaperConfiguration", REG_SZ, TextBytes(u"Tray4", true)},
    };
}

std::string Ascii(const std::u16string& text) { return Utf16ToUtf8(text); }

// Every value lands in its printer-data form (texts as UTF-16 with their
// NUL), and an import of what was written gives the same settings back.
TEST_F(RegistryExport, WritesEveryValueAndReadsBackTheSame) {
    FreshStore();
    SetStoreValues(true);
    LogCapture cap;
    EXPECT_TRUE(Registry().Export());
    EXPECT_TRUE(cap.Entries().empty());
    for (const StoredValue& v : ExpectedValues()) {
        SCOPED_TRACE(Ascii(v.name));
        DWORD type = 0;
        std::vector<BYTE> bytes;
        ASSERT_TRUE(Stored(v.name, type, bytes));
        EXPECT_EQ(type, v.type);
        EXPECT_EQ(bytes, v.bytes);
    }

    const auto snmp = Current<CDataTypeEnableSNMP>();
    const auto path = Current<CDataTypePath>();
    const auto configuration = Current<CDataTypeCurrentPrinterConfiguration>();
    const auto autoDetected = Current<CDataTypeAutoDetectedConfiguration>();
    const auto mailbox = Current<CDataTypeEnableMailbox>();
    FreshStore();
    Registry().Import();
    EXPECT_TRUE(ValueEquals(Current<CDataTypeEnableSNMP>(), snmp));
    EXPECT_TRUE(ValueEquals(Current<CDataTypePath>(), path));
    EXPECT_TRUE(ValueEquals(Current<CDataTypeCurrentPrinterConfiguration>(), configuration));
    EXPECT_TRUE(ValueEquals(Current<CDataTypeAutoDetectedConfiguration>(), autoDetected));
    EXPECT_TRUE(ValueEquals(Current<CDataTypeEnableMailbox>(), mailbox));
    EXPECT_EQ(Current<CDataTypeEnableAccounting>().m_eAccountingEnabled, 1u);
    EXPECT_EQ(Current<CDataTypeEnablePageProgrammer>().m_iEnablePageProgrammer, 0u);
    EXPECT_EQ(Current<CDataTypeMediaSizePolicy>().m_eMediaSizePolicy, 0u);
}

// Without a template path the printer's "TemplatePath" is removed, so that
// the next import finds none; removing one that is not there is no failure.
TEST_F(RegistryExport, ClearTemplateFlagRemovesTheTemplatePath) {
    FreshStore();
    SetStoreValues(false);
    PutText(u"TemplatePath", u"C:\\Old");
    LogCapture cap;
    Registry().Export();
    DWORD type = 0;
    std::vector<BYTE> bytes;
    EXPECT_FALSE(Stored(u"TemplatePath", type, bytes));
    EXPECT_TRUE(Stored(u"Path", type, bytes));
    Registry().Export();
    EXPECT_EQ(host::CallCount("DeletePrinterDataW"), 2);
    EXPECT_TRUE(cap.Entries().empty());
}

// A refused write ends its setting's export with one line under its label;
// the other settings go on, in the export order.
TEST_F(RegistryExport, RefusedWritesStopTheirSettingOnly) {
    FreshStore();
    SetStoreValues(true);
    {
        host::FailCall("SetPrinterDataW", ERROR_ACCESS_DENIED, -1);
        LogCapture cap;
        EXPECT_TRUE(Registry().Export());
        host::ClearFailures();
        std::vector<std::u16string> lines;
        for (const auto& e : cap.Entries()) {
            EXPECT_EQ(e.level, LOG_WARN);
            lines.push_back(e.label.Str() + u": " + e.message.Str());
        }
        const std::u16string failed = u": " + std::u16string(regtext::kWritingFailed);
        EXPECT_EQ(lines, (std::vector<std::u16string>{
                             u"CRegistry::ExportEnableAccounting" + failed,
                             u"CRegistry::ExportEnableAsInDocument" + failed,
                             u"CRegistry::ExportEnableMailbox" + failed,
                             u"CRegistry::ExportEnablePageProgrammer" + failed,
                             u"CRegistry::ExportEnableMediaSizePolicy" + failed,
                             u"CRegistry::ExportEnableSNMP" + failed,
                             u"CRegistry::ExportPath: Writing Path to registry failed!",
                             u"CRegistry::ExportAutoDetectedConfiguration" + failed,
                             u"CRegistry::ExportFinisherConfiguration: Writing Finsiher Configuration to registry "
                             u"failed!",
                         }));
        // SetPrinterDataW 9 times: one per setting, each stopped at its first.
        EXPECT_EQ(host::CallCount("SetPrinterDataW"), 9);
    }

    // The host name (the 8th write) refused: SNMP stops there, the rest goes on.
    AddPrinter();
    host::ResetCallCounts();
    host::FailCall("SetPrinterDataW", ERROR_ACCESS_DENIED, 1, 7);
    LogCapture cap;
    Registry().Export();
    EXPECT_EQ(cap.Count(regtext::kExportEnableSNMP, regtext::kWritingFailed), 1);
    EXPECT_EQ(cap.Entries().size(), 1u);
    DWORD type = 0;
    std::vector<BYTE> bytes;
    EXPECT_TRUE(Stored(u"SNMPEnabled", type, bytes));
    EXPECT_FALSE(Stored(u"SNMPHostName", type, bytes));
    EXPECT_FALSE(Stored(u"SNMPCommunity", type, bytes));
    EXPECT_FALSE(Stored(u"SNMPHostNameDeterminedBy", type, bytes));
    EXPECT_TRUE(Stored(u"PaperConfiguration", type, bytes));
    for (const auto& e : cap.Entries()) EXPECT_LT(e.message.Find(u"c0mmunity"), 0);
}

}  // namespace
