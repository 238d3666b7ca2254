/*
 * Keeps flights in a map by object name and tracks the one playing through a flag and a bare
 * pointer. Play looks the flight up, raises the blocker and hands the flight a completion that
 * undoes this state; Unregister undoes it instead when the playing flight leaves early.
 */
#include "Scripts/Game/Presentation/Managers/SplinesManager.h"

#include "Engine/Logger.h"
#include "Scripts/Game/Presentation/Camera/CameraFlyBehaviour.h"

namespace Game::Presentation::Managers {

void SplinesManager::Register(Camera::CameraFlyBehaviour* flight) {
    if (flight == nullptr) return;
    _flights[flight->SceneObject()->Name()] = Engine::Ref<Camera::CameraFlyBehaviour>(flight);
}

void SplinesManager::Unregister(Camera::CameraFlyBehaviour* flight) {
    if (flight == nullptr) return;
    const auto it = _flights.find(flight->SceneObject()->Name());
    // A later flight may have taken the name, so the entry goes only if it is this flight or its
    // reference is already dead.
    if (it != _flights.end() && (it->second.Get() == flight || !it->second)) _flights.erase(it);
    // Checked apart from the map, since a flight replaced there can still be the one playing.
    if (_inCameraFly && _playing == flight) {
        _playing = nullptr;
        _inCameraFly = false;
        SetBlockerActive(false);
    }
}

bool SplinesManager::Play(const std::string& splineId, float startDelay, CompletionCallback onComplete) {
    const auto it = _flights.find(splineId);
    Camera::CameraFlyBehaviour* flight = it != _flights.end() ? it->second.Get() : nullptr;
    if (flight == nullptr) {
        Engine::Debug::DefaultLogger().LogError(LogTag, "Spline with id \"" + splineId + "\" not found.");
        return false;
    }
    // The state is set before the flight starts, so a completion that runs inside Play is not
    // overwritten afterwards.
    SetBlockerActive(true);
    _inCameraFly = true;
    _playing = flight;
    flight->Play(startDelay, [this, onComplete = std::move(onComplete)] {
        SetBlockerActive(false);
        _inCameraFly = false;
        _playing = nullptr;
        // Runs last, so a callback that starts another flight does not have its new state cleared
        // here.
        if (onComplete) onComplete();
    });
    return true;
}

void SplinesManager::SetBlockerActive(bool active) const {
    const SplinesManagerBehaviour* behaviour = ActiveBehaviour();
    if (behaviour == nullptr) return;
    if (Engine::SceneObject* blocker = behaviour->InputBlocker.Get()) blocker->SetActive(active);
}

} // namespace Game::Presentation::Managers
