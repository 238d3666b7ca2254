/*
 * Keeps one SDK pointer behind a mutex and hands out shared copies of it. Both entry points make
 * sure the reset hook is registered before they touch the pointer, so a reset can drop whatever
 * was installed.
 */
#include "Platform/ConsentSdk.h"

#include <mutex>

#include "Engine/EngineReset.h"

namespace Platform {

namespace {

struct State {
    std::mutex mutex;
    std::shared_ptr<IConsentSdk> sdk;
    bool hookRegistered = false;
};

State& GetState() {
    // Allocated once and never deleted, so calls made during static destruction still find a live
    // mutex.
    static State* state = new State;
    return *state;
}

// Caller holds the mutex.
void EnsureHookLocked(State& state) {
    if (state.hookRegistered) return;
    state.hookRegistered = true;
    Engine::RegisterResetHook("Platform.ConsentSdk", [] {
        State& s = GetState();
        std::lock_guard lock(s.mutex);
        s.sdk.reset();
    });
}

} // namespace

std::shared_ptr<IConsentSdk> ConsentSdk::Instance() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    EnsureHookLocked(state);
    return state.sdk;
}

std::shared_ptr<IConsentSdk> ConsentSdk::Install(std::shared_ptr<IConsentSdk> sdk) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    EnsureHookLocked(state);
    // The parameter now holds the previous instance, which goes back to the caller instead of
    // being released under the lock.
    std::swap(state.sdk, sdk);
    return sdk;
}

} // namespace Platform
