// The pass popups: the era pass and the event pass over the pass template (a scrolled track of
// milestone cells between two bars), their offers and the endless chest's claim.
#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

#include "Content/Templates/Icons.h"
#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Content/Templates/Popups/LiveOpsPopupTemplates.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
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

// The track of milestones along the bottom of a pass and the end of the pass at its right.
constexpr float EndWidth = 360.0F;
constexpr float TrackWidth = 1920.0F - 2.0F * SideInset - EndWidth - 20.0F;
constexpr float TrackHeight = 560.0F;
constexpr Engine::Vector2 MilestoneSize{220.0F, TrackHeight};
constexpr Engine::Vector2 PassButtonSize{260.0F, 100.0F};
// The pass's buttons in a row from the top right, the n-th from the right.
void PassButton(const Engine::Component* button, int n) {
    At(button, Spot::TopRight, {-SideInset - static_cast<float>(n) * (PassButtonSize.x + 20.0F), -BodyTop}, PassButtonSize);
}
// The end of the pass: its texts from the top, its buttons at the bottom.
void EndFace(std::initializer_list<const Engine::Component*> texts, std::initializer_list<const Engine::Component*> buttons) {
    Column(texts, Spot::Top, {0.0F, -20.0F}, {EndWidth - 20.0F, 60.0F}, 70.0F);
    float y = 20.0F;
    for (const Engine::Component* button : buttons) {
        At(button, Spot::Bottom, {0.0F, y}, {EndWidth - 40.0F, 100.0F});
        y += 120.0F;
    }
}

// The reward doublings of a pass popup: two animations, each its animated element "Main<i>" with
// the number "Number<i>" and a graph whose count-up ends at once.
SW::DoubleRewardManager* DoubleRewards(Engine::SceneObject& root) {
    Engine::SceneObject& holder = *Popups::Rect(root, "DoubleRewardManager")->SceneObject();
    auto* manager = holder.AddComponent<SW::DoubleRewardManager>();
    for (int i = 0; i < 2; ++i) {
        const std::string index = std::to_string(i);
        Engine::SceneObject& object = *Popups::Rect(holder, "DoubleReward" + index)->SceneObject();
        auto* component = object.AddComponent<SW::DoubleRewardAnimComponentBehaviour>();
        Engine::UIRect* main = Popups::Rect(object, "Main" + index);
        component->_mainRT = main;
        auto* number = main->SceneObject()->AddComponent<UX::UXLibBasicComponent>();
        number->Text = Popups::Text(*main->SceneObject(), "Number" + index);
        component->_textComponent = number;
        component->_animations.GraphController = Popups::PopupGraph(object);
        manager->_components.emplace_back(component);
    }
    return manager;
}

UP::MilestoneRewardItemBehaviour* RewardCell(Engine::SceneObject& parent, const std::string& name) {
    return Card<UP::MilestoneRewardItemBehaviour>(parent, PassRewardCellKey, name);
}

// A track bar: a 500 wide rect whose fill image grows from 5 wide.
UP::PassMilestoneProgressBar* TrackBar(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject& object = *Rect(parent, name, 500.0F)->SceneObject();
    auto* bar = object.AddComponent<UP::PassMilestoneProgressBar>();
    bar->Image = &OverTrack(*Image(object, "Fill", 5.0F));
    return bar;
}

// The pass template's slots: the current bar, the pass texts and buttons, the track in a 400 wide
// scroll view over a 2000 wide content, the first and the track bars, the end of the pass.
template <class TPopup>
void PassSlots(TPopup& popup, Engine::SceneObject& root) {
    // The pass's bar and state at the top left, its buttons in a row at the top right, the track of
    // milestones along the bottom with the end of the pass after it.
    popup._progressBar = Bar(root, "ProgressBar", BarParts{.ValueText = true});
    At(popup._progressBar, Spot::TopLeft, {SideInset, -BodyTop}, {560.0F, 50.0F});
    BarFace(*popup._progressBar);
    // Its highlighted part grows once the pass is bought.
    popup._passActiveText = Text(root, "PassActiveText");
    popup._passActiveText->SetText("Pass <highlight>active</highlight>");
    At(popup._passActiveText, Spot::TopLeft, {SideInset, -BodyTop - 60.0F}, {560.0F, 50.0F});
    popup._premiumPassButton = KitButton(root, "PremiumPassButton");
    PassButton(popup._premiumPassButton.Get(), 0);
    Stretch(Localized(popup._premiumPassButton->Text.Get(), "pass_premium_button"));
    popup._passInfoButton = KitButton(root, "PassInfoButton");
    PassButton(popup._passInfoButton.Get(), 1);
    Stretch(Localized(popup._passInfoButton->Text.Get(), "pass_info_button"));
    Engine::UIRect* view = Rect(root, "MilestoneScrollRect", 400.0F);
    At(*view, Spot::BottomLeft, {SideInset, BodyBottom}, {TrackWidth, TrackHeight});
    Engine::UIRect* content = Rect(*view->SceneObject(), "MilestonesParent", 2000.0F);
    At(*content, Spot::Left, {0.0F, 0.0F}, {2000.0F, TrackHeight});
    popup._milestonesParent = content->SceneObject()->template AddComponent<UX::UXLibHorizontalLayout>();
    auto* scroll = view->SceneObject()->template AddComponent<Engine::ScrollRect>();
    scroll->SetContent(Engine::Ref<Engine::UIRect>(content));
    scroll->SetViewport(Engine::Ref<Engine::UIRect>(view));
    popup._milestoneScrollRect = scroll;
    popup._firstMilestoneProgressBar = TrackBar(root, "FirstMilestoneProgressBar");
    At(popup._firstMilestoneProgressBar, Spot::BottomLeft, {SideInset, BodyBottom + TrackHeight / 2.0F}, {200.0F, 16.0F});
    popup.milestoneMilestoneProgressBar = TrackBar(root, "MilestoneProgressBar");
    At(popup.milestoneMilestoneProgressBar, Spot::BottomLeft, {SideInset + 200.0F, BodyBottom + TrackHeight / 2.0F},
       {TrackWidth - 200.0F, 16.0F});
    popup._endOfPassParent = Popups::Rect(root, "EndOfPassParent");
    At(*popup._endOfPassParent, Spot::BottomRight, {-SideInset, BodyBottom}, {EndWidth, TrackHeight});
}

// Era pass milestone: a free and a premium cell, and the era badge shown where a new era starts.
void BuildEraPassMilestone(Engine::SceneObject& card) {
    auto* item = card.AddComponent<UP::EraPassMilestoneRewardItemBehaviour>();
    // The free reward above the track, the premium one below it, the badge above the free one.
    RectOf(card).SetSizeDelta(MilestoneSize);
    item->_freeRewardItem = RewardCell(card, "FreeRewardItem");
    At(item->_freeRewardItem, Spot::Top, {0.0F, 0.0F}, RewardCellSize);
    item->_premiumRewardItem = RewardCell(card, "PremiumRewardItem");
    At(item->_premiumRewardItem, Spot::Bottom, {0.0F, 0.0F}, RewardCellSize);
    // The badge shows its year only where a new era starts.
    item->_eraBadge = Popups::EraBadge(card, "EraBadge");
    At(item->_eraBadge, Spot::Top, {0.0F, 60.0F}, {100.0F, 50.0F});
    // It keeps its place when it shows: no layout of the card moves it.
    item->_eraBadge->SceneObject()->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    Stretch(item->_eraBadge->Text.Get());
    item->_badgeStateManager =
        ShowingStates(card, "BadgeStateManager", {{"Default", {}}, {"NewEra", {&RectOf(item->_eraBadge.Get())}}});
    item->_eraBadge->SceneObject()->SetActive(false);
    item->_defaultState = "Default";
    item->_newEraState = "NewEra";
}

// Event pass milestone: two cells, the milestone's number, the lines between cells, the badge and
// the progress point.
void BuildEventPassMilestone(Engine::SceneObject& card) {
    auto* cell = card.AddComponent<UP::EventPassMilestoneRewardItemBehaviour>();
    RectOf(card).SetSizeDelta(MilestoneSize);
    cell->_rewardItemFree = RewardCell(card, "RewardItemFree");
    At(cell->_rewardItemFree, Spot::Top, {0.0F, 0.0F}, RewardCellSize);
    cell->_rewardItemPremium = RewardCell(card, "RewardItemPremium");
    At(cell->_rewardItemPremium, Spot::Bottom, {0.0F, 0.0F}, RewardCellSize);
    cell->_milestoneNumberText = Text(card, "MilestoneNumberText");
    At(cell->_milestoneNumberText, Spot::Centre, {0.0F, 0.0F}, {100.0F, 50.0F});
    cell->_freeMilestoneLine = Engine::Ref<Engine::SceneObject>(Popups::Rect(card, "FreeMilestoneLine")->SceneObject());
    cell->_premiumMilestoneLine = Engine::Ref<Engine::SceneObject>(Popups::Rect(card, "PremiumMilestoneLine")->SceneObject());
    cell->_badgeStateManager = States(card, "BadgeStateManager", {"Badge"});
    cell->_defaultBadgeState = "Badge";
    cell->_progressPointStateManager = States(card, "ProgressPointStateManager", {"Unclaimed", "Claimed"});
    cell->_unclaimedState = "Unclaimed";
    cell->_claimedState = "Claimed";
}

// The item template of a track: an inactive copy of the shipped card, which the popup copies per
// milestone and shows once set up.
template <class T>
T* ItemTemplate(Engine::SceneObject& parent, const char* key, const std::string& name) {
    T* item = Card<T>(parent, key, name);
    item->SceneObject()->SetActive(false);
    return item;
}

// A light band sliding across the button: the mask and the band it moves.
UX::UXLibHorizontalShineCanvas* HorizontalShine(Engine::SceneObject& button) {
    Engine::SceneObject& object = *Popups::Rect(button, "Shine")->SceneObject();
    auto* shine = object.AddComponent<UX::UXLibHorizontalShineCanvas>();
    Engine::UIRect* mask = Popups::Rect(object, "MaskHolder");
    shine->_maskHolder = mask;
    shine->_shineImageHolder = Rect(*mask->SceneObject(), "ShineImageHolder", 20.0F);
    return shine;
}

void BuildEraPass(Engine::SceneObject& root) {
    auto& popup = AnimatedPopupRoot<UP::EraPassPopupBehaviour>(root, PopupIds::EraPass);
    // Named as the map's card that leads here.
    TopTitle(root, "GUI035");
    // The close button waits for the year animation.
    auto* close = KitButton(root, "CloseButton");
    At(close, Spot::TopRight, {-SideInset, -30.0F}, {110.0F, 100.0F});
    popup.CloseButtons.emplace_back(close->Button);
    PassSlots(popup, root);
    // "Pass active" only while the premium pass is bought; the template stands inactive.
    popup._passStateManager =
        ShowingStates(root, "PassStateManager", {{"Active", {&RectOf(popup._passActiveText.Get())}}, {"Inactive", {}}});
    popup._passActiveText->SceneObject()->SetActive(false);
    popup._activeState = "Active";
    popup._inactiveState = "Inactive";
    popup._milestoneItemTemplate =
        ItemTemplate<UP::EraPassMilestoneRewardItemBehaviour>(root, EraPassMilestoneKey, "MilestoneItemTemplate");
    popup._doubleRewardManager = DoubleRewards(root);

    // The year animation: the era badge flying to the reached milestone, then the close button.
    Engine::SceneObject& year = *Popups::Rect(root, "YearAnim")->SceneObject();
    auto* anim = year.AddComponent<UP::EraPassYearAnimBehaviour>();
    auto* graph = Popups::Rect(year, "Animations")->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
    graph->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
    anim->_animations.GraphController = graph;
    anim->_eraBadge = Popups::EraBadge(year, "EraBadge");
    anim->_closeButton = close;
    popup._yearAnim = anim;

    Engine::SceneObject& endObject = *Popups::Rect(root, "EndMilestone")->SceneObject();
    auto* end = endObject.AddComponent<UP::EraPassMilestoneEndBehaviour>();
    end->_pointsText = Text(endObject, "PointsText");
    end->_eraText = Text(endObject, "EraText");
    end->_infoText = Text(endObject, "InfoText");
    end->_globalMapButton = KitButton(endObject, "GlobalMapButton");
    Stretch(Localized(end->_globalMapButton->Text.Get(), "map_title"));
    end->_viewButton = KitButton(endObject, "ViewButton");
    Stretch(Localized(end->_viewButton->Text.Get(), "era_pass_view_button"));
    At(RectOf(endObject), Spot::BottomRight, {-SideInset, BodyBottom}, {EndWidth, TrackHeight});
    EndFace({end->_pointsText.Get(), end->_eraText.Get(), end->_infoText.Get()},
            {end->_viewButton.Get(), end->_globalMapButton.Get()});
    end->_stateManager = States(endObject, "StateManager", {"Unlocked", "Locked", "CampaignIncomplete"});
    end->_unlockedState = "Unlocked";
    end->_lockedState = "Locked";
    end->_unlockedCampaignIncompleteState = "CampaignIncomplete";
    popup._endMilestone = end;

    popup._premiumPassShine = HorizontalShine(*popup._premiumPassButton->SceneObject());
    popup._passInfoShine = HorizontalShine(*popup._passInfoButton->SceneObject());
}

// The name of the pass with the booster.
constexpr std::string_view SuperPremiumKey = "event_pass_super_premium_title";

// Its back button leads to the event hub.
void BuildEventPass(Engine::SceneObject& root) {
    auto& popup = AnimatedPopupRoot<UP::EventPassPopupBehaviour>(root, PopupIds::EventPass);
    TitleBar(root, &popup, "GUI313");
    PassSlots(popup, root);
    popup._progressBarStateManager = States(root, "ProgressBarStateManager", {"DefaultRewards", "EndRewards"});
    // The badge's icon with the current milestone's number beside it.
    popup._progressBarEventBadge = Popups::Image(root, "ProgressBarEventBadge");
    At(popup._progressBarEventBadge, Spot::TopLeft, {SideInset + 560.0F, -BodyTop}, {50.0F, 50.0F});
    popup._progressBarBadgeText = Text(root, "ProgressBarBadgeText");
    At(popup._progressBarBadgeText, Spot::TopLeft, {SideInset + 620.0F, -BodyTop}, {50.0F, 50.0F});
    popup._eventCurrencyIcon = Popups::Image(root, "EventCurrencyIcon");
    At(popup._eventCurrencyIcon, Spot::TopLeft, {SideInset - 60.0F, -BodyTop}, {50.0F, 50.0F});
    popup._backButton = KitButton(root, "BackButton");
    At(popup._backButton, Spot::TopLeft, {SideInset, -30.0F}, {110.0F, 100.0F});
    Stretch(Localized(popup._backButton->Text.Get(), "button_back"));
    popup._foldoutButton = KitButton(root, "FoldoutButton");
    PassButton(popup._foldoutButton.Get(), 2);
    Stretch(Localized(popup._foldoutButton->Text.Get(), "event_pass_foldout_button"));
    popup._activateSuperPremiumButton = KitButton(root, "ActivateSuperPremiumButton");
    PassButton(popup._activateSuperPremiumButton.Get(), 3);
    Stretch(Localized(popup._activateSuperPremiumButton->Text.Get(), SuperPremiumKey));
    // "Pass active" in the two bought looks only; the template stands inactive.
    popup._passStateManager = ShowingStates(root, "PassStateManager",
                                            {{"Free", {}},
                                             {"Premium", {&RectOf(popup._passActiveText.Get())}},
                                             {"SuperPremium", {&RectOf(popup._passActiveText.Get())}}});
    popup._passActiveText->SceneObject()->SetActive(false);
    popup._timer = KitComponent(root, "Timer");
    At(popup._timer, Spot::TopLeft, {SideInset, -BodyTop - 120.0F}, {400.0F, 50.0F});
    popup.eventPassMilestoneRewardItemTemplate = ItemTemplate<UP::EventPassMilestoneRewardItemBehaviour>(
        root, EventPassMilestoneKey, "EventPassMilestoneRewardItemTemplate");
    popup._doubleRewardManager = DoubleRewards(root);

    Engine::SceneObject& endObject = *Popups::Rect(root, "EndMilestone")->SceneObject();
    auto* end = endObject.AddComponent<UP::EventPassMilestoneEndBehaviour>();
    // The chest's name always; the progress still needed while its chest is locked, the collect
    // button while one is ready, the ready count on its badge from two chests on.
    auto* chestName = Localized(Text(endObject, "ChestName"), "material_event_endless_chest");
    end->_collectButton = KitButton(endObject, "CollectButton");
    Stretch(Localized(end->_collectButton->Text.Get(), "GUI009"));
    end->_numOfChestsToClaimText = Text(endObject, "NumOfChestsToClaimText");
    end->_nextChestTextImage = KitComponent(endObject, "NextChestTextImage");
    At(RectOf(endObject), Spot::BottomRight, {-SideInset, BodyBottom}, {EndWidth, TrackHeight});
    EndFace({chestName, end->_numOfChestsToClaimText.Get(), end->_nextChestTextImage.Get()}, {end->_collectButton.Get()});
    end->_endlessChestStateManager =
        ShowingStates(endObject, "EndlessChestStateManager",
                      {{end->_endlessChestInactiveState, {}},
                       {end->_endlessChestEndedState, {}},
                       {end->_endlessChestActiveItemLockedState, {&RectOf(end->_nextChestTextImage.Get())}},
                       {end->_endlessChestActiveItemAvailableStat, {&RectOf(end->_collectButton.Get())}}});
    end->_multipleChestBagdeStateManager =
        ShowingStates(endObject, "MultipleChestBagdeStateManager",
                      {{end->_activeState, {&RectOf(end->_numOfChestsToClaimText.Get())}}, {end->_inactiveState, {}}});
    end->_collectButton->SceneObject()->SetActive(false);
    end->_numOfChestsToClaimText->SceneObject()->SetActive(false);
    end->_nextChestTextImage->SceneObject()->SetActive(false);
    popup._endMilestone = end;
}


// A buy button of an offer: its word at the top, the store's price (which the button's strategy
// writes into its label) under it.
UX::UXLibButton* OfferBuyButton(Engine::SceneObject& root, const std::string& name) {
    auto* button = KitButton(root, name);
    Band(OwnText(*button->SceneObject(), name + "Word", "pass_offer_buy"), {.Inset = 8.0F, .Height = 46.0F, .SideInset = 10.0F});
    Band(button->Text.Get(), {.Inset = 8.0F, .Height = 46.0F, .AtBottom = true, .SideInset = 10.0F});
    return button;
}

// The bonus of the booster: the progress material's icon (shown by the popup) and its amount.
UX::UXLibBasicComponent* BonusFace(UX::UXLibBasicComponent* bonus) {
    bonus->Image = Popups::Image(*bonus->SceneObject(), bonus->SceneObject()->Name() + "Icon");
    At(bonus->Image, Spot::Left, {12.0F, 0.0F}, {64.0F, 64.0F});
    Stretch(bonus->Text.Get(), {.Left = 90.0F, .Right = 12.0F});
    return bonus;
}

// The chest's reward with its claim button, the doubling note and the pass's colours.
void BuildEventEndlessChestClaim(Engine::SceneObject& root) {
    auto& popup = AnimatedPopupRoot<UP::EventEndlessChestClaimPopupBehaviour>(root, PopupIds::EventEndlessChestClaim);
    popup._materialItemComponent = Card<SW::MaterialItemComponentBehaviour>(root, MaterialTileKey, "MaterialItemComponent");
    At(popup._materialItemComponent, Spot::Centre, {0.0F, 80.0F}, {300.0F, 300.0F});
    popup._claimButton = KitButton(root, "ClaimButton");
    At(popup._claimButton, Spot::Bottom, {0.0F, BodyBottom + 40.0F}, ActionButtonSize);
    Stretch(Localized(popup._claimButton->Text.Get(), "GUI009"));
    Engine::UIRect* doubleInfo = Popups::Rect(root, "DoubleInfoHolder");
    At(*doubleInfo, Spot::Centre, {0.0F, -140.0F}, {800.0F, 80.0F});
    popup._doubleInfoHolder = Engine::Ref<Engine::SceneObject>(doubleInfo->SceneObject());
    popup._colorStateManager = States(root, "ColorStateManager", {"Default", "Premium", "SuperPremium"});
    popup._defaultState = "Default";
    popup._premiumState = "Premium";
    popup._superPremiumState = "SuperPremium";
}

// What an offer's reward view tells, fixed with the layout: its picture and its words.
struct RewardFace {
    std::string_view Sprite;
    std::string_view Key;
};

// The view's picture at its top, its words in the rest, neither taking a touch.
void RewardView(Engine::UIRect& view, RewardFace face) {
    const std::string name = view.SceneObject()->Name();
    Engine::Image* picture = Icon(*view.SceneObject(), name + "Icon", face.Sprite);
    picture->SetRaycastTarget(false);
    At(picture, Spot::Top, {0.0F, -20.0F}, {160.0F, 160.0F});
    Engine::TextComponent* words = OwnText(*view.SceneObject(), name + "Description", face.Key);
    Stretch(words, {.Left = 20.0F, .Right = 20.0F, .Top = 200.0F, .Bottom = 20.0F});
    Sentence(*words);
}

// Three reward views of an offer, side by side.
template <class TPopup>
void RewardSlots(TPopup& popup, Engine::SceneObject& root, const std::array<RewardFace, 3>& faces) {
    popup._reward01 = Popups::Rect(root, "Reward01");
    popup._reward02 = Popups::Rect(root, "Reward02");
    popup._reward03 = Popups::Rect(root, "Reward03");
    float x = -500.0F;
    std::size_t i = 0;
    for (Engine::UIRect* reward : {popup._reward01.Get(), popup._reward02.Get(), popup._reward03.Get()}) {
        At(*reward, Spot::Centre, {x, 60.0F}, {440.0F, 440.0F});
        RewardView(*reward, faces[i++]);
        x += 500.0F;
    }
}

// What the premium era pass gives, and what the booster of an event pass gives.
constexpr std::array<RewardFace, 3> EraPassOfferFaces{{{Icons::Gems, "era_pass_offer_reward_1"},
                                                       {Icons::EraPoint, "era_pass_offer_reward_2"},
                                                       {Icons::Money, "era_pass_offer_reward_3"}}};
constexpr std::array<RewardFace, 3> BoosterOfferFaces{{{Icons::EraPoint, "super_premium_offer_reward_1"},
                                                       {Icons::Gems, "super_premium_offer_reward_2"},
                                                       {Icons::Money, "super_premium_offer_reward_3"}}};

// The buy buttons show their store prices.
void BuildEventPassOffer(Engine::SceneObject& root) {
    auto& popup = AnimatedPopupRoot<UP::EventPassOfferPopupBehaviour>(root, PopupIds::EventPassOffer);
    TitleBar(root, &popup, "event_pass_offer_title");
    // The premium pass at the left, the super-premium one at the right, each under its name and
    // with its buy button.
    popup._premiumRewards = Popups::Rect(root, "PremiumRewards");
    At(*popup._premiumRewards, Spot::Left, {SideInset + 60.0F, 60.0F}, {760.0F, 480.0F});
    RewardView(*popup._premiumRewards, {Icons::Gems, "event_pass_offer_premium_rewards"});
    At(&Centre(*OwnText(root, "PremiumName", "pass_premium_button")), Spot::Left, {SideInset + 60.0F, 340.0F}, {760.0F, 60.0F});
    popup._superPremiumRewards = Popups::Rect(root, "SuperPremiumRewards");
    At(*popup._superPremiumRewards, Spot::Right, {-SideInset - 60.0F, 60.0F}, {760.0F, 480.0F});
    RewardView(*popup._superPremiumRewards, {Icons::EraPoint, "event_pass_offer_super_premium_rewards"});
    At(&Centre(*OwnText(root, "SuperPremiumName", SuperPremiumKey)), Spot::Right, {-SideInset - 60.0F, 340.0F}, {760.0F, 60.0F});
    popup._premiumBuyButton = OfferBuyButton(root, "PremiumBuyButton");
    At(popup._premiumBuyButton, Spot::Bottom, {-450.0F, BodyBottom + 40.0F}, ActionButtonSize);
    popup._superPremiumBonus = BonusFace(KitComponent(root, "SuperPremiumBonus"));
    At(popup._superPremiumBonus, Spot::Bottom, {450.0F, BodyBottom + 170.0F}, {560.0F, 80.0F});
    popup._superPremiumBuyButton = OfferBuyButton(root, "SuperPremiumBuyButton");
    At(popup._superPremiumBuyButton, Spot::Bottom, {450.0F, BodyBottom + 40.0F}, ActionButtonSize);
    popup._salePriceText = Text(root, "SalePriceText");
    At(popup._salePriceText, Spot::Bottom, {-450.0F, BodyBottom + 170.0F}, {420.0F, 60.0F});
}

// A pass offer with one buy button: its rewards, the super-premium bonus where the offer has one,
// and its active and inactive looks; titled with the key's translation where one is given.
template <class TPopup>
void BuildPassOffer(Engine::SceneObject& root, std::string_view id, std::string_view titleKey,
                    const std::array<RewardFace, 3>& faces) {
    auto& popup = AnimatedPopupRoot<TPopup>(root, id);
    TitleBar(root, &popup, titleKey);
    popup._buyButton = OfferBuyButton(root, "BuyButton");
    At(popup._buyButton, Spot::Bottom, {0.0F, BodyBottom + 40.0F}, ActionButtonSize);
    RewardSlots(popup, root, faces);
    if constexpr (requires { popup._superPremiumBonus; }) {
        popup._superPremiumBonus = BonusFace(KitComponent(root, "SuperPremiumBonus"));
        At(popup._superPremiumBonus, Spot::Bottom, {0.0F, BodyBottom + 170.0F}, {600.0F, 80.0F});
    }
    popup._stateManager = States(root, "StateManager", {"Active", "Inactive"});
    popup._activeState = "Active";
    popup._inactiveState = "Inactive";
}

void BuildEventPassSuperPremiumPassOffer(Engine::SceneObject& root) {
    BuildPassOffer<UP::EventPassSuperPremiumPassOfferPopupBehaviour>(root, PopupIds::EventPassSuperPremiumPassOffer,
                                                                     SuperPremiumKey, BoosterOfferFaces);
}

void BuildEraPassOffer(Engine::SceneObject& root) {
    BuildPassOffer<UP::EraPassOfferPopupBehaviour>(root, PopupIds::EraPassOffer, "era_pass_offer_title",
                                                   EraPassOfferFaces);
}

} // namespace

void RegisterPassPopupTemplates(const std::string& folder) {
    RegisterCard(EraPassMilestoneKey, &BuildEraPassMilestone);
    RegisterCard(EventPassMilestoneKey, &BuildEventPassMilestone);
    RegisterPopups(folder, {
        {PopupIds::EraPass, Laid(&BuildEraPass)},
        {PopupIds::EraPassOffer, Laid(&BuildEraPassOffer)},
        {PopupIds::EventPass, Laid(&BuildEventPass)},
        {PopupIds::EventEndlessChestClaim, Laid(&BuildEventEndlessChestClaim)},
        {PopupIds::EventPassOffer, Laid(&BuildEventPassOffer)},
        {PopupIds::EventPassSuperPremiumPassOffer, Laid(&BuildEventPassSuperPremiumPassOffer)},
    });
}

} // namespace Content::Templates::Popups::LiveOps
