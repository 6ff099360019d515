#include "Transaction.h"

#include <algorithm>
#include <string>

#include "ChangeMode.h"
#include "ConstraintHandler.h"
#include "DataStorage.h"
#include "DataStorageHooks.h"
#include "JobTypes.h"
#include "PrinterTypes.h"

CTransaction::CTransaction(DataStorage& store) : m_store(store), m_txObservers(ObserverList::Duplicates::Kept) {}

CTransaction::~CTransaction() {
    m_recordedIds.clear();
    m_pendingIds.clear();
    m_changes.clear();
    m_txObservers.Clear();
}

bool CTransaction::Attach(int subjectId, IDataObserver* observer) {
    if (subjectId != kSubjectIdTransaction) return false;
    m_txObservers.Attach(observer);
    return true;
}

bool CTransaction::Detach(int subjectId, IDataObserver* observer) {
    if (subjectId != kSubjectIdTransaction) return false;
    if (observer == nullptr) {
        m_txObservers.Clear();
    } else {
        m_txObservers.Detach(observer);
    }
    return true;
}

void CTransaction::Notify(int changeMode) { m_txObservers.NotifyAll(changeMode, kSubjectIdTransaction); }

bool CTransaction::IsPending(int itemId) const {
    return std::find(m_pendingIds.begin(), m_pendingIds.end(), itemId) != m_pendingIds.end();
}

bool CTransaction::IsRecorded(int itemId) const {
    return std::find(m_recordedIds.begin(), m_recordedIds.end(), itemId) != m_recordedIds.end();
}

void CTransaction::Begin() {
    ClearBackups();
    if (!m_pendingIds.empty() || !m_changes.empty()) Reset();
    m_bOpen = true;
}

void CTransaction::Record(int itemId, int changeMode) {
    if (IsAppendMode(changeMode)) {
        m_recordedIds.push_back(itemId);
    } else {
        m_recordedIds.push_front(itemId);
    }
    if (IsPendingMode(changeMode)) AddPending(itemId);
    m_changes.emplace_back(itemId, changeMode);
    Notify(CHANGEMODE_DIRECT);
}

void CTransaction::AddPending(int itemId) { m_pendingIds.push_back(itemId); }

void CTransaction::NotifyRecorded() {
    if (m_changes.empty()) return;
    m_bNotifying = true;
    // Observers may record further changes (told in this pass) or end the
    // transaction (which empties the array and so ends the pass); the length
    // is read again before every entry and each entry is copied first.
    for (std::size_t i = 0; i < m_changes.size(); ++i) {
        const std::pair<int, int> change = m_changes[i];
        m_store.NotifyItem(change.first, change.second);
        m_store.NotifyStoreObservers(change.second);
    }
    m_bNotifying = false;
}

int32_t CTransaction::Validate(int changeMode, int itemId, bool quiet) {
    CDataTypeDriverContext context;
    m_store.GetData(ItemId::DriverContext, context);
    if (context.m_eExecutionContext != 0) {
        // Outside an application nothing is checked: the changes stay and
        // their backups go.
        End(kDrop, quiet);
        return CONSTRAINT_ACCEPTED;
    }

    std::string modules;
    m_store.GetConfigurationModuleList(modules);
    INewConstraintHandler* handler = StoreConstraintHandler();
    // Without a handler there are no constraints to break.
    const int32_t verdict = handler
        ? handler->Validate(&m_store, static_cast<EChangeMode>(changeMode), itemId, modules)
        : CONSTRAINT_ACCEPTED;

    if (IsAcceptingVerdict(verdict)) {
        End(kAccept, quiet);
    } else if (IsRejectingVerdict(verdict)) {
        End(kReject, quiet);
        RequestConstraintDialog(verdict);
    }
    // Any other verdict (pending): the transaction stays open.
    return verdict;
}

void CTransaction::RequestConstraintDialog(int32_t verdict) {
    if (m_bRequestingDialog) return;
    m_bRequestingDialog = true;
    CDataTypeGlobalActions actions;
    m_store.GetData(ItemId::GlobalActions, actions);
    if (verdict == CONSTRAINT_REJECTED) {
        actions.m_bConstraintDialog = 1;
    } else {
        actions.m_bUnicodeConstraintDialog = 1;
    }
    m_store.SetData(CHANGEMODE_COMMIT, ItemId::GlobalActions, actions);
    m_bRequestingDialog = false;
}

void CTransaction::End(int result, bool quiet) {
    if (result == kAccept) {
        if (!quiet) {
            NotifyRecorded();
            m_bOpen = false;
            Notify(CHANGEMODE_DIRECT);
        }
        Reset();
    } else if (result == kReject) {
        // One pop per recorded entry: an item changed n times gets n pops
        // and ends on its value from before the transaction.
        const std::deque<int> recorded = m_recordedIds;
        for (int itemId : recorded) m_store.UndoItem(itemId);
        if (!quiet) {
            std::vector<int> undone(recorded.begin(), recorded.end());
            std::sort(undone.begin(), undone.end());
            undone.erase(std::unique(undone.begin(), undone.end()), undone.end());
            for (int itemId : undone) m_store.NotifyItem(itemId, CHANGEMODE_UNDONE);
        }
        ClearBackups();
        Reset();
        if (!quiet) Notify(CHANGEMODE_DIRECT);
    } else if (result == kDrop) {
        ClearBackups();
        Reset();
    }
    m_store.NotifyModelObservers();
}

void CTransaction::Reset() {
    m_pendingIds.clear();
    m_changes.clear();
    m_bOpen = false;
}

void CTransaction::ClearBackups() {
    const std::deque<int> recorded = m_recordedIds;
    for (int itemId : recorded) m_store.ClearItemBackups(itemId);
    m_recordedIds.clear();
    Notify(CHANGEMODE_DIRECT);
}

int32_t CTransaction::CommitTwice(int changeMode, int itemId, bool quiet) {
    if (changeMode != CHANGEMODE_COMMIT) return CONSTRAINT_REJECTED;
    Begin();
    if (!m_store.BackupItem(itemId, CHANGEMODE_COMMIT)) {
        End(kReject, quiet);
        return CONSTRAINT_REJECTED;
    }
    Record(itemId, CHANGEMODE_COMMIT);
    if (!m_store.BackupItem(itemId, CHANGEMODE_DIRECT)) {
        End(kReject, quiet);
        return CONSTRAINT_REJECTED;
    }
    Record(itemId, CHANGEMODE_DIRECT);
    End(kAccept, quiet);
    return CONSTRAINT_ACCEPTED_2;
}
