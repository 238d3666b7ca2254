#pragma once
// The preferences' scene component: registers with its manager when started, and runs one delayed
// action at a time, which callers use to coalesce frequent saves. A waiting action is lost when the
// component is disabled or destroyed before its time.
#include <functional>

#include "Engine/Component.h"

namespace Game::Presentation {

class PreferencesManager;

class PreferencesManagerBehaviour : public Engine::Cloneable<PreferencesManagerBehaviour> {
public:
    // The manager to register with at Start; it outlives the component.
    void SetManager(PreferencesManager* manager) noexcept { _manager = manager; }

    // Runs action once after second seconds of scaled game time, dropping any action still waiting.
    void ExecuteAfter(std::function<void()> action, int second);

protected:
    void Start() override;

private:
    PreferencesManager* _manager = nullptr;
};

} // namespace Game::Presentation
