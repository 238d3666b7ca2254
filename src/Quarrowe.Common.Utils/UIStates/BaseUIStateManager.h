#pragma once
// The UI kit's state manager base, as far as the utilities use it: it holds the state last
// entered (none until the manager first initialises itself) and switches by leaving the current
// state, then entering the new one. A copy of a manager starts with no current state.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Quarrowe.Common.Utils/UIStates/BaseUIState.h"
#include "System/Exception.h"

namespace Quarrowe::Common::UxLibrary {

class BaseUIStateManager : public Engine::Behaviour {
public:
    virtual void ChangeStateTo(const std::string& newStateName) = 0;

    const std::shared_ptr<BaseUIState>& CurrentState() const noexcept { return currentState; }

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

    std::shared_ptr<BaseUIState> currentState;
};

} // namespace Quarrowe::Common::UxLibrary
