// The library's one trace entry. Every class logs through Log(); the logger
// (CDebugInfo) receives each formatted entry and sends it on to the event
// log and the log file.
#pragma once

#include <cstddef>

#include "CString.h"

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
};

// Receiver of formatted entries: the process's logger registers itself.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Deliver(const LogEntryText& entry) = 0;
};

// Installs the process's logger (null removes it). Entries logged while no
// sink is installed reach only the observers below.
void SetLogSink(ILogSink* sink);

// Observers see every entry synchronously, whatever the logging switches say
// (tests capture lines through them).
class ILogObserver {
public:
    virtual ~ILogObserver() = default;
    virtual void Observe(const LogEntryText& entry) = 0;
};
void AddLogObserver(ILogObserver* observer);
void RemoveLogObserver(ILogObserver* observer);

// Forms the entry's text (label alone when the format is empty; otherwise
// "%-45s\t%s"; on a format that cannot be applied, label + raw format +
// "Error in Formatting argList") and hands it to the observers and the sink.
void LogFormatted(int level, int showBox, const CString& label, const CString& format, const fmtw::Arg* args,
                  size_t count);

template <class... A>
void Log(int level, int showBox, const CString& label, const CString& format, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        LogFormatted(level, showBox, label, format, nullptr, 0);
    } else {
        const fmtw::Arg packed[] = {fmtw::MakeArg(args)...};
        LogFormatted(level, showBox, label, format, packed, sizeof...(A));
    }
}
