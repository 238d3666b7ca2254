/*
 * Drives one reward claim from opening to clean-up. Init hands the reward to the panel and
 * connects the button and the screen event, OnOpened decides on scrolling, and a press or the back
 * button ends in OnClickClaim. Closing by claim or by screen change both go through CloseSelf, but
 * the caller's callback runs only on the claim path.
 */
#include "Scripts/Game/Presentation/UI/Popups/Claim/ClaimPopupBehaviour.h"

#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/PopupManager.h"

namespace Game::Presentation::UI::Popups {

void ClaimPopupBehaviour::Init() {
    const ClaimPopupParameters& parameters = Parameters();
    if (auto* panel = _collectRewards.Get()) panel->SetAndShow(parameters.Reward, true, true);
    if (auto* button = _claimButton.Get()) {
        Engine::Ref<ClaimPopupBehaviour> self(this);
        // Captures a Ref instead of this and resolves it at each press, so a press whose popup no
        // longer resolves is dropped.
        button->SetOnClickAction([self](bool interactable) {
            if (auto* popup = self.Get()) popup->OnClickClaim(interactable);
        });
        button->SetInteractable(true);
    }
    RegisterEvent<Game::Behaviour::OnScreenChangedEvent>(Quarrowe::Common::MakeHandler<&ClaimPopupBehaviour::OnScreenChanged>(this));
}

std::int32_t ClaimPopupBehaviour::RewardCount() const {
    const auto& items = Parameters().Reward.Items();
    // A reward without an item list counts as 0 and so stays below the scrolling limit.
    return items ? static_cast<std::int32_t>(items->size()) : 0;
}

void ClaimPopupBehaviour::OnOpened() {
    Base::OnOpened();
    if (auto* panel = _collectRewards.Get()) {
        panel->SetScrollViaCondition(RewardCount() >= InitialScrollingLimit);
        panel->ShowShineEffects();
    }
}

void ClaimPopupBehaviour::OnClickClaim(bool interactable) {
    if (!interactable) return;
    // Switched off before the collect animation and the close, so the back button then passes
    // false and the claim cannot run twice.
    if (auto* button = _claimButton.Get()) button->SetInteractable(false);
    PresentationContext* context = Base::Context();
    if (context != nullptr && context->Services().GamePopups.PlayUISound) {
        context->Services().GamePopups.PlayUISound(Game::Model::ValueObjects::UISoundEffects::ui_reward_claim);
    }
    if (auto* panel = _collectRewards.Get()) panel->Collect();
    // Copied first: the close may reuse this instance for another claim.
    const std::function<void()> callback = Parameters().ClaimCallback;
    CloseSelf();
    if (callback) callback();
}

void ClaimPopupBehaviour::OnBackButtonPressed() {
    // Ignores back presses in every state but Open, such as after a close has begun.
    if (State() != Quarrowe::Common::Popups::PopupState::Open) return;
    OnClickClaim(_claimButton && _claimButton->Interactable());
}

void ClaimPopupBehaviour::OnScreenChanged(const Game::Behaviour::OnScreenChangedEvent&) { CloseSelf(); }

void ClaimPopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* panel = _collectRewards.Get()) panel->CleanUp();
    if (auto* button = _claimButton.Get()) button->RemoveAllListeners();
    UnregisterEvent<Game::Behaviour::OnScreenChangedEvent>(Quarrowe::Common::MakeHandler<&ClaimPopupBehaviour::OnScreenChanged>(this));
}

} // namespace Game::Presentation::UI::Popups
