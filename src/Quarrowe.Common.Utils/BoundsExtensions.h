#pragma once
#include <vector>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Vector3.h"

namespace Quarrowe::Common::Utils {

class BoundsExtensions {
public:
    BoundsExtensions() = delete;

    // A copy grown to contain every point; the given bounds is always part of it, even a default
    // one at the origin.
    static Engine::Bounds Encapsulate(const Engine::Bounds& bounds, const std::vector<Engine::Vector3>& points);
};

} // namespace Quarrowe::Common::Utils
