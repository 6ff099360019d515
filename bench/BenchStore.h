// The settings store of the calling thread in the benchmark's own copy of
// the settings libraries, made current for the benchmark machine's printer.
#pragma once

class DataStorage;

namespace bench {

// Sets up the calling thread once; the store stays until the process ends.
DataStorage& ThreadStore();

}  // namespace bench
