// Captures every log entry of the process while it lives (any thread).
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "LogTap.h"

class LogCapture : public ILogObserver {
public:
    LogCapture() { AddLogObserver(this); }
    ~LogCapture() override { RemoveLogObserver(this); }

    void Observe(const LogEntryText& e) override {
        std::lock_guard<std::mutex> g(m_lock);
        m_entries.push_back(e);
    }
    std::vector<LogEntryText> Entries() const {
        std::lock_guard<std::mutex> g(m_lock);
        return m_entries;
    }
    void Clear() {
        std::lock_guard<std::mutex> g(m_lock);
        m_entries.clear();
    }
    // Entries whose label equals `label` and whose message contains `part`
    // (any message when `part` is null).
    int Count(const char16_t* label, const char16_t* part = nullptr) const {
        std::lock_guard<std::mutex> g(m_lock);
        int n = 0;
        for (const auto& e : m_entries)
            if (e.label == label && (!part || e.message.Find(part) >= 0)) ++n;
        return n;
    }
    bool Has(const char16_t* label, const char16_t* part = nullptr) const { return Count(label, part) > 0; }
    // Labels in order, for checking the order of lines.
    std::vector<std::u16string> Labels() const {
        std::lock_guard<std::mutex> g(m_lock);
        std::vector<std::u16string> out;
        for (const auto& e : m_entries) out.push_back(e.label.Str());
        return out;
    }

private:
    mutable std::mutex m_lock;
    std::vector<LogEntryText> m_entries;
};
