#include "InjectorTestSupport.h"
#include "PSInjectResolution.h"

namespace {

using namespace injectortest;

class PSInjectResolutionTest : public InjectorTest {
protected:
    void SetCode(uint32_t code) {
        Change<CDataTypeResolution>([&](CDataTypeResolution& v) { v.m_eResolution = code; });
    }
};

TEST_F(PSInjectResolutionTest, HardwareResolutionOnlyForSixHundredBySixHundredOrTwelveHundred) {
    struct Case {
        uint32_t code;
        const char16_t* atEndSetup;
    } const cases[] = {
        {0, u""},
        {1, u""},
        {2, u"1 dict dup /HWResolution [600 600] put setpagedevice\r\n"},
        {3, u"1 dict dup /HWResolution [600 1200] put setpagedevice\r\n"},
        {4, u""},
        {5, u""},
    };
    PSInjectResolution injector;
    for (const auto& c : cases) {
        SetCode(c.code);
        for (DWORD index : AllIndexes()) {
            const std::u16string expected = index == PSINJECT_ENDSETUP ? c.atEndSetup : u"";
            m_log.Clear();
            EXPECT_EQ(expected, Inject(injector, index, 0)) << "code " << c.code << " index " << index;

            // The setting's line at every index, with two blanks before
            // "dwIndex".
            CString current;
            current.Format(u"Current resolution : %d  dwIndex : %d", c.code, index);
            const auto lines = Messages(u"PSInjectResolution::InjectPostscript");
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(current.Str(), lines[0]);
            if (index != PSINJECT_ENDSETUP) {
                EXPECT_EQ(1u, lines.size());
                continue;
            }
            ASSERT_EQ(3u, lines.size());
            EXPECT_EQ(u"dwIndex == PSINJECT_ENDSETUP", lines[1]);
            EXPECT_EQ(expected.empty() ? std::u16string(u"Nothing injected") : u"strPS : " + expected, lines[2]);
        }
    }
}

}  // namespace
