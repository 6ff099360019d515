// The renderer's constraint handler: it knows no constraints and accepts
// every change, at once while checking is suspended, at the end of the batch
// while it is resumed.
//
// Whether checking is suspended is kept per thread: every thread has its own
// settings store, and one thread's bulk change (resume ... suspend) must not
// cut short or hold open another thread's. A thread starts suspended for
// every handler, and a new handler starts suspended for every thread.
#pragma once

#include <cstdint>

#include "ConstraintHandler.h"

class ISystemCapabilities;

class CRendererConstraintHandler final : public INewConstraintHandler {
public:
    // The capabilities are not kept: this handler has nothing to ask them.
    explicit CRendererConstraintHandler(ISystemCapabilities* capabilities);
    ~CRendererConstraintHandler() override;
    // A copy would share the original's checking state.
    CRendererConstraintHandler(const CRendererConstraintHandler&) = delete;
    CRendererConstraintHandler& operator=(const CRendererConstraintHandler&) = delete;

    bool IsAvailable() const override;
    void SetText(std::string text) override;
    std::string GetText() const override;
    std::string GetSecondText() const override;
    void SetValues(int32_t first, int32_t second, int32_t third) override;
    void SetValue(int32_t value) override;
    void Suspend() override;
    void Resume() override;
    bool IsSuspended() const override;
    // CONSTRAINT_ACCEPTED while the calling thread's checking is suspended,
    // CONSTRAINT_PENDING while it is resumed; the arguments are not used.
    int32_t Validate(DataStorage* store, EChangeMode mode, int32_t itemId, std::string moduleList) override;
    void SetSecondValue(int32_t value) override;
    void SetThirdValue(int32_t value) override;
    void Refresh() override;
    void SetFourthValue(int32_t value) override;

private:
    // Names this handler in the threads' records; never reused, so a record
    // left by a deleted handler never applies to a new one.
    const uint64_t m_uId;
};
