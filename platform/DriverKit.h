// What the PostScript driver core and its OEM rendering plug-in share: COM
// identifiers and the base interfaces, the plug-in interfaces the core calls
// (IPrintOemPS, IPrintOemPS2), the helper interface the core offers back
// (IPrintOemDriverPS), the device and DEVMODE request records, the graphics
// hook table, the injection points and the GetInfo / DevMode modes, and the
// types of the library's exports.
//
// Both sides of every declaration here are built by this project (the
// plug-in and the stand-in driver core), so only the slot order of the
// interfaces and the values below must agree between them; where the
// plug-in's behaviour fixes a value (CLSID_OEMRENDER, the injection indexes,
// the modes, the DrvStartDoc hook index) that value is used, every other one
// is this project's own choice and lives only here.
#pragma once

#include <cstddef>
#include <cstring>

#include "DevMode.h"
#include "WinStructs.h"
#include "WinTypes.h"

// ---------------------------------------------------------------------------
// COM identifiers.

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
static_assert(sizeof(GUID) == 16, "GUID layout");
typedef GUID IID;
typedef GUID CLSID;
typedef const GUID& REFGUID;
typedef const IID& REFIID;
typedef const CLSID& REFCLSID;

// Identifiers are equal when all 16 bytes are.
inline bool IsEqualGUID(REFGUID a, REFGUID b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }
inline bool IsEqualIID(REFIID a, REFIID b) { return IsEqualGUID(a, b); }
inline bool IsEqualCLSID(REFCLSID a, REFCLSID b) { return IsEqualGUID(a, b); }
inline bool operator==(REFGUID a, REFGUID b) { return IsEqualGUID(a, b); }
inline bool operator!=(REFGUID a, REFGUID b) { return !IsEqualGUID(a, b); }

// The class the driver core creates as its rendering plug-in.
inline constexpr CLSID CLSID_OEMRENDER = {0x6D6ABF26, 0x9F38, 0x11D1, {0x88, 0x2A, 0x00, 0xC0, 0x4F, 0xB9, 0x61, 0xEC}};
inline constexpr IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IClassFactory = {0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
// The plug-in and helper interfaces: values of this project.
inline constexpr IID IID_IPrintOemPS = {0xCADE0001, 0x5053, 0x4F45, {0x8D, 0x01, 0x43, 0x41, 0x44, 0x52, 0x45, 0x01}};
inline constexpr IID IID_IPrintOemPS2 = {0xCADE0002, 0x5053, 0x4F45, {0x8D, 0x01, 0x43, 0x41, 0x44, 0x52, 0x45, 0x02}};
inline constexpr IID IID_IPrintOemDriverPS = {0xCADE0003, 0x5053, 0x4F45, {0x8D, 0x01, 0x43, 0x41, 0x44, 0x52, 0x45, 0x03}};

// ---------------------------------------------------------------------------
// Base interfaces. Objects are destroyed by their own Release, never through
// an interface pointer, so the interfaces have no virtual destructor (which
// would add slots); the protected one keeps `delete` through them out.

struct IUnknown {
    virtual HRESULT QueryInterface(REFIID riid, void** ppv) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};
typedef IUnknown* LPUNKNOWN;

struct IClassFactory : IUnknown {
    virtual HRESULT CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppv) = 0;
    virtual HRESULT LockServer(BOOL fLock) = 0;

protected:
    ~IClassFactory() = default;
};

// ---------------------------------------------------------------------------
// Graphics-engine types the plug-in interface passes through.

typedef ULONG FLONG;
struct DHPDEV__ { int unused; };
typedef DHPDEV__* DHPDEV;
struct HSURF__ { int unused; };
typedef HSURF__* HSURF;
struct DHSURF__ { int unused; };
typedef DHSURF__* DHSURF;
struct HDEV__ { int unused; };
typedef HDEV__* HDEV;

// The plug-in's per-device record, opaque to the core.
typedef void* PDEVOEM;

// A drawing surface. For the hooks the plug-in gets, `dhpdev` designates the
// core's DEVOBJ of the device.
struct SURFOBJ {
    DHSURF dhsurf;
    HSURF hsurf;
    DHPDEV dhpdev;
    HDEV hdev;
    SIZEL sizlBitmap;
};

// Capabilities the core reports for a device. The plug-in leaves both blocks
// as they are; the fields are the few the core fills in.
struct GDIINFO {
    ULONG ulVersion;
    ULONG ulTechnology;
    ULONG ulHorzSize;    // millimetres
    ULONG ulVertSize;
    ULONG ulHorzRes;     // device pixels
    ULONG ulVertRes;
    ULONG cBitsPixel;
    ULONG cPlanes;
    ULONG ulLogPixelsX;  // dots per inch
    ULONG ulLogPixelsY;
};

struct DEVINFO {
    FLONG flGraphicsCaps;
    ULONG cFonts;
    ULONG iDitherFormat;
};

// A graphics function: the entries of a hook table hold functions of
// different types; each is cast back to its own type before it is called.
typedef void (*PFN)();

struct DRVFN {
    ULONG iFunc;
    PFN pfn;
};

struct DRVENABLEDATA {
    ULONG iDriverVersion;
    ULONG c;          // number of entries
    DRVFN* pdrvfn;
};
typedef DRVENABLEDATA* PDRVENABLEDATA;

// Function indexes of hook tables. DrvStartDoc is the one the plug-in hooks.
#define INDEX_DrvSendPage 32L
#define INDEX_DrvStartPage 33L
#define INDEX_DrvEndDoc 34L
#define INDEX_DrvStartDoc 35L

// The graphics functions the stand-in core offers in its table.
typedef BOOL (*PFN_DrvStartDoc)(SURFOBJ* pso, LPWSTR pwszDocName, DWORD dwJobId);
typedef BOOL (*PFN_DrvEndDoc)(SURFOBJ* pso, FLONG fl);

// The version of the graphics interface the core passes to EnableDriver, and
// the version of the plug-in interface the plug-in answers in DRVENABLEDATA.
#define DDI_DRIVER_VERSION_NT5 0x00030000u
#define PRINTER_OEMINTF_VERSION 0x00010000u

// ---------------------------------------------------------------------------
// Device object: the core's record of one enabled device, handed to the
// plug-in with every per-device call. `pdevOEM` holds what the plug-in's
// EnablePDEV returned.

struct DEVOBJ {
    DWORD dwSize;
    PDEVOEM pdevOEM;
    HANDLE hEngine;
    HANDLE hPrinter;
    HANDLE hOEM;           // the plug-in's module
    PDEVMODEW pPublicDM;   // the job's public DEVMODE (the core's part follows it)
    PVOID pOEMDM;          // the plug-in's private DEVMODE part
    PVOID pDrvProcs;
};
typedef DEVOBJ* PDEVOBJ;

// The core's request of IPrintOemPS::DevMode.
struct OEMDMPARAM {
    DWORD cbSize;          // of this record
    PVOID pdriverobj;
    HANDLE hPrinter;
    HANDLE hModule;        // the plug-in's module
    PDEVMODEW pPublicDMIn;
    PDEVMODEW pPublicDMOut;
    PVOID pOEMDMIn;
    PVOID pOEMDMOut;
    DWORD cbBufSize;       // size of the private part (the plug-in answers it for OEMDM_SIZE)
};
typedef OEMDMPARAM* POEMDMPARAM;

// DevMode modes.
#define OEMDM_SIZE 1u
#define OEMDM_DEFAULT 2u
#define OEMDM_CONVERT 3u
#define OEMDM_MERGE 4u

// GetInfo modes.
#define OEMGI_GETSIGNATURE 1u
#define OEMGI_GETINTERFACEVERSION 2u
#define OEMGI_GETVERSION 3u
#define OEMGI_GETPUBLISHERINFO 4u
#define OEMGI_GETREQUESTEDHELPERINTERFACES 5u

// ---------------------------------------------------------------------------
// PostScript injection points, the `dwIndex` of IPrintOemPS::Command.

#define PSINJECT_BEGINSTREAM 1u
#define PSINJECT_PSADOBE 2u
#define PSINJECT_PAGESATEND 3u
#define PSINJECT_PAGES 4u
#define PSINJECT_DOCNEEDEDRES 5u
#define PSINJECT_DOCSUPPLIEDRES 6u
#define PSINJECT_PAGEORDER 7u
#define PSINJECT_ORIENTATION 8u
#define PSINJECT_BOUNDINGBOX 9u
#define PSINJECT_DOCUMENTPROCESSCOLORS 10u
#define PSINJECT_COMMENTS 11u
#define PSINJECT_BEGINDEFAULTS 12u
#define PSINJECT_ENDDEFAULTS 13u
#define PSINJECT_BEGINPROLOG 14u
#define PSINJECT_ENDPROLOG 15u
#define PSINJECT_BEGINSETUP 16u
#define PSINJECT_ENDSETUP 17u
#define PSINJECT_TRAILER 18u
#define PSINJECT_EOF 19u
#define PSINJECT_ENDSTREAM 20u
#define PSINJECT_DOCUMENTPROCESSCOLORSATEND 21u
#define PSINJECT_PAGENUMBER 100u
#define PSINJECT_BEGINPAGESETUP 101u
#define PSINJECT_ENDPAGESETUP 102u
#define PSINJECT_PAGETRAILER 103u
#define PSINJECT_PLATECOLOR 104u
#define PSINJECT_SHOWPAGE 105u
#define PSINJECT_PAGEBBOX 106u
#define PSINJECT_ENDPAGECOMMENTS 107u
#define PSINJECT_VMSAVE 200u
#define PSINJECT_VMRESTORE 201u

// ---------------------------------------------------------------------------
// The PostScript core's own private DEVMODE part, directly behind the 220
// bytes of the public part. Its first u32 names the core that wrote it.

#define PSCORE_PRIVATE_SIGNATURE 0x50524956u  // "PRIV", first character in the high byte
#define UNIDRV_PRIVATE_SIGNATURE 0x554E4944u  // "UNID"
// Flags bit: set when the page is printed mirrored.
#define PSCORE_FLAG_MIRRORED 0x00000004u

struct PSCORE_PRIVATE_DEVMODE {
    DWORD dwSignature;       // PSCORE_PRIVATE_SIGNATURE
    DWORD dwFlags;
    BYTE reserved1[0x74];
    DWORD iOutputOption;     // 0..3
    DWORD iFontDownload;     // 0..3
    DWORD iPageOrder;        // non-zero: reversed
    DWORD iLayout;           // pages-per-sheet layout code
    DWORD iLanguageLevel;    // 1..3
    BYTE reserved2[0x10];
};
static_assert(offsetof(PSCORE_PRIVATE_DEVMODE, iOutputOption) == 0x7C, "core part: output option");
static_assert(offsetof(PSCORE_PRIVATE_DEVMODE, iLanguageLevel) == 0x8C, "core part: language level");
static_assert(sizeof(PSCORE_PRIVATE_DEVMODE) == 0xA0, "core part size");

struct UNIDRV_PRIVATE_DEVMODE {
    DWORD dwSignature;       // UNIDRV_PRIVATE_SIGNATURE
    BYTE reserved1[0x10];
    DWORD iPageOrder;        // 0x14
    DWORD iLayout;           // 0x18
    DWORD iHalftone;         // 0x1C
};
static_assert(offsetof(UNIDRV_PRIVATE_DEVMODE, iHalftone) == 0x1C, "Unidrv part: halftone");

// ---------------------------------------------------------------------------
// The core's helper interface, published to the plug-in through
// IPrintOemPS::PublishDriverInterface (the plug-in asks the object it is given
// for IID_IPrintOemDriverPS).

struct IPrintOemDriverPS : IUnknown {
    // Appends `cbSize` bytes to the spool stream of the device; `pdwResult`
    // receives the number of bytes taken.
    virtual HRESULT DrvWriteSpoolBuf(PDEVOBJ pdevobj, PVOID pBuffer, DWORD cbSize, DWORD* pdwResult) = 0;

protected:
    ~IPrintOemDriverPS() = default;
};

// ---------------------------------------------------------------------------
// The plug-in interfaces, in their chain of bases. Slots: 0 QueryInterface,
// 1 AddRef, 2 Release, 3 GetInfo, 4 DevMode, 5 EnableDriver, 6 DisableDriver,
// 7 EnablePDEV, 8 DisablePDEV, 9 ResetPDEV, 10 PublishDriverInterface,
// 11 Command, 12 WritePrinter, 13 GetPDEVAdjustment.

struct IPrintOemCommon : IUnknown {
    virtual HRESULT GetInfo(DWORD dwMode, PVOID pBuffer, DWORD cbSize, DWORD* pcbNeeded) = 0;
    virtual HRESULT DevMode(DWORD dwMode, POEMDMPARAM pOemDMParam) = 0;

protected:
    ~IPrintOemCommon() = default;
};

struct IPrintOemEngine : IPrintOemCommon {
    virtual HRESULT EnableDriver(DWORD dwDriverVersion, DWORD cbSize, PDRVENABLEDATA pded) = 0;
    virtual HRESULT DisableDriver() = 0;
    virtual HRESULT EnablePDEV(PDEVOBJ pdevobj, LPWSTR pPrinterName, ULONG cPatterns, HSURF* phsurfPatterns,
                               ULONG cjGdiInfo, GDIINFO* pGdiInfo, ULONG cjDevInfo, DEVINFO* pDevInfo,
                               DRVENABLEDATA* pded, PDEVOEM* pDevOem) = 0;
    virtual HRESULT DisablePDEV(PDEVOBJ pdevobj) = 0;
    virtual HRESULT ResetPDEV(PDEVOBJ pdevobjOld, PDEVOBJ pdevobjNew) = 0;

protected:
    ~IPrintOemEngine() = default;
};

struct IPrintOemPS : IPrintOemEngine {
    virtual HRESULT PublishDriverInterface(IUnknown* pIUnknown) = 0;
    virtual HRESULT Command(PDEVOBJ pdevobj, DWORD dwIndex, PVOID pData, DWORD cbSize, DWORD* pdwResult) = 0;

protected:
    ~IPrintOemPS() = default;
};

struct IPrintOemPS2 : IPrintOemPS {
    virtual HRESULT WritePrinter(PDEVOBJ pdevobj, PVOID pBuf, DWORD cbBuffer, DWORD* pcbWritten) = 0;
    virtual HRESULT GetPDEVAdjustment(PDEVOBJ pdevobj, DWORD dwAdjustType, PVOID pBuf, DWORD cbBuffer,
                                      BOOL* pbAdjustmentDone) = 0;

protected:
    ~IPrintOemPS2() = default;
};

// ---------------------------------------------------------------------------
// The library's exports, looked up by these names.

inline constexpr const char* kExportDllGetClassObject = "DllGetClassObject";
inline constexpr const char* kExportDllCanUnloadNow = "DllCanUnloadNow";
inline constexpr const char* kExportDllDeleteBudFile = "DllDeleteBudFile";

typedef HRESULT (*PFN_DllGetClassObject)(REFCLSID rclsid, REFIID riid, LPVOID* ppv);
typedef HRESULT (*PFN_DllCanUnloadNow)();
// A command-line entry point: window, instance, narrow command line, show flag.
typedef void (*PFN_DllDeleteBudFile)(HWND hwnd, HINSTANCE hinst, LPSTR lpszCmdLine, int nCmdShow);
