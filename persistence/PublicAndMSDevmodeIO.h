// The exchange of the settings store with the public DEVMODE that
// applications edit and with the private part of the Windows driver core
// (PostScript or Unidrv) that follows it: paper, orientation, copies,
// collation, duplex, scaling, TrueType handling, the catalog medium of a
// user paper source, colour, page order, mirroring, pages per sheet and the
// core's PostScript options.
//
// Every store write goes to the calling thread's store with change mode 3;
// callers run these functions inside a bulk change of the store.
//
// A DEVMODE is taken as what its own header says it is: a public part of
// dmSize bytes and dmDriverExtra bytes after it, where the core's part
// begins (at offset 220 for the usual public part). No field outside those
// bytes is read or written; a core part too short for its fields is left
// alone with a WARN line.
#pragma once

#include "DevMode.h"
#include "DriverKit.h"

namespace PublicAndMSDevmodeIO {

// The public part and the core's part behind it into the store.
void SetDataStorageFromPublicAndMsDevmodes(const DEVMODEW* devmode);
// The store into the public part and the core's part behind it.
void SetPublicAndMsDevmodesFromDataStorage(DEVMODEW* devmode);

// A clean public part from `source` (both 220-byte public parts, which may
// be the same): every field the source does not mark is 0, and every marked
// field out of its range gets its default. Nothing happens when either is
// null.
void ValidatePublicDevMode(const DEVMODEW* source, DEVMODEW* destination);
// A validated public part into the store.
void SetDataStorageFromValidatedPublicDevMode(const DEVMODEW& devmode);

// The core's part into the store, and the store into the core's part.
void SetDataStorageFromMSPrivateDevmode(const PSCORE_PRIVATE_DEVMODE& core);
void SetDataStorageFromMSPrivateDevmode(const UNIDRV_PRIVATE_DEVMODE& core);
void SetMSPrivateDevmodeFromDataStorage(PSCORE_PRIVATE_DEVMODE& core);
void SetMSPrivateDevmodeFromDataStorage(UNIDRV_PRIVATE_DEVMODE& core);

// Fills the process's forms list from the thread's printer once.
void LoadFormsDataBase();

}  // namespace PublicAndMSDevmodeIO

// Hands the two directions to the DevMode calls of the driver core. The
// library calls it at load.
void RegisterPublicDevmodeExchange();
