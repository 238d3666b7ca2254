/*
 * Delays an action with an engine routine tied to this component.
 */
#include "Scripts/Game/Presentation/Managers/PreferencesManagerBehaviour.h"

#include "Engine/Routine.h"
#include "Scripts/Game/Presentation/Managers/PreferencesManager.h"

namespace Game::Presentation {

namespace {

// Taken by value so the coroutine frame owns the action during the wait; a reference could dangle.
Engine::Routine RunAfter(std::function<void()> action, float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    if (action) action();
}

} // namespace

void PreferencesManagerBehaviour::Start() {
    if (_manager != nullptr) _manager->Register(this);
}

void PreferencesManagerBehaviour::ExecuteAfter(std::function<void()> action, int second) {
    // Must come before the start, or it would stop the new routine too.
    Engine::StopAllRoutines(this);
    Engine::StartRoutine(this, RunAfter(std::move(action), static_cast<float>(second)));
}

} // namespace Game::Presentation
