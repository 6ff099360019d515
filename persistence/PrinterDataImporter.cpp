#include "PrinterDataImporter.h"

#include "DataStorageHooks.h"
#include "Registry.h"
#include "ThreadGlobals.h"
#include "ThreadPersistenceMembers.h"

namespace {

bool ImportThreadPrinterData() { return GetThreadGlobals()->Registry().Import(); }

}  // namespace

void RegisterPrinterDataImporter() { SetPrinterDataImporter(&ImportThreadPrinterData); }
