#include "CoreNames.h"

#include <cstdio>

#include "CoreNamesTexts.h"

namespace driverhost {

namespace {

std::string Hex(HRESULT hr) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(hr));
    return buf;
}

}  // namespace

std::string InjectionText(DWORD index) {
    for (const auto& n : nametext::kInjectionNames)
        if (n.index == index) return std::string(n.name) + " (" + std::to_string(index) + ")";
    return "injection point " + std::to_string(index);
}

std::string ResultText(HRESULT hr) {
    for (const auto& n : nametext::kResultNames)
        if (n.hr == hr) return std::string(n.name) + " (" + Hex(hr) + ")";
    return Hex(hr);
}

}  // namespace driverhost
