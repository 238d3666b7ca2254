#include "Scripts/Game/Model/Locomotive/LocomotiveUtils.h"

#include "Scripts/Utils/MathfExtensions.h"

namespace Game::Model::Locomotive {

bool LocomotiveUtils::AreLocomotiveBasicUpgradesMaxedOut(const Definitions::LocomotiveStatDefinition& statDefinition,
                                                         const LocomotiveStatData& stats) {
    // 64-bit so that a corrupt upgrades_basic of int.MaxValue cannot overflow.
    const std::int64_t maxLevel = static_cast<std::int64_t>(statDefinition.UpgradesBasic) + 1;
    return stats.FuelEfficiency.Level >= maxLevel && stats.Power.Level >= maxLevel &&
           stats.Durability.Level >= maxLevel && stats.Speed.Level >= maxLevel;
}

float LocomotiveUtils::TravelTimeInSeconds(std::int32_t distance, std::int32_t speed) {
    // Doubled in 64 bits: the product of a 32-bit distance cannot overflow there.
    const float doubledDistance = static_cast<float>(static_cast<std::int64_t>(distance) * 2);
    const float metresPerSecond = static_cast<float>(speed) * 1000.0f / 3600.0f;
    return doubledDistance / metresPerSecond;
}

std::int32_t LocomotiveUtils::RoundedTravelTimeInSeconds(std::int32_t distance, std::int32_t speed) {
    return Utils::MathfExtensions::RoundLikePHP(TravelTimeInSeconds(distance, speed));
}

} // namespace Game::Model::Locomotive
