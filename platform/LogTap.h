// A tap on the trace entries of every library in the process. The logger of
// each loaded copy of the runtime publishes its entries here, so that a test
// or the stand-in driver core sees the lines of a loaded plug-in as well as
// its own, synchronously and whatever the logging switches say.
#pragma once

#include "CString.h"
#include "WinTypes.h"

enum LogLevel { LOG_INFO = 0, LOG_WARN = 1, LOG_ERR = 2, LOG_RDINFO = 3 };

// One formatted entry as the logger receives it.
struct LogEntryText {
    int level = 0;
    int showBox = 0;
    CString label;
    CString message;     // the applied format; empty when the format was empty
    CString text;        // the line's text: label alone, or label padded to 45, a tab and the message
    CString rawFormat;   // the format as given
    bool formatFailed = false;
    DWORD lastError = 0; // the caller's last error when Log was called, before any call of the logger
};

class ILogObserver {
public:
    virtual ~ILogObserver() = default;
    virtual void Observe(const LogEntryText& entry) = 0;
};

void AddLogObserver(ILogObserver* observer);
void RemoveLogObserver(ILogObserver* observer);
// True when at least one observer is attached (a cheap check before
// publishing).
bool HasLogObservers();
void PublishLogEntry(const LogEntryText& entry);
