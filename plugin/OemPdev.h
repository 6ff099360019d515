// The plug-in's record of one device the core enabled. The core keeps the
// pointer EnablePDEV returns in the device object (DEVOBJ::pdevOEM) and
// hands it back with every later call of that device; the record itself is
// the plug-in's alone.
#pragma once

#include "DriverKit.h"
#include "LayoutTypes.h"
#include "WinTypes.h"

struct OEMPDEV {
    static constexpr int kNameUnits = 101;  // at most 100 characters and the terminator

    PFN_DrvStartDoc m_pfnDrvStartDoc = nullptr;  // the core's own DrvStartDoc
    WCHAR m_wszDocName[kNameUnits] = {};
    WCHAR m_wszMachineName[kNameUnits] = {};
    WCHAR m_wszUserName[kNameUnits] = {};
    DWORD m_dwJobId = 0;
    int m_iResetHappened = 0;  // 1 when filled from an older record by ResetPDEV
    CDataTypeScale m_Scale;    // the store's Scale value when ResetPDEV ran
};

// Copies at most 100 characters of `text` (null counts as empty) into a name
// field and zero-fills the rest; the last unit is never written, so the
// field stays terminated.
inline void CopyDeviceName(WCHAR (&field)[OEMPDEV::kNameUnits], const WCHAR* text) {
    int i = 0;
    if (text)
        for (; i < OEMPDEV::kNameUnits - 1 && text[i] != 0; ++i) field[i] = text[i];
    for (; i < OEMPDEV::kNameUnits - 1; ++i) field[i] = 0;
}

// The record of a device object, or null.
inline OEMPDEV* DeviceRecordOf(PDEVOBJ pdevobj) {
    return pdevobj ? static_cast<OEMPDEV*>(pdevobj->pdevOEM) : nullptr;
}
