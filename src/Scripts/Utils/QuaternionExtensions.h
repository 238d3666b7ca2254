#pragma once
#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/Transform.h"

namespace Utils {

class QuaternionExtensions {
public:
    QuaternionExtensions() = delete;

    // The sum of the world rotations' components, normalised (no sign alignment of opposite
    // quaternions). The identity for an empty list. A missing transform is a NullReferenceException.
    static Engine::Quaternion AverageRotation(const std::vector<Engine::Transform*>& transforms);
};

} // namespace Utils
