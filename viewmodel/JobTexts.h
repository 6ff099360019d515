// The value words of the job, accounting and print method keys.
#pragma once

#include <cstdint>

namespace jobtext {

constexpr const char16_t* kYes = u"Yes";
constexpr const char16_t* kNo = u"No";

// "PrintMethod", by the stored print method 0, 1, 2.
constexpr const char16_t* kPrintMethodWords[] = {u"PrintMethodDirect", u"PrintMethodMailbox",
                                                 u"PrintMethodJobVault"};
// "Destination" for print methods 0 and 1; method 2 shows the job box.
constexpr const char16_t* kDestinationScheduled = u"scheduledJobs";
constexpr const char16_t* kDestinationWaiting = u"waitingJobs";

// "MailboxEnabled": the availability field counts 0 as available.
constexpr const char16_t* kMailboxAvailable = u"true";
constexpr const char16_t* kMailboxUnavailable = u"false";

}  // namespace jobtext
