#pragma once
// Where one city road tile's curve lies: which template shape, turned and moved onto the tile.
#include <array>
#include <cstdint>
#include <string_view>

#include "Engine/Math/Vector3.h"

namespace Game::Presentation::World {

namespace Roads {
// The shape of a city curve, which of the four template splines it follows.
enum class CityRoadType : std::int32_t {
    Straight = 0,
    LeftTurn = 1,
    RightTurn = 2,
    UTurn = 3,
};
inline constexpr std::array<std::string_view, 4> CityRoadTypeNames{"Straight", "LeftTurn", "RightTurn", "UTurn"};
} // namespace Roads

struct CityRoadParameters {
    Roads::CityRoadType RoadType = Roads::CityRoadType::Straight;
    // Degrees about the vertical axis; a positive angle turns +Z toward +X.
    float YRotation = 0.0f;
    // Where the template's origin lands in the world.
    Engine::Vector3 WorldOffset{};

    CityRoadParameters() = default;
    CityRoadParameters(Roads::CityRoadType roadType, float yRotation, Engine::Vector3 worldOffset)
        : RoadType(roadType), YRotation(yRotation), WorldOffset(worldOffset) {}

    friend bool operator==(const CityRoadParameters& a, const CityRoadParameters& b) noexcept {
        return a.RoadType == b.RoadType && a.YRotation == b.YRotation && a.WorldOffset.x == b.WorldOffset.x &&
               a.WorldOffset.y == b.WorldOffset.y && a.WorldOffset.z == b.WorldOffset.z;
    }
};

} // namespace Game::Presentation::World
