#include "ComponentCounts.h"

#include <atomic>

namespace {
std::atomic<LONG> g_components{0};
std::atomic<LONG> g_serverLocks{0};
}  // namespace

LONG GetComponentCount() { return g_components.load(); }
LONG GetServerLockCount() { return g_serverLocks.load(); }
LONG IncrementComponentCount() { return ++g_components; }
LONG DecrementComponentCount() { return --g_components; }
LONG IncrementServerLockCount() { return ++g_serverLocks; }
LONG DecrementServerLockCount() { return --g_serverLocks; }
