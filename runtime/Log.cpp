#include "Log.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "LastError.h"
#include "LogTexts.h"

namespace {

std::atomic<ILogSink*> g_sink{nullptr};

}  // namespace

void SetLogSink(ILogSink* sink) { g_sink.store(sink); }

void ClearLogSink(ILogSink* sink) {
    ILogSink* expected = sink;
    g_sink.compare_exchange_strong(expected, nullptr);
}

CString LogText::Get() const {
    switch (m_kind) {
    case Kind::Wide: return CString(m_wide);
    case Kind::CStr: return *m_cstring;
    case Kind::WideString: return CString(*m_wideString);
    case Kind::WideView: return CString(m_view);
    case Kind::Narrow: return CString(m_narrow);
    case Kind::NarrowString: return CString(*m_narrowString);
    }
    return CString();
}

bool IsLogEntryWanted(int level) {
    if (HasLogObservers()) return true;
    ILogSink* sink = g_sink.load();
    return sink && sink->Wants(level);
}

// The label padded with blanks to 45 characters, a tab and the message: what
// "%-45s\t%s" makes of them, without a second pass of the formatter.
std::u16string LineText(const CString& label, const std::u16string& message) {
    constexpr size_t kLabelWidth = 45;
    const std::u16string& l = label.Str();
    std::u16string text;
    text.reserve(std::max(l.size(), kLabelWidth) + 1 + message.size());
    text = l;
    if (text.size() < kLabelWidth) text.append(kLabelWidth - text.size(), u' ');
    text += u'\t';
    text += message;
    return text;
}

void LogFormatted(int level, int showBox, const CString& label, const CString& format, const fmtw::Arg* args,
                  size_t count) {
    const DWORD lastError = GetLastError();
    LogEntryText e;
    e.lastError = lastError;
    e.level = level;
    e.showBox = showBox;
    e.label = label;
    e.rawFormat = format;
    if (format.IsEmpty()) {
        e.text = label;
    } else {
        std::u16string message;
        if (fmtw::FormatInto(message, format.Str(), args, count)) {
            e.text = LineText(label, message);
            e.message = std::move(message);
        } else {
            e.formatFailed = true;
            e.text = label + format + logtext::kFormatError;
        }
    }
    PublishLogEntry(e);
    if (ILogSink* sink = g_sink.load()) sink->Deliver(e);
    SetLastError(lastError);
}
