// The observers of one subject, in attach order. A setting item holds an
// observer at most once (attaching again moves it to the end); the store's
// transaction keeps every attach, so an observer attached twice is called
// twice.
#pragma once

#include <vector>

#include "DataSubject.h"

class ObserverList {
public:
    enum class Duplicates { Refused, Kept };

    explicit ObserverList(Duplicates duplicates) : m_duplicates(duplicates) {}

    // A null observer is never added.
    void Attach(IDataObserver* observer);
    // Removes every entry of the observer.
    void Detach(IDataObserver* observer);
    void Clear() { m_observers.clear(); }

    // Update(changeMode, subjectId) on every observer in list order. The walk
    // goes over a copy, so observers may attach or detach from inside Update;
    // one detached meanwhile is not called.
    void NotifyAll(int changeMode, int subjectId) const;

    const std::vector<IDataObserver*>& Observers() const { return m_observers; }
    bool Empty() const { return m_observers.empty(); }

private:
    Duplicates m_duplicates;
    std::vector<IDataObserver*> m_observers;
};
