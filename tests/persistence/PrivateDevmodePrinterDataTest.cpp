// What printer data do to the private DEVMODE records: the configuration in a
// block of defaults, and the refresh inside a settings interface.
#include <gtest/gtest.h>

#include "DevMode.h"
#include "PrivateDevmodeMachine.h"

namespace dmtest {
namespace {

void SetPrinterSwitches() {
    host::spooler::SetDword(kPrinter, u"", u"EnableMailbox", 1);
    host::spooler::SetDword(kPrinter, u"", u"EnableJobVault", 1);
    host::spooler::SetDword(kPrinter, u"", u"EnableAccounting", 1);
    host::spooler::SetString(kPrinter, u"", u"FinisherConfiguration", u"PD-FIN");
    host::spooler::SetString(kPrinter, u"", u"EngineConfiguration", u"PD-ENG");
    host::spooler::SetString(kPrinter, u"", u"PaperConfiguration", u"PD-PAP");
}

TEST_F(PrivateDevmodeMachine, DefaultsBlockCarriesThePrintersConfiguration) {
    UsePrinter({});
    SetPrinterSwitches();
    SetConfiguration("CURRENT-FIN", "CURRENT-ENG");
    const Bytes records = Inflate(Block(1));
    CDataTypeCurrentPrinterConfiguration fromBlock;
    std::memcpy(static_cast<void*>(&fromBlock), &records[privdm::RecordOffset(58)], sizeof(fromBlock));
    EXPECT_EQ(fromBlock.m_szFinisherConfiguration.Get(), "PD-FIN");
    EXPECT_EQ(fromBlock.m_szEngineConfiguration.Get(), "PD-ENG");
    EXPECT_EQ(fromBlock.m_szPaperConfiguration.Get(), "PD-PAP");
    // The other records keep the default copies, not valid.
    EXPECT_EQ(U32At(&records[privdm::RecordOffset(7) + 4]), 0u);

    // Without printer data the default copy is written.
    host::spooler::RemoveData(kPrinter, u"", u"FinisherConfiguration");
    const Bytes plain = Inflate(Block(1));
    std::memcpy(static_cast<void*>(&fromBlock), &plain[privdm::RecordOffset(58)], sizeof(fromBlock));
    EXPECT_EQ(fromBlock.m_szFinisherConfiguration.Get(), "");
    EXPECT_EQ(U32At(&plain[privdm::RecordOffset(58) + 4]), 0u);
}

struct RefreshCase {
    const char* name;
    const char16_t* dll;
    const char16_t* process;
    bool refreshed;
};

TEST_F(PrivateDevmodeMachine, InsideASettingsInterfaceThePrintersSwitchesWin) {
    const RefreshCase cases[] = {
        {"settings interface in an application", kUiDll, kApplication, true},
        {"settings interface in the spooler", kUiDll, kSpooler, false},
        {"renderer in an application", kRendererDll, kApplication, false},
    };
    UsePrinter({});
    for (const RefreshCase& c : cases) {
        SCOPED_TRACE(c.name);
        host::spooler::RemoveData(kPrinter, u"", u"EnableMailbox");
        host::spooler::RemoveData(kPrinter, u"", u"EnableJobVault");
        host::spooler::RemoveData(kPrinter, u"", u"EnableAccounting");
        host::spooler::RemoveData(kPrinter, u"", u"FinisherConfiguration");
        DataStorage::ReleaseInstance();
        SetConfiguration("BLK-FIN", "BLK-ENG");
        const Bytes block = Block();  // switches 0, the block's configuration
        SetPrinterSwitches();
        Install(c.dll, c.process);
        StartLogger();

        ASSERT_TRUE(DevMode().TryInitDriverWithPrivateDevmode(block.data()));
        EXPECT_EQ(Current<CDataTypeEnableMailbox>()->m_eMailboxAvailability, c.refreshed ? 1u : 0u);
        EXPECT_EQ(Current<CDataTypeEnableMailbox>()->m_eJobVaultAvailability, c.refreshed ? 1u : 0u);
        EXPECT_EQ(Current<CDataTypeEnableAccounting>()->m_eAccountingEnabled, c.refreshed ? 1u : 0u);
        EXPECT_EQ(Finisher(), c.refreshed ? "PD-FIN" : "BLK-FIN");
        // Refreshed values are the printer's: the default copies too.
        EXPECT_EQ(Default<CDataTypeEnableAccounting>()->m_eAccountingEnabled, c.refreshed ? 1u : 0u);
        StopLogger();
    }
}

}  // namespace
}  // namespace dmtest
