#pragma once
// One scripted camera flight of a scene: a virtual camera follows a target carried along one
// spline while it looks at a second target carried along another. The flight registers with the
// splines manager under its object name, which plays it; its spline objects and the virtual
// camera stay inactive except during the flight, so the flight camera takes over only then.
//
// The cut to the flight camera is instant (instant blending for 0.1 s after Play); the cinematic
// stripes are shown for the whole flight. It ends on the first frame in which neither animator
// plays any more; then the completion runs once.
#include <functional>
#include <string>

#include "Engine/CameraClearMode.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Spline.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Camera {

class CameraFlyBehaviour final
    : public Engine::Cloneable<CameraFlyBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using CompletionCallback = std::function<void()>;
    static constexpr const char* LogTag = "CameraFlyBehaviour";
    // Instant blending stays on this long after Play.
    static constexpr double InstantBlendingSeconds = 0.1;

    CameraFlyBehaviour() = default;
    CameraFlyBehaviour(const CameraFlyBehaviour& other)
        : Cloneable(other), SplineContainerCamera(other.SplineContainerCamera),
          SplineContainerLookAt(other.SplineContainerLookAt), SplineAnimateCamera(other.SplineAnimateCamera),
          SplineAnimateLookAt(other.SplineAnimateLookAt), VirtualCamera(other.VirtualCamera) {}

    // Set in the scene.
    Engine::Ref<Engine::SplineContainer> SplineContainerCamera;
    Engine::Ref<Engine::SplineContainer> SplineContainerLookAt;
    Engine::Ref<Engine::SplineAnimate> SplineAnimateCamera;
    Engine::Ref<Engine::SplineAnimate> SplineAnimateLookAt;
    Engine::Ref<Engine::SceneObject> VirtualCamera;

    // Starts the flight after startDelay seconds (at once, inside this call, for 0); the callback
    // runs when it has ended.
    void Play(float startDelay, CompletionCallback onCompleteCallback);
    bool IsWaitingForComplete() const noexcept { return _isWaitingForComplete; }

    std::string TypeName() const override { return "CameraFlyBehaviour"; }
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool HasAllSplines() const;
    void SetFlightObjectsActive(bool active) const;
    void StartFlight();
    void FinishFlight();
    void DisableInstantBlending();
    void SetInstantBlending(bool active) const;
    std::string LogPrefix() const;

    bool _isWaitingForComplete = false;
    CompletionCallback _onCompleteCallback;
    Engine::CameraClearFlags _cameraClearFlags = Engine::CameraClearFlags::Skybox;
    bool _registered = false;
};

} // namespace Game::Presentation::Camera
