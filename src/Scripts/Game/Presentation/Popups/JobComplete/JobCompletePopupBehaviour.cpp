/*
 * Runs the rewards popups from filling the widgets to the cleanup on close, with the shared steps
 * in a template base and the differences in three small classes. A button click or the back button
 * reaches OnClaimAction, which the derived class forwards to its own click method, and that starts
 * with BeginClaim. The claim callback is taken from the parameters in Init and dropped in
 * OnClosed, so a claim has to copy it before closing.
 */
#include "Scripts/Game/Presentation/Popups/JobComplete/JobCompletePopupBehaviour.h"

#include "Quarrowe.Common.Popups/PopupTypes.h"
#include "Scripts/Game/Model/ValueObjects/Sounds.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Popups {

// Fills the widgets from the parameters; a widget the template leaves unset is skipped. Without
// localization the title shows its raw key.
template <class TDerived, class TParameters>
void JobCompletePopupBase<TDerived, TParameters>::Init() {
    const TParameters& parameters = this->Parameters();
    if (auto* title = _titleText.Get()) {
        PresentationContext* context = Base::Context();
        title->SetText(context != nullptr && context->HasLocalization()
                           ? context->Localization().Translate(parameters.PopupTitleLoca)
                           : parameters.PopupTitleLoca);
    }
    // Aligned after the text is set, so that the layout works with the new title.
    if (auto* layout = _titleTextLayout.Get()) layout->Align();
    if (auto* panel = _collectRewards.Get()) panel->SetAndShow(parameters.Rewards, false, true);
    _onClaimCallback = parameters.OnClaimCallback;
    if (auto* button = _claimButton.Get()) {
        button->SetInteractable(true);
        // The click handler holds a Ref and checks it on each click instead of relying on a raw
        // pointer to the popup.
        Engine::Ref<TDerived> self(static_cast<TDerived*>(this));
        button->SetOnClickAction([self](bool isEnabled) {
            if (JobCompletePopupBase* popup = self.Get()) popup->OnClaimAction(isEnabled);
        });
    }
}

template <class TDerived, class TParameters>
bool JobCompletePopupBase<TDerived, TParameters>::BeginClaim(bool isEnabled) {
    if (!isEnabled) return false;
    // Locked before the sound and the reward flight, because OnBackButtonPressed reads this same
    // flag: a back press after the claim passes false and stops at the check above.
    if (auto* button = _claimButton.Get()) button->SetInteractable(false);
    PresentationContext* context = Base::Context();
    if (context != nullptr && context->Services().GamePopups.PlayUISound)
        context->Services().GamePopups.PlayUISound(Game::Model::ValueObjects::UISoundEffects::ui_reward_claim);
    if (auto* panel = _collectRewards.Get()) panel->Collect();
    return true;
}

template <class TDerived, class TParameters>
void JobCompletePopupBase<TDerived, TParameters>::ClaimThenClose(bool isEnabled) {
    if (!BeginClaim(isEnabled)) return;
    if (_onClaimCallback) {
        // The call runs on a copy, since OnClosed clears the member and would otherwise destroy
        // the function while it runs if the callback closes the popup.
        const std::function<void()> callback = _onClaimCallback;
        callback();
    }
    this->CloseSelf();
}

template <class TDerived, class TParameters>
void JobCompletePopupBase<TDerived, TParameters>::ShowRewardsPanel(std::int32_t count) {
    if (auto* panel = _collectRewards.Get()) {
        // With the limit at 7, six rewards stay fixed and seven scroll.
        panel->SetScrollViaCondition(count >= InitialScrollingLimit);
        panel->ShowShineEffects();
    }
}

template <class TDerived, class TParameters>
std::int32_t JobCompletePopupBase<TDerived, TParameters>::ParameterRewardCount() const {
    // An unset item list counts as 0, which keeps scrolling off.
    const auto& items = this->Parameters().Rewards.Items();
    return items ? static_cast<std::int32_t>(items->size()) : 0;
}

template <class TDerived, class TParameters>
void JobCompletePopupBase<TDerived, TParameters>::OnBackButtonPressed() {
    // Back presses while the popup is not in its open state are ignored. With no claim button the
    // action gets false, so back neither claims nor closes.
    if (this->State() != Quarrowe::Common::Popups::PopupState::Open) return;
    OnClaimAction(_claimButton && _claimButton->Interactable());
}

template <class TDerived, class TParameters>
void JobCompletePopupBase<TDerived, TParameters>::OnClosed() {
    Base::OnClosed();
    if (auto* panel = _collectRewards.Get()) panel->CleanUp();
    _onClaimCallback = nullptr;
    if (auto* button = _claimButton.Get()) button->RemoveAllListeners();
}

// The template bodies are in this source file, so each popup built on the base needs its
// instantiation here; a new one without it would fail to link.
template class JobCompletePopupBase<JobCompletePopupBehaviour, JobCompletePopupParameters>;
template class JobCompletePopupBase<JobCompleteUpgradePopupBehaviour, JobCompleteUpgradePopupParameters>;
template class JobCompletePopupBase<MegaJobCompletePopupBehaviour, MegaJobCompletePopupParameters>;

void JobCompletePopupBehaviour::OnOpened() {
    Base::OnOpened();
    ShowRewardsPanel(ParameterRewardCount());
}

void JobCompletePopupBehaviour::OnClickClaim(bool isEnabled) {
    if (!BeginClaim(isEnabled)) return;
    // Copied first: the close drops the popup's own.
    const std::function<void()> callback = _onClaimCallback;
    CloseSelf();
    if (callback) callback();
}

void JobCompleteUpgradePopupBehaviour::OnOpened() {
    Base::OnOpened();
    // Uses the panel's count of active rewards, not the size of the parameters' list as the other
    // two popups do.
    if (auto* panel = _collectRewards.Get()) ShowRewardsPanel(static_cast<std::int32_t>(panel->ActiveRewardsCount()));
}

void JobCompleteUpgradePopupBehaviour::OnClickAction(bool isEnabled) { ClaimThenClose(isEnabled); }

void JobCompleteUpgradePopupBehaviour::OnClosed() {
    // Copied before the base cleanup, so the navigation afterwards does not depend on the
    // parameters. A region without a value leaves the map where it is.
    const Game::Model::Identifiers::RegionId region = Parameters().NavigateToRegionId;
    JobCompletePopupBase::OnClosed();
    PresentationContext* context = Context();
    Managers::ScreenNavigatorManager* navigator = context != nullptr ? context->ScreenNavigator() : nullptr;
    if (navigator != nullptr && region.HasValue()) navigator->NavigateToRegion(region, true);
}

void MegaJobCompletePopupBehaviour::OnOpened() {
    Base::OnOpened();
    ShowRewardsPanel(ParameterRewardCount());
}

void MegaJobCompletePopupBehaviour::OnClickAction(bool isEnabled) { ClaimThenClose(isEnabled); }

} // namespace Game::Presentation::Popups
