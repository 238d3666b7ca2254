/*
 * Drives one convoy through its states, one state per TrainUpdate call. A convoy waiting to spawn
 * passes through instantiation and start, waits if it has a wait time, and then runs until
 * RunningStep reports a stop or the path end. RunningStep plans the braking, clamps the distance
 * and only then moves the vehicles. The building, arrival and station cases set no next state
 * here. Without convoy data the entry points do nothing, and the private steps rely on that check
 * having been made.
 */
#include "Scripts/Game/Presentation/Train/TrainBehaviour.h"

#include <cmath>

#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Model/Train/AIVehicleLogicStatic.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardUtils.h"
#include "Scripts/Game/Presentation/Train/TrainConstants.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Presentation::Train {

using Model::Train::AIConvoyData;
using Model::Train::AIVehicleLogicStatic;
using Model::Train::VehicleState;

void TrainBehaviour::Init(AIConvoyData* data) {
    _convoyData = data;
    if (_convoyData != nullptr) _convoyData->SetState(VehicleState::BuildingTrain);
}

void TrainBehaviour::Align() {
    if (_convoyData == nullptr) return;
    AIVehicleLogicStatic::UpdateSpeed(*_convoyData, _convoyData->State());
    // A move of 0 places the vehicles again at their present distance without advancing them.
    AIVehicleLogicStatic::Move(_convoyData, 0.0f);
}

void TrainBehaviour::TrainUpdate(float deltaTime) {
    if (_convoyData == nullptr) return;
    AIConvoyData& convoy = *_convoyData;
    const VehicleState state = convoy.State();
    const int value = static_cast<int>(state);
    if (DebugLog) {
        Engine::Debug::DefaultLogger().Log(
            Engine::LogType::Log,
            System::String::Format("{0} {1}", SceneObject()->Name(),
                                   value >= 0 && value <= 15 ? System::Enum::ToString(state) : std::to_string(value)));
    }
    switch (state) {
    case VehicleState::WaitingForSpawn: convoy.SetState(VehicleState::WaitingForInstantiation); break;
    case VehicleState::WaitingForInstantiation: convoy.SetState(VehicleState::WaitingForStart); break;
    case VehicleState::BuildingTrain: BuildStep(); break;
    case VehicleState::TrainInBuildingAnimation:
    case VehicleState::Disassembled:
    case VehicleState::Despawning: break;
    case VehicleState::TrainInLoadingAnimation:
    case VehicleState::ArrivedToNextStop:
    case VehicleState::ArrivedToPathEnd:
    case VehicleState::WaitingOnSemaphore:
    case VehicleState::OnStation: Align(); break;
    case VehicleState::WaitingForStart:
        convoy.CurrentSpeed = 0.0f;
        if (convoy.Path) AIVehicleLogicStatic::Move(&convoy, 0.0f);
        convoy.SetState(convoy.WaitTime > 0.0f ? VehicleState::Waiting : VehicleState::Running);
        break;
    case VehicleState::WaitingForFreeRail: convoy.SetState(VehicleState::Running); break;
    case VehicleState::Waiting:
        // The step's time, not the frame's: a catch-up step is one replayed tick of the time away.
        convoy.WaitTime -= deltaTime;
        // A wait of 0.25 with steps of 0.1 ends on the third step. WaitingFinished and
        // WaitingForFreeRail then take one step each, so the convoy first moves on the sixth.
        if (convoy.WaitTime <= 0.0f) {
            convoy.WaitTime = 0.0f;
            convoy.SetState(VehicleState::WaitingFinished);
        }
        break;
    case VehicleState::Running: RunningStep(deltaTime); break;
    case VehicleState::WaitingFinished: convoy.SetState(VehicleState::WaitingForFreeRail); break;
    default:
        throw System::ArgumentOutOfRangeException();
    }
}

void TrainBehaviour::BuildStep() {
    AIConvoyData& convoy = *_convoyData;
    Model::Train::IRailroadVehicle* leading = convoy.LeadingVehicle();
    if (leading == nullptr) return;
    Engine::Transform* transform = leading->Transform();
    // The leading vehicle's own active flag stands for the whole convoy, so SetActive is called
    // only while that vehicle is switched off.
    if (transform != nullptr && !transform->SceneObject()->ActiveSelf()) convoy.SetActive(true);
    if (convoy.Path) AIVehicleLogicStatic::Move(&convoy, 0.0f);
}

void TrainBehaviour::RunningStep(float deltaTime) {
    AIConvoyData& convoy = *_convoyData;
    // Sound and speed follow the frame's time, while the distance below uses the step's time; the
    // two can differ in a catch-up step.
    const float frameTime = Engine::Time::DeltaTime();
    AIVehicleLogicStatic::UpdateTrainRideSound(convoy, frameTime);
    const float head = convoy.DistanceFromPathStart;
    const auto [limitDistance, limitSpeed] = AIVehicleLogicStatic::CalculateDistanceToNearestSpeedLimit(convoy, head);
    // Without a limit ahead, the braking distance is planned down to the minimum moving speed.
    const float wanted = limitSpeed.value_or(TrainConstants::MinMoveSpeed);
    const float stopDistance = AIVehicleLogicStatic::CalculateDistanceToNextStop(convoy, head);
    AIVehicleLogicStatic::UpdateSpeed(convoy, frameTime, GetDecelerationDistance(wanted), limitDistance, wanted,
                                      GetDecelerationDistance(TrainConstants::MinMoveSpeed), stopDistance,
                                      TrainConstants::MinMoveSpeed);
    float move = convoy.CurrentSpeed * deltaTime;
    // Shortens move in place. The state and its speed are set before the vehicles move, but the
    // distance was already taken from the earlier speed, so this step still covers it.
    const VehicleState reached = ClampMoveDistance(move);
    convoy.SetState(reached);
    AIVehicleLogicStatic::UpdateSpeed(convoy, reached);
    AIVehicleLogicStatic::Move(&convoy, move);
}

VehicleState TrainBehaviour::ClampMoveDistance(float& moveDistance) const {
    if (_convoyData == nullptr) return VehicleState::Running;
    const AIConvoyData& convoy = *_convoyData;
    // Stops and the path end are measured at the reference point, the front of the first vehicle
    // behind the vehicle offset: the braking was planned for that point, so the clamp ends it there.
    const float reference = convoy.DistanceFromPathStart - convoy.VehiclesOffsetLength;
    const float stop = convoy.NextStopFromPathStart() - TrainConstants::DistanceToPointThreshold;
    // The stop is tested before the path end and wins when both are in reach. With the reference
    // at 95 and the stop at 100, a move of 7 is cut to 5; if the stop is already behind, the move
    // is 0 rather than backward.
    if (reference + moveDistance >= stop) {
        const float toStop = stop - reference;
        moveDistance = (std::isnan(toStop) || toStop < 0.0f) ? 0.0f : toStop;
        return VehicleState::ArrivedToNextStop;
    }
    const float pathLength = convoy.Path ? convoy.Path->GetPathLength() : 0.0f;
    // Squeezing lets the reference point run past the path's end by the convoy's length less its
    // longest vehicle: 50 and 12 on a path of 200 put the end at 238.
    const float squeeze =
        convoy.SqueezeAtEnd == Model::Train::SqueezeAtEnd::Yes ? convoy.ConvoyLength - convoy.MaxVehicleLength : 0.0f;
    const float end = pathLength + squeeze;
    if (reference + moveDistance >= end) {
        moveDistance = end - reference;
        return VehicleState::ArrivedToPathEnd;
    }
    return VehicleState::Running;
}

float TrainBehaviour::GetDecelerationDistance(float wantedSpeed) const {
    if (_convoyData == nullptr) return 0.0f;
    const AIConvoyData& convoy = *_convoyData;
    // Below the wanted speed there is nothing to brake, and the time computed further down would
    // be negative.
    if (convoy.CurrentSpeed < wantedSpeed) return 0.0f;
    const float top = convoy.IsSpedUp ? Model::Trainyard::TrainyardUtils::SPEED_UP_SPEED : convoy.MaxSpeedExternal;
    // BrakeTime is the time from top speed to standstill. A BrakeTime of 0 makes the rate
    // infinite, or NaN if the top speed is 0 too; the negated comparison below also catches NaN.
    const float rate = top / convoy.BrakeTime;
    // A rate of 0 (no top speed, or an infinite brake time) cannot plan a braking distance: the
    // train then never brakes early and stops by the clamp at its point.
    if (!(rate > 0.0f) || std::isinf(rate)) return 0.0f;
    const float time = (convoy.CurrentSpeed - wantedSpeed) / rate;
    // Distance under constant braking. From 10 to 2 with a top speed of 20 and a BrakeTime of 4,
    // the rate is 5 and the time 1.6, giving 16 - 6.4 = 9.6.
    return convoy.CurrentSpeed * time - rate * time * time / 2.0f;
}

} // namespace Game::Presentation::Train
