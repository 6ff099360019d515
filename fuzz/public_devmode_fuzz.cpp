// libFuzzer target of the public DEVMODE exchange. The input is the DEVMODE
// buffer itself; its header is made to claim exactly the input's length
// (public part as the input's dmSize says, when that fits, and the rest as
// the core's part), and the buffer is allocated at that length, so the
// sanitizers catch any access past what the header claims. The buffer is
// read into the store and the store written back into it.
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "DataStorage.h"
#include "DataStorageHooks.h"
#include "DriverKit.h"
#include "FormsDataBase.h"
#include "MeasureUnit.h"
#include "PaperTables.h"
#include "PublicAndMSDevmodeIO.h"
#include "SimMachine.h"
#include "Spooler.h"
#include "ThreadGlobals.h"
#include "ThreadPersistenceMembers.h"

namespace {

constexpr std::size_t kHeaderEnd = offsetof(DEVMODEW, dmDriverExtra) + sizeof(WORD);

void PreparePrinter() {
    host::ResetMachine();
    RegisterThreadPersistenceMembers();
    SetDataModelFactory(nullptr);
    SetPrinterDataImporter(nullptr);
    SetDefaultConfigurationHook(nullptr);
    SetStoreConstraintHandler(nullptr);
    host::spooler::PrinterConfig printer;
    printer.name = u"Xyl Printer";
    host::spooler::AddPrinter(printer);
    // The standard papers and a few user forms, so that form names and
    // paper codes of the input can be found.
    for (int code = 1; code <= DMPAPER_LAST + 4; ++code) {
        host::spooler::FormConfig form;
        double w = 210, h = 297;
        if (code <= DMPAPER_LAST) PaperCodeToSize(w, h, MEASUREUNIT_MM, static_cast<uint16_t>(code));
        form.size = SIZEL{static_cast<LONG>(std::lround(w * 1000)), static_cast<LONG>(std::lround(h * 1000)) + code};
        form.name = code == DMPAPER_A4 ? u"A4" : code == DMPAPER_LETTER ? u"Letter" : u"Form " + std::u16string(1, char16_t(u'A' + code % 26)) + char16_t(u'0' + code % 10);
        form.flags = code <= DMPAPER_LAST ? FORM_BUILTIN : 0;
        form.imageableArea = RECTL{0, 0, form.size.cx, form.size.cy};
        host::spooler::AddForm(form);
    }
    HANDLE handle = nullptr;
    OpenPrinterW(u"Xyl Printer", &handle, nullptr);
    GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(handle, FALSE);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        PreparePrinter();
        return true;
    }();
    (void)ready;
    if (size < kHeaderEnd || size > 0xFFFF) return 0;

    std::unique_ptr<unsigned char[]> buffer(new unsigned char[size]);
    std::memcpy(buffer.get(), data, size);
    WORD publicSize = 0;
    std::memcpy(&publicSize, buffer.get() + offsetof(DEVMODEW, dmSize), sizeof publicSize);
    if (publicSize > size) publicSize = static_cast<WORD>(size);
    const WORD extra = static_cast<WORD>(size - publicSize);
    std::memcpy(buffer.get() + offsetof(DEVMODEW, dmSize), &publicSize, sizeof publicSize);
    std::memcpy(buffer.get() + offsetof(DEVMODEW, dmDriverExtra), &extra, sizeof extra);

    auto* devmode = reinterpret_cast<DEVMODEW*>(buffer.get());
    PublicAndMSDevmodeIO::SetDataStorageFromPublicAndMsDevmodes(devmode);
    PublicAndMSDevmodeIO::SetPublicAndMsDevmodesFromDataStorage(devmode);
    DataStorage::ReleaseInstance();
    return 0;
}
