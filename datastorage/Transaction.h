// The store's one transaction: which items changed and in which mode, which
// of those changes still wait for a verdict of the constraint handler, and
// how the transaction ends (accepting and telling the changes, rejecting and
// undoing them from the items' backups, or dropping the backups and keeping
// the changes untold). It is itself a subject (id 2): its observers hear of
// every record and every end.
//
// The recorded list outlives the transaction: it survives Reset and an
// accepting End, so an accepted transaction can still be rejected until the
// next Begin drops its backups.
#pragma once

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "DataSubject.h"
#include "ObserverList.h"

class DataStorage;

class CTransaction : public IDataSubject {
public:
    // End results.
    static constexpr int kAccept = 0;
    static constexpr int kReject = 1;
    static constexpr int kDrop = 2;

    // `store` owns the transaction and outlives it.
    explicit CTransaction(DataStorage& store);
    // Tells nobody.
    ~CTransaction() override;
    CTransaction(const CTransaction&) = delete;
    CTransaction& operator=(const CTransaction&) = delete;

    // Subject 2 only: appended without looking for an earlier entry.
    bool Attach(int subjectId, IDataObserver* observer) override;
    // Subject 2 only: null empties the list, otherwise every entry of the
    // observer goes.
    bool Detach(int subjectId, IDataObserver* observer) override;
    // Update(changeMode, 2) on every observer in list order.
    void Notify(int changeMode) override;
    virtual bool IsPending(int itemId) const;
    virtual bool IsRecorded(int itemId) const;

    bool IsOpen() const { return m_bOpen; }
    bool IsIdle() const { return !m_bOpen; }

    void Begin();
    // The caller has backed the item up and changed it already.
    void Record(int itemId, int changeMode);
    void AddPending(int itemId);
    // Tells every recorded change with its own mode, also changes recorded
    // by observers during the pass.
    void NotifyRecorded();
    // Asks for a verdict and acts on it; see the verdicts of
    // INewConstraintHandler.
    int32_t Validate(int changeMode, int itemId, bool quiet);
    void End(int result, bool quiet);
    // Empties the pending list and the change array and closes; the recorded
    // list stays.
    void Reset();
    // Drops the backups of every recorded item and empties the recorded list.
    void ClearBackups();
    // No caller: records the item twice (modes 2 and 0) and accepts.
    int32_t CommitTwice(int changeMode, int itemId, bool quiet);

    const std::deque<int>& GetRecordedIds() const { return m_recordedIds; }
    const std::vector<int>& GetPendingIds() const { return m_pendingIds; }
    const std::vector<std::pair<int, int>>& GetChanges() const { return m_changes; }

private:
    void RequestConstraintDialog(int32_t verdict);

    DataStorage& m_store;
    std::deque<int> m_recordedIds;               // mode 2 at the back, others in front
    std::vector<int> m_pendingIds;               // ids recorded with a pending mode
    std::vector<std::pair<int, int>> m_changes;  // (item id, change mode) in record order
    bool m_bNotifying = false;
    bool m_bOpen = false;
    ObserverList m_txObservers;
    // Set while the dialog request of a rejection is being written, so that
    // a handler that rejects that write too cannot start an endless chain
    // of requests.
    bool m_bRequestingDialog = false;
};
