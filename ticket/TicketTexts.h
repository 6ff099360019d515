// The fixed texts of the ticket core: element and attribute names, fixed
// attribute values and ids of the root node, the comments, the link pool and
// the audit pool, and the log lines of the ticket, the sheet plan and the
// bundles. The resource writers keep their own texts beside their code.
#pragma once

namespace tickettext {

// ---- namespaces -------------------------------------------------------------
inline constexpr const char16_t* kJdfNamespace = u"http://www.CIP4.org/JDFSchema_1_1";
inline constexpr const char16_t* kXylNamespace = u"http://www.xyl.example/JDF_Extension/1_00";

// ---- root node ----------------------------------------------------------------
inline constexpr const char16_t* kJDF = u"JDF";
inline constexpr const char16_t* kID = u"ID";
inline constexpr const char16_t* kType = u"Type";
inline constexpr const char16_t* kCategory = u"Category";
inline constexpr const char16_t* kTypes = u"Types";
inline constexpr const char16_t* kActivation = u"Activation";
inline constexpr const char16_t* kStatus = u"Status";
inline constexpr const char16_t* kVersion = u"Version";
inline constexpr const char16_t* kXmlns = u"xmlns";
inline constexpr const char16_t* kXmlnsXyl = u"xmlns:xyl";
inline constexpr const char16_t* kDescriptiveName = u"DescriptiveName";
inline constexpr const char16_t* kLabelName = u"xyl:LabelName";
inline constexpr const char16_t* kRunIndexModulus = u"xyl:RunIndexModulus";

inline constexpr const char16_t* kRootId = u"jdf_1";
inline constexpr const char16_t* kCombined = u"Combined";
inline constexpr const char16_t* kDigitalPrintingCategory = u"DigitalPrinting";
inline constexpr const char16_t* kActive = u"Active";
inline constexpr const char16_t* kWaiting = u"Waiting";
inline constexpr const char16_t* kVersion13 = u"1.3";

// ---- Types entries, in the order of the Types list ------------------------------
inline constexpr const char16_t* kProcessNames[16] = {
    u"LayoutPreparation", u"Imposition",       u"Interpreting", u"Rendering",
    u"ColorCorrection",   u"ColorSpaceConversion", u"Trapping", u"Screening",
    u"DigitalPrinting",   u"CoverApplication", u"xyl:Mailbox",  u"HoleMaking",
    u"Folding",           u"Stitching",        u"Gathering",    u"Trimming",
};

// ---- comments -------------------------------------------------------------------
inline constexpr const char16_t* kComment = u"Comment";
inline constexpr const char16_t* kName = u"Name";
inline constexpr const char16_t* kTicketVersionName = u"xyl:TicketVersion";
inline constexpr const char16_t* kTicketVersion = u"4.00";
inline constexpr const char16_t* kInstructionName = u"Instruction";
inline constexpr const char16_t* kCoversName = u"xyl:Covers";
inline constexpr const char16_t* kCoversFrontBack = u"FrontBack";
inline constexpr const char16_t* kCoversFront = u"Front";
inline constexpr const char16_t* kCoversBack = u"Back";

// ---- pools ----------------------------------------------------------------------
inline constexpr const char16_t* kResourcePool = u"ResourcePool";
inline constexpr const char16_t* kResourceLinkPool = u"ResourceLinkPool";
inline constexpr const char16_t* kAuditPool = u"AuditPool";

// ---- resource ids and words shared with the resource writers --------------------
inline constexpr const char16_t* kProcessIdPrefix = u"ProcessID_";
inline constexpr const char16_t* kProductPrefix = u"Product_";
inline constexpr const char16_t* kProductFinal = u"Product_Final";
inline constexpr const char16_t* kFinalProduct = u"FinalProduct";
inline constexpr const char16_t* kClass = u"Class";
inline constexpr const char16_t* kParameter = u"Parameter";
inline constexpr const char16_t* kAvailable = u"Available";
inline constexpr const char16_t* kRunIndexSeparator = u" ~ ";

// ---- link pool ------------------------------------------------------------------
inline constexpr const char16_t* kRRef = u"rRef";
inline constexpr const char16_t* kUsage = u"Usage";
inline constexpr const char16_t* kInput = u"Input";
inline constexpr const char16_t* kOutput = u"Output";
inline constexpr const char16_t* kOrientation = u"Orientation";
inline constexpr const char16_t* kCombinedProcessIndex = u"CombinedProcessIndex";
inline constexpr const char16_t* kAmount = u"Amount";
inline constexpr const char16_t* kComponentLink = u"ComponentLink";

inline constexpr const char16_t* kCustomerInfoLink = u"CustomerInfoLink";
inline constexpr const char16_t* kRunListLink = u"RunListLink";
inline constexpr const char16_t* kMediaLink = u"MediaLink";
inline constexpr const char16_t* kLayoutLink = u"LayoutLink";
inline constexpr const char16_t* kLayoutPreparationParamsLink = u"LayoutPreparationParamsLink";
inline constexpr const char16_t* kInterpretingParamsLink = u"InterpretingParamsLink";
inline constexpr const char16_t* kRenderingParamsLink = u"RenderingParamsLink";
inline constexpr const char16_t* kColorCorrectionParamsLink = u"ColorCorrectionParamsLink";
inline constexpr const char16_t* kColorSpaceConversionParamsLink = u"ColorSpaceConversionParamsLink";
inline constexpr const char16_t* kColorantControlLink = u"ColorantControlLink";
inline constexpr const char16_t* kTrappingDetailsLink = u"TrappingDetailsLink";
inline constexpr const char16_t* kScreeningParamsLink = u"ScreeningParamsLink";
inline constexpr const char16_t* kDigitalPrintingParamsLink = u"DigitalPrintingParamsLink";
inline constexpr const char16_t* kMailboxDetailsLink = u"xyl:MailboxDetailsLink";
inline constexpr const char16_t* kHoleMakingParamsLink = u"HoleMakingParamsLink";
inline constexpr const char16_t* kFoldingParamsLink = u"FoldingParamsLink";
inline constexpr const char16_t* kStitchingParamsLink = u"StitchingParamsLink";
inline constexpr const char16_t* kCoverApplicationParamsLink = u"CoverApplicationParamsLink";
inline constexpr const char16_t* kGatheringParamsLink = u"GatheringParamsLink";
inline constexpr const char16_t* kTrimmingParamsLink = u"TrimmingParamsLink";

inline constexpr const char16_t* kCustomerInfoRef = u"info_1";
inline constexpr const char16_t* kRunListRef = u"runlist_id";
inline constexpr const char16_t* kLayoutRef = u"layout_1";
inline constexpr const char16_t* kColorantControlRef = u"CCID";

inline constexpr const char16_t* kRotate0 = u"Rotate0";
inline constexpr const char16_t* kRotate90 = u"Rotate90";
inline constexpr const char16_t* kRotate180 = u"Rotate180";
inline constexpr const char16_t* kRotate270 = u"Rotate270";
inline constexpr const char16_t* kFlip0 = u"Flip0";
inline constexpr const char16_t* kFlip90 = u"Flip90";
inline constexpr const char16_t* kFlip180 = u"Flip180";
inline constexpr const char16_t* kFlip270 = u"Flip270";

// ---- audit pool -----------------------------------------------------------------
inline constexpr const char16_t* kCreated = u"Created";
inline constexpr const char16_t* kAuditId = u"audit_1";
inline constexpr const char16_t* kAgentName = u"AgentName";
inline constexpr const char16_t* kAgentVersion = u"AgentVersion";
inline constexpr const char16_t* kTimeStamp = u"TimeStamp";

// ---- log lines ------------------------------------------------------------------
inline constexpr const char16_t* kLabelConstructor = u"CJDFTicket::CJDFTicket";
inline constexpr const char16_t* kUnknownEmulationType = u"Unknown EmulationType";
inline constexpr const char16_t* kLabelBundles = u"JDFTicket::Bundles ";
inline constexpr const char16_t* kBundlesUsed = u"Bundles used: %d";
inline constexpr const char16_t* kBundleLine = u"bundle %d only insert sheets %d, bundle ends on %d";
inline constexpr const char16_t* kBundleSheetLine = u" ----- %d range %d - %d, process %d, staple %d, offset %d";
inline constexpr const char16_t* kLabelGenerateBundles = u"JDFTicket::GenerateBundlesAndDecideIfNeeded";
inline constexpr const char16_t* kCurrentOffset = u"Current offset: %d,  Previous offset: %d";
inline constexpr const char16_t* kCurrentStaple = u"Current staple: %d,  Previous staple: %d";
inline constexpr const char16_t* kLabelSave = u"CTicket::Save";
inline constexpr const char16_t* kSaveFailed = u"An error occured writing the ticket!";
inline constexpr const char16_t* kLabelJobTime = u"CTicket::GetJobTime";
inline constexpr const char16_t* kJobTimeQueryFailed =
    u"Could not retrieve job time from spooler (GetJobInfo for submitted fails), returning fallback (time of render PC).";
inline constexpr const char16_t* kJobTimeYearZero =
    u"Could not retrieve job time from spooler, returning fallback (time of render PC).";
inline constexpr const char16_t* kToFileTimeFailed = u"Conversionfunction SystemTimeToFileTime FAILS";
inline constexpr const char16_t* kToLocalFileTimeFailed = u"Conversionfunction FileTimeToLocalFileTime FAILS";
inline constexpr const char16_t* kConversionSucceeded = u"Coversion succesfull for time.";
// Not lines of the original set: what the sheet plan had no room for, and a
// setting text that XML cannot carry was
// cleaned before it went into the ticket.
inline constexpr const char16_t* kLabelText = u"JDFTicket::Text";
inline constexpr const char16_t* kTextCleaned = u"Characters XML cannot carry removed from '%s'";
inline constexpr const char16_t* kLabelSheetPlan = u"JDFTicket::BuildSheetPlan";
inline constexpr const char16_t* kStepsLeftOut = u"Sheet plan full: page programme steps from %d on left out";
inline constexpr const char16_t* kBackCoverLeftOut = u"Sheet plan full: back cover left out";

}  // namespace tickettext
