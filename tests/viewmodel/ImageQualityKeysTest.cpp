// Image quality keys: words in and out with what each stores, brightness
// and contrast in tenths, the halftone screens read by screen set and
// written by word, and the two device-default keys.
#include <gtest/gtest.h>

#include <string>

#include "KeyNames.h"
#include "KeyRowTable.h"

class ImageQualityKeysTest : public KeyRowTest {
protected:
    static void SeedHalftone(uint32_t set, uint32_t screen, uint32_t text = 6, uint32_t graphics = 6) {
        Seed<CDataTypeHalftone>([=](CDataTypeHalftone& v) {
            v.m_eScreenSet = set;
            v.m_eScreen = screen;
            v.m_eTextScreen = text;
            v.m_eGraphicsScreen = graphics;
        });
    }
};

TEST_F(ImageQualityKeysTest, WordsInAndOut) {
    auto conversion = [] { return (long long)Read<CDataTypeColor>().m_eColorConversion; };
    auto brightFlag = [] { return (long long)Read<CDataTypeBrightness>().m_bUsePrinterDefault; };
    auto brightLevel = [] { return (long long)Read<CDataTypeBrightness>().m_iLevel; };
    auto contrastFlag = [] { return (long long)Read<CDataTypeContrast>().m_bUsePrinterDefault; };
    auto contrastLevel = [] { return (long long)Read<CDataTypeContrast>().m_iLevel; };
    auto resolution = [] { return (long long)Read<CDataTypeResolution>().m_eResolution; };
    auto fattening = [] { return (long long)Read<CDataTypeFattening>().m_eFattening; };
    auto smoothing = [] { return (long long)Read<CDataTypeImageSmoothing>().m_eImageSmoothing; };
    auto management = [] { return (long long)Read<CDataTypeColourManagement>().m_eColourManagement; };
    auto lineWidth = [] { return (long long)Read<CDataTypeMinLineWidthAdjustment>().m_eMinLineWidth; };

    auto seedConversion = [](uint32_t v) {
        return [v] { Seed<CDataTypeColor>([v](CDataTypeColor& o) { o.m_eColorConversion = v; }); };
    };
    auto seedBrightness = [](int32_t level, uint8_t flag) {
        return [level, flag] {
            Seed<CDataTypeBrightness>([level, flag](CDataTypeBrightness& o) {
                o.m_iLevel = level;
                o.m_bUsePrinterDefault = flag;
            });
        };
    };
    auto seedResolution = [](uint32_t v) {
        return [v] { Seed<CDataTypeResolution>([v](CDataTypeResolution& o) { o.m_eResolution = v; }); };
    };
    auto seedFattening = [](uint32_t v) {
        return [v] { Seed<CDataTypeFattening>([v](CDataTypeFattening& o) { o.m_eFattening = v; }); };
    };

    RunRows({
        {vmkey::kColorConversion, u"By application", true, conversion, 0, u"By application"},
        {vmkey::kColorConversion, u"By printer", true, conversion, 1, u"By printer", seedConversion(0)},
        // kept
        {vmkey::kColorConversion, u"by printer", true, conversion, 0, u"By application", seedConversion(0)},
        {vmkey::kColorConversion, u"", true, conversion, 7, u"By application", seedConversion(7)},

        {vmkey::kBrightness, u"BrightnessCustom", true, brightFlag, 0, u"BrightnessCustom"},
        {vmkey::kBrightness, u"BrightnessDefault", true, brightFlag, 1, u"BrightnessDefault", seedBrightness(0, 0)},
        {vmkey::kBrightness, u"Custom", true, brightFlag, 0, u"BrightnessCustom", seedBrightness(0, 0)},
        {vmkey::kBrightness, u"Custom", true, brightFlag, 5, u"BrightnessDefault", seedBrightness(0, 5)},

        {vmkey::kBrightnessValue, u"-5", true, brightLevel, -50, u"-5"},
        {vmkey::kBrightnessValue, u"10", true, brightLevel, 100, u"10"},
        {vmkey::kBrightnessValue, u"7 points", true, brightLevel, 70, u"7"},
        {vmkey::kBrightnessValue, u"abc", true, brightLevel, 0, u"0", seedBrightness(30, 0)},
        // beyond the level's range (-10 to 10 shown): refused, the level stays
        {vmkey::kBrightnessValue, u"-25", false, brightLevel, 30, u"3", seedBrightness(30, 0)},
        {vmkey::kBrightnessValue, u"11", false, brightLevel, 30, u"3", seedBrightness(30, 0)},
        {vmkey::kBrightnessValue, u"-11", false, brightLevel, -40, u"-4", seedBrightness(-40, 0)},
        {vmkey::kBrightnessValue, u"99999999999", false, brightLevel, 30, u"3", seedBrightness(30, 0)},
        {vmkey::kBrightnessValue, u"-10", true, brightLevel, -100, u"-10", seedBrightness(30, 0)},
        {vmkey::kContrastValue, u"15", false, contrastLevel, 0, u"0"},
        {vmkey::kContrastValue, u"10", true, contrastLevel, 100, u"10"},
        // tenths are cut toward zero when shown
        {vmkey::kBrightnessValue, u"x", true, brightLevel, 0, u"0", seedBrightness(-35, 0)},

        {vmkey::kContrast, u"ContrastCustom", true, contrastFlag, 0, u"ContrastCustom"},
        {vmkey::kContrast, u"BrightnessCustom", true, contrastFlag, 1, u"ContrastDefault"},
        {vmkey::kContrastValue, u"-10", true, contrastLevel, -100, u"-10"},

        {vmkey::kResolution, u"300 x 300", true, resolution, 1, u"300 x 300"},
        {vmkey::kResolution, u"600 x 600", true, resolution, 2, u"600 x 600"},
        {vmkey::kResolution, u"600 x 1200", true, resolution, 3, u"600 x 1200"},
        {vmkey::kResolution, u"1200 x 1200", true, resolution, 4, u"1200 x 1200"},
        {vmkey::kResolution, u"600 x 2400", true, resolution, 5, u"600 x 2400"},
        {vmkey::kResolution, u"Default", true, resolution, 0, u"Default", seedResolution(4)},
        // kept
        {vmkey::kResolution, u"600x600", true, resolution, 1, u"300 x 300", seedResolution(1)},
        {vmkey::kResolution, u"Default", true, resolution, 0, u"Default", seedResolution(9)},
        {vmkey::kResolution, u"", true, resolution, 9, u"", seedResolution(9)},

        {vmkey::kFattening, u"On", true, fattening, 1, u"On"},
        {vmkey::kFattening, u"Off", true, fattening, 2, u"Off"},
        {vmkey::kFattening, u"Default", true, fattening, 0, u"Default", seedFattening(2)},
        {vmkey::kFattening, u"off", true, fattening, 2, u"Off", seedFattening(2)},
        {vmkey::kImageSmoothing, u"Off", true, smoothing, 2, u"Off"},
        {vmkey::kImageSmoothing, u"on", true, smoothing, 0, u"Default"},
        {vmkey::kColourManagement, u"On", true, management, 1, u"On"},
        {vmkey::kColourManagement, u"Enabled", true, management, 0, u"Default"},

        {vmkey::kMinimumLineWidth, u"On", true, lineWidth, 1, u"On"},
        {vmkey::kMinimumLineWidth, u"Normal", true, lineWidth, 2, u"Normal"},
        {vmkey::kMinimumLineWidth, u"Light", true, lineWidth, 3, u"Light"},
        {vmkey::kMinimumLineWidth, u"Off", true, lineWidth, 4, u"Off"},
        {vmkey::kMinimumLineWidth, u"Heavy", true, lineWidth, 0, u"Default"},
    });
}

TEST_F(ImageQualityKeysTest, HalftoneReadsBySetAndWritesByWord) {
    struct Case {
        uint32_t set, screen;  // seeded
        const char* key;
        const char16_t* word;
        uint32_t stored;            // the addressed screen afterwards
        const char16_t* readBack;   // the key's text afterwards
    };
    const Case cases[] = {
        {1, 1, vmkey::kHalftone, u"Halftone3Fine", 0, u"Halftone3Fine"},
        {1, 0, vmkey::kHalftone, u"Halftone3Coarse", 2, u"Halftone3Coarse"},
        {0, 0, vmkey::kHalftone, u"HalftonePro85lpi196values", 2, u"HalftonePro85lpi196values"},
        {3, 3, vmkey::kHalftone, u"Halftone125lpiDots", 5, u"Halftone125lpiDots"},
        {4, 9, vmkey::kHalftone, u"Halftone141lpi", 13, u"Halftone141lpi"},
        // a word of another set: its value is stored and read in this set
        {2, 0, vmkey::kHalftone, u"Halftone3Coarse", 2, u"Halftone5Normal"},
        // ... and a value this set cannot hold is corrected by the value
        {1, 0, vmkey::kHalftone, u"Halftone141lpi", 1, u"Halftone3Normal"},
        // words outside every set keep the screen
        {2, 4, vmkey::kHalftone, u"Coarse", 4, u"Halftone5Coarse"},
        {2, 4, vmkey::kHalftone, u"halftone5fine", 4, u"Halftone5Coarse"},
        // set 5: the general screen has no word there, and the value keeps it
        {5, 1, vmkey::kHalftone, u"Halftone3Fine", 1, u""},
        {5, 1, vmkey::kHalftoneText, u"HalftoneFine", 7, u"HalftoneFine"},
        {5, 1, vmkey::kHalftoneGraphics, u"HalftoneVeryFine", 8, u"HalftoneVeryFine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " <- " + Narrow(c.word) + " in set " + std::to_string(c.set));
        FreshStore();
        SeedHalftone(c.set, c.screen);
        EXPECT_TRUE(Store().SetValues({{c.key, c.word}}));
        const CDataTypeHalftone h = Read<CDataTypeHalftone>();
        const std::string key = c.key;
        const uint32_t addressed = key == vmkey::kHalftoneText       ? h.m_eTextScreen
                                   : key == vmkey::kHalftoneGraphics ? h.m_eGraphicsScreen
                                                                      : h.m_eScreen;
        EXPECT_EQ(addressed, c.stored);
        EXPECT_EQ(h.m_eScreenSet, c.set);
        EXPECT_EQ(TextOf(c.key), c.readBack);
    }
    // The three keys read their own screens.
    FreshStore();
    SeedHalftone(5, 1, 8, 6);
    EXPECT_EQ(TextOf(vmkey::kHalftoneText), u"HalftoneVeryFine");
    EXPECT_EQ(TextOf(vmkey::kHalftoneGraphics), u"HalftoneCoarse");
}

TEST_F(ImageQualityKeysTest, DeviceDefaultsCompareWithAndReturnToTheDefaultCopy) {
    EXPECT_EQ(TextOf(vmkey::kHalftoneDeviceDefault), u"true");
    EXPECT_EQ(TextOf(vmkey::kResolutionDeviceDefault), u"true");

    // The printer's defaults: set 5 with its two screens, 1200 dpi.
    CDataTypeHalftone halftoneDefault;
    halftoneDefault.m_eScreenSet = 5;
    halftoneDefault.m_eTextScreen = 7;
    halftoneDefault.m_eGraphicsScreen = 8;
    Store().SetDefault(ItemId::Halftone, halftoneDefault);
    CDataTypeResolution resolutionDefault;
    resolutionDefault.m_eResolution = 4;
    Store().SetDefault(ItemId::Resolution, resolutionDefault);
    EXPECT_EQ(TextOf(vmkey::kHalftoneDeviceDefault), u"false");
    EXPECT_EQ(TextOf(vmkey::kResolutionDeviceDefault), u"false");

    // Words other than "true" keep the settings.
    EXPECT_TRUE(Store().SetValues({{vmkey::kHalftoneDeviceDefault, u"True"}, {vmkey::kResolutionDeviceDefault, u"1"}}));
    EXPECT_EQ(Read<CDataTypeHalftone>().m_eScreenSet, 1u);
    EXPECT_EQ(Read<CDataTypeResolution>().m_eResolution, 0u);

    EXPECT_TRUE(Store().SetValues({{vmkey::kHalftoneDeviceDefault, u"true"}, {vmkey::kResolutionDeviceDefault, u"true"}}));
    EXPECT_EQ(Read<CDataTypeHalftone>().m_eScreenSet, 5u);
    EXPECT_EQ(Read<CDataTypeHalftone>().m_eTextScreen, 7u);
    EXPECT_EQ(Read<CDataTypeResolution>().m_eResolution, 4u);
    EXPECT_EQ(TextOf(vmkey::kHalftoneDeviceDefault), u"true");
    EXPECT_EQ(TextOf(vmkey::kResolutionDeviceDefault), u"true");

    // In set 5 both screens count; the general screen does not.
    SeedHalftone(5, 2, 7, 6);
    EXPECT_EQ(TextOf(vmkey::kHalftoneDeviceDefault), u"false");
    SeedHalftone(5, 2, 7, 8);
    EXPECT_EQ(TextOf(vmkey::kHalftoneDeviceDefault), u"true");
}
