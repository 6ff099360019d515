#include "InjectorTestSupport.h"
#include "PSInjectPagesPerSheet.h"

namespace {

using namespace injectortest;

class PSInjectPagesPerSheetTest : public InjectorTest {};

// The frame switch at the end of every page setup, whatever the layout and
// the page; nothing anywhere else.
TEST_F(PSInjectPagesPerSheetTest, FrameOffAtEveryPageSetupEndOnly) {
    PSInjectPagesPerSheet injector;
    for (uint32_t layout : {0u, 2u, 7u, 14u}) {
        Change<CDataTypePagesPerSheet>([&](CDataTypePagesPerSheet& v) { v.m_ePagesPerSheet = layout; });
        for (int page : {0, 1, 2, 17}) {
            for (DWORD index : AllIndexes()) {
                const std::u16string expected = index == PSINJECT_ENDPAGESETUP ? u"/framenup F d\r\n" : u"";
                EXPECT_EQ(expected, Inject(injector, index, page)) << "layout " << layout << " page " << page
                                                                << " index " << index;
            }
        }
    }
}

}  // namespace
