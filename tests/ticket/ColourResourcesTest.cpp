// Interpreting, rendering and colour resources.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "ResourceWriterTestSupport.h"

using namespace writertest;

namespace {

const std::string kPool = "/j:JDF/j:ResourcePool/";

class ColourResourcesTest : public TicketTest {};

TEST_F(ColourResourcesTest, InterpretingAndRenderingWordsByCode) {
    const struct {
        uint32_t minLineWidth, fattening, resolution, smoothing;
        const char* interpreting;  // after ID and Class
        const char* rendering;     // after ID and Class
        const char* objectResolution;  // null: none
    } cases[] = {
        {0, 0, 0, 0, "Status=Available", "Status=Available", nullptr},
        {1, 1, 1, 1, "xyl:MinLineWidthAdjustment=On Status=Available",
         "xyl:LineTextFatteningAdjustment=On Status=Available", "AntiAliasing=AntiAlias Resolution=300 300"},
        {2, 2, 3, 2, "xyl:MinLineWidthAdjustment=Normal Status=Available",
         "xyl:LineTextFatteningAdjustment=Off Status=Available", "AntiAliasing=None Resolution=600 1200"},
        {3, 0, 5, 0, "xyl:MinLineWidthAdjustment=Light Status=Available", "Status=Available", "Resolution=600 2400"},
        {4, 0, 4, 0, "xyl:MinLineWidthAdjustment=Off Status=Available", "Status=Available", "Resolution=1200 1200"},
        {0, 0, 2, 0, "Status=Available", "Status=Available", "Resolution=600 600"},
    };
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        Set<CDataTypeMinLineWidthAdjustment>([&](auto& v) { v.m_eMinLineWidth = c.minLineWidth; });
        Set<CDataTypeFattening>([&](auto& v) { v.m_eFattening = c.fattening; });
        Set<CDataTypeResolution>([&](auto& v) { v.m_eResolution = c.resolution; });
        Set<CDataTypeImageSmoothing>([&](auto& v) { v.m_eImageSmoothing = c.smoothing; });
        const Generated g = GenerateTicket();
        const Element interpreting = g.One(kPool + "j:InterpretingParams");
        EXPECT_EQ("ID=" + g.Id(JDFPROCESS_INTERPRETING) + " Class=Parameter " + c.interpreting, Attrs(interpreting));
        const Element rendering = g.One(kPool + "j:RenderingParams");
        EXPECT_EQ("ID=" + g.Id(JDFPROCESS_RENDERING) + " Class=Parameter " + c.rendering, Attrs(rendering));
        const auto resolution = g.Query(kPool + "j:RenderingParams/j:ObjectResolution");
        if (!c.objectResolution) {
            EXPECT_TRUE(resolution.empty());
            continue;
        }
        ASSERT_EQ(1u, resolution.size());
        EXPECT_EQ(c.objectResolution, Attrs(resolution[0]));
    }
}

TEST_F(ColourResourcesTest, ColorantControlUnlessTheColourTicketIsDefault) {
    const struct {
        uint32_t ticket;
        const char* model;  // null: no resource
    } cases[] = {{0, "DeviceGray"}, {1, "DeviceCMYK"}, {2, nullptr}};
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        Set<CDataTypeColorTicket>([&](auto& v) { v.m_eColorTicket = c.ticket; });
        const Generated g = GenerateTicket();
        if (!c.model) {
            EXPECT_EQ(0u, g.Count("//j:ColorantControl"));
            EXPECT_EQ(0u, g.Count("//j:ColorantControlLink"));
            continue;
        }
        EXPECT_EQ(std::string("ID=CCID Class=Parameter Status=Available ProcessColorModel=") + c.model +
                      " SettingsPolicy=MustHonor",
                  Attrs(g.One(kPool + "j:ColorantControl")));
        EXPECT_EQ("rRef=CCID Usage=Input", Attrs(g.One("//j:ResourceLinkPool/j:ColorantControlLink")));
    }
}

TEST_F(ColourResourcesTest, BrightnessAndContrastInStepsOfTen) {
    const struct {
        int brightness, contrast;
        const char* op;
    } cases[] = {
        {-26, -50, "AdjustLightness=-30 AdjustContrast=0"}, {-25, 4, "AdjustLightness=-20 AdjustContrast=0"},
        {-6, 5, "AdjustLightness=-10 AdjustContrast=10"},   {4, 24, "AdjustLightness=0 AdjustContrast=20"},
        {14, 34, "AdjustLightness=10 AdjustContrast=30"},   {24, 35, "AdjustLightness=20 AdjustContrast=40"},
        {25, 100, "AdjustLightness=30 AdjustContrast=40"},
    };
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        Set<CDataTypeEnableBrightnessContrast>([](auto& v) { v.m_bEnableBrightnessContrast = 1; });
        Set<CDataTypeBrightness>([&](auto& v) {
            v.m_iLevel = c.brightness;
            v.m_bUsePrinterDefault = 0;
        });
        Set<CDataTypeContrast>([&](auto& v) {
            v.m_iLevel = c.contrast;
            v.m_bUsePrinterDefault = 0;
        });
        LogCapture log;
        const Generated g = GenerateTicket();
        const std::string id = g.Id(JDFPROCESS_COLORCORRECTION);
        ASSERT_FALSE(id.empty());
        EXPECT_EQ("Class=Parameter Status=Available ID=" + id, Attrs(g.One(kPool + "j:ColorCorrectionParams")));
        EXPECT_EQ(c.op, Attrs(g.One(kPool + "j:ColorCorrectionParams/j:ColorCorrectionOp")));
        EXPECT_EQ(1, log.Count(u"JDFTicket::insertBrightnessContrast",
                               u"Brightness is inserted as: 'ColorCorrectionParams::AdjustLightness' = "));
        EXPECT_EQ(1, log.Count(u"JDFTicket::insertBrightnessContrast",
                               u"Contrast is inserted as: 'ColorCorrectionParams::AdjustContrast' = "));
        // Its partial product follows it in the pool.
        const std::string product = g.Product(JDFPROCESS_COLORCORRECTION);
        EXPECT_EQ(1u, g.Count(kPool + "j:ColorCorrectionParams/following-sibling::*[1][self::j:Component][@ID='" +
                              product + "'][@ComponentType='PartialProduct']"));
        EXPECT_EQ("rRef=" + id + " Usage=Input", Attrs(g.One("//j:ResourceLinkPool/j:ColorCorrectionParamsLink")));
    }
}

TEST_F(ColourResourcesTest, ColourCorrectionNeedsPresetsOrAChangedLevel) {
    Set<CDataTypeEnableBrightnessContrast>([](auto& v) { v.m_bEnableBrightnessContrast = 1; });
    {
        const Generated g = GenerateTicket();
        EXPECT_EQ(-1, g.ticket->GetProcessNumber(JDFPROCESS_COLORCORRECTION));
        EXPECT_EQ(0u, g.Count("//j:ColorCorrectionParams"));
        EXPECT_EQ(0u, g.Count("//j:ColorCorrectionParamsLink"));
    }
    // Presets alone: their mapping and name, and an empty operation whose
    // levels are the printer's.
    Set<CDataTypeEnableColourPreSets>([](auto& v) { v.m_bEnableColourPreSets = 1; });
    Set<CDataTypeColourMode>([](auto& v) { v.m_strColourMode.Set(u"Photo"); });
    Set<CDataTypeSpotColour>([](auto& v) { v.m_eSpotColourMatching = 1; });
    LogCapture log;
    const Generated g = GenerateTicket();
    EXPECT_EQ("xyl:MappingSelection=UsePDLValues xyl:ColorPresetName=Photo",
              Tail(g.One(kPool + "j:ColorCorrectionParams")));
    EXPECT_EQ("", Attrs(g.One(kPool + "j:ColorCorrectionParams/j:ColorCorrectionOp")));
    EXPECT_TRUE(log.Has(u"JDFTicket::insertBrightnessContrast",
                        u"PrinterDefault is used for 'Brightness', noting is inserted in JDF-ticket"));
    EXPECT_TRUE(log.Has(u"JDFTicket::insertBrightnessContrast",
                        u"PrinterDefault is used for 'Contrast', noting is inserted in JDF-ticket"));
}

TEST_F(ColourResourcesTest, ColourSpaceConversionTagsAndConvertsBySourceProfile) {
    Set<CDataTypeEnableColourPreSets>([](auto& v) { v.m_bEnableColourPreSets = 1; });
    Set<CDataTypeColourManagement>([](auto& v) { v.m_eColourManagement = 2; });
    Set<CDataTypeSpotColour>([](auto& v) {
        v.m_eSpotColourMatching = 0;
        v.m_strColorMappingGroupName.Set(u"Corporate");
    });
    Set<CDataTypeICCWorkflow>([](auto& v) {
        v.m_strRgbSourceProfile.Set(u"None");
        v.m_bRgbOverrule = 1;
        v.m_strCmykSourceProfile.Set(u"FOGRA39_Coated");
        v.m_bCmykOverrule = 0;
        v.m_eCmykRenderingIntent = 3;
    });
    const Generated g = GenerateTicket();
    const std::string resource = kPool + "j:ColorSpaceConversionParams";
    EXPECT_EQ("ID=" + g.Id(JDFPROCESS_COLORSPACECONVERSION), Attrs(g.One(resource)));
    const auto children = g.Query(resource + "/*");
    ASSERT_EQ(5u, children.size());
    EXPECT_EQ("GeneralID IDUsage=xyl:EnhancedColorRendering IDValue=Off", children[0].name + " " + Attrs(children[0]));
    EXPECT_EQ("GeneralID IDUsage=xyl:ColorMappingGroup IDValue=Corporate", children[1].name + " " + Attrs(children[1]));
    EXPECT_EQ("SourceCS=RGB Operation=Untag", Attrs(children[2]));
    EXPECT_EQ("SourceCS=CMYK Operation=Tag", Attrs(children[3]));
    EXPECT_EQ("Operation=Convert RenderingIntent=AbsoluteColorimetric SourceCS=CMYK", Attrs(children[4]));
    EXPECT_EQ(0u, g.Count(resource + "/j:ColorSpaceConversionOp[1]/*"));
    EXPECT_EQ("ResourceUsage=SourceProfile MimeType=application/vnd.iccprofile URL=urn:icc:FOGRA39_Coated",
              Attrs(g.One(resource + "/j:ColorSpaceConversionOp[2]/j:FileSpec")));
    EXPECT_EQ(std::vector<std::string>(), g.doc->DanglingReferences());
}

TEST_F(ColourResourcesTest, UntaggedSourceWithoutOverruleIsTaggedNone) {
    Set<CDataTypeEnableColourPreSets>([](auto& v) { v.m_bEnableColourPreSets = 1; });
    Set<CDataTypeICCWorkflow>([](auto& v) {
        v.m_strRgbSourceProfile.Set(u"sRGB");
        v.m_bRgbOverrule = 1;
        v.m_eRgbRenderingIntent = 1;
        v.m_strCmykSourceProfile.Set(u"None");
        v.m_bCmykOverrule = 0;
    });
    const Generated g = GenerateTicket();
    const auto ops = g.Query(kPool + "j:ColorSpaceConversionParams/j:ColorSpaceConversionOp");
    ASSERT_EQ(3u, ops.size());
    EXPECT_EQ("SourceCS=RGB Operation=Retag", Attrs(ops[0]));
    EXPECT_EQ("Operation=Convert RenderingIntent=RelativeColorimetric SourceCS=RGB", Attrs(ops[1]));
    EXPECT_EQ("SourceCS=CMYK Operation=Tag", Attrs(ops[2]));
    const auto files = g.Query(kPool + "j:ColorSpaceConversionParams/j:ColorSpaceConversionOp/j:FileSpec");
    ASSERT_EQ(2u, files.size());
    EXPECT_EQ("urn:icc:sRGB", files[0].Attr("URL"));
    EXPECT_EQ("urn:icc:None", files[1].Attr("URL"));
    // Presets also ask for trapping, whose no-op follows the slim text.
    EXPECT_EQ("ID=" + g.Id(JDFPROCESS_TRAPPING) + " Class=Parameter Status=Available NoOp=true",
              Attrs(g.One(kPool + "j:TrappingDetails")));
}

// Profile names are texts, not URIs: what a URI may not hold is
// percent-encoded, so that the schema takes the URL.
TEST_F(ColourResourcesTest, ProfileNamesArePercentEncodedInTheirUrl) {
    const struct {
        const char16_t* name;
        const char* url;
    } cases[] = {
        {u"Profile 100%", "urn:icc:Profile%20100%25"},
        {u"a%41b", "urn:icc:a%2541b"},
        {u"<x>\"{y}\"|\\^`#?[z]", "urn:icc:%3Cx%3E%22%7By%7D%22%7C%5C%5E%60%23%3F%5Bz%5D"},
        {u"tab\there", "urn:icc:tab%09here"},
        {u"ISO-Coated_v2(300%);+ok:@/~!$&'*,=", "urn:icc:ISO-Coated_v2(300%25);+ok:@/~!$&'*,="},
        {u"Profil f\u00fcr Bl\u00e4tter", "urn:icc:Profil%20f\xc3\xbcr%20Bl\xc3\xa4tter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        DataStorage::ReleaseInstance();
        Set<CDataTypeEnableColourPreSets>([](auto& v) { v.m_bEnableColourPreSets = 1; });
        Set<CDataTypeICCWorkflow>([&](auto& v) {
            v.m_strRgbSourceProfile.Set(c.name);
            v.m_bRgbOverrule = 0;
            v.m_strCmykSourceProfile.Set(u"None");
            v.m_bCmykOverrule = 1;
        });
        const Generated g = GenerateTicket();
        const auto files = g.Query(kPool + "j:ColorSpaceConversionParams/j:ColorSpaceConversionOp/j:FileSpec");
        ASSERT_EQ(1u, files.size());
        EXPECT_EQ(c.url, files[0].Attr("URL"));
        // The schema takes the URL (the resource around it, written without
        // Class and Status, is not looked at here).
        const std::string errors = SchemaErrors(g.text);
        EXPECT_EQ(std::string::npos, errors.find("attribute 'URL'")) << errors;
    }
}

TEST_F(ColourResourcesTest, ScreeningSelectorsByScreenKind) {
    const struct {
        uint32_t kind, general, text, graphics;
        std::vector<std::string> selectors;  // empty: no screening process
    } cases[] = {
        {1, 1, 6, 6, {}},
        {5, 0, 7, 7, {"ScreeningFamily=Resolution SourceObjects=All"}},
        {5, 0, 6, 8,
         {"ScreeningFamily=ErrorDiffusion SourceObjects=ImagePhotographic ImageScreenShot LineArt SmoothShades",
          "ScreeningFamily=Gradation SourceObjects=Text"}},
        {3, 3, 6, 6, {"Frequency=200 ScreeningType=AM SpotFunction=Line"}},
        {3, 5, 6, 6, {"Frequency=125 ScreeningType=AM SpotFunction=SimpleDot"}},
        {4, 13, 6, 6, {"Frequency=141 ScreeningType=AM"}},
        // The printer's own screen: nothing to describe, and nothing linked.
        {4, 9, 6, 6, {}},
    };
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        Set<CDataTypeHalftone>([&](auto& v) {
            v.m_eScreenSet = c.kind;
            v.m_eScreen = c.general;
            v.m_eTextScreen = c.text;
            v.m_eGraphicsScreen = c.graphics;
        });
        const Generated g = GenerateTicket();
        EXPECT_EQ(std::vector<std::string>(), g.doc->DanglingReferences()) << c.kind << "/" << c.general;
        if (c.selectors.empty()) {
            EXPECT_EQ(-1, g.ticket->GetProcessNumber(JDFPROCESS_SCREENING));
            EXPECT_EQ(0u, g.Count("//j:ScreeningParams") + g.Count("//j:ScreeningParamsLink"));
            continue;
        }
        EXPECT_EQ("ID=" + g.Id(JDFPROCESS_SCREENING) + " Class=Parameter Status=Incomplete",
                  Attrs(g.One(kPool + "j:ScreeningParams")));
        std::vector<std::string> selectors;
        for (const auto& e : g.Query(kPool + "j:ScreeningParams/j:ScreenSelector")) selectors.push_back(Attrs(e));
        EXPECT_EQ(c.selectors, selectors) << c.kind << "/" << c.general;
        EXPECT_EQ(1u, g.Count("//j:ResourceLinkPool/j:ScreeningParamsLink[@rRef='" + g.Id(JDFPROCESS_SCREENING) + "']"));
    }
}

}  // namespace
