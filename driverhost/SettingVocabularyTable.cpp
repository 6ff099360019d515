#include "SettingVocabularyTable.h"

namespace driverhost {

namespace {

using Kind = SettingVocabulary::Kind;

// Word sets, shared by the keys that offer the same words.
const char16_t* const kDocumentOrientationWords[] = {u"Portrait", u"Landscape", nullptr};
const char16_t* const kBindingEdgeWords[] = {u"Long edge", u"Short edge", nullptr};
const char16_t* const kLayoutWords[] = {u"Normal", u"Multiple up", u"Same Up", u"Same Up flipped", u"Booklet", nullptr};
const char16_t* const kPagesPerSheetWords[] = {u"1-up", u"2-up", u"4-up", u"6-up", u"9-up", u"16-up", nullptr};
const char16_t* const kBookletOptionWords[] = {u"Left", u"Top", u"Right", u"Bottom", nullptr};
const char16_t* const kPlexityWords[] = {u"simplex", u"duplex", u"as in document", nullptr};
const char16_t* const kTrueFalseWords[] = {u"true", u"false", nullptr};
const char16_t* const kScaleTypeWords[] = {u"Manual", u"Fit To Papersize", u"100%", nullptr};
const char16_t* const kYesNoWords[] = {u"Yes", u"No", nullptr};
const char16_t* const kRotate180Words[] = {u"Rotate180On", u"Rotate180Off", nullptr};
const char16_t* const kMediaTypeUsedWords[] = {u"Printer default media", u"Media catalog", u"Custom media", nullptr};
const char16_t* const kFrontCoverEnabledWords[] = {u"Front: Yes", u"Front: No", nullptr};
const char16_t* const kBackCoverEnabledWords[] = {u"Back: Yes", u"Back: No", nullptr};
const char16_t* const kCoverPrintOnWords[] = {u"None", u"Front", u"Back", u"Both", u"Empty", nullptr};
const char16_t* const kMediaSizeSelectionWords[] = {u"MediaSizeOther", u"MediaSizeExplicit", nullptr};
const char16_t* const kMediaSizePolicyWords[] = {u"Media Size Policy As Document Size",
                                                 u"Media Size Policy As MediaCatalog Size",
                                                 u"Media Size Policy Explicit", nullptr};
const char16_t* const kImageShiftWords[] = {
    u"Printer Default",  u"Independent",    u"Back As Front", u"Back Mirrors Front",
    u"Individual Pages", u"Cover And Body", nullptr};
const char16_t* const kXImageAlignmentWords[] = {u"CenterAlignment", u"LeftAlignment", u"RightAlignment",
                                                 u"SpineAlignment", nullptr};
const char16_t* const kYImageAlignmentWords[] = {u"CenterAlignment", u"TopAlignment", u"BottomAlignment",
                                                 u"SpineAlignment", nullptr};
const char16_t* const kColorConversionWords[] = {u"By printer", u"By application", nullptr};
const char16_t* const kBrightnessWords[] = {u"BrightnessDefault", u"BrightnessCustom", nullptr};
const char16_t* const kContrastWords[] = {u"ContrastDefault", u"ContrastCustom", nullptr};
const char16_t* const kResolutionWords[] = {u"Default",     u"300 x 300",  u"600 x 600", u"600 x 1200",
                                            u"1200 x 1200", u"600 x 2400", nullptr};
const char16_t* const kDefaultOnOffWords[] = {u"Default", u"On", u"Off", nullptr};
const char16_t* const kMinimumLineWidthWords[] = {u"Default", u"On", u"Normal", u"Light", u"Off", nullptr};
const char16_t* const kColorTicketWords[] = {u"BlackAndWhite", u"Color", u"Default", nullptr};
const char16_t* const kOnOffWords[] = {u"On", u"Off", nullptr};
const char16_t* const kRenderingIntentWords[] = {u"Perceptual", u"Relative", u"Saturation", u"Absolute", nullptr};
const char16_t* const kBarPositionWords[] = {u"Top", u"Bottom", u"Left", u"Right", nullptr};
const char16_t* const kBarAlignmentWords[] = {u"TopAlignment",   u"LeftAlignment",   u"CenterAlignment",
                                              u"RightAlignment", u"BottomAlignment", nullptr};
const char16_t* const kEnabledDisabledWords[] = {u"Enabled", u"Disabled", nullptr};
const char16_t* const kWatermarkTypeWords[] = {u"Single", u"Multiple", nullptr};
const char16_t* const kWatermarkColorWords[] = {u"Very light gray", u"Light gray", u"Gray", u"Black", nullptr};
const char16_t* const kWatermarkPositionWords[] = {u"Print on background", u"Print on foreground", nullptr};
const char16_t* const kBindingWords[] = {u"StapleOff",
                                         u"StapleOne",
                                         u"StapleTwo",
                                         u"StapleBooklet",
                                         u"StapleAsInDoc",
                                         u"StapleTopLeft",
                                         u"StapleTopRight",
                                         u"StapleBottomLeft",
                                         u"StapleBottomRight",
                                         u"StapleDualTop",
                                         u"StapleDualBottom",
                                         u"StapleDualLeft",
                                         u"StapleDualRight",
                                         u"StapleSaddle",
                                         u"StapleSaddleTrim",
                                         u"StapleSaddlePress",
                                         u"PerfectBindLocationLeft",
                                         u"PerfectBindLocationRight",
                                         u"PerfectBindLocationTop",
                                         u"PerfectBindLocationBottom",
                                         nullptr};
const char16_t* const kPunchholeWords[] = {u"None",    u"n left",   u"n right",        u"n top",    u"n bottom",
                                           u"2 left",  u"2 right",  u"2 top",          u"2 bottom", u"3 left",
                                           u"3 right", u"3 top",    u"3 bottom",       u"4 left",   u"4 right",
                                           u"4 top",   u"4 bottom", u"As in document", nullptr};
const char16_t* const kFoldingWords[] = {u"None",
                                         u"Multi half-fold",
                                         u"Multi tri-fold",
                                         u"Gate fold",
                                         u"Parallel fold",
                                         u"Tri-fold out",
                                         u"Tri-fold",
                                         u"Half-fold",
                                         u"Z-fold",
                                         u"Z-fold large sheets only",
                                         u"Simple Gate Fold",
                                         u"as in document",
                                         nullptr};
const char16_t* const kTrimmingMethodWords[] = {u"None", u"TrimSize", u"FinishedSize", nullptr};
const char16_t* const kSortWords[] = {u"as in document", u"By Set", u"By Page", nullptr};
const char16_t* const kFaceUpDownWords[] = {u"FaceUpDownAuto", u"FaceUpDownDown", u"FaceUpDownUp", nullptr};
const char16_t* const kHeaderUpDownWords[] = {u"HeaderUpDownAuto", u"HeaderUpDownDown", u"HeaderUpDownUp", nullptr};
const char16_t* const kFeedEdgeWords[] = {u"FeedEdgeAuto", u"FeedEdgeLef", u"FeedEdgeSef", nullptr};
const char16_t* const kOrderWords[] = {u"OrderAuto", u"OrderNormal", u"OrderReversed", nullptr};
const char16_t* const kPageOrderWords[] = {u"PageOrderFrontToBack", u"PageOrderBackToFront", nullptr};
const char16_t* const kBidiConnectionStatusWords[] = {u"BidiUnConnected", u"BidiConnecting", u"BidiConnected", nullptr};
const char16_t* const kTTOptionWords[] = {u"SubstituteWithDeviceFont", u"DownloadAsSoftFont", nullptr};
const char16_t* const kPSOutputOptionWords[] = {u"OptimizeForSpeed", u"OptimizeForPortability",
                                                u"EncapsulatedPostScript", u"ArchiveFormat", nullptr};
const char16_t* const kTTFontDownloadOptionWords[] = {u"Automatic", u"Outline", u"Bitmap", u"NativeTrueType", nullptr};
const char16_t* const kDialogRequestWords[] = {u"Active", u"Inactive", nullptr};

// "Page programmer used" takes only "No" (back to the default programme);
// the device-default keys take only "true" (back to the printer's default).
const char16_t* const kNoOnly[] = {u"No", nullptr};
const char16_t* const kTrueOnly[] = {u"true", nullptr};

const VocabularyRow kRows[] = {
    {"Document orientation", Kind::Words, kDocumentOrientationWords, 0, 0, 0, nullptr},
    {"Paper size", Kind::Any, nullptr, 0, 0, 0, "paperSizes"},
    {"binding edge", Kind::Words, kBindingEdgeWords, 0, 0, 0, nullptr},
    {"Layout", Kind::Words, kLayoutWords, 0, 0, 0, nullptr},
    {"Pages per sheet", Kind::Words, kPagesPerSheetWords, 0, 0, 0, nullptr},
    {"Booklet option", Kind::Words, kBookletOptionWords, 0, 0, 0, nullptr},
    {"Plexity", Kind::Words, kPlexityWords, 0, 0, 0, nullptr},
    {"AsInDocument", Kind::Ignored, nullptr, 0, 0, 0, nullptr},
    {"ScaleType", Kind::Words, kScaleTypeWords, 0, 0, 0, nullptr},
    {"ScaleFactor", Kind::Integer, nullptr, 1, 1000, 0, nullptr},
    {"Mirrored", Kind::Words, kYesNoWords, 0, 0, 0, nullptr},
    {"Rotate180", Kind::Words, kRotate180Words, 0, 0, 0, nullptr},
    {"Media type used", Kind::Words, kMediaTypeUsedWords, 0, 0, 0, nullptr},
    {"Media used", Kind::Any, nullptr, 0, 0, 0, "mediaCatalog"},
    {"SelectedMediaJsonString", Kind::Json, nullptr, 0, 0, 0, nullptr},
    {"SelectedFrontCoverMediaJsonString", Kind::Json, nullptr, 0, 0, 0, nullptr},
    {"SelectedBackCoverMediaJsonString", Kind::Json, nullptr, 0, 0, 0, nullptr},
    {"Front cover enabled", Kind::Words, kFrontCoverEnabledWords, 0, 0, 0, nullptr},
    {"Back cover enabled", Kind::Words, kBackCoverEnabledWords, 0, 0, 0, nullptr},
    {"Front cover print on", Kind::Words, kCoverPrintOnWords, 0, 0, 0, nullptr},
    {"Back cover print on", Kind::Words, kCoverPrintOnWords, 0, 0, 0, nullptr},
    {"Front cover media", Kind::Any, nullptr, 0, 0, 0, "mediaCatalog"},
    {"Back cover media", Kind::Any, nullptr, 0, 0, 0, "mediaCatalog"},
    {"mediaSizeSelection", Kind::Words, kMediaSizeSelectionWords, 0, 0, 0, nullptr},
    {"MediaSizePolicy", Kind::Words, kMediaSizePolicyWords, 0, 0, 0, nullptr},
    {"PageProgrammerDataTypeJSONString", Kind::Json, nullptr, 0, 0, 0, nullptr},
    {"SerializedTabCaptionDataType", Kind::Json, nullptr, 0, 0, 0, nullptr},
    {"PageProgrammerEnabled", Kind::Words, kYesNoWords, 0, 0, 0, nullptr},
    {"Page programmer used", Kind::Words, kNoOnly, 0, 0, 0, nullptr},
    {"IsTabDuplexAllowed", Kind::Words, kYesNoWords, 0, 0, 0, nullptr},
    {"IsTabStapleAllowed", Kind::Words, kYesNoWords, 0, 0, 0, nullptr},
    {"Image shift", Kind::Words, kImageShiftWords, 0, 0, 0, nullptr},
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
    {"XImageAlignment", Kind::Words, kXImageAlignmentWords, 0, 0, 0, nullptr},
    {"YImageAlignment", Kind::Words, kYImageAlignmentWords, 0, 0, 0, nullptr},
    {"ColorConversion", Kind::Words, kColorConversionWords, 0, 0, 0, nullptr},
    {"Brightness", Kind::Words, kBrightnessWords, 0, 0, 0, nullptr},
    {"BrightnessValue", Kind::Integer, nullptr, -10, 10, 0, nullptr},
    {"Contrast", Kind::Words, kContrastWords, 0, 0, 0, nullptr},
    {"ContrastValue", Kind::Integer, nullptr, -10, 10, 0, nullptr},
    {"HalftoneDeviceDefault", Kind::Words, kTrueOnly, 0, 0, 0, nullptr},
    {"Resolution", Kind::Words, kResolutionWords, 0, 0, 0, nullptr},
    {"ResolutionDeviceDefault", Kind::Words, kTrueOnly, 0, 0, 0, nullptr},
    {"Fattening", Kind::Words, kDefaultOnOffWords, 0, 0, 0, nullptr},
    {"Image smoothing", Kind::Words, kDefaultOnOffWords, 0, 0, 0, nullptr},
    {"Colour management", Kind::Words, kDefaultOnOffWords, 0, 0, 0, nullptr},
    {"Minimum line width", Kind::Words, kMinimumLineWidthWords, 0, 0, 0, nullptr},
    {"colorPreset", Kind::Any, nullptr, 0, 0, 0, "colorPresets"},
    {"colorTicket", Kind::Words, kColorTicketWords, 0, 0, 0, nullptr},
    {"SpotColourMatching", Kind::Words, kOnOffWords, 0, 0, 0, nullptr},
    {"ColorMappingGroupName", Kind::Text, nullptr, 0, 0, 100, "ColorMappingGroup"},
    {"RgbRenderingIntent", Kind::Words, kRenderingIntentWords, 0, 0, 0, nullptr},
    {"CmykRenderingIntent", Kind::Words, kRenderingIntentWords, 0, 0, 0, nullptr},
    {"RgbOverrule", Kind::Words, kTrueFalseWords, 0, 0, 0, nullptr},
    {"CmykOverrule", Kind::Words, kTrueFalseWords, 0, 0, 0, nullptr},
    {"RgbSourceProfile", Kind::Text, nullptr, 0, 0, 40, "RgbSourceProfiles"},
    {"CmykSourceProfile", Kind::Text, nullptr, 0, 0, 40, "CmykSourceProfiles"},
    {"ColorBar", Kind::Text, nullptr, 0, 0, 100, "ColorBarList"},
    {"InfoBar", Kind::Text, nullptr, 0, 0, 100, "InfoBarList"},
    {"ColorBarPosition", Kind::Words, kBarPositionWords, 0, 0, 0, nullptr},
    {"InfoBarPosition", Kind::Words, kBarPositionWords, 0, 0, 0, nullptr},
    {"ColorBarAlignment", Kind::Words, kBarAlignmentWords, 0, 0, 0, nullptr},
    {"InfoBarAlignment", Kind::Words, kBarAlignmentWords, 0, 0, 0, nullptr},
    {"Watermark enabled", Kind::Words, kEnabledDisabledWords, 0, 0, 0, nullptr},
    {"Watermark text string", Kind::Text, nullptr, 0, 0, 128, nullptr},
    {"Watermark angle", Kind::Integer, nullptr, -360, 360, 0, nullptr},
    {"Watermark font size", Kind::Integer, nullptr, 1, 1000, 0, nullptr},
    {"Watermark type", Kind::Words, kWatermarkTypeWords, 0, 0, 0, nullptr},
    {"Watermark color", Kind::Words, kWatermarkColorWords, 0, 0, 0, nullptr},
    {"Watermark first page only", Kind::Words, kYesNoWords, 0, 0, 0, nullptr},
    {"Watermark position", Kind::Words, kWatermarkPositionWords, 0, 0, 0, nullptr},
    {"Binding", Kind::Words, kBindingWords, 0, 0, 0, nullptr},
    {"SaddlePressStrength", Kind::Integer, nullptr, 0, 10, 0, nullptr},
    {"Punchhole", Kind::Words, kPunchholeWords, 0, 0, 0, nullptr},
    {"Folding", Kind::Words, kFoldingWords, 0, 0, 0, nullptr},
    {"First page inside", Kind::Words, kOnOffWords, 0, 0, 0, nullptr},
    {"TrimmingMethod", Kind::Words, kTrimmingMethodWords, 0, 0, 0, nullptr},
    {"TrimSizeLongEdge", Kind::Real, nullptr, 0, 0, 0, nullptr},
    {"TrimSizeShortEdge", Kind::Real, nullptr, 0, 0, 0, nullptr},
    {"Sort", Kind::Words, kSortWords, 0, 0, 0, nullptr},
    {"OffsetStacked", Kind::Words, kYesNoWords, 0, 0, 0, nullptr},
    {"SeparatorSheet", Kind::Words, kYesNoWords, 0, 0, 0, nullptr},
    {"FaceUpDown", Kind::Words, kFaceUpDownWords, 0, 0, 0, nullptr},
    {"HeaderUpDown", Kind::Words, kHeaderUpDownWords, 0, 0, 0, nullptr},
    {"FeedEdge", Kind::Words, kFeedEdgeWords, 0, 0, 0, nullptr},
    {"Order", Kind::Words, kOrderWords, 0, 0, 0, nullptr},
    {"PageOrder", Kind::Words, kPageOrderWords, 0, 0, 0, nullptr},
    {"NumberOfCopies", Kind::Integer, nullptr, 1, 9999, 0, nullptr},
    {"PrintDelivery", Kind::Text, nullptr, 0, 0, 260, "outputLocations"},
    {"JobName", Kind::Text, nullptr, 0, 0, 100, nullptr},
    {"AccountingEnabled", Kind::Words, kYesNoWords, 0, 0, 0, nullptr},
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
    {"EnableSNMP", Kind::Words, kYesNoWords, 0, 0, 0, nullptr},
    {"SNMPCommunityName", Kind::Text, nullptr, 0, 0, 20, nullptr},
    {"BidiConnectionStatus", Kind::Words, kBidiConnectionStatusWords, 0, 0, 0, nullptr},
    {"PrinterLocation", Kind::Text, nullptr, 0, 0, 100, nullptr},
    {"AutoDetect", Kind::Words, kYesNoWords, 0, 0, 0, nullptr},
    {"TTOption", Kind::Words, kTTOptionWords, 0, 0, 0, nullptr},
    {"PSOutputOption", Kind::Words, kPSOutputOptionWords, 0, 0, 0, nullptr},
    {"TTFontDownloadOption", Kind::Words, kTTFontDownloadOptionWords, 0, 0, 0, nullptr},
    {"PrintOptimizations", Kind::Words, kEnabledDisabledWords, 0, 0, 0, nullptr},
    {"PostScriptLanguageLevel", Kind::Integer, nullptr, 1, 3, 0, nullptr},
    {"GlobalAccountingDialog", Kind::Words, kDialogRequestWords, 0, 0, 0, nullptr},
    {"GlobalConstraintDialog", Kind::Words, kDialogRequestWords, 0, 0, 0, nullptr},
    {"GlobalReplaceMediaDialog", Kind::Words, kDialogRequestWords, 0, 0, 0, nullptr},
    {"GlobalTemplatePathWarningDialog", Kind::Words, kDialogRequestWords, 0, 0, 0, nullptr},
    {"GlobalUnicodeConstraintDialog", Kind::Words, kDialogRequestWords, 0, 0, 0, nullptr},
};

}  // namespace

const VocabularyRow* FindVocabularyRow(const std::string& key) {
    for (const VocabularyRow& row : kRows)
        if (key == row.key) return &row;
    return nullptr;
}

}  // namespace driverhost
