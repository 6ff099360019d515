// DEVMODEs whose header names fewer bytes than the usual layout: every
// buffer is exactly as long as its header says, so a sanitizer build
// catches any access beyond it.
#include "PublicDevmodeTestSupport.h"
#include "PublicDevmodeTexts.h"

namespace {

using namespace pubdmtest;
namespace t = publicdmtext;

using PublicDevmodeBoundsTest = PublicDevmodeTest;

TEST_F(PublicDevmodeBoundsTest, ShortPartsAreReadAndWrittenWithinTheirBytes) {
    struct Case {
        const char* what;
        std::size_t publicSize, extra;
        uint32_t signature;
        const char16_t* warning;  // expected WARN text, or null
        bool coreTaken;
    };
    const Case cases[] = {
        {"no core part", 220, 0, 0, nullptr, false},
        {"signature only", 220, 4, PSCORE_PRIVATE_SIGNATURE, u"core part of 4 bytes is too short", false},
        {"PostScript part one short", 220, 0x8F, PSCORE_PRIVATE_SIGNATURE, u"(144 needed)", false},
        {"PostScript part just long enough", 220, 0x90, PSCORE_PRIVATE_SIGNATURE, nullptr, true},
        {"Unidrv part one short", 220, 0x1F, UNIDRV_PRIVATE_SIGNATURE, u"(32 needed)", false},
        {"Unidrv part just long enough", 220, 0x20, UNIDRV_PRIVATE_SIGNATURE, nullptr, true},
        {"older public part", 156, 0x90, PSCORE_PRIVATE_SIGNATURE, nullptr, true},
        {"older public part alone", 156, 0, 0, nullptr, false},
        {"smallest public part", 76, 0, 0, nullptr, false},
        {"public part without fields", 40, 32, 0, u"is too short, skipped", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataStorage::ReleaseInstance();
        m_log.Clear();
        Change<CDataTypePageOrder>([](CDataTypePageOrder& v) { v.m_ePageOrder = 0; });
        DevmodeBuffer dm(c.publicSize, c.extra, c.signature);
        const bool holdsCopies = c.publicSize >= offsetof(DEVMODEW, dmCopies) + sizeof(SHORT);
        if (holdsCopies) {
            auto* d = dm.Pointer();
            d->dmFields = DM_COPIES;
            d->dmCopies = 4;
        }
        if (c.extra >= 0x20) {
            // The page order field of the core: 0x84 (PostScript) or 0x14 (Unidrv).
            const std::size_t at = c.publicSize + (c.signature == PSCORE_PRIVATE_SIGNATURE ? 0x84 : 0x14);
            if (at + 4 <= dm.Size()) dm.Bytes()[at] = 1;
        }
        PublicAndMSDevmodeIO::SetDataStorageFromPublicAndMsDevmodes(dm.Pointer());
        PublicAndMSDevmodeIO::SetPublicAndMsDevmodesFromDataStorage(dm.Pointer());
        EXPECT_EQ(Val(Current<CDataTypePageOrder>().m_ePageOrder), c.coreTaken ? 1u : 0u);
        if (holdsCopies) {
            EXPECT_EQ(Val(Current<CDataTypeCopy>().m_iCopies), 4);
        }
        if (c.warning)
            EXPECT_EQ(m_log.Count(t::kFromPublicAndMs, c.warning) + m_log.Count(t::kFromMsPrivate, c.warning), 1);
        else
            EXPECT_EQ(m_log.Count(t::kFromMsPrivate, u"too short"), 0);
        if (c.publicSize >= 76 && c.publicSize < sizeof(DEVMODEW)) {
            // Fields that end beyond the public part are neither written nor
            // claimed (the form name ends at 166, the paper size at 80).
            EXPECT_EQ(dm.Pointer()->dmFields & DM_FORMNAME, 0u);
            EXPECT_EQ(dm.Pointer()->dmFields & DM_PAPERSIZE, c.publicSize == 156 ? DWORD(DM_PAPERSIZE) : 0u);
        }
    }
}

TEST_F(PublicDevmodeBoundsTest, NullDevmodesDoNothing) {
    m_log.Clear();
    PublicAndMSDevmodeIO::SetDataStorageFromPublicAndMsDevmodes(nullptr);
    PublicAndMSDevmodeIO::SetPublicAndMsDevmodesFromDataStorage(nullptr);
    EXPECT_EQ(m_log.Entries().size(), 0u);
}

}  // namespace
