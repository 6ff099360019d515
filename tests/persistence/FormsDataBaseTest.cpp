#include <thread>
#include <vector>

#include "PublicDevmodeTestSupport.h"
#include "PublicDevmodeTexts.h"

namespace {

using namespace pubdmtest;
namespace t = publicdmtext;

using FormsDataBaseTest = PublicDevmodeTest;

TEST_F(FormsDataBaseTest, FilledOnceFromTheFirstPrinterThatAsks) {
    AddStandardForms(120);
    PublicAndMSDevmodeIO::LoadFormsDataBase();
    const auto forms = CFormsDataBase::Current().Forms();
    ASSERT_EQ(forms->size(), 120u);
    EXPECT_EQ((*forms)[8].m_strName, u"A4");
    EXPECT_EQ((*forms)[8].m_dwFlags, DWORD(FORM_BUILTIN));
    EXPECT_EQ(Val((*forms)[8].m_Size.cx), 210000);
    EXPECT_EQ(host::CallCount("EnumFormsW"), 2);

    host::spooler::FormConfig more;
    more.name = u"Later";
    host::spooler::AddForm(more);
    PublicAndMSDevmodeIO::LoadFormsDataBase();
    EXPECT_EQ(CFormsDataBase::Current().Forms()->size(), 120u);
    EXPECT_EQ(host::CallCount("EnumFormsW"), 2);
    // A snapshot taken before stays whole.
    EXPECT_EQ(forms->size(), 120u);
}

TEST_F(FormsDataBaseTest, AFailedEnumerationIsReportedAndTriedAgainLater) {
    AddStandardForms(3);
    host::FailCall("EnumFormsW", ERROR_ACCESS_DENIED, 1);
    PublicAndMSDevmodeIO::LoadFormsDataBase();
    EXPECT_TRUE(CFormsDataBase::Current().Forms()->empty());
    EXPECT_TRUE(m_log.Has(t::kLoadForms, u"EnumForms failed: "));
    PublicAndMSDevmodeIO::LoadFormsDataBase();
    EXPECT_EQ(CFormsDataBase::Current().Forms()->size(), 3u);

    CFormsDataBase::Current().Forget();
    GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(nullptr, FALSE);
    const int calls = host::CallCount("EnumFormsW");
    PublicAndMSDevmodeIO::LoadFormsDataBase();
    EXPECT_EQ(host::CallCount("EnumFormsW"), calls);
    EXPECT_TRUE(CFormsDataBase::Current().Forms()->empty());
}

TEST_F(FormsDataBaseTest, ThreadsFillingAtOnceSeeOneWholeList) {
    AddStandardForms();
    std::vector<std::thread> threads;
    std::vector<std::size_t> seen(8, 0);
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] {
            CFormsDataBase::Current().Load(m_hPrinter);
            seen[i] = CFormsDataBase::Current().Forms()->size();
        });
    for (auto& thread : threads) thread.join();
    for (std::size_t n : seen) EXPECT_EQ(n, 130u);
    EXPECT_EQ(host::CallCount("EnumFormsW"), 2);
}

TEST(FormRecord, HeightsJustAbove487Point7MillimetresAreThatPaper) {
    const struct {
        LONG reported;
        LONG taken;
    } cases[] = {{487700, 487700}, {487701, 487700}, {487800, 487700}, {487899, 487700}, {487900, 487900}, {-5, -5}};
    for (const auto& c : cases) {
        FORM_INFO_1W info{};
        WCHAR name[] = u"0123456789012345678901234567890123456789";
        info.pName = name;
        info.Size = SIZEL{100, c.reported};
        info.ImageableArea = RECTL{0, 0, 100, c.reported};
        const FormRecord record = MakeFormRecord(info);
        EXPECT_EQ(Val(record.m_Size.cy), c.taken);
        EXPECT_EQ(Val(record.m_ImageableArea.bottom), c.taken);
        EXPECT_EQ(Val(record.m_ReportedSize.cy), c.reported);
        EXPECT_EQ(record.m_strName.size(), 32u);
    }
}

TEST(CFormsDataBaseObject, TheLibrarysObjectIsCurrentWhileItLives) {
    CFormsDataBase& fallback = CFormsDataBase::Current();
    {
        CFormsDataBase library;
        EXPECT_EQ(&CFormsDataBase::Current(), &library);
        CFormsDataBase second;
        EXPECT_EQ(&CFormsDataBase::Current(), &library);
    }
    EXPECT_EQ(&CFormsDataBase::Current(), &fallback);
}

}  // namespace
