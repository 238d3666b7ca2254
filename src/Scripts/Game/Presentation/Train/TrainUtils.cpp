/*
 * Sets vehicles nose to tail by walking one position backwards from the start, by each vehicle's
 * front part, then its rear part.
 */
#include "Scripts/Game/Presentation/Train/TrainUtils.h"

#include "Engine/Math/Quaternion.h"
#include "Engine/Transform.h"
#include "System/Exception.h"
#include "Scripts/Game/Presentation/Train/RailroadVehicle.h"

namespace Game::Presentation::Train {

void TrainUtils::PositionVehiclesAlongLine(const std::vector<RailroadVehicle*>& vehicles, Engine::Vector3 direction,
                                           Engine::Vector3 startWorldPosition, float& totalLength) {
    direction = direction.Normalized();
    const Engine::Quaternion facing = Engine::Quaternion::LookRotation(direction);
    totalLength = 0.0f;
    Engine::Vector3 position = startWorldPosition;
    for (RailroadVehicle* vehicle : vehicles) {
        if (vehicle == nullptr) throw System::NullReferenceException("A vehicle to line up is missing.");
        // With LengthToStart 4 and LengthToEnd 6 for two vehicles and a start at 0, the first
        // stands at -4 and the second at -14.
        position -= direction * vehicle->LengthToStart();
        vehicle->Transform()->SetPosition(position);
        vehicle->Transform()->SetRotation(facing);
        totalLength += vehicle->Length();
        position -= direction * vehicle->LengthToEnd();
    }
}

} // namespace Game::Presentation::Train
