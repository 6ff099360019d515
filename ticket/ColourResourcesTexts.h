// Fixed texts of the interpreting, rendering and colour resources.
#pragma once

namespace colourtext {

// ---- interpreting and rendering ---------------------------------------------------
inline constexpr const char16_t* kInterpretingParams = u"InterpretingParams";
inline constexpr const char16_t* kMinLineWidthAdjustment = u"xyl:MinLineWidthAdjustment";
// By code 1..4.
inline constexpr const char16_t* kMinLineWidthWords[4] = {u"On", u"Normal", u"Light", u"Off"};
inline constexpr const char16_t* kRenderingParams = u"RenderingParams";
inline constexpr const char16_t* kLineTextFattening = u"xyl:LineTextFatteningAdjustment";
inline constexpr const char16_t* kOn = u"On";
inline constexpr const char16_t* kOff = u"Off";
inline constexpr const char16_t* kObjectResolution = u"ObjectResolution";
inline constexpr const char16_t* kAntiAliasing = u"AntiAliasing";
inline constexpr const char16_t* kAntiAlias = u"AntiAlias";
inline constexpr const char16_t* kNone = u"None";
inline constexpr const char16_t* kResolution = u"Resolution";
// By resolution code 1..5.
inline constexpr const char16_t* kResolutions[5] = {u"300 300", u"600 600", u"600 1200", u"1200 1200", u"600 2400"};

// ---- colorant control -------------------------------------------------------------
inline constexpr const char16_t* kColorantControl = u"ColorantControl";
inline constexpr const char16_t* kProcessColorModel = u"ProcessColorModel";
inline constexpr const char16_t* kDeviceCMYK = u"DeviceCMYK";
inline constexpr const char16_t* kDeviceGray = u"DeviceGray";
inline constexpr const char16_t* kSettingsPolicy = u"SettingsPolicy";
inline constexpr const char16_t* kMustHonor = u"MustHonor";

// ---- colour correction ----------------------------------------------------------
inline constexpr const char16_t* kColorCorrectionParams = u"ColorCorrectionParams";
inline constexpr const char16_t* kMappingSelection = u"xyl:MappingSelection";
inline constexpr const char16_t* kUsePDLValues = u"UsePDLValues";
inline constexpr const char16_t* kUseLocalPrinterValues = u"UseLocalPrinterValues";
inline constexpr const char16_t* kColorPresetName = u"xyl:ColorPresetName";
inline constexpr const char16_t* kColorCorrectionOp = u"ColorCorrectionOp";
inline constexpr const char16_t* kAdjustLightness = u"AdjustLightness";
inline constexpr const char16_t* kAdjustContrast = u"AdjustContrast";
inline constexpr const char16_t* kLabelBrightnessContrast = u"JDFTicket::insertBrightnessContrast";
inline constexpr const char16_t* kBrightnessInserted =
    u"Brightness is inserted as: 'ColorCorrectionParams::AdjustLightness' = %s";
inline constexpr const char16_t* kBrightnessDefault =
    u"PrinterDefault is used for 'Brightness', noting is inserted in JDF-ticket";
inline constexpr const char16_t* kContrastInserted =
    u"Contrast is inserted as: 'ColorCorrectionParams::AdjustContrast' = %s";
inline constexpr const char16_t* kContrastDefault =
    u"PrinterDefault is used for 'Contrast', noting is inserted in JDF-ticket";

// ---- colour space conversion ----------------------------------------------------
inline constexpr const char16_t* kColorSpaceConversionParams = u"ColorSpaceConversionParams";
inline constexpr const char16_t* kGeneralID = u"GeneralID";
inline constexpr const char16_t* kIDUsage = u"IDUsage";
inline constexpr const char16_t* kIDValue = u"IDValue";
inline constexpr const char16_t* kEnhancedColorRendering = u"xyl:EnhancedColorRendering";
inline constexpr const char16_t* kColorMappingGroup = u"xyl:ColorMappingGroup";
inline constexpr const char16_t* kColorSpaceConversionOp = u"ColorSpaceConversionOp";
inline constexpr const char16_t* kSourceCS = u"SourceCS";
inline constexpr const char16_t* kRGB = u"RGB";
inline constexpr const char16_t* kCMYK = u"CMYK";
inline constexpr const char16_t* kOperation = u"Operation";
inline constexpr const char16_t* kTag = u"Tag";
inline constexpr const char16_t* kRetag = u"Retag";
inline constexpr const char16_t* kUntag = u"Untag";
inline constexpr const char16_t* kConvert = u"Convert";
inline constexpr const char16_t* kIccUrlPrefix = u"urn:icc:";
inline constexpr const char16_t* kNoProfile = u"None";
inline constexpr const char16_t* kFileSpec = u"FileSpec";
inline constexpr const char16_t* kResourceUsage = u"ResourceUsage";
inline constexpr const char16_t* kSourceProfile = u"SourceProfile";
inline constexpr const char16_t* kMimeType = u"MimeType";
inline constexpr const char16_t* kIccMimeType = u"application/vnd.iccprofile";
inline constexpr const char16_t* kURL = u"URL";
inline constexpr const char16_t* kRenderingIntent = u"RenderingIntent";
inline constexpr const char16_t* kPerceptual = u"Perceptual";
inline constexpr const char16_t* kRelativeColorimetric = u"RelativeColorimetric";
inline constexpr const char16_t* kSaturation = u"Saturation";
inline constexpr const char16_t* kAbsoluteColorimetric = u"AbsoluteColorimetric";

// ---- trapping and screening -------------------------------------------------------
inline constexpr const char16_t* kTrappingDetails = u"TrappingDetails";
inline constexpr const char16_t* kNoOp = u"NoOp";
inline constexpr const char16_t* kTrue = u"true";
inline constexpr const char16_t* kFalse = u"false";
inline constexpr const char16_t* kScreeningParams = u"ScreeningParams";
inline constexpr const char16_t* kIncomplete = u"Incomplete";
inline constexpr const char16_t* kScreenSelector = u"ScreenSelector";
inline constexpr const char16_t* kScreeningFamily = u"ScreeningFamily";
// By screen code 6..8.
inline constexpr const char16_t* kScreeningFamilies[3] = {u"Gradation", u"Resolution", u"ErrorDiffusion"};
inline constexpr const char16_t* kSourceObjects = u"SourceObjects";
inline constexpr const char16_t* kAllObjects = u"All";
inline constexpr const char16_t* kGraphicsObjects = u"ImagePhotographic ImageScreenShot LineArt SmoothShades";
inline constexpr const char16_t* kTextObjects = u"Text";
inline constexpr const char16_t* kFrequency = u"Frequency";
inline constexpr const char16_t* kScreeningType = u"ScreeningType";
inline constexpr const char16_t* kAM = u"AM";
inline constexpr const char16_t* kSpotFunction = u"SpotFunction";
inline constexpr const char16_t* kLine = u"Line";
inline constexpr const char16_t* kSimpleDot = u"SimpleDot";
// By frequency code 10..14.
inline constexpr const char16_t* kFrequencies[5] = {u"85", u"106", u"125", u"141", u"180"};

}  // namespace colourtext
