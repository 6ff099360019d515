// Reading the private DEVMODE part into the store against bare zlib: the
// same block inflated with uncompress and its record set copied with memcpy.
// The block is not one the process has just written, so it is inflated.
#include <zlib.h>

#include <cstring>
#include <thread>
#include <vector>

#include "BenchStore.h"
#include "BenchSupport.h"
#include "AllValueTypes.h"
#include "DataStorage.h"
#include "../persistence/DevMode.h"
#include "PrivateDevmodeLayout.h"
#include "ThreadGlobals.h"

namespace {

void PrivateDevmodeRead(benchmark::State& state) {
    // A block such as a document brings: the process has made other blocks
    // since, so nothing of it is remembered and its reading inflates it.
    std::vector<unsigned char> block(privdm::kBlockSize, 0);
    bool constructed = false;
    std::thread writer([&] {
        DataStorage& store = bench::ThreadStore();
        CDevMode& devmode = GetThreadGlobals()->DevMode();
        constructed = devmode.ConstructPrivateDevmode(block.data(), 0);
        std::vector<unsigned char> other(privdm::kBlockSize, 0);
        for (int copies = 2; copies < 10; ++copies) {
            CDataTypeCopy copy;
            store.GetData(ItemId::Copy, copy);
            copy.m_iCopies = copies;
            store.SetData(CHANGEMODE_RENDERSTATE, ItemId::Copy, copy);
            devmode.ConstructPrivateDevmode(other.data(), 0);
        }
    });
    writer.join();
    bench::ThreadStore();
    CDevMode& devmode = GetThreadGlobals()->DevMode();
    if (!constructed) {
        state.SkipWithError("the block could not be written");
        return;
    }
    const uLong length = privdm::ReadU32(block.data() + privdm::kRecordSetLengthOffset);
    std::vector<unsigned char> records(length), copy(length);
    bool inflated = true;
    bench::Pair(
        state, "cadre", [&] { devmode.TryInitDriverWithPrivateDevmode(block.data(), block.size()); }, "zlib",
        [&] {
            uLongf produced = length;
            inflated &= uncompress(records.data(), &produced, block.data() + privdm::kRecordsOffset,
                                   privdm::kRecordsCapacity) == Z_OK && produced == length;
            std::memcpy(copy.data(), records.data(), length);
            benchmark::DoNotOptimize(copy.data());
        });
    if (!inflated) state.SkipWithError("the block did not inflate");
}
BENCHMARK(PrivateDevmodeRead)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
