// libFuzzer target of the view model's text values. The input is a list of
// "key=value" lines (value keys of the interface, or any other text as key);
// each line may be prefixed by "#" to take the key of that number from the
// interface's key table instead. The values are set in one SetValues call,
// validated, then the keys are read back and what was read is set again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "DataModel.h"
#include "DataStorage.h"
#include "DataStorageHooks.h"
#include "FakeCapabilities.h"
#include "FuzzInput.h"
#include "KeyNames.h"
#include "TextEncoding.h"

namespace {

// Values arrive as wide texts: the bytes are taken as UTF-8 (malformed
// sequences become replacement characters).
std::u16string ValueText(const std::string& text) { return Utf8ToUtf16(text); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 16384) return 0;
    static FixedVerdictConstraintHandler handler{CONSTRAINT_ACCEPTED};
    static const bool ready = [] {
        RegisterViewModel();
        SetStoreConstraintHandler(&handler);
        return true;
    }();
    (void)ready;

    DataModelValues values;
    DataModelKeys ownKeys;
    for (const std::string& line : fuzzinput::Split(fuzzinput::Narrow(data, size), '\n')) {
        const std::size_t eq = line.find('=');
        std::string key = line.substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
        if (!key.empty() && key[0] == '#') {
            key = vmkey::kAllKeys[std::strtoul(key.c_str() + 1, nullptr, 10) % vmkey::kKeyCount].name;
        }
        values[key] = ValueText(value);
        ownKeys.push_back(key);
    }

    DataStorage& store = *DataStorage::GetInstance(0);
    store.SetValues(values);
    store.ValidateValues(values);

    DataModelValues read;
    store.GetValues(ownKeys, read);
    store.SetValues(read);

    DataStorage::ReleaseInstance();
    return 0;
}
