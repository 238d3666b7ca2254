#pragma once
// The world scene's configuration: the world camera that the world's gesture producer initialises
// with the world plane. It holds the camera weakly; a destroyed camera reads as null.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/WorldCamera/WorldCamera.h"

namespace Game::Presentation::Camera {

class WorldConfiguration final : public Engine::Cloneable<WorldConfiguration, Engine::Behaviour> {
public:
    Camera::WorldCamera* WorldCamera() const noexcept { return _worldCamera.Get(); }
    void SetWorldCamera(const Engine::Ref<Camera::WorldCamera>& camera) { _worldCamera = camera; }

    std::string TypeName() const override { return "WorldConfiguration"; }

private:
    Engine::Ref<Camera::WorldCamera> _worldCamera;
};

} // namespace Game::Presentation::Camera
