/*
 * Turns the completion flags of the pass into a visual state with its text, and leads both buttons
 * into one handler that navigates to the map. Start wires the buttons and OnDestroy clears them
 * again; in between, the card's owner pushes data in through the setters. The setters touch only
 * texts and the state manager, so they do not depend on the button wiring. References are checked
 * before use, so a template without one of the texts or buttons just shows less.
 */
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassMilestoneEndBehaviour.h"

#include <functional>
#include <utility>

#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Quarrowe::Common::UxLibrary::UXLibButton;

// The view button's own action, then the way to the map.
struct ThenToMap {
    UXLibButton::ClickAction Previous;
    std::function<void(bool)> ToMap;
    void operator()(bool isEnabled) const {
        if (Previous) Previous(isEnabled);
        if (ToMap) ToMap(isEnabled);
    }
};

} // namespace

// Falls back to the key itself when there is no context or localization service, so a label shows
// the raw key instead of staying empty.
std::string EraPassMilestoneEndBehaviour::Translate(std::string_view key) const {
    PresentationContext* context = Context();
    auto* localization = context != nullptr ? context->Services().Localization : nullptr;
    return localization != nullptr ? localization->Translate(key) : std::string(key);
}

void EraPassMilestoneEndBehaviour::ChangeState(const std::string& state) {
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(state);
}

void EraPassMilestoneEndBehaviour::SetState(bool isEraPassCompleted, bool hasCollectedAllRewards,
                                            bool isCampaignCompleted, const std::optional<std::string>& nextEraName) {
    // A completed pass and campaign are enough here, whether or not the rewards are collected.
    // With the pass completed, the campaign incomplete and a reward still uncollected, both tests
    // fail and the card ends up locked.
    if (isEraPassCompleted && isCampaignCompleted) {
        ChangeState(_unlockedState);
        // The next era's name is a key of its own, translated before it goes into the text.
        if (auto* text = _eraText.Get()) {
            text->SetText(System::String::Format(Translate(NextEraKey), Translate(nextEraName.value_or(std::string()))));
        }
        return;
    }
    if (isEraPassCompleted && hasCollectedAllRewards) {
        if (auto* text = _infoText.Get()) text->SetText(Translate(CampaignIncompleteKey));
        ChangeState(_unlockedCampaignIncompleteState);
        return;
    }
    ChangeState(_lockedState);
    if (auto* text = _infoText.Get()) text->SetText(Translate(LockedKey));
}

void EraPassMilestoneEndBehaviour::SetNextEraName(const std::string& eraName) {
    if (auto* text = _eraText.Get()) text->SetText(eraName);
}

void EraPassMilestoneEndBehaviour::SetNextEraPoints(int points) {
    if (auto* text = _pointsText.Get()) text->SetText(System::String::Format("{0} {1}", points, Translate(PointsKey)));
}

void EraPassMilestoneEndBehaviour::Start() {
    // The click handler captures a Ref and checks it at each click, instead of relying on a bare
    // this.
    const Engine::Ref<EraPassMilestoneEndBehaviour> self(this);
    auto toMap = [self](bool isEnabled) {
        if (auto* card = self.Get()) card->OnGlobalMapButtonClicked(isEnabled);
    };
    if (auto* button = _globalMapButton.Get()) button->SetOnClickAction(toMap);
    // The button's present action is read as an argument before SetOnClickAction replaces it.
    // Wrapped in ThenToMap, it still runs first and the map follows.
    if (auto* button = _viewButton.Get()) button->SetOnClickAction(ThenToMap{button->OnClickAction(), toMap});
}

void EraPassMilestoneEndBehaviour::OnDestroy() {
    if (auto* button = _globalMapButton.Get()) button->RemoveAllListeners();
    if (auto* button = _viewButton.Get()) button->RemoveAllListeners();
}

void EraPassMilestoneEndBehaviour::OnGlobalMapButtonClicked(bool isEnabled) {
    if (!isEnabled) return;
    PresentationContext* context = Context();
    if (context != nullptr && context->Services().ScreenNavigatorManager != nullptr) {
        context->Services().ScreenNavigatorManager->NavigateToCurrentEraMap();
    }
}

void EraPassMilestoneEndBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_pointsText);
    map(_eraText);
    map(_infoText);
    map(_globalMapButton);
    map(_viewButton);
    map(_stateManager);
}

} // namespace Game::Presentation::UI::Popups
