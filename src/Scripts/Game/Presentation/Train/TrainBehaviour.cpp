#include "Scripts/Game/Presentation/Train/TrainBehaviour.h"

#include <cmath>

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Model/Train/AIVehicleLogicStatic.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardUtils.h"

namespace Game::Presentation::Train {

using Model::Train::AIConvoyData;
using Model::Train::AIVehicleLogicStatic;
using Model::Train::VehicleState;

void TrainBehaviour::Init(AIConvoyData* data) {
    _convoyData = data;
    if (_convoyData != nullptr) _convoyData->SetState(VehicleState::BuildingTrain);
}

void TrainBehaviour::Align() {
    if (_convoyData != nullptr && _convoyData->Path) AIVehicleLogicStatic::Move(_convoyData, 0.0f);
}

void TrainBehaviour::TrainUpdate(float deltaTime) {
    if (_convoyData == nullptr) return;
    AIConvoyData& convoy = *_convoyData;
    switch (convoy.State()) {
    case VehicleState::WaitingForSpawn: convoy.SetState(VehicleState::WaitingForInstantiation); break;
    case VehicleState::WaitingForInstantiation: convoy.SetState(VehicleState::WaitingForStart); break;
    case VehicleState::BuildingTrain: {
        Model::Train::IRailroadVehicle* leading = convoy.LeadingVehicle();
        Engine::Transform* transform = leading != nullptr ? leading->Transform() : nullptr;
        if (transform != nullptr && !transform->SceneObject()->ActiveSelf()) convoy.SetActive(true);
        Align();
        break;
    }
    case VehicleState::TrainInBuildingAnimation:
    case VehicleState::Disassembled:
    case VehicleState::Despawning: break;
    case VehicleState::WaitingForStart:
        convoy.CurrentSpeed = 0.0f;
        Align();
        convoy.SetState(convoy.WaitTime > 0.0f ? VehicleState::Waiting : VehicleState::Running);
        break;
    case VehicleState::WaitingForFreeRail: convoy.SetState(VehicleState::Running); break;
    case VehicleState::Waiting:
        convoy.WaitTime -= deltaTime;
        if (convoy.WaitTime <= 0.0f) {
            convoy.WaitTime = 0.0f;
            convoy.SetState(VehicleState::WaitingFinished);
        }
        break;
    case VehicleState::Running: RunningStep(deltaTime); break;
    case VehicleState::WaitingFinished: convoy.SetState(VehicleState::WaitingForFreeRail); break;
    default:
        AIVehicleLogicStatic::UpdateSpeed(convoy, convoy.State());
        AIVehicleLogicStatic::Move(&convoy, 0.0f);
        break;
    }
}

void TrainBehaviour::RunningStep(float deltaTime) {
    AIConvoyData& convoy = *_convoyData;
    // Without a path there is nowhere to run; the convoy waits for its navigation to give one.
    if (!convoy.Path) return;
    AIVehicleLogicStatic::UpdateTrainRideSound(convoy, deltaTime);
    const float head = convoy.DistanceFromPathStart;
    const auto [limitDistance, limitSpeed] = AIVehicleLogicStatic::CalculateDistanceToNearestSpeedLimit(convoy, head);
    const float wanted = limitSpeed.value_or(1.0f);
    AIVehicleLogicStatic::UpdateSpeed(convoy, deltaTime, GetDecelerationDistance(wanted), limitDistance, wanted,
                                      GetDecelerationDistance(1.0f),
                                      AIVehicleLogicStatic::CalculateDistanceToNextStop(convoy, head), 1.0f);
    float move = convoy.CurrentSpeed * deltaTime;
    const VehicleState reached = ClampMoveDistance(move);
    AIVehicleLogicStatic::Move(&convoy, move);
    convoy.SetState(reached);
}

VehicleState TrainBehaviour::ClampMoveDistance(float& moveDistance) const {
    if (_convoyData == nullptr) return VehicleState::Running;
    const AIConvoyData& convoy = *_convoyData;
    const float head = convoy.DistanceFromPathStart;
    const float offset = convoy.VehiclesOffsetLength;
    const float stop = convoy.NextStopFromPathStart();
    if (head - offset + moveDistance >= stop - 0.5f) {
        const float toStop = stop - 0.5f - head;
        moveDistance = (std::isnan(toStop) || toStop < 0.0f) ? 0.0f : toStop;
        return VehicleState::ArrivedToNextStop;
    }
    const float pathLength = convoy.Path ? convoy.Path->GetPathLength() : 0.0f;
    const float squeeze =
        convoy.SqueezeAtEnd == Model::Train::SqueezeAtEnd::Yes ? convoy.ConvoyLength - convoy.MaxVehicleLength : 0.0f;
    const float end = pathLength + squeeze;
    if (head - offset + moveDistance >= end) {
        moveDistance = end - head;
        return VehicleState::ArrivedToPathEnd;
    }
    return VehicleState::Running;
}

float TrainBehaviour::GetDecelerationDistance(float wantedSpeed) const {
    if (_convoyData == nullptr) return 0.0f;
    const AIConvoyData& convoy = *_convoyData;
    if (convoy.CurrentSpeed < wantedSpeed) return 0.0f;
    const float top = convoy.IsSpedUp ? Model::Trainyard::TrainyardUtils::SPEED_UP_SPEED : convoy.MaxSpeedExternal;
    const float rate = top / convoy.BrakeTime;
    const float time = (convoy.CurrentSpeed - wantedSpeed) / rate;
    return convoy.CurrentSpeed * time - rate * time * time / 2.0f;
}

} // namespace Game::Presentation::Train
