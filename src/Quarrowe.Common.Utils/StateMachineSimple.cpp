#include "Quarrowe.Common.Utils/StateMachineSimple.h"

#include <string>

#include "Quarrowe.Common.Logger/Log.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

namespace {
// The type text of a parameterless callback in error messages.
constexpr const char* CallbackText = "System.Action";

template <class D, class... A>
void CallIfLive(const D& callback, A... args) {
    if (callback && !callback.TargetIsGone()) callback(args...);
}
} // namespace

void StateMachineSimple::MapState(StateCallback enter, UpdateCallback update, StateCallback exit) {
    if (!enter) throw System::ArgumentNullException::ForParameter("key");
    if (stateToId.contains(enter)) {
        throw System::ArgumentException(std::string("An item with the same key has already been added. Key: ") +
                                        CallbackText);
    }
    const int id = nextStateId;
    State state{id, enter, std::move(update), std::move(exit)};
    idToState.emplace(id, std::move(state));
    stateToId.emplace(std::move(enter), id);
    ++nextStateId;
}

void StateMachineSimple::SwitchToState(const StateCallback& enter) {
    const auto found = stateToId.find(enter);
    if (found == stateToId.end()) Log::Error(NotMappedError);
    if (currentState) CallIfLive(currentState->stateExit);
    if (found == stateToId.end()) {
        throw System::KeyNotFoundException(std::string("The given key '") + CallbackText +
                                           "' was not present in the dictionary.");
    }
    currentStateId = found->second;
    currentState = idToState.at(currentStateId);
    _onStateChanged.Invoke(currentStateId);
    // A copy: the enter callback may switch again and replace currentState.
    const StateCallback enterCallback = currentState->stateEnter;
    CallIfLive(enterCallback);
}

void StateMachineSimple::Update(float deltaTime) {
    if (!currentState) return;
    const UpdateCallback update = currentState->stateUpdate;
    CallIfLive(update, deltaTime);
}

StateMachineSimple::StateCallback StateMachineSimple::GetCurrentState() const {
    const auto it = idToState.find(currentStateId);
    if (it == idToState.end()) {
        throw System::KeyNotFoundException("The given key '" + std::to_string(currentStateId) +
                                           "' was not present in the dictionary.");
    }
    return it->second.stateEnter;
}

StateMachineSimple::StateCallback StateMachineSimple::GetStateById(int id) const {
    const auto it = idToState.find(id);
    if (it == idToState.end()) {
        Log::Error(std::string(NotMappedError) + ", state id:" + std::to_string(id));
        throw System::KeyNotFoundException("The given key '" + std::to_string(id) +
                                           "' was not present in the dictionary.");
    }
    return it->second.stateEnter;
}

int StateMachineSimple::GetStateId(const StateCallback& enter) const {
    const auto it = stateToId.find(enter);
    if (it == stateToId.end()) {
        Log::Error(std::string(NotMappedError) + ", state:" + CallbackText);
        throw System::KeyNotFoundException(std::string("The given key '") + CallbackText +
                                           "' was not present in the dictionary.");
    }
    return it->second;
}

} // namespace Quarrowe::Common::Utils
