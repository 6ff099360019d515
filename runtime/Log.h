// The library's one trace entry. Every class logs through Log(); the logger
// (CDebugInfo) receives each formatted entry and sends it on to the event
// log and the log file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "CString.h"
#include "LogTap.h"
#include "WinTypes.h"

// Receiver of formatted entries: the process's logger registers itself.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    // Whether an entry of `level` may reach any destination of the sink; a
    // cheap check without locks, asked before the entry is formatted. False
    // only when Deliver would do nothing with such an entry.
    virtual bool Wants(int level) const = 0;
    virtual void Deliver(const LogEntryText& entry) = 0;
};

// Installs the process's logger (null removes it). Entries logged while no
// sink is installed reach only the observers below.
void SetLogSink(ILogSink* sink);
// Removes `sink` only when it is the one installed (a newer logger stays).
void ClearLogSink(ILogSink* sink);

// Observers of every entry (tests capture lines through them) are in the
// host's log tap: AddLogObserver, RemoveLogObserver.

// A label or format handed to Log, held by reference: a literal, a CString
// or a wide or narrow string (narrow text in the ANSI code page, as CString
// takes it). It becomes a CString only for an entry someone takes.
class LogText {
public:
    LogText(const char16_t* text) : m_kind(Kind::Wide), m_wide(text) {}
    LogText(const CString& text) : m_kind(Kind::CStr), m_cstring(&text) {}
    LogText(const std::u16string& text) : m_kind(Kind::WideString), m_wideString(&text) {}
    LogText(std::u16string_view text) : m_kind(Kind::WideView), m_view(text) {}
    LogText(const char* text) : m_kind(Kind::Narrow), m_narrow(text) {}
    LogText(const std::string& text) : m_kind(Kind::NarrowString), m_narrowString(&text) {}

    CString Get() const;

private:
    enum class Kind { Wide, CStr, WideString, WideView, Narrow, NarrowString };
    Kind m_kind;
    union {
        const char16_t* m_wide;
        const CString* m_cstring;
        const std::u16string* m_wideString;
        std::u16string_view m_view;
        const char* m_narrow;
        const std::string* m_narrowString;
    };
};

// Whether an entry of `level` reaches anyone: an observer of the log tap or
// the installed logger. An entry nobody takes is not formatted at all.
bool IsLogEntryWanted(int level);

// Forms the entry's text (label alone when the format is empty; otherwise
// "%-45s\t%s"; on a format that cannot be applied, label + raw format +
// "Error in Formatting argList") and hands it to the observers and the sink.
// The caller's last error is taken first and put back at the end, so a log
// line neither loses nor changes it.
void LogFormatted(int level, int showBox, const CString& label, const CString& format, const fmtw::Arg* args,
                  size_t count);

template <class... A>
void Log(int level, int showBox, LogText label, LogText format, const A&... args) {
    if (!IsLogEntryWanted(level)) return;
    if constexpr (sizeof...(A) == 0) {
        LogFormatted(level, showBox, label.Get(), format.Get(), nullptr, 0);
    } else {
        const fmtw::Arg packed[] = {fmtw::MakeArg(args)...};
        LogFormatted(level, showBox, label.Get(), format.Get(), packed, sizeof...(A));
    }
}
