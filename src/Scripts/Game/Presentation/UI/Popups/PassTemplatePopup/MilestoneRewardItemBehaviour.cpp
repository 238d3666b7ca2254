/*
 * Chooses the looks of a reward cell from its flags and the two answers passed to each refresh.
 * The availability look follows a fixed precedence: not joined, claimed, milestone reached, then
 * not reached, and the first match decides. The doubling look is set only on some of these paths.
 * The highlight is independent of them: Awake sets the default and HighlightItem replaces it.
 */
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/MilestoneRewardItemBehaviour.h"

namespace Game::Presentation::UI::Popups {

void MilestoneRewardItemBehaviour::Awake() {
    ChangeState(_highlightStateManager, _defaultState);
}

void MilestoneRewardItemBehaviour::ChangeState(
    const Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager>& manager, const std::string& state) {
    if (auto* states = manager.Get()) states->ChangeStateTo(state);
}

void MilestoneRewardItemBehaviour::RefreshAvailabilityState(bool isClaimable, bool isPremiumActive) {
    if (!_hasJoinedEvent) {
        ChangeState(_availabilityStateManager, _unavailableState);
        return;
    }
    // Tested before MilestoneReached, so a claimed cell ignores both arguments. This is also the
    // one branch that applies _claimedAlpha.
    if (RewardClaimed) {
        ChangeState(_availabilityStateManager, _claimedState);
        if (auto* group = ItemCanvasGroup.Get()) group->SetAlpha(_claimedAlpha);
        return;
    }
    if (MilestoneReached) {
        if (_isPremiumReward && !isPremiumActive) {
            ChangeState(_availabilityStateManager, _milestoneReachedButLocked);
            return;
        }
        ChangeState(_availabilityStateManager,
                    isClaimable ? _canClaimState : _milestoneReachedButClaimPreviousFirst);
        // A premium reward never offers doubling. A doubleable free one is doubled without a video
        // while premium is active; otherwise it needs an available ad, so IsDoubleable with
        // IsVideoAdAvailable false gives the unavailable look.
        if (_isPremiumReward) {
            SetDoubleVideoState(false, false);
        } else if (isPremiumActive) {
            SetDoubleVideoState(false, IsDoubleable);
        } else {
            SetDoubleVideoState(IsVideoAdAvailable && IsDoubleable, false);
        }
        return;
    }
    if (_isPremiumReward) {
        ChangeState(_availabilityStateManager, isPremiumActive ? _unavailableState : _lockedState);
        return;
    }
    ChangeState(_availabilityStateManager, _unavailableState);
    // Automatic doubling is announced before the milestone is reached, while the video offer waits
    // until it is.
    SetDoubleVideoState(false, isPremiumActive && IsDoubleable);
}

// Both arguments can be false because the claimed branch never reads them; a cell whose event was
// not joined still gets the unavailable look.
void MilestoneRewardItemBehaviour::SetAsClaimed() {
    RewardClaimed = true;
    RefreshAvailabilityState(false, false);
}

void MilestoneRewardItemBehaviour::HighlightItem() { ChangeState(_highlightStateManager, _highlightedState); }

// Automatic wins when both arguments are true.
void MilestoneRewardItemBehaviour::SetDoubleVideoState(bool isVideoAvailable, bool isVideoAutomatic) {
    if (isVideoAutomatic) {
        ChangeState(_videoAdStateManager, _videoRewardAutomatic);
    } else if (isVideoAvailable) {
        ChangeState(_videoAdStateManager, _videoRewardAvailable);
    } else {
        ChangeState(_videoAdStateManager, _videoRewardUnavailable);
    }
}

void MilestoneRewardItemBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(CenterPoint);
    map(CollectSource);
    map(CheckMarkImageRT);
    map(ClaimButton);
    map(ClaimDoubleVideoRewardButton);
    map(OfferButton);
    map(ButtonsLayout);
    map(MainHolder);
    map(BlueCircleInfoIndicator);
    map(TooltipPoint);
    map(ItemCanvasGroup);
    map(_materialItemComponent);
    map(_availabilityStateManager);
    map(_highlightStateManager);
    map(_videoAdStateManager);
}

} // namespace Game::Presentation::UI::Popups
