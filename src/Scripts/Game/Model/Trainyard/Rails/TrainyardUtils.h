#pragma once
// The rounding and comparison rules by which rail positions are matched: navigation points store
// rounded positions, the path graph joins and looks up vertices, and the marker bake connects rails.
#include <string>

#include "Engine/Math/Vector3.h"

namespace Game::Model::Trainyard {

struct TrainyardUtils {
    TrainyardUtils() = delete;

    static constexpr float SPEED_UP_SPEED = 200.0f;
    // Occupies a rail point for a train being built, in place of a convoy hash.
    static inline const std::string BUILDING_TRAIN_HASH = "building_train";
    // Two rail ends closer than this (squared distance below it) touch.
    static constexpr float MaxPositionDifference = 1.0f;
    // The single-precision square of 1e-5: two positions closer than this are the same.
    static constexpr float SamePositionSqrDistance = 9.99999944e-11f;

    // Each coordinate times 100 (single precision), rounded half to even, divided by 100.
    static Engine::Vector3 RoundVector(const Engine::Vector3& position);
    static Engine::Vector3 FloorVector(const Engine::Vector3& position);
    static Engine::Vector3 CeilVector(const Engine::Vector3& position);
    // Each coordinate truncated towards zero.
    static Engine::Vector3 IntVector(const Engine::Vector3& position);

    static bool ArePositionsWithinRange(const Engine::Vector3& position1, const Engine::Vector3& position2);
    // Whether secondVector matches the ceiling, the rounding or the truncation of firstVector.
    static bool CompareVectorPositions(const Engine::Vector3& firstVector, const Engine::Vector3& secondVector);
    // Dot product below -0.9: two inward rail directions that continue each other (within ~26°).
    static bool ArePositionsInTheSameDirection(const Engine::Vector3& position1, const Engine::Vector3& position2);

    static bool IsSamePosition(const Engine::Vector3& a, const Engine::Vector3& b) {
        return (a - b).SqrMagnitude() < SamePositionSqrDistance;
    }
};

} // namespace Game::Model::Trainyard
