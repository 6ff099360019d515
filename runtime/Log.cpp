#include "Log.h"

#include <algorithm>
#include <atomic>
#include <mutex>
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
            e.message = message;
            std::u16string text;
            const fmtw::Arg parts[] = {fmtw::MakeArg(label), fmtw::MakeArg(message)};
            fmtw::FormatInto(text, u"%-45s\t%s", parts, 2);
            e.text = text;
        } else {
            e.formatFailed = true;
            e.text = label + format + logtext::kFormatError;
        }
    }
    PublishLogEntry(e);
    if (ILogSink* sink = g_sink.load()) sink->Deliver(e);
    SetLastError(lastError);
}
