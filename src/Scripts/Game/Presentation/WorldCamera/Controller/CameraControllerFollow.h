#pragma once
// Keeps a target inside a screen rectangle: while the target lies outside it, the pan point eases
// (4 x frame time per frame) towards the ground point that would show the target at the
// rectangle's border. With the 1 x 1 rectangle at the screen centre this centres the target and
// keeps it there. A focus (auto-disable) ends once the pan point is within 0.01 of that goal.
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraController.h"

namespace Game::Presentation::Camera {

class CameraData;

class CameraControllerFollow final : public CameraController {
public:
    static constexpr float WorldObjectFollowStrength = 4.0F;

    CameraControllerFollow(ICamera& camera, CameraData& cameraData, const Engine::Plane& referencePlane)
        : CameraController(camera, referencePlane), _cameraData(cameraData) {}

    bool ActiveAndCancelable() const noexcept { return Active && _cancelable; }
    Engine::Transform* FollowedObject() const noexcept { return _follow.Get(); }
    const ScreenRect& ScreenRectangle() const noexcept { return _screenRect; }
    bool AutoDisableIfInPosition() const noexcept { return _autoDisableIfInPosition; }

    // None of these changes Active; the world camera activates the controller.
    void StartFollowing(Engine::Transform* followObject);
    void FocusTo(Engine::Transform* followObject, const Engine::Vector2& screenOffset, bool autoDisableIfInPosition);
    void StartFollowing(Engine::Transform* followObject, bool isWorldObject, const ScreenRect& screenRect,
                        bool autoDisableIfInPosition, bool cancelable);

protected:
    void LateUpdateInternal() override;

private:
    CameraData& _cameraData;
    ScreenRect _screenRect;
    bool _autoDisableIfInPosition = false;
    bool _isWorldObject = true;
    bool _cancelable = true;
    Engine::Ref<Engine::Transform> _follow;
};

} // namespace Game::Presentation::Camera
