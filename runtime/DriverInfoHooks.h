// What the driver information needs from layers above this library: the
// thread's printer specification (folder names), the process-wide printer
// specs (the driver kind) and the thread's settings store (the template path
// read from printer data). The library's static objects register them at
// load; a hook left null gives the printer specification's fixed value, and the
// store is then not consulted.
#pragma once

#include "CString.h"

struct DriverInfoHooks {
    // The user's template folder name of the thread's printer specification
    // (fixed value "My Calvanto Driver Templates").
    CString (*templateDirectoryName)() = nullptr;
    // The renderer's folder under it (fixed value "PS_RENDERER").
    CString (*cadreTemplateDirectoryName)() = nullptr;
    // The renderer's older folder under it (fixed value: none, empty).
    CString (*oldCadreTemplateDirectoryName)() = nullptr;
    // The driver kind of the printer specs, 0 to 3 (fixed value 0).
    int (*driverKind)() = nullptr;
    // The template path of the thread's path setting: true with `path` set
    // when the setting says the printer data value was read; false when it
    // was not or the setting cannot be read.
    bool (*storedTemplatePath)(CString& path) = nullptr;
};

void SetDriverInfoHooks(const DriverInfoHooks& hooks);
DriverInfoHooks GetDriverInfoHooks();

// The hooks' answers, with the fixed values where a hook is missing.
CString HookedTemplateDirectoryName();
CString HookedCadreTemplateDirectoryName();
CString HookedOldCadreTemplateDirectoryName();
int HookedDriverKind();
bool HookedStoredTemplatePath(CString& path);
