#include <functional>

#include "PublicDevmodeTestSupport.h"

namespace {

using namespace pubdmtest;

DEVMODEW Validated(const DEVMODEW& in) {
    DEVMODEW out;
    std::memset(&out, 0xAB, sizeof(out));
    PublicAndMSDevmodeIO::ValidatePublicDevMode(&in, &out);
    return out;
}

TEST(ValidatePublicDevMode, KeepsMarkedFieldsInRangeAndDefaultsTheOthers) {
    struct Case {
        const char* what;
        DWORD fields;
        std::function<void(DEVMODEW&)> set;
        std::function<int(const DEVMODEW&)> get;
        int expected;
    };
    using D = DEVMODEW;
    const Case cases[] = {
        {"orientation 2 kept", DM_ORIENTATION, [](D& d) { d.dmOrientation = 2; }, [](const D& d) { return d.dmOrientation; }, 2},
        {"orientation 3", DM_ORIENTATION, [](D& d) { d.dmOrientation = 3; }, [](const D& d) { return d.dmOrientation; }, 1},
        {"orientation unmarked", 0, [](D& d) { d.dmOrientation = 2; }, [](const D& d) { return d.dmOrientation; }, 0},
        {"paper 521 is 9", DM_PAPERSIZE, [](D& d) { d.dmPaperSize = 521; }, [](const D& d) { return d.dmPaperSize; }, 9},
        {"paper 512 kept", DM_PAPERSIZE, [](D& d) { d.dmPaperSize = 512; }, [](const D& d) { return d.dmPaperSize; }, 512},
        {"paper 32767 kept", DM_PAPERSIZE, [](D& d) { d.dmPaperSize = 32767; }, [](const D& d) { return d.dmPaperSize; }, 32767},
        {"paper length kept", DM_PAPERLENGTH, [](D& d) { d.dmPaperLength = -5; }, [](const D& d) { return d.dmPaperLength; }, -5},
        {"scale 0", DM_SCALE, [](D& d) { d.dmScale = 0; }, [](const D& d) { return d.dmScale; }, 100},
        {"copies 0", DM_COPIES, [](D& d) { d.dmCopies = 0; }, [](const D& d) { return d.dmCopies; }, 1},
        {"copies -3 kept", DM_COPIES, [](D& d) { d.dmCopies = -3; }, [](const D& d) { return d.dmCopies; }, -3},
        {"source 15 kept", DM_DEFAULTSOURCE, [](D& d) { d.dmDefaultSource = 15; }, [](const D& d) { return d.dmDefaultSource; }, 15},
        {"source 16", DM_DEFAULTSOURCE, [](D& d) { d.dmDefaultSource = 16; }, [](const D& d) { return d.dmDefaultSource; }, 7},
        {"source 256 kept", DM_DEFAULTSOURCE, [](D& d) { d.dmDefaultSource = 256; }, [](const D& d) { return d.dmDefaultSource; }, 256},
        {"source -1", DM_DEFAULTSOURCE, [](D& d) { d.dmDefaultSource = -1; }, [](const D& d) { return d.dmDefaultSource; }, 7},
        {"quality -4 kept", DM_PRINTQUALITY, [](D& d) { d.dmPrintQuality = -4; }, [](const D& d) { return d.dmPrintQuality; }, -4},
        {"quality -5", DM_PRINTQUALITY, [](D& d) { d.dmPrintQuality = -5; }, [](const D& d) { return d.dmPrintQuality; }, -4},
        {"quality 0 with y", DM_PRINTQUALITY | DM_YRESOLUTION, [](D& d) { d.dmPrintQuality = 0; d.dmYResolution = 300; },
         [](const D& d) { return d.dmPrintQuality; }, 600},
        {"colour 0", DM_COLOR, [](D& d) { d.dmColor = 0; }, [](const D& d) { return d.dmColor; }, 2},
        {"colour 1 kept", DM_COLOR, [](D& d) { d.dmColor = 1; }, [](const D& d) { return d.dmColor; }, 1},
        {"duplex 4", DM_DUPLEX, [](D& d) { d.dmDuplex = 4; }, [](const D& d) { return d.dmDuplex; }, 1},
        {"duplex 3 kept", DM_DUPLEX, [](D& d) { d.dmDuplex = 3; }, [](const D& d) { return d.dmDuplex; }, 3},
        {"y resolution 0", DM_YRESOLUTION, [](D& d) { d.dmYResolution = 0; }, [](const D& d) { return d.dmYResolution; }, 600},
        {"truetype 5", DM_TTOPTION, [](D& d) { d.dmTTOption = 5; }, [](const D& d) { return d.dmTTOption; }, 1},
        {"truetype 4 kept", DM_TTOPTION, [](D& d) { d.dmTTOption = 4; }, [](const D& d) { return d.dmTTOption; }, 4},
        {"collate 2", DM_COLLATE, [](D& d) { d.dmCollate = 2; }, [](const D& d) { return d.dmCollate; }, 0},
        {"nup 3", DM_NUP, [](D& d) { d.dmNup = 3; }, [](const D& d) { return int(d.dmNup); }, 2},
        {"icm 5", DM_ICMMETHOD, [](D& d) { d.dmICMMethod = 5; }, [](const D& d) { return int(d.dmICMMethod); }, 1},
        {"icm 300 kept", DM_ICMMETHOD, [](D& d) { d.dmICMMethod = 300; }, [](const D& d) { return int(d.dmICMMethod); }, 300},
        {"media type 4", DM_MEDIATYPE, [](D& d) { d.dmMediaType = 4; }, [](const D& d) { return int(d.dmMediaType); }, 1},
        {"dither 10 kept", DM_DITHERTYPE, [](D& d) { d.dmDitherType = 10; }, [](const D& d) { return int(d.dmDitherType); }, 10},
        {"dither 11", DM_DITHERTYPE, [](D& d) { d.dmDitherType = 11; }, [](const D& d) { return int(d.dmDitherType); }, 1},
        {"fields masked", DM_POSITION | DM_LOGPIXELS | DM_COPIES, [](D& d) { d.dmCopies = 2; },
         [](const D& d) { return int(d.dmFields); }, int(DM_COPIES)},
        {"driver version 0x400", 0, [](D& d) { d.dmDriverVersion = 0x400; }, [](const D& d) { return d.dmDriverVersion; }, 0x500},
        {"driver version 0x6FF kept", 0, [](D& d) { d.dmDriverVersion = 0x6FF; }, [](const D& d) { return d.dmDriverVersion; }, 0x6FF},
        {"size 156 kept", 0, [](D& d) { d.dmSize = 156; }, [](const D& d) { return d.dmSize; }, 156},
        {"size 158", 0, [](D& d) { d.dmSize = 158; }, [](const D& d) { return d.dmSize; }, 220},
        {"size 224", 0, [](D& d) { d.dmSize = 224; }, [](const D& d) { return d.dmSize; }, 220},
        {"spec version", 0, [](D& d) { d.dmSpecVersion = 0x300; }, [](const D& d) { return d.dmSpecVersion; }, 0x401},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DEVMODEW in{};
        in.dmSize = 220;
        in.dmDriverVersion = 0x600;
        in.dmFields = c.fields;
        c.set(in);
        EXPECT_EQ(c.get(Validated(in)), c.expected);
    }
}

TEST(ValidatePublicDevMode, NamesAlwaysEndWithinTheirFields) {
    DEVMODEW in{};
    in.dmFields = DM_FORMNAME;
    for (int i = 0; i < CCHFORMNAME; ++i) in.dmFormName[i] = u'F';
    DEVMODEW out = Validated(in);
    EXPECT_EQ(FormNameOf(out), std::u16string(31, u'F'));
    EXPECT_EQ(out.dmDeviceName, std::u16string(u"Printer"));
    for (int i = 0; i < CCHDEVICENAME; ++i) in.dmDeviceName[i] = u'D';
    out = Validated(in);
    EXPECT_EQ(std::u16string(out.dmDeviceName), std::u16string(31, u'D'));
    // The same record as source and destination.
    PublicAndMSDevmodeIO::ValidatePublicDevMode(&in, &in);
    EXPECT_EQ(in.dmSpecVersion, DM_SPECVERSION);
    PublicAndMSDevmodeIO::ValidatePublicDevMode(nullptr, &in);
    PublicAndMSDevmodeIO::ValidatePublicDevMode(&in, nullptr);
}

}  // namespace
