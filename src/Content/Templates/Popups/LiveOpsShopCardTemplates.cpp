// The shop's cards: the price buttons every offer card holds, and the market's shop item.
#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Content/Templates/Popups/LiveOpsPopupTemplates.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/GemsBuyButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/CountdownBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Shop/ShopItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/AvailableCounterBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/ButtonsOfferManager.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/MaterialItemCardVisualBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/VideoAdButtonManager.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/OfferCards/OfferCardBehaviours.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/OfferCards/OfferCardVisuals.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/SpecialOfferCards/OfferCardVisualBehaviours.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/SpecialOfferCards/ShopOfferCardBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/SurveyCards/SurveyCardBehaviours.h"
#include "Scripts/Game/Presentation/UI/Popups/RegularOfferShop/RegularOfferShopCards.h"

namespace Content::Templates::Popups::LiveOps {

namespace {

namespace UX = Quarrowe::Common::UxLibrary;
namespace UC = Game::Presentation::UI::Cards;
namespace UP = Game::Presentation::UI::Popups;
namespace SW = Game::Presentation::SharedWidgets;

// A price button: its text shows the price, its icon the currency.
UX::UXLibButton* PriceButton(Engine::SceneObject& parent, const std::string& name) {
    UX::UXLibButton* button = KitButton(parent, name);
    button->Image = Popups::Image(*button->SceneObject(), name + "Icon");
    return button;
}

// One price button per way to pay, one shown at a time by the state manager.
void BuildOfferPriceButtons(Engine::SceneObject& card) {
    auto* block = card.AddComponent<UC::ButtonsOfferManager>();
    block->_freeButton = PriceButton(card, "FreeButton");
    Engine::SceneObject& videoObject = *Popups::Rect(card, "VideoAdButton")->SceneObject();
    auto* video = videoObject.AddComponent<UC::VideoAdButtonManager>();
    video->_button = PriceButton(videoObject, "VideoButton");
    Engine::SceneObject& timerObject = *Popups::Rect(videoObject, "Timer")->SceneObject();
    auto* timer = timerObject.AddComponent<SW::CountdownBehaviour>();
    timer->_timer = KitComponent(timerObject, "TimerLabel");
    video->_timer = timer;
    block->_videoAdButton = video;
    block->_inAppPurchasesButton = PriceButton(card, "InAppPurchasesButton");
    block->_gemsBuyButton = GemsPriceButton(card, "GemsBuyButton");
    block->_currencyBuyButton = PriceButton(card, "CurrencyBuyButton");
    block->_soldOutButton = PriceButton(card, "SoldOutButton");
    block->_stateManager = States(card, "StateManager",
                                  {block->_freeState, block->_videoAdState, block->_inAppPurchasesState,
                                   block->_gemsBuyState, block->_currencyBuyState, block->_soldOutState});
}

// A market offer: its reward tile in the offer's colour, the bottom row with its timer and the
// purchases left, the price buttons and the point the bought rewards fly from.
void BuildShopItem(Engine::SceneObject& card) {
    auto* item = card.AddComponent<UP::ShopItemBehaviour>();
    auto* visual = RectWith<UC::MaterialItemCardVisualBehaviour>(card, "CardVisual");
    Engine::SceneObject& visualObject = *visual->SceneObject();
    visual->_materialItemComponentBehaviour =
        Card<SW::MaterialItemComponentBehaviour>(visualObject, MaterialTileKey, "MaterialItemComponent");
    visual->_colorStateManager = States(visualObject, "ColorStateManager",
                                        {visual->_default, visual->_blue, visual->_green, visual->_orange, visual->_red,
                                         visual->_purple});
    item->_cardVisualBehaviour = visual;
    Engine::SceneObject& bottom = *Popups::Rect(card, "BottomHolder")->SceneObject();
    item->_bottomHolder = Engine::Ref<Engine::SceneObject>(&bottom);
    item->_timer = Engine::Ref<Engine::SceneObject>(Popups::Rect(bottom, "Timer")->SceneObject());
    item->_availableCounter = AvailableCounter(bottom);
    item->_offerManager = Card<UC::ButtonsOfferManager>(card, OfferPriceButtonsKey, "OfferManager");
    item->_collectSource = Popups::Rect(card, "CollectSource");
}

// The price buttons and the purchases left of a card for sale.
template <class Sale>
void PriceButtons(Engine::SceneObject& card, Sale& sale) {
    sale._offerSetter = Card<UC::ButtonsOfferManager>(card, OfferPriceButtonsKey, "OfferSetter");
    sale._availableCounter = AvailableCounter(card);
}

// The price buttons, the purchases left and the sold-out plate of a card that is either for sale
// or sold out.
template <class Sale>
void SaleButtons(Engine::SceneObject& card, Sale& sale) {
    PriceButtons(card, sale);
    sale._soldOutButton = KitButton(card, "SoldOutButton");
    sale._stateManager = States(card, "StateManager", {sale._buyState, sale._soldOutState});
}

// A locomotive or passenger train for sale: picture, name, the stat of its kind, the preview
// button, the price buttons, the purchases left and the sold-out plate.
void BuildTrainCard(Engine::SceneObject& card) {
    auto* train = card.AddComponent<UC::TrainCardBehaviour>();
    auto* visual = RectWith<UC::TrainCardVisualBehaviour>(card, "TrainVisual");
    Engine::SceneObject& visualObject = *visual->SceneObject();
    visual->_trainImage = Popups::Image(visualObject, "TrainImage");
    visual->_trainName = Text(visualObject, "TrainName");
    visual->_cargoLocomotiveStat = KitComponent(visualObject, "CargoLocomotiveStat");
    visual->_passengerLocomotiveStat = KitComponent(visualObject, "PassengerLocomotiveStat");
    visual->_stateManager = States(visualObject, "KindStates", {visual->_cargoLocomotiveState, visual->_passengersTrainState});
    train->_trainVisual = visual;
    train->_previewTrainButton = KitButton(card, "PreviewTrainButton");
    SaleButtons(card, *train);
}

// A wagon for sale: picture, name, capacity, its category, the price buttons, the purchases left
// and the sold-out plate.
void BuildWagonCard(Engine::SceneObject& card) {
    auto* wagon = card.AddComponent<UC::WagonCardBehaviour>();
    auto* visual = RectWith<UC::WagonCardVisualBehaviour>(card, "WagonVisual");
    Engine::SceneObject& visualObject = *visual->SceneObject();
    visual->_wagonImage = Popups::Image(visualObject, "WagonImage");
    visual->_wagonNameText = Text(visualObject, "WagonName");
    visual->_wagonStats = KitComponent(visualObject, "WagonStats");
    visual->_wagonTypeComponent = IconAmount(visualObject, "WagonType");
    wagon->_wagonCardVisual = visual;
    SaleButtons(card, *wagon);
}

// A city building for sale or stored.
void BuildCityBuildingCard(Engine::SceneObject& card) { CityBuildingCard(card, "BuildingVisual", "TypeStates"); }

// What every special-offer card holds around its visual: the purchases left, the price buttons,
// the background states and the pack id for testers.
UC::ShopOfferCardBehaviour* ShopOfferCardBase(Engine::SceneObject& card) {
    auto* offer = card.AddComponent<UC::ShopOfferCardBehaviour>();
    offer->_availableCounter = AvailableCounter(card);
    offer->_offerManager = Card<UC::ButtonsOfferManager>(card, OfferPriceButtonsKey, "OfferManager");
    offer->_backgroundStateManager = States(card, "BackgroundStates", {"Default"});
    offer->_debugPackIdText = Text(card, "DebugPackIdText");
    return offer;
}

void BuildSingleOfferCard(Engine::SceneObject& card) {
    auto* offer = ShopOfferCardBase(card);
    auto* visual = card.AddComponent<UC::SingleCardVisualBehaviour>();
    visual->_materialItemComponent = Card<SW::MaterialItemComponentBehaviour>(card, MaterialTileKey, "MaterialItem");
    offer->_visualBehaviour = visual;
}

void BuildSingleBonusOfferCard(Engine::SceneObject& card) {
    auto* offer = ShopOfferCardBase(card);
    auto* visual = card.AddComponent<UC::SingleBonusCardVisualBehaviour>();
    visual->_materialItemComponent = Card<SW::MaterialItemComponentBehaviour>(card, MaterialTileKey, "MaterialItem");
    auto* bonus = KitComponent(card, "SecondaryItemHolder");
    bonus->Image = Popups::Image(*bonus->SceneObject(), "SecondaryItemImage");
    visual->_secondaryItemHolder = bonus;
    offer->_visualBehaviour = visual;
}

// A fixed row of four tiles.
void BuildMultipleItemsOfferCard(Engine::SceneObject& card) {
    auto* offer = ShopOfferCardBase(card);
    auto* visual = card.AddComponent<UC::MultipleItemsCardVisualBehaviour>();
    auto* row = HorizontalLayout(card, "Items");
    for (int i = 0; i < 4; ++i)
        visual->_materialItemComponents.emplace_back(
            Card<SW::MaterialItemComponentBehaviour>(*row->SceneObject(), MaterialTileKey, "MaterialItem" + std::to_string(i)));
    offer->_visualBehaviour = visual;
}

// The bundle picture over a grid of small items, three to a row.
void BuildBundleOfferCard(Engine::SceneObject& card) {
    auto* offer = ShopOfferCardBase(card);
    auto* visual = card.AddComponent<UC::SingleBundleCardVisualBehaviour>();
    visual->_bundleImage = Popups::Image(card, "BundleImage");
    Engine::SceneObject& gridObject = *Popups::Rect(card, "BundleItemsGrid")->SceneObject();
    auto* grid = gridObject.AddComponent<UC::BundleCardItemsGridLayoutBehaviour>();
    Engine::SceneObject& rows = *Popups::Rect(gridObject, "Rows")->SceneObject();
    grid->_parentLayout = rows.AddComponent<UX::UXLibVerticalLayout>();
    auto* rowTemplate = HorizontalLayout(gridObject, "RowTemplate");
    rowTemplate->SceneObject()->SetActive(false);
    grid->_rowTemplate = rowTemplate;
    auto* item = IconAmount(gridObject, "ItemTemplate");
    item->SceneObject()->SetActive(false);
    grid->_itemTemplate = item;
    visual->_bundleItemsGridLayout = grid;
    offer->_visualBehaviour = visual;
}

// The reward and its icon, the open button and the time label every survey card shows.
template <class TCard>
TCard* SurveyCardBase(Engine::SceneObject& card) {
    auto* survey = card.AddComponent<TCard>();
    survey->_rewardComponent = IconAmount(card, "Reward");
    survey->_openSurveyButton = KitButton(card, "OpenSurveyButton");
    survey->_timer = KitComponent(card, "Timer");
    return survey;
}

void BuildDemographicSurveyCard(Engine::SceneObject& card) { SurveyCardBase<UC::DemographicSurveyCardBehaviour>(card); }

void BuildGameplaySurveyCard(Engine::SceneObject& card) {
    auto* survey = SurveyCardBase<UC::GameplaySurveyCardBehaviour>(card);
    survey->_titleText = Text(card, "TitleText");
    survey->_descriptionText = Text(card, "DescriptionText");
}

// The locked and sold-out plates of a vehicle shop offer and the offer's six states.
template <class Offer>
void LockedAndSoldOut(Engine::SceneObject& card, Offer& offer) {
    offer._lockedButton = KitButton(card, "LockedButton");
    offer._soldOutButton = KitButton(card, "SoldOutButton");
    offer._stateManager = States(card, "StateManager", {offer._videoAdState, offer._inAppPurchasesState,
                                                         offer._buyWithGemsState, offer._buyWithMoneyState,
                                                         offer._lockedState, offer._soldOutState});
}

// A locomotive or passenger-train offer of the vehicle shop: picture, name, the main button, the
// price button (material icon and amount), the other price buttons and plates and the states.
void BuildRegularOfferShopCard(Engine::SceneObject& card) {
    auto* offer = card.AddComponent<UP::RegularOfferShopCardBehaviour>();
    offer->_locomotiveImage = Popups::Image(card, "LocomotiveImage");
    offer->_locomotiveNameText = Text(card, "LocomotiveNameText");
    offer->_playerLevelText = Text(card, "PlayerLevelText");
    offer->_locomotiveStats = KitComponent(card, "LocomotiveStats");
    offer->_mainButton = PlainButton(card, "MainButton");
    offer->_videoAdButton = KitButton(card, "VideoAdButton");
    offer->_inAppPurchasesButton = KitButton(card, "InAppPurchasesButton");
    offer->_buyWithGemsButton = PriceButton(card, "BuyWithGemsButton");
    offer->_buyWithMoneyButton = PriceButton(card, "BuyWithMoneyButton");
    LockedAndSoldOut(card, *offer);
}

// A wagon offer of the vehicle shop: picture, name, capacity, category, the era badge of a locked
// offer, the gem and money price buttons, the plates and the states.
void BuildShopWagonCard(Engine::SceneObject& card) {
    auto* offer = card.AddComponent<UP::ShopWagonCardBehaviour>();
    offer->_wagonImage = Popups::Image(card, "WagonImage");
    offer->_wagonNameText = Text(card, "WagonNameText");
    offer->_wagonStats = KitComponent(card, "WagonStats");
    offer->_wagonTypeComponent = IconAmount(card, "WagonType");
    offer->_eraBadge = EraBadge(card, "EraBadge");
    offer->_mainButton = PlainButton(card, "MainButton");
    offer->_buyWithGemsButton = GemsPriceButton(card, "BuyWithGemsButton");
    offer->_buyWithMoneyButton = PriceButton(card, "BuyWithMoneyButton");
    LockedAndSoldOut(card, *offer);
}

// What the player bought of an era: the count, the era's year, a locomotive of the era and the
// button to the locomotive depot.
void BuildRecapEraCard(Engine::SceneObject& card) {
    auto* recap = card.AddComponent<UP::RegularOfferShopRecapEraCardBehaviour>();
    recap->_amountLocomotivesText = Text(card, "AmountLocomotivesText");
    recap->_playerEraText = Text(card, "PlayerEraText");
    recap->_locomotivesImage = Popups::Image(card, "LocomotivesImage");
    recap->_depotButton = KitButton(card, "DepotButton");
    recap->_uiStateManager = States(card, "StateManager", {recap->_stateCompleted, recap->_stateDefault});
}

} // namespace

void RegisterShopCardTemplates() {
    RegisterCard(RegularOfferShopCardKey, &BuildRegularOfferShopCard);
    RegisterCard(ShopWagonCardKey, &BuildShopWagonCard);
    RegisterCard(RecapEraCardKey, &BuildRecapEraCard);
    RegisterCard(OfferPriceButtonsKey, &BuildOfferPriceButtons);
    RegisterCard(ShopItemKey, &BuildShopItem);
    RegisterCard(TrainCardKey, &BuildTrainCard);
    RegisterCard(WagonCardKey, &BuildWagonCard);
    RegisterCard(CityBuildingCardKey, &BuildCityBuildingCard);
    RegisterCard(SingleOfferCardKey, &BuildSingleOfferCard);
    RegisterCard(SingleBonusOfferCardKey, &BuildSingleBonusOfferCard);
    RegisterCard(MultipleItemsOfferCardKey, &BuildMultipleItemsOfferCard);
    RegisterCard(BundleOfferCardKey, &BuildBundleOfferCard);
    RegisterCard(DemographicSurveyCardKey, &BuildDemographicSurveyCard);
    RegisterCard(GameplaySurveyCardKey, &BuildGameplaySurveyCard);
}

} // namespace Content::Templates::Popups::LiveOps
