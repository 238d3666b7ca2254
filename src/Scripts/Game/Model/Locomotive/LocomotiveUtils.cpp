/*
 * Implements stat, durability and travel-time arithmetic as static functions that keep no state,
 * so a result depends on the arguments alone. Regeneration is split up: one function turns elapsed
 * time into whole points and a clock advance, another adds points under the maximum, and a third
 * predicts the time to a target. The caller has to store the new durability and move the clock.
 * The mix of float, double and 64-bit steps affects results and must be kept when editing.
 */
#include "Scripts/Game/Model/Locomotive/LocomotiveUtils.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Utils/MathfExtensions.h"
#include "System/Convert.h"

namespace Game::Model::Locomotive {

bool LocomotiveUtils::AreLocomotiveBasicUpgradesMaxedOut(const Definitions::LocomotiveStatDefinition& statDefinition,
                                                         const LocomotiveStatData& stats) {
    // 64-bit so that a corrupt upgrades_basic of int.MaxValue cannot overflow.
    const std::int64_t maxLevel = static_cast<std::int64_t>(statDefinition.UpgradesBasic) + 1;
    // With UpgradesBasic at 10, maxLevel is 11, so a single stat still at level 10 makes the
    // result false.
    return stats.FuelEfficiency.Level >= maxLevel && stats.Power.Level >= maxLevel &&
           stats.Durability.Level >= maxLevel && stats.Speed.Level >= maxLevel;
}

bool LocomotiveUtils::ArePassengerTrainBasicUpgradesMaxedOut(
    const Definitions::PassengerTrainStatDefinition& statDefinition, const PassengerTrain::PassengerTrainStatData& stats) {
    const std::int64_t maxLevel = static_cast<std::int64_t>(statDefinition.UpgradesBasic) + 1;
    return stats.FuelEfficiency.Level >= maxLevel && stats.PassengerCapacity.Level >= maxLevel &&
           stats.Durability.Level >= maxLevel && stats.Speed.Level >= maxLevel;
}

DurabilityRegenerationStep LocomotiveUtils::GetDurabilityRegenerationStep(float secondsPerPoint,
                                                                          double elapsedSeconds) {
    DurabilityRegenerationStep step;
    if (elapsedSeconds >= secondsPerPoint) {
        // A NaN or out-of-range ratio ends as the runtime's cast does, never as undefined behaviour.
        step.Points = std::max(System::Convert::CastToInt32(elapsedSeconds / secondsPerPoint), 0);
        step.ClockAdvanceSeconds = secondsPerPoint * static_cast<float>(step.Points);
    }
    // At 60 seconds per point and 150 elapsed, 2 points are earned, the clock advances 120 and the
    // next point is due in 120 + 60 - 150 = 30 seconds.
    step.NextPointInSeconds = static_cast<double>(step.ClockAdvanceSeconds) + secondsPerPoint - elapsedSeconds;
    return step;
}

std::int32_t LocomotiveUtils::GetSecondsToRegenerate(float secondsPerPoint, std::int32_t durability,
                                                     std::int32_t target, double elapsedSeconds) {
    // Subtracting in 64 bits keeps extreme values from overflowing before the conversion to float.
    const float missing = static_cast<float>(static_cast<std::int64_t>(target) - durability);
    const double seconds = static_cast<double>(secondsPerPoint * missing) - elapsedSeconds;
    // The negated comparison also catches NaN, which an infinite secondsPerPoint times 0 missing
    // points produces; a plain "seconds < 0.0" would let it through.
    if (!(seconds >= 0.0) || std::isinf(seconds)) return 0;
    return System::Convert::CastToInt32(seconds);
}

std::int32_t LocomotiveUtils::AddDurability(std::int32_t durability, std::int32_t points, std::int32_t maxDurability) {
    // With a maximum of 100, a durability of 120 stays 120, while 95 plus 10 points is cut to 100
    // below.
    if (durability >= maxDurability) return durability;
    const std::int64_t sum = static_cast<std::int64_t>(durability) + points;
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, maxDurability));
}

float LocomotiveUtils::TravelTimeInSeconds(std::int32_t distance, std::int32_t speed) {
    // Doubled in 64 bits: the product of a 32-bit distance cannot overflow there.
    const float doubledDistance = static_cast<float>(static_cast<std::int64_t>(distance) * 2);
    // Converts km/h to metres per second: a speed of 72 gives 20, so a distance of 1000 takes 2000
    // / 20 = 100 seconds there and back.
    const float metresPerSecond = static_cast<float>(speed) * 1000.0f / 3600.0f;
    return doubledDistance / metresPerSecond;
}

std::int32_t LocomotiveUtils::RoundedTravelTimeInSeconds(std::int32_t distance, std::int32_t speed) {
    return Utils::MathfExtensions::RoundLikePHP(TravelTimeInSeconds(distance, speed));
}

} // namespace Game::Model::Locomotive
