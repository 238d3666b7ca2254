#pragma once
// A point of the traffic graph: a world position on whole units, the key of every point map.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector3Int.h"
#include "System/Convert.h"
#include "System/String.h"

namespace Game::Presentation::World {

// Every map of the traffic graph is keyed by the kind of vehicle first.
enum class VehiclePathType : std::int32_t {
    Car = 0,
    Boat = 1,
};

struct IntPosition3 {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Z = 0;

    constexpr IntPosition3() noexcept = default;
    constexpr IntPosition3(std::int32_t x, std::int32_t y, std::int32_t z) noexcept : X(x), Y(y), Z(z) {}
    // Each component truncated toward zero (2.9 gives 2, -2.9 gives -2).
    explicit IntPosition3(const Engine::Vector3& position)
        : X(System::Convert::CastToInt32(position.x)), Y(System::Convert::CastToInt32(position.y)),
          Z(System::Convert::CastToInt32(position.z)) {}
    explicit constexpr IntPosition3(const Engine::Vector3Int& position) noexcept
        : X(position.x), Y(position.y), Z(position.z) {}

    friend constexpr bool operator==(const IntPosition3&, const IntPosition3&) noexcept = default;
    bool Equals(const IntPosition3& other) const noexcept { return *this == other; }

    // "[X, Y, Z]".
    std::string ToString() const { return System::String::Format("[{0}, {1}, {2}]", X, Y, Z); }
};

} // namespace Game::Presentation::World

template <>
struct std::hash<Game::Presentation::World::IntPosition3> {
    std::size_t operator()(const Game::Presentation::World::IntPosition3& p) const noexcept {
        std::size_t hash = std::hash<std::int32_t>{}(p.X);
        hash = hash * 31U + std::hash<std::int32_t>{}(p.Y);
        return hash * 31U + std::hash<std::int32_t>{}(p.Z);
    }
};
