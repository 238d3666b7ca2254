#include "Scripts/Game/Presentation/Managers/TrainyardManagerBehaviour.h"

#include "Engine/Time.h"
#include <algorithm>
#include <iterator>
#include <limits>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"

namespace Game::Presentation::Managers {

using Game::Other::GlobalGameEvents;

static_assert(TrainyardManagerBehaviour::SettleSteps * static_cast<double>(TrainyardManagerBehaviour::CatchUpStep) >
                  Trainyard::TrainyardTrain::RefreshTimeWhenWaiting + TrainyardManagerBehaviour::CatchUpStep,
              "a waiting train looks again within the settling steps");

int TrainyardManagerBehaviour::VisibleAreaPropertyId() {
    static const int id = Engine::Shader::PropertyToID(VisibleAreaProperty);
    return id;
}

void TrainyardManagerBehaviour::Awake() { SetTrainVisibleArea(true); }

void TrainyardManagerBehaviour::Start() {
    ManagerBehaviourBase::Start();
    if (_focusRegistered) return;
    RegisterEvent<&TrainyardManagerBehaviour::OnGameGainedFocus>();
    RegisterEvent<&TrainyardManagerBehaviour::OnScreenChanged>();
    _focusRegistered = true;
}

void TrainyardManagerBehaviour::SetTrainVisibleArea(bool isStation) {
    const Engine::Vector2& x = isStation ? StationVisibleAreaX : RegionVisibleAreaX;
    const Engine::Vector2& z = isStation ? StationVisibleAreaZ : RegionVisibleAreaZ;
    CurrentVisibleArea = Engine::Vector4(x.x, x.y, z.x, z.y);
    Engine::Shader::SetGlobalVector(VisibleAreaPropertyId(), CurrentVisibleArea);
}

void TrainyardManagerBehaviour::OnScreenChanged(const Game::Behaviour::OnScreenChangedEvent& evt) {
    SetTrainVisibleArea(evt.ToScreen == ScreenEnum::Station);
}

void TrainyardManagerBehaviour::Update() { FrameUpdate(Engine::Time::DeltaTime(), false); }

void TrainyardManagerBehaviour::OnDestroy() {
    // Without a context its bus has gone with it.
    if (!_focusRegistered || Context() == nullptr) return;
    UnregisterEvent<&TrainyardManagerBehaviour::OnGameGainedFocus>();
    UnregisterEvent<&TrainyardManagerBehaviour::OnScreenChanged>();
    _focusRegistered = false;
}

void TrainyardManagerBehaviour::OnGameGainedFocus(const GlobalGameEvents::GameGainedFocusEvent& evt) {
    ReplayTimeAway(evt.SecondsAfterLostFocus);
}

void TrainyardManagerBehaviour::ReplayTimeAway(float seconds) {
    // NaN or infinity would never run out.
    if (!(seconds > 0.0f) || seconds == std::numeric_limits<float>::infinity()) return;
    // Only a handler could add one, so a list empty now stays empty for every step.
    if (FrameUpdate.Empty()) return;
    // Counted down in double: in float, from about six days away a step no longer changes the
    // remainder (the loop would never end), and well before that each step takes off more or less
    // than one step's time.
    double remaining = seconds;
    const double step = CatchUpStep;
    int stepsEndingAtRest = 0;
    while (remaining > 0.0) {
        FrameUpdate(static_cast<float>(std::min(remaining, step)), true);
        remaining -= step;
        // A step that begins at rest can still take locks the step before freed, and a waiting
        // train looks at its way again only once a second.
        stepsEndingAtRest = AllAtRest() ? stepsEndingAtRest + 1 : 0;
        if (stepsEndingAtRest >= SettleSteps) return;
    }
}

void TrainyardManagerBehaviour::AddRestAnswer(System::Delegate<bool()> answer) {
    if (answer) _restAnswers.push_back(std::move(answer));
}

void TrainyardManagerBehaviour::RemoveRestAnswer(const System::Delegate<bool()>& answer) {
    for (auto it = _restAnswers.rbegin(); it != _restAnswers.rend(); ++it) {
        if (*it == answer) {
            _restAnswers.erase(std::next(it).base());
            return;
        }
    }
}

bool TrainyardManagerBehaviour::AllAtRest() const {
    if (_restAnswers.empty() || _restAnswers.size() != FrameUpdate.Count()) return false;
    // An answer only looks; still, the list is walked by index in case one changes it.
    for (std::size_t i = 0; i < _restAnswers.size(); ++i) {
        const System::Delegate<bool()> answer = _restAnswers[i];
        if (!answer.TargetIsGone() && !answer()) return false;
    }
    return true;
}

} // namespace Game::Presentation::Managers
