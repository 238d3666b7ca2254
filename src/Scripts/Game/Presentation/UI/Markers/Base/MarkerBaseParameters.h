#pragma once
// The parameters a marker is initialised with; every marker kind has its own record derived from
// this one. The offset is added to the target's world position before it is projected.
#include <memory>
#include <string>

#include "Engine/Math/Vector3.h"
#include "Engine/UI/Sprite.h"

namespace Game::Presentation::UI::Markers {

class MarkerBaseParameters {
public:
    MarkerBaseParameters() = default;
    MarkerBaseParameters(float x, float y, float z) : PositionOffset(x, y, z) {}
    virtual ~MarkerBaseParameters() = default;

    Engine::Vector3 PositionOffset;
};

class MarkerImageBaseParameters : public MarkerBaseParameters {
public:
    using MarkerBaseParameters::MarkerBaseParameters;

    std::string SpriteId;
    // Given directly; wins over SpriteId.
    std::shared_ptr<const Engine::Sprite> Sprite;
};

} // namespace Game::Presentation::UI::Markers
