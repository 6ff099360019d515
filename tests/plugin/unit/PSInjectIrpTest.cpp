#include <functional>
#include <thread>

#include "InjectorTestSupport.h"
#include "PSInjectIrp.h"
// The host's registry; persistence has a header of the same name.
#include "../../../platform/HostRegistry.h"
#include "Spooler.h"
#include "ThreadGlobals.h"

namespace {

using namespace injectortest;
namespace reg = host::registry;

const char16_t kPrinter[] = u"Xyl Printer";
const char16_t kKey[] = u"Printers\\Xyl\\Xyl Printer";
const char16_t kLabel[] = u"PSInjectIrp::CheckIrpOn";

std::vector<BYTE> Dword(DWORD v) {
    return {static_cast<BYTE>(v), static_cast<BYTE>(v >> 8), static_cast<BYTE>(v >> 16), static_cast<BYTE>(v >> 24)};
}

class PSInjectIrpTest : public InjectorTest {
protected:
    void SetUp() override {
        InjectorTest::SetUp();
        InstallPrinter();
    }
    void TearDown() override {
        if (m_h) ClosePrinter(m_h);
        InjectorTest::TearDown();
    }
    // The printer, on a machine without any user printer key.
    void InstallPrinter() {
        if (m_h) ClosePrinter(m_h);
        m_h = nullptr;
        host::ResetMachine();
        host::spooler::PrinterConfig printer;
        printer.name = kPrinter;
        printer.portName = u"IP_10.0.0.5";
        printer.driverName = u"Xyl Driver";
        host::spooler::AddPrinter(printer);
        ASSERT_TRUE(OpenPrinterW(kPrinter, &m_h, nullptr));
        GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(m_h, FALSE);
    }
    HANDLE m_h = nullptr;
};

struct IrpCase {
    const char* name;
    std::function<void()> setup;
    bool written;
    bool keyAfter;           // the user's printer key exists after the call
    bool valueAfter;         // the value exists after the call
    DWORD typeAfter;
    std::vector<BYTE> dataAfter;
    const char16_t* logged;  // a line of CheckIrpOn, or null
};

TEST_F(PSInjectIrpTest, UsersValueDecidesAndMissingValueIsCreated) {
    const IrpCase cases[] = {
        {"value 1", [] { reg::SetDword(reg::Hive::CurrentUser, kKey, u"Irp", 1); }, true, true, true, REG_DWORD, Dword(1),
         nullptr},
        {"value 0", [] { reg::SetDword(reg::Hive::CurrentUser, kKey, u"Irp", 0); }, false, true, true, REG_DWORD, Dword(0),
         nullptr},
        {"value 2 stays", [] { reg::SetDword(reg::Hive::CurrentUser, kKey, u"Irp", 2); }, false, true, true, REG_DWORD,
         Dword(2), nullptr},
        {"key without the value", [] { reg::CreateKey(reg::Hive::CurrentUser, kKey); }, false, true, true, REG_DWORD,
         Dword(0), u"Could not retrieve the Irp value"},
        {"no key: nothing created", [] {}, false, false, false, REG_NONE, {}, nullptr},
        {"a wider value is not ours and stays",
         [] { reg::SetValue(reg::Hive::CurrentUser, kKey, u"Irp", REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}); }, false,
         true, true, REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}, u"The Irp value holds 8 bytes; it is left unchanged"},
        {"creation refused",
         [] {
             reg::CreateKey(reg::Hive::CurrentUser, kKey);
             host::FailCall("RegCreateKeyExW", ERROR_ACCESS_DENIED);
         },
         false, true, false, REG_NONE, {}, u"Could not open key"},
        {"setting refused",
         [] {
             reg::CreateKey(reg::Hive::CurrentUser, kKey);
             host::FailCall("RegSetValueExW", ERROR_ACCESS_DENIED);
         },
         false, true, false, REG_NONE, {}, u"Could not set registry value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstallPrinter();
        c.setup();
        m_log.Clear();
        PSInjectIrp injector;
        EXPECT_EQ(c.written ? u"/irp{}b\r\n" : u"", Inject(injector, PSINJECT_ENDSETUP, 0));

        EXPECT_EQ(c.keyAfter, reg::KeyExists(reg::Hive::CurrentUser, kKey));
        reg::Value value;
        ASSERT_EQ(c.valueAfter, reg::GetValue(reg::Hive::CurrentUser, kKey, u"Irp", &value));
        if (c.valueAfter) {
            EXPECT_EQ(c.typeAfter, value.type);
            EXPECT_EQ(c.dataAfter, value.data);
        }
        if (c.logged) {
            EXPECT_TRUE(m_log.Has(kLabel, c.logged));
        }
        // The answer, not the value read, closes the check.
        const auto lines = Messages(kLabel);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(c.written ? u"value: 1" : u"value: 0", lines.back());
    }
}

TEST_F(PSInjectIrpTest, OnlyTheEndOfTheSetupReadsTheValue) {
    reg::SetDword(reg::Hive::CurrentUser, kKey, u"Irp", 1);
    PSInjectIrp injector;
    for (DWORD index : AllIndexes()) {
        host::ResetCallCounts();
        const std::u16string text = Inject(injector, index, 1);
        if (index == PSINJECT_ENDSETUP) {
            EXPECT_EQ(u"/irp{}b\r\n", text);
            EXPECT_EQ(1, host::CallCount("RegOpenKeyExW"));
        } else {
            EXPECT_EQ(u"", text) << index;
            EXPECT_EQ(0, host::CallCount("RegOpenKeyExW")) << index;
        }
    }
}

// A thread with no printer has no key path: nothing is read or created at
// the top of the user's hive.
TEST_F(PSInjectIrpTest, NoPrinterKeyPathCreatesNothing) {
    reg::SetDword(reg::Hive::CurrentUser, u"", u"Irp", 1);
    bool on = true;
    std::thread worker([&] {
        PSInjectIrp injector;
        on = injector.CheckIrpOn();
    });
    worker.join();
    EXPECT_FALSE(on);
    EXPECT_FALSE(reg::KeyExists(reg::Hive::CurrentUser, u"Printers"));
}

}  // namespace
