/*
 * Brings positions to comparable forms and decides when two of them match or touch. The
 * comparisons work on squared distances or a dot product, so no square root is taken, and nothing
 * here keeps state.
 */
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardUtils.h"

#include <cmath>

namespace Game::Model::Trainyard {

namespace {

// The tie rule comes from the default floating-point rounding mode: 0.125 scales to 12.5 and gives
// 0.12, while 0.375 scales to 37.5 and gives 0.38.
float RoundCoordinate(float value) {
    const float scaled = value * 100.0f;
    const double rounded = std::nearbyint(static_cast<double>(scaled));
    return static_cast<float>(rounded) / 100.0f;
}

} // namespace

Engine::Vector3 TrainyardUtils::RoundVector(const Engine::Vector3& position) {
    return {RoundCoordinate(position.x), RoundCoordinate(position.y), RoundCoordinate(position.z)};
}

Engine::Vector3 TrainyardUtils::FloorVector(const Engine::Vector3& position) {
    return {std::floor(position.x), std::floor(position.y), std::floor(position.z)};
}

Engine::Vector3 TrainyardUtils::CeilVector(const Engine::Vector3& position) {
    return {std::ceil(position.x), std::ceil(position.y), std::ceil(position.z)};
}

Engine::Vector3 TrainyardUtils::IntVector(const Engine::Vector3& position) {
    return {std::trunc(position.x), std::trunc(position.y), std::trunc(position.z)};
}

bool TrainyardUtils::ArePositionsWithinRange(const Engine::Vector3& position1, const Engine::Vector3& position2) {
    return (position1 - position2).SqrMagnitude() < MaxPositionDifference;
}

// Only the first vector is transformed, so the order of arguments matters: (1.234, 0, 0) matches
// (2, 0, 0), (1.23, 0, 0) and (1, 0, 0), but with the arguments swapped none of these match.
bool TrainyardUtils::CompareVectorPositions(const Engine::Vector3& firstVector, const Engine::Vector3& secondVector) {
    return IsSamePosition(CeilVector(firstVector), secondVector) ||
           IsSamePosition(RoundVector(firstVector), secondVector) ||
           IsSamePosition(IntVector(firstVector), secondVector);
}

// The limit is an angle only for unit vectors: opposite ones give -1 and pass, equal ones give 1
// and fail.
bool TrainyardUtils::ArePositionsInTheSameDirection(const Engine::Vector3& position1,
                                                    const Engine::Vector3& position2) {
    const float dot = Engine::Vector3::Dot(position1, position2);
    return static_cast<double>(dot) < -0.9;
}

} // namespace Game::Model::Trainyard
