#include "DataItemBase.h"

DataItemBase::DataItemBase(int itemId)
    : m_bNotify(true), m_observers(ObserverList::Duplicates::Refused), m_iItemId(itemId) {}

DataItemBase::~DataItemBase() { m_observers.Clear(); }

bool DataItemBase::Attach(int subjectId, IDataObserver* observer) {
    if (subjectId == m_iItemId) m_observers.Attach(observer);
    return true;
}

bool DataItemBase::Detach(int subjectId, IDataObserver* observer) {
    if (observer == nullptr) {
        m_observers.Clear();
    } else if (subjectId == m_iItemId) {
        m_observers.Detach(observer);
    }
    return true;
}

void DataItemBase::Notify(int changeMode) {
    if (!m_bNotify) return;
    m_observers.NotifyAll(changeMode, m_iItemId);
}
