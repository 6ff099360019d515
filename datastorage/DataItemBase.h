// The observable part of every setting item: its item id, which is also its
// subject id, and its observers in attach order, each at most once.
#pragma once

#include <vector>

#include "DataSubject.h"
#include "ObserverList.h"

class DataItemBase : public IDataSubject {
public:
    explicit DataItemBase(int itemId);
    // Empties the observer list without calling anyone.
    ~DataItemBase() override;

    DataItemBase(const DataItemBase&) = delete;
    DataItemBase& operator=(const DataItemBase&) = delete;

    // Another subject's id: true, nothing changes. Otherwise the observer
    // moves to the end of the list (an earlier entry is removed). A null
    // observer is never added.
    bool Attach(int subjectId, IDataObserver* observer) override;
    // Null: the whole list is emptied, whatever the id. Otherwise, for the
    // item's own id, the observer is removed. Always true.
    bool Detach(int subjectId, IDataObserver* observer) override;
    // Update(changeMode, item id) on each observer in list order, while
    // notification is switched on. Observers may attach or detach from
    // inside Update: the walk goes over a copy of the list, and an observer
    // detached meanwhile is not called.
    void Notify(int changeMode) override;

    virtual void ResetToDefault(int changeMode, bool notify) = 0;
    virtual bool PushBackup(int changeMode) = 0;
    virtual bool StoreCurrent() = 0;
    virtual void ClearBackups() = 0;
    virtual void NoOperation() = 0;
    virtual void PopBackup() = 0;
    virtual void RestoreStored() = 0;

    int GetItemId() const { return m_iItemId; }
    bool IsNotifying() const { return m_bNotify; }
    void SetNotifying(bool notify) { m_bNotify = notify; }
    const std::vector<IDataObserver*>& GetObservers() const { return m_observers.Observers(); }

private:
    bool m_bNotify;
    ObserverList m_observers;  // each observer at most once
    int m_iItemId;
};
