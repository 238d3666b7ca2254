#pragma once
// The world camera and its drag detector. Their movement, presets and drag handling belong to the
// world scene's own code; until it exists they are the objects the rest of the presentation finds
// and holds: the world configuration points at the camera, the presentation context stores the
// detector that the camera code hands it.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Plane.h"

namespace Game::Presentation::Managers {
class IInputGestureProducer;
}

namespace Game::Presentation::Camera {

class WorldCameraBehaviour final : public Engine::Cloneable<WorldCameraBehaviour, Engine::Behaviour> {
public:
    // The ground plane the camera works over and the gesture service it takes its gestures from;
    // kept until the camera's controllers use them.
    void Init(const Engine::Plane& worldPlane, Managers::IInputGestureProducer* gestureProducer) {
        _worldPlane = worldPlane;
        _gestureProducer = gestureProducer;
    }
    const Engine::Plane& WorldPlane() const noexcept { return _worldPlane; }
    Managers::IInputGestureProducer* GestureProducer() const noexcept { return _gestureProducer; }

    std::string TypeName() const override { return "WorldCameraBehaviour"; }

private:
    Engine::Plane _worldPlane;
    Managers::IInputGestureProducer* _gestureProducer = nullptr;
};

class MouseDragDetector final : public Engine::Cloneable<MouseDragDetector, Engine::Behaviour> {
public:
    std::string TypeName() const override { return "MouseDragDetector"; }
};

} // namespace Game::Presentation::Camera
