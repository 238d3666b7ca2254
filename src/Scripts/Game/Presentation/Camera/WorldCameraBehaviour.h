#pragma once
// The world camera and its drag detector. Their movement, presets and drag handling belong to the
// world scene's own code; until it exists they are the objects the rest of the presentation finds
// and holds: the world configuration points at the camera, the presentation context stores the
// detector that the camera code hands it.
#include <string>

#include "Engine/Component.h"

namespace Game::Presentation::Camera {

class WorldCameraBehaviour final : public Engine::Cloneable<WorldCameraBehaviour, Engine::Behaviour> {
public:
    std::string TypeName() const override { return "WorldCameraBehaviour"; }
};

class MouseDragDetector final : public Engine::Cloneable<MouseDragDetector, Engine::Behaviour> {
public:
    std::string TypeName() const override { return "MouseDragDetector"; }
};

} // namespace Game::Presentation::Camera
