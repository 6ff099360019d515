#include "BenchStore.h"

#include "BenchMachine.h"
#include "DataStorage.h"
#include "Spooler.h"
#include "ThreadGlobals.h"
#include "ThreadPersistenceMembers.h"

namespace bench {

DataStorage& ThreadStore() {
    thread_local DataStorage* store = [] {
        const BenchMachine& m = Machine();
        RegisterThreadPersistenceMembers();
        HANDLE printer = nullptr;
        OpenPrinterW(m.real.printerName.c_str(), &printer, nullptr);
        GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(printer, FALSE);
        return DataStorage::GetInstance(0);
    }();
    return *store;
}

}  // namespace bench
