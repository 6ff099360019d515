#include "Log.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "LogTexts.h"

namespace {

std::atomic<ILogSink*> g_sink{nullptr};

struct Observers {
    std::mutex lock;
    std::vector<ILogObserver*> list;
};

Observers& O() {
    static Observers* o = new Observers;  // outlives every static object that logs
    return *o;
}

std::atomic<int> g_observerCount{0};

}  // namespace

void SetLogSink(ILogSink* sink) { g_sink.store(sink); }

void AddLogObserver(ILogObserver* observer) {
    std::lock_guard<std::mutex> g(O().lock);
    O().list.push_back(observer);
    g_observerCount.store(static_cast<int>(O().list.size()));
}

void RemoveLogObserver(ILogObserver* observer) {
    std::lock_guard<std::mutex> g(O().lock);
    auto& l = O().list;
    l.erase(std::remove(l.begin(), l.end(), observer), l.end());
    g_observerCount.store(static_cast<int>(l.size()));
}

void LogFormatted(int level, int showBox, const CString& label, const CString& format, const fmtw::Arg* args,
                  size_t count) {
    LogEntryText e;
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
    if (g_observerCount.load() > 0) {
        std::lock_guard<std::mutex> g(O().lock);
        for (ILogObserver* o : O().list) o->Observe(e);
    }
    if (ILogSink* sink = g_sink.load()) sink->Deliver(e);
}
