// Log labels, log texts and PostScript of the plug-in's COM server, plug-in
// object, injection dispatcher, output buffer and injector base, kept in one
// place. The misspellings ("Succesfully", "occured", "COuputFile") are those
// the support tools search the logs for; they stay as they are.
#pragma once

namespace plugintext {

// ---- COM server -----------------------------------------------------------
inline constexpr const char16_t* kDllGetClassObject = u"DllGetClassObject";
inline constexpr const char16_t* kCreateFactory = u"Create the class factory for the PS Render";
inline constexpr const char16_t* kWrongClass = u"The requested component can not be created by this PS Renderer DLL";
inline constexpr const char16_t* kOutOfMemory = u"We are out of memory, SORRY!";
inline constexpr const char16_t* kRetrieved = u"Succesfully retrieved the requested interface.";

inline constexpr const char16_t* kDllCanUnloadNow = u"DllCanUnloadNow";
inline constexpr const char16_t* kCounts = u"PS renderer --> Components: %d, Locks: %d";
inline constexpr const char16_t* kCannotUnload = u"The PS renderer DLL can NOT be unloaded now!";
inline constexpr const char16_t* kCanUnload = u"The PS renderer DLL can be unloaded now!";

// ---- plug-in object -------------------------------------------------------
inline constexpr const char16_t* kConstructor = u"IXylPS::Constructor";
inline constexpr const char16_t* kDestructor = u"IXylPS::Destructor";
inline constexpr const char16_t* kComponents = u"Nr. of COM components: %d";

inline constexpr const char16_t* kQueryInterface = u"IXylPS::QueryInterface";
inline constexpr const char16_t* kReturnIUnknown = u"Return pointer to IUnknown.";
inline constexpr const char16_t* kReturnPS2 = u"Return pointer to IPrintOemPS2.";
inline constexpr const char16_t* kReturnPS = u"Return pointer to IPrintOemPS.";
inline constexpr const char16_t* kNoInterface = u"No Interface. Return NULL.";

inline constexpr const char16_t* kAddRef = u"IXylPS::AddRef";
inline constexpr const char16_t* kRelease = u"IXylPS::Release";

inline constexpr const char16_t* kGetInfo = u"IXylPS::GetInfo";
inline constexpr const char16_t* kMode = u"Mode: %s";
inline constexpr const char16_t* kModeSignature = u"OEMGI_GETSIGNATURE";
inline constexpr const char16_t* kModeVersion = u"OEMGI_GETVERSION";
inline constexpr const char16_t* kModeOther = u"OEMGI_GETREQUESTEDHELPERINTERFACES";
inline constexpr const char16_t* kInsufficientBuffer = u"Exit insufficient buffer!";
inline constexpr const char16_t* kExitOk = u"Exit S_OK, (*pBuffer is %#x)";

inline constexpr const char16_t* kDevMode = u"IXylPS::DevMode";
inline constexpr const char16_t* kDwMode = u"dwMode = %s";
inline constexpr const char16_t* kDmSize = u"OEMDM_SIZE";
inline constexpr const char16_t* kDmDefault = u"OEMDM_DEFAULT";
inline constexpr const char16_t* kDmConvert = u"OEMDM_CONVERT";
inline constexpr const char16_t* kDmMerge = u"OEMDM_MERGE";

inline constexpr const char16_t* kEnableDriver = u"IXylPS::EnableDriver";
inline constexpr const char16_t* kDisableDriver = u"IXylPS::DisableDriver";
inline constexpr const char16_t* kEnablePDEV = u"IXylPS::EnablePDEV";
inline constexpr const char16_t* kDisablePDEV = u"IXylPS::DisablePDEV";
inline constexpr const char16_t* kResetPDEV = u"IXylPS::ResetPDEV";
inline constexpr const char16_t* kPublishDriverInterface = u"IXylPS::PublishDriverInterface";
inline constexpr const char16_t* kNoDriverInterface = u"Could not get the Interface: IID_IPrintOemDriverPS";
inline constexpr const char16_t* kWritePrinter = u"IXylPS::WritePrinter";
inline constexpr const char16_t* kGetPDEVAdjustment = u"IXylPS::GetPDEVAdjustment";
inline constexpr const char16_t* kEnd = u"End";

inline constexpr const char16_t* kOEMStartDoc = u"OEMStartDoc";
inline constexpr const char16_t* kOEMStartdocLower = u"OEMStartdoc";
inline constexpr const char16_t* kJobIdIs = u"JobID: %d";
inline constexpr const char16_t* kJobIdZero = u"JobID is 0";
inline constexpr const char16_t* kDocNameNull = u"pwszDocName is NULL!";

// ---- injection dispatcher -------------------------------------------------
inline constexpr const char16_t* kCommand = u"IXylPS::Command";
inline constexpr const char16_t* kCommandPageNumber = u"IXylPS::Command PSINJECT_PAGENUMBER";
inline constexpr const char16_t* kCommandBeginPageSetup = u"IXylPS::Command PSINJECT_BEGINPAGESETUP";
inline constexpr const char16_t* kCommandBeginStream = u"IXylPS::Command PSINJECT_BEGINSTREAM";
inline constexpr const char16_t* kPageNr = u"Page nr: %d";
inline constexpr const char16_t* kBinId = u"Bin ID for page %d: %d";
inline constexpr const char16_t* kCopiedMachine = u"copied machinename into poem_pdev: '%s'";
inline constexpr const char16_t* kMachineFailed =
    u"GetJobInfo FAILED for machinename. Machinename is not copied into poem_pdev";
inline constexpr const char16_t* kCopiedUser = u"copied username into poem_pdev: '%s'";
inline constexpr const char16_t* kUserFailed =
    u"GetJobInfo FAILED for username. Username is not copied into poem_pdev";
inline constexpr const char16_t* kException = u"Exception occured!";

// The dispatcher's own PostScript: the printer's error handler is saved
// before the core's prolog and put back after it, so a prolog that replaces
// handleerror is undone. Raw texts, written as they stand.
inline constexpr const char16_t* kSaveErrorHandler = u"userdict /XylErrorHandler errordict /handleerror get put\r\n";
inline constexpr const char16_t* kRestoreErrorHandler =
    u"errordict /handleerror userdict /XylErrorHandler get put\r\n";

// ---- public DEVMODE load --------------------------------------------------
inline constexpr const char16_t* kLoadPublicDevmode = u"IXylPS::Command LoadPublicDevmode";
inline constexpr const char16_t* kNoPublicDevmode = u"No public DEVMODE in the device object";

// ---- output buffer --------------------------------------------------------
inline constexpr const char16_t* kOutputFileConstructor = u"COutputFile Constructor";
inline constexpr const char16_t* kOutputFileConstructorDefault = u"COuputFile Constructor Default";
inline constexpr const char16_t* kPSOutputFileConstructor = u"CPSOutputFile::CPSOutputFile";
inline constexpr const char16_t* kPSOutputFileDestructor = u"CPSOutputFile::~CPSOutputFile";
inline constexpr const char16_t* kOutputFileDestructor = u"COuputFile Destructor";
inline constexpr const char16_t* kOutputFileRead = u"COuputFile Read";
inline constexpr const char16_t* kOutputFileGetSize = u"COutputFile::GetSize";
inline constexpr const char16_t* kSizeInBytes = u"Size in bytes: %d";
inline constexpr const char16_t* kInitBuffer = u"COutputFile::InitMultiByteCharBuffer";
inline constexpr const char16_t* kAddTicket = u"let's add the ticket!";

// ---- injector base --------------------------------------------------------
inline constexpr const char16_t* kInjectPostscript = u"IInsertPDL::InjectPostscript";
inline constexpr const char16_t* kInjectPCL = u"IInsertPDL::InjectPCL";
inline constexpr const char16_t* kInjectArguments = u"dwIndex: %d; pFile: %x; iPageNr: %d";

}  // namespace plugintext
