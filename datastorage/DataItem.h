// One setting item: the current, stored and default copies of a value of
// type T and a stack of at most 60 backup copies, newest first. Every copy
// between them goes through T's assignment, so no copy ever holds a field
// outside its type's ranges; headers are never copied.
#pragma once

#include <cstddef>
#include <cstring>
#include <deque>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "DataItemBase.h"
#include "DataTypeBase.h"
#include "ValueEquals.h"

template <class T>
class DataItem final : public DataItemBase {
public:
    static constexpr std::size_t kMaxBackups = 60;

    // The three copies are default-constructed; the current and the default
    // copy are marked valid, the stored copy is not.
    explicit DataItem(int itemId) : DataItemBase(itemId) {
        HeaderOf(m_current).SetValid(true);
        HeaderOf(m_default).SetValid(true);
    }
    ~DataItem() override { ClearBackups(); }

    // Nothing when the current value equals the default (header included);
    // otherwise the default is assigned to the current value and, when asked,
    // the observers are told with `changeMode`, but only when the current
    // value did change: a default that the type's assignment rule corrects
    // never equals the current value it gives, and a reset that leaves the
    // value as it was tells nobody.
    void ResetToDefault(int changeMode, bool notify) override {
        if (ValueEquals(m_current, m_default)) return;
        if (!notify) {
            m_current = m_default;
            return;
        }
        if (AssignChanges(m_current, m_default)) Notify(changeMode);
    }

    // False at 60 entries (nothing changes); otherwise a copy of the current
    // value goes on top of the stack.
    bool PushBackup(int changeMode) override {
        if (m_backups.size() >= kMaxBackups) return false;
        auto copy = std::make_unique<T>();
        *copy = m_current;
        m_backups.emplace_front(std::move(copy), changeMode);
        return true;
    }

    bool StoreCurrent() override {
        m_stored = m_current;
        return true;
    }

    void ClearBackups() override {
        while (!m_backups.empty()) m_backups.pop_front();
    }

    void NoOperation() override {}

    // The newest backup becomes the current value and is dropped; nothing on
    // an empty stack.
    void PopBackup() override {
        if (m_backups.empty()) return;
        m_current = *m_backups.front().first;
        m_backups.pop_front();
    }

    void RestoreStored() override { m_current = m_stored; }

    // The copies, for the store's typed access.
    T& Current() { return m_current; }
    const T& Current() const { return m_current; }
    T& Stored() { return m_stored; }
    const T& Stored() const { return m_stored; }
    T& Default() { return m_default; }
    const T& Default() const { return m_default; }

    std::size_t BackupCount() const { return m_backups.size(); }
    // Entry 0 is the newest.
    const T& BackupAt(std::size_t index) const { return *m_backups.at(index).first; }
    int BackupChangeModeAt(std::size_t index) const { return m_backups.at(index).second; }

private:
    // Assigns `source` to `target`; true when `target` changed, by the same
    // comparison as ValueEquals (the bytes of a fixed record, the content of
    // a list-holding value).
    static bool AssignChanges(T& target, const T& source) {
        if constexpr (std::is_trivially_destructible<T>::value) {
            std::vector<unsigned char> before(sizeof(T));
            std::memcpy(before.data(), static_cast<const void*>(&target), sizeof(T));
            target = source;
            return std::memcmp(before.data(), static_cast<const void*>(&target), sizeof(T)) != 0;
        } else {
            const auto before = std::make_unique<T>(target);
            target = source;
            return !ValueEquals(*before, target);
        }
    }

    T m_current;
    T m_stored;
    T m_default;
    std::deque<std::pair<std::unique_ptr<T>, int>> m_backups;
};
