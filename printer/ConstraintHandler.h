// Validation of pending setting changes against the printer's constraints.
// The settings store asks for a verdict before it accepts a batch, and its
// bulk operations resume and suspend the checking around the batch.
#pragma once

#include <cstdint>
#include <string>

#include "ChangeModeDecl.h"

class DataStorage;

// Verdicts of Validate.
constexpr int32_t CONSTRAINT_PENDING = 0;            // the changes stay pending in the open transaction
constexpr int32_t CONSTRAINT_ACCEPTED = 1;           // 1, 2 and 3 accept
constexpr int32_t CONSTRAINT_ACCEPTED_2 = 2;
constexpr int32_t CONSTRAINT_ACCEPTED_3 = 3;
constexpr int32_t CONSTRAINT_REJECTED = 4;           // reject; show the constraint dialog
constexpr int32_t CONSTRAINT_REJECTED_UNICODE = 5;   // reject; show the Unicode constraint dialog

inline bool IsAcceptingVerdict(int32_t verdict) { return verdict >= 1 && verdict <= 3; }
inline bool IsRejectingVerdict(int32_t verdict) { return verdict == 4 || verdict == 5; }

class INewConstraintHandler {
public:
    virtual ~INewConstraintHandler() = default;

    // The operations, in the order of the interface's slots.
    virtual bool IsAvailable() const = 0;
    virtual void SetText(std::string text) = 0;
    virtual std::string GetText() const = 0;
    virtual std::string GetSecondText() const = 0;
    virtual void SetValues(int32_t first, int32_t second, int32_t third) = 0;
    virtual void SetValue(int32_t value) = 0;
    // Suspended checking accepts every change at once; resumed checking
    // leaves changes pending until the batch is validated.
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
    virtual bool IsSuspended() const = 0;
    // The verdict on the store's pending changes; `mode` and `itemId` name
    // the change that asked, `moduleList` is every configuration module
    // joined by "$".
    virtual int32_t Validate(DataStorage* store, EChangeMode mode, int32_t itemId, std::string moduleList) = 0;
    virtual void SetSecondValue(int32_t value) = 0;
    virtual void SetThirdValue(int32_t value) = 0;
    virtual void Refresh() = 0;
    virtual void SetFourthValue(int32_t value) = 0;
};
