// The interpreting, rendering and colour resources: InterpretingParams,
// RenderingParams, ColorantControl, ColorCorrectionParams, the colour space
// conversion, trapping and screening.
#include "AllValueTypes.h"
#include "ColourResourcesTexts.h"
#include "DocumentResourcesTexts.h"
#include "JDFTicket.h"
#include "Log.h"
#include "ResourceWriterSupport.h"
#include "ResourceWriters.h"
#include "TicketTexts.h"
#include "XmlMarkup.h"

namespace t = tickettext;
namespace c = colourtext;
using ticketwriter::OpenParameterResource;
using ticketwriter::ReadSetting;

namespace {

bool ColourPresetsEnabled() { return ReadSetting<CDataTypeEnableColourPreSets>().m_bEnableColourPreSets != 0; }
bool BrightnessContrastOffered() {
    return ReadSetting<CDataTypeEnableBrightnessContrast>().m_bEnableBrightnessContrast != 0;
}

// Brightness in steps of ten, -30 to 30.
const char16_t* LightnessStep(int level) {
    if (level < -25) return u"-30";
    if (level < -15) return u"-20";
    if (level < -5) return u"-10";
    if (level < 5) return u"0";
    if (level < 15) return u"10";
    if (level < 25) return u"20";
    return u"30";
}

// Contrast in steps of ten, 0 to 40; a lowered contrast counts as none.
const char16_t* ContrastStep(int level) {
    if (level < 5) return u"0";
    if (level < 15) return u"10";
    if (level < 25) return u"20";
    if (level < 35) return u"30";
    return u"40";
}

// A profile name as the last part of its URL: the characters a URI does not
// take as they are (blanks, controls, "%" itself, delimiters such as "<",
// "#" or "?") become %XX escapes of their code; letters, digits, the
// characters a URI path carries and every non-ASCII character stay.
std::u16string UriText(const std::u16string& text) {
    static const std::u16string kKept = u"-._~!$&'()*+,;=:@/";
    static const char16_t kHex[] = u"0123456789ABCDEF";
    std::u16string out;
    out.reserve(text.size());
    for (char16_t ch : text) {
        const bool alnum = (ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z');
        if (alnum || ch >= 0x80 || kKept.find(ch) != std::u16string::npos) {
            out.push_back(ch);
        } else {
            out.push_back(u'%');
            out.push_back(kHex[(ch >> 4) & 0xF]);
            out.push_back(kHex[ch & 0xF]);
        }
    }
    return out;
}

const char16_t* RenderingIntentWord(uint32_t intent) {
    switch (intent) {
        case 1: return c::kRelativeColorimetric;
        case 2: return c::kSaturation;
        case 3: return c::kAbsoluteColorimetric;
        default: return c::kPerceptual;
    }
}

void WriteGeneralId(XMLMarkup* writer, const std::u16string& usage, const std::u16string& value) {
    writer->StartGroup(c::kGeneralID);
    writer->AddAttrib(c::kIDUsage, usage);
    writer->AddAttrib(c::kIDValue, value);
    writer->EndGroup();
}

// The operations of one source colour space: tagging (or untagging) with
// its profile, then, with a profile, the conversion.
void WriteSourceSpaceOps(XMLMarkup* writer, const char16_t* space, const std::u16string& profile, uint32_t intent,
                         uint32_t overrule) {
    const bool hasProfile = profile != c::kNoProfile;
    std::u16string url;
    const char16_t* operation = c::kTag;
    if (hasProfile) {
        operation = overrule == 0 ? c::kTag : c::kRetag;
        url = c::kIccUrlPrefix + UriText(JdfText(profile));
    } else if (overrule == 0) {
        url = std::u16string(c::kIccUrlPrefix) + c::kNoProfile;
    } else {
        operation = c::kUntag;
    }

    writer->StartGroup(c::kColorSpaceConversionOp);
    writer->AddAttrib(c::kSourceCS, space);
    writer->AddAttrib(c::kOperation, operation);
    if (!url.empty()) {
        writer->StartGroup(c::kFileSpec);
        writer->AddAttrib(c::kResourceUsage, c::kSourceProfile);
        writer->AddAttrib(c::kMimeType, c::kIccMimeType);
        writer->AddAttrib(c::kURL, url);
        writer->EndGroup();
    }
    writer->EndGroup();

    if (!hasProfile) return;
    writer->StartGroup(c::kColorSpaceConversionOp);
    writer->AddAttrib(c::kOperation, c::kConvert);
    writer->AddAttrib(c::kRenderingIntent, RenderingIntentWord(intent));
    writer->AddAttrib(c::kSourceCS, space);
    writer->EndGroup();
}

// Screening describes kinds 3 to 5; kinds 3 and 4 at their printer default
// (code 9) leave the screen to the printer, so no process is described for
// them (the link pool would otherwise name a resource that is not written).
bool ScreeningNeeded(const CDataTypeHalftone& halftone) {
    const uint32_t kind = halftone.m_eScreenSet;
    if (kind == 3 || kind == 4) return halftone.m_eScreen != 9;
    return kind == 5;
}

}  // namespace

bool CJDFTicket::insertInterpretingParams(XMLMarkup* writer) {
    if (!writer) return true;
    writer->StartGroup(c::kInterpretingParams);
    writer->AddAttrib(t::kID, ProcessResourceId(GetProcessNumber(JDFPROCESS_INTERPRETING)));
    writer->AddAttrib(t::kClass, t::kParameter);
    const uint32_t minLineWidth = ReadSetting<CDataTypeMinLineWidthAdjustment>().m_eMinLineWidth;
    if (minLineWidth >= 1 && minLineWidth <= 4)
        writer->AddAttrib(c::kMinLineWidthAdjustment, c::kMinLineWidthWords[minLineWidth - 1]);
    writer->AddAttrib(t::kStatus, t::kAvailable);
    writer->EndGroup();
    return true;
}

bool CJDFTicket::insertRenderingParams(XMLMarkup* writer) {
    if (!writer) return true;
    writer->StartGroup(c::kRenderingParams);
    writer->AddAttrib(t::kID, ProcessResourceId(GetProcessNumber(JDFPROCESS_RENDERING)));
    writer->AddAttrib(t::kClass, t::kParameter);
    const uint32_t fattening = ReadSetting<CDataTypeFattening>().m_eFattening;
    if (fattening == 1 || fattening == 2) writer->AddAttrib(c::kLineTextFattening, fattening == 1 ? c::kOn : c::kOff);
    writer->AddAttrib(t::kStatus, t::kAvailable);

    const uint32_t resolution = ReadSetting<CDataTypeResolution>().m_eResolution;
    const uint32_t smoothing = ReadSetting<CDataTypeImageSmoothing>().m_eImageSmoothing;
    if (resolution != 0 || smoothing != 0) {
        writer->StartGroup(c::kObjectResolution);
        if (smoothing == 1 || smoothing == 2) writer->AddAttrib(c::kAntiAliasing, smoothing == 1 ? c::kAntiAlias : c::kNone);
        if (resolution >= 1 && resolution <= 5) writer->AddAttrib(c::kResolution, c::kResolutions[resolution - 1]);
        writer->EndGroup();
    }
    writer->EndGroup();
    return true;
}

bool CJDFTicket::insertColorantControl(XMLMarkup* writer) {
    const uint32_t colorTicket = ReadSetting<CDataTypeColorTicket>().m_eColorTicket;
    const bool needed = colorTicket != 2;
    if (!writer || !needed) return needed;
    OpenParameterResource(writer, c::kColorantControl, t::kColorantControlRef);
    writer->AddAttrib(c::kProcessColorModel, colorTicket == 1 ? c::kDeviceCMYK : c::kDeviceGray);
    writer->AddAttrib(c::kSettingsPolicy, c::kMustHonor);
    writer->EndGroup();
    return true;
}

bool CJDFTicket::insertColorCorrectionParams(XMLMarkup* writer) {
    const bool presets = ColourPresetsEnabled();
    const bool offered = BrightnessContrastOffered();
    const CDataTypeBrightness brightness = ReadSetting<CDataTypeBrightness>();
    const CDataTypeContrast contrast = ReadSetting<CDataTypeContrast>();
    const bool brightnessSet = brightness.m_bUsePrinterDefault == 0;
    const bool contrastSet = contrast.m_bUsePrinterDefault == 0;
    const bool needed = (offered || presets) && (presets || brightnessSet || contrastSet);
    if (!writer || !needed) return needed;

    const int number = GetProcessNumber(JDFPROCESS_COLORCORRECTION);
    writer->StartGroup(c::kColorCorrectionParams);
    writer->AddAttrib(t::kClass, t::kParameter);
    writer->AddAttrib(t::kStatus, t::kAvailable);
    writer->AddAttrib(t::kID, ProcessResourceId(number));
    if (presets) {
        const CDataTypeSpotColour spot = ReadSetting<CDataTypeSpotColour>();
        writer->AddAttrib(c::kMappingSelection, spot.m_eSpotColourMatching != 0 ? c::kUsePDLValues : c::kUseLocalPrinterValues);
        writer->AddAttrib(c::kColorPresetName, JdfText(ReadSetting<CDataTypeColourMode>().m_strColourMode.Get()));
    }
    if (offered) {
        writer->StartGroup(c::kColorCorrectionOp);
        if (brightnessSet) {
            const std::u16string step = LightnessStep(brightness.m_iLevel);
            writer->AddAttrib(c::kAdjustLightness, step);
            Log(LOG_INFO, 0, c::kLabelBrightnessContrast, c::kBrightnessInserted, step);
        } else {
            Log(LOG_INFO, 0, c::kLabelBrightnessContrast, c::kBrightnessDefault);
        }
        if (contrastSet) {
            const std::u16string step = ContrastStep(contrast.m_iLevel);
            writer->AddAttrib(c::kAdjustContrast, step);
            Log(LOG_INFO, 0, c::kLabelBrightnessContrast, c::kContrastInserted, step);
        } else {
            Log(LOG_INFO, 0, c::kLabelBrightnessContrast, c::kContrastDefault);
        }
        writer->EndGroup();
    }
    writer->EndGroup();
    insertComponent(writer, ProductId(number), documenttext::kPartialProduct);
    return true;
}

bool CJDFTicket::insertColorSpaceConversionParams(XMLMarkup* writer) {
    const bool presets = ColourPresetsEnabled();
    const uint32_t management = ReadSetting<CDataTypeColourManagement>().m_eColourManagement;
    const bool needed = presets || management != 0;
    if (!writer || !needed) return needed;

    // This resource carries its ID and no Class or Status.
    writer->StartGroup(c::kColorSpaceConversionParams);
    writer->AddAttrib(t::kID, ProcessResourceId(GetProcessNumber(JDFPROCESS_COLORSPACECONVERSION)));
    // A code without a word would give a GeneralID with neither of its
    // required attributes; it says nothing instead.
    if (management == 1 || management == 2)
        WriteGeneralId(writer, c::kEnhancedColorRendering, management == 1 ? c::kOn : c::kOff);

    const CDataTypeSpotColour spot = ReadSetting<CDataTypeSpotColour>();
    const std::u16string group = JdfText(spot.m_strColorMappingGroupName.Get());
    if (!group.empty() && group != c::kNoProfile && spot.m_eSpotColourMatching == 0)
        WriteGeneralId(writer, c::kColorMappingGroup, group);

    if (presets) {
        const CDataTypeICCWorkflow icc = ReadSetting<CDataTypeICCWorkflow>();
        WriteSourceSpaceOps(writer, c::kRGB, icc.m_strRgbSourceProfile.Get(), icc.m_eRgbRenderingIntent,
                            icc.m_bRgbOverrule);
        WriteSourceSpaceOps(writer, c::kCMYK, icc.m_strCmykSourceProfile.Get(), icc.m_eCmykRenderingIntent,
                            icc.m_bCmykOverrule);
    }
    writer->EndGroup();
    return true;
}

bool CJDFTicket::insertTrappingDetails(XMLMarkup* writer) {
    const bool needed = ColourPresetsEnabled();
    if (!writer || !needed) return needed;
    OpenParameterResource(writer, c::kTrappingDetails, ProcessResourceId(GetProcessNumber(JDFPROCESS_TRAPPING)));
    writer->AddAttrib(c::kNoOp, ReadSetting<CDataTypeSlimText>().m_eSlimText == 0 ? c::kTrue : c::kFalse);
    writer->EndGroup();
    return true;
}

bool CJDFTicket::insertScreeningParams(XMLMarkup* writer) {
    const CDataTypeHalftone halftone = ReadSetting<CDataTypeHalftone>();
    const bool needed = ScreeningNeeded(halftone);
    if (!writer || !needed) return needed;

    OpenParameterResource(writer, c::kScreeningParams, ProcessResourceId(GetProcessNumber(JDFPROCESS_SCREENING)),
                          c::kIncomplete);
    switch (halftone.m_eScreenSet) {
        case 5:
            if (halftone.m_eTextScreen == halftone.m_eGraphicsScreen) {
                insertScreenSelector(writer, c::kAllObjects, static_cast<int>(halftone.m_eTextScreen));
            } else {
                insertScreenSelector(writer, c::kGraphicsObjects, static_cast<int>(halftone.m_eGraphicsScreen));
                insertScreenSelector(writer, c::kTextObjects, static_cast<int>(halftone.m_eTextScreen));
            }
            break;
        case 3: insertAMScreenSelectors(writer, static_cast<int>(halftone.m_eScreen)); break;
        case 4: insertFrequencyScreenSelector(writer, static_cast<int>(halftone.m_eScreen)); break;
        default: break;
    }
    writer->EndGroup();
    return true;
}

void CJDFTicket::insertScreenSelector(XMLMarkup* writer, std::u16string_view sourceObjects, int screenCode) {
    if (!writer) return;
    writer->StartGroup(c::kScreenSelector);
    if (screenCode >= 6 && screenCode <= 8) writer->AddAttrib(c::kScreeningFamily, c::kScreeningFamilies[screenCode - 6]);
    writer->AddAttrib(c::kSourceObjects, sourceObjects);
    writer->EndGroup();
}

void CJDFTicket::insertAMScreenSelectors(XMLMarkup* writer, int screenCode) {
    if (!writer) return;
    writer->StartGroup(c::kScreenSelector);
    if (screenCode >= 3 && screenCode <= 5) {
        writer->AddAttrib(c::kFrequency, screenCode == 5 ? u"125" : u"200");
        writer->AddAttrib(c::kScreeningType, c::kAM);
        writer->AddAttrib(c::kSpotFunction, screenCode == 3 ? c::kLine : c::kSimpleDot);
    }
    writer->EndGroup();
}

void CJDFTicket::insertFrequencyScreenSelector(XMLMarkup* writer, int screenCode) {
    if (!writer) return;
    writer->StartGroup(c::kScreenSelector);
    if (screenCode >= 10 && screenCode <= 14) writer->AddAttrib(c::kFrequency, c::kFrequencies[screenCode - 10]);
    writer->AddAttrib(c::kScreeningType, c::kAM);
    writer->EndGroup();
}
