#pragma once
// A state machine whose states are callbacks. A state is identified by its enter callback
// (delegates compare by target and method), and each mapping takes the next id from 0. The owner
// maps every state, switches to the first one and calls Update once per frame. Callbacks whose
// target has been destroyed are not called. Main thread only, except OnStateChanged's
// subscription, which is safe against concurrent subscribers.
#include <optional>
#include <unordered_map>

#include "System/Delegate.h"
#include "System/Event.h"

namespace Quarrowe::Common::Utils {

class StateMachineSimple {
public:
    using StateCallback = System::Delegate<void()>;
    using UpdateCallback = System::Delegate<void(float)>;

    struct State {
        int id = 0;
        StateCallback stateEnter;
        UpdateCallback stateUpdate; // optional
        StateCallback stateExit;    // optional
    };

    static constexpr const char* NotMappedError =
        "[StateMachine] Error: This state is not mapped, you must map all states";

    // An enter callback can be mapped once: mapping it again is an ArgumentException and changes
    // nothing. An empty enter callback is an ArgumentNullException.
    void MapState(StateCallback enter) { MapState(std::move(enter), UpdateCallback(), StateCallback()); }
    void MapState(StateCallback enter, UpdateCallback update) {
        MapState(std::move(enter), std::move(update), StateCallback());
    }
    void MapState(StateCallback enter, UpdateCallback update, StateCallback exit);

    // Exits the current state, makes the mapped state current, raises OnStateChanged with its id
    // and then enters it. An unmapped callback logs NotMappedError, still exits the current state
    // and then fails with a KeyNotFoundException, leaving the current state as it was.
    void SwitchToState(const StateCallback& enter);
    // The current state's update callback, when it has one; nothing before the first switch.
    void Update(float deltaTime);

    // The enter callback of the state with the current id (state 0 before the first switch).
    // KeyNotFoundException when no state has that id.
    StateCallback GetCurrentState() const;
    // Unmapped keys log the error with the key, then fail with a KeyNotFoundException.
    StateCallback GetStateById(int id) const;
    int GetStateId(const StateCallback& enter) const;

    System::Event<int>& OnStateChanged() noexcept { return _onStateChanged; }

private:
    std::unordered_map<int, State> idToState;
    std::unordered_map<StateCallback, int> stateToId;
    int nextStateId = 0;
    int currentStateId = 0;
    std::optional<State> currentState;
    System::Event<int> _onStateChanged;
};

} // namespace Quarrowe::Common::Utils
