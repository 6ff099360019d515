// The tab caption injector on the test's thread: a printer the worker
// thread can make a device context of, the caption settings and the
// application page in the store, and one job through the injector.
#pragma once

#include <string>
#include <vector>

#include "Gdi.h"
#include "InjectorTestSupport.h"
#include "PSInjectTabCaptions.h"
#include "Spooler.h"
#include "ThreadGlobals.h"

namespace tabcaptiontest {

using namespace injectortest;

inline const char16_t* const kPrinter = u"Xyl Tab Printer";

// The font system knows only these files, so that metrics and images are
// the same on every machine (and the system's whole font set is not
// loaded).
inline bool PinFonts() {
    return host::gdi::UseFontFiles({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
}

struct Captions {
    std::vector<std::u16string> texts = {u"Intro", u"Part 2", u"Part 3"};
    int front = 1;
    int back = 0;
    int rotation = 3292;
    int alignment = 3296;
    int trueType = 0;
    int setSize = 5;
    int topBottom = 0;
    int margin = 0;
    int fontSize = 12;
    std::u16string font = u"Courier";
    int bold = 0;
    int italic = 0;
};

// The printer must be current on the calling thread.
inline void StoreCaptions(const Captions& c, double width = 2100, double length = 2970) {
    DataStorage* store = DataStorage::GetInstance(0);
    auto v = std::make_unique<CDataTypeTabCaption>();
    store->GetData(ItemId::TabCaption, *v);
    v->SetCaptions(c.texts);
    v->m_iCaptions = static_cast<int32_t>(c.texts.size());
    v->m_ePrintTabOnFront = c.front;
    v->m_ePrintTabOnBack = c.back;
    v->m_eRotation = c.rotation;
    v->m_eAlignment = c.alignment;
    v->m_eTrueTypeFonts = c.trueType;
    v->m_iSetSize = c.setSize;
    v->m_iTopBottom = c.topBottom;
    v->m_iMargin = c.margin;
    v->m_iFontSize = c.fontSize;
    v->m_eBold = c.bold;
    v->m_eItalic = c.italic;
    v->SetSelectedFont(c.font);
    store->SetData(CHANGEMODE_RENDERSTATE, ItemId::TabCaption, *v);
    CDataTypeApplicationPageSize size;
    size.m_dWidth = width;
    size.m_dLength = length;
    store->SetData(CHANGEMODE_RENDERSTATE, ItemId::ApplicationPageSize, size);
}

// Makes the printer current on the calling thread (and adds it to the
// machine when `add`); answers its handle.
inline HANDLE MakePrinterCurrent(bool add) {
    if (add) {
        host::spooler::PrinterConfig printer;
        printer.name = kPrinter;
        printer.portName = u"LPT1:";
        printer.driverName = u"Xyl Driver";
        host::spooler::AddPrinter(printer);
    }
    HANDLE h = nullptr;
    OpenPrinterW(kPrinter, &h, nullptr);
    GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(h, FALSE);
    return h;
}

inline void ReleasePrinter(HANDLE h) {
    GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(nullptr, FALSE);
    if (h) ClosePrinter(h);
}

// One side through the injector's own entry, as the page programmer calls it.
inline std::u16string Side(PSInjectTabCaptions& injector, int page, int side, int twoSided = 0, int media = 7,
                           int cycle = 0) {
    COutputFile out(COutputFile::KIND_WITHOUT_TICKET);
    injector.InjectTabCaption(29, &out, page, side, 3, twoSided, media, cycle);
    return out.Text().Str();
}

inline int Count(const std::u16string& text, const std::u16string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::u16string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

class TabCaptionTest : public InjectorTest {
protected:
    void SetUp() override {
        InjectorTest::SetUp();
        ASSERT_TRUE(PinFonts());
        m_printer = MakePrinterCurrent(true);
        m_threads = host::handles::RunningThreadCount();
    }
    void TearDown() override {
        ReleasePrinter(m_printer);
        InjectorTest::TearDown();
    }
    HANDLE m_printer = nullptr;
    int m_threads = 0;
};

}  // namespace tabcaptiontest
