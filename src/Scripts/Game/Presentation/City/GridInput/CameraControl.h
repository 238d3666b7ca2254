#pragma once
// A stand-alone camera for a scene of its own: dragging on the scene's canvas pans the ground
// plane (y = 0) under the pointer, at most _panSpeed units a second; Q and E move the carrying
// object along its view, Z and C turn it about the vertical axis through it (20 degrees a second).
// Camera and canvas are the assigned ones, else the main camera and the first canvas, looked up
// each frame until found; without both it does nothing. On a touch device a drag pans only while
// touch 0 moves with the finger that began it.
#include <string>

#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/Math/Plane.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/PointerEvents.h"

namespace Game::Presentation::City::GridInput {

class CameraControl final : public Engine::Cloneable<CameraControl> {
public:
    static constexpr float RotationDegreesPerSecond = 20.0F;
    static inline int _nextCameraId = 1;

    float _panSpeed = 100.0F;
    float _speed = 2.5F;
    Engine::Ref<Engine::SceneObject> _currentCenterNode;
    bool _didCameraMove = false;
    bool _didCameraScopeChange = false;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::Canvas> MainCanvas;

    CameraControl() = default;
    // A copy has added no pointer entries.
    CameraControl(const CameraControl& other)
        : Cloneable(other), _panSpeed(other._panSpeed), _speed(other._speed), _camera(other._camera),
          MainCanvas(other.MainCanvas) {}

    // The two key checks (nothing calls it).
    void UpdateCamera();
    void PanCamera(const Engine::Vector3& newPanPosition);
    // The ground point under a screen point; zero when the ray misses the plane or meets it behind.
    Engine::Vector3 GetWorldPoint(const Engine::Vector3& screenPosition) const;
    Engine::Vector3 GetWorldPointFromViewport(const Engine::Vector3& viewportPosition) const;
    void CheckCameraPanMovement(const Engine::Vector3& inputPosition);
    void HandleTouch(const Engine::Vector3& inputPosition);
    void HandleMouse(const Engine::Vector3& inputPosition) { PanCamera(inputPosition); }
    void CheckCameraScope();
    void CheckCameraRotation();
    void InitializeClickEventTriggers();

    void OnPointerClick(const Engine::PointerEventData& data);
    void OnPointerRelease(const Engine::PointerEventData& data);
    void OnDragging(const Engine::PointerEventData& data);

    bool EventTriggerInitialized() const noexcept { return _eventTriggerInitialized; }
    const Engine::Vector3& LastPanPosition() const noexcept { return _lastPanPosition; }

    std::string TypeName() const override { return "CameraControl"; }
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_camera);
        map(MainCanvas);
        map(_currentCenterNode);
    }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::EventTrigger* CreateEventTrigger();
    void CreateEventTriggerEntry(Engine::EventTriggerType triggerType,
                                 void (CameraControl::*triggerCallback)(const Engine::PointerEventData&));

    Engine::Plane _plane;
    Engine::Vector3 _dragPoint;
    Engine::Vector3 _dragWorldPoint;
    Engine::Vector3 _lastPanPosition;
    int _panFingerId = 0;
    bool _eventTriggerInitialized = false;
    Engine::Ref<Engine::EventTrigger> _eventTrigger;
    bool _inMidDrag = false;
};

} // namespace Game::Presentation::City::GridInput
