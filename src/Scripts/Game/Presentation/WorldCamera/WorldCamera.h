#pragma once
// The player's view of the world scene. It keeps the camera state in one CameraData record and runs
// its six controllers over it once per frame, after every Update, in a fixed order: follow, two
// fingers, pan, position decay, position constraints, zoom-rotation-collider. Then it places itself
// (its own virtual camera sits on it) from the state, reports a move of more than 0.01, sets the
// shadow distance and moves the audio listener with the zoom. All this only while its virtual
// camera is the live one: a preset or a cinematic that has the view leaves the state untouched.
//
// Other parts move it through the camera events (focus, follow, stop, jump, lock, unlock), which
// it takes while it is enabled, together with the drag and two-finger gestures of its producer.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/Math/Plane.h"
#include "Engine/Ref.h"
#include "Engine/VirtualCamera.h"
#include "Scripts/Game/Presentation/Managers/IInputGestureProducer.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/WorldCamera/CameraData.h"
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraControllerFollow.h"
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraControllerPan.h"
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraControllerPositionConstraintSolver.h"
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraControllerPositionDecay.h"
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraControllerTwoFingers.h"
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraControllerZoomRotationColliderSolver.h"
#include "Scripts/Game/Presentation/WorldCamera/ICamera.h"


namespace Quarrowe::Common::Popups {
class PopupManager;
}

namespace Game::Presentation::Camera {

class WorldCamera final : public Engine::Cloneable<WorldCamera, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>,
                          public ICamera {
public:
    static constexpr float _raycastLength = 1000.0F;
    // Shadow distance once the camera is gone.
    static constexpr float DestroyedShadowDistance = 300.0F;

    WorldCamera() = default;
    // A copy takes the scene values; its state and controllers are made when it wakes.
    WorldCamera(const WorldCamera& other);

    // Scene values.
    std::string CameraColliderLayer;
    CameraControllerPan::Parameters _panParameters;
    CameraControllerTwoFingers::Parameters _twoFingersParameters;
    float _closeToTerrainDistance = 0.0F;
    float _farFromTerrainDistance = 0.0F;
    float _minAngleShadowDistance = 0.0F;
    float _maxAngleShadowDistance = 0.0F;
    float _audioListenerCloseToTerrainDistance = 0.0F;
    float _audioListenerFarFromTerrainDistance = 0.0F;
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;

    // ICamera.
    Engine::Camera* RawCamera() const override { return _rawCamera.Get(); }
    Engine::Vector3 Position() const override;
    float PixelWidth() const override;
    float PixelHeight() const override;
    Engine::Ray ScreenPointToRay(const Engine::Vector2& screenPosition) const override;
    Engine::Vector2 WorldToScreenPoint(const Engine::Vector3& worldPosition) const override;
    void StopFollowing() override;
    void CameraMoved() override;
    Engine::Vector3 CalculatePositionOnCollider(const Engine::Vector3& position) override;

    bool IsFollowing() const noexcept { return _cameraControllerFollow != nullptr && _cameraControllerFollow->Active; }
    const CameraControllerTwoFingers::Parameters& TwoFingersParameters() const noexcept { return _twoFingersParameters; }
    // (ZoomDistance - MinZoom) / (MaxZoom - MinZoom), not clamped.
    float NormalizedZoom() const;
    float GetZoomPercentage() const { return NormalizedZoom(); }

    // Set-up over the ground plane with the producer of its gestures (which may be none); it also
    // runs when the component wakes, with the world plane and the context's gesture service.
    void Init(const Engine::Plane& referencePlane, Managers::IInputGestureProducer* gestureProducer);
    // The ground point under the screen centre.
    bool GetPlaneIntersectionPoint(Engine::Vector3& positionOnPlane) const;

    void FocusTo(Engine::Transform* followObject, const Engine::Vector2& screenOffset, std::optional<float> zoomDistance);
    void StartFollowing(Engine::Transform* followObject, std::optional<float> zoomDistance, bool lockPan,
                        std::optional<float> rotate, bool shouldCloseAllPopups);

    CameraData& Data() noexcept { return _cameraData; }
    const CameraData& Data() const noexcept { return _cameraData; }
    const std::vector<CameraController*>& Controllers() const noexcept { return _controllers; }
    CameraControllerFollow* FollowController() const noexcept { return _cameraControllerFollow; }
    CameraControllerPan* PanController() const noexcept { return _cameraControllerPan; }
    CameraControllerTwoFingers* TwoFingersController() const noexcept { return _cameraControllerTwoFingers; }
    Managers::IInputGestureProducer* GestureProducer() const noexcept { return _gestureProducer; }
    const Engine::Plane& ReferencePlane() const noexcept { return _referencePlane; }
    int ColliderLayerIndex() const noexcept { return _cameraColliderLayer; }

    std::string TypeName() const override { return "WorldCamera"; }
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_virtualCamera); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnCameraFocus(const std::shared_ptr<WorldCameraEvents::CameraFocusEvent>& evt);
    void OnCameraStartFollow(const std::shared_ptr<WorldCameraEvents::CameraStartFollowEvent>& evt);
    void OnCameraStopFollow(const std::shared_ptr<WorldCameraEvents::CameraStopFollowEvent>& evt);
    void OnCameraSetPositionInstantly(const std::shared_ptr<WorldCameraEvents::CameraSetPositionInstantlyEvent>& evt);
    void OnCameraLock(const std::shared_ptr<WorldCameraEvents::CameraLockEvent>& evt);
    void OnCameraUnLock(const std::shared_ptr<WorldCameraEvents::CameraUnLockEvent>& evt);
    void RaiseCameraMoved();
    void PlaceShadowsAndListener();
    // Every popup closes, animated, but the train-follow bar of the object.
    static void CloseAllPopupsBut(Quarrowe::Common::Popups::PopupManager& popups, const Engine::Transform* followObject);
    void SetGestureSubscriptions(bool subscribe);
    // The producer still exists: a scene component that is not destroyed, or the context's own
    // gesture service while the context lasts.
    bool ProducerAlive() const;

    CameraData _cameraData;
    std::vector<std::unique_ptr<CameraController>> _ownedControllers;
    std::vector<CameraController*> _controllers;
    Engine::Ref<Engine::Camera> _rawCamera;
    Engine::Ref<Engine::AudioListener> _audioListener;
    CameraControllerFollow* _cameraControllerFollow = nullptr;
    CameraControllerPan* _cameraControllerPan = nullptr;
    CameraControllerTwoFingers* _cameraControllerTwoFingers = nullptr;
    CameraControllerPositionDecay* _cameraControllerPositionDecay = nullptr;
    Managers::IInputGestureProducer* _gestureProducer = nullptr;
    Engine::Ref<Managers::IInputGestureProducer> _gestureProducerObject;
    Engine::Plane _referencePlane;
    int _cameraColliderLayer = -1;
    bool _registered = false;
    bool _subscribed = false;
};

} // namespace Game::Presentation::Camera
