// The templates of the region map's popups: the era map with its era card, event-location cards
// and era list, and the region screen; both hold the shared jobs panel.
#include <string>
#include <utility>

#include "Content/Templates/Popups/DispatchPopupTemplates.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/WorldPopupTemplates.h"
#include "Engine/Resources.h"
#include "Engine/UITemplates.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibToggleButton.h"
#include "Quarrowe.Common.UxLibrary/Effects/BaseUXLibShineCanvas.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Game/Presentation/Region/LocationCardBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/CardsPanelBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/PanelJobCards.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/EventHubPopup/EventHubPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/RegionPopup/RegionPopupBehaviour.h"

namespace Content::Templates::Popups {

namespace {

namespace UI = Game::Presentation::UI::Popups;
namespace SW = Game::Presentation::SharedWidgets;
namespace Kit = Quarrowe::Common::UxLibrary;
using Game::Presentation::UI::Popup::PopupIds;

const std::string EraSelectorItemPath = std::string(MapItemsFolder) + "/era_selector_item";
const std::string EventHubRewardPath = std::string(MapItemsFolder) + "/event_hub_reward";
const std::string CargoJobCardPath = std::string(DispatchItemsFolder) + "/cargo_job_card";
const std::string MaterialJobCardPath = std::string(DispatchItemsFolder) + "/material_job_card";

// A kit button a finger can press.
Kit::UXLibButton* TapButton(Engine::SceneObject& parent, const std::string& name) {
    Kit::UXLibButton* button = KitButton(parent, name);
    button->SceneObject()->AddComponent<Engine::Image>();
    return button;
}

Engine::SceneObject* Holder(Engine::SceneObject& parent, const std::string& name) { return Rect(parent, name)->SceneObject(); }

// The jobs of a location or region as groups of cards: the region's card, mega jobs, cargo,
// raw-material and passenger jobs.
SW::CardsPanelBehaviour* CardsPanel(Engine::SceneObject& parent) {
    Engine::SceneObject& object = *Holder(parent, "CardsPanel");
    auto* panel = object.AddComponent<SW::CardsPanelBehaviour>();
    Engine::ScrollRect* scroll = nullptr;
    panel->_cardParentLayout = JobCardRow(object, "Cards", scroll);
    Engine::SceneObject& row = *panel->_cardParentLayout->SceneObject();
    panel->_scrollContent = dynamic_cast<Engine::UIRect*>(row.Transform());
    panel->_locationCategory = JobCardGroup(row, "Location");
    panel->_megaJobsCategory = JobCardGroup(row, "MegaJobs");
    panel->_cargoJobsCategory = JobCardGroup(row, "Cargo");
    panel->_rawMaterialJobsCategory = JobCardGroup(row, "RawMaterial");
    panel->_passengerJobsCategory = JobCardGroup(row, "Passenger");
    Engine::Transform* locationCards = panel->_locationCategory->SceneObject()->Transform()->Find("Cards");
    Engine::SceneObject& card = *Holder(locationCards != nullptr ? *locationCards->SceneObject() : row, "LocationCard");
    auto* location = card.AddComponent<Game::Presentation::Region::LocationCardBehaviour>();
    location->_regionName = Text(card, "RegionName");
    location->_regionImage = Image(card, "RegionImage");
    card.AddComponent<Engine::Image>();
    location->_cardButton = card.AddComponent<Engine::Button>();
    panel->_cargoJobCardTemplate = ShippedTemplate<SW::CargoJobCardBehaviour>(CargoJobCardPath);
    panel->_materialJobCardTemplate = ShippedTemplate<SW::MaterialJobCardBehaviour>(MaterialJobCardPath);
    return panel;
}

// One goal row of the era card: name, bar, three level marks and the button to the goal.
UI::MapProgressCardBehaviour* ProgressCard(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject& object = *Holder(parent, name);
    auto* card = object.AddComponent<UI::MapProgressCardBehaviour>();
    card->_typeText = KitComponent(object, "Type");
    card->_progressBar = Bar(object, "Progress", {true, false});
    card->_button = TapButton(object, "Button");
    Engine::SceneObject& levels = *Holder(object, "Levels");
    card->_levelHolder = &levels;
    card->_levelLayout = levels.AddComponent<Kit::UXLibHorizontalLayout>();
    for (int i = 0; i < 3; ++i)
        card->_levelParts.emplace_back(KitComponent<Kit::UXLibSwitchComponent>(levels, "Level" + std::to_string(i)));
    card->_stateManager = States(object, "States",
                                 {card->_completeState, card->_incompleteState, card->_incompleteWithButtonState,
                                  card->_lockedState, card->_completeEraGoalsState});
    return card;
}

UI::MapEraCardBehaviour* EraCard(Engine::SceneObject& parent) {
    Engine::SceneObject& object = *Holder(parent, "EraCard");
    auto* card = object.AddComponent<UI::MapEraCardBehaviour>();
    card->_eraPassCard = ProgressCard(object, "EraPassCard");
    card->_campaignCard = ProgressCard(object, "CampaignCard");
    card->_passengerLineCard = ProgressCard(object, "PassengerLineCard");
    card->_freightLineCard = ProgressCard(object, "FreightLineCard");
    card->_enterButton = TapButton(object, "EnterButton");
    card->_showHideButton = TapButton(object, "ShowHideButton");
    Engine::SceneObject& background = *Holder(object, "BackgroundShine");
    auto* shine = background.AddComponent<Kit::UXLibVerticalShineCanvas>();
    Engine::UIRect* mask = Rect(background, "MaskHolder");
    shine->_maskHolder = mask;
    shine->_shineImageHolder = Rect(*mask->SceneObject(), "ShineImageHolder");
    card->_backgroundShine = shine;
    Engine::SceneObject& starsObject = *Holder(object, "StarsShine");
    auto* stars = starsObject.AddComponent<Kit::UXLibObjectsShineCanvas>();
    for (int i = 0; i < 3; ++i) stars->_shineObjects.emplace_back(Rect(starsObject, "Star" + std::to_string(i)));
    card->_starsShine = stars;
    card->_stateManager = States(object, "States", {UI::MapEraCardBehaviour::CompleteState, UI::MapEraCardBehaviour::IncompleteState});
    card->_sizeStateManager =
        States(object, "SizeStates", {UI::MapEraCardBehaviour::SmallSizeState, UI::MapEraCardBehaviour::BigSizeState});
    return card;
}

UI::MapEventLocationCardBehaviour* EventLocationCard(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject& object = *Holder(parent, name);
    auto* card = object.AddComponent<UI::MapEventLocationCardBehaviour>();
    card->_locationImage = Image(object, "LocationImage");
    card->_regionNameText = Text(object, "RegionName");
    card->_progressBar = Bar(object, "Progress");
    card->_jobsAmountText = Text(object, "JobsAmount");
    card->_cardButton = TapButton(object, "CardButton");
    card->_stateManager = States(object, "States", {card->_lockedState, card->_inProgressState, card->_completedState});
    object.SetActive(false);
    return card;
}

UI::MapEventLocationsBehaviour* EventLocations(Engine::SceneObject& parent) {
    Engine::SceneObject& object = *Holder(parent, "EventLocations");
    auto* panel = object.AddComponent<UI::MapEventLocationsBehaviour>();
    panel->_parent = &parent;
    panel->_infoText = Text(object, "Info");
    panel->_foldingButton = TapButton(object, "FoldingButton");
    for (int i = 0; i < 2; ++i) panel->_cards.emplace_back(EventLocationCard(object, "EventLocationCard" + std::to_string(i)));
    panel->_stateManager =
        States(object, "States", {panel->_showOneEventCardState, panel->_showTwoEventCardsState, panel->_hideCardsState});
    return panel;
}

// An era of the era list: its badge, its name with its first and last year, its map points.
void BuildEraSelectorItem(Engine::SceneObject& root) {
    root.SetName("EraSelectorItem");
    auto* item = root.AddComponent<UI::EraSelectorItemBehaviour>();
    item->_eraBadge = EraBadge(root, "EraBadge");
    item->_nameText = Text(root, "Name");
    item->_progressBar = Bar(root, "Progress");
    item->_stateManager = States(root, "States", {item->_completeState, item->_incompleteState});
}

void BuildMap(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::MapPopupBehaviour>(root, std::string(PopupIds::Map));
    popup._locationsHolder = Holder(root, "Locations");
    Engine::SceneObject& events = *Holder(root, "EventLocationsParent");
    popup._eventLocationsParent = &events;
    popup._eventLocations = EventLocations(events);
    Engine::SceneObject& eraCard = *Holder(root, "EraCardParent");
    popup._eraCardParent = &eraCard;
    popup._eraCard = EraCard(eraCard);
    Engine::SceneObject& selector = *Holder(root, "EraSelector");
    auto* eraSelector = selector.AddComponent<UI::MapEraSelectorBehaviour>();
    eraSelector->_parentLayout = Holder(selector, "Items")->AddComponent<Kit::UXLibVerticalLayout>();
    eraSelector->_itemTemplate = ShippedTemplate<UI::EraSelectorItemBehaviour>(EraSelectorItemPath);
    popup._eraSelector = eraSelector;
    popup._eraSelectorStateManager =
        States(root, "EraSelectorStates", {popup._eraSelectorOpenState, popup._eraSelectorClosedState});
    popup._eraSelectorButton = TapButton(root, "EraSelectorButton");
    Engine::SceneObject& detail = *Holder(root, "LocationDetail");
    popup._locationDetailHolder = &detail;
    popup._regionNameText = Text(detail, "RegionName");
    popup._regionProgressBar = Bar(detail, "RegionProgress");
    popup._regionProgressBar->Text = Text(*popup._regionProgressBar->SceneObject(), "RegionProgressLabel");
    popup._backButton = PlainButton(detail, "BackButton");
    popup._cardsPanel = CardsPanel(detail);
    detail.SetActive(false);
    popup._eraProgressBar = Bar(root, "EraProgress");
    popup._eraProgressBar->Text = Text(*popup._eraProgressBar->SceneObject(), "EraProgressLabel");
    popup._closeAreaButton = PlainButton(root, "CloseArea");
    popup._toggleButton = KitSwitch<Kit::UXLibToggleButton>(root, "MarkerViewToggle");
    popup._closeButton = TapButton(root, "CloseButton");
}

void BuildRegion(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::RegionPopupBehaviour>(root, std::string(PopupIds::Region));
    Engine::SceneObject& main = *Holder(root, "Main");
    popup._mainHolder = &main;
    Engine::SceneObject& top = *Holder(main, "Top");
    popup._topHolder = &top;
    popup._regionTitleText = Text(top, "RegionTitle");
    popup._regionProgressBar = Bar(top, "RegionProgress");
    popup._regionProgressBar->Text = Text(*popup._regionProgressBar->SceneObject(), "RegionProgressLabel");
    Engine::SceneObject& bottom = *Holder(main, "Bottom");
    popup._bottomHolder = &bottom;
    popup._homeButton = TapButton(bottom, "HomeButton");
    popup._mapButton = TapButton(bottom, "MapButton");
    Engine::SceneObject& location = *Holder(main, "Location");
    popup._locationHolder = &location;
    popup._locationTitleText = Text(location, "LocationTitle");
    popup._locationCloseButton = TapButton(location, "LocationCloseButton");
    popup._cardsPanel = CardsPanel(location);
    location.SetActive(false);
}

// A reward of the event pass's next milestone: its picture, its amount and its lock.
void BuildEventHubReward(Engine::SceneObject& root) {
    root.SetName("EventHubReward");
    auto* reward = root.AddComponent<Kit::UXLibBasicComponent>();
    reward->Image = Image(root, "Icon");
    reward->Text = Text(root, "Amount");
    Engine::UIRect* lock = Rect(root, "Lock");
    reward->SubComponents.push_back({"Lock", Engine::Ref<Engine::UIRect>(lock), {}, {}});
}

UI::EventHubInfoPanelBehaviour* InfoPanel(Engine::SceneObject& parent) {
    Engine::SceneObject& object = *Holder(parent, "InfoPanel");
    auto* info = object.AddComponent<UI::EventHubInfoPanelBehaviour>();
    info->_eventDescriptionText = Text(object, "Description");
    info->_expirationText = Text(object, "Expiration");
    info->_hubImage = Image(object, "HubImage");
    Engine::SceneObject& timer = *Holder(object, "Timer");
    info->_timerHolder = dynamic_cast<Engine::UIRect*>(timer.Transform());
    info->_timeDescriptionText = Text(timer, "TimeDescription");
    info->_timeText = Text(timer, "Time");
    Engine::SceneObject& features = *Holder(object, "Features");
    info->_featuresLayout = features.AddComponent<Kit::UXLibHorizontalLayout>();
    for (auto [field, name] : {std::pair{&info->_jobsButton, "JobsButton"}, std::pair{&info->_passengerJobsButton, "PassengerJobsButton"},
                               std::pair{&info->_factoryButton, "FactoryButton"}, std::pair{&info->_regionButton, "RegionButton"}}) {
        Engine::Button* button = PlainButton(features, name);
        button->SceneObject()->AddComponent<Engine::Image>();
        *field = button;
    }
    info->_shopButton = KitComponent<Kit::UXLibButton>(features, "ShopButton", 1);
    info->_shopButton->SceneObject()->AddComponent<Engine::Image>();
    info->_shopButton->SubComponents.front().Image = Image(*info->_shopButton->SubComponents.front().MainHolder->SceneObject(), "Currency");
    info->_joinButton = TapButton(object, "JoinButton");
    info->_phaseStateManager = States(object, "PhaseStates",
                                      {UI::EventHubInfoPanelBehaviour::PreparationState, UI::EventHubInfoPanelBehaviour::JoinState,
                                       UI::EventHubInfoPanelBehaviour::ActiveState, UI::EventHubInfoPanelBehaviour::ExpirationState});
    info->_sizeStateManager = States(object, "SizeStates", {"Big", "Small"});
    return info;
}

UI::EventHubPassPanelBehaviour* PassPanel(Engine::SceneObject& parent) {
    Engine::SceneObject& object = *Holder(parent, "PassPanel");
    auto* pass = object.AddComponent<UI::EventHubPassPanelBehaviour>();
    pass->_premiumReward = KitComponent(object, "PremiumReward");
    pass->_premiumReward->Image = Image(*pass->_premiumReward->SceneObject(), "PremiumRewardImage");
    Text(object, "Description");
    pass->_nextMilestoneText = Text(object, "NextMilestone");
    pass->_progressBar = Bar(object, "Progress", {true, false});
    pass->_currencyBadgeImage = Image(object, "CurrencyBadge");
    pass->_progressBarStateManager = States(object, "ProgressStates",
                                            {UI::EventHubPassPanelBehaviour::DefaultRewardsState,
                                             UI::EventHubPassPanelBehaviour::EndRewardsState});
    pass->_claimButton = TapButton(object, "ClaimButton");
    pass->_unclaimedRewards = KitComponent(object, "UnclaimedRewards");
    pass->_eventPassButton = TapButton(object, "EventPassButton");
    PlainButton(object, "TopArea");
    pass->_rewardTemplate = ShippedTemplate<Kit::UXLibBasicComponent>(EventHubRewardPath);
    Engine::SceneObject& rewards = *Holder(object, "Rewards");
    pass->_rewardsContainer = rewards.Transform();
    pass->_rewardsLayout = rewards.AddComponent<Kit::UXLibHorizontalLayout>();
    Engine::SceneObject& boosters = *Holder(object, "Boosters");
    pass->_boostersContainer = boosters.Transform();
    pass->_boostersLayout = boosters.AddComponent<Kit::UXLibHorizontalLayout>();
    std::vector<std::string> states;
    for (const char* kind : {"FreePass", "PremiumPass", "SuperPremiumPass"}) {
        for (const char* size : {"Small", "Medium", "Big"}) states.push_back(std::string(kind) + size);
    }
    pass->_panelStateManager = States(object, "PanelStates", states);
    return pass;
}

void BuildEventHub(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::EventHubPopupBehaviour>(root, std::string(PopupIds::EventHub));
    Engine::SceneObject& header = *Holder(root, "Header");
    popup._headerText = Text(header, "HeaderText");
    popup._headerLayout = header.AddComponent<Kit::UXLibHorizontalLayout>();
    Engine::SceneObject& currencies = *Holder(header, "Currencies");
    popup._currencies = currencies.AddComponent<UI::EventHubDisplayCurrenciesBehaviour>();
    for (int i = 0; i < 3; ++i) {
        auto* slot = KitComponent<Kit::UXLibButton>(currencies, "Currency" + std::to_string(i));
        slot->Image = Image(*slot->SceneObject(), "Icon");
        slot->Layout = slot->SceneObject()->AddComponent<Kit::UXLibHorizontalLayout>();
        popup._currencies->_currencySlots.emplace_back(slot);
    }
    popup._characterRawImage = Holder(root, "Character")->AddComponent<Engine::RawImage>();
    Engine::SceneObject& main = *Holder(root, "MainPanels");
    popup._mainPanelLayout = main.AddComponent<Kit::UXLibVerticalLayout>();
    popup._infoPanel = InfoPanel(main);
    popup._passPanel = PassPanel(main);
    Engine::SceneObject& bottom = *Holder(root, "BottomPanels");
    popup._bottomPanelLayout = bottom.AddComponent<Kit::UXLibHorizontalLayout>();
    Engine::SceneObject& shopObject = *Holder(bottom, "ShopPanel");
    auto* shop = shopObject.AddComponent<UI::EventHubShopPanelBehaviour>();
    shop->_mainButton = shopObject.AddComponent<Engine::Button>();
    shopObject.AddComponent<Engine::Image>();
    shop->_stateManager = States(shopObject, "States", {"Big", "Small"});
    popup._shopPanel = shop;
    Engine::SceneObject& competitionsObject = *Holder(bottom, "CompetitionsPanel");
    auto* competitions = competitionsObject.AddComponent<UI::EventHubCompetitionsPanelBehaviour>();
    competitions->_mainButton = competitionsObject.AddComponent<Engine::Button>();
    competitions->_stateManager = States(competitionsObject, "States", {"Big", "Small"});
    popup._competitionsPanel = competitions;
    CloseButton(root, popup);
}

} // namespace

void RegisterRegionMapPopupTemplates(const std::string& folder) {
    Engine::UITemplates::RegisterAsset(EraSelectorItemPath, &BuildEraSelectorItem);
    Engine::UITemplates::RegisterAsset(EventHubRewardPath, &BuildEventHubReward);
    RegisterPopups(folder, {
        {PopupIds::Map, &BuildMap},
        {PopupIds::Region, &BuildRegion},
        {PopupIds::EventHub, &BuildEventHub},
    });
}

} // namespace Content::Templates::Popups
