#pragma once
// The scripted camera flights of the loaded scenes, by their object names. Playing one shows the
// input blocker of the manager's scene behaviour until the flight ends, so the player cannot act
// under a moving camera.
#include <functional>
#include <string>
#include <unordered_map>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"

namespace Game::Presentation::Camera {
class CameraFlyBehaviour;
}

namespace Game::Presentation::Managers {

class SplinesManager;

class SplinesManagerBehaviour final
    : public Engine::Cloneable<SplinesManagerBehaviour, ManagerBehaviourBase<SplinesManager>> {
public:
    SplinesManagerBehaviour() = default;
    SplinesManagerBehaviour(const SplinesManagerBehaviour&) = default;

    // Set in the scene: shown while a flight plays; none blocks nothing.
    Engine::Ref<Engine::SceneObject> InputBlocker;

    void RemapReferences(const Engine::ReferenceMap& map) override { map(InputBlocker); }
};

class SplinesManager final : public ManagerBase<SplinesManagerBehaviour>, public ISplinesManager {
public:
    QUARROWE_TYPE_NAME(SplinesManager, "Game.Presentation.Managers.SplinesManager");
    using CompletionCallback = std::function<void()>;
    static constexpr const char* LogTag = "SplinesManager";

    // By the flight's object name; a later flight of the same name replaces the earlier one.
    void Register(Camera::CameraFlyBehaviour* flight);
    // Only the flight registered under its name is removed; when it is the one playing, the camera
    // fly ends there (blocker hidden) and its completion never runs.
    void Unregister(Camera::CameraFlyBehaviour* flight);
    // Plays the flight of that id; false (with an error logged) when there is none. onComplete runs
    // once the flight has ended and the blocker is hidden.
    bool Play(const std::string& splineId, float startDelay, CompletionCallback onComplete);
    bool InCameraFly() const override { return _inCameraFly; }
    bool IsRegistered(const std::string& splineId) const { return _flights.contains(splineId); }

private:
    void SetBlockerActive(bool active) const;

    std::unordered_map<std::string, Engine::Ref<Camera::CameraFlyBehaviour>> _flights;
    // Compared only, never read through: the flight may be on its way out when it unregisters.
    const Camera::CameraFlyBehaviour* _playing = nullptr;
    bool _inCameraFly = false;
};

} // namespace Game::Presentation::Managers
