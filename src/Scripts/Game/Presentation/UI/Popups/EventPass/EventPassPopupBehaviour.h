/*
 * Declares the popup as a copyable template: public fields hold the references and state names set
 * up on it, private fields hold what one opening loads. Init, OnOpened and OnClosed are the steps
 * the popup base calls, and the remaining private methods serve them or answer events and clicks.
 * The loaded fields are a snapshot of the model, filled together and then read by the building and
 * refreshing methods, so a method that needs newer values must reload them first.
 */
#pragma once
// "event_pass": the pass of one running live event - progress in the event's material, the track
// of milestones with a free and a premium reward each, the endless chest, the time left and the
// buttons that lead to the premium pass offers. It changes nothing itself: its cells and the
// endless chest send the claims, the offer popups the purchases.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/Event/EventModelEvents.h"
#include "Scripts/Game/Model/Event/EventSessionData.h"
#include "Scripts/Game/Model/EventPass/EventPassEvents.h"
#include "Scripts/Game/Model/EventPass/IEventPassModel.h"
#include "Scripts/Game/Model/VideoAd/VideoAdEvents.h"
#include "Scripts/Game/Presentation/Managers/AdTypes.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/DoubleRewardManager.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassMilestoneEndBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassMilestoneRewardItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/PassPopupBaseBehaviour.h"

namespace Game::Model::Event {
class IEventModel;
}

namespace Game::Presentation::UI::Popups {

class EventPassPopupBehaviour final
    : public Engine::Cloneable<EventPassPopupBehaviour, PassPopupBaseBehaviour<EventPassPopupParameters>> {
    using Base = PassPopupBaseBehaviour<EventPassPopupParameters>;

public:
    // Localization key of the text shown at zero time left.
    static constexpr const char* TimeUpKey = "GUI206";
    // Sent by the animation graph to the popup, whereas the next two go from the popup to the
    // graph. All three must match the names used in the graph.
    static constexpr const char* FoldingCompleteEvent = "OnFoldingComplete";
    static constexpr const char* CollapseEvent = "OnCollapse";
    static constexpr const char* ExpandEvent = "OnExpand";
    static constexpr int PassActiveTextSize = 48;

    EventPassPopupBehaviour() = default;
    // The template's references and state names; the data of an opening is not copied.
    EventPassPopupBehaviour(const EventPassPopupBehaviour& other);

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _progressBarStateManager;
    Engine::Ref<Engine::Image> _progressBarEventBadge;
    Engine::Ref<Engine::Image> _eventCurrencyIcon;
    // This name and the next must exist as states in _progressBarStateManager.
    std::string _progressBarDefaultState = "DefaultRewards";
    std::string _progressBarEndRewardsState = "EndRewards";
    Engine::Ref<Engine::TextComponent> _progressBarBadgeText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _backButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _foldoutButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _activateSuperPremiumButton;
    // Stays inactive and is only copied; the copies are the cells on show.
    Engine::Ref<EventPassMilestoneRewardItemBehaviour> eventPassMilestoneRewardItemTemplate;
    Engine::Ref<EventPassMilestoneEndBehaviour> _endMilestone;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _timer;
    Quarrowe::Common::UxLibrary::UXLibAnimations _foldoutAnimations;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _passStateManager;
    // The three pass state names are not only set but also compared with the current state to
    // choose an offer, so they must differ from one another.
    std::string _freePassState = "Free";
    std::string _premiumPassState = "Premium";
    std::string _superPremiumPassState = "SuperPremium";
    // One manager shared by all cells. The popup initializes it and stops its processes on
    // closing.
    Engine::Ref<SharedWidgets::DoubleRewardManager> _doubleRewardManager;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(EventPassPopupParameters::PopupId); }

    // The cells of the last build, in milestone order.
    const std::vector<Engine::Ref<EventPassMilestoneRewardItemBehaviour>>& MilestoneRewardItems() const noexcept {
        return _milestoneRewardItems;
    }
    // Changes as soon as an animation starts, so during one it already tells the state being moved
    // to.
    bool IsFoldoutExpanded() const noexcept { return _isFoldoutExpanded; }
    // May close the popup, so a caller should not count on it being open afterwards.
    void UpdateTimer();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "EventPassPopupBehaviour"; }

protected:
    // Can run again on an open popup, so whatever is added here must bear repetition.
    void Init() override;
    void OnOpened() override;
    void OnClosed() override;

private:
    void SetupData();
    void CreateRewardItems();
    void ClearRewardItems();
    void RefreshProgressAndRewards();
    void SetupProgressBars();
    void SetupCurrentMilestoneProgressBar();
    void SetupTotalMilestoneProgressBar();
    void RefreshMilestonesStates();
    void RefreshRewardStates();
    void OnPremiumPassBought(const Game::Model::Identifiers::EventPassId& eventPassId);
    void PlayFoldoutAnimation(bool isEnabled);
    void OnFoldingComplete(const Engine::UIGraph::GraphDataPtr& data);
    void OnOpenPassOfferPopupButtonClicked(bool isEnabled);
    void OnSuperPremiumPassOfferButtonClicked(bool isEnabled);
    void GoToEventHubPopup(bool isEnabled);
    void OnEventPassChanged(const Game::Model::EventPass::EventPassEvents::EventPassChangedEvent& evt);
    void OnEventChanged(const Game::Model::Event::EventModelEvents::EventChangedEvent& evt);
    void EventPassBoughtEvent(const Game::Model::EventPass::EventPassEvents::EventPassBoughtEvent& evt);
    void EventPassUpgradeBoughtEvent(const Game::Model::EventPass::EventPassEvents::EventPassUpgradeBoughtEvent& evt);
    void OnAdAvailable(const Managers::AdEvents::OnAdAvailable& evt);
    void OnVideoAdSeen(const Game::Model::VideoAd::VideoAdEvents::VideoAdSeen& evt);
    void RegisterEvents();
    void UnregisterEvents();
    void LoadMaterialSprite(Engine::Image* image) const;
    bool IsRunOver() const;

    // Both models are borrowed from the game model context and looked up anew by each Init. They
    // stay null until then.
    const Game::Model::EventPass::IEventPassModel* _eventPassModel = nullptr;
    const Game::Model::Event::IEventModel* _eventModel = nullptr;
    // True from the start of a foldout animation until the graph reports its end; presses are
    // ignored meanwhile.
    bool _isFoldingAnimationInProgress = false;
    bool _isFoldoutExpanded = false;
    Game::Model::Identifiers::EventRunId _eventRunId;
    Game::Model::Identifiers::EventPassId _eventPassId;
    // A copy, replaced whenever the event changes; its start and expiry decide whether the run is
    // over.
    Game::Model::Event::EventData _eventData;
    Game::Model::EventPass::EventPassRowData _freeRow;
    Game::Model::EventPass::EventPassRowData _premiumRow;
    // The progress needed for each milestone, in ascending order: the last one is taken as the end
    // of the track.
    std::vector<std::int32_t> _milestones;
    Game::Model::EventPass::EventPassRewardEntries _milestoneEntries;
    std::vector<Engine::Ref<EventPassMilestoneRewardItemBehaviour>> _milestoneRewardItems;
    // An amount in the same unit as _milestones, while _currentMilestoneIndex below is a position
    // counted from zero.
    std::int32_t _progress = 0;
    std::int32_t _currentMilestoneIndex = 0;
    // Set with the snapshot and again on a purchase, so that cells reached later know whether the
    // premium side is open.
    bool _isPremiumUnlocked = false;
    bool _hasJoinedEvent = false;
    // True only after an Init that ran to its end.
    bool _isSetUp = false;
};

} // namespace Game::Presentation::UI::Popups
