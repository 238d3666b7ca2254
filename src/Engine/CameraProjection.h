#pragma once
// What projecting a world point through a camera depends on, compared exactly: while it stays
// equal, every world point projects to the same screen point.
#include <array>

namespace Engine {

class Camera;

struct CameraProjectionState {
    // Position, rotation, field of view, orthographic switch and size, aspect, pixel rect.
    std::array<float, 15> Values{};
    friend bool operator==(const CameraProjectionState&, const CameraProjectionState&) = default;
};

CameraProjectionState ProjectionStateOf(const Camera& camera);

} // namespace Engine
