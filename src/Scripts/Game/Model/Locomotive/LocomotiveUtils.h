#pragma once
// Stat and travel-time rules shared by the locomotive model and its commands.
#include <cstdint>

#include "Scripts/Definitions/LocomotiveStatDefinition.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveStatData.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainSessionData.h"

namespace Game::Model::Locomotive {

// What one regeneration run does to a locomotive that is regenerating.
struct DurabilityRegenerationStep {
    // Whole points earned; the clock moves by these only, a partial point carries over.
    std::int32_t Points = 0;
    // How far the regeneration clock moves: secondsPerPoint x Points, in single precision.
    float ClockAdvanceSeconds = 0;
    // Seconds from now until the next point.
    double NextPointInSeconds = 0;
};

class LocomotiveUtils {
public:
    LocomotiveUtils() = delete;

    static constexpr std::int32_t NUMBER_OF_LOCOMOTIVE_STATS = 4;
    static constexpr std::int32_t NUMBER_OF_PASSENGER_TRAIN_STATS = 4;

    // Each of the four stats at level upgrades_basic + 1 or beyond.
    static bool AreLocomotiveBasicUpgradesMaxedOut(const Definitions::LocomotiveStatDefinition& statDefinition,
                                                   const LocomotiveStatData& stats);
    // The same over passenger capacity, durability, speed and fuel efficiency.
    static bool ArePassengerTrainBasicUpgradesMaxedOut(const Definitions::PassengerTrainStatDefinition& statDefinition,
                                                       const PassengerTrain::PassengerTrainStatData& stats);

    // elapsedSeconds is the time from the locomotive's regeneration clock to now; secondsPerPoint
    // is positive (a depot that regenerates nothing is handled before this is asked).
    static DurabilityRegenerationStep GetDurabilityRegenerationStep(float secondsPerPoint, double elapsedSeconds);
    // Whole seconds until durability reaches target: secondsPerPoint x (target - durability) in
    // single precision, minus elapsedSeconds (negative while the locomotive travels, so the rest of
    // the trip counts), truncated toward zero; 0 when that is negative, infinite or NaN.
    static std::int32_t GetSecondsToRegenerate(float secondsPerPoint, std::int32_t durability, std::int32_t target,
                                               double elapsedSeconds);
    // durability + points, but never beyond maxDurability and never lowering a durability that
    // is already above it.
    static std::int32_t AddDurability(std::int32_t durability, std::int32_t points, std::int32_t maxDurability);

    // 2 x distance / (speed x 1000 / 3600) seconds, every step in single precision as the backend
    // computes it. A speed of 0 gives an infinity (or NaN for a distance of 0 too); callers that
    // need whole seconds go through RoundedTravelTimeInSeconds.
    static float TravelTimeInSeconds(std::int32_t distance, std::int32_t speed);
    // The travel time rounded with RoundLikePHP. An infinite or NaN time ends as the runtime's
    // conversion does (int.MinValue) instead of reaching an undefined cast.
    static std::int32_t RoundedTravelTimeInSeconds(std::int32_t distance, std::int32_t speed);
};

} // namespace Game::Model::Locomotive
