/*
 * Plays a camera flight in which one spline animation moves the camera and another its look-at
 * point, and reports when both have ended. Awake hides the flight objects and registers with the
 * splines manager; Play shows them and starts the splines at once or after a delay. From then on
 * Update polls the animations and hands over to FinishFlight, which calls the callback, hides the
 * objects and announces the end. Without a presentation context the delays run on tweens and the
 * events are left out. The main camera's clear mode is switched to skybox for the flight and put
 * back afterwards.
 */
#include "Scripts/Game/Presentation/Camera/CameraFlyBehaviour.h"

#include "Engine/Camera.h"
#include "Engine/Logger.h"
#include "Engine/Scene.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Game/Presentation/Camera/CameraFlyEvents.h"
#include "Scripts/Game/Presentation/Managers/CinematicEvents.h"
#include "Scripts/Game/Presentation/Managers/SplinesManager.h"
#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"

namespace Game::Presentation::Camera {

namespace {

Managers::SplinesManager* FindSplinesManager() {
    PresentationContext* context = CameraFlyBehaviour::Context();
    return context != nullptr ? context->Splines() : nullptr;
}

// Switches the scene object that owns the component, not the component itself; an empty reference
// is skipped.
template <class T>
void SetOwnerActive(const Engine::Ref<T>& component, bool active) {
    if (T* owner = component.Get()) owner->SceneObject()->SetActive(active);
}

} // namespace

void CameraFlyBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(SplineContainerCamera);
    map(SplineContainerLookAt);
    map(SplineAnimateCamera);
    map(SplineAnimateLookAt);
    map(VirtualCamera);
}

std::string CameraFlyBehaviour::LogPrefix() const {
    return "CameraFlyBehaviour " + SceneObject()->Name() + " in scene " + SceneObject()->Scene().Name();
}

// VirtualCamera is not demanded here: it is optional, and SetFlightObjectsActive checks it
// separately.
bool CameraFlyBehaviour::HasAllSplines() const {
    return SplineContainerCamera && SplineContainerLookAt && SplineAnimateCamera && SplineAnimateLookAt;
}

void CameraFlyBehaviour::Awake() {
    Engine::Logger& logger = Engine::Debug::DefaultLogger();
    // Each reference is tested before the early return, so one run logs all the gaps. With any of
    // the four missing, the component neither hides its objects nor registers.
    if (!SplineContainerCamera) logger.LogError(LogTag, LogPrefix() + " is missing SplineContainerCamera!");
    if (!SplineContainerLookAt) logger.LogError(LogTag, LogPrefix() + " is missing CameraLookAtTransform!");
    if (!SplineAnimateCamera) logger.LogError(LogTag, LogPrefix() + " is missing SplineAnimateCamera!");
    if (!SplineAnimateLookAt) logger.LogError(LogTag, LogPrefix() + " is missing SplineAnimateCameraLookAt!");
    if (!HasAllSplines()) return;

    Managers::SplinesManager* splines = FindSplinesManager();
    if (splines == nullptr) {
        logger.LogError(LogTag, LogPrefix() + " is missing SplinesManager!");
        return;
    }
    SetFlightObjectsActive(false);
    splines->Register(this);
    _registered = true;
    // Remembered because StartFlight overwrites the mode with skybox; FinishFlight restores this
    // value.
    if (const Engine::Camera* main = Engine::Camera::Main()) _cameraClearFlags = Engine::CameraClearMode::Of(*main);
}

void CameraFlyBehaviour::OnDestroy() {
    // Both callbacks are removed before the registration test, since Play can schedule them on a
    // component that Awake left unregistered. The tween variants are linked to the component
    // instead.
    if (Context() != nullptr) Unschedule(Callback<&CameraFlyBehaviour::StartFlight>());
    if (Context() != nullptr) Unschedule(Callback<&CameraFlyBehaviour::DisableInstantBlending>());
    if (!_registered) return;
    if (Managers::SplinesManager* splines = FindSplinesManager()) splines->Unregister(this);
}

void CameraFlyBehaviour::SetFlightObjectsActive(bool active) const {
    SetOwnerActive(SplineContainerCamera, active);
    SetOwnerActive(SplineContainerLookAt, active);
    SetOwnerActive(SplineAnimateCamera, active);
    SetOwnerActive(SplineAnimateLookAt, active);
    if (Engine::SceneObject* camera = VirtualCamera.Get()) camera->SetActive(active);
}

void CameraFlyBehaviour::SetInstantBlending(bool active) const {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    if (Managers::CameraManager* cameras = context->CameraManager()) cameras->SetInstantBlending(active);
}

void CameraFlyBehaviour::Play(float startDelay, CompletionCallback onCompleteCallback) {
    // Instant blending goes on before the objects are activated, so the virtual camera's
    // activation already falls under it.
    SetInstantBlending(true);
    _onCompleteCallback = std::move(onCompleteCallback);
    SetFlightObjectsActive(true);

    const bool hasContext = Context() != nullptr;
    // A delay of exactly zero starts the flight inside this call. With a delay the objects are
    // already visible while the splines wait to be restarted.
    if (startDelay == 0.0F) {
        StartFlight();
    } else if (hasContext) {
        ScheduleOnce(Callback<&CameraFlyBehaviour::StartFlight>(), static_cast<double>(startDelay));
    } else {
        Engine::Tweens::DelayedCall(startDelay, [this] { StartFlight(); }).SetLink(this);
    }
    if (hasContext) {
        // Counted from Play, not from the start of the flight, so a start delay longer than
        // InstantBlendingSeconds sees blending return to normal before the splines run.
        ScheduleOnce(Callback<&CameraFlyBehaviour::DisableInstantBlending>(), InstantBlendingSeconds);
    } else {
        Engine::Tweens::DelayedCall(static_cast<float>(InstantBlendingSeconds), [this] { DisableInstantBlending(); })
            .SetLink(this);
    }
}

void CameraFlyBehaviour::DisableInstantBlending() { SetInstantBlending(false); }

void CameraFlyBehaviour::StartFlight() {
    if (Engine::SplineAnimate* camera = SplineAnimateCamera.Get()) camera->Restart(true);
    if (Engine::SplineAnimate* lookAt = SplineAnimateLookAt.Get()) lookAt->Restart(true);
    // Opens the gate in Update, which until then ignores splines that are idle because they have
    // not been started.
    _isWaitingForComplete = true;
    if (Context() != nullptr) {
        TriggerEvent(std::make_shared<CameraFlyStartedEvent>());
        TriggerEvent(Managers::CinematicEvents::CinematicShow(false));
    }
    if (Engine::Camera* main = Engine::Camera::Main()) Engine::CameraClearMode::Set(*main, Engine::CameraClearFlags::Skybox);
}

// Polls for the end of the flight. The later of the two animations decides: if the camera spline
// stops after 5 s and the look-at spline after 6 s, the flight finishes on the first update that
// finds both stopped. A missing look-at animation counts as stopped, while a missing or inactive
// camera animation holds the finish back.
void CameraFlyBehaviour::Update() {
    if (!_isWaitingForComplete) return;
    const Engine::SplineAnimate* camera = SplineAnimateCamera.Get();
    if (camera == nullptr || !camera->SceneObject()->ActiveInHierarchy()) return;
    if (!_onCompleteCallback) return;
    const Engine::SplineAnimate* lookAt = SplineAnimateLookAt.Get();
    if (camera->IsPlaying() || (lookAt != nullptr && lookAt->IsPlaying())) return;
    FinishFlight();
}

void CameraFlyBehaviour::FinishFlight() {
    // Update calls this only with a callback set. It is moved to a local and the member emptied
    // first, so the function object stays alive for the whole call and is not called twice.
    CompletionCallback callback = std::move(_onCompleteCallback);
    _onCompleteCallback = nullptr;
    // Runs while the flight objects are still active and before the finished and cinematic-hide
    // events, so the callback can prepare what follows before the flight view disappears.
    callback();
    SetFlightObjectsActive(false);
    if (Context() != nullptr) {
        TriggerEvent(std::make_shared<CameraFlyFinishedEvent>());
        TriggerEvent(Managers::CinematicEvents::CinematicHide(false));
    }
    _isWaitingForComplete = false;
    if (Engine::Camera* main = Engine::Camera::Main()) Engine::CameraClearMode::Set(*main, _cameraClearFlags);
}

} // namespace Game::Presentation::Camera
