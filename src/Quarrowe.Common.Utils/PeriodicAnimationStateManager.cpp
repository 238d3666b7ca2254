/*
 * Looks up a state by name and hands it to ChangeState of the base class. The initial exit of all
 * states is put off until the first ChangeStateTo, while Start does no more than push the shared
 * time settings into the animations when OverrideTime is set.
 */
#include "Quarrowe.Common.Utils/PeriodicAnimationStateManager.h"

#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

// Null entries keep their place in the list. The initialisation flag is not copied, so the copy
// exits its own states on its first ChangeStateTo.
PeriodicAnimationStateManager::PeriodicAnimationStateManager(const PeriodicAnimationStateManager& other)
    : Engine::Cloneable<PeriodicAnimationStateManager, UxLibrary::BaseUIStateManager>(other),
      OverrideTime(other.OverrideTime), TimeOffset(other.TimeOffset), TimeScale(other.TimeScale) {
    States.reserve(other.States.size());
    for (const auto& state : other.States) {
        States.push_back(state ? std::make_shared<PeriodicAnimationState>(*state) : nullptr);
    }
}

void PeriodicAnimationStateManager::RemapReferences(const Engine::ReferenceMap& map) {
    for (const auto& state : States) {
        if (state) state->RemapReferences(map);
    }
}

void PeriodicAnimationStateManager::Start() {
    if (!OverrideTime) return;
    for (const auto& state : States) {
        if (!state) throw System::NullReferenceException();
        for (const auto& animation : state->Animations()) {
            animation->TimeOffset = TimeOffset;
            animation->TimeScale = TimeScale;
        }
    }
}

void PeriodicAnimationStateManager::InternalInitialize() {
    // front() needs at least one state, which ChangeStateTo checks before it calls this.
    currentState = States.front();
    ExitStates(States);
    _isInternalInitialization = true;
}

void PeriodicAnimationStateManager::ChangeStateTo(const std::string& newStateName) {
    if (States.empty()) return;
    if (!_isInternalInitialization) InternalInitialize();
    // Tested after the initialisation, so an empty name on the first call still exits the states.
    if (newStateName.empty()) return;
    for (const auto& state : States) {
        if (state && state->Name() == newStateName) {
            ChangeState(state);
            return;
        }
    }
}

} // namespace Quarrowe::Common::Utils
