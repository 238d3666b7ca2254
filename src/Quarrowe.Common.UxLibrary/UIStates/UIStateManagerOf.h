#pragma once
// The change of state the kit's managers share, over an array of states of type TState:
// - a change to no states, an empty name or the current state's name does nothing;
// - the first change initialises the manager: the first state becomes current without being
//   entered and every state is left, in order (so the first change then leaves the first state
//   again, even for a name no state has);
// - the first state of that name is entered after the current one is left; an unknown name
//   changes nothing more.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Quarrowe.Common.Utils/UIStates/BaseUIStateManager.h"

namespace Quarrowe::Common::UxLibrary {

template <class TState>
class UIStateManagerOf : public BaseUIStateManager {
public:
    std::vector<std::shared_ptr<TState>> States;

    void ChangeStateTo(const std::string& newStateName) override {
        if (std::shared_ptr<TState> state = Find(newStateName)) ChangeState(std::move(state));
    }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        for (const auto& state : States) {
            if (state) state->RemapReferences(map);
        }
    }

protected:
    UIStateManagerOf() = default;
    // The states are copied, not shared, as the copy of a built object has them.
    UIStateManagerOf(const UIStateManagerOf& other) : BaseUIStateManager(other) {
        States.reserve(other.States.size());
        for (const auto& state : other.States) States.push_back(state ? std::make_shared<TState>(*state) : nullptr);
    }

    void InternalInitialize() override {
        if (_isInternalInitialization) return;
        currentState = States.front();
        ExitStates(States);
        _isInternalInitialization = true;
    }

    // Steps 1 to 4 of a change: the state to enter, or none.
    std::shared_ptr<TState> Find(const std::string& newStateName) {
        if (IsChangeStateImpossible(newStateName, static_cast<int>(States.size()))) return nullptr;
        InternalInitialize();
        for (const auto& state : States) {
            if (state && state->Name() == newStateName) return state;
        }
        return nullptr;
    }

    bool _isInternalInitialization = false;
};

} // namespace Quarrowe::Common::UxLibrary
