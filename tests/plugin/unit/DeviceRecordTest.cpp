// The device record: what the DrvStartDoc hook, EnablePDEV and ResetPDEV
// keep in it, and what the dispatcher takes from it into the store.
#include "PluginUnitSupport.h"

namespace pluginunit {
namespace {

using DeviceRecord = PluginUnit;

std::u16string Name(const WCHAR (&field)[OEMPDEV::kNameUnits]) { return std::u16string(field); }

TEST_F(DeviceRecord, StartDocKeepsAtMostAHundredCharactersAndPassesTheCallOn) {
    Enable();
    const std::u16string longName(150, u'x');
    EXPECT_TRUE(StartDoc(longName));
    EXPECT_EQ(std::u16string(100, u'x'), Name(Record().m_wszDocName));
    EXPECT_EQ(u'\0', Record().m_wszDocName[100]);
    EXPECT_EQ(kJobId, Record().m_dwJobId);
    EXPECT_EQ(kJobId, GetThreadGlobals()->m_SpoolerInfo.GetJobId());
    EXPECT_TRUE(StartDoc(u"abc", 13));
    EXPECT_EQ(u"abc", Name(Record().m_wszDocName));
    for (int i = 3; i < OEMPDEV::kNameUnits; ++i) ASSERT_EQ(u'\0', Record().m_wszDocName[i]) << i;
    EXPECT_EQ(2, g_coreStartDocCalls);

    // Job id 0: nothing is stored, the core is called and answers.
    LogCapture log;
    g_coreStartDocResult = FALSE;
    EXPECT_FALSE(StartDoc(u"other", 0));
    EXPECT_EQ(u"abc", Name(Record().m_wszDocName));
    EXPECT_EQ(13u, Record().m_dwJobId);
    EXPECT_EQ(3, g_coreStartDocCalls);
    EXPECT_TRUE(log.Has(u"OEMStartDoc", u"JobID is 0"));

    // No name: only the job id.
    g_coreStartDocResult = TRUE;
    EXPECT_TRUE(OEMStartDoc(&m_surface, nullptr, 14));
    EXPECT_EQ(14u, Record().m_dwJobId);
    EXPECT_EQ(u"abc", Name(Record().m_wszDocName));
    EXPECT_TRUE(log.Has(u"OEMStartdoc", u"pwszDocName is NULL!"));

    // A device whose core gave no DrvStartDoc: nothing to call.
    Record().m_pfnDrvStartDoc = nullptr;
    EXPECT_FALSE(StartDoc(u"x"));
    EXPECT_EQ(4, g_coreStartDocCalls);
}

TEST_F(DeviceRecord, EnablePdevTakesTheCoresStartDocAndGivesOneHook) {
    IXylPS* object = new IXylPS();
    DRVFN other[] = {{static_cast<ULONG>(INDEX_DrvEndDoc), reinterpret_cast<PFN>(&CoreStartDoc)}};
    DRVENABLEDATA withoutStartDoc{DDI_DRIVER_VERSION_NT5, 1, other};
    PDEVOEM record = nullptr;
    ASSERT_EQ(S_OK, object->EnablePDEV(&m_devobj, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, &withoutStartDoc,
                                       &record));
    EXPECT_EQ(nullptr, static_cast<OEMPDEV*>(record)->m_pfnDrvStartDoc);
    EXPECT_EQ(0, static_cast<OEMPDEV*>(record)->m_iResetHappened);
    DEVOBJ device{};
    device.pdevOEM = record;
    object->DisablePDEV(&device);
    EXPECT_EQ(nullptr, device.pdevOEM);

    DRVENABLEDATA hooks{};
    EXPECT_EQ(S_OK, object->EnableDriver(DDI_DRIVER_VERSION_NT5, sizeof hooks, &hooks));
    EXPECT_EQ(PRINTER_OEMINTF_VERSION, hooks.iDriverVersion);
    ASSERT_EQ(1u, hooks.c);
    EXPECT_EQ(static_cast<ULONG>(INDEX_DrvStartDoc), hooks.pdrvfn[0].iFunc);
    EXPECT_EQ(reinterpret_cast<PFN>(&OEMStartDoc), hooks.pdrvfn[0].pfn);
    EXPECT_EQ(E_NOTIMPL, object->WritePrinter(&m_devobj, nullptr, 0, nullptr));
    EXPECT_EQ(E_NOTIMPL, object->GetPDEVAdjustment(&m_devobj, 0, nullptr, 0, nullptr));
    object->Release();
}

TEST_F(DeviceRecord, ResetCarriesTheRecordOverAndRestoresScaleOnce) {
    Enable();
    ASSERT_TRUE(StartDoc(u"Letter"));
    Command(PSINJECT_BEGINSTREAM);
    CDataTypeScale scale;
    scale.m_eScaleType = 0;
    scale.m_iScaleFactor = 80;
    ASSERT_TRUE(Store().SetData(CHANGEMODE_RESET, CDataTypeScale::kItemId, scale));

    DEVOBJ newDevice = m_devobj;
    PDEVOEM newRecord = nullptr;
    DRVENABLEDATA none{DDI_DRIVER_VERSION_NT5, 0, nullptr};
    ASSERT_EQ(S_OK, m_object->EnablePDEV(&newDevice, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, &none, &newRecord));
    newDevice.pdevOEM = newRecord;
    const OEMPDEV before = Record();
    ASSERT_EQ(S_OK, m_object->ResetPDEV(&m_devobj, &newDevice));
    EXPECT_TRUE(m_object->IsResetPending());

    const OEMPDEV& fresh = *static_cast<OEMPDEV*>(newRecord);
    EXPECT_EQ(u"Letter", Name(fresh.m_wszDocName));
    EXPECT_EQ(u"\\\\PC-17", Name(fresh.m_wszMachineName));
    EXPECT_EQ(u"bob", Name(fresh.m_wszUserName));
    EXPECT_EQ(kJobId, fresh.m_dwJobId);
    EXPECT_EQ(before.m_pfnDrvStartDoc, fresh.m_pfnDrvStartDoc);
    EXPECT_EQ(1, fresh.m_iResetHappened);
    EXPECT_EQ(80, +fresh.m_Scale.m_iScaleFactor);
    // The old record is left as it was.
    EXPECT_EQ(0, Record().m_iResetHappened);
    EXPECT_EQ(u"Letter", Name(Record().m_wszDocName));
    EXPECT_EQ(kJobId, Record().m_dwJobId);
    EXPECT_EQ(before.m_Scale.m_iScaleFactor, Record().m_Scale.m_iScaleFactor);

    // The old device goes; the store changes; the next call of any point
    // brings the snapshot back, and only that once.
    m_object->DisablePDEV(&m_devobj);
    m_devobj = newDevice;
    scale.m_iScaleFactor = 120;
    Store().SetData(CHANGEMODE_RESET, CDataTypeScale::kItemId, scale);
    Command(PSINJECT_ENDSETUP);
    EXPECT_EQ(80, Current<CDataTypeScale>()->m_iScaleFactor);
    EXPECT_FALSE(m_object->IsResetPending());
    Store().SetData(CHANGEMODE_RESET, CDataTypeScale::kItemId, scale);
    Command(PSINJECT_ENDSETUP);
    EXPECT_EQ(120, Current<CDataTypeScale>()->m_iScaleFactor);
}

TEST_F(DeviceRecord, StreamStartNamesTheJobAndEveryCallRecordsThePageSize) {
    Enable();
    const std::u16string longName(130, u'd');
    ASSERT_TRUE(StartDoc(longName));
    m_publicDm.dmPaperLength = 2794;
    m_publicDm.dmPaperWidth = 2159;
    LogCapture log;
    Command(PSINJECT_BEGINSTREAM);
    EXPECT_EQ(std::u16string(100, u'd'), Current<CDataTypeJobName>()->m_strJobName.Get());
    // (The refused private part of this device reset the sizes with every
    // other setting; the next call records them again.)
    Command(PSINJECT_PSADOBE);
    EXPECT_EQ(2794.0, Current<CDataTypeApplicationPageSize>()->m_dLength);
    EXPECT_EQ(2159.0, Current<CDataTypeApplicationPageSize>()->m_dWidth);
    EXPECT_EQ(2794.0, Current<CDataTypeRenderPageSize>()->m_dLength);
    EXPECT_EQ(u"bob", Name(Record().m_wszUserName));
    EXPECT_TRUE(log.Has(u"IXylPS::Command PSINJECT_BEGINSTREAM", u"copied username into poem_pdev: 'bob'"));

    // A later call takes a new page size.
    m_publicDm.dmPaperLength = 4200;
    Command(PSINJECT_ENDSETUP);
    EXPECT_EQ(4200.0, Current<CDataTypeRenderPageSize>()->m_dLength);

    // A job whose private part names it keeps that name.
    CDataTypeJobName named;
    named.m_strJobName.Set(u"Invoice run");
    ASSERT_TRUE(Store().SetData(CHANGEMODE_DIRECT, CDataTypeJobName::kItemId, named));
    ASSERT_TRUE(GetThreadGlobals()->DevMode().ConstructPrivateDevmode(m_dm.oemPart, 0));
    Command(PSINJECT_BEGINSTREAM);
    EXPECT_EQ(u"Invoice run", Current<CDataTypeJobName>()->m_strJobName.Get());

    // A job the spooler does not know: the names stay as they were.
    ASSERT_TRUE(StartDoc(u"x", 999));
    LogCapture unknown;
    Command(PSINJECT_BEGINSTREAM);
    EXPECT_EQ(u"bob", Name(Record().m_wszUserName));
    EXPECT_TRUE(unknown.Has(u"IXylPS::Command PSINJECT_BEGINSTREAM",
                            u"GetJobInfo FAILED for machinename. Machinename is not copied into poem_pdev"));
}


// The stream start reads the private part with the size the job's DEVMODE
// gives it: a part the DEVMODE does not carry whole is refused, and the
// store keeps its defaults.
TEST_F(DeviceRecord, StreamStartReadsOnlyThePrivatePartTheDevmodeCarries) {
    Enable();
    ASSERT_TRUE(StartDoc(u"Document"));
    CDataTypeJobName named;
    named.m_strJobName.Set(u"Invoice run");
    ASSERT_TRUE(Store().SetData(CHANGEMODE_DIRECT, CDataTypeJobName::kItemId, named));
    ASSERT_TRUE(GetThreadGlobals()->DevMode().ConstructPrivateDevmode(m_dm.oemPart, 0));
    const WORD whole = m_publicDm.dmDriverExtra;

    const struct {
        const char* what;
        WORD driverExtra;
        bool outside;
        const char16_t* refusal;  // null: taken
    } cases[] = {
        {"carried whole", whole, false, nullptr},
        {"one byte short", static_cast<WORD>(whole - 1), false,
         u"private devmode of 5799 bytes is shorter than 5800 bytes"},
        {"only the core's part", static_cast<WORD>(whole - 5800), false,
         u"private devmode of 0 bytes is shorter than 5800 bytes"},
        {"not inside the DEVMODE", whole, true, u"private devmode of 0 bytes is shorter than 5800 bytes"},
    };
    std::vector<BYTE> elsewhere(m_dm.oemPart, m_dm.oemPart + sizeof m_dm.oemPart);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_publicDm.dmDriverExtra = c.driverExtra;
        m_devobj.pOEMDM = c.outside ? elsewhere.data() : m_dm.oemPart;
        CDataTypeJobName other;
        other.m_strJobName.Set(u"Stale");
        ASSERT_TRUE(Store().SetData(CHANGEMODE_DIRECT, CDataTypeJobName::kItemId, other));
        LogCapture log;
        Command(PSINJECT_BEGINSTREAM);
        if (c.refusal) {
            EXPECT_TRUE(log.Has(u"CDevMode::TryInitDriverWithPrivateDevmode", c.refusal));
            // Refused: the defaults, with the job named after its document.
            EXPECT_EQ(u"Document", Current<CDataTypeJobName>()->m_strJobName.Get());
        } else {
            EXPECT_FALSE(log.Has(u"CDevMode::TryInitDriverWithPrivateDevmode", u"shorter than"));
            EXPECT_EQ(u"Invoice run", Current<CDataTypeJobName>()->m_strJobName.Get());
        }
    }
    m_publicDm.dmDriverExtra = whole;
    m_devobj.pOEMDM = m_dm.oemPart;
}

TEST_F(DeviceRecord, DevModeMakesThePrinterCurrentForTheCallOnly) {
    IXylPS* object = new IXylPS();
    HANDLE second = nullptr;
    ASSERT_TRUE(OpenPrinterW(kPrinter.c_str(), &second, nullptr));
    ASSERT_NE(second, m_hPrinter);
    OEMDMPARAM param{};
    param.cbSize = sizeof param;
    param.hPrinter = second;
    LogCapture log;
    EXPECT_EQ(S_OK, object->DevMode(OEMDM_SIZE, &param));
    EXPECT_EQ(5800u, param.cbBufSize);
    EXPECT_EQ(m_hPrinter, GetThreadGlobals()->m_SpoolerInfo.GetPrinterHandle());
    EXPECT_TRUE(log.Has(u"IXylPS::DevMode", u"dwMode = OEMDM_SIZE"));
    EXPECT_TRUE(log.Has(u"IXylPS::DevMode", u"End"));

    // A thread that held no printer keeps the call's.
    GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(nullptr, FALSE);
    EXPECT_EQ(S_OK, object->DevMode(OEMDM_SIZE, &param));
    EXPECT_EQ(second, GetThreadGlobals()->m_SpoolerInfo.GetPrinterHandle());

    param.hPrinter = nullptr;
    EXPECT_EQ(E_FAIL, object->DevMode(OEMDM_SIZE, &param));
    EXPECT_EQ(E_FAIL, object->DevMode(OEMDM_SIZE, nullptr));
    object->Release();
    GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(m_hPrinter, FALSE);
    ClosePrinter(second);
}

}  // namespace
}  // namespace pluginunit
