#pragma once
// The UI kit's state manager base: it holds the state last entered (none until the manager first
// initialises itself) and switches by leaving the current state, then entering the new one. A
// copy of a manager starts with no current state. Names compare ordinally, case-sensitive.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Quarrowe.Common.Utils/UIStates/BaseUIState.h"
#include "System/Enum.h"
#include "System/Exception.h"

namespace Quarrowe::Common::UxLibrary {

class BaseUIStateManager : public Engine::Behaviour {
public:
    virtual void ChangeStateTo(const std::string& newStateName) = 0;

    const std::shared_ptr<BaseUIState>& CurrentState() const noexcept { return currentState; }
    // The empty text while no state is current.
    std::string CurrentStateName() const { return currentState ? currentState->Name() : std::string(); }
    // False for an empty name and while no state (or a state without a name) is current.
    bool IsStateCurrent(const std::string& stateName) const {
        if (stateName.empty()) return false;
        const std::string current = CurrentStateName();
        return !current.empty() && stateName == current;
    }
    // By the enumeration member's name.
    template <System::NamedEnum T>
    bool IsStateCurrent(T stateEnumType) const {
        return currentState != nullptr && IsStateCurrent(System::Enum::ToString(stateEnumType));
    }

protected:
    BaseUIStateManager() = default;
    BaseUIStateManager(const BaseUIStateManager& other) : Engine::Behaviour(other) {}

    virtual void InternalInitialize() = 0;

    void ChangeState(std::shared_ptr<BaseUIState> newState) {
        if (currentState) currentState->Exit();
        currentState = std::move(newState);
        if (currentState) currentState->Enter();
    }
    template <class T>
    static void ExitStates(const std::vector<std::shared_ptr<T>>& states) {
        for (const auto& state : states) {
            if (!state) throw System::NullReferenceException();
            state->Exit();
        }
    }

    // No states, an empty name, or the name of the state that is already current.
    bool IsChangeStateImpossible(const std::string& stateName, int statesLength) const {
        if (statesLength == 0 || stateName.empty()) return true;
        return currentState != nullptr && stateName == currentState->Name();
    }

    std::shared_ptr<BaseUIState> currentState;
};

} // namespace Quarrowe::Common::UxLibrary
