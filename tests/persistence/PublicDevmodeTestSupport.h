// Shared pieces of the public DEVMODE exchange tests: a fresh machine, store
// and forms list per test, DEVMODE buffers of exactly the size their header
// names (so that a sanitizer build sees every access outside them), and a
// printer with the platform's standard forms.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AllValueTypes.h"
#include "DataStorage.h"
#include "DataStorageHooks.h"
#include "DevMode.h"
#include "DriverKit.h"
#include "FormsDataBase.h"
#include "LogCapture.h"
#include "MeasureUnit.h"
#include "PaperTables.h"
#include "PrinterDriverThreadSpecs.h"
#include "PrinterDriverSpecs.h"
#include "PublicAndMSDevmodeIO.h"
#include "PublicDevmodeExchange.h"
#include "SimMachine.h"
#include "Spooler.h"
#include "ThreadGlobals.h"
#include "ThreadPersistenceMembers.h"

namespace pubdmtest {

// A packed field's copy, for the test macros that bind references.
template <class T>
T Val(T value) {
    return value;
}

// A DEVMODE of a public part of `publicSize` bytes and `extra` bytes of core
// part, in a buffer of exactly that size.
class DevmodeBuffer {
public:
    explicit DevmodeBuffer(std::size_t publicSize = sizeof(DEVMODEW), std::size_t extra = 0, uint32_t signature = 0)
        : m_bytes(new unsigned char[publicSize + extra]()), m_size(publicSize + extra), m_publicSize(publicSize) {
        DEVMODEW header{};
        header.dmSpecVersion = DM_SPECVERSION;
        header.dmDriverVersion = 0x600;
        header.dmSize = static_cast<WORD>(publicSize);
        header.dmDriverExtra = static_cast<WORD>(extra);
        std::memcpy(m_bytes.get(), &header, std::min(publicSize + extra, sizeof(header)));
        if (extra >= 4) std::memcpy(m_bytes.get() + publicSize, &signature, 4);
    }
    // The public part, for a buffer that holds a whole one.
    DEVMODEW& Public() { return *reinterpret_cast<DEVMODEW*>(m_bytes.get()); }
    DEVMODEW* Pointer() { return reinterpret_cast<DEVMODEW*>(m_bytes.get()); }
    unsigned char* Bytes() { return m_bytes.get(); }
    std::size_t Size() const { return m_size; }
    template <class Core>
    Core ReadCore() const {
        Core core{};
        std::memcpy(&core, m_bytes.get() + m_publicSize, std::min(sizeof(core), m_size - m_publicSize));
        return core;
    }
    template <class Core>
    void WriteCore(const Core& core) {
        std::memcpy(m_bytes.get() + m_publicSize, &core, std::min(sizeof(core), m_size - m_publicSize));
    }

private:
    std::unique_ptr<unsigned char[]> m_bytes;
    std::size_t m_size;
    std::size_t m_publicSize;
};

inline void SetFormName(DEVMODEW& dm, const std::u16string& name) {
    std::memset(dm.dmFormName, 0, sizeof(dm.dmFormName));
    std::memcpy(dm.dmFormName, name.data(), std::min(name.size(), std::size_t(CCHFORMNAME)) * sizeof(char16_t));
}
inline std::u16string FormNameOf(const DEVMODEW& dm) {
    std::size_t n = 0;
    while (n < CCHFORMNAME && dm.dmFormName[n]) ++n;
    return std::u16string(dm.dmFormName, n);
}

inline std::u16string Number(int n) {
    const std::string text = std::to_string(n);
    return std::u16string(text.begin(), text.end());
}

// The forms a printer lists: the 118 standard papers first (built in, in
// code order, Letter and A4 named as such), then user forms up to
// `total`, the one at position 130 being 487.8 mm high.
inline void AddStandardForms(int total = 130) {
    for (int code = 1; code <= total; ++code) {
        host::spooler::FormConfig form;
        if (code <= DMPAPER_LAST) {
            double w = 0, h = 0;
            PaperCodeToSize(w, h, MEASUREUNIT_MM, static_cast<uint16_t>(code));
            form.size = SIZEL{static_cast<LONG>(std::lround(w * 1000)), static_cast<LONG>(std::lround(h * 1000))};
            form.name = code == DMPAPER_A4 ? u"A4" : code == DMPAPER_LETTER ? u"Letter" : u"Paper " + Number(code);
            form.flags = FORM_BUILTIN;
        } else {
            form.name = u"User " + Number(code);
            form.size = SIZEL{300000 + code * 100, code == 130 ? 487800 : 400000};
            form.flags = 0;
        }
        form.imageableArea = RECTL{0, 0, form.size.cx, form.size.cy};
        host::spooler::AddForm(form);
    }
}

constexpr const char16_t* kPrinter = u"Xyl Printer";

class PublicDevmodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::ResetMachine();
        RegisterThreadPersistenceMembers();
        ClearHooks();
        CFormsDataBase::Current().Forget();
        CPrinterDriverSpecs::GetInstance()->m_eDriverKind = 0;
        GetThreadSpec()->m_bHalftoneFromCoreDevmode = false;
        host::spooler::PrinterConfig printer;
        printer.name = kPrinter;
        host::spooler::AddPrinter(printer);
        ASSERT_TRUE(OpenPrinterW(kPrinter, &m_hPrinter, nullptr));
        GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(m_hPrinter, FALSE);
        DataStorage::ReleaseInstance();
    }
    void TearDown() override {
        DataStorage::ReleaseInstance();
        ClearHooks();
        CFormsDataBase::Current().Forget();
        CPrinterDriverSpecs::GetInstance()->m_eDriverKind = 0;
        GetThreadSpec()->m_bHalftoneFromCoreDevmode = false;
        GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(nullptr, FALSE);
        ClosePrinter(m_hPrinter);
        host::ResetMachine();
    }
    static void ClearHooks() {
        SetDataModelFactory(nullptr);
        SetPrinterDataImporter(nullptr);
        SetDefaultConfigurationHook(nullptr);
        SetStoreConstraintHandler(nullptr);
    }

    static DataStorage& Store() { return *DataStorage::GetInstance(0); }
    template <class T>
    static T Current() {
        T value;
        EXPECT_TRUE(Store().GetData(T::kItemId, value));
        return value;
    }
    // Plants a value as the current one, with no transaction.
    template <class T>
    static void Plant(const T& value) {
        ASSERT_TRUE(Store().SetData(CHANGEMODE_RENDERSTATE, T::kItemId, value));
    }
    template <class T, class F>
    static void Change(F change) {
        T value = Current<T>();
        change(value);
        Plant(value);
    }

    HANDLE m_hPrinter = nullptr;
    LogCapture m_log;
};

}  // namespace pubdmtest
