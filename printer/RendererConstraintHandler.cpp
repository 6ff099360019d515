#include "RendererConstraintHandler.h"

#include <atomic>
#include <cstddef>

namespace {

std::atomic<uint64_t> g_nextHandlerId{1};

// The handlers whose checking the calling thread has resumed. Suspended is
// the state of every handler not listed, so a thread that never resumed
// needs no record. A thread resumes one handler at a time in practice; should
// more be resumed at once than there are places, the oldest is dropped and
// counts as suspended again, which only means its batch is accepted change by
// change.
constexpr size_t kResumedPlaces = 4;
thread_local uint64_t t_resumedHandlers[kResumedPlaces] = {};

int FindResumed(uint64_t id) {
    for (size_t i = 0; i < kResumedPlaces; ++i) {
        if (t_resumedHandlers[i] == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void AddResumed(uint64_t id) {
    if (FindResumed(id) >= 0) {
        return;
    }
    const int free = FindResumed(0);
    if (free >= 0) {
        t_resumedHandlers[free] = id;
        return;
    }
    for (size_t i = 1; i < kResumedPlaces; ++i) {
        t_resumedHandlers[i - 1] = t_resumedHandlers[i];
    }
    t_resumedHandlers[kResumedPlaces - 1] = id;
}

void RemoveResumed(uint64_t id) {
    const int place = FindResumed(id);
    if (place >= 0) {
        t_resumedHandlers[place] = 0;
    }
}

}  // namespace

CRendererConstraintHandler::CRendererConstraintHandler(ISystemCapabilities* capabilities)
    : m_uId(g_nextHandlerId.fetch_add(1, std::memory_order_relaxed)) {
    (void)capabilities;
}

CRendererConstraintHandler::~CRendererConstraintHandler() {
    // Records on other threads are left behind; the id is never reused.
    RemoveResumed(m_uId);
}

bool CRendererConstraintHandler::IsAvailable() const { return true; }

void CRendererConstraintHandler::SetText(std::string) {}

std::string CRendererConstraintHandler::GetText() const { return std::string(); }

std::string CRendererConstraintHandler::GetSecondText() const { return std::string(); }

void CRendererConstraintHandler::SetValues(int32_t, int32_t, int32_t) {}

void CRendererConstraintHandler::SetValue(int32_t) {}

void CRendererConstraintHandler::Suspend() { RemoveResumed(m_uId); }

void CRendererConstraintHandler::Resume() { AddResumed(m_uId); }

bool CRendererConstraintHandler::IsSuspended() const { return FindResumed(m_uId) < 0; }

int32_t CRendererConstraintHandler::Validate(DataStorage*, EChangeMode, int32_t, std::string) {
    return IsSuspended() ? CONSTRAINT_ACCEPTED : CONSTRAINT_PENDING;
}

void CRendererConstraintHandler::SetSecondValue(int32_t) {}

void CRendererConstraintHandler::SetThirdValue(int32_t) {}

void CRendererConstraintHandler::Refresh() {}

void CRendererConstraintHandler::SetFourthValue(int32_t) {}
