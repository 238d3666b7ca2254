/*
 * Switching to a name stores it, collects the states that bear it and applies each in turn:
 * objects first, then controls, then colours. A missing reference is logged and the rest of the
 * state is still applied. Saved data in the older colour form is converted after loading, yet
 * Apply still reads both forms.
 */
#include "Quarrowe.Common.UxLibrary/Widgets/StateMachineComponent.h"

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Logger/Log.h"

namespace Quarrowe::Common::UxLibrary {

void StateMachineComponent::SetState(const std::string& stateName) {
    // Stored before anything is applied, so hooks that run during the switch already read the new
    // name from GetState.
    _state = stateName;
    std::vector<const HierarchyState*> states;
    for (const auto& state : MainStates) {
        if (state.Name == stateName) states.push_back(&state);
    }
    if (states.empty()) Log::Error("State not found. stateName=" + stateName, LogTag);
    // Copies: showing an object runs its components' hooks, which may change these states.
    for (const HierarchyState* state : states) Apply(HierarchyState(*state));
}

// An unknown name is remembered too, so asking for it twice in a row logs the error once. The name
// starts empty, so the first non-empty name goes through.
void StateMachineComponent::CheckAndSetState(const std::string& stateName) {
    if (stateName != _state) SetState(stateName);
}

// The result points into MainStates, so adding or removing states can leave it dangling.
StateMachineComponent::HierarchyState* StateMachineComponent::FindState(const std::string& stateName) {
    for (auto& state : MainStates) {
        if (state.Name == stateName) return &state;
    }
    return nullptr;
}

void StateMachineComponent::LogMissing(const char* what, const HierarchyState& state) const {
    Log::Error(std::string(what) + " state=" + state.Name + " go=" + SceneObject()->Name(), LogTag);
}

void StateMachineComponent::Apply(const HierarchyState& state) {
    // Disabling first, then enabling: an object in both lists ends active.
    for (const auto& object : state.ObjectsToDisable) {
        if (Engine::SceneObject* target = object.Get()) {
            target->SetActive(false);
        } else {
            LogMissing("Object not found!", state);
        }
    }
    for (const auto& object : state.ObjectsToEnable) {
        if (Engine::SceneObject* target = object.Get()) {
            target->SetActive(true);
        } else {
            LogMissing("Object not found!", state);
        }
    }
    // Enabling first, then disabling: a control in both lists ends not interactable.
    for (const auto& selectable : state.SelectablesToEnable) {
        if (Engine::Selectable* target = selectable.Get()) {
            target->SetInteractable(true);
        } else {
            LogMissing("Object not found!", state);
        }
    }
    for (const auto& selectable : state.SelectablesToDisable) {
        if (Engine::Selectable* target = selectable.Get()) {
            target->SetInteractable(false);
        } else {
            LogMissing("Object not found!", state);
        }
    }
    // When the older list has entries, its one colour is used and the colourizers are skipped.
    if (!state.ObjectsToColorize.empty()) {
        for (const auto& graphic : state.ObjectsToColorize) {
            if (Engine::Graphic* target = graphic.Get()) {
                target->SetColor(state.StateColor);
            } else {
                LogMissing("Object to colorize not found!", state);
            }
        }
        return;
    }
    // Goes in array order, so a graphic listed under two colourizers ends with the later colour.
    for (const auto& colorizer : state.GraphicsToColorize) {
        for (const auto& graphic : colorizer.GraphicsToColorize) {
            if (Engine::Graphic* target = graphic.Get()) {
                target->SetColor(colorizer.Color);
            } else {
                LogMissing("Graphics to colorize not found!", state);
            }
        }
    }
}

void StateMachineComponent::OnAfterDeserialize() {
    for (auto& state : MainStates) {
        // Converts only when the newer list is empty; a state with both filled keeps both. A red
        // StateColor with three graphics becomes one red colourizer of three, and a second run
        // finds the older list empty and does nothing.
        if (state.ObjectsToColorize.empty() || !state.GraphicsToColorize.empty()) continue;
        Log::Debug("Converting StateMachineComponent '" + state.Name + "' fields to new version ... ", LogTag);
        state.GraphicsToColorize.push_back(GraphicsColorizer{state.StateColor, state.ObjectsToColorize});
        state.ObjectsToColorize.clear();
    }
}

// Covers each reference list of a state, the older one included; a list added to HierarchyState
// needs its own line here.
void StateMachineComponent::RemapReferences(const Engine::ReferenceMap& map) {
    for (auto& state : MainStates) {
        for (auto& colorizer : state.GraphicsToColorize) map(colorizer.GraphicsToColorize);
        map(state.ObjectsToEnable);
        map(state.ObjectsToDisable);
        map(state.SelectablesToEnable);
        map(state.SelectablesToDisable);
        map(state.ObjectsToColorize);
    }
}

} // namespace Quarrowe::Common::UxLibrary
