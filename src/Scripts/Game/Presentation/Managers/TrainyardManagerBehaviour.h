#pragma once
// The trainyard manager's scene component: once a frame it calls its per-frame list with the
// frame's time step and out-of-focus false; when the game regains focus it replays the seconds
// spent away as calls of at most 0.016 s each with out-of-focus true.
#include "Engine/Component.h"
#include "Scripts/Game/Other/GlobalGameEvents.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "System/Event.h"

namespace Game::Presentation::Managers {

class TrainyardManager;

class TrainyardManagerBehaviour final
    : public Engine::Cloneable<TrainyardManagerBehaviour, ManagerBehaviourBase<TrainyardManager>> {
public:
    static constexpr float CatchUpStep = 0.016f;

    // (time step in seconds, out of focus).
    System::Action<float, bool> FrameUpdate;

    TrainyardManagerBehaviour() = default;
    // A copy starts with an empty list and unregistered: the callbacks belong to the copied one.
    TrainyardManagerBehaviour(const TrainyardManagerBehaviour& other) : Cloneable(other) {}

    void OnGameGainedFocus(const Game::Other::GlobalGameEvents::GameGainedFocusEvent& evt);
    // The catch-up: calls of min(seconds left, 0.016) while seconds are left.
    void ReplayTimeAway(float seconds);

    std::string TypeName() const override { return "TrainyardManagerBehaviour"; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool _focusRegistered = false;
};

} // namespace Game::Presentation::Managers
