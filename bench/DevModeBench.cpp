// Reading the private DEVMODE part into the store against bare zlib: the
// same block inflated with uncompress and its record set copied with memcpy.
#include <zlib.h>

#include <cstring>
#include <vector>

#include "BenchStore.h"
#include "BenchSupport.h"
#include "DataStorage.h"
#include "../persistence/DevMode.h"
#include "PrivateDevmodeLayout.h"
#include "ThreadGlobals.h"

namespace {

void PrivateDevmodeRead(benchmark::State& state) {
    bench::ThreadStore();
    CDevMode& devmode = GetThreadGlobals()->DevMode();
    std::vector<unsigned char> block(privdm::kBlockSize, 0);
    if (!devmode.ConstructPrivateDevmode(block.data(), 0)) {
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
