#pragma once
// Stat and travel-time rules shared by the locomotive model and its commands.
#include <cstdint>

#include "Scripts/Definitions/LocomotiveStatDefinition.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveStatData.h"

namespace Game::Model::Locomotive {

class LocomotiveUtils {
public:
    LocomotiveUtils() = delete;

    static constexpr std::int32_t NUMBER_OF_LOCOMOTIVE_STATS = 4;
    static constexpr std::int32_t NUMBER_OF_PASSENGER_TRAIN_STATS = 4;

    // Each of the four stats at level upgrades_basic + 1 or beyond.
    static bool AreLocomotiveBasicUpgradesMaxedOut(const Definitions::LocomotiveStatDefinition& statDefinition,
                                                   const LocomotiveStatData& stats);

    // 2 x distance / (speed x 1000 / 3600) seconds, every step in single precision as the backend
    // computes it. A speed of 0 gives an infinity (or NaN for a distance of 0 too); callers that
    // need whole seconds go through RoundedTravelTimeInSeconds.
    static float TravelTimeInSeconds(std::int32_t distance, std::int32_t speed);
    // The travel time rounded with RoundLikePHP. An infinite or NaN time ends as the runtime's
    // conversion does (int.MinValue) instead of reaching an undefined cast.
    static std::int32_t RoundedTravelTimeInSeconds(std::int32_t distance, std::int32_t speed);
};

} // namespace Game::Model::Locomotive
