// libFuzzer target of the stand-in core's machine-profile parser: any text
// is either a profile or an error that names what is wrong.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "ProfileParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    driverhost::MachineProfile profile;
    std::string error;
    if (!driverhost::ParseProfile(fuzzinput::Narrow(data, size), profile, error) && error.empty())
        fuzzinput::Broken("profile refused without a reason");
    return 0;
}
