// The value words of the printer connection, configuration and status keys,
// and the names these keys use in JSON and in the version resource.
#pragma once

#include <cstdint>

namespace printertext {

constexpr const char16_t* kYes = u"Yes";
constexpr const char16_t* kNo = u"No";

// "BidiConnectionStatus", by the stored connection state 0, 1, 2.
constexpr const char16_t* kBidiWords[] = {u"BidiUnConnected", u"BidiConnecting", u"BidiConnected"};

// "TonerStatus", "StapleStatus": a record whose state is 1 or 2 needs the
// user's attention.
constexpr const char16_t* kStatusAttention = u"Attention";
constexpr const char16_t* kStatusOk = u"OK";

constexpr const char* kConfigurationModulesValuesMember = "ConfigurationModulesValues";
constexpr const char* kCurrentKeyProperty = "CURRENT_KEY";
constexpr const char* kModuleSeparator = "$";

// "BuildNumber": the string of this library's version resource.
constexpr const char16_t* kProductVersionKey = u"Product Version";

// Longest texts kept of the SNMP host name, the community and the location.
constexpr unsigned kMaxHostNameLength = 40;
constexpr unsigned kMaxCommunityLength = 20;
constexpr unsigned kMaxLocationLength = 100;

// "CurrentPrinterConfiguration" naming modules of which the capabilities know
// no configuration: the finisher configuration is kept rather than erased.
constexpr const char16_t* kCurrentConfigurationLabel = u"DataModel::SetCurrentPrinterConfiguration";
constexpr const char16_t* kNoModuleConfiguration = u"No module configuration known for %s; finisher configuration kept";

}  // namespace printertext
