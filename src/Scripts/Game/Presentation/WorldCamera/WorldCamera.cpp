/*
 * Turns gestures and camera events into the place and rotation of the world view. Init builds the
 * controllers, which work on one shared CameraData record; gestures and event handlers steer the
 * controllers, and LateUpdate runs the active ones, moves the transform from the record and then
 * feeds the shadow distance and the audio listener. Following and the player's gestures compete: a
 * gesture ends a follow that can be cancelled, and StopFollowing hands control back to pan and two
 * fingers. The controller pointers are null until Init has run, and most handlers use them
 * unchecked, so Init has to come before events and frames.
 */
#include "Scripts/Game/Presentation/WorldCamera/WorldCamera.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Math/Mathf.h"
#include "Engine/Physics.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Presentation/Popups/PopupBehaviours.h"
#include "Scripts/Game/Presentation/GlobalConstants.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Rendering/Cv3RenderSettings.h"
#include "System/TrackedObject.h"

namespace Game::Presentation::Camera {

namespace {
// The sphere also touches colliders up to 5 units beside the probed column, so the returned hit
// point can differ from the requested x and z.
constexpr float ColliderProbeRadius = 5.0F;
// Compared with the last placed position, frame by frame: a step from x 10 to 10.005 is applied
// without an event, a step to 10.02 is reported.
constexpr float MovedThreshold = 0.01F;
} // namespace

// The controllers are built around a particular camera and its record, so copying their pointers
// would leave the copy steering the source. They stay null here, as do the producer and both
// subscription flags, until the copy's own Awake.
WorldCamera::WorldCamera(const WorldCamera& other)
    : Cloneable(other), CameraColliderLayer(other.CameraColliderLayer), _panParameters(other._panParameters),
      _twoFingersParameters(other._twoFingersParameters), _closeToTerrainDistance(other._closeToTerrainDistance),
      _farFromTerrainDistance(other._farFromTerrainDistance), _minAngleShadowDistance(other._minAngleShadowDistance),
      _maxAngleShadowDistance(other._maxAngleShadowDistance),
      _audioListenerCloseToTerrainDistance(other._audioListenerCloseToTerrainDistance),
      _audioListenerFarFromTerrainDistance(other._audioListenerFarFromTerrainDistance),
      _virtualCamera(other._virtualCamera) {}

// Looks up the main camera and its listener once. Without a main camera both references stay
// empty: the pixel sizes then read 0, the screen conversions throw and the listener is not moved.
void WorldCamera::Awake() {
    _rawCamera = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    if (Engine::Camera* raw = _rawCamera.Get()) {
        _audioListener = Engine::Ref<Engine::AudioListener>(raw->SceneObject()->GetComponentInChildren<Engine::AudioListener>());
    }
    SceneObject()->SetActive(false);
    _cameraColliderLayer = Engine::LayerMask::NameToLayer(CameraColliderLayer);
    PresentationContext* context = Context();
    Init(GlobalConstants::WorldPlane, context != nullptr ? context->Gestures() : nullptr);
}

// Can run again on a camera already set up. The object is switched off first, while the old
// producer and controllers are still in place, so that OnDisable can unsubscribe them before they
// are replaced and destroyed.
void WorldCamera::Init(const Engine::Plane& referencePlane, Managers::IInputGestureProducer* gestureProducer) {
    SceneObject()->SetActive(false);
    _gestureProducer = gestureProducer;
    // A producer that is a tracked object gets a reference that notices its destruction. For any
    // other kind the reference stays empty, which tells ProducerAlive to ask the context instead.
    _gestureProducerObject = dynamic_cast<System::TrackedObject*>(gestureProducer) != nullptr
                                 ? Engine::Ref<Managers::IInputGestureProducer>(gestureProducer)
                                 : Engine::Ref<Managers::IInputGestureProducer>();
    _referencePlane = referencePlane;
    const Engine::Transform* transform = Transform();
    // Starts the record from the transform's present pose, before any controller is built on it,
    // so the first frame continues from where the scene put the camera.
    _cameraData.UpdateFrom(transform->Position(), transform->Forward(), transform->EulerAngles());

    _ownedControllers.clear();
    _controllers.clear();
    auto follow = std::make_unique<CameraControllerFollow>(*this, _cameraData, referencePlane);
    auto pan = std::make_unique<CameraControllerPan>(*this, _cameraData, referencePlane, _twoFingersParameters);
    auto twoFingers =
        std::make_unique<CameraControllerTwoFingers>(*this, _cameraData, referencePlane, _twoFingersParameters);
    auto decay = std::make_unique<CameraControllerPositionDecay>(*this, _cameraData, referencePlane);
    auto constraints = std::make_unique<CameraControllerPositionConstraintSolver>(
        *this, _cameraData, referencePlane, _panParameters, _twoFingersParameters);
    auto zoom = std::make_unique<CameraControllerZoomRotationColliderSolver>(*this, _cameraData, referencePlane,
                                                                              _twoFingersParameters);
    _cameraControllerFollow = follow.get();
    _cameraControllerPan = pan.get();
    _cameraControllerTwoFingers = twoFingers.get();
    _cameraControllerPositionDecay = decay.get();
    // This order is the order of execution in LateUpdate, so later entries see what earlier ones
    // wrote to the record. The constraints come after everything that moves the position. The raw
    // pointers stay valid when the owners are moved below, since moving a unique_ptr does not move
    // its object.
    _controllers = {follow.get(), twoFingers.get(), pan.get(), decay.get(), constraints.get(), zoom.get()};
    _ownedControllers.push_back(std::move(follow));
    _ownedControllers.push_back(std::move(twoFingers));
    _ownedControllers.push_back(std::move(pan));
    _ownedControllers.push_back(std::move(decay));
    _ownedControllers.push_back(std::move(constraints));
    _ownedControllers.push_back(std::move(zoom));
    _cameraControllerFollow->Deactivate();
    // Switched on only after the list is filled, because OnEnable subscribes the controllers it
    // finds there.
    SceneObject()->SetActive(true);
}

// Guards against calling a producer that is gone. The context branch only compares addresses and
// never dereferences the stored pointer, so it works even if that pointer dangles.
bool WorldCamera::ProducerAlive() const {
    if (_gestureProducer == nullptr) return false;
    if (!_gestureProducerObject.IsEmpty()) return _gestureProducerObject.Get() != nullptr;
    const PresentationContext* context = Context();
    return context != nullptr && context->Gestures() == _gestureProducer;
}

void WorldCamera::SetGestureSubscriptions(bool subscribe) {
    if (subscribe == _subscribed) return;
    // Returns before the flag is set, so a later Init with a producer can still subscribe.
    if (subscribe && _gestureProducer == nullptr) return;
    // The flag changes before the liveness check: when the producer has gone first, disabling
    // still clears it and no call reaches the dead object.
    _subscribed = subscribe;
    if (!ProducerAlive()) return;
    for (CameraController* controller : _controllers) {
        // Only controllers that also implement the gesture consumer interface are subscribed; the
        // cast skips the others.
        auto* consumer = dynamic_cast<Managers::Gestures::IInputGestureConsumer*>(controller);
        if (consumer == nullptr) continue;
        if (subscribe) {
            _gestureProducer->Subscribe(consumer, 0);
        } else {
            _gestureProducer->Unsubscribe(consumer);
        }
    }
}

// The _registered flag keeps a repeated enable from registering the handlers twice, and lets
// OnDisable undo only what was really registered.
void WorldCamera::OnEnable() {
    // Without a context (a scene built on its own) there is no bus to listen on.
    if (!_registered && SubscriptionEventAggregator() != nullptr) {
        RegisterEvent<&WorldCamera::OnCameraFocus>();
        RegisterEvent<&WorldCamera::OnCameraStartFollow>();
        RegisterEvent<&WorldCamera::OnCameraStopFollow>();
        RegisterEvent<&WorldCamera::OnCameraSetPositionInstantly>();
        RegisterEvent<&WorldCamera::OnCameraLock>();
        RegisterEvent<&WorldCamera::OnCameraUnLock>();
        _registered = true;
    }
    SetGestureSubscriptions(true);
}

void WorldCamera::OnDisable() {
    if (_registered) {
        _registered = false;
        // The bus may already be gone during teardown; then there is nothing to unregister from,
        // and clearing the flag is enough.
        if (SubscriptionEventAggregator() != nullptr) {
            UnregisterEvent<&WorldCamera::OnCameraFocus>();
            UnregisterEvent<&WorldCamera::OnCameraStartFollow>();
            UnregisterEvent<&WorldCamera::OnCameraStopFollow>();
            UnregisterEvent<&WorldCamera::OnCameraSetPositionInstantly>();
            UnregisterEvent<&WorldCamera::OnCameraLock>();
            UnregisterEvent<&WorldCamera::OnCameraUnLock>();
        }
    }
    SetGestureSubscriptions(false);
}

// The shadow distance is a global render setting that outlives this camera, so the last
// zoom-dependent value must not remain in force.
void WorldCamera::OnDestroy() { Rendering::Cv3RenderSettings::SetShadowDistance(DestroyedShadowDistance); }

// The placed position, including the collider offset; LastCameraPosition in the record is without
// it.
Engine::Vector3 WorldCamera::Position() const { return Transform()->Position(); }

float WorldCamera::PixelWidth() const {
    const Engine::Camera* raw = _rawCamera.Get();
    return raw != nullptr ? static_cast<float>(raw->PixelWidth()) : 0.0F;
}

float WorldCamera::PixelHeight() const {
    const Engine::Camera* raw = _rawCamera.Get();
    return raw != nullptr ? static_cast<float>(raw->PixelHeight()) : 0.0F;
}

Engine::Ray WorldCamera::ScreenPointToRay(const Engine::Vector2& screenPosition) const {
    const Engine::Camera* raw = _rawCamera.Get();
    if (raw == nullptr) throw System::NullReferenceException("The world camera has no main camera.");
    return raw->ScreenPointToRay(Engine::Vector3(screenPosition.x, screenPosition.y, 0.0F));
}

Engine::Vector2 WorldCamera::WorldToScreenPoint(const Engine::Vector3& worldPosition) const {
    const Engine::Camera* raw = _rawCamera.Get();
    if (raw == nullptr) throw System::NullReferenceException("The world camera has no main camera.");
    const Engine::Vector3 screen = raw->WorldToScreenPoint(worldPosition);
    return {screen.x, screen.y};
}

// With MinZoom 50 and MaxZoom 250, a distance of 100 gives 0.25 and a distance of 40 gives -0.05.
float WorldCamera::NormalizedZoom() const {
    return (_cameraData.ZoomDistance - _twoFingersParameters.MinZoom) /
           (_twoFingersParameters.MaxZoom - _twoFingersParameters.MinZoom);
}

// The ray goes through the screen centre, (960, 540) on a 1920 by 1080 screen. The follow
// controller serves only as the helper that does the plane test and need not be active; before
// Init the result is false and the output is untouched.
bool WorldCamera::GetPlaneIntersectionPoint(Engine::Vector3& positionOnPlane) const {
    if (_cameraControllerFollow == nullptr) return false;
    const Engine::Vector2 centre(static_cast<float>(Engine::Screen::Width()) * 0.5F,
                                 static_cast<float>(Engine::Screen::Height()) * 0.5F);
    return _cameraControllerFollow->GetPlaneIntersectionPoint(centre, positionOnPlane);
}

void WorldCamera::RaiseCameraMoved() {
    const Engine::Vector3 position = _cameraData.LastCameraPosition();
    // The focus is where the camera state looks at the ground: the main camera takes the new place
    // only in the frame's camera step, after this, so its screen centre would still show the old one.
    Engine::Vector3 focus = position;
    const Engine::Ray view(_cameraData.GetCameraPosition(), _cameraData.GetForward());
    float enter = 0.0F;
    // If the view ray misses the plane or meets it behind the camera, the focus stays at the
    // camera position.
    if (_referencePlane.Raycast(view, enter) && enter >= 0.0F) focus = view.GetPoint(enter);
    if (SubscriptionEventAggregator() == nullptr) return;
    TriggerEventAsync(std::make_shared<WorldCameraEvents::CameraMoved>(position, focus));
}

void WorldCamera::CameraMoved() { RaiseCameraMoved(); }

void WorldCamera::LateUpdate() {
    const Engine::VirtualCamera* own = _virtualCamera.Get();
    if (own == nullptr || !own->IsLive()) return;
    for (CameraController* controller : _controllers) {
        if (controller->Active) controller->LateUpdate();
    }
    _cameraData.LateUpdateModel();
    const Engine::Vector3 placed = _cameraData.LastCameraPosition() + Engine::Vector3(0.0F, _cameraData.ColliderOffset, 0.0F);
    // Has to be tested before SetPosition, while the transform still holds the previous place;
    // afterwards the distance would be zero.
    if (Engine::Vector3::Distance(placed, Transform()->Position()) > MovedThreshold) RaiseCameraMoved();
    Transform()->SetPosition(placed);
    Transform()->SetRotation(_cameraData.LastRotation());
    PlaceShadowsAndListener();
    // Closes 5% of the remaining gap per call: from 100 towards 200 it goes to 105, then 109.75.
    // It runs after placement, so the new distance takes effect in the next frame.
    _cameraData.ZoomDistance += (_cameraData.ZoomDistanceTarget - _cameraData.ZoomDistance) * 0.05F;
    // An inactive pan or two-finger controller cannot end the follow, which is how a follow with
    // lockPan withstands the player's gestures.
    if (_cameraControllerFollow->ActiveAndCancelable() &&
        ((_cameraControllerPan->Active && _cameraControllerPan->Recognizing()) ||
         (_cameraControllerTwoFingers->Active && _cameraControllerTwoFingers->Recognized()))) {
        StopFollowing();
    }
}

// Both factors are eased by squaring. With zoom limits 50 and 250, distance 100 and pan height 0,
// zoomT is 0.25, eased 0.75 and zoomFactor 1 - 0.5625 = 0.4375, so the values change fastest close
// to the ground. With tilt limits 20 and 80, a tilt of 50 gives angleFactor 0.25 and the minimum
// tilt gives 1. The shadow distance is the sum of the zoom part and the angle part; the listener
// uses only the zoom factor.
void WorldCamera::PlaceShadowsAndListener() {
    const CameraControllerTwoFingers::Parameters& p = _twoFingersParameters;
    const float zoomT = (_cameraData.ZoomDistance - p.MinZoom + _cameraData.PanPosition.y) / (p.MaxZoom - p.MinZoom);
    const float eased = 1.0F - Engine::Mathf::Clamp01(zoomT);
    const float zoomFactor = Engine::Mathf::Clamp01(1.0F - eased * eased);
    const float tiltT = (_cameraData.TiltAngle - p.TiltAngle.min) / (p.TiltAngle.max - p.TiltAngle.min);
    const float flat = 1.0F - Engine::Mathf::Clamp01(tiltT);
    const float angleFactor = Engine::Mathf::Min(flat * flat, 1.0F);
    const float shadowDistance =
        Engine::Mathf::Lerp(_closeToTerrainDistance + _cameraData.ColliderOffset, _farFromTerrainDistance, zoomFactor) +
        Engine::Mathf::Lerp(_minAngleShadowDistance, _maxAngleShadowDistance, angleFactor);
    Rendering::Cv3RenderSettings::SetShadowDistance(shadowDistance);
    if (Engine::AudioListener* listener = _audioListener.Get()) {
        listener->Transform()->SetLocalPosition(Engine::Vector3(
            0.0F, 0.0F,
            Engine::Mathf::Lerp(_audioListenerCloseToTerrainDistance, _audioListenerFarFromTerrainDistance, zoomFactor)));
    }
}

// Drops gestures in progress, since a recognised one would end the follow in the next LateUpdate.
// Unlike StartFollowing, it leaves pan and two fingers active or inactive as they were. Without a
// zoom distance the current target stays.
void WorldCamera::FocusTo(Engine::Transform* followObject, const Engine::Vector2& screenOffset,
                          std::optional<float> zoomDistance) {
    _cameraControllerPan->Cancel();
    _cameraControllerTwoFingers->Cancel();
    _cameraControllerFollow->FocusTo(followObject, screenOffset, true);
    _cameraControllerFollow->Activate();
    if (zoomDistance.has_value()) _cameraControllerTwoFingers->SetZoomDistanceTarget(*zoomDistance);
}

void WorldCamera::StartFollowing(Engine::Transform* followObject, std::optional<float> zoomDistance, bool lockPan,
                                 std::optional<float> rotate, bool shouldCloseAllPopups) {
    // Popups are handled before the follow controller is touched, so a stop raised while they
    // close meets the earlier follow and not the new one.
    if (shouldCloseAllPopups) {
        PresentationContext* context = Context();
        auto* popups = context != nullptr
                           ? dynamic_cast<Quarrowe::Common::Popups::PopupManager*>(context->Services().NewPopups)
                           : nullptr;
        if (popups != nullptr) CloseAllPopupsBut(*popups, followObject);
    }
    _cameraControllerFollow->Activate();
    _cameraControllerFollow->StartFollowing(followObject);
    if (zoomDistance.has_value()) _cameraControllerTwoFingers->SetZoomDistanceTarget(*zoomDistance);
    if (lockPan) {
        _cameraControllerPan->Deactivate();
        _cameraControllerTwoFingers->Deactivate();
    } else {
        _cameraControllerPan->Activate();
        _cameraControllerTwoFingers->Activate();
    }
    if (rotate.has_value()) _cameraControllerTwoFingers->SetTargetRotationY(rotate);
}

void WorldCamera::CloseAllPopupsBut(Quarrowe::Common::Popups::PopupManager& popups, const Engine::Transform* followObject) {
    // The train-follow bar that already accompanies this object stays: a follow of the followed
    // object neither closes nor reopens it, and its closing would end the follow begun here.
    const auto isBarOfThisObject = [followObject](const Quarrowe::Common::Popups::Popup<>* popup) {
        const auto* bar = dynamic_cast<const Popups::TrainFollowPopupBehaviour*>(popup);
        return bar != nullptr && followObject != nullptr && bar->GetFollowedTrain().Get() == followObject;
    };
    const std::vector<Quarrowe::Common::Popups::Popup<>*> open = popups.GetAll(false);
    // Without a matching bar, which includes a null followObject, the manager can close everything
    // in one call.
    if (std::none_of(open.begin(), open.end(), isBarOfThisObject)) {
        popups.CloseAll(false);
        return;
    }
    // Named first: a closing popup may take another down with it, which then is no longer found.
    std::vector<std::pair<std::string, std::uint64_t>> others;
    for (const Quarrowe::Common::Popups::Popup<>* popup : open)
        if (!isBarOfThisObject(popup)) others.emplace_back(popup->PopupId(), popup->InstanceId());
    for (const auto& [id, instance] : others) popups.CloseSpecific(id, instance, false);
}

// Does nothing unless a follow is active, so repeated stops raise one event per follow. The
// rotation target that StartFollowing may have set is dropped too, and the event comes last, when
// IsFollowing is already false.
void WorldCamera::StopFollowing() {
    if (_cameraControllerFollow == nullptr || !_cameraControllerFollow->Active) return;
    _cameraControllerFollow->Deactivate();
    _cameraControllerPan->Activate();
    _cameraControllerTwoFingers->Activate();
    _cameraControllerTwoFingers->ResetTargetRotationY();
    if (SubscriptionEventAggregator() != nullptr)
        TriggerEvent(std::make_shared<WorldCameraEvents::CameraStoppedFollowEvent>());
}

Engine::Vector3 WorldCamera::CalculatePositionOnCollider(const Engine::Vector3& position) {
    // A layer name that names no layer leaves nothing to hit.
    if (_cameraColliderLayer >= 0) {
        Engine::RaycastHit hit;
        // The layer index becomes a one-bit mask: layer 8 gives 256. The shift is unsigned so that
        // layer 31 does not overflow a signed int.
        const int mask = static_cast<int>(1U << static_cast<unsigned>(_cameraColliderLayer));
        // The sphere's centre travels from height 1000 down to 0, so ground above that start is
        // not found.
        if (Engine::Physics::SphereCast(Engine::Vector3(position.x, _raycastLength, position.z), ColliderProbeRadius,
                                        Engine::Vector3::down, hit, _raycastLength, mask)) {
            return hit.point;
        }
    }
    // With no hit the ground is taken to be at height 0.
    return {position.x, 0.0F, position.z};
}

void WorldCamera::OnCameraFocus(const std::shared_ptr<WorldCameraEvents::CameraFocusEvent>& evt) {
    FocusTo(evt->FollowObject.Get(), Engine::Vector2(evt->ScreenOffsetX, evt->ScreenOffsetY), evt->ZoomDistance);
}

void WorldCamera::OnCameraStartFollow(const std::shared_ptr<WorldCameraEvents::CameraStartFollowEvent>& evt) {
    StartFollowing(evt->FollowObject.Get(), evt->ZoomDistance, evt->LockPan, evt->Rotate, evt->ShouldCloseAllPopups);
}

void WorldCamera::OnCameraStopFollow(const std::shared_ptr<WorldCameraEvents::CameraStopFollowEvent>& evt) {
    if (_cameraControllerFollow == nullptr) return;
    // A destroyed object reads as none, as the followed one does once it is gone.
    const Engine::Transform* named = evt->ObjectToStopFollow.Get();
    // A stop that names another object is ignored, so a late stop for a previous target does not
    // end the follow of the current one. A stop without an object ends whatever follow is running.
    if (named == nullptr || named == _cameraControllerFollow->FollowedObject()) StopFollowing();
}

void WorldCamera::OnCameraSetPositionInstantly(
    const std::shared_ptr<WorldCameraEvents::CameraSetPositionInstantlyEvent>& evt) {
    _cameraControllerPan->SetPosition(evt->Position);
}

// Locks out the player's gestures only: a running follow keeps moving the camera.
void WorldCamera::OnCameraLock(const std::shared_ptr<WorldCameraEvents::CameraLockEvent>&) {
    _cameraControllerPan->Cancel();
    _cameraControllerTwoFingers->Cancel();
    _cameraControllerPan->Deactivate();
    _cameraControllerTwoFingers->Deactivate();
}

// Cancels before activating, so that a gesture begun during the lock is not carried on.
void WorldCamera::OnCameraUnLock(const std::shared_ptr<WorldCameraEvents::CameraUnLockEvent>&) {
    _cameraControllerPan->Cancel();
    _cameraControllerTwoFingers->Cancel();
    _cameraControllerPan->Activate();
    _cameraControllerTwoFingers->Activate();
}

} // namespace Game::Presentation::Camera
