// Exact texts of the renderer's capabilities: the engine models it knows by
// the model code of the module, their default finisher module lists and
// their engine records.
#pragma once

#include <cstdint>

namespace SystemCapabilitiesTexts {

// Model codes, tested in this order; the first one contained in the module's
// model code decides.
constexpr const char* kModelM310 = "M310";
constexpr const char* kModelKawo = "KAWO";
constexpr const char* kModelSolk = "SOLK";

constexpr const char* kFinishersM310 =
    "M310$FolderQ8$OptionalPuncher$OptionalPuncherWK4$OptionalSaddleStitcher$PerfectBinderM2$PuncherL6$"
    "StackerP3_1$StackerP3_2$StackerStaplerVY$TrimmerK4$TrimmerN5";
constexpr const char* kFinishersKawo =
    "VWOptionalPuncher$VWOptionalPuncherWK4$VWOptionalSaddleStitcherM2$FolderQ8$PerfectBinderM2$PuncherL6$"
    "StackerP3_1$StackerP3_2$StackerStaplerVW$Kawonda$TrimmerK4$TrimmerN5";
constexpr const char* kFinishersSolk =
    "BookletFinisherK4$FolderR9$InnerBookletTrimmerK4$InternalQSU$OptionalPuncher$OptionalPuncherWP3$GullSlate$"
    "PuncherM2";
constexpr const char* kFinishersOther = "";

constexpr const char* kEngineType = "ENGINE";
constexpr int32_t kEngineNumber = 100;
constexpr const char* kEngineM310 = "M310";
constexpr const char* kEngineKawo = "Kawonda";
constexpr const char* kEngineSolk = "GullSlate";
constexpr const char* kEngineOther = "M310";

}  // namespace SystemCapabilitiesTexts
