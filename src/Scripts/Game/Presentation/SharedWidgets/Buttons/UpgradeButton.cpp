/*
 * Switches the button between its faces: each state change sets interactability, fills in the text
 * it needs and ends in Show, which activates one sub-component and records the face. The timed
 * state has two routes. The immediate one writes a fixed text, while the animated one hands the
 * time to the graph and then waits for its events, which Awake subscribed to. ShowUpgradeState
 * maps a building's state to one of these calls and takes the immediate route while an upgrade
 * runs.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/UpgradeButton.h"

#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/String.h"

namespace Game::Presentation::SharedWidgets {

void UpgradeButton::RemapReferences(const Engine::ReferenceMap& map) {
    UXLibButton::RemapReferences(map);
    map(_maxLevelImageText);
}

// The enum value doubles as the sub-component index, so the order of Face and that of the template
// must match. If the button has fewer sub-components than the face needs, every holder is hidden,
// yet _face still records the request.
void UpgradeButton::Show(Face face) {
    _face = face;
    for (std::size_t i = 0; i < SubComponents.size(); ++i) {
        if (Engine::UIRect* holder = SubComponents[i].MainHolder.Get()) {
            holder->SceneObject()->SetActive(static_cast<int>(i) == static_cast<int>(face));
        }
    }
}

void UpgradeButton::ChangeStateToUpgrade() {
    SetInteractable(true);
    Show(Face::Upgrade);
}

void UpgradeButton::ChangeStateToRefreshImmediately(System::TimeSpan upgradeTime) {
    ChangeStateToRefreshImmediately(::Utils::TimeSpanUtils::ToAutoFormattedString(upgradeTime));
}

void UpgradeButton::ChangeStateToRefreshImmediately(System::TimeSpan upgradeTime, const std::string& timeLabel) {
    ChangeStateToRefreshImmediately(timeLabel + " " + ::Utils::TimeSpanUtils::ToAutoFormattedString(upgradeTime));
}

// The other two overloads build their string and end here. The text is set before Align so that
// the layout works with the new label.
void UpgradeButton::ChangeStateToRefreshImmediately(const std::string& timeLabel) {
    SetInteractable(true);
    const auto inProgress = static_cast<std::size_t>(Face::InProgress);
    if (inProgress < SubComponents.size()) {
        if (Engine::TextComponent* text = SubComponents[inProgress].Text.Get()) text->SetText(timeLabel);
    }
    if (auto* layout = Layout.Get()) layout->Align();
    Show(Face::InProgress);
}

void UpgradeButton::Awake() {
    UXLibButton::Awake();
    if (!Animations.IsPossibleToUse()) return;
    Animations.AddListener(TickEvent, Quarrowe::Common::UxLibrary::UXLibAnimations::Listener::Bind<&UpgradeButton::OnTickTimer>(this));
    Animations.AddListener(CompleteEvent,
                           Quarrowe::Common::UxLibrary::UXLibAnimations::Listener::Bind<&UpgradeButton::OnRefreshComplete>(this));
}

// Runs without the usability check made in Awake. The listeners are bound again from the same
// method and object, so removal depends on their matching the ones added there.
void UpgradeButton::OnDestroy() {
    UXLibButton::OnDestroy();
    Animations.RemoveListener(TickEvent, Quarrowe::Common::UxLibrary::UXLibAnimations::Listener::Bind<&UpgradeButton::OnTickTimer>(this));
    Animations.RemoveListener(CompleteEvent,
                              Quarrowe::Common::UxLibrary::UXLibAnimations::Listener::Bind<&UpgradeButton::OnRefreshComplete>(this));
}

void UpgradeButton::ChangeStateToRefresh(System::TimeSpan upgradeTime) {
    if (!Animations.IsPossibleToUse()) {
        ChangeStateToRefreshImmediately(upgradeTime);
        return;
    }
    PlayRefresh(upgradeTime, nullptr);
}

void UpgradeButton::ChangeStateToRefresh(System::TimeSpan upgradeTime, const std::string& timeLabel) {
    if (!Animations.IsPossibleToUse()) {
        ChangeStateToRefreshImmediately(upgradeTime, timeLabel);
        return;
    }
    PlayRefresh(upgradeTime, &timeLabel);
}

// A null timeLabel means no label was given; the separate flag lets the graph tell that from an
// empty one. The attributes are set before Play so that the run starts with this call's values.
void UpgradeButton::PlayRefresh(System::TimeSpan upgradeTime, const std::string* timeLabel) {
    SetInteractable(true);
    Animations.SetAttribute("duration", static_cast<float>(upgradeTime.TotalSeconds()));
    Animations.SetAttribute("divisor", static_cast<int>(upgradeTime.Seconds()));
    Animations.SetAttribute("deltaTimeSpan", upgradeTime);
    Animations.SetAttribute("isTimeLabel", timeLabel != nullptr);
    Animations.SetAttribute("timeLabel", timeLabel != nullptr ? *timeLabel : std::string());
    Animations.Play(RefreshEvent, true);
    Show(Face::InProgress);
}

void UpgradeButton::OnTickTimer(const Engine::UIGraph::GraphDataPtr&) {
    if (auto* layout = Layout.Get()) layout->Align();
}

void UpgradeButton::OnRefreshComplete(const Engine::UIGraph::GraphDataPtr&) { ChangeStateToClaim(); }

void UpgradeButton::ChangeStateToClaim() {
    SetInteractable(true);
    Show(Face::Claim);
}

// The order of the tests sets the priority: a running upgrade wins over one that can be finished,
// and that wins over a further level.
void UpgradeButton::ShowUpgradeState(const UpgradeState& state) {
    if (state.IsUpgrading) {
        // The cast drops the fraction, so 59.9 seconds left is shown as 59.
        const auto seconds = static_cast<std::int64_t>(state.Left.TotalSeconds());
        ChangeStateToRefreshImmediately(System::TimeSpan::FromSeconds(static_cast<double>(seconds)));
    } else if (state.CanFinishUpgrade) {
        ChangeStateToClaim();
    } else if (state.HasAnotherLevel) {
        ChangeStateToUpgrade();
    } else {
        ChangeStateToMaxLevel(System::String::Format("MAX LVL {0}", state.Level));
    }
}

// Without a label the face is still shown and the button still locked; only the text is left out.
void UpgradeButton::ChangeStateToMaxLevel(const std::string& maxLevelText) {
    SetInteractable(false);
    if (auto* label = _maxLevelImageText.Get()) {
        if (Engine::TextComponent* text = label->Text.Get()) text->SetText(maxLevelText);
        if (auto* layout = label->Layout.Get()) layout->Align();
    }
    Show(Face::MaxLevel);
}

} // namespace Game::Presentation::SharedWidgets
