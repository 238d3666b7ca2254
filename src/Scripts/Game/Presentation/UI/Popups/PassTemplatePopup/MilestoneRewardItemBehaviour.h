/*
 * Keeps the widgets, state names and flags from which one reward cell is drawn.
 * PassMilestoneRewardItemSteps writes some of the public flags directly, while the two private
 * ones are set together by Init. Changing a flag redraws nothing, so RefreshAvailabilityState has
 * to follow. Whether the reward is claimable and premium is active is not stored but passed to
 * each refresh, so the caller must bring current answers.
 */
#pragma once
// The cell of one reward of one pass milestone (free or premium): its tile, its claim, doubled-claim
// and details buttons, and three looks: availability (six states), highlight and the doubling by
// video. The owner sets the flags, then RefreshAvailabilityState; once claimed a cell stays claimed.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"

namespace Game::Presentation::UI::Popups {

class MilestoneRewardItemBehaviour final
    : public Engine::Cloneable<MilestoneRewardItemBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    MilestoneRewardItemBehaviour() = default;
    MilestoneRewardItemBehaviour(const MilestoneRewardItemBehaviour&) = default;

    // PassMilestoneRewardItemSteps also refuses a claim while this is false, so the look and the
    // claim rule rest on the same flag.
    bool MilestoneReached = false;
    // Set when a claim starts, before it is sent, which makes a second claim of the same cell
    // return early.
    bool RewardClaimed = false;
    // Copied from the reward by MarkRewardCell; it must be current before a refresh, which picks
    // the doubling look from it.
    bool IsDoubleable = false;
    bool IsVideoAdAvailable = false;
    float _claimedAlpha = 0.7F;
    Engine::Ref<Engine::Transform> CenterPoint;
    Engine::Ref<Engine::Transform> CollectSource;
    Engine::Ref<Engine::UIRect> CheckMarkImageRT;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> ClaimButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> ClaimDoubleVideoRewardButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> OfferButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> ButtonsLayout;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout> MainHolder;
    Engine::Ref<Engine::UIRect> BlueCircleInfoIndicator;
    Engine::Ref<Engine::UIRect> TooltipPoint;
    Engine::Ref<Engine::CanvasGroup> ItemCanvasGroup;
    Engine::Ref<SharedWidgets::MaterialItemComponentBehaviour> _materialItemComponent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _availabilityStateManager;
    // Each refresh applies exactly one of these six names. _unavailableState covers both an event
    // not joined and a milestone not reached. Without premium, a premium reward shows _lockedState
    // before its milestone and _milestoneReachedButLocked after it.
    // _milestoneReachedButClaimPreviousFirst is for a reached reward that the caller reports as
    // not claimable.
    std::string _canClaimState;
    std::string _unavailableState;
    std::string _lockedState;
    std::string _claimedState;
    std::string _milestoneReachedButLocked;
    std::string _milestoneReachedButClaimPreviousFirst;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _highlightStateManager;
    std::string _defaultState;
    std::string _highlightedState;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _videoAdStateManager;
    // The automatic look stands for doubling that comes with active premium, the available one for
    // doubling in return for a video.
    std::string _videoRewardUnavailable;
    std::string _videoRewardAvailable;
    std::string _videoRewardAutomatic;

    SharedWidgets::MaterialItemComponentBehaviour* MaterialItemComponent() const noexcept {
        return _materialItemComponent.Get();
    }

    // Leaves the public flags and the current looks alone, so a cell reused for another milestone
    // needs its flags set again before the refresh.
    void Init(bool hasJoinedEvent, bool isPremiumReward) {
        _hasJoinedEvent = hasJoinedEvent;
        _isPremiumReward = isPremiumReward;
    }
    void RefreshAvailabilityState(bool isClaimable, bool isPremiumActive);
    void SetAsClaimed();
    void HighlightItem();
    bool IsFreeReward() const noexcept { return !_isPremiumReward; }
    bool HasJoinedEvent() const noexcept { return _hasJoinedEvent; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "MilestoneRewardItemBehaviour"; }

protected:
    void Awake() override;

private:
    void SetDoubleVideoState(bool isVideoAvailable, bool isVideoAutomatic);
    static void ChangeState(const Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager>& manager,
                            const std::string& state);

    bool _hasJoinedEvent = false;
    bool _isPremiumReward = false;
};

} // namespace Game::Presentation::UI::Popups
