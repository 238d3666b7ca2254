/*
 * Runs the animations and contents of a piggy bank page. Init hands the page its graph link, picks
 * its visual state and wires the purchase button; after that the popup plays the activate and
 * deactivate events. Before each play the page writes its own attributes to the link, since the
 * pages are given the same link and another page may have written its holders there.
 */
#include "Scripts/Game/Presentation/UI/Popups/PiggyBanks/PiggyBankBehaviours.h"

#include "Engine/SceneObject.h"

namespace Game::Presentation::UI::Popups {

void BasePiggyBankBehaviour::InitializeAnimations(const Quarrowe::Common::UxLibrary::UXLibAnimations& animations) {
    // The template's own link decides whether the page animates at all; it is then replaced by the
    // given one, which may itself be empty, hence the second check.
    if (!_animations.GraphController) return;
    _animations = animations;
    if (!_animations.GraphController) return;
    // True marks this first play as setup; PlayActivateAnimation sets it back to false for later
    // ones.
    _animations.SetAttribute(IsInitializeAttribute, true);
    AdditionalAnimationAttributes();
    if (!_activateEventName.empty()) _animations.Play(_activateEventName);
}

bool BasePiggyBankBehaviour::IsAnimationError(const std::string& eventName) {
    return !_animations.GraphController || eventName.empty() || !_animations.IsPossibleToUse();
}

// A page that cannot animate returns before the hook, so StartActivateAnimation runs only ahead of
// a real play.
void BasePiggyBankBehaviour::PlayActivateAnimation() {
    if (IsAnimationError(_activateEventName)) return;
    _animations.SetAttribute(IsInitializeAttribute, false);
    AdditionalAnimationAttributes();
    StartActivateAnimation();
    _animations.Play(_activateEventName);
}

void BasePiggyBankBehaviour::PlayDeactivateAnimation() {
    if (IsAnimationError(_deactivateEventName)) return;
    AdditionalAnimationAttributes();
    StartDeactivateAnimation();
    _animations.Play(_deactivateEventName);
}

void PiggyBankMilestoneRewardBehaviour::ActivateTooltip(const std::string& topText, const std::string& bottomText) {
    if (auto* text = _topText.Get()) text->SetText(topText);
    if (auto* text = _bottomText.Get()) text->SetText(bottomText);
    if (auto* tooltip = _tooltipRT.Get()) tooltip->SceneObject()->SetActive(true);
}

void PiggyBankMilestoneRewardBehaviour::DeactivateTooltip() {
    if (auto* tooltip = _tooltipRT.Get()) tooltip->SceneObject()->SetActive(false);
}

// A missing tooltip counts as not shown.
bool PiggyBankMilestoneRewardBehaviour::IsTooltipShown() const {
    const auto* tooltip = _tooltipRT.Get();
    return tooltip != nullptr && tooltip->SceneObject()->ActiveSelf();
}

void PiggyBankBehaviour::Init(const Quarrowe::Common::UxLibrary::UXLibAnimations& animations, int testing) {
    InitializeAnimations(animations);
    const std::string* states[] = {&_offerLockedState, &_offerUnlockedState, &_offerMaxRewardState,
                                   &_offerLastChangeState};
    // An index outside 0 to 3 leaves the state alone; 2, for instance, selects
    // _offerMaxRewardState.
    if (auto* manager = _stateManager.Get(); manager != nullptr && testing >= 0 && testing < 4)
        manager->ChangeStateTo(*states[testing]);
    if (auto* milestone = _milestoneReward01.Get()) milestone->ActivateTooltip(ExampleTopText, ExampleBottomText);
    if (auto* milestone = _milestoneReward02.Get()) milestone->DeactivateTooltip();
    if (auto* purchase = _purchaseButton.Get()) {
        const Engine::Ref<PiggyBankBehaviour> self(this);
        purchase->SetOnClickAction([self](bool isEnabled) {
            if (auto* page = self.Get()) page->OnClickPurchase(isEnabled);
        });
    }
}

void PiggyBankBehaviour::AdditionalAnimationAttributes() {
    if (!_animations.GraphController) return;
    _animations.SetAttribute("bottomCenterHolder", _bottomCenterHolder);
    _animations.SetAttribute("bottomRightHolder", _bottomRightHolder);
    const auto* timer = _timer.Get();
    // Without a timer an empty Ref is written, which replaces one left by another page.
    _animations.SetAttribute("timerRT", Engine::Ref<Engine::UIRect>(timer != nullptr ? timer->MainRT() : nullptr));
    _animations.SetAttribute("ribbonRT", _headerRibbonRT);
}

void PiggyBankBehaviour::CleanUp() {
    if (auto* purchase = _purchaseButton.Get()) purchase->RemoveAllListeners();
}

} // namespace Game::Presentation::UI::Popups
