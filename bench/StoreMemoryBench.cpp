// The store's memory with every undo stack full against the raw bytes of the
// records it then holds (three copies of each item and 60 backups). The heap
// is measured on a fresh thread around the store's creation and filling.
#include <malloc.h>

#include <thread>

#include "BenchStore.h"
#include "BenchSupport.h"
#include "ChangeMode.h"
#include "DataItem.h"
#include "DataStorage.h"
#include "ItemIds.h"

namespace {

size_t HeapInUse() { return mallinfo2().uordblks; }

void StoreMemory(benchmark::State& state) {
    double heap = 0, raw = 0;
    for (auto _ : state) {
        std::thread t([&] {
            const size_t before = HeapInUse();
            DataStorage& store = bench::ThreadStore();
            double records = 0;
            for (int id : store.CreatedItemIds()) {
                int backups = 0;
                while (store.BackupItem(id, CHANGEMODE_RENDERSTATE)) ++backups;
                records += static_cast<double>(ItemRecordSize(id)) * (3 + backups);
            }
            heap = static_cast<double>(HeapInUse() - before);
            raw = records;
            for (int id : store.CreatedItemIds()) store.ClearItemBackups(id);
            DataStorage::ReleaseInstance();
        });
        t.join();
    }
    state.counters["store_bytes"] = heap;
    state.counters["records_bytes"] = raw;
    state.counters["ratio"] = raw > 0 ? heap / raw : 0.0;
}
BENCHMARK(StoreMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
