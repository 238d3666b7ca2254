#pragma once
// The stateless motion rules of a convoy: set its stop and its waits, accelerate and brake it, and
// move it along its path (locking the block points under and ahead of it on every move).
#include <optional>
#include <utility>

#include "Scripts/Game/Model/Train/AIConvoyData.h"

namespace Game::Model::Train {

struct AIVehicleLogicStatic {
    AIVehicleLogicStatic() = delete;

    static constexpr float MaxAudioVolumeChangePerSecond = 1.0f;

    static void Go(AIConvoyData& convoy, float nextStopFromPathStart);
    static void ResetFinalState(AIConvoyData& convoy);
    static void Wait(AIConvoyData& convoy, float waitTime);
    static void Halt(AIConvoyData& convoy) { convoy.CurrentSpeed = 0.0f; }
    // Speed 0 in the standing states, unchanged otherwise.
    static void UpdateSpeed(AIConvoyData& convoy, VehicleState state);
    static void UpdateSpeed(AIConvoyData& convoy, float deltaTime, float decelerationDistanceSpeedLimit,
                            float distanceSpeedLimit, float speedLimitSpeed, float decelerationDistanceStop,
                            float distanceStop, float minSpeed);
    static void Accelerate(AIConvoyData& convoy, float deltaTime);
    static void Decelerate(AIConvoyData& convoy, float deltaTime, float distanceToNearestObstacle, float wantedSpeed);
    // A move of 0 from where the last move placed the convoy, with the path, the vehicles and
    // their transforms unchanged since and every vehicle settled, places nothing again: only the
    // speed, smoke and sound hooks run.
    static void Move(AIConvoyData* convoy, float distance);
    // Whether the convoy stands as the last move placed it (see Move).
    static bool IsPlacedAsBefore(const AIConvoyData& convoy);
    static void UpdateTrainRideSound(AIConvoyData& convoy, float deltaTime);

    // (distance, speed) of the next limit with a speed, else (largest float, absent).
    static std::pair<float, std::optional<float>> CalculateDistanceToNearestSpeedLimit(const AIConvoyData& convoy,
                                                                                       float startFrom);
    static float CalculateDistanceToNextStop(const AIConvoyData& convoy, float startFrom);
    static float CalculateDistanceToNearestObstacle(const AIConvoyData& convoy, float startFrom,
                                                    bool endOfPathIsObstacle);
    static float CalculateDistanceToNearestCrossroads(const AIConvoyData& convoy, float distanceFromPathStart,
                                                      float distanceToNearestObstacle);
};

} // namespace Game::Model::Train
