#include <functional>

#include "PublicDevmodeTestSupport.h"
#include "PublicDevmodeTexts.h"

namespace {

using namespace pubdmtest;
namespace t = publicdmtext;

class StoreIntoPublicTest : public PublicDevmodeTest {
protected:
    static void Fill(DevmodeBuffer& dm) { PublicAndMSDevmodeIO::SetPublicAndMsDevmodesFromDataStorage(dm.Pointer()); }
};

TEST_F(StoreIntoPublicTest, SettingsBecomeFields) {
    struct Case {
        const char* what;
        std::function<void()> plant;
        std::function<int(const DEVMODEW&)> get;
        int expected;
    };
    using D = DEVMODEW;
    const Case cases[] = {
        {"copies", [] { Change<CDataTypeCopy>([](CDataTypeCopy& v) { v.m_iCopies = 7; }); },
         [](const D& d) { return d.dmCopies; }, 7},
        {"copies beyond 16 bits", [] { Change<CDataTypeCopy>([](CDataTypeCopy& v) { v.m_iCopies = 100000; }); },
         [](const D& d) { return d.dmCopies; }, 32767},
        {"collate off", [] { Change<CDataTypeCollate>([](CDataTypeCollate& v) { v.m_eCollate = 0; }); },
         [](const D& d) { return d.dmCollate; }, 0},
        {"landscape", [] { Change<CDataTypeOrientation>([](CDataTypeOrientation& v) { v.m_eOrientation = 1; }); },
         [](const D& d) { return d.dmOrientation; }, DMORIENT_LANDSCAPE},
        {"scale factor", [] { Change<CDataTypeScale>([](CDataTypeScale& v) { v.m_eScaleType = 0; v.m_iScaleFactor = 60; }); },
         [](const D& d) { return d.dmScale; }, 60},
        {"scale 100 by type", [] { Change<CDataTypeScale>([](CDataTypeScale& v) { v.m_eScaleType = 1; v.m_iScaleFactor = 60; }); },
         [](const D& d) { return d.dmScale; }, 100},
        {"colour", [] { Change<CDataTypeColor>([](CDataTypeColor& v) { v.m_eColorConversion = 1; }); },
         [](const D& d) { return d.dmColor; }, DMCOLOR_COLOR},
        {"monochrome", [] { Change<CDataTypeColor>([](CDataTypeColor& v) { v.m_eColorConversion = 0; }); },
         [](const D& d) { return d.dmColor; }, DMCOLOR_MONOCHROME},
        {"simplex", [] { Change<CDataTypeDuplex>([](CDataTypeDuplex& v) { v.m_ePlexity = 0; }); },
         [](const D& d) { return d.dmDuplex; }, DMDUP_SIMPLEX},
        {"duplex short edge",
         [] {
             Change<CDataTypeDuplex>([](CDataTypeDuplex& v) { v.m_ePlexity = 1; });
             Change<CDataTypeBindingEdge>([](CDataTypeBindingEdge& v) { v.m_eBindingEdge = 1; });
         },
         [](const D& d) { return d.dmDuplex; }, DMDUP_HORIZONTAL},
        {"as in document writes no duplex", [] { Change<CDataTypeDuplex>([](CDataTypeDuplex& v) { v.m_ePlexity = 2; }); },
         [](const D& d) { return int(d.dmFields & DM_DUPLEX) + d.dmDuplex; }, 0},
        {"bitmap fonts", [] { Change<CDataTypeAdvanced>([](CDataTypeAdvanced& v) { v.m_eTTOption = 0; }); },
         [](const D& d) { return d.dmTTOption; }, DMTT_BITMAP},
        {"device fonts", [] { Change<CDataTypeAdvanced>([](CDataTypeAdvanced& v) { v.m_eTTOption = 1; }); },
         [](const D& d) { return d.dmTTOption; }, DMTT_SUBDEV},
        {"download, PostScript core", [] { Change<CDataTypeAdvanced>([](CDataTypeAdvanced& v) { v.m_eTTOption = 2; }); },
         [](const D& d) { return d.dmTTOption; }, DMTT_DOWNLOAD_OUTLINE},
        {"paper by item, no forms",
         [] {
             Change<CDataTypePaperSize>([](CDataTypePaperSize& v) {
                 v.m_iPaperCode = 300;
                 v.m_strPaperName.Set(std::u16string(32, u'x'));
                 v.m_iWidth = 1000;
                 v.m_iLength = 1500;
             });
         },
         [](const D& d) {
             return d.dmPaperSize * 1000000 + int(FormNameOf(d).size()) * 10000 + d.dmPaperWidth - d.dmPaperLength;
         },
         300 * 1000000 + 31 * 10000 - 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataStorage::ReleaseInstance();
        c.plant();
        DevmodeBuffer dm(sizeof(DEVMODEW), sizeof(PSCORE_PRIVATE_DEVMODE), PSCORE_PRIVATE_SIGNATURE);
        Fill(dm);
        EXPECT_EQ(c.get(dm.Public()), c.expected);
    }
    EXPECT_TRUE(m_log.Has(t::kToPublicAndMs, t::kCopiesIntoDevmode));
    EXPECT_TRUE(m_log.Has(t::kCorrectPublic, t::kColorMonochrome));
    EXPECT_TRUE(m_log.Has(t::kToPublicAndMs, u"Papersize: L:1500, W:1000"));
}

TEST_F(StoreIntoPublicTest, FieldBitsAndScaleByDriverKind) {
    DevmodeBuffer dm;
    Fill(dm);
    const DWORD always = DM_COPIES | DM_COLLATE | DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH |
                         DM_FORMNAME | DM_COLOR | DM_DUPLEX | DM_TTOPTION;
    EXPECT_EQ(dm.Public().dmFields, always | DM_SCALE);
    // The Unidrv core takes downloaded fonts as its own code.
    Change<CDataTypeAdvanced>([](CDataTypeAdvanced& v) { v.m_eTTOption = 2; });
    for (int kind : {1, 3}) {
        CPrinterDriverSpecs::GetInstance()->m_eDriverKind = kind;
        DevmodeBuffer unidrv(sizeof(DEVMODEW), sizeof(UNIDRV_PRIVATE_DEVMODE), UNIDRV_PRIVATE_SIGNATURE);
        unidrv.Public().dmFields = DM_SCALE;
        Fill(unidrv);
        EXPECT_EQ(unidrv.Public().dmFields & DM_SCALE, 0u);
        EXPECT_EQ(unidrv.Public().dmTTOption, DMTT_DOWNLOAD);
    }
}

TEST_F(StoreIntoPublicTest, PaperOfAFormTravelsWithItsReportedSize) {
    AddStandardForms();
    PublicAndMSDevmodeIO::LoadFormsDataBase();
    const struct {
        int code;
        int wantPaper;
        std::u16string wantName;
        int wantWidth, wantLength;
    } cases[] = {
        {9, 9, u"A4", 2100, 2970},
        {130, 642, u"User 130", 3130, 4878},
        {131, 131, u"Item name", 111, 222},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Change<CDataTypePaperSize>([&](CDataTypePaperSize& v) {
            v.m_iPaperCode = c.code;
            v.m_strPaperName.Set(u"Item name");
            v.m_iWidth = 111;
            v.m_iLength = 222;
        });
        DevmodeBuffer dm;
        Fill(dm);
        EXPECT_EQ(dm.Public().dmPaperSize, c.wantPaper);
        EXPECT_EQ(FormNameOf(dm.Public()), c.wantName);
        EXPECT_EQ(dm.Public().dmPaperWidth, c.wantWidth);
        EXPECT_EQ(dm.Public().dmPaperLength, c.wantLength);
    }
}

TEST_F(StoreIntoPublicTest, PostScriptCorePartBothWays) {
    struct Case {
        const char* what;
        PSCORE_PRIVATE_DEVMODE core;
        uint32_t level, output, download, pageOrder, mirrored, pages, booklet;
    };
    auto Core = [](DWORD flags, DWORD output, DWORD download, DWORD order, DWORD layout, DWORD level) {
        PSCORE_PRIVATE_DEVMODE c{};
        c.dwSignature = PSCORE_PRIVATE_SIGNATURE;
        c.dwFlags = flags;
        c.iOutputOption = output;
        c.iFontDownload = download;
        c.iPageOrder = order;
        c.iLayout = layout;
        c.iLanguageLevel = level;
        return c;
    };
    const Case cases[] = {
        {"level 2, mirrored, 4-up", Core(0x04, 2, 3, 5, 2, 2), 2, 2, 3, 1, 0, 2, 0},
        {"level 7, options out of range, booklet", Core(0x01, 4, 9, 0, 6, 7), 3, 1, 1, 0, 1, 7, 1},
        {"layout 0 keeps the layout", Core(0, 0, 0, 1, 0, 1), 1, 0, 0, 1, 1, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataStorage::ReleaseInstance();
        Change<CDataTypeAdvanced>([](CDataTypeAdvanced& v) { v.m_ePSOutputOption = 1; v.m_eTTFontDownloadOption = 1; });
        Change<CDataTypePagesPerSheet>([](CDataTypePagesPerSheet& v) { v.m_ePagesPerSheet = 9; });
        DevmodeBuffer dm(sizeof(DEVMODEW), sizeof(PSCORE_PRIVATE_DEVMODE), PSCORE_PRIVATE_SIGNATURE);
        dm.WriteCore(c.core);
        PublicAndMSDevmodeIO::SetDataStorageFromPublicAndMsDevmodes(dm.Pointer());
        const CDataTypeAdvanced advanced = Current<CDataTypeAdvanced>();
        EXPECT_EQ(Val(advanced.m_iPostScriptLanguageLevel), c.level);
        EXPECT_EQ(Val(advanced.m_ePSOutputOption), c.output);
        EXPECT_EQ(Val(advanced.m_eTTFontDownloadOption), c.download);
        EXPECT_EQ(Val(Current<CDataTypePageOrder>().m_ePageOrder), c.pageOrder);
        EXPECT_EQ(Val(Current<CDataTypeMirrored>().m_eMirrored), c.mirrored);
        EXPECT_EQ(Val(Current<CDataTypePagesPerSheet>().m_ePagesPerSheet), c.pages);
        EXPECT_EQ(Val(Current<CDataTypeBooklet>().m_eBooklet), c.booklet);

        // Back into a core part that says something else: every field but
        // the layout follows the store.
        DevmodeBuffer out(sizeof(DEVMODEW), sizeof(PSCORE_PRIVATE_DEVMODE), PSCORE_PRIVATE_SIGNATURE);
        out.WriteCore(Core(c.mirrored ? 0x04 : 0x01, 3, 0, c.pageOrder ? 0 : 1, 4, 1));
        Fill(out);
        const auto written = out.ReadCore<PSCORE_PRIVATE_DEVMODE>();
        EXPECT_EQ(written.iLanguageLevel, c.level);
        EXPECT_EQ(written.iOutputOption, c.output);
        EXPECT_EQ(written.iFontDownload, c.download);
        EXPECT_EQ(written.iPageOrder, c.pageOrder);
        EXPECT_EQ((written.dwFlags & 0x04) != 0, c.mirrored == 0);
        EXPECT_EQ(written.dwFlags & 0x01, c.mirrored ? 0u : 1u);
        EXPECT_EQ(written.iLayout, 4u);
    }
    EXPECT_TRUE(m_log.Has(t::kFromMsPrivate, u"wrote value 1 for datatype booklet to datastorage"));
}

TEST_F(StoreIntoPublicTest, UnidrvCorePartHalftoneOnlyWithTheFlag) {
    UNIDRV_PRIVATE_DEVMODE core{};
    core.dwSignature = UNIDRV_PRIVATE_SIGNATURE;
    core.iPageOrder = 1;
    core.iLayout = 3;
    core.iHalftone = 2;
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        DataStorage::ReleaseInstance();
        GetThreadSpec()->m_bHalftoneFromCoreDevmode = flag;
        DevmodeBuffer dm(sizeof(DEVMODEW), sizeof(UNIDRV_PRIVATE_DEVMODE), UNIDRV_PRIVATE_SIGNATURE);
        dm.WriteCore(core);
        PublicAndMSDevmodeIO::SetDataStorageFromPublicAndMsDevmodes(dm.Pointer());
        EXPECT_EQ(Val(Current<CDataTypeHalftone>().m_eScreen), flag ? 2u : 1u);
        EXPECT_EQ(Val(Current<CDataTypePageOrder>().m_ePageOrder), 1u);
        EXPECT_EQ(Val(Current<CDataTypePagesPerSheet>().m_ePagesPerSheet), 3u);

        Change<CDataTypeHalftone>([](CDataTypeHalftone& v) { v.m_eScreen = 0; });
        Change<CDataTypePageOrder>([](CDataTypePageOrder& v) { v.m_ePageOrder = 0; });
        DevmodeBuffer out(sizeof(DEVMODEW), sizeof(UNIDRV_PRIVATE_DEVMODE), UNIDRV_PRIVATE_SIGNATURE);
        out.WriteCore(core);
        Fill(out);
        EXPECT_EQ(out.ReadCore<UNIDRV_PRIVATE_DEVMODE>().iHalftone, flag ? 0u : 2u);
        EXPECT_EQ(out.ReadCore<UNIDRV_PRIVATE_DEVMODE>().iPageOrder, 0u);
    }
}

TEST_F(StoreIntoPublicTest, CorePartOfAnOldDriverIsNotWritten) {
    Change<CDataTypePageOrder>([](CDataTypePageOrder& v) { v.m_ePageOrder = 1; });
    for (WORD version : {WORD(0x301), WORD(0x350), WORD(0x400), WORD(0x500)}) {
        SCOPED_TRACE(version);
        DevmodeBuffer out(sizeof(DEVMODEW), sizeof(PSCORE_PRIVATE_DEVMODE), PSCORE_PRIVATE_SIGNATURE);
        out.Public().dmDriverVersion = version;
        Fill(out);
        EXPECT_EQ(out.ReadCore<PSCORE_PRIVATE_DEVMODE>().iPageOrder, version == 0x500 ? 1u : 0u);
    }
}

// Store -> DEVMODE -> a fresh store gives the same settings.
TEST_F(StoreIntoPublicTest, RoundTripThroughAPublicDevmodeAndACorePart) {
    AddStandardForms();
    PublicAndMSDevmodeIO::LoadFormsDataBase();
    Change<CDataTypeCopy>([](CDataTypeCopy& v) { v.m_iCopies = 3; });
    Change<CDataTypeCollate>([](CDataTypeCollate& v) { v.m_eCollate = 0; });
    Change<CDataTypeOrientation>([](CDataTypeOrientation& v) { v.m_eOrientation = 1; });
    Change<CDataTypeScale>([](CDataTypeScale& v) { v.m_eScaleType = 0; v.m_iScaleFactor = 80; });
    Change<CDataTypeDuplex>([](CDataTypeDuplex& v) { v.m_ePlexity = 1; });
    Change<CDataTypeBindingEdge>([](CDataTypeBindingEdge& v) { v.m_eBindingEdge = 1; });
    Change<CDataTypeAdvanced>([](CDataTypeAdvanced& v) {
        v.m_eTTOption = 0;
        v.m_iPostScriptLanguageLevel = 2;
        v.m_ePSOutputOption = 3;
        v.m_eTTFontDownloadOption = 2;
    });
    Change<CDataTypePageOrder>([](CDataTypePageOrder& v) { v.m_ePageOrder = 1; });
    Change<CDataTypeMirrored>([](CDataTypeMirrored& v) { v.m_eMirrored = 0; });
    Change<CDataTypePaperSize>([](CDataTypePaperSize& v) {
        v.m_iPaperCode = 125;
        v.m_strPaperName.Set(u"User 125");
        v.m_iWidth = 3125;
        v.m_iLength = 4000;
    });
    DevmodeBuffer dm(sizeof(DEVMODEW), sizeof(PSCORE_PRIVATE_DEVMODE), PSCORE_PRIVATE_SIGNATURE);
    Fill(dm);

    DataStorage::ReleaseInstance();
    PublicAndMSDevmodeIO::SetDataStorageFromPublicAndMsDevmodes(dm.Pointer());
    EXPECT_EQ(Val(Current<CDataTypeCopy>().m_iCopies), 3);
    EXPECT_EQ(Val(Current<CDataTypeCollate>().m_eCollate), 0u);
    EXPECT_EQ(Val(Current<CDataTypeOrientation>().m_eOrientation), 1u);
    EXPECT_EQ(Val(Current<CDataTypeScale>().m_iScaleFactor), 80);
    EXPECT_EQ(Val(Current<CDataTypeDuplex>().m_ePlexity), 1u);
    EXPECT_EQ(Val(Current<CDataTypeBindingEdge>().m_eBindingEdge), 1u);
    const CDataTypeAdvanced advanced = Current<CDataTypeAdvanced>();
    EXPECT_EQ(Val(advanced.m_eTTOption), 0u);
    EXPECT_EQ(Val(advanced.m_iPostScriptLanguageLevel), 2u);
    EXPECT_EQ(Val(advanced.m_ePSOutputOption), 3u);
    EXPECT_EQ(Val(advanced.m_eTTFontDownloadOption), 2u);
    EXPECT_EQ(Val(Current<CDataTypePageOrder>().m_ePageOrder), 1u);
    EXPECT_EQ(Val(Current<CDataTypeMirrored>().m_eMirrored), 0u);
    const CDataTypePaperSize paper = Current<CDataTypePaperSize>();
    EXPECT_EQ(Val(paper.m_iPaperCode), 125);
    EXPECT_EQ(paper.m_strPaperName.Get(), u"User 125");
    EXPECT_EQ(Val(paper.m_iWidth), 3125);
    EXPECT_EQ(Val(paper.m_iLength), 4000);
}

}  // namespace

namespace {

using pubdmtest::DevmodeBuffer;
using pubdmtest::Val;

TEST_F(StoreIntoPublicTest, RegisteredAsTheExchangeOfTheDevModeCalls) {
    RegisterPublicDevmodeExchange();
    DevmodeBuffer in;
    in.Public().dmFields = DM_COPIES;
    in.Public().dmCopies = 6;
    TakePublicDevmodeIntoStore(in.Pointer());
    EXPECT_EQ(Val(Current<CDataTypeCopy>().m_iCopies), 6);
    DevmodeBuffer out;
    FillPublicDevmodeFromStore(out.Pointer());
    EXPECT_EQ(out.Public().dmCopies, 6);
    SetPublicDevmodeExchange(nullptr, nullptr);
}

}  // namespace
