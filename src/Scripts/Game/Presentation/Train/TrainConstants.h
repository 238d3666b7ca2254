#pragma once
// The numbers of train movement, shared by the driver and the trainyard's navigation.
namespace Game::Presentation::Train {

struct TrainConstants {
    TrainConstants() = delete;

    static constexpr float SafeDistanceToObstacle = 60.0f;
    static constexpr float DistanceToPointThreshold = 0.5f;
    static constexpr float DistanceToObstacleThreshold = 0.1f;
    static constexpr float MaxTimeAfterSimulationRequestToTeleport = 0.7f;
    static constexpr float DefaultMaxMoveSpeed = 60.0f;
    static constexpr float RandomMaxSpeedAddition = 30.0f;
    static constexpr float MinMoveSpeed = 1.0f;
    static constexpr float Acceleration = 40.0f;
    static constexpr float Deceleration = 40.0f;
    static constexpr float DefaultDecelerationTime = (DefaultMaxMoveSpeed - MinMoveSpeed) / Deceleration;
    // Covered while braking from the default top speed at Deceleration for DefaultDecelerationTime.
    static constexpr float DefaultDecelerationDistance =
        DefaultMaxMoveSpeed * DefaultDecelerationTime -
        Deceleration * DefaultDecelerationTime * DefaultDecelerationTime / 2.0f;
};

} // namespace Game::Presentation::Train
