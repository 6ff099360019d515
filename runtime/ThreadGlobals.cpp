#include "ThreadGlobals.h"

#include <atomic>

#include "ComponentCounts.h"
#include "Log.h"
#include "ThreadGlobalsTexts.h"

namespace {

std::atomic<ThreadPersistenceFactory> g_persistenceFactory{nullptr};
std::atomic<CGlobals1Slot*> g_slot{nullptr};

// A process without the library's static objects (a unit test of this
// layer) still gets per-thread sets, kept in a slot that lives until exit.
CGlobals1Slot& FallbackSlot() {
    static CGlobals1Slot* slot = new CGlobals1Slot(CGlobals1Slot::Fallback{});
    return *slot;
}

CThreadSlot<SGlobals1>& ActiveSlot() {
    CGlobals1Slot* s = g_slot.load();
    return s ? s->Slot() : FallbackSlot().Slot();
}

}  // namespace

void SetThreadPersistenceFactory(ThreadPersistenceFactory factory) { g_persistenceFactory.store(factory); }

CThreadGlobalData1::CThreadGlobalData1() {
    if (ThreadPersistenceFactory f = g_persistenceFactory.load()) m_pPersistence.reset(f());
    Log(LOG_INFO, 0, tgtext::kData1Constructor, u"");
}

CThreadGlobalData1::~CThreadGlobalData1() { Log(LOG_INFO, 0, tgtext::kData1Destructor, u""); }

SGlobals1::SGlobals1() { Log(LOG_INFO, 0, tgtext::kSlot1Constructor, tgtext::kInstance, static_cast<const void*>(this)); }

SGlobals1::~SGlobals1() {
    Log(LOG_INFO, 0, tgtext::kSlot1Destructor, tgtext::kInstance, static_cast<const void*>(this));
    if (pThreadGlobalData) {
        if (NoComponentsOrLocks()) {
            Log(LOG_INFO, 0, tgtext::kSlot1Deleting, u"");
            delete pThreadGlobalData;
        }
        // A set kept because plug-in objects still exist stays allocated
        // until the process ends.
        pThreadGlobalData = nullptr;
    }
}

CGlobals1Slot::CGlobals1Slot() {
    CGlobals1Slot* expected = nullptr;
    g_slot.compare_exchange_strong(expected, this);
}

CGlobals1Slot::~CGlobals1Slot() {
    m_slot.DeleteAll();
    if (!m_bRegistered) return;
    CGlobals1Slot* expected = this;
    g_slot.compare_exchange_strong(expected, nullptr);
}

CGlobals1Slot* CGlobals1Slot::Current() { return g_slot.load(); }

SGlobals1* GetThreadGlobalsSlot() { return ActiveSlot().Get(); }

SGlobals1* PeekThreadGlobalsSlot() { return ActiveSlot().Peek(); }

CThreadGlobalData1* GetThreadGlobals() {
    SGlobals1* globals = ActiveSlot().Get();
    if (!globals->pThreadGlobalData) {
        Log(LOG_INFO, 0, tgtext::kCreating1, u"");
        globals->pThreadGlobalData = new CThreadGlobalData1;
    }
    return globals->pThreadGlobalData;
}
