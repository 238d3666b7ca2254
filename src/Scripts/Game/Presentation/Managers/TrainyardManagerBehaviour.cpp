#include "Scripts/Game/Presentation/Managers/TrainyardManagerBehaviour.h"

#include "Engine/Time.h"
#include <algorithm>
#include <limits>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"

namespace Game::Presentation::Managers {

using Game::Other::GlobalGameEvents;

void TrainyardManagerBehaviour::Start() {
    ManagerBehaviourBase::Start();
    if (_focusRegistered) return;
    RegisterEvent<&TrainyardManagerBehaviour::OnGameGainedFocus>();
    _focusRegistered = true;
}

void TrainyardManagerBehaviour::Update() { FrameUpdate(Engine::Time::DeltaTime(), false); }

void TrainyardManagerBehaviour::OnDestroy() {
    // Without a context its bus has gone with it.
    if (!_focusRegistered || Context() == nullptr) return;
    UnregisterEvent<&TrainyardManagerBehaviour::OnGameGainedFocus>();
    _focusRegistered = false;
}

void TrainyardManagerBehaviour::OnGameGainedFocus(const GlobalGameEvents::GameGainedFocusEvent& evt) {
    ReplayTimeAway(evt.SecondsAfterLostFocus);
}

void TrainyardManagerBehaviour::ReplayTimeAway(float seconds) {
    // NaN or infinity would never run out.
    if (!(seconds > 0.0f) || seconds == std::numeric_limits<float>::infinity()) return;
    while (seconds > 0.0f) {
        FrameUpdate(std::min(seconds, CatchUpStep), true);
        seconds -= CatchUpStep;
    }
}

} // namespace Game::Presentation::Managers
