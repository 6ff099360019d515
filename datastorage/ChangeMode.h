// The change mode that travels with every write to the settings store and
// with every notification. It says where a change comes from and therefore
// what the store does with it; the predicates below are the only place that
// decides which modes take the stored copy, open a transaction, record,
// validate and so on.
#pragma once

#include "ChangeModeDecl.h"

enum EChangeMode : int {
    CHANGEMODE_DIRECT = 0,       // recorded, told at once, never validated
    CHANGEMODE_IMPORT = 1,       // the private DEVMODE part and the job
    CHANGEMODE_COMMIT = 2,       // the last change of a batch
    CHANGEMODE_RESET = 3,        // defaults, the public DEVMODE, bulk notifications
    CHANGEMODE_STATUS = 4,       // lists reported by the printer
    CHANGEMODE_DEFAULT = 5,      // printer data: stored, current and default copy
    CHANGEMODE_UNDONE = 6,       // told to every item a rejected transaction undid
    CHANGEMODE_RESERVED_7 = 7,   // no caller
    CHANGEMODE_BATCH = 8,        // every change of a batch but the last
    CHANGEMODE_RESERVED_9 = 9,   // no caller
    CHANGEMODE_RENDERSTATE = 10, // the renderer's bookkeeping: the current copy only
    CHANGEMODE_RESERVED_11 = 11, // no caller
    CHANGEMODE_UISTATE = 12,     // the interface's own state: the current copy only
};

// S: the item's stored copy takes the current value before the change.
constexpr bool IsStoreCurrentMode(int mode) { return mode == 1 || mode == 3 || mode == 4 || mode == 5; }
// B
constexpr bool IsBatchMode(int mode) { return mode == 8; }
// P: recording also puts the id on the pending list.
constexpr bool IsPendingMode(int mode) { return mode == 2 || mode == 3 || mode == 4 || IsBatchMode(mode); }
// T: a transaction is opened when none is open.
constexpr bool IsTransactionMode(int mode) { return mode == 1 || mode == 9 || mode == 11 || IsPendingMode(mode); }
// R: the old value is backed up and the change recorded; the store's own
// observers hear of the change.
constexpr bool IsRecordMode(int mode) { return mode == 0 || mode == 7 || IsTransactionMode(mode); }
// V: the change is validated at once.
constexpr bool IsValidateMode(int mode) { return mode == 7 || (IsTransactionMode(mode) && mode != 8); }
// A: recording appends the id to the recorded list instead of putting it in front.
constexpr bool IsAppendMode(int mode) { return mode == 2; }
// D: nothing in the store depends on it.
constexpr bool IsDirectMode(int mode) { return mode == 0 || mode == 6; }
