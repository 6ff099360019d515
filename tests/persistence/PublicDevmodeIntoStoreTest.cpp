#include <functional>
#include <thread>

#include "PublicDevmodeTestSupport.h"
#include "PublicDevmodeTexts.h"
#include "SystemInfo.h"

namespace {

using namespace pubdmtest;
namespace t = publicdmtext;

class PublicIntoStoreTest : public PublicDevmodeTest {
protected:
    void Take(DevmodeBuffer& dm) { PublicAndMSDevmodeIO::SetDataStorageFromPublicAndMsDevmodes(dm.Pointer()); }
};

TEST_F(PublicIntoStoreTest, FieldsBecomeSettings) {
    struct Case {
        const char* what;
        std::function<void(DEVMODEW&)> set;
        std::function<int()> get;
        int expected;
    };
    using D = DEVMODEW;
    const Case cases[] = {
        {"copies", [](D& d) { d.dmFields = DM_COPIES; d.dmCopies = 5; }, [] { return int(Current<CDataTypeCopy>().m_iCopies); }, 5},
        {"portrait", [](D& d) { d.dmFields = DM_ORIENTATION; d.dmOrientation = 1; },
         [] { return int(Current<CDataTypeOrientation>().m_eOrientation); }, 0},
        {"landscape", [](D& d) { d.dmFields = DM_ORIENTATION; d.dmOrientation = 2; },
         [] { return int(Current<CDataTypeOrientation>().m_eOrientation); }, 1},
        {"simplex", [](D& d) { d.dmFields = DM_DUPLEX; d.dmDuplex = 1; }, [] { return int(Current<CDataTypeDuplex>().m_ePlexity); }, 0},
        {"duplex long edge", [](D& d) { d.dmFields = DM_DUPLEX; d.dmDuplex = 2; },
         [] { return int(Current<CDataTypeDuplex>().m_ePlexity * 10 + Current<CDataTypeBindingEdge>().m_eBindingEdge); }, 10},
        {"duplex short edge", [](D& d) { d.dmFields = DM_DUPLEX; d.dmDuplex = 3; },
         [] { return int(Current<CDataTypeDuplex>().m_ePlexity * 10 + Current<CDataTypeBindingEdge>().m_eBindingEdge); }, 11},
        {"bitmap fonts", [](D& d) { d.dmFields = DM_TTOPTION; d.dmTTOption = 1; }, [] { return int(Current<CDataTypeAdvanced>().m_eTTOption); }, 0},
        {"download", [](D& d) { d.dmFields = DM_TTOPTION; d.dmTTOption = 2; }, [] { return int(Current<CDataTypeAdvanced>().m_eTTOption); }, 2},
        {"device fonts", [](D& d) { d.dmFields = DM_TTOPTION; d.dmTTOption = 3; }, [] { return int(Current<CDataTypeAdvanced>().m_eTTOption); }, 1},
        {"outline download", [](D& d) { d.dmFields = DM_TTOPTION; d.dmTTOption = 4; }, [] { return int(Current<CDataTypeAdvanced>().m_eTTOption); }, 2},
        {"not collated", [](D& d) { d.dmFields = DM_COLLATE; d.dmCollate = 0; }, [] { return int(Current<CDataTypeCollate>().m_eCollate); }, 0},
        {"scale 50", [](D& d) { d.dmFields = DM_SCALE; d.dmScale = 50; },
         [] { auto s = Current<CDataTypeScale>(); return int(s.m_iScaleFactor * 10 + s.m_eScaleType); }, 500},
        {"scale 100", [](D& d) { d.dmFields = DM_SCALE; d.dmScale = 100; },
         [] { auto s = Current<CDataTypeScale>(); return int(s.m_iScaleFactor * 10 + s.m_eScaleType); }, 1001},
        {"unmarked copies", [](D& d) { d.dmCopies = 5; }, [] { return int(Current<CDataTypeCopy>().m_iCopies); }, 1},
        {"unmarked paper", [](D& d) { d.dmPaperSize = 1; }, [] { return int(Current<CDataTypePaperSize>().m_iPaperCode); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataStorage::ReleaseInstance();
        Change<CDataTypeCollate>([](CDataTypeCollate& v) { v.m_eCollate = 1; });
        Change<CDataTypeScale>([](CDataTypeScale& v) { v.m_eScaleType = 0; v.m_iScaleFactor = 77; });
        Change<CDataTypeDuplex>([](CDataTypeDuplex& v) { v.m_ePlexity = 1; });
        DevmodeBuffer dm;
        c.set(dm.Public());
        Take(dm);
        EXPECT_EQ(c.get(), c.expected);
    }
    EXPECT_TRUE(m_log.Has(t::kFromValidatedPublic, t::kCopiesIntoStore));
    EXPECT_TRUE(m_log.Has(t::kFromPublicAndMs, u"Orientation: 2"));
}

TEST_F(PublicIntoStoreTest, OneCollatedCopyIsNotUndoneByAnUncollatedSingleCopy) {
    const struct {
        int storeCopies;
        int expectedCollate;
    } cases[] = {{1, 1}, {2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storeCopies);
        Change<CDataTypeCopy>([&](CDataTypeCopy& v) { v.m_iCopies = c.storeCopies; });
        Change<CDataTypeCollate>([](CDataTypeCollate& v) { v.m_eCollate = 1; });
        DevmodeBuffer dm;
        dm.Public().dmFields = DM_COPIES | DM_COLLATE;
        dm.Public().dmCopies = 1;
        dm.Public().dmCollate = 0;
        Take(dm);
        EXPECT_EQ(Val(Current<CDataTypeCollate>().m_eCollate), uint32_t(c.expectedCollate));
        EXPECT_EQ(Val(Current<CDataTypeCopy>().m_iCopies), 1);
    }
}

TEST_F(PublicIntoStoreTest, DuplexAsInDocumentStaysAndAnInvalidValueIsReported) {
    Change<CDataTypeDuplex>([](CDataTypeDuplex& v) { v.m_ePlexity = 2; });
    DevmodeBuffer dm;
    dm.Public().dmFields = DM_DUPLEX;
    dm.Public().dmDuplex = 1;
    Take(dm);
    EXPECT_EQ(Val(Current<CDataTypeDuplex>().m_ePlexity), 2u);

    // Only a validated part reaches the store, so an invalid value needs the
    // validated entry.
    Change<CDataTypeDuplex>([](CDataTypeDuplex& v) { v.m_ePlexity = 1; });
    DEVMODEW validated{};
    validated.dmFields = DM_DUPLEX;
    validated.dmDuplex = 9;
    PublicAndMSDevmodeIO::SetDataStorageFromValidatedPublicDevMode(validated);
    EXPECT_EQ(Val(Current<CDataTypeDuplex>().m_ePlexity), 1u);
    EXPECT_TRUE(m_log.Has(t::kFromValidatedPublic, t::kInvalidDuplex));
}

TEST_F(PublicIntoStoreTest, BeforeVistaDuplexIsNeitherReadNorWritten) {
    host::system::OsVersion xp;
    xp.major = 5;
    host::system::SetOsVersion(xp);
    std::thread worker([] {
        DataStorage::ReleaseInstance();
        Change<CDataTypeDuplex>([](CDataTypeDuplex& v) { v.m_ePlexity = 1; });
        DevmodeBuffer dm;
        dm.Public().dmFields = DM_DUPLEX;
        dm.Public().dmDuplex = 1;
        PublicAndMSDevmodeIO::SetDataStorageFromPublicAndMsDevmodes(dm.Pointer());
        EXPECT_EQ(Val(Current<CDataTypeDuplex>().m_ePlexity), 1u);
        DevmodeBuffer out;
        PublicAndMSDevmodeIO::SetPublicAndMsDevmodesFromDataStorage(out.Pointer());
        EXPECT_EQ(out.Public().dmFields & DM_DUPLEX, 0u);
        EXPECT_EQ(out.Public().dmDuplex, 0);
        DataStorage::ReleaseInstance();
    });
    worker.join();
}

// The paper rules against the forms list of a printer with the standard
// papers first and user forms up to position 130.
TEST_F(PublicIntoStoreTest, PaperAgainstTheFormsList) {
    AddStandardForms();
    struct Case {
        const char* what;
        DWORD fields;
        int code, width, length;
        std::u16string formName;
        int wantCode;
        std::u16string wantName;
        int wantWidth, wantLength;
    };
    const DWORD P = DM_PAPERSIZE, W = DM_PAPERWIDTH, L = DM_PAPERLENGTH, N = DM_FORMNAME;
    const Case cases[] = {
        {"A4 by code", P, 9, 0, 0, u"", 9, u"A4", 2100, 2970},
        {"Letter by code", P, 1, 0, 0, u"", 1, u"Letter", 2159, 2794},
        {"code with its own name", P | N, 1, 0, 0, u"Mine", 1, u"Mine", 2159, 2794},
        {"form name only", N, 0, 0, 0, u"Letter", 9, u"A4", 2100, 2970},
        {"code 0 with a size", P | W | L, 0, 1000, 1500, u"", 9, u"A4", 2100, 2970},
        {"code beyond the forms with a size", P | W | L, 300, 1000, 1500, u"", 300, u"", 1000, 1500},
        {"code beyond the forms, size and name", P | W | L | N, 300, 1000, 1500, u"Poster", 300, u"Poster", 1000, 1500},
        {"user form by code", P, 130, 0, 0, u"", 130, u"User 130", 3130, 4877},
        {"code 642 is form 130", P, 642, 0, 0, u"", 130, u"User 130", 3130, 4877},
        {"unknown code, form by name", P | N, 0, 0, 0, u"User 125", 0, u"User 125", 3125, 4000},
        {"unknown code, unknown name", P | N, 400, 0, 0, u"Nothing", 9, u"A4", 2100, 2970},
        {"size without the paper bit", W | L, 300, 1000, 1500, u"", 9, u"A4", 2100, 2970},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DevmodeBuffer dm;
        DEVMODEW& d = dm.Public();
        d.dmFields = c.fields;
        d.dmPaperSize = static_cast<SHORT>(c.code);
        d.dmPaperWidth = static_cast<SHORT>(c.width);
        d.dmPaperLength = static_cast<SHORT>(c.length);
        SetFormName(d, c.formName);
        Take(dm);
        const CDataTypePaperSize paper = Current<CDataTypePaperSize>();
        EXPECT_EQ(Val(paper.m_iPaperCode), c.wantCode);
        EXPECT_EQ(paper.m_strPaperName.Get(), c.wantName);
        EXPECT_EQ(Val(paper.m_iWidth), c.wantWidth);
        EXPECT_EQ(Val(paper.m_iLength), c.wantLength);
    }
    EXPECT_TRUE(m_log.Has(t::kFromValidatedPublic, u"PaperSize: 'A4' (9), WxL: 2100 x 2970"));
}

TEST_F(PublicIntoStoreTest, WithoutTheStandardFormsACodeWithoutNameIsA4) {
    // A printer with fewer forms than the standard papers: the forms list
    // names no paper by code.
    host::spooler::FormConfig letter;
    letter.name = u"Letter";
    letter.size = SIZEL{215900, 279400};
    host::spooler::AddForm(letter);
    DevmodeBuffer dm;
    dm.Public().dmFields = DM_PAPERSIZE;
    dm.Public().dmPaperSize = 1;
    Take(dm);
    EXPECT_EQ(Current<CDataTypePaperSize>().m_strPaperName.Get(), u"A4");
    EXPECT_EQ(Val(Current<CDataTypePaperSize>().m_iWidth), 2100);
}

TEST_F(PublicIntoStoreTest, NoPaperFieldsLeaveThePaperSettingAlone) {
    AddStandardForms();
    DevmodeBuffer dm;
    dm.Public().dmFields = DM_COPIES;
    dm.Public().dmCopies = 2;
    Take(dm);
    EXPECT_EQ(Val(Current<CDataTypePaperSize>().m_iPaperCode), -1);
    EXPECT_FALSE(m_log.Has(t::kFromValidatedPublic, u"PaperSize:"));
}

}  // namespace
