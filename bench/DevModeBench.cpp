// Reading the private DEVMODE part into the store against bare zlib: the
// same block inflated with uncompress and its record set copied with memcpy.
// The block is one the reading thread did not write itself, so nothing of
// it is known to that thread beforehand.
#include <zlib.h>

#include <cstring>
#include <thread>
#include <vector>

#include "BenchStore.h"
#include "BenchSupport.h"
#include "DataStorage.h"
#include "../persistence/DevMode.h"
#include "PrivateDevmodeLayout.h"
#include "ThreadGlobals.h"

namespace {

void PrivateDevmodeRead(benchmark::State& state) {
    // The block comes from another thread, as a document's block does: this
    // thread has not written it, so its reading inflates it.
    std::vector<unsigned char> block(privdm::kBlockSize, 0);
    bool constructed = false;
    std::thread writer([&] {
        bench::ThreadStore();
        constructed = GetThreadGlobals()->DevMode().ConstructPrivateDevmode(block.data(), 0);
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
