#include "ThreadPersistenceMembers.h"

namespace {

CThreadPersistenceMembers* MakeMembers() { return new CThreadPersistence; }

CThreadPersistence& MembersOf(CThreadGlobalData1& set) {
    if (!set.PersistenceMembers()) set.AdoptPersistenceMembers(new CThreadPersistence);
    return *static_cast<CThreadPersistence*>(set.PersistenceMembers());
}

}  // namespace

void RegisterThreadPersistenceMembers() { SetThreadPersistenceFactory(&MakeMembers); }

CRegistry& CThreadGlobalData1::Registry() { return MembersOf(*this).m_Registry; }

CDevMode& CThreadGlobalData1::DevMode() { return MembersOf(*this).m_DevMode; }
