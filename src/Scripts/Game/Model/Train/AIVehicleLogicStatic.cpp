/*
 * Drives a convoy along its path: it chooses between speeding up and braking, advances the train,
 * places its vehicles and fades the ride sound. The functions keep no state of their own; what
 * lasts between calls is in the AIConvoyData passed in. The Calculate functions return distances
 * in the form UpdateSpeed takes, with NoStop for nothing ahead. UpdateSpeed sets CurrentSpeed,
 * while Move takes its distance from the caller and uses the speed for the views' speed, smoke and
 * sounds.
 */
#include "Scripts/Game/Model/Train/AIVehicleLogicStatic.h"

#include <algorithm>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/SameBits.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardUtils.h"

namespace Game::Model::Train {

namespace {

// States that end a leg of the journey. Waiting is not among them, so Go stores a new stop without
// cutting a running wait short.
bool IsFinal(VehicleState state) {
    return state == VehicleState::ArrivedToNextStop || state == VehicleState::ArrivedToPathEnd ||
           state == VehicleState::WaitingFinished;
}

float TopSpeed(const AIConvoyData& convoy) {
    return convoy.IsSpedUp ? Trainyard::TrainyardUtils::SPEED_UP_SPEED : convoy.MaxSpeedExternal;
}

} // namespace

void AIVehicleLogicStatic::Go(AIConvoyData& convoy, float nextStopFromPathStart) {
    convoy.SetNextStopFromPathStart(nextStopFromPathStart);
    ResetFinalState(convoy);
}

void AIVehicleLogicStatic::ResetFinalState(AIConvoyData& convoy) {
    if (IsFinal(convoy.State())) convoy.SetState(VehicleState::WaitingForFreeRail);
}

void AIVehicleLogicStatic::Wait(AIConvoyData& convoy, float waitTime) {
    convoy.WaitTime = waitTime;
    // A convoy that has not spawned yet only stores the time; changing its state here would lose
    // the fact that it still has to spawn.
    if (convoy.State() != VehicleState::WaitingForSpawn) convoy.SetState(VehicleState::Waiting);
}

// The standing states force the speed to 0. In the others, WaitingFinished included, it stays as
// it was.
void AIVehicleLogicStatic::UpdateSpeed(AIConvoyData& convoy, VehicleState state) {
    switch (state) {
    case VehicleState::WaitingForSpawn:
    case VehicleState::WaitingForFreeRail:
    case VehicleState::Waiting:
    case VehicleState::ArrivedToNextStop:
    case VehicleState::ArrivedToPathEnd: convoy.CurrentSpeed = 0.0f; break;
    default: break;
    }
}

// Brakes when a stop or a speed limit is closer than its braking distance, otherwise accelerates.
// The stop goes first if both are near: at 40 with a braking distance of 50, the train slows
// towards minSpeed whatever the limit says. A distance of NoStop is the largest float and so does
// not trigger braking.
void AIVehicleLogicStatic::UpdateSpeed(AIConvoyData& convoy, float deltaTime, float decelerationDistanceSpeedLimit,
                                       float distanceSpeedLimit, float speedLimitSpeed, float decelerationDistanceStop,
                                       float distanceStop, float minSpeed) {
    const bool stopNear = distanceStop < decelerationDistanceStop;
    if (distanceSpeedLimit < decelerationDistanceSpeedLimit || stopNear) {
        convoy.IsAccelerating = false;
        if (stopNear) {
            Decelerate(convoy, deltaTime, distanceStop, minSpeed);
        } else {
            Decelerate(convoy, deltaTime, distanceSpeedLimit, speedLimitSpeed);
        }
        if (IRailroadVehicle* leading = convoy.LeadingVehicle()) leading->ShowBrakingParticles();
        return;
    }
    convoy.IsAccelerating = true;
    Accelerate(convoy, deltaTime);
    if (IRailroadVehicle* leading = convoy.LeadingVehicle()) leading->HideBrakingParticles();
}

void AIVehicleLogicStatic::Accelerate(AIConvoyData& convoy, float deltaTime) {
    const float top = TopSpeed(convoy);
    // The top speed is reached from standstill in this time. With a top speed of 60 and 5 seconds
    // the gain is 12 per second, so a step of 0.5 adds 6; InstantMaxSpeed makes it 600 per second.
    const float time = convoy.InstantMaxSpeed ? 0.1f : convoy.AccelerateTime;
    convoy.CurrentSpeed += top / time * deltaTime;
    // The limit of the track holds in both modes: 38 plus 6 under a limit of 40 gives 40. The
    // convoy's own maximum is left out while sped up, as it could hold the train below the raised
    // speed.
    convoy.CurrentSpeed = std::min(convoy.CurrentSpeed, convoy.MaxSpeed);
    if (!convoy.IsSpedUp) convoy.CurrentSpeed = std::min(convoy.CurrentSpeed, convoy.MaxSpeedExternal);
}

void AIVehicleLogicStatic::Decelerate(AIConvoyData& convoy, float deltaTime, float distanceToNearestObstacle,
                                      float wantedSpeed) {
    const float v = convoy.CurrentSpeed;
    // The constant braking that reaches wantedSpeed just at the obstacle, from v² = w² + 2as. From
    // 20 to 0 over 100 it is 400 / 200 = 2, so a step of 0.5 gives 19. Below 0.001 the division
    // would blow up, so the speed is kept.
    const float a = distanceToNearestObstacle < 0.001f
                        ? 0.0f
                        : (v * v - wantedSpeed * wantedSpeed) / (2.0f * distanceToNearestObstacle);
    // The result is at least wantedSpeed, so a train does not come to rest short of its target,
    // and a slower one is lifted to that speed.
    convoy.CurrentSpeed = std::max(v - a * deltaTime, wantedSpeed);
}

void AIVehicleLogicStatic::Move(AIConvoyData* convoy, float distance) {
    if (convoy == nullptr || !convoy->TrainTransform || !convoy->Path) return;
    NavigationPath& path = *convoy->Path;
    convoy->DistanceFromPathStart += distance;
    // Follows the advance, so that MaxSpeed below comes from the limit at the new position.
    path.RecalculateMaxSpeedLimit(convoy->DistanceFromPathStart);
    if (convoy->IsSpedUp) {
        convoy->MaxSpeed = Trainyard::TrainyardUtils::SPEED_UP_SPEED;
    } else {
        // A missing or negative limit means the track sets none, and the default applies; a limit
        // of 0 is a real one.
        const auto* limit = path.GetMaxSpeedLimitData();
        convoy->MaxSpeed =
            limit != nullptr && limit->MaxSpeedLimit >= 0.0f ? limit->MaxSpeedLimit : NavigationPath::DefaultSpeedLimit;
    }
    // Points behind the train are released only after it has gone beyond the path point of the
    // last reset, whereas locks are taken on each move.
    if (path.GetCurrentPathPointIndex() > path.LastLocksResetIndex) {
        path.UnlockPassedPoints(*convoy);
        path.LastLocksResetDistance = convoy->DistanceFromPathStart;
    }
    path.LockPointsWithTrain(*convoy);

    const float ratioBase = std::min(convoy->MaxSpeed, convoy->MaxSpeedExternal);
    // A top speed of 0 (a missing setting) leaves the train standing: its ratio is 0, not a division by 0.
    const float speedRatio = ratioBase > 0.0f ? convoy->CurrentSpeed / ratioBase : 0.0f;
    const auto& vehicles = convoy->Vehicles();
    if (distance == 0.0f && IsPlacedAsBefore(*convoy)) {
        // Standing where the last move placed it, nothing changed since: a new placement would
        // give the same poses, and a wheel turned by 0 stays as it is.
        for (IRailroadVehicle* vehicle : vehicles) {
            vehicle->SetSpeed(convoy->CurrentSpeed);
            vehicle->UpdateSmoke(speedRatio, convoy->IsAccelerating, convoy->IsSpedUp);
            vehicle->UpdateSounds(false, convoy->CurrentSpeed > 0.0f, !convoy->IsAccelerating, speedRatio);
        }
        return;
    }

    Engine::Vector3 forward;
    Engine::Vector3 normal;
    const Engine::Vector3 position = path.PoseAt(convoy->DistanceFromPathStart, forward, normal, convoy->HeadCursor);
    const Engine::Quaternion rotation = convoy->Heading.Of(forward, normal);
    AIConvoyData::Placement& placed = convoy->LastPlacement;
    // Kept only once the placement is done: a view that throws midway leaves none.
    placed.Path = nullptr;
    placed.PathRevision = path.PoseRevision();
    placed.Distance = convoy->DistanceFromPathStart;
    placed.Vehicles.assign(vehicles.begin(), vehicles.end());
    placed.Offsets.clear();
    placed.Reversed.clear();
    float d = convoy->DistanceFromPathStart;
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        IRailroadVehicle* vehicle = vehicles[i];
        const bool reversed = i < convoy->VehiclesReversed.size() && convoy->VehiclesReversed[i];
        // A reversed vehicle leads with its end, so the two lengths swap. With the head at 100, 4
        // to the start and 6 to the end, the vehicle is placed at 96, or at 94 when reversed; the
        // next one begins at 90 either way.
        const float front = reversed ? vehicle->LengthToEnd() : vehicle->LengthToStart();
        const float rear = reversed ? vehicle->LengthToStart() : vehicle->LengthToEnd();
        vehicle->CalculatePositionsRotations(path, d - front, reversed, rotation);
        placed.Offsets.push_back(d - front);
        placed.Reversed.push_back(reversed);
        vehicle->SetSpeed(convoy->CurrentSpeed);
        // On a jump of 5 or more, smoke and sounds are left as they are.
        if (distance < 5.0f) {
            vehicle->UpdateSmoke(speedRatio, convoy->IsAccelerating, convoy->IsSpedUp);
            vehicle->UpdateSounds(false, convoy->CurrentSpeed > 0.0f, !convoy->IsAccelerating, speedRatio);
        }
        d -= front + rear;
    }
    // The train's transform moves first. Vehicle objects may be its children, and moving the
    // parent afterwards would shift poses already applied.
    convoy->TrainTransform->SetPosition(position);
    convoy->TrainTransform->SetRotation(rotation);
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        const bool reversed = i < convoy->VehiclesReversed.size() && convoy->VehiclesReversed[i];
        vehicles[i]->ApplyCalculatedPositionsRotations();
        // A reversed vehicle rolls backwards as seen from itself, so its wheels turn the other
        // way.
        vehicles[i]->ApplyWheelRotation(reversed ? -distance : distance);
    }
    placed.Train = convoy->TrainTransform.Get();
    // Read after position and rotation are set, since any later change of the transform must show
    // as a different revision.
    placed.TrainRevision = placed.Train->WorldRevision();
    placed.Path = &path;
}

// Tells whether a move of 0 can skip the placement. Path, distance, train transform and vehicles
// must all match the record of the last move; any doubt returns false and costs no more than a new
// placement.
bool AIVehicleLogicStatic::IsPlacedAsBefore(const AIConvoyData& convoy) {
    if (!convoy.Path) return false;
    const AIConvoyData::Placement& placed = convoy.LastPlacement;
    const NavigationPath& path = *convoy.Path;
    const std::uint64_t revision = path.PoseRevision();
    // A revision of 0 is not accepted as a match, even if the recorded one is 0 too.
    if (revision == 0 || placed.Path != &path || placed.PathRevision != revision ||
        !Engine::SameBits(placed.Distance, convoy.DistanceFromPathStart)) {
        return false;
    }
    const Engine::Transform* train = convoy.TrainTransform.Get();
    if (train == nullptr || placed.Train != train || placed.TrainRevision != train->WorldRevision()) return false;
    const auto& vehicles = convoy.Vehicles();
    if (placed.Vehicles != vehicles || placed.Offsets.size() != vehicles.size() ||
        placed.Reversed.size() != vehicles.size()) {
        return false;
    }
    float d = convoy.DistanceFromPathStart;
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        IRailroadVehicle* vehicle = vehicles[i];
        const bool reversed = i < convoy.VehiclesReversed.size() && convoy.VehiclesReversed[i];
        const float front = reversed ? vehicle->LengthToEnd() : vehicle->LengthToStart();
        const float rear = reversed ? vehicle->LengthToStart() : vehicle->LengthToEnd();
        // The offsets are compared exactly, so this loop has to repeat the arithmetic of Move step
        // by step. A change to one formula alone would make standing trains fail the test each
        // time.
        if (placed.Reversed[i] != reversed || !Engine::SameBits(placed.Offsets[i], d - front) ||
            !vehicle->PlacementSettled()) {
            return false;
        }
        d -= front + rear;
    }
    return true;
}

void AIVehicleLogicStatic::UpdateTrainRideSound(AIConvoyData& convoy, float deltaTime) {
    IRailroadVehicle* leading = convoy.LeadingVehicle();
    if (leading == nullptr) return;
    Engine::AudioSource* source = leading->RideAudioSource();
    if (source == nullptr) return;
    float target = convoy.MaxSpeed > 0.0f ? Engine::Mathf::Clamp01(convoy.CurrentSpeed / convoy.MaxSpeed) : 0.0f;
    // At the end of the path the sound fades out whatever speed is still set.
    if (convoy.Path && convoy.DistanceFromPathStart >= convoy.Path->GetPathLength()) target = 0.0f;
    // Limits the change per call by the time passed, so the volume glides to its target instead of
    // jumping.
    const float step = MaxAudioVolumeChangePerSecond * deltaTime;
    source->SetVolume(Engine::Mathf::MoveTowards(source->Volume(), target, step));
}

// Gives the distance to the next limit and its speed: a limit of 30 at 800, seen from 650, gives
// 150 and 30. Without a path or a usable limit the distance is NoStop and the speed is empty.
std::pair<float, std::optional<float>> AIVehicleLogicStatic::CalculateDistanceToNearestSpeedLimit(
    const AIConvoyData& convoy, float startFrom) {
    if (convoy.Path) {
        const auto* next = convoy.Path->GetNextMaxSpeedLimitData();
        if (next != nullptr && next->MaxSpeedLimit >= 0.0f) {
            return {next->DistanceFromPathStart - startFrom, next->MaxSpeedLimit};
        }
    }
    return {AIConvoyData::NoStop, std::nullopt};
}

float AIVehicleLogicStatic::CalculateDistanceToNextStop(const AIConvoyData& convoy, float startFrom) {
    // Returned before any arithmetic, so that callers can still recognise the marker by
    // comparison.
    if (convoy.NextStopFromPathStart() == AIConvoyData::NoStop) return AIConvoyData::NoStop;
    // The offset moves the stopping place forward by the leading vehicles it counts: a stop at
    // 500, seen from 450 with an offset length of 30, is 80 away. Once passed, the distance is 0,
    // not negative.
    return std::max(0.0f, convoy.NextStopFromPathStart() - startFrom + convoy.VehiclesOffsetLength);
}

float AIVehicleLogicStatic::CalculateDistanceToNearestObstacle(const AIConvoyData&, float, bool) {
    return AIConvoyData::NoStop;
}

float AIVehicleLogicStatic::CalculateDistanceToNearestCrossroads(const AIConvoyData&, float, float) {
    return AIConvoyData::NoStop;
}

} // namespace Game::Model::Train
