#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <thread>

#include "RendererCapabilities.h"
#include "RendererConstraintHandler.h"

namespace {

int32_t ValidateAny(INewConstraintHandler& handler, int variant) {
    // The verdict depends on the checking state only, never on the arguments.
    switch (variant) {
    case 0: return handler.Validate(nullptr, static_cast<EChangeMode>(2), 5, "");
    case 1: return handler.Validate(reinterpret_cast<DataStorage*>(0x1000), static_cast<EChangeMode>(3), 131,
                                    "M310$FolderQ8");
    default: return handler.Validate(nullptr, static_cast<EChangeMode>(-1), -7, std::string(1000, '$'));
    }
}

}  // namespace

// Each row: the calls made on a new handler ('R' Resume, 'S' Suspend), then
// the checking state and the verdict.
TEST(RendererConstraintHandler, Verdicts) {
    struct Case {
        const char* calls;
        bool suspended;
        int32_t verdict;
    };
    const Case cases[] = {
        {"", true, CONSTRAINT_ACCEPTED},   {"R", false, CONSTRAINT_PENDING}, {"RS", true, CONSTRAINT_ACCEPTED},
        {"RR", false, CONSTRAINT_PENDING}, {"RRS", true, CONSTRAINT_ACCEPTED}, {"S", true, CONSTRAINT_ACCEPTED},
        {"SSR", false, CONSTRAINT_PENDING}, {"RSR", false, CONSTRAINT_PENDING},
    };
    CRendererCapabilities caps("M310");
    for (const Case& c : cases) {
        CRendererConstraintHandler handler(&caps);
        for (const char* call = c.calls; *call; ++call) {
            *call == 'R' ? handler.Resume() : handler.Suspend();
        }
        EXPECT_EQ(handler.IsSuspended(), c.suspended) << c.calls;
        for (int variant = 0; variant < 3; ++variant) {
            EXPECT_EQ(ValidateAny(handler, variant), c.verdict) << c.calls << " variant " << variant;
        }
    }
}

TEST(RendererConstraintHandler, FixedAnswers) {
    CRendererConstraintHandler handler(nullptr);
    handler.SetText("ignored");
    handler.SetValues(1, 2, 3);
    handler.SetValue(4);
    handler.SetSecondValue(5);
    handler.SetThirdValue(6);
    handler.SetFourthValue(7);
    handler.Refresh();
    EXPECT_TRUE(handler.IsAvailable());
    EXPECT_EQ(handler.GetText(), "");
    EXPECT_EQ(handler.GetSecondText(), "");
    EXPECT_TRUE(handler.IsSuspended());

    EXPECT_TRUE(IsAcceptingVerdict(1) && IsAcceptingVerdict(2) && IsAcceptingVerdict(3));
    EXPECT_FALSE(IsAcceptingVerdict(0) || IsAcceptingVerdict(4) || IsAcceptingVerdict(5));
    EXPECT_TRUE(IsRejectingVerdict(4) && IsRejectingVerdict(5));
    EXPECT_FALSE(IsRejectingVerdict(0) || IsRejectingVerdict(1));
}

// One thread's bulk change (resume ... suspend) neither shows in nor ends
// another thread's: the other thread's batch stays pending until that
// thread suspends checking itself.
TEST(RendererConstraintHandler, CheckingStateIsPerThread) {
    CRendererConstraintHandler handler(nullptr);

    std::promise<void> workerResumed;
    std::promise<void> mainResumed;
    std::shared_future<void> mainResumedFuture = mainResumed.get_future().share();
    bool workerSawSuspendedAtStart = false;
    bool workerSawOwnResume = false;
    int32_t workerVerdictAfterSuspend = -1;

    std::thread worker([&] {
        workerSawSuspendedAtStart = handler.IsSuspended();
        handler.Resume();
        workerSawOwnResume = !handler.IsSuspended() && handler.Validate(nullptr, static_cast<EChangeMode>(3), 1,
                                                                         "") == CONSTRAINT_PENDING;
        workerResumed.set_value();
        mainResumedFuture.wait();
        // The worker ends its batch while the main thread's is still open.
        handler.Suspend();
        workerVerdictAfterSuspend = handler.Validate(nullptr, static_cast<EChangeMode>(3), 1, "");
    });

    workerResumed.get_future().wait();
    // The worker's resume does not reach this thread.
    EXPECT_TRUE(handler.IsSuspended());
    EXPECT_EQ(handler.Validate(nullptr, static_cast<EChangeMode>(2), 10, ""), CONSTRAINT_ACCEPTED);
    handler.Resume();
    mainResumed.set_value();
    worker.join();

    EXPECT_TRUE(workerSawSuspendedAtStart);
    EXPECT_TRUE(workerSawOwnResume);
    EXPECT_EQ(workerVerdictAfterSuspend, CONSTRAINT_ACCEPTED);
    // The worker's suspend did not end this thread's batch.
    EXPECT_FALSE(handler.IsSuspended());
    EXPECT_EQ(handler.Validate(nullptr, static_cast<EChangeMode>(3), 1, ""), CONSTRAINT_PENDING);
    handler.Suspend();
    EXPECT_TRUE(handler.IsSuspended());
}

TEST(RendererConstraintHandler, NewHandlerStartsSuspendedAndHandlersAreIndependent) {
    auto first = std::make_unique<CRendererConstraintHandler>(nullptr);
    first->Resume();
    CRendererConstraintHandler other(nullptr);
    EXPECT_TRUE(other.IsSuspended());
    EXPECT_FALSE(first->IsSuspended());
    first.reset();
    // A handler made after one was released starts suspended, even on the
    // thread that had resumed the old one.
    CRendererConstraintHandler replacement(nullptr);
    EXPECT_TRUE(replacement.IsSuspended());
    EXPECT_EQ(replacement.Validate(nullptr, static_cast<EChangeMode>(3), 1, ""), CONSTRAINT_ACCEPTED);

    // More handlers resumed at once than the thread keeps: the oldest falls
    // back to suspended (its changes are accepted at once), the rest keep
    // their state.
    CRendererConstraintHandler h[5] = {CRendererConstraintHandler(nullptr), CRendererConstraintHandler(nullptr),
                                       CRendererConstraintHandler(nullptr), CRendererConstraintHandler(nullptr),
                                       CRendererConstraintHandler(nullptr)};
    for (CRendererConstraintHandler& each : h) {
        each.Resume();
    }
    EXPECT_TRUE(h[0].IsSuspended());
    for (int i = 1; i < 5; ++i) {
        EXPECT_FALSE(h[i].IsSuspended()) << i;
        h[i].Suspend();
    }
}
