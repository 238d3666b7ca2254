/*
 * Keeps the process-wide Android bridge behind one mutex; both entry points first ensure that a
 * headless bridge and the reset hook are in place, so neither returns null.
 */
#include "Platform/AndroidBridge.h"

#include <mutex>

#include "Engine/EngineReset.h"
#include "Platform/HeadlessAndroidBridge.h"

namespace Platform {

namespace {

struct State {
    std::mutex mutex;
    std::shared_ptr<IAndroidBridge> bridge;
    bool hookRegistered = false;
};

// Never deleted, so the state remains usable while other static objects are destroyed at exit.
State& GetState() {
    static State* state = new State;
    return *state;
}

// Caller holds the mutex.
void EnsureLocked(State& state) {
    if (!state.bridge) state.bridge = std::make_shared<HeadlessAndroidBridge>();
    if (!state.hookRegistered) {
        state.hookRegistered = true;
        // The hook locks the mutex held here, so it can run only after this registration returns.
        Engine::RegisterResetHook("Platform.AndroidBridge", [] {
            State& s = GetState();
            std::lock_guard lock(s.mutex);
            s.bridge = std::make_shared<HeadlessAndroidBridge>();
        });
    }
}

} // namespace

std::shared_ptr<IAndroidBridge> AndroidBridge::Current() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    EnsureLocked(state);
    return state.bridge;
}

std::shared_ptr<IAndroidBridge> AndroidBridge::Install(std::shared_ptr<IAndroidBridge> bridge) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    EnsureLocked(state);
    if (!bridge) bridge = std::make_shared<HeadlessAndroidBridge>();
    std::swap(state.bridge, bridge);
    return bridge;
}

} // namespace Platform
