/*
 * Builds the widget trees that shop, pass and city popups share, and registers two of the cards as
 * templates. The builders add named child objects under the object they are given, put a behaviour
 * on it or on a child, and store the parts in that behaviour's fields. RegisterCard makes a card
 * the one child of its template root, the shape that Card in the header copies from. Larger cards
 * take in smaller ones through Card, so a smaller card's template must be available under its key
 * when the larger one is built. State managers switch the looks, and their state names must equal
 * the strings held in the behaviour's fields.
 */
#include "Content/Templates/Popups/LiveOpsBuilders.h"

#include "Content/Templates/Icons.h"
#include "Content/Templates/Popups/PopupLayout.h"

#include "Engine/UI/CanvasGroup.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/GemsBuyButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PremiumUpgradeTooltipBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/MilestoneRewardItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/AvailableCounterBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/ButtonsOfferManager.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/OfferCards/OfferCardBehaviours.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/OfferCards/OfferCardVisuals.h"

namespace Content::Templates::Popups::LiveOps {

namespace UX = Quarrowe::Common::UxLibrary;
namespace SW = Game::Presentation::SharedWidgets;
namespace UP = Game::Presentation::UI::Popups;
namespace UC = Game::Presentation::UI::Cards;

// This overload hides the Rect of the enclosing Popups namespace, because name lookup stops at the
// first scope that has the name. The form without a width must therefore be written Popups::Rect
// here, and the same goes for Image below.
Engine::UIRect* Rect(Engine::SceneObject& parent, const std::string& name, float width) {
    return Popups::Rect(parent, name, Engine::Vector2{width, 100.0F});
}

Engine::Image* Image(Engine::SceneObject& parent, const std::string& name, float width) {
    return Rect(parent, name, width)->SceneObject()->AddComponent<Engine::Image>();
}

UX::UXLibHorizontalLayout* HorizontalLayout(Engine::SceneObject& parent, const std::string& name, float width) {
    return Rect(parent, name, width)->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
}

// The behaviour sits on an outer object, with the kit button and the tooltip point as its
// children. Moving the outer object moves both.
SW::GemsBuyButtonBehaviour* GemsButton(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject& object = *Popups::Rect(parent, name)->SceneObject();
    auto* gems = object.AddComponent<SW::GemsBuyButtonBehaviour>();
    gems->_button = KitButton(object, "Button");
    gems->_tooltipPoint = Popups::Rect(object, "TooltipPoint");
    return gems;
}

SW::GemsBuyButtonBehaviour* GemsPriceButton(Engine::SceneObject& parent, const std::string& name) {
    SW::GemsBuyButtonBehaviour* gems = GemsButton(parent, name);
    // The gem beside the price, until code shows the price's own material there.
    gems->_button->Image = &ShowSprite(*Popups::Image(*gems->_button->SceneObject(), "GemsIcon"), Icons::Gems);
    // PriceFace is handed the button's Image as it stands now, so the icon has to be assigned
    // before this call.
    PriceFace({"", {}, gems->_button->Image, gems->_button->Text});
    return gems;
}

UC::AvailableCounterBehaviour* AvailableCounter(Engine::SceneObject& card) {
    auto* counter = RectWith<UC::AvailableCounterBehaviour>(card, "AvailableCounter");
    counter->_availableText = Text(*counter->SceneObject(), "AvailableText");
    // The text fills the counter, so a caller only has to size the counter itself; the city card
    // gives it 300 by 40.
    Stretch(counter->_availableText);
    return counter;
}

// Works on an object the caller already has and puts the behaviour on that same object. When the
// card is a template root's only child, Card can then find the behaviour, since it looks for the
// component on that child and not deeper.
UC::CityBuildingCardBehaviour* CityBuildingCard(Engine::SceneObject& card, const std::string& visualName,
                                                const std::string& kindStates) {
    // The building's picture and name at the top, its size, stats and service area below them,
    // the purchases left, the price (or the place and sold-out buttons) at the card's foot.
    auto* building = card.AddComponent<UC::CityBuildingCardBehaviour>();
    // A card built on a plain root (the city shop's own card) keeps the root's size.
    if (auto* rect = dynamic_cast<Engine::UIRect*>(card.Transform())) rect->SetSizeDelta({340.0F, 480.0F});
    auto* visual = RectWith<UC::CityBuildingCardVisualBehaviour>(card, visualName);
    Stretch(visual);
    Engine::SceneObject& visualObject = *visual->SceneObject();
    // Offsets from here run down from the card's top edge: the name takes 10 to 54, the picture 60
    // to 230, the size and stats 240 to 290, and the service area starts at 296. Making one taller
    // means moving those below it.
    visual->_buildingImage = Popups::Image(visualObject, "BuildingImage");
    At(visual->_buildingImage, Spot::Top, {0.0F, -60.0F}, {300.0F, 170.0F});
    visual->_buildingName = Text(visualObject, "BuildingName");
    At(visual->_buildingName, Spot::Top, {0.0F, -10.0F}, {320.0F, 44.0F});
    visual->_buildingServiceArea = Text(visualObject, "BuildingServiceArea");
    At(visual->_buildingServiceArea, Spot::Top, {0.0F, -296.0F}, {320.0F, 40.0F});
    // Size and stats share one row: each is 150 wide and centred 80 to its side of the middle, so
    // 5 is left on either side of the centre line.
    visual->_buildingSize = KitComponent(visualObject, "BuildingSize");
    visual->_buildingSize->Layout = visual->_buildingSize->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    At(visual->_buildingSize, Spot::Top, {-80.0F, -240.0F}, {150.0F, 50.0F});
    visual->_buildingStats = KitComponent(visualObject, "BuildingStats");
    At(visual->_buildingStats, Spot::Top, {80.0F, -240.0F}, {150.0F, 50.0F});
    // The state names are read from the visual's own fields, not written here, so the manager and
    // the visual agree on them. The fields must hold their names before this call.
    visual->_buildingTypeStateManager =
        States(visualObject, kindStates, {visual->_residentialBuildingState, visual->_serviceBuildingState});
    building->_cardVisual = visual;
    // Card throws an InvalidOperationException when no template with a ButtonsOfferManager on its
    // card is found at this key, so the price buttons must be available before a city card is
    // built.
    building->_offerSetter = Card<UC::ButtonsOfferManager>(card, OfferPriceButtonsKey, "OfferSetter");
    building->_availableCounter = AvailableCounter(card);
    At(building->_availableCounter, Spot::Bottom, {0.0F, 116.0F}, {300.0F, 40.0F});
    building->_eraBadge = EraBadge(card, "EraBadge");
    At(building->_eraBadge, Spot::TopLeft, {8.0F, -8.0F}, {72.0F, 40.0F});
    // Neither plate's label is written by code: the template carries both words.
    building->_placeButton = KitButton(card, "PlaceButton");
    Localized(building->_placeButton->Text.Get(), "city_building_place");
    building->_soldOutButton = KitButton(card, "SoldOutButton");
    Localized(building->_soldOutButton->Text.Get(), "shop_sold_out");
    // The order is fixed by the loop below and used by index in the state table: 0 is the price, 1
    // the place button, 2 the sold-out button. Reordering the list without the table would show
    // the wrong button for a state.
    std::vector<Engine::UIRect*> foot;
    // The three parts have different types, and a braced list needs a single one, hence the casts
    // to their common base. All three get the same place and size, so at most one may show at a
    // time. Their top edge is at 16 + 90 = 106, which leaves 10 below the counter at 116.
    for (const Engine::Component* button :
         {static_cast<const Engine::Component*>(building->_offerSetter.Get()),
          static_cast<const Engine::Component*>(building->_placeButton.Get()),
          static_cast<const Engine::Component*>(building->_soldOutButton.Get())})
        foot.push_back(&At(button, Spot::Bottom, {0.0F, 16.0F}, {300.0F, 90.0F}));
    // For sale shows the price, stored the place button, sold out its plate; locked shows none.
    building->_stateManager = ShowingStates(card, "StateManager",
                                            {{building->_buyState, {foot[0]}},
                                             {building->_lockedState, {}},
                                             {building->_placeState, {foot[1]}},
                                             {building->_soldOutState, {foot[2]}}});
    return building;
}

SW::PremiumUpgradeTooltipBehaviour* PremiumUpgradeTooltip(Engine::SceneObject& parent) {
    Engine::SceneObject& object = *Popups::Rect(parent, "PremiumUpgradeTooltip")->SceneObject();
    auto* tooltip = object.AddComponent<SW::PremiumUpgradeTooltipBehaviour>();
    tooltip->_button = GemsButton(object, "GemsButton");
    tooltip->_text = Text(object, "Text");
    // Availability and the kind of action are two separate managers, so either can change without
    // touching the other. The strings in each list are repeated in the fields that follow, and
    // both places must change together.
    tooltip->_availabilityStateManager = States(object, "AvailabilityStateManager", {"Available", "Unavailable"});
    tooltip->_availableState = "Available";
    tooltip->_unavailableState = "Unavailable";
    tooltip->_buttonStateManager = States(object, "ButtonStateManager", {"Upgrade", "Build"});
    tooltip->_upgradeState = "Upgrade";
    tooltip->_buildState = "Build";
    return tooltip;
}

namespace {

// A material's preview image and its amount.
void BuildMaterialTile(Engine::SceneObject& card) {
    // Replaces the 100 by 100 that RegisterCard gives a new card.
    RectOf(card).SetSizeDelta({160.0F, 160.0F});
    Popups::MaterialTile(card);
}

// The state names of a reward cell: availability "CanClaim", "Unavailable", "Locked", "Claimed",
// "ReachedLocked", "ClaimPrevious"; highlight "Default", "Highlighted"; video "VideoNone",
// "VideoOffered", "VideoAuto".
void BuildPassRewardCell(Engine::SceneObject& card) {
    constexpr float ButtonHeight = 76.0F;
    constexpr float InfoSide = 56.0F;
    auto* cell = card.AddComponent<UP::MilestoneRewardItemBehaviour>();
    // The group is on the card's own object, above the reward, the buttons and the mark, so it
    // covers the whole cell at once.
    cell->ItemCanvasGroup = card.AddComponent<Engine::CanvasGroup>();
    // The reward over the cell, its claim and video buttons in a row along its bottom, the details
    // of a vehicle or building reward behind the information mark in its top right corner.
    RectOf(card).SetSizeDelta(RewardCellSize);
    Engine::SceneObject& holder = *Popups::Rect(card, "MainHolder")->SceneObject();
    // Keeps the reward clear of the button row: 76 + 4 = 80 is left free at the bottom, and of the
    // cell's 270 that leaves 190, enough for the 160 high material tile.
    Stretch(RectOf(holder), {.Bottom = ButtonHeight + 4.0F});
    cell->MainHolder = holder.AddComponent<UX::UXLibVerticalLayout>();
    // The tile is copied from its own template, and Card throws if that template cannot be found.
    cell->_materialItemComponent = Card<SW::MaterialItemComponentBehaviour>(holder, MaterialTileKey, "MaterialItem");
    cell->CenterPoint = Popups::Rect(card, "CenterPoint");
    cell->CollectSource = Popups::Rect(card, "CollectSource");
    cell->CheckMarkImageRT = Popups::Rect(card, "CheckMarkImage");
    cell->TooltipPoint = Popups::Rect(card, "TooltipPoint");
    UX::UXLibHorizontalLayout* buttons = HorizontalLayout(card, "ButtonsLayout");
    Band(RectOf(buttons), {.Inset = 0.0F, .Height = ButtonHeight, .AtBottom = true});
    buttons->SetChildAlignment(UX::TextAnchor::MiddleCenter).SetSpacing(6.0F);
    cell->ButtonsLayout = buttons;
    cell->ClaimButton = KitButton(*buttons->SceneObject(), "ClaimButton");
    Stretch(Localized(cell->ClaimButton->Text.Get(), "GUI009"));
    cell->ClaimDoubleVideoRewardButton = KitButton(*buttons->SceneObject(), "ClaimDoubleVideoRewardButton");
    Stretch(Localized(cell->ClaimDoubleVideoRewardButton->Text.Get(), "pass_reward_video"));
    // Half the cell less 4: 210 / 2 - 4 = 101. Two buttons take 202 of the 210, leaving 8 between
    // them when one is at the left edge and the other at the right.
    const Engine::Vector2 buttonSize{RewardCellSize.x / 2.0F - 4.0F, ButtonHeight};
    At(cell->ClaimButton, Spot::Left, {0.0F, 0.0F}, buttonSize);
    At(cell->ClaimDoubleVideoRewardButton, Spot::Right, {0.0F, 0.0F}, buttonSize);
    // The mark shows only for a reward with details (the cell shows it so).
    cell->BlueCircleInfoIndicator = Popups::Rect(card, "BlueCircleInfoIndicator");
    At(*cell->BlueCircleInfoIndicator, Spot::TopRight, {0.0F, 0.0F}, {InfoSide, InfoSide});
    // The button is a child of the mark and fills it, so hiding the mark also takes the button
    // away.
    cell->OfferButton = KitButton(*cell->BlueCircleInfoIndicator->SceneObject(), "OfferInfoButton");
    Stretch(RectOf(cell->OfferButton.Get()));
    cell->BlueCircleInfoIndicator->SceneObject()->SetActive(false);
    // The claim only while the reward can be claimed, the video only while it is offered.
    cell->_availabilityStateManager =
        ShowingStates(card, "AvailabilityStateManager",
                      {{"CanClaim", {&RectOf(cell->ClaimButton.Get())}}, {"Unavailable", {}}, {"Locked", {}},
                       {"Claimed", {}}, {"ReachedLocked", {}}, {"ClaimPrevious", {}}});
    // These fields repeat the names given to the manager above. A name changed in only one of the
    // two places would no longer match a state.
    cell->_canClaimState = "CanClaim";
    cell->_unavailableState = "Unavailable";
    cell->_lockedState = "Locked";
    cell->_claimedState = "Claimed";
    cell->_milestoneReachedButLocked = "ReachedLocked";
    cell->_milestoneReachedButClaimPreviousFirst = "ClaimPrevious";
    // The highlight manager gets state names only; unlike the managers made with ShowingStates, it
    // is given no parts to show.
    cell->_highlightStateManager = States(card, "HighlightStateManager", {"Default", "Highlighted"});
    cell->_defaultState = "Default";
    cell->_highlightedState = "Highlighted";
    // Independent of the availability states: "CanClaim" with "VideoOffered" shows both buttons,
    // while "CanClaim" with "VideoAuto" shows the claim alone.
    cell->_videoAdStateManager = ShowingStates(
        card, "VideoAdStateManager",
        {{"VideoNone", {}}, {"VideoOffered", {&RectOf(cell->ClaimDoubleVideoRewardButton.Get())}}, {"VideoAuto", {}}});
    cell->_videoRewardUnavailable = "VideoNone";
    cell->_videoRewardAvailable = "VideoOffered";
    cell->_videoRewardAutomatic = "VideoAuto";
    // Both buttons are left inactive in the finished prototype, so a cell starts without them
    // until a state brings them in.
    cell->ClaimButton->SceneObject()->SetActive(false);
    cell->ClaimDoubleVideoRewardButton->SceneObject()->SetActive(false);
}

} // namespace

// The builder is called without a null check, so it must be a real function. The lambda holds
// copies of the pointer and the name and does not keep the key, so it can run after this call has
// returned.
void RegisterCard(const char* key, void (*build)(Engine::SceneObject& card)) {
    // The object is named after the last part of the key: "UI/Cards/MaterialItem" gives
    // "MaterialItem". For a key without a slash, rfind returns npos, adding 1 wraps to 0, and the
    // whole key is used.
    const std::string name = std::string(key).substr(std::string(key).rfind('/') + 1);
    Engine::Templates::Register(key, [build, name](Engine::SceneObject& root) {
        // The card must stay the root's only child, because Card rejects a root with any other
        // number of children. The 100 by 100 is just a starting size that the builder may replace.
        build(*Rect(root, name, 100.0F)->SceneObject());
        // Runs after the builder so that it works on the finished tree, including the parts the
        // builder added.
        TouchOnlyOnControls(root);
    });
}

void RegisterCardTemplates() {
    // The material tile comes before the pass reward cell, whose builder copies it.
    RegisterCard(MaterialTileKey, &BuildMaterialTile);
    RegisterCard(PassRewardCellKey, &BuildPassRewardCell);
    RegisterShopCardTemplates();
}

} // namespace Content::Templates::Popups::LiveOps
