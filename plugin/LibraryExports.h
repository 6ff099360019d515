// The library's exported entry points, looked up by name by the driver core
// (the two COM exports) and by a command-line host (DllDeleteBudFile).
#pragma once

#include "DriverKit.h"

#define CADRE_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

// The class factory of CLSID_OEMRENDER; any other class is refused.
CADRE_PLUGIN_EXPORT HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv);
// S_OK when no plug-in object and no server lock exist and the calling
// thread is not inside a job; S_FALSE otherwise.
CADRE_PLUGIN_EXPORT HRESULT DllCanUnloadNow();
// Deletes the core's precompiled cache (".BUD") beside the printer
// description named by the command line (BudFileDeletion.h).
CADRE_PLUGIN_EXPORT void DllDeleteBudFile(HWND hwnd, HINSTANCE hinst, LPSTR lpszCmdLine, int nCmdShow);
