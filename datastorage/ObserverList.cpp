#include "ObserverList.h"

#include <algorithm>

void ObserverList::Attach(IDataObserver* observer) {
    if (observer == nullptr) return;
    if (m_duplicates == Duplicates::Refused) Detach(observer);
    m_observers.push_back(observer);
}

void ObserverList::Detach(IDataObserver* observer) {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void ObserverList::NotifyAll(int changeMode, int subjectId) const {
    const std::vector<IDataObserver*> snapshot = m_observers;
    for (IDataObserver* observer : snapshot) {
        if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end()) continue;
        observer->Update(changeMode, subjectId);
    }
}
