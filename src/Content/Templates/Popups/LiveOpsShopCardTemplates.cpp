// The shop's cards: the price buttons every offer card holds, and the market's shop item.
#include "Content/Templates/Popups/LiveOpsBuilders.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Content/Templates/Popups/LiveOpsPopupTemplates.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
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
#include "Scripts/Game/Presentation/UI/Popups/RegularOfferShop/ContentShopCardUIStateManager.h"
#include "Scripts/Game/Presentation/UI/Popups/RegularOfferShop/RegularOfferShopCards.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialButton.h"

namespace Content::Templates::Popups::LiveOps {

namespace {

namespace UX = Quarrowe::Common::UxLibrary;
namespace UC = Game::Presentation::UI::Cards;
namespace UP = Game::Presentation::UI::Popups;
namespace SW = Game::Presentation::SharedWidgets;

// A card for sale: its picture and name at the top, its figures below them, the purchases left
// and the price (one button at a time) at its foot; the card's own button lies under all of it.
constexpr Engine::Vector2 SaleCardSize{340.0F, 480.0F};
constexpr Engine::Vector2 PriceSize{300.0F, 90.0F};
void SalePicture(const Engine::Component* picture) { At(picture, Spot::Top, {0.0F, -60.0F}, {300.0F, 170.0F}); }
void SaleName(const Engine::Component* name) { At(name, Spot::Top, {0.0F, -10.0F}, {320.0F, 44.0F}); }
void SaleFigure(const Engine::Component* figure, int column) {
    At(figure, Spot::Top, {column == 0 ? -80.0F : 80.0F, -244.0F}, {150.0F, 50.0F});
}
void SalePrice(const Engine::Component* price) { At(price, Spot::Bottom, {0.0F, 16.0F}, PriceSize); }
void SaleCounter(const Engine::Component* counter) { At(counter, Spot::Bottom, {0.0F, 116.0F}, {300.0F, 40.0F}); }

// A price button: its text shows the price, its icon the currency.
UX::UXLibButton* PriceButton(Engine::SceneObject& parent, const std::string& name) {
    UX::UXLibButton* button = KitButton(parent, name);
    button->Image = Popups::Image(*button->SceneObject(), name + "Icon");
    PriceFace({name, {}, button->Image, button->Text});
    return button;
}

// One price button per way to pay, one shown at a time by the state manager.
void BuildOfferPriceButtons(Engine::SceneObject& card) {
    auto* block = card.AddComponent<UC::ButtonsOfferManager>();
    RectOf(card).SetSizeDelta(PriceSize);
    block->_freeButton = PriceButton(card, "FreeButton");
    Engine::SceneObject& videoObject = *Popups::Rect(card, "VideoAdButton")->SceneObject();
    auto* video = videoObject.AddComponent<UC::VideoAdButtonManager>();
    video->_button = PriceButton(videoObject, "VideoButton");
    Stretch(video->_button);
    Engine::SceneObject& timerObject = *Popups::Rect(videoObject, "Timer")->SceneObject();
    Band(RectOf(timerObject), {.Inset = -36.0F, .Height = 34.0F});
    auto* timer = timerObject.AddComponent<SW::CountdownBehaviour>();
    timer->_timer = KitComponent(timerObject, "TimerLabel");
    video->_timer = timer;
    block->_videoAdButton = video;
    block->_inAppPurchasesButton = PriceButton(card, "InAppPurchasesButton");
    // A price in real money has no currency to show beside it.
    block->_inAppPurchasesButton->Image->SceneObject()->SetActive(false);
    block->_gemsBuyButton = GemsPriceButton(card, "GemsBuyButton");
    block->_currencyBuyButton = PriceButton(card, "CurrencyBuyButton");
    block->_soldOutButton = PriceButton(card, "SoldOutButton");
    Stretch(block->_gemsBuyButton->_button);
    std::vector<ShownByState> states;
    for (auto [state, shown] : {std::pair{block->_freeState, static_cast<const Engine::Component*>(block->_freeButton.Get())},
                                std::pair{block->_videoAdState, static_cast<const Engine::Component*>(video)},
                                std::pair{block->_inAppPurchasesState, static_cast<const Engine::Component*>(block->_inAppPurchasesButton.Get())},
                                std::pair{block->_gemsBuyState, static_cast<const Engine::Component*>(block->_gemsBuyButton.Get())},
                                std::pair{block->_currencyBuyState, static_cast<const Engine::Component*>(block->_currencyBuyButton.Get())},
                                std::pair{block->_soldOutState, static_cast<const Engine::Component*>(block->_soldOutButton.Get())}}) {
        Stretch(shown);
        states.push_back({state, {&RectOf(shown)}});
    }
    // One way to pay shows at a time.
    block->_stateManager = ShowingStates(card, "StateManager", states);
}

// A market offer: its reward tile in the offer's colour, the bottom row with its timer and the
// purchases left, the price buttons and the point the bought rewards fly from.
void BuildShopItem(Engine::SceneObject& card) {
    auto* item = card.AddComponent<UP::ShopItemBehaviour>();
    RectOf(card).SetSizeDelta({300.0F, 400.0F});
    auto* visual = RectWith<UC::MaterialItemCardVisualBehaviour>(card, "CardVisual");
    Stretch(visual, {.Bottom = 150.0F});
    Engine::SceneObject& visualObject = *visual->SceneObject();
    visual->_materialItemComponentBehaviour =
        Card<SW::MaterialItemComponentBehaviour>(visualObject, MaterialTileKey, "MaterialItemComponent");
    visual->_colorStateManager = States(visualObject, "ColorStateManager",
                                        {visual->_default, visual->_blue, visual->_green, visual->_orange, visual->_red,
                                         visual->_purple});
    item->_cardVisualBehaviour = visual;
    Engine::SceneObject& bottom = *Popups::Rect(card, "BottomHolder")->SceneObject();
    Band(RectOf(bottom), {.Inset = 110.0F, .Height = 40.0F, .AtBottom = true});
    item->_bottomHolder = Engine::Ref<Engine::SceneObject>(&bottom);
    Engine::UIRect* timer = Popups::Rect(bottom, "Timer");
    At(*timer, Spot::Left, {0.0F, 0.0F}, {150.0F, 40.0F});
    item->_timer = Engine::Ref<Engine::SceneObject>(timer->SceneObject());
    item->_availableCounter = AvailableCounter(bottom);
    At(item->_availableCounter, Spot::Right, {0.0F, 0.0F}, {150.0F, 40.0F});
    item->_offerManager = Card<UC::ButtonsOfferManager>(card, OfferPriceButtonsKey, "OfferManager");
    SalePrice(item->_offerManager.Get());
    item->_collectSource = Popups::Rect(card, "CollectSource");
}

// The price buttons and the purchases left of a card for sale.
template <class Sale>
void PriceButtons(Engine::SceneObject& card, Sale& sale) {
    sale._offerSetter = Card<UC::ButtonsOfferManager>(card, OfferPriceButtonsKey, "OfferSetter");
    SalePrice(sale._offerSetter.Get());
    sale._availableCounter = AvailableCounter(card);
    SaleCounter(sale._availableCounter.Get());
}

// The price buttons, the purchases left and the sold-out plate of a card that is either for sale
// or sold out.
template <class Sale>
void SaleButtons(Engine::SceneObject& card, Sale& sale) {
    PriceButtons(card, sale);
    sale._soldOutButton = KitButton(card, "SoldOutButton");
    SalePrice(sale._soldOutButton.Get());
    // For sale shows the price, sold out the plate in its place.
    sale._stateManager = ShowingStates(card, "StateManager",
                                       {{sale._buyState, {&RectOf(sale._offerSetter.Get())}},
                                        {sale._soldOutState, {&RectOf(sale._soldOutButton.Get())}}});
}

// A locomotive or passenger train for sale: picture, name, the stat of its kind, the preview
// button, the price buttons, the purchases left and the sold-out plate.
void BuildTrainCard(Engine::SceneObject& card) {
    auto* train = card.AddComponent<UC::TrainCardBehaviour>();
    RectOf(card).SetSizeDelta(SaleCardSize);
    auto* visual = RectWith<UC::TrainCardVisualBehaviour>(card, "TrainVisual");
    Stretch(visual);
    Engine::SceneObject& visualObject = *visual->SceneObject();
    visual->_trainImage = Popups::Image(visualObject, "TrainImage");
    SalePicture(visual->_trainImage.Get());
    visual->_trainName = Text(visualObject, "TrainName");
    SaleName(visual->_trainName.Get());
    visual->_cargoLocomotiveStat = KitComponent(visualObject, "CargoLocomotiveStat");
    SaleFigure(visual->_cargoLocomotiveStat.Get(), 0);
    visual->_passengerLocomotiveStat = KitComponent(visualObject, "PassengerLocomotiveStat");
    SaleFigure(visual->_passengerLocomotiveStat.Get(), 1);
    visual->_stateManager = States(visualObject, "KindStates", {visual->_cargoLocomotiveState, visual->_passengersTrainState});
    train->_trainVisual = visual;
    train->_previewTrainButton = KitButton(card, "PreviewTrainButton");
    At(train->_previewTrainButton, Spot::TopRight, {-8.0F, -64.0F}, {80.0F, 80.0F});
    SaleButtons(card, *train);
}

// A wagon for sale: picture, name, capacity, its category, the price buttons, the purchases left
// and the sold-out plate.
void BuildWagonCard(Engine::SceneObject& card) {
    auto* wagon = card.AddComponent<UC::WagonCardBehaviour>();
    RectOf(card).SetSizeDelta(SaleCardSize);
    auto* visual = RectWith<UC::WagonCardVisualBehaviour>(card, "WagonVisual");
    Stretch(visual);
    Engine::SceneObject& visualObject = *visual->SceneObject();
    visual->_wagonImage = Popups::Image(visualObject, "WagonImage");
    SalePicture(visual->_wagonImage.Get());
    visual->_wagonNameText = Text(visualObject, "WagonName");
    SaleName(visual->_wagonNameText.Get());
    visual->_wagonStats = KitComponent(visualObject, "WagonStats");
    SaleFigure(visual->_wagonStats.Get(), 0);
    visual->_wagonTypeComponent = IconAmount(visualObject, "WagonType");
    SaleFigure(visual->_wagonTypeComponent.Get(), 1);
    wagon->_wagonCardVisual = visual;
    SaleButtons(card, *wagon);
}

// A city building for sale or stored.
void BuildCityBuildingCard(Engine::SceneObject& card) { CityBuildingCard(card, "BuildingVisual", "TypeStates"); }

// What every special-offer card holds around its visual: the purchases left, the price buttons,
// the background states and the pack id for testers.
UC::ShopOfferCardBehaviour* ShopOfferCardBase(Engine::SceneObject& card) {
    auto* offer = card.AddComponent<UC::ShopOfferCardBehaviour>();
    RectOf(card).SetSizeDelta(SaleCardSize);
    offer->_availableCounter = AvailableCounter(card);
    SaleCounter(offer->_availableCounter.Get());
    offer->_offerManager = Card<UC::ButtonsOfferManager>(card, OfferPriceButtonsKey, "OfferManager");
    SalePrice(offer->_offerManager.Get());
    offer->_backgroundStateManager = States(card, "BackgroundStates", {"Default"});
    offer->_debugPackIdText = Text(card, "DebugPackIdText");
    At(offer->_debugPackIdText, Spot::Top, {0.0F, -4.0F}, {320.0F, 30.0F});
    return offer;
}

void BuildSingleOfferCard(Engine::SceneObject& card) {
    auto* offer = ShopOfferCardBase(card);
    auto* visual = card.AddComponent<UC::SingleCardVisualBehaviour>();
    visual->_materialItemComponent = Card<SW::MaterialItemComponentBehaviour>(card, MaterialTileKey, "MaterialItem");
    At(visual->_materialItemComponent, Spot::Top, {0.0F, -40.0F}, {240.0F, 240.0F});
    offer->_visualBehaviour = visual;
}

void BuildSingleBonusOfferCard(Engine::SceneObject& card) {
    auto* offer = ShopOfferCardBase(card);
    auto* visual = card.AddComponent<UC::SingleBonusCardVisualBehaviour>();
    visual->_materialItemComponent = Card<SW::MaterialItemComponentBehaviour>(card, MaterialTileKey, "MaterialItem");
    At(visual->_materialItemComponent, Spot::Top, {-60.0F, -40.0F}, {200.0F, 200.0F});
    auto* bonus = KitComponent(card, "SecondaryItemHolder");
    bonus->Image = Popups::Image(*bonus->SceneObject(), "SecondaryItemImage");
    At(bonus, Spot::Top, {100.0F, -60.0F}, {120.0F, 120.0F});
    visual->_secondaryItemHolder = bonus;
    offer->_visualBehaviour = visual;
}

// A fixed row of four tiles.
void BuildMultipleItemsOfferCard(Engine::SceneObject& card) {
    auto* offer = ShopOfferCardBase(card);
    auto* visual = card.AddComponent<UC::MultipleItemsCardVisualBehaviour>();
    auto* row = HorizontalLayout(card, "Items");
    At(row, Spot::Top, {0.0F, -60.0F}, {320.0F, 160.0F});
    for (int i = 0; i < 4; ++i) {
        visual->_materialItemComponents.emplace_back(
            Card<SW::MaterialItemComponentBehaviour>(*row->SceneObject(), MaterialTileKey, "MaterialItem" + std::to_string(i)));
        At(visual->_materialItemComponents.back(), Spot::Left, {static_cast<float>(i) * 80.0F, 0.0F}, {76.0F, 76.0F});
    }
    offer->_visualBehaviour = visual;
}

// The bundle picture over a grid of small items, three to a row.
void BuildBundleOfferCard(Engine::SceneObject& card) {
    auto* offer = ShopOfferCardBase(card);
    auto* visual = card.AddComponent<UC::SingleBundleCardVisualBehaviour>();
    visual->_bundleImage = Popups::Image(card, "BundleImage");
    At(visual->_bundleImage, Spot::Top, {0.0F, -40.0F}, {300.0F, 140.0F});
    Engine::SceneObject& gridObject = *Popups::Rect(card, "BundleItemsGrid")->SceneObject();
    At(RectOf(gridObject), Spot::Top, {0.0F, -190.0F}, {320.0F, 120.0F});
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

// The reward, its gem icon beside its amount, the open button in the template's words and the time
// label every survey card has (hidden: nothing drives it).
template <class TCard>
TCard* SurveyCardBase(Engine::SceneObject& card) {
    auto* survey = card.AddComponent<TCard>();
    RectOf(card).SetSizeDelta(SaleCardSize);
    auto* reward = KitComponent(card, "Reward");
    At(reward, Spot::Centre, {0.0F, 0.0F}, {260.0F, 70.0F});
    reward->Image = Popups::Icon(*reward->SceneObject(), "RewardIcon", "icon_gem");
    At(reward->Image, Spot::Left, {0.0F, 0.0F}, {64.0F, 64.0F});
    At(reward->Text, Spot::Right, {0.0F, 0.0F}, {180.0F, 64.0F});
    survey->_rewardComponent = reward;
    survey->_openSurveyButton = KitButton(card, "OpenSurveyButton");
    SalePrice(survey->_openSurveyButton.Get());
    Localized(survey->_openSurveyButton->Text.Get(), "survey_card_open");
    survey->_timer = KitComponent(card, "Timer");
    SaleCounter(survey->_timer.Get());
    survey->_timer->SceneObject()->SetActive(false);
    return survey;
}

// A survey card's title across its top and its description under it.
struct SurveyTexts {
    Engine::TextComponent* Title;
    Engine::TextComponent* Description;
};
SurveyTexts SurveyCardTexts(Engine::SceneObject& card) {
    Engine::TextComponent* title = Text(card, "TitleText");
    SaleName(title);
    Engine::TextComponent* description = Text(card, "DescriptionText");
    At(description, Spot::Top, {0.0F, -64.0F}, {320.0F, 130.0F});
    return {title, description};
}

// The game's own questionnaire: its title and description are the template's words.
void BuildDemographicSurveyCard(Engine::SceneObject& card) {
    SurveyCardBase<UC::DemographicSurveyCardBehaviour>(card);
    const SurveyTexts texts = SurveyCardTexts(card);
    Localized(texts.Title, "demographic_survey_title");
    Localized(texts.Description, "demographic_survey_card_desc");
}

// An external survey: the code writes its row's title and description.
void BuildGameplaySurveyCard(Engine::SceneObject& card) {
    auto* survey = SurveyCardBase<UC::GameplaySurveyCardBehaviour>(card);
    const SurveyTexts texts = SurveyCardTexts(card);
    survey->_titleText = texts.Title;
    survey->_descriptionText = texts.Description;
}

// One look of a vehicle shop offer: its state, the button it shows at the card's foot (none: no
// button), whether it greys the offer's picture out (an offer not to be had yet or any more) and
// what else it shows where that stands.
struct OfferLook {
    std::string State;
    const Engine::Component* Shown = nullptr;
    bool Dimmed = false;
    const Engine::Component* Also = nullptr;
};

// A vehicle shop card's own face, lighter than the buttons on it.
constexpr Engine::Color ShopCardFaceColour{0.94F, 0.96F, 0.98F, 1.0F};

// The label of the sold-out plate; no code writes it.
constexpr std::string_view SoldOutKey = "shop_sold_out";
// The label of the locked plate, the era badge beside it telling the year.
constexpr std::string_view LockedKey = "GUI202";

// The locked and sold-out plates of a vehicle shop offer, labelled, and the offer's looks: each
// look tints the offer's picture and shows its one button in the price's place at the card's foot.
template <class Offer>
void LockedAndSoldOut(Engine::SceneObject& card, Offer& offer, Engine::Image* picture, std::vector<OfferLook> looks) {
    offer._lockedButton = KitButton(card, "LockedButton");
    Localized(offer._lockedButton->Text.Get(), LockedKey);
    offer._soldOutButton = KitButton(card, "SoldOutButton");
    Localized(offer._soldOutButton->Text.Get(), SoldOutKey);
    for (OfferLook& look : looks) {
        if (look.State == offer._lockedState) look.Shown = offer._lockedButton.Get();
        if (look.State == offer._soldOutState) look.Shown = offer._soldOutButton.Get();
    }
    auto* manager = Popups::Rect(card, "StateManager")->SceneObject()->AddComponent<UP::ContentShopCardUIStateManager>();
    constexpr Engine::Color Shown{1.0F, 1.0F, 1.0F, 1.0F};
    constexpr Engine::Color Dimmed{0.45F, 0.45F, 0.45F, 1.0F};
    for (const OfferLook& look : looks) {
        std::vector<Engine::Ref<Engine::UIRect>> shown;
        if (look.Shown != nullptr) {
            SalePrice(look.Shown);
            shown.emplace_back(&RectOf(look.Shown));
        }
        if (look.Also != nullptr) shown.emplace_back(&RectOf(look.Also));
        manager->States.push_back(std::make_shared<UP::ContentShopCardUIState>(
            look.State, Engine::Ref<Engine::Image>(picture), look.Dimmed ? Dimmed : Shown, std::string(), std::move(shown)));
    }
    offer._stateManager = manager;
}

// A locomotive or passenger-train offer of the vehicle shop: picture, name, the main button, the
// price button (material icon and amount), the other price buttons and plates and the states.
void BuildRegularOfferShopCard(Engine::SceneObject& card) {
    auto* offer = card.AddComponent<UP::RegularOfferShopCardBehaviour>();
    RectOf(card).SetSizeDelta(SaleCardSize);
    offer->_locomotiveImage = Popups::Image(card, "LocomotiveImage");
    SalePicture(offer->_locomotiveImage.Get());
    offer->_locomotiveNameText = Text(card, "LocomotiveNameText");
    SaleName(offer->_locomotiveNameText.Get());
    offer->_playerLevelText = Text(card, "PlayerLevelText");
    SaleFigure(offer->_playerLevelText.Get(), 1);
    offer->_locomotiveStats = KitComponent(card, "LocomotiveStats");
    SaleFigure(offer->_locomotiveStats.Get(), 0);
    // The card is tapped as a whole: its own button is the tutorial's button on the card.
    offer->_mainButton = card.AddComponent<Engine::Button>();
    card.AddComponent<Engine::Image>()->SetColor(ShopCardFaceColour);
    offer->_videoAdButton = KitButton(card, "VideoAdButton");
    offer->_inAppPurchasesButton = KitButton(card, "InAppPurchasesButton");
    offer->_buyWithGemsButton = PriceButton(card, "BuyWithGemsButton");
    offer->_buyWithMoneyButton = PriceButton(card, "BuyWithMoneyButton");
    // This card shows an available offer in its video-ad look and a locked one in its gems look,
    // greyed out: both show the price button, whose tap tells why a locked offer cannot be bought.
    const UX::UXLibButton* price = offer->_buyWithGemsButton.Get();
    LockedAndSoldOut(card, *offer, offer->_locomotiveImage.Get(),
                     {{offer->_videoAdState, price},
                      {offer->_inAppPurchasesState, offer->_inAppPurchasesButton.Get()},
                      {offer->_buyWithGemsState, price, true},
                      {offer->_buyWithMoneyState, offer->_buyWithMoneyButton.Get()},
                      {offer->_lockedState},
                      {offer->_soldOutState}});
    // The tutorial points at the card and at its price button.
    card.AddComponent<Game::Presentation::Tutorial::TutorialButton>();
    offer->_buyWithGemsButton->SceneObject()->AddComponent<Game::Presentation::Tutorial::TutorialButton>();
}

// A wagon offer of the vehicle shop: picture, name, capacity, category, the era badge of a locked
// offer, the gem and money price buttons, the plates and the states.
void BuildShopWagonCard(Engine::SceneObject& card) {
    auto* offer = card.AddComponent<UP::ShopWagonCardBehaviour>();
    RectOf(card).SetSizeDelta(SaleCardSize);
    offer->_wagonImage = Popups::Image(card, "WagonImage");
    SalePicture(offer->_wagonImage.Get());
    offer->_wagonNameText = Text(card, "WagonNameText");
    SaleName(offer->_wagonNameText.Get());
    // The stats and the wagon's type each on a row across the card below its picture (the type's
    // icon beside its name; the card's middle just below the picture stays free for a tap on the
    // card), the era badge in the picture's corner, clear of the name.
    offer->_wagonStats = KitComponent(card, "WagonStats");
    At(offer->_wagonStats, Spot::Top, {0.0F, -250.0F}, {320.0F, 44.0F});
    offer->_wagonTypeComponent = IconAmount(card, "WagonType");
    At(offer->_wagonTypeComponent, Spot::Top, {0.0F, -300.0F}, {320.0F, 44.0F});
    RectOf(offer->_wagonTypeComponent->Image.Get()).SetSizeDelta({44.0F, 44.0F});
    offer->_eraBadge = EraBadge(card, "EraBadge");
    At(offer->_eraBadge, Spot::TopLeft, {28.0F, -64.0F}, {72.0F, 40.0F});
    // The card is tapped as a whole: its own button shows what it holds.
    offer->_mainButton = card.AddComponent<Engine::Button>();
    card.AddComponent<Engine::Image>()->SetColor(ShopCardFaceColour);
    offer->_buyWithGemsButton = GemsPriceButton(card, "BuyWithGemsButton");
    Stretch(offer->_buyWithGemsButton->_button);
    offer->_buyWithMoneyButton = PriceButton(card, "BuyWithMoneyButton");
    LockedAndSoldOut(card, *offer, offer->_wagonImage.Get(),
                     {{offer->_videoAdState},
                      {offer->_inAppPurchasesState},
                      {offer->_buyWithGemsState, offer->_buyWithGemsButton.Get()},
                      {offer->_buyWithMoneyState, offer->_buyWithMoneyButton.Get()},
                      {offer->_lockedState, nullptr, true, offer->_eraBadge.Get()},
                      {offer->_soldOutState, nullptr, true}});
}

// What the player bought of an era: the count, the era's year, a locomotive of the era and the
// button to the locomotive depot.
void BuildRecapEraCard(Engine::SceneObject& card) {
    auto* recap = card.AddComponent<UP::RegularOfferShopRecapEraCardBehaviour>();
    RectOf(card).SetSizeDelta(SaleCardSize);
    recap->_amountLocomotivesText = Text(card, "AmountLocomotivesText");
    SaleCounter(recap->_amountLocomotivesText.Get());
    recap->_playerEraText = Text(card, "PlayerEraText");
    SaleName(recap->_playerEraText.Get());
    recap->_locomotivesImage = Popups::Image(card, "LocomotivesImage");
    SalePicture(recap->_locomotivesImage.Get());
    recap->_depotButton = KitButton(card, "DepotButton");
    SalePrice(recap->_depotButton.Get());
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
