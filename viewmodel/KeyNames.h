// The names under which a settings user interface reads and writes settings
// (value keys) and fetches or reports lists (list keys). Keys are matched
// whole, exactly and case-sensitively: "MailBoxName" and "MailboxEnabled" are
// two different spellings on purpose, and "binding edge" is lower case.
// Value keys and list keys are separate name spaces ("TonerStatus" is both:
// a summary word as a value, the toner records as a list).
#pragma once

#include <cstddef>

namespace vmkey {
inline constexpr char kContainsTabs[] = "Contains tabs";
inline constexpr char kDocumentOrientation[] = "Document orientation";
inline constexpr char kPaperSize[] = "Paper size";
inline constexpr char kBindingEdge[] = "binding edge";
inline constexpr char kOutputMediaSize[] = "outputMediaSize";
inline constexpr char kMediaSizeSelection[] = "mediaSizeSelection";
inline constexpr char kMediaTypeUsed[] = "Media type used";
inline constexpr char kMediaUsed[] = "Media used";
inline constexpr char kPageProgrammerDataTypeJSONString[] = "PageProgrammerDataTypeJSONString";
inline constexpr char kSerializedTabCaptionDataType[] = "SerializedTabCaptionDataType";
inline constexpr char kSelectedBackCoverMediaJsonString[] = "SelectedBackCoverMediaJsonString";
inline constexpr char kSelectedFrontCoverMediaJsonString[] = "SelectedFrontCoverMediaJsonString";
inline constexpr char kSelectedMediaJsonString[] = "SelectedMediaJsonString";
inline constexpr char kTempMediaJsonString[] = "TempMediaJsonString";
inline constexpr char kFrontCoverEnabled[] = "Front cover enabled";
inline constexpr char kFrontCoverPrintOn[] = "Front cover print on";
inline constexpr char kFrontCoverMedia[] = "Front cover media";
inline constexpr char kBackCoverEnabled[] = "Back cover enabled";
inline constexpr char kBackCoverPrintOn[] = "Back cover print on";
inline constexpr char kBackCoverMedia[] = "Back cover media";
inline constexpr char kPageProgrammerEnabled[] = "PageProgrammerEnabled";
inline constexpr char kPageProgrammerUsed[] = "Page programmer used";
inline constexpr char kAsInDocument[] = "AsInDocument";
inline constexpr char kPlexity[] = "Plexity";
inline constexpr char kLayout[] = "Layout";
inline constexpr char kPagesPerSheet[] = "Pages per sheet";
inline constexpr char kBookletOption[] = "Booklet option";
inline constexpr char kMailBoxName[] = "MailBoxName";
inline constexpr char kComputerName[] = "ComputerName";
inline constexpr char kImageShift[] = "Image shift";
inline constexpr char kFrontHorizontalImageShift[] = "Front Horizontal Image Shift";
inline constexpr char kFrontVerticalImageShift[] = "Front Vertical Image Shift";
inline constexpr char kBackHorizontalImageShift[] = "Back Horizontal Image Shift";
inline constexpr char kBackVerticalImageShift[] = "Back Vertical Image Shift";
inline constexpr char kCoverAndBodyFrontHorizontalImageShift[] = "Cover and Body Front Horizontal Image Shift";
inline constexpr char kCoverAndBodyFrontVerticalImageShift[] = "Cover and Body Front Vertical Image Shift";
inline constexpr char kCoverAndBodyBackHorizontalImageShift[] = "Cover and Body Back Horizontal Image Shift";
inline constexpr char kCoverAndBodyBackVerticalImageShift[] = "Cover and Body Back Vertical Image Shift";
inline constexpr char kImageShiftIndividualPagesPageRange1[] = "Image Shift Individual Pages page range 1";
inline constexpr char kImageShiftIndividualPagesPageRange2[] = "Image Shift Individual Pages page range 2";
inline constexpr char kImageShiftIndividualPagesPageRange3[] = "Image Shift Individual Pages page range 3";
inline constexpr char kImageShiftIndividualPagesPageRange4[] = "Image Shift Individual Pages page range 4";
inline constexpr char kImageShiftIndividualPagesPageRange5[] = "Image Shift Individual Pages page range 5";
inline constexpr char kImageShiftIndividualPagesPageRange6[] = "Image Shift Individual Pages page range 6";
inline constexpr char kImageShiftIndividualPagesPageRange7[] = "Image Shift Individual Pages page range 7";
inline constexpr char kImageShiftIndividualPagesPageRange8[] = "Image Shift Individual Pages page range 8";
inline constexpr char kImageShiftIndividualPagesPageRange9[] = "Image Shift Individual Pages page range 9";
inline constexpr char kImageShiftIndividualPagesPageRange10[] = "Image Shift Individual Pages page range 10";
inline constexpr char kScaleType[] = "ScaleType";
inline constexpr char kScaleFactor[] = "ScaleFactor";
inline constexpr char kMirrored[] = "Mirrored";
inline constexpr char kColorConversion[] = "ColorConversion";
inline constexpr char kBrightness[] = "Brightness";
inline constexpr char kBrightnessValue[] = "BrightnessValue";
inline constexpr char kContrast[] = "Contrast";
inline constexpr char kContrastValue[] = "ContrastValue";
inline constexpr char kHalftone[] = "Halftone";
inline constexpr char kHalftoneText[] = "Halftone text";
inline constexpr char kHalftoneGraphics[] = "Halftone graphics";
inline constexpr char kHalftoneDeviceDefault[] = "HalftoneDeviceDefault";
inline constexpr char kResolution[] = "Resolution";
inline constexpr char kResolutionDeviceDefault[] = "ResolutionDeviceDefault";
inline constexpr char kFattening[] = "Fattening";
inline constexpr char kMinimumLineWidth[] = "Minimum line width";
inline constexpr char kImageSmoothing[] = "Image smoothing";
inline constexpr char kColourManagement[] = "Colour management";
inline constexpr char kColorPreset[] = "colorPreset";
inline constexpr char kColorTicket[] = "colorTicket";
inline constexpr char kSpotColourMatching[] = "SpotColourMatching";
inline constexpr char kColorMappingGroupName[] = "ColorMappingGroupName";
inline constexpr char kColorMappingGroupPresent[] = "ColorMappingGroupPresent";
inline constexpr char kRgbRenderingIntent[] = "RgbRenderingIntent";
inline constexpr char kCmykRenderingIntent[] = "CmykRenderingIntent";
inline constexpr char kRgbOverrule[] = "RgbOverrule";
inline constexpr char kCmykOverrule[] = "CmykOverrule";
inline constexpr char kRgbSourceProfile[] = "RgbSourceProfile";
inline constexpr char kCmykSourceProfile[] = "CmykSourceProfile";
inline constexpr char kWatermarkEnabled[] = "Watermark enabled";
inline constexpr char kWatermarkTextString[] = "Watermark text string";
inline constexpr char kWatermarkAngle[] = "Watermark angle";
inline constexpr char kWatermarkFontSize[] = "Watermark font size";
inline constexpr char kWatermarkType[] = "Watermark type";
inline constexpr char kWatermarkColor[] = "Watermark color";
inline constexpr char kWatermarkFirstPageOnly[] = "Watermark first page only";
inline constexpr char kWatermarkPosition[] = "Watermark position";
inline constexpr char kBinding[] = "Binding";
inline constexpr char kSaddlePressStrength[] = "SaddlePressStrength";
inline constexpr char kPunchhole[] = "Punchhole";
inline constexpr char kFolding[] = "Folding";
inline constexpr char kFirstPageInside[] = "First page inside";
inline constexpr char kTrimmingMethod[] = "TrimmingMethod";
inline constexpr char kTrimSizeLongEdge[] = "TrimSizeLongEdge";
inline constexpr char kTrimSizeShortEdge[] = "TrimSizeShortEdge";
inline constexpr char kSort[] = "Sort";
inline constexpr char kOffsetStacked[] = "OffsetStacked";
inline constexpr char kSeparatorSheet[] = "SeparatorSheet";
inline constexpr char kFaceUpDown[] = "FaceUpDown";
inline constexpr char kHeaderUpDown[] = "HeaderUpDown";
inline constexpr char kFeedEdge[] = "FeedEdge";
inline constexpr char kOrder[] = "Order";
inline constexpr char kRotate180[] = "Rotate180";
inline constexpr char kNumberOfCopies[] = "NumberOfCopies";
inline constexpr char kMailboxEnabled[] = "MailboxEnabled";
inline constexpr char kDestination[] = "Destination";
inline constexpr char kPrintMethod[] = "PrintMethod";
inline constexpr char kColorBarsPresent[] = "ColorBarsPresent";
inline constexpr char kColorBar[] = "ColorBar";
inline constexpr char kColorBarPosition[] = "ColorBarPosition";
inline constexpr char kColorBarAlignment[] = "ColorBarAlignment";
inline constexpr char kInfoBarsPresent[] = "InfoBarsPresent";
inline constexpr char kInfoBar[] = "InfoBar";
inline constexpr char kInfoBarPosition[] = "InfoBarPosition";
inline constexpr char kInfoBarAlignment[] = "InfoBarAlignment";
inline constexpr char kXImageAlignment[] = "XImageAlignment";
inline constexpr char kYImageAlignment[] = "YImageAlignment";
inline constexpr char kPrintDelivery[] = "PrintDelivery";
inline constexpr char kUILanguage[] = "UILanguage";
inline constexpr char kPrinterName[] = "PrinterName";
inline constexpr char kProductName[] = "ProductName";
inline constexpr char kHostName[] = "HostName";
inline constexpr char kEnableSNMP[] = "EnableSNMP";
inline constexpr char kSNMPCommunityName[] = "SNMPCommunityName";
inline constexpr char kPrinterLocation[] = "PrinterLocation";
inline constexpr char kBidiConnectionStatus[] = "BidiConnectionStatus";
inline constexpr char kConfigurationDescription[] = "ConfigurationDescription";
inline constexpr char kAccountingEnabled[] = "AccountingEnabled";
inline constexpr char kAccountingId[] = "AccountingId";
inline constexpr char kAccountingCostCentre[] = "AccountingCostCentre";
inline constexpr char kAccountingCustom[] = "AccountingCustom";
inline constexpr char kLabel[] = "Label";
inline constexpr char kRecipientName[] = "RecipientName";
inline constexpr char kOperatorNote[] = "OperatorNote";
inline constexpr char kTTOption[] = "TTOption";
inline constexpr char kPSOutputOption[] = "PSOutputOption";
inline constexpr char kTTFontDownloadOption[] = "TTFontDownloadOption";
inline constexpr char kPostScriptLanguageLevel[] = "PostScriptLanguageLevel";
inline constexpr char kPrintOptimizations[] = "PrintOptimizations";
inline constexpr char kPageOrder[] = "PageOrder";
inline constexpr char kGlobalAccountingDialog[] = "GlobalAccountingDialog";
inline constexpr char kGlobalConstraintDialog[] = "GlobalConstraintDialog";
inline constexpr char kGlobalUnicodeConstraintDialog[] = "GlobalUnicodeConstraintDialog";
inline constexpr char kGlobalReplaceMediaDialog[] = "GlobalReplaceMediaDialog";
inline constexpr char kGlobalTemplatePathWarningDialog[] = "GlobalTemplatePathWarningDialog";
inline constexpr char kCurrentTemplateName[] = "CurrentTemplateName";
inline constexpr char kCurrentTemplateCustom[] = "CurrentTemplateCustom";
inline constexpr char kCurrentTemplateReadOnly[] = "CurrentTemplateReadOnly";
inline constexpr char kDeviceStatus[] = "DeviceStatus";
inline constexpr char kTonerStatus[] = "TonerStatus";
inline constexpr char kStapleStatus[] = "StapleStatus";
inline constexpr char kJobName[] = "JobName";
inline constexpr char kIterator[] = "Iterator";
inline constexpr char kUnknownMedia[] = "UnknownMedia";
inline constexpr char kReplaceMedia[] = "ReplaceMedia";
inline constexpr char kCoverDialogType[] = "CoverDialogType";
inline constexpr char kPreviewBsideMediaVisible[] = "PreviewBsideMediaVisible";
inline constexpr char kPreviewPagesSwapped[] = "PreviewPagesSwapped";
inline constexpr char kPreviewPagesTumbled[] = "PreviewPagesTumbled";
inline constexpr char kPreviewScaleState[] = "PreviewScaleState";
inline constexpr char kPreviewTilePaperLayout[] = "PreviewTilePaperLayout";
inline constexpr char kAutoDetect[] = "AutoDetect";
inline constexpr char kCurrentPrinterConfiguration[] = "CurrentPrinterConfiguration";
inline constexpr char kPrinterAboutDescription[] = "PrinterAboutDescription";
inline constexpr char kPrinterVersionNumber[] = "PrinterVersionNumber";
inline constexpr char kColorPresetName[] = "ColorPresetName";
inline constexpr char kColorPresetDescription[] = "ColorPresetDescription";
inline constexpr char kBuildNumber[] = "BuildNumber";
inline constexpr char kConfigurationModulesValues[] = "ConfigurationModulesValues";
inline constexpr char kMediaSizePolicy[] = "MediaSizePolicy";
inline constexpr char kIsTabStapleAllowed[] = "IsTabStapleAllowed";
inline constexpr char kIsTabDuplexAllowed[] = "IsTabDuplexAllowed";
inline constexpr char kColorPresetFollow[] = "ColorPresetFollow";

// The key groups, each served by the converters of one area.
enum class KeyGroup {
    Layout,        // orientation, paper, layout, booklet, scaling, preview
    Media,         // media selection, covers, unknown media
    PageProgram,   // page programme and tab captions
    ImageShift,    // image shift and alignment
    ImageQuality,  // colour conversion, brightness, halftone, resolution
    Colour,        // colour presets, colour management, bars
    Watermark,
    Finishing,     // binding, punching, folding, trimming
    Output,        // collation, stacking, delivery, copies
    Job,           // job name, accounting, print method
    Connection,    // printer connection, configuration and status
    PostScript,    // PostScript options, dialog requests, templates
};

// Every value key, in the order of the interface's key table, with whether
// it can be read and written. "MailboxEnabled" is listed for writing but
// always refused, so it counts as not writable here.
struct KeyRow {
    const char* name;
    bool readable;
    bool writable;
    KeyGroup group;  // whose converters serve it
};

inline constexpr KeyRow kAllKeys[] = {
    {kContainsTabs, true, false, KeyGroup::PageProgram},
    {kDocumentOrientation, true, true, KeyGroup::Layout},
    {kPaperSize, true, true, KeyGroup::Layout},
    {kBindingEdge, true, true, KeyGroup::Layout},
    {kOutputMediaSize, true, true, KeyGroup::Media},
    {kMediaSizeSelection, true, true, KeyGroup::Media},
    {kMediaTypeUsed, true, true, KeyGroup::Media},
    {kMediaUsed, true, true, KeyGroup::Media},
    {kPageProgrammerDataTypeJSONString, true, true, KeyGroup::PageProgram},
    {kSerializedTabCaptionDataType, true, true, KeyGroup::PageProgram},
    {kSelectedBackCoverMediaJsonString, true, true, KeyGroup::Media},
    {kSelectedFrontCoverMediaJsonString, true, true, KeyGroup::Media},
    {kSelectedMediaJsonString, true, true, KeyGroup::Media},
    {kTempMediaJsonString, true, true, KeyGroup::Media},
    {kFrontCoverEnabled, true, true, KeyGroup::Media},
    {kFrontCoverPrintOn, true, true, KeyGroup::Media},
    {kFrontCoverMedia, true, true, KeyGroup::Media},
    {kBackCoverEnabled, true, true, KeyGroup::Media},
    {kBackCoverPrintOn, true, true, KeyGroup::Media},
    {kBackCoverMedia, true, true, KeyGroup::Media},
    {kPageProgrammerEnabled, true, true, KeyGroup::PageProgram},
    {kPageProgrammerUsed, true, true, KeyGroup::PageProgram},
    {kAsInDocument, true, true, KeyGroup::Layout},
    {kPlexity, true, true, KeyGroup::Layout},
    {kLayout, true, true, KeyGroup::Layout},
    {kPagesPerSheet, true, true, KeyGroup::Layout},
    {kBookletOption, true, true, KeyGroup::Layout},
    {kMailBoxName, true, true, KeyGroup::Job},
    {kComputerName, true, true, KeyGroup::Job},
    {kImageShift, true, true, KeyGroup::ImageShift},
    {kFrontHorizontalImageShift, true, true, KeyGroup::ImageShift},
    {kFrontVerticalImageShift, true, true, KeyGroup::ImageShift},
    {kBackHorizontalImageShift, true, true, KeyGroup::ImageShift},
    {kBackVerticalImageShift, true, true, KeyGroup::ImageShift},
    {kCoverAndBodyFrontHorizontalImageShift, true, false, KeyGroup::ImageShift},
    {kCoverAndBodyFrontVerticalImageShift, true, false, KeyGroup::ImageShift},
    {kCoverAndBodyBackHorizontalImageShift, true, false, KeyGroup::ImageShift},
    {kCoverAndBodyBackVerticalImageShift, true, false, KeyGroup::ImageShift},
    {kImageShiftIndividualPagesPageRange1, true, true, KeyGroup::ImageShift},
    {kImageShiftIndividualPagesPageRange2, true, true, KeyGroup::ImageShift},
    {kImageShiftIndividualPagesPageRange3, true, true, KeyGroup::ImageShift},
    {kImageShiftIndividualPagesPageRange4, true, true, KeyGroup::ImageShift},
    {kImageShiftIndividualPagesPageRange5, true, true, KeyGroup::ImageShift},
    {kImageShiftIndividualPagesPageRange6, true, true, KeyGroup::ImageShift},
    {kImageShiftIndividualPagesPageRange7, true, true, KeyGroup::ImageShift},
    {kImageShiftIndividualPagesPageRange8, true, true, KeyGroup::ImageShift},
    {kImageShiftIndividualPagesPageRange9, true, true, KeyGroup::ImageShift},
    {kImageShiftIndividualPagesPageRange10, true, true, KeyGroup::ImageShift},
    {kScaleType, true, true, KeyGroup::Layout},
    {kScaleFactor, true, true, KeyGroup::Layout},
    {kMirrored, true, true, KeyGroup::Layout},
    {kColorConversion, true, true, KeyGroup::ImageQuality},
    {kBrightness, true, true, KeyGroup::ImageQuality},
    {kBrightnessValue, true, true, KeyGroup::ImageQuality},
    {kContrast, true, true, KeyGroup::ImageQuality},
    {kContrastValue, true, true, KeyGroup::ImageQuality},
    {kHalftone, true, true, KeyGroup::ImageQuality},
    {kHalftoneText, true, true, KeyGroup::ImageQuality},
    {kHalftoneGraphics, true, true, KeyGroup::ImageQuality},
    {kHalftoneDeviceDefault, true, true, KeyGroup::ImageQuality},
    {kResolution, true, true, KeyGroup::ImageQuality},
    {kResolutionDeviceDefault, true, true, KeyGroup::ImageQuality},
    {kFattening, true, true, KeyGroup::ImageQuality},
    {kMinimumLineWidth, true, true, KeyGroup::ImageQuality},
    {kImageSmoothing, true, true, KeyGroup::ImageQuality},
    {kColourManagement, true, true, KeyGroup::ImageQuality},
    {kColorPreset, true, true, KeyGroup::Colour},
    {kColorTicket, true, true, KeyGroup::Colour},
    {kSpotColourMatching, true, true, KeyGroup::Colour},
    {kColorMappingGroupName, true, true, KeyGroup::Colour},
    {kColorMappingGroupPresent, true, false, KeyGroup::Colour},
    {kRgbRenderingIntent, true, true, KeyGroup::Colour},
    {kCmykRenderingIntent, true, true, KeyGroup::Colour},
    {kRgbOverrule, true, true, KeyGroup::Colour},
    {kCmykOverrule, true, true, KeyGroup::Colour},
    {kRgbSourceProfile, true, true, KeyGroup::Colour},
    {kCmykSourceProfile, true, true, KeyGroup::Colour},
    {kWatermarkEnabled, true, true, KeyGroup::Watermark},
    {kWatermarkTextString, true, true, KeyGroup::Watermark},
    {kWatermarkAngle, true, true, KeyGroup::Watermark},
    {kWatermarkFontSize, true, true, KeyGroup::Watermark},
    {kWatermarkType, true, true, KeyGroup::Watermark},
    {kWatermarkColor, true, true, KeyGroup::Watermark},
    {kWatermarkFirstPageOnly, true, true, KeyGroup::Watermark},
    {kWatermarkPosition, true, true, KeyGroup::Watermark},
    {kBinding, true, true, KeyGroup::Finishing},
    {kSaddlePressStrength, true, true, KeyGroup::Finishing},
    {kPunchhole, true, true, KeyGroup::Finishing},
    {kFolding, true, true, KeyGroup::Finishing},
    {kFirstPageInside, true, true, KeyGroup::Finishing},
    {kTrimmingMethod, true, true, KeyGroup::Finishing},
    {kTrimSizeLongEdge, true, true, KeyGroup::Finishing},
    {kTrimSizeShortEdge, true, true, KeyGroup::Finishing},
    {kSort, true, true, KeyGroup::Output},
    {kOffsetStacked, true, true, KeyGroup::Output},
    {kSeparatorSheet, true, true, KeyGroup::Output},
    {kFaceUpDown, true, true, KeyGroup::Output},
    {kHeaderUpDown, true, true, KeyGroup::Output},
    {kFeedEdge, true, true, KeyGroup::Output},
    {kOrder, true, true, KeyGroup::Output},
    {kRotate180, true, true, KeyGroup::Layout},
    {kNumberOfCopies, true, true, KeyGroup::Output},
    {kMailboxEnabled, true, false, KeyGroup::Job},
    {kDestination, true, true, KeyGroup::Job},
    {kPrintMethod, true, false, KeyGroup::Job},
    {kColorBarsPresent, true, false, KeyGroup::Colour},
    {kColorBar, true, true, KeyGroup::Colour},
    {kColorBarPosition, true, true, KeyGroup::Colour},
    {kColorBarAlignment, true, true, KeyGroup::Colour},
    {kInfoBarsPresent, true, false, KeyGroup::Colour},
    {kInfoBar, true, true, KeyGroup::Colour},
    {kInfoBarPosition, true, true, KeyGroup::Colour},
    {kInfoBarAlignment, true, true, KeyGroup::Colour},
    {kXImageAlignment, true, true, KeyGroup::ImageShift},
    {kYImageAlignment, true, true, KeyGroup::ImageShift},
    {kPrintDelivery, true, true, KeyGroup::Output},
    {kUILanguage, true, true, KeyGroup::Connection},
    {kPrinterName, true, false, KeyGroup::Connection},
    {kProductName, true, true, KeyGroup::Connection},
    {kHostName, true, true, KeyGroup::Connection},
    {kEnableSNMP, true, true, KeyGroup::Connection},
    {kSNMPCommunityName, true, true, KeyGroup::Connection},
    {kPrinterLocation, true, true, KeyGroup::Connection},
    {kBidiConnectionStatus, true, true, KeyGroup::Connection},
    {kConfigurationDescription, true, false, KeyGroup::Connection},
    {kAccountingEnabled, true, true, KeyGroup::Job},
    {kAccountingId, true, true, KeyGroup::Job},
    {kAccountingCostCentre, true, true, KeyGroup::Job},
    {kAccountingCustom, true, true, KeyGroup::Job},
    {kLabel, true, true, KeyGroup::Job},
    {kRecipientName, true, true, KeyGroup::Job},
    {kOperatorNote, true, true, KeyGroup::Job},
    {kTTOption, true, true, KeyGroup::PostScript},
    {kPSOutputOption, true, true, KeyGroup::PostScript},
    {kTTFontDownloadOption, true, true, KeyGroup::PostScript},
    {kPostScriptLanguageLevel, true, true, KeyGroup::PostScript},
    {kPrintOptimizations, true, true, KeyGroup::PostScript},
    {kPageOrder, true, true, KeyGroup::Output},
    {kGlobalAccountingDialog, true, true, KeyGroup::PostScript},
    {kGlobalConstraintDialog, true, true, KeyGroup::PostScript},
    {kGlobalUnicodeConstraintDialog, true, true, KeyGroup::PostScript},
    {kGlobalReplaceMediaDialog, true, true, KeyGroup::PostScript},
    {kGlobalTemplatePathWarningDialog, true, true, KeyGroup::PostScript},
    {kCurrentTemplateName, true, false, KeyGroup::PostScript},
    {kCurrentTemplateCustom, true, false, KeyGroup::PostScript},
    {kCurrentTemplateReadOnly, true, false, KeyGroup::PostScript},
    {kDeviceStatus, true, false, KeyGroup::Connection},
    {kTonerStatus, true, false, KeyGroup::Connection},
    {kStapleStatus, true, false, KeyGroup::Connection},
    {kJobName, true, true, KeyGroup::Job},
    {kIterator, true, true, KeyGroup::Media},
    {kUnknownMedia, true, false, KeyGroup::Media},
    {kReplaceMedia, true, true, KeyGroup::Media},
    {kCoverDialogType, true, false, KeyGroup::Media},
    {kPreviewBsideMediaVisible, true, false, KeyGroup::Layout},
    {kPreviewPagesSwapped, true, false, KeyGroup::Layout},
    {kPreviewPagesTumbled, true, false, KeyGroup::Layout},
    {kPreviewScaleState, true, false, KeyGroup::Layout},
    {kPreviewTilePaperLayout, true, false, KeyGroup::Layout},
    {kAutoDetect, true, true, KeyGroup::Connection},
    {kCurrentPrinterConfiguration, true, true, KeyGroup::Connection},
    {kPrinterAboutDescription, true, false, KeyGroup::Connection},
    {kPrinterVersionNumber, true, false, KeyGroup::Connection},
    {kColorPresetName, true, false, KeyGroup::Colour},
    {kColorPresetDescription, true, false, KeyGroup::Colour},
    {kBuildNumber, true, false, KeyGroup::Connection},
    {kConfigurationModulesValues, true, true, KeyGroup::Connection},
    {kMediaSizePolicy, true, true, KeyGroup::Media},
    {kIsTabStapleAllowed, true, true, KeyGroup::PageProgram},
    {kIsTabDuplexAllowed, true, true, KeyGroup::PageProgram},
    {kColorPresetFollow, false, true, KeyGroup::Colour},
};
inline constexpr std::size_t kKeyCount = sizeof(kAllKeys) / sizeof(kAllKeys[0]);
static_assert(kKeyCount == 171, "171 value keys");

}  // namespace vmkey

// Dynamic-list keys (fetched through TryGetDynamicItems; the status, profile,
// bar, preset, destination and module lists can also be reported through
// TrySetDynamicItems).
namespace vmlist {
inline constexpr char kFilteredMediaCatalog[] = "filteredMediaCatalog";
inline constexpr char kMediaCatalog[] = "mediaCatalog";
inline constexpr char kMediaStatus[] = "MediaStatus";
inline constexpr char kTonerStatus[] = "TonerStatus";
inline constexpr char kStapleStatus[] = "StapleStatus";
inline constexpr char kDeviceStatus[] = "DeviceStatus";
inline constexpr char kDestinations[] = "destinations";
inline constexpr char kColorBarList[] = "ColorBarList";
inline constexpr char kInfoBarList[] = "InfoBarList";
inline constexpr char kOutputLocations[] = "outputLocations";
inline constexpr char kConfigurationModules[] = "ConfigurationModules";
inline constexpr char kTemplates[] = "Templates";
inline constexpr char kPaperSizes[] = "paperSizes";
inline constexpr char kColorPresets[] = "colorPresets";
inline constexpr char kRgbSourceProfiles[] = "RgbSourceProfiles";
inline constexpr char kCmykSourceProfiles[] = "CmykSourceProfiles";
inline constexpr char kColorMappingGroup[] = "ColorMappingGroup";

inline constexpr const char* kAllLists[] = {
    kFilteredMediaCatalog,
    kMediaCatalog,
    kMediaStatus,
    kTonerStatus,
    kStapleStatus,
    kDeviceStatus,
    kDestinations,
    kColorBarList,
    kInfoBarList,
    kOutputLocations,
    kConfigurationModules,
    kTemplates,
    kPaperSizes,
    kColorPresets,
    kRgbSourceProfiles,
    kCmykSourceProfiles,
    kColorMappingGroup,
};
inline constexpr std::size_t kListCount = sizeof(kAllLists) / sizeof(kAllLists[0]);
static_assert(kListCount == 17, "17 list keys");

}  // namespace vmlist
