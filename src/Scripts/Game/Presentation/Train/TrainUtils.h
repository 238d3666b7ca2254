#pragma once
// Lines vehicles up on a straight line, as the depot's showroom and the locomotive preview show
// them: the first vehicle's start marker on the start position, the others behind it.
#include <vector>

#include "Engine/Math/Vector3.h"

namespace Game::Presentation::Train {

class RailroadVehicle;

struct TrainUtils {
    TrainUtils() = delete;

    // Every vehicle faces direction (a direction of length 1e-5 or less counts as none: the
    // vehicles then all stand on the start position); totalLength is the sum of their lengths.
    static void PositionVehiclesAlongLine(const std::vector<RailroadVehicle*>& vehicles, Engine::Vector3 direction,
                                          Engine::Vector3 startWorldPosition, float& totalLength);
};

} // namespace Game::Presentation::Train
