#pragma once
// The chain from a transform to its root as last seen: each transform and its local position,
// rotation and scale, bit for bit. While it is unchanged every world value read from the first
// transform is the value read before, so a per-frame reader may keep what it computed.
#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Transform.h"

namespace Game::Presentation::Utils {

class TransformChain {
public:
    // Whether the chain from the transform holds the same transforms with the same local values as
    // at the last call (false at the first); records them for the next. Allocates only when the
    // chain grows past its longest.
    bool Unchanged(const Engine::Transform* from);

private:
    struct Link {
        const Engine::Transform* Transform = nullptr;
        Engine::Vector3 Position;
        Engine::Quaternion Rotation;
        Engine::Vector3 Scale;
    };
    std::vector<Link> _links;
    bool _recorded = false;
};

} // namespace Game::Presentation::Utils
