// The observer protocol of the settings store. Every setting item, the store
// and the store's transaction are subjects; observers are the clients'
// objects, never owned by a subject, and are called synchronously on the
// store's thread in the order in which they were attached.
#pragma once

// Subject ids: 2 the transaction, 3 the store, 5 to 131 the items
// (kSubjectIdTransaction, kSubjectIdStore in ItemIds.h).

class IDataObserver {
public:
    virtual ~IDataObserver() = default;
    // Not called by any subject; kept so that observers keep the interface's
    // shape.
    virtual void OnObserverReserved() {}
    // Called with the change mode and the id of the subject that changed;
    // the result is not read.
    virtual bool Update(int changeMode, int subjectId) = 0;
};

class IDataSubject {
public:
    virtual ~IDataSubject() = default;
    virtual bool Attach(int subjectId, IDataObserver* observer) = 0;
    // A null observer means every observer.
    virtual bool Detach(int subjectId, IDataObserver* observer) = 0;
    virtual void Notify(int changeMode) = 0;
};
