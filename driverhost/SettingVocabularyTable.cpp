#include "SettingVocabularyTable.h"

namespace driverhost {

namespace {

using Kind = SettingVocabulary::Kind;

// Word sets, shared by the keys that offer the same words.

const char16_t* const kWords0[] = {u"Portrait", u"Landscape", nullptr};
const char16_t* const kWords1[] = {u"Long edge", u"Short edge", nullptr};
const char16_t* const kWords2[] = {u"Normal", u"Multiple up", u"Same Up", u"Same Up flipped", u"Booklet", nullptr};
const char16_t* const kWords3[] = {u"1-up", u"2-up", u"4-up", u"6-up", u"9-up", u"16-up", nullptr};
const char16_t* const kWords4[] = {u"Left", u"Top", u"Right", u"Bottom", nullptr};
const char16_t* const kWords5[] = {u"simplex", u"duplex", u"as in document", nullptr};
const char16_t* const kWords6[] = {u"true", u"false", nullptr};
const char16_t* const kWords7[] = {u"Manual", u"Fit To Papersize", u"100%", nullptr};
const char16_t* const kWords8[] = {u"Yes", u"No", nullptr};
const char16_t* const kWords9[] = {u"Rotate180On", u"Rotate180Off", nullptr};
const char16_t* const kWords10[] = {u"Printer default media", u"Media catalog", u"Custom media", nullptr};
const char16_t* const kWords11[] = {u"Front: Yes", u"Front: No", nullptr};
const char16_t* const kWords12[] = {u"Back: Yes", u"Back: No", nullptr};
const char16_t* const kWords13[] = {u"None", u"Front", u"Back", u"Both", u"Empty", nullptr};
const char16_t* const kWords14[] = {u"MediaSizeOther", u"MediaSizeExplicit", nullptr};
const char16_t* const kWords15[] = {u"Media Size Policy As Document Size", u"Media Size Policy As MediaCatalog Size", u"Media Size Policy Explicit", nullptr};
const char16_t* const kWords16[] = {u"Printer Default", u"Independent", u"Back As Front", u"Back Mirrors Front", u"Individual Pages", u"Cover And Body", nullptr};
const char16_t* const kWords17[] = {u"CenterAlignment", u"LeftAlignment", u"RightAlignment", u"SpineAlignment", nullptr};
const char16_t* const kWords18[] = {u"CenterAlignment", u"TopAlignment", u"BottomAlignment", u"SpineAlignment", nullptr};
const char16_t* const kWords19[] = {u"By printer", u"By application", nullptr};
const char16_t* const kWords20[] = {u"BrightnessDefault", u"BrightnessCustom", nullptr};
const char16_t* const kWords21[] = {u"ContrastDefault", u"ContrastCustom", nullptr};
const char16_t* const kWords22[] = {u"Default", u"300 x 300", u"600 x 600", u"600 x 1200", u"1200 x 1200", u"600 x 2400", nullptr};
const char16_t* const kWords23[] = {u"Default", u"On", u"Off", nullptr};
const char16_t* const kWords24[] = {u"Default", u"On", u"Normal", u"Light", u"Off", nullptr};
const char16_t* const kWords25[] = {u"BlackAndWhite", u"Color", u"Default", nullptr};
const char16_t* const kWords26[] = {u"On", u"Off", nullptr};
const char16_t* const kWords27[] = {u"Perceptual", u"Relative", u"Saturation", u"Absolute", nullptr};
const char16_t* const kWords28[] = {u"Top", u"Bottom", u"Left", u"Right", nullptr};
const char16_t* const kWords29[] = {u"TopAlignment", u"LeftAlignment", u"CenterAlignment", u"RightAlignment", u"BottomAlignment", nullptr};
const char16_t* const kWords30[] = {u"Enabled", u"Disabled", nullptr};
const char16_t* const kWords31[] = {u"Single", u"Multiple", nullptr};
const char16_t* const kWords32[] = {u"Very light gray", u"Light gray", u"Gray", u"Black", nullptr};
const char16_t* const kWords33[] = {u"Print on background", u"Print on foreground", nullptr};
const char16_t* const kWords34[] = {u"StapleOff", u"StapleOne", u"StapleTwo", u"StapleBooklet", u"StapleAsInDoc", u"StapleTopLeft", u"StapleTopRight", u"StapleBottomLeft", u"StapleBottomRight", u"StapleDualTop", u"StapleDualBottom", u"StapleDualLeft", u"StapleDualRight", u"StapleSaddle", u"StapleSaddleTrim", u"StapleSaddlePress", u"PerfectBindLocationLeft", u"PerfectBindLocationRight", u"PerfectBindLocationTop", u"PerfectBindLocationBottom", nullptr};
const char16_t* const kWords35[] = {u"None", u"n left", u"n right", u"n top", u"n bottom", u"2 left", u"2 right", u"2 top", u"2 bottom", u"3 left", u"3 right", u"3 top", u"3 bottom", u"4 left", u"4 right", u"4 top", u"4 bottom", u"As in document", nullptr};
const char16_t* const kWords36[] = {u"None", u"Multi half-fold", u"Multi tri-fold", u"Gate fold", u"Parallel fold", u"Tri-fold out", u"Tri-fold", u"Half-fold", u"Z-fold", u"Z-fold large sheets only", u"Simple Gate Fold", u"as in document", nullptr};
const char16_t* const kWords37[] = {u"None", u"TrimSize", u"FinishedSize", nullptr};
const char16_t* const kWords38[] = {u"as in document", u"By Set", u"By Page", nullptr};
const char16_t* const kWords39[] = {u"FaceUpDownAuto", u"FaceUpDownDown", u"FaceUpDownUp", nullptr};
const char16_t* const kWords40[] = {u"HeaderUpDownAuto", u"HeaderUpDownDown", u"HeaderUpDownUp", nullptr};
const char16_t* const kWords41[] = {u"FeedEdgeAuto", u"FeedEdgeLef", u"FeedEdgeSef", nullptr};
const char16_t* const kWords42[] = {u"OrderAuto", u"OrderNormal", u"OrderReversed", nullptr};
const char16_t* const kWords43[] = {u"PageOrderFrontToBack", u"PageOrderBackToFront", nullptr};
const char16_t* const kWords44[] = {u"BidiUnConnected", u"BidiConnecting", u"BidiConnected", nullptr};
const char16_t* const kWords45[] = {u"SubstituteWithDeviceFont", u"DownloadAsSoftFont", nullptr};
const char16_t* const kWords46[] = {u"OptimizeForSpeed", u"OptimizeForPortability", u"EncapsulatedPostScript", u"ArchiveFormat", nullptr};
const char16_t* const kWords47[] = {u"Automatic", u"Outline", u"Bitmap", u"NativeTrueType", nullptr};
const char16_t* const kWords48[] = {u"Active", u"Inactive", nullptr};

// "Page programmer used" takes only "No" (back to the default programme);
// the device-default keys take only "true" (back to the printer's default).
const char16_t* const kNoOnly[] = {u"No", nullptr};
const char16_t* const kTrueOnly[] = {u"true", nullptr};

const VocabularyRow kRows[] = {
    {"Document orientation", Kind::Words, kWords0, 0, 0, 0, nullptr},
    {"Paper size", Kind::Any, nullptr, 0, 0, 0, "paperSizes"},
    {"binding edge", Kind::Words, kWords1, 0, 0, 0, nullptr},
    {"Layout", Kind::Words, kWords2, 0, 0, 0, nullptr},
    {"Pages per sheet", Kind::Words, kWords3, 0, 0, 0, nullptr},
    {"Booklet option", Kind::Words, kWords4, 0, 0, 0, nullptr},
    {"Plexity", Kind::Words, kWords5, 0, 0, 0, nullptr},
    {"AsInDocument", Kind::Ignored, nullptr, 0, 0, 0, nullptr},
    {"ScaleType", Kind::Words, kWords7, 0, 0, 0, nullptr},
    {"ScaleFactor", Kind::Integer, nullptr, 1, 1000, 0, nullptr},
    {"Mirrored", Kind::Words, kWords8, 0, 0, 0, nullptr},
    {"Rotate180", Kind::Words, kWords9, 0, 0, 0, nullptr},
    {"Media type used", Kind::Words, kWords10, 0, 0, 0, nullptr},
    {"Media used", Kind::Any, nullptr, 0, 0, 0, "mediaCatalog"},
    {"SelectedMediaJsonString", Kind::Json, nullptr, 0, 0, 0, nullptr},
    {"SelectedFrontCoverMediaJsonString", Kind::Json, nullptr, 0, 0, 0, nullptr},
    {"SelectedBackCoverMediaJsonString", Kind::Json, nullptr, 0, 0, 0, nullptr},
    {"Front cover enabled", Kind::Words, kWords11, 0, 0, 0, nullptr},
    {"Back cover enabled", Kind::Words, kWords12, 0, 0, 0, nullptr},
    {"Front cover print on", Kind::Words, kWords13, 0, 0, 0, nullptr},
    {"Back cover print on", Kind::Words, kWords13, 0, 0, 0, nullptr},
    {"Front cover media", Kind::Any, nullptr, 0, 0, 0, "mediaCatalog"},
    {"Back cover media", Kind::Any, nullptr, 0, 0, 0, "mediaCatalog"},
    {"mediaSizeSelection", Kind::Words, kWords14, 0, 0, 0, nullptr},
    {"MediaSizePolicy", Kind::Words, kWords15, 0, 0, 0, nullptr},
    {"PageProgrammerDataTypeJSONString", Kind::Json, nullptr, 0, 0, 0, nullptr},
    {"SerializedTabCaptionDataType", Kind::Json, nullptr, 0, 0, 0, nullptr},
    {"PageProgrammerEnabled", Kind::Words, kWords8, 0, 0, 0, nullptr},
    {"Page programmer used", Kind::Words, kNoOnly, 0, 0, 0, nullptr},
    {"IsTabDuplexAllowed", Kind::Words, kWords8, 0, 0, 0, nullptr},
    {"IsTabStapleAllowed", Kind::Words, kWords8, 0, 0, 0, nullptr},
    {"Image shift", Kind::Words, kWords16, 0, 0, 0, nullptr},
    {"Front Horizontal Image Shift", Kind::Real, nullptr, 0, 0, 0, nullptr},
    {"Front Vertical Image Shift", Kind::Real, nullptr, 0, 0, 0, nullptr},
    {"Back Horizontal Image Shift", Kind::Real, nullptr, 0, 0, 0, nullptr},
    {"Back Vertical Image Shift", Kind::Real, nullptr, 0, 0, 0, nullptr},
    {"Image Shift Individual Pages page range 1", Kind::PageRange, nullptr, 0, 0, 0, nullptr},
    {"Image Shift Individual Pages page range 2", Kind::PageRange, nullptr, 0, 0, 0, nullptr},
    {"Image Shift Individual Pages page range 3", Kind::PageRange, nullptr, 0, 0, 0, nullptr},
    {"Image Shift Individual Pages page range 4", Kind::PageRange, nullptr, 0, 0, 0, nullptr},
    {"Image Shift Individual Pages page range 5", Kind::PageRange, nullptr, 0, 0, 0, nullptr},
    {"Image Shift Individual Pages page range 6", Kind::PageRange, nullptr, 0, 0, 0, nullptr},
    {"Image Shift Individual Pages page range 7", Kind::PageRange, nullptr, 0, 0, 0, nullptr},
    {"Image Shift Individual Pages page range 8", Kind::PageRange, nullptr, 0, 0, 0, nullptr},
    {"Image Shift Individual Pages page range 9", Kind::PageRange, nullptr, 0, 0, 0, nullptr},
    {"Image Shift Individual Pages page range 10", Kind::PageRange, nullptr, 0, 0, 0, nullptr},
    {"XImageAlignment", Kind::Words, kWords17, 0, 0, 0, nullptr},
    {"YImageAlignment", Kind::Words, kWords18, 0, 0, 0, nullptr},
    {"ColorConversion", Kind::Words, kWords19, 0, 0, 0, nullptr},
    {"Brightness", Kind::Words, kWords20, 0, 0, 0, nullptr},
    {"BrightnessValue", Kind::Integer, nullptr, -10, 10, 0, nullptr},
    {"Contrast", Kind::Words, kWords21, 0, 0, 0, nullptr},
    {"ContrastValue", Kind::Integer, nullptr, -10, 10, 0, nullptr},
    {"HalftoneDeviceDefault", Kind::Words, kTrueOnly, 0, 0, 0, nullptr},
    {"Resolution", Kind::Words, kWords22, 0, 0, 0, nullptr},
    {"ResolutionDeviceDefault", Kind::Words, kTrueOnly, 0, 0, 0, nullptr},
    {"Fattening", Kind::Words, kWords23, 0, 0, 0, nullptr},
    {"Image smoothing", Kind::Words, kWords23, 0, 0, 0, nullptr},
    {"Colour management", Kind::Words, kWords23, 0, 0, 0, nullptr},
    {"Minimum line width", Kind::Words, kWords24, 0, 0, 0, nullptr},
    {"colorPreset", Kind::Any, nullptr, 0, 0, 0, "colorPresets"},
    {"colorTicket", Kind::Words, kWords25, 0, 0, 0, nullptr},
    {"SpotColourMatching", Kind::Words, kWords26, 0, 0, 0, nullptr},
    {"ColorMappingGroupName", Kind::Text, nullptr, 0, 0, 100, "ColorMappingGroup"},
    {"RgbRenderingIntent", Kind::Words, kWords27, 0, 0, 0, nullptr},
    {"CmykRenderingIntent", Kind::Words, kWords27, 0, 0, 0, nullptr},
    {"RgbOverrule", Kind::Words, kWords6, 0, 0, 0, nullptr},
    {"CmykOverrule", Kind::Words, kWords6, 0, 0, 0, nullptr},
    {"RgbSourceProfile", Kind::Text, nullptr, 0, 0, 40, "RgbSourceProfiles"},
    {"CmykSourceProfile", Kind::Text, nullptr, 0, 0, 40, "CmykSourceProfiles"},
    {"ColorBar", Kind::Text, nullptr, 0, 0, 100, "ColorBarList"},
    {"InfoBar", Kind::Text, nullptr, 0, 0, 100, "InfoBarList"},
    {"ColorBarPosition", Kind::Words, kWords28, 0, 0, 0, nullptr},
    {"InfoBarPosition", Kind::Words, kWords28, 0, 0, 0, nullptr},
    {"ColorBarAlignment", Kind::Words, kWords29, 0, 0, 0, nullptr},
    {"InfoBarAlignment", Kind::Words, kWords29, 0, 0, 0, nullptr},
    {"Watermark enabled", Kind::Words, kWords30, 0, 0, 0, nullptr},
    {"Watermark text string", Kind::Text, nullptr, 0, 0, 128, nullptr},
    {"Watermark angle", Kind::Integer, nullptr, -360, 360, 0, nullptr},
    {"Watermark font size", Kind::Integer, nullptr, 1, 1000, 0, nullptr},
    {"Watermark type", Kind::Words, kWords31, 0, 0, 0, nullptr},
    {"Watermark color", Kind::Words, kWords32, 0, 0, 0, nullptr},
    {"Watermark first page only", Kind::Words, kWords8, 0, 0, 0, nullptr},
    {"Watermark position", Kind::Words, kWords33, 0, 0, 0, nullptr},
    {"Binding", Kind::Words, kWords34, 0, 0, 0, nullptr},
    {"SaddlePressStrength", Kind::Integer, nullptr, 0, 10, 0, nullptr},
    {"Punchhole", Kind::Words, kWords35, 0, 0, 0, nullptr},
    {"Folding", Kind::Words, kWords36, 0, 0, 0, nullptr},
    {"First page inside", Kind::Words, kWords26, 0, 0, 0, nullptr},
    {"TrimmingMethod", Kind::Words, kWords37, 0, 0, 0, nullptr},
    {"TrimSizeLongEdge", Kind::Real, nullptr, 0, 0, 0, nullptr},
    {"TrimSizeShortEdge", Kind::Real, nullptr, 0, 0, 0, nullptr},
    {"Sort", Kind::Words, kWords38, 0, 0, 0, nullptr},
    {"OffsetStacked", Kind::Words, kWords8, 0, 0, 0, nullptr},
    {"SeparatorSheet", Kind::Words, kWords8, 0, 0, 0, nullptr},
    {"FaceUpDown", Kind::Words, kWords39, 0, 0, 0, nullptr},
    {"HeaderUpDown", Kind::Words, kWords40, 0, 0, 0, nullptr},
    {"FeedEdge", Kind::Words, kWords41, 0, 0, 0, nullptr},
    {"Order", Kind::Words, kWords42, 0, 0, 0, nullptr},
    {"PageOrder", Kind::Words, kWords43, 0, 0, 0, nullptr},
    {"NumberOfCopies", Kind::Integer, nullptr, 1, 9999, 0, nullptr},
    {"PrintDelivery", Kind::Text, nullptr, 0, 0, 260, "outputLocations"},
    {"JobName", Kind::Text, nullptr, 0, 0, 100, nullptr},
    {"AccountingEnabled", Kind::Words, kWords8, 0, 0, 0, nullptr},
    {"AccountingId", Kind::Text, nullptr, 0, 0, 12, nullptr},
    {"AccountingCostCentre", Kind::Text, nullptr, 0, 0, 40, nullptr},
    {"AccountingCustom", Kind::Text, nullptr, 0, 0, 255, nullptr},
    {"Label", Kind::Text, nullptr, 0, 0, 25, nullptr},
    {"RecipientName", Kind::Text, nullptr, 0, 0, 200, nullptr},
    {"OperatorNote", Kind::Text, nullptr, 0, 0, 200, nullptr},
    {"Destination", Kind::Text, nullptr, 0, 0, 100, "destinations"},
    {"MailBoxName", Kind::Text, nullptr, 0, 0, 100, nullptr},
    {"ComputerName", Kind::Text, nullptr, 0, 0, 100, nullptr},
    {"HostName", Kind::Text, nullptr, 0, 0, 40, nullptr},
    {"EnableSNMP", Kind::Words, kWords8, 0, 0, 0, nullptr},
    {"SNMPCommunityName", Kind::Text, nullptr, 0, 0, 20, nullptr},
    {"BidiConnectionStatus", Kind::Words, kWords44, 0, 0, 0, nullptr},
    {"PrinterLocation", Kind::Text, nullptr, 0, 0, 100, nullptr},
    {"AutoDetect", Kind::Words, kWords8, 0, 0, 0, nullptr},
    {"TTOption", Kind::Words, kWords45, 0, 0, 0, nullptr},
    {"PSOutputOption", Kind::Words, kWords46, 0, 0, 0, nullptr},
    {"TTFontDownloadOption", Kind::Words, kWords47, 0, 0, 0, nullptr},
    {"PrintOptimizations", Kind::Words, kWords30, 0, 0, 0, nullptr},
    {"PostScriptLanguageLevel", Kind::Integer, nullptr, 1, 3, 0, nullptr},
    {"GlobalAccountingDialog", Kind::Words, kWords48, 0, 0, 0, nullptr},
    {"GlobalConstraintDialog", Kind::Words, kWords48, 0, 0, 0, nullptr},
    {"GlobalReplaceMediaDialog", Kind::Words, kWords48, 0, 0, 0, nullptr},
    {"GlobalTemplatePathWarningDialog", Kind::Words, kWords48, 0, 0, 0, nullptr},
    {"GlobalUnicodeConstraintDialog", Kind::Words, kWords48, 0, 0, 0, nullptr},
};

}  // namespace

const VocabularyRow* FindVocabularyRow(const std::string& key) {
    for (const VocabularyRow& row : kRows)
        if (key == row.key) return &row;
    return nullptr;
}

}  // namespace driverhost
