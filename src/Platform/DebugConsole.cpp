/*
 * Every call works on one function-local state, and the first use of it also registers the reset
 * hook.
 */
#include "Platform/DebugConsole.h"

#include "Engine/EngineReset.h"

namespace Platform {

namespace {
struct ConsoleState {
    bool shown = false;
    std::vector<std::string> requests;
};

ConsoleState& State() {
    static ConsoleState state;
    // Runs once, on the first State() call. The hook itself calls State(), so it must not run
    // while this initializer is still in progress.
    static const bool hooked = [] {
        Engine::RegisterResetHook("Platform.DebugConsole", [] { DebugConsole::ResetForTests(); });
        return true;
    }();
    (void)hooked;
    return state;
}
} // namespace

void DebugConsole::Show() {
    ConsoleState& state = State();
    state.shown = true;
    state.requests.emplace_back("Show");
}

void DebugConsole::Hide() {
    ConsoleState& state = State();
    state.shown = false;
    state.requests.emplace_back("Hide");
}

bool DebugConsole::IsShown() { return State().shown; }

const std::vector<std::string>& DebugConsole::Requests() { return State().requests; }

// Assigns over the same object, so a reference obtained from Requests() stays valid and then sees
// an empty list.
void DebugConsole::ResetForTests() { State() = ConsoleState{}; }

} // namespace Platform
