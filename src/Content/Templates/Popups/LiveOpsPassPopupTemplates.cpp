// The pass popups: the era pass and the event pass over the pass template (a scrolled track of
// milestone cells between two bars), their offers and the endless chest's claim.
#include <memory>

#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Content/Templates/Popups/LiveOpsPopupTemplates.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Effects/BaseUXLibShineCanvas.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/DoubleRewardManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassMilestoneEndBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassMilestoneRewardItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassOfferPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassYearAnimBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventEndlessChestClaimPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassMilestoneEndBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassMilestoneRewardItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPassOfferPopup/EventPassOfferPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/MilestoneRewardItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/PassMilestoneProgressBar.h"

namespace Content::Templates::Popups::LiveOps {

namespace {

namespace UX = Quarrowe::Common::UxLibrary;
namespace UP = Game::Presentation::UI::Popups;
namespace SW = Game::Presentation::SharedWidgets;
using Game::Presentation::UI::Popup::PopupIds;

UP::MilestoneRewardItemBehaviour* RewardCell(Engine::Transform* parent, const std::string& name) {
    return Card<UP::MilestoneRewardItemBehaviour>(parent, PassRewardCellKey, name);
}

// A track bar: a 500 wide rect whose fill image grows from 5 wide.
UP::PassMilestoneProgressBar* TrackBar(Engine::Transform* parent, const std::string& name) {
    Engine::UIRect* rect = Rect(parent, name, 500.0F);
    auto* bar = rect->SceneObject()->AddComponent<UP::PassMilestoneProgressBar>();
    bar->Image = ImageChild(rect, "Fill", 5.0F);
    return bar;
}

SW::EraBadgeBehaviour* EraBadge(Engine::Transform* parent, const std::string& name) {
    Engine::UIRect* rect = Rect(parent, name);
    auto* badge = rect->SceneObject()->AddComponent<SW::EraBadgeBehaviour>();
    badge->MainRT = rect;
    badge->Image = rect->SceneObject()->AddComponent<Engine::Image>();
    badge->Text = Text(rect, "Text");
    return badge;
}

UX::UXLibBasicComponent* Labelled(Engine::Transform* parent, const std::string& name) { return Component(parent, name); }

// A buy button whose text shows the price.
UX::UXLibButton* BuyButton(Engine::Transform* parent, const std::string& name) { return KitButton(parent, name); }

// The pass template's slots: the current bar, the pass texts and buttons, the track in a 400 wide
// scroll view over a 2000 wide content, the first and the track bars, the end of the pass.
template <class TPopup>
void PassSlots(TPopup& popup, Engine::Transform* at) {
    popup._progressBar = Bar(at, "ProgressBar");
    // Its highlighted part grows once the pass is bought.
    popup._passActiveText = Text(at, "PassActiveText");
    popup._passActiveText->SetText("Pass <highlight>active</highlight>");
    popup._premiumPassButton = KitButton(at, "PremiumPassButton");
    popup._passInfoButton = KitButton(at, "PassInfoButton");
    Engine::UIRect* view = Rect(at, "MilestoneScrollRect", 400.0F);
    Engine::UIRect* content = Rect(view, "MilestonesParent", 2000.0F);
    popup._milestonesParent = content->SceneObject()->template AddComponent<UX::UXLibHorizontalLayout>();
    auto* scroll = view->SceneObject()->template AddComponent<Engine::ScrollRect>();
    scroll->SetContent(Engine::Ref<Engine::UIRect>(content));
    scroll->SetViewport(Engine::Ref<Engine::UIRect>(view));
    popup._milestoneScrollRect = scroll;
    popup._firstMilestoneProgressBar = TrackBar(at, "FirstMilestoneProgressBar");
    popup.milestoneMilestoneProgressBar = TrackBar(at, "MilestoneProgressBar");
    popup._endOfPassParent = Rect(at, "EndOfPassParent");
}

// Era pass milestone: a free and a premium cell, and the era badge shown where a new era starts.
void BuildEraPassMilestone(Engine::SceneObject& card) {
    Engine::Transform* at = card.Transform();
    auto* item = card.AddComponent<UP::EraPassMilestoneRewardItemBehaviour>();
    item->_freeRewardItem = RewardCell(at, "FreeRewardItem");
    item->_premiumRewardItem = RewardCell(at, "PremiumRewardItem");
    item->_badgeStateManager = States(at, "BadgeStateManager", {"Default", "NewEra"});
    item->_defaultState = "Default";
    item->_newEraState = "NewEra";
    item->_eraBadge = EraBadge(at, "EraBadge");
}

// Event pass milestone: two cells, the milestone's number, the lines between cells, the badge and
// the progress point.
void BuildEventPassMilestone(Engine::SceneObject& card) {
    Engine::Transform* at = card.Transform();
    auto* cell = card.AddComponent<UP::EventPassMilestoneRewardItemBehaviour>();
    cell->_rewardItemFree = RewardCell(at, "RewardItemFree");
    cell->_rewardItemPremium = RewardCell(at, "RewardItemPremium");
    cell->_milestoneNumberText = Text(at, "MilestoneNumberText");
    cell->_freeMilestoneLine = Engine::Ref<Engine::SceneObject>(Rect(at, "FreeMilestoneLine")->SceneObject());
    cell->_premiumMilestoneLine = Engine::Ref<Engine::SceneObject>(Rect(at, "PremiumMilestoneLine")->SceneObject());
    cell->_badgeStateManager = States(at, "BadgeStateManager", {"Badge"});
    cell->_defaultBadgeState = "Badge";
    cell->_progressPointStateManager = States(at, "ProgressPointStateManager", {"Unclaimed", "Claimed"});
    cell->_unclaimedState = "Unclaimed";
    cell->_claimedState = "Claimed";
}

// The item template of a track: an inactive copy of the shipped card, which the popup copies per
// milestone.
template <class T>
T* ItemTemplate(Engine::Transform* parent, const char* key, const std::string& name) {
    T* item = Card<T>(parent, key, name);
    item->SceneObject()->SetActive(false);
    return item;
}

Engine::UIGraph::GraphController* GraphController(Engine::Transform* parent, const std::string& name) {
    auto* graph = Rect(parent, name)->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
    graph->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
    return graph;
}

// A light band sliding across the button: the mask and the band it moves.
UX::UXLibHorizontalShineCanvas* HorizontalShine(Engine::Transform* button) {
    Engine::UIRect* rect = Rect(button, "Shine");
    auto* shine = rect->SceneObject()->AddComponent<UX::UXLibHorizontalShineCanvas>();
    Engine::UIRect* mask = Rect(rect, "MaskHolder");
    shine->_maskHolder = mask;
    shine->_shineImageHolder = Rect(mask, "ShineImageHolder", 20.0F);
    return shine;
}

void BuildEraPass(Engine::SceneObject& root) {
    Engine::Transform* at = root.Transform();
    auto* popup = root.AddComponent<UP::EraPassPopupBehaviour>();
    PassSlots(*popup, at);
    popup->_passStateManager = States(at, "PassStateManager", {"Active", "Inactive"});
    popup->_activeState = "Active";
    popup->_inactiveState = "Inactive";
    auto* close = KitButton(at, "CloseButton");
    popup->CloseButtons.emplace_back(close->Button);
    popup->_milestoneItemTemplate = ItemTemplate<UP::EraPassMilestoneRewardItemBehaviour>(at, EraPassMilestoneKey,
                                                                                         "MilestoneItemTemplate");
    popup->_doubleRewardManager = Rect(at, "DoubleRewardManager")->SceneObject()->AddComponent<SW::DoubleRewardManager>();

    // The year animation: the era badge flying to the reached milestone, then the close button.
    Engine::UIRect* yearRect = Rect(at, "YearAnim");
    auto* year = yearRect->SceneObject()->AddComponent<UP::EraPassYearAnimBehaviour>();
    year->_animations.GraphController = GraphController(yearRect, "Animations");
    year->_eraBadge = EraBadge(yearRect, "EraBadge");
    year->_closeButton = close;
    popup->_yearAnim = year;

    Engine::UIRect* endRect = Rect(at, "EndMilestone");
    auto* end = endRect->SceneObject()->AddComponent<UP::EraPassMilestoneEndBehaviour>();
    end->_pointsText = Text(endRect, "PointsText");
    end->_eraText = Text(endRect, "EraText");
    end->_infoText = Text(endRect, "InfoText");
    end->_globalMapButton = KitButton(endRect, "GlobalMapButton");
    end->_viewButton = KitButton(endRect, "ViewButton");
    end->_stateManager = States(endRect, "StateManager", {"Unlocked", "Locked", "CampaignIncomplete"});
    end->_unlockedState = "Unlocked";
    end->_lockedState = "Locked";
    end->_unlockedCampaignIncompleteState = "CampaignIncomplete";
    popup->_endMilestone = end;

    popup->_premiumPassShine = HorizontalShine(popup->_premiumPassButton.Get()->Transform());
    popup->_passInfoShine = HorizontalShine(popup->_passInfoButton.Get()->Transform());
}

void BuildEventPass(Engine::SceneObject& root) {
    Engine::Transform* at = root.Transform();
    auto* popup = root.AddComponent<UP::EventPassPopupBehaviour>();
    PassSlots(*popup, at);
    popup->_progressBarStateManager = States(at, "ProgressBarStateManager", {"DefaultRewards", "EndRewards"});
    popup->_progressBarBadgeText = Text(at, "ProgressBarBadgeText");
    popup->_progressBarEventBadge = ImageChild(at, "ProgressBarEventBadge");
    popup->_eventCurrencyIcon = ImageChild(at, "EventCurrencyIcon");
    popup->_backButton = KitButton(at, "BackButton");
    popup->_foldoutButton = KitButton(at, "FoldoutButton");
    popup->_activateSuperPremiumButton = KitButton(at, "ActivateSuperPremiumButton");
    popup->_passStateManager = States(at, "PassStateManager", {"Free", "Premium", "SuperPremium"});
    popup->_timer = Labelled(at, "Timer");
    popup->eventPassMilestoneRewardItemTemplate = ItemTemplate<UP::EventPassMilestoneRewardItemBehaviour>(
        at, EventPassMilestoneKey, "EventPassMilestoneRewardItemTemplate");
    popup->_doubleRewardManager = Rect(at, "DoubleRewardManager")->SceneObject()->AddComponent<SW::DoubleRewardManager>();

    Engine::UIRect* endRect = Rect(at, "EndMilestone");
    auto* end = endRect->SceneObject()->AddComponent<UP::EventPassMilestoneEndBehaviour>();
    end->_collectButton = KitButton(endRect, "CollectButton");
    end->_endlessChestStateManager =
        States(endRect, "EndlessChestStateManager",
               {end->_endlessChestInactiveState, end->_endlessChestEndedState, end->_endlessChestActiveItemLockedState,
                end->_endlessChestActiveItemAvailableStat});
    end->_multipleChestBagdeStateManager =
        States(endRect, "MultipleChestBagdeStateManager", {end->_activeState, end->_inactiveState});
    end->_numOfChestsToClaimText = Text(endRect, "NumOfChestsToClaimText");
    end->_nextChestTextImage = Labelled(endRect, "NextChestTextImage");
    popup->_endMilestone = end;
}

// The chest's reward with its claim button, the doubling note and the pass's colours.
void BuildEventEndlessChestClaim(Engine::SceneObject& root) {
    Engine::Transform* at = root.Transform();
    auto* popup = root.AddComponent<UP::EventEndlessChestClaimPopupBehaviour>();
    popup->_materialItemComponent = Card<SW::MaterialItemComponentBehaviour>(at, MaterialTileKey, "MaterialItemComponent");
    popup->_claimButton = KitButton(at, "ClaimButton");
    popup->_doubleInfoHolder = Engine::Ref<Engine::SceneObject>(Rect(at, "DoubleInfoHolder")->SceneObject());
    popup->_colorStateManager = States(at, "ColorStateManager", {"Default", "Premium", "SuperPremium"});
    popup->_defaultState = "Default";
    popup->_premiumState = "Premium";
    popup->_superPremiumState = "SuperPremium";
}

// Three reward slots of an offer.
template <class TPopup>
void RewardSlots(TPopup& popup, Engine::Transform* at) {
    popup._reward01 = Rect(at, "Reward01");
    popup._reward02 = Rect(at, "Reward02");
    popup._reward03 = Rect(at, "Reward03");
}

void BuildEventPassOffer(Engine::SceneObject& root) {
    Engine::Transform* at = root.Transform();
    auto* popup = root.AddComponent<UP::EventPassOfferPopupBehaviour>();
    popup->_premiumRewards = Rect(at, "PremiumRewards");
    popup->_superPremiumRewards = Rect(at, "SuperPremiumRewards");
    popup->_premiumBuyButton = BuyButton(at, "PremiumBuyButton");
    popup->_superPremiumBonus = Labelled(at, "SuperPremiumBonus");
    popup->_superPremiumBuyButton = BuyButton(at, "SuperPremiumBuyButton");
    popup->_salePriceText = Text(at, "SalePriceText");
}

void BuildEventPassSuperPremiumPassOffer(Engine::SceneObject& root) {
    Engine::Transform* at = root.Transform();
    auto* popup = root.AddComponent<UP::EventPassSuperPremiumPassOfferPopupBehaviour>();
    popup->_buyButton = BuyButton(at, "BuyButton");
    RewardSlots(*popup, at);
    popup->_superPremiumBonus = Labelled(at, "SuperPremiumBonus");
    popup->_stateManager = States(at, "StateManager", {"Active", "Inactive"});
    popup->_activeState = "Active";
    popup->_inactiveState = "Inactive";
}

void BuildEraPassOffer(Engine::SceneObject& root) {
    Engine::Transform* at = root.Transform();
    auto* popup = root.AddComponent<UP::EraPassOfferPopupBehaviour>();
    popup->_buyButton = BuyButton(at, "BuyButton");
    RewardSlots(*popup, at);
    popup->_stateManager = States(at, "StateManager", {"Active", "Inactive"});
    popup->_activeState = "Active";
    popup->_inactiveState = "Inactive";
}

} // namespace

void RegisterPassPopupTemplates(const std::string& folder) {
    RegisterCard(EraPassMilestoneKey, &BuildEraPassMilestone);
    RegisterCard(EventPassMilestoneKey, &BuildEventPassMilestone);
    const auto add = [&folder](std::string_view id, void (*build)(Engine::SceneObject&)) {
        Engine::Resources::RegisterTemplate(folder + "/" + std::string(id), build);
    };
    add(PopupIds::EraPass, &BuildEraPass);
    add(PopupIds::EraPassOffer, &BuildEraPassOffer);
    add(PopupIds::EventPass, &BuildEventPass);
    add(PopupIds::EventEndlessChestClaim, &BuildEventEndlessChestClaim);
    add(PopupIds::EventPassOffer, &BuildEventPassOffer);
    add(PopupIds::EventPassSuperPremiumPassOffer, &BuildEventPassSuperPremiumPassOffer);
}

} // namespace Content::Templates::Popups::LiveOps
