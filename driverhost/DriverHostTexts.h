// Texts of the stand-in driver core: its messages, the resource module it
// writes, the driver files it names, and the trace of its calls.
#pragma once

#include "WinTypes.h"

namespace hosttext {

// The resource module the core writes into the driver folder: the message
// text of the event source's events and the version strings.
inline constexpr DWORD kEventMessageId = 0xC0020100u;
inline constexpr const char16_t* kEventMessageText = u"%1";
inline constexpr const char16_t* kVersionProductName = u"Product Name";
inline constexpr const char16_t* kVersionProductNameValue = u"Cadre PS Renderer";
inline constexpr const char16_t* kVersionProductVersion = u"Product Version";
inline constexpr const char16_t* kVersionProductVersionValue = u"3.3.0.0";

// Driver files the printer's driver record names beside the plug-in.
inline constexpr const char16_t* kCoreDriverFile = u"PSCORE.DLL";
inline constexpr const char16_t* kCoreConfigFile = u"PSCOREUI.DLL";
inline constexpr const char16_t* kDescriptionExtension = u".PPD";
inline constexpr const char16_t* kDefaultPortMonitor = u"Local Port";

// Machine set-up failures.
inline constexpr const char* kNoRoot = "cannot make a folder for the simulated machine under /tmp";
inline constexpr const char* kPluginFileMissing = "plug-in file not found: ";
inline constexpr const char* kCannotInstall = "cannot copy the plug-in into the driver folder as ";
inline constexpr const char* kCannotWriteResources = "cannot write the resource module ";
inline constexpr const char* kCannotWriteCatalog = "cannot write the media catalog ";
inline constexpr const char* kCannotCopyFile = "cannot copy a profile file into the machine: ";
inline constexpr const char* kBadFolder = "the driver folder is not a usable Windows path: ";
inline constexpr const char* kBadPrinterData = "cannot set printer data ";

// Job failures (each names the plug-in by its installed name first).
inline constexpr const char* kCannotLoad = "cannot load the plug-in ";
inline constexpr const char* kPluginPrefix = "plug-in ";
inline constexpr const char* kNoClassObjectExport =
    ": the library exports no DllGetClassObject, so it offers no class object to create the plug-in from";
inline constexpr const char* kNoClassObject = ": DllGetClassObject offers no class object for CLSID_OEMRENDER";
inline constexpr const char* kNoInstance = ": the class factory did not create the plug-in object";
inline constexpr const char* kNoPS2 = ": the plug-in object does not offer IPrintOemPS2";
inline constexpr const char* kCannotOpenPrinter = "cannot open the printer ";
inline constexpr const char* kCannotAddJob = "cannot add the job to the spooler";
inline constexpr const char* kEnablePdevFailed = ": EnablePDEV failed, the device cannot be enabled";
inline constexpr const char* kStartDocFailed = ": the DrvStartDoc hook answered FALSE, the document is not started";
inline constexpr const char* kOemPartTooLarge = ": DevMode(OEMDM_SIZE) asks for a private part larger than the core allows";
inline constexpr const char* kException = ": the plug-in raised an exception through its interface";
inline constexpr const char* kLoaderSays = " (loader: ";
inline constexpr const char* kErrorCode = "error ";

// Warnings about the plug-in's behaviour; the job goes on.
inline constexpr const char* kWarnGetInfo = "GetInfo failed for mode ";
inline constexpr const char* kWarnPublish = "PublishDriverInterface failed; the plug-in cannot write into the stream";
inline constexpr const char* kWarnDevMode = "DevMode failed for mode ";
inline constexpr const char* kWarnEnableDriver = "EnableDriver failed; no graphics call is hooked";
inline constexpr const char* kWarnCommand = "Command failed at ";
inline constexpr const char* kWarnHookSkipped = "the DrvStartDoc hook did not pass the call on to the core";
inline constexpr const char* kWarnForeignDevice = "DrvWriteSpoolBuf with a device object the core does not know; nothing written";
inline constexpr const char* kWarnNullBuffer = "DrvWriteSpoolBuf with no buffer; nothing written";
inline constexpr const char* kWarnHelperHeld = "the plug-in still holds the core's driver interface after DisableDriver";
inline constexpr const char* kWarnObjectAlive = "the plug-in object is still referenced after the core's last Release";
inline constexpr const char* kWarnCannotUnload =
    "DllCanUnloadNow answered S_FALSE; the library stays loaded until a later sweep frees it";
// Trace lines of the sweep of unused libraries at the end of a job.
inline constexpr const char* kSweepPrefix = "sweep: ";

}  // namespace hosttext
