// libFuzzer target of cadre-print's command line. The input is the argument
// list, one argument per line. Whatever the arguments, parsing ends with a
// verdict: an accepted line gives a sound page count, and a refused one says
// why.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    std::vector<std::string> args = fuzzinput::Split(fuzzinput::Narrow(data, size), '\n');
    if (size == 0) args.clear();
    driverhost::CommandLine line;
    std::string error;
    if (driverhost::ParseCommandLine(args, line, error)) {
        if (line.pages < 0) fuzzinput::Broken("negative page count accepted");
    } else if (error.empty()) {
        fuzzinput::Broken("refused without a reason");
    }
    return 0;
}
