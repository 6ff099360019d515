// How the output location of a job is set: the location name and the
// printer's device (bin) for it, as the "PrintDelivery" key writes them.
#pragma once

#include <string>

// Writes the location name (at most 260 bytes) into item 47 of the calling
// thread's store, together with the device the capabilities name for it;
// the device is taken only outside the spooler and only when the
// capabilities answer one, else the stored device stays. Answers the store.
bool ApplyPrintDelivery(const std::string& location, int changeMode);
