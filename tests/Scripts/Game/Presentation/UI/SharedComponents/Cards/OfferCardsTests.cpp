/*
 * Builds the city building, train and wagon shop cards in code and checks how they react to
 * offers, stock, the market and the wagon depot. Every test first calls Start, which loads the
 * model state, and then a builder, which hangs a card under the fixture's shared root and wakes
 * it. The test sets an offer or a definition on the card and reads back the state name, the buy
 * button, the counter text and the fixture's records of callbacks, shown texts and opened depots.
 * Where a test needs more than one card it sets root to null in between, so that the next builder
 * starts on a new object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/LocomotiveStatDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/RegularContentOffer/Definitions/RegularContentOfferDefinition.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/OfferCards/OfferCardBehaviours.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/PriceBlockFixture.h"

namespace {

using namespace CardsTesting;
using namespace Game::Presentation::UI::Cards;
using PassPopupsTesting::Button;
using PassPopupsTesting::Rect;
using PassPopupsTesting::States;
using PassPopupsTesting::Text;

// The text slot is filled while the card's root is still inactive, so the counter has it by the
// time the builder activates the card.
AvailableCounterBehaviour* Counter(Engine::Transform* parent) {
    auto* counter = Rect(parent, "Counter")->SceneObject()->AddComponent<AvailableCounterBehaviour>();
    counter->_availableText = Text(counter->Transform(), "CounterText");
    return counter;
}

// Child names are derived from the given one: "CargoStat" gets a "CargoStatText" and a
// "CargoStatIcon" below it.
Quarrowe::Common::UxLibrary::UXLibBasicComponent* Labelled(Engine::Transform* parent, const std::string& name) {
    auto* component = Rect(parent, name)->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
    component->Text = Text(component->Transform(), name + "Text");
    component->Image = Rect(component->Transform(), name + "Icon")->SceneObject()->AddComponent<Engine::Image>();
    return component;
}

// The three builders keep one order: Root() gives an inactive object, the card component and its
// slots are added, and activation comes last. Calling a second builder without clearing root would
// put another card on the same, already active object.
class OfferCardsTest : public CardsTest {
protected:
    // The only one of the three cards with "Locked" and "Place" states and a place button, used by
    // regular offers and by stored buildings.
    CityBuildingCardBehaviour* CityCard() {
        auto* card = Root()->AddComponent<CityBuildingCardBehaviour>();
        card->_offerSetter = PriceBlock(root->Transform());
        card->_availableCounter = Counter(root->Transform());
        card->_placeButton = Button(root->Transform(), "Place");
        card->_soldOutButton = Button(root->Transform(), "CardSoldOut");
        card->_stateManager = States(root->Transform(), "CardStates", {"Buy", "Locked", "Place", "SoldOut"});
        // Activation comes after the last slot is set; a component that woke earlier would find
        // empty slots.
        root->SetActive(true);
        return card;
    }
    // Two state managers are at work here: the card's own switches between "Buy" and "SoldOut",
    // the visual's between "Cargo" and "Passenger". The names are the strings the tests compare
    // with, so both sides must change together.
    TrainCardBehaviour* TrainCard() {
        auto* card = Root()->AddComponent<TrainCardBehaviour>();
        card->_previewTrainButton = Button(root->Transform(), "Preview");
        auto* visual = Rect(root->Transform(), "Visual")->SceneObject()->AddComponent<TrainCardVisualBehaviour>();
        visual->_trainName = Text(visual->Transform(), "Name");
        visual->_trainImage = Rect(visual->Transform(), "TrainImage")->SceneObject()->AddComponent<Engine::Image>();
        visual->_cargoLocomotiveStat = Labelled(visual->Transform(), "CargoStat");
        visual->_passengerLocomotiveStat = Labelled(visual->Transform(), "PassengerStat");
        visual->_stateManager = States(visual->Transform(), "VisualStates", {"Cargo", "Passenger"});
        card->_trainVisual = visual;
        card->_offerSetter = PriceBlock(root->Transform());
        card->_availableCounter = Counter(root->Transform());
        card->_soldOutButton = Button(root->Transform(), "CardSoldOut");
        card->_stateManager = States(root->Transform(), "CardStates", {"Buy", "SoldOut"});
        root->SetActive(true);
        return card;
    }
    // The visual has no state manager of its own here, unlike the train's; only the card switches
    // states.
    WagonCardBehaviour* WagonCard() {
        auto* card = Root()->AddComponent<WagonCardBehaviour>();
        auto* visual = Rect(root->Transform(), "Visual")->SceneObject()->AddComponent<WagonCardVisualBehaviour>();
        visual->_wagonNameText = Text(visual->Transform(), "Name");
        visual->_wagonImage = Rect(visual->Transform(), "WagonImage")->SceneObject()->AddComponent<Engine::Image>();
        visual->_wagonStats = Labelled(visual->Transform(), "Stats");
        visual->_wagonTypeComponent = Labelled(visual->Transform(), "Type");
        card->_wagonCardVisual = visual;
        card->_offerSetter = PriceBlock(root->Transform());
        card->_availableCounter = Counter(root->Transform());
        card->_soldOutButton = Button(root->Transform(), "CardSoldOut");
        card->_stateManager = States(root->Transform(), "CardStates", {"Buy", "SoldOut"});
        root->SetActive(true);
        return card;
    }
    // Looks a definition row up by its id. The tests dereference the result at once, so the id
    // must name a row that exists.
    template <class T>
    std::shared_ptr<const T> Row(const std::string& id) {
        return context->Definitions()->Get<T>(id);
    }
};

// A regular offer of 200 money that asks for the year 1950 while the player is in 1930.
TEST_F(OfferCardsTest, ARegularOfferAheadOfThePlayersEraIsLockedWhateverTheStock) {
    // Start puts 5000 money in stock, so the price of 200 can't be what disables the button in the
    // first case.
    Start();
    // The two rows differ in the required year alone, so the year decides between "Locked" and
    // "Buy".
    const auto offer = [](const char* year) {
        auto row = std::make_shared<Definitions::RegularContentOfferDefinition>();
        row->IdRaw = "offer_building";
        row->PricesJson = R"({"Items":[{"Id":"material","Value":"money","Amount":200,"IsDoubleable":false,"Weight":0}]})";
        row->RequiredEraYearRaw = year;
        return row;
    };
    CityBuildingCardBehaviour* card = CityCard();
    card->SetRegularOffer(offer("1950"), Record());
    EXPECT_EQ(card->_stateManager->CurrentStateName(), "Locked");
    EXPECT_FALSE(card->_offerSetter->_currencyBuyButton->Interactable());

    // With root cleared, Root() creates a second inactive object, and the new card shares no
    // components with the locked one.
    root = nullptr;
    CityBuildingCardBehaviour* reached = CityCard();
    // 1930 is the player's own year: a required year equal to the current one already counts as
    // reached.
    reached->SetRegularOffer(offer("1930"), Record());
    EXPECT_EQ(reached->_stateManager->CurrentStateName(), "Buy");
    EXPECT_TRUE(reached->_offerSetter->_currencyBuyButton->Interactable());
}

// SetPlace takes the number of stored buildings and the action for the button. A count of 2 gives
// the "Place" state and a counter of 2x; a count of 0 gives "SoldOut".
TEST_F(OfferCardsTest, StoredBuildingsShowThePlaceButtonUntilNoneIsLeft) {
    Start();
    CityBuildingCardBehaviour* card = CityCard();
    int placed = 0;
    card->SetPlace(2, [&placed] { ++placed; });
    EXPECT_EQ(card->_stateManager->CurrentStateName(), "Place");
    EXPECT_EQ(card->AvailableCounter()->_availableText->Text(), "2x [GUI108]");
    // Both clicks must reach the action: the card neither counts them nor turns the button off
    // after the first one.
    card->_placeButton->OnClick();
    card->_placeButton->OnClick();
    EXPECT_EQ(placed, 2);

    root = nullptr;
    CityBuildingCardBehaviour* none = CityCard();
    none->SetPlace(0, [] {});
    EXPECT_EQ(none->_stateManager->CurrentStateName(), "SoldOut");
}

// The offer is set once. The later changes come from the warehouse and the market event alone, so
// the card has to follow them by itself.
TEST_F(OfferCardsTest, AMarketCardFollowsTheWarehouseAndTheMarket) {
    Start();
    CityBuildingCardBehaviour* card = CityCard();
    // The counter's function holds this variable by reference, so assigning to it changes what the
    // next recount returns.
    int left = 1;
    // The count function is in place before the offer is set, so the first state shown already
    // rests on a count of 1.
    card->AvailableCounter()->Init(AvailableCounterBehaviour::CountFunction([&left] { return left; }));
    card->SetMarketOffer(Offer("offer_daily_coin", "money", 6000), Record());
    EXPECT_EQ(card->_stateManager->CurrentStateName(), "Buy");
    EXPECT_FALSE(card->_offerSetter->_currencyBuyButton->Interactable()) << "5000 money held";

    // 5000 + 1000 = 6000, exactly the price, so the check below also covers the boundary: holding
    // just the price is enough.
    Stock().Add(Game::Model::Identifiers::MaterialId("money"), 1000);
    Advance(System::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(card->_offerSetter->_currencyBuyButton->Interactable()) << "the material change refreshed it";

    left = 0;
    // Assigning to left tells the card nothing. The event is what makes it ask the function again
    // and find 0.
    context->EventAggregator()->Trigger(Game::Model::Market::MarketModelEvents::MarketChangedEvent{});
    EXPECT_EQ(card->_stateManager->CurrentStateName(), "SoldOut");
    EXPECT_EQ(card->AvailableCounter()->_availableText->Text(), "0x [GUI108]");
}

// The market flow every offer card shares: set on a market offer it shows "Buy"; a market change
// recounts, and none left sells it out.
TEST_F(OfferCardsTest, EveryMarketCardRecountsOnTheMarketsChangeAndSellsOutWithNoneLeft) {
    // The empty depot is the same block that Start adds by default; it leaves room for the wagon
    // card.
    Start({{"wagon_depot", R"({"Level": 1, "FilledCapacity": 0})"}});
    // Accepts any of the three card types and returns the base pointer, so the loop below needs
    // only what the cards have in common.
    const auto set = [this](auto* card) -> OfferCardBase* {
        card->SetMarketOffer(Offer("offer_daily_coin", "money", 100), Record());
        return card;
    };
    // The list holds functions instead of finished cards, because each card must be built after
    // root is cleared in its own turn. Built in advance, all three would land on one object.
    const std::vector<std::pair<const char*, std::function<OfferCardBase*()>>> members{
        {"city building", [&] { return set(CityCard()); }},
        {"train", [&] { return set(TrainCard()); }},
        {"wagon", [&] { return set(WagonCard()); }},
    };
    for (const auto& [name, make] : members) {
        SCOPED_TRACE(name);
        root = nullptr;
        int left = 2;
        OfferCardBase* card = make();
        // Here the count function replaces the counter's source after the offer was set, so
        // UpdateCounter has to be called to bring the text and state in line with 2.
        card->AvailableCounter()->Init(AvailableCounterBehaviour::CountFunction([&left] { return left; }));
        card->UpdateCounter();
        EXPECT_EQ(card->_stateManager->CurrentStateName(), "Buy");
        EXPECT_EQ(card->AvailableCounter()->_availableText->Text(), "2x [GUI108]");
        left = 0;
        // The loop doesn't destroy the cards of earlier turns, so this event may reach them too.
        // That is why each turn ends by giving its counter a function without captures.
        context->EventAggregator()->Trigger(Game::Model::Market::MarketModelEvents::MarketChangedEvent{});
        EXPECT_EQ(card->_stateManager->CurrentStateName(), "SoldOut");
        EXPECT_EQ(card->AvailableCounter()->_availableText->Text(), "0x [GUI108]");
        // The counter reads a local that ends with this case.
        card->AvailableCounter()->Init(AvailableCounterBehaviour::CountFunction([] { return 0; }));
    }
}

// Depot level 1 holds 10.
TEST_F(OfferCardsTest, AFullDepotBlocksAWagonWithItsOwnMessage) {
    // 10 filled of 10 leaves no room. The next test uses 9, and the two together fix the boundary.
    Start({{"wagon_depot", R"({"Level": 1, "FilledCapacity": 10})"}});
    struct Case {
        const char* name;
        int price;
        Strings texts;
    };
    // With 5000 money in stock, 100 is affordable and 9000 is not. The depot blocks both, but the
    // message shown also depends on whether the money would do.
    const std::vector<Case> cases{
        {"enough money", 100, {"[GUI777] 2"}},
        {"too little money", 9000, {"[GUI230] 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root = nullptr;
        // The fixture collects shown texts across turns; without this the second comparison would
        // also see the first message.
        texts.shown.clear();
        WagonCardBehaviour* card = WagonCard();
        card->SetMarketOffer(Offer("offer_daily_coin", "money", c.price), Record());
        // A full depot is not the same as sold out: the state stays "Buy" and only the button is
        // disabled.
        EXPECT_EQ(card->_stateManager->CurrentStateName(), "Buy");
        EXPECT_FALSE(card->_offerSetter->_currencyBuyButton->Interactable());
        // The click is sent to a button that is not interactable. Its handler still runs, and it
        // answers with a message instead of the buy callback.
        card->_offerSetter->_currencyBuyButton->OnClick();
        EXPECT_EQ(texts.shown, c.texts);
        // The list is not cleared between turns, so it must stay empty through both cases.
        EXPECT_TRUE(calls.empty());
    }
}

// 9 filled of 10 leaves room for one more, which is enough for the purchase to go through without
// a message.
TEST_F(OfferCardsTest, AWagonWithRoomInTheDepotIsBought) {
    Start({{"wagon_depot", R"({"Level": 1, "FilledCapacity": 9})"}});
    WagonCardBehaviour* card = WagonCard();
    card->SetMarketOffer(Offer("offer_daily_coin", "money", 100), Record());
    EXPECT_TRUE(card->_offerSetter->_currencyBuyButton->Interactable());
    card->_offerSetter->_currencyBuyButton->OnClick();
    EXPECT_EQ(calls, (Strings{"enabled"}));
    EXPECT_TRUE(texts.shown.empty());
}

// One visual is given a locomotive and then a passenger train, so the test also shows that the
// second call switches the state. The preview button is checked last.
TEST_F(OfferCardsTest, TrainCardsShowTheirStatsAndPreviewInTheDepot) {
    Start();
    TrainCardBehaviour* card = TrainCard();
    const auto loco = Row<Definitions::LocomotiveDefinition>("loco_steam_1");
    const auto stat = Row<Definitions::LocomotiveStatDefinition>("stat_era_1_1");
    card->TrainVisual()->SetTrain(*loco, *stat);
    // The bold value is a literal and depends on the definition data, while the maximum is read
    // from the row and follows changes to it.
    EXPECT_EQ(card->TrainVisual()->_cargoLocomotiveStat->Text->Text(),
              "<b>4</b><color=grey><size=30>/" + std::to_string(stat->GetLocomotiveMaxPowerAdvanced()) +
                  "</size></color>");
    // If the two maxima were equal, the text check above could not tell which of them the card
    // shows.
    EXPECT_GT(stat->GetLocomotiveMaxPowerAdvanced(), stat->GetLocomotiveMaxPowerBasic()) << "advanced upgrades count";
    EXPECT_EQ(card->TrainVisual()->_stateManager->CurrentStateName(), "Cargo");
    EXPECT_EQ(card->TrainVisual()->_trainName->Text(), "[loco_steam_name]");

    const auto train = Row<Definitions::PassengerTrainDefinition>("pt_steam_1");
    const auto trainStat = Row<Definitions::PassengerTrainStatDefinition>("pt_stat_era_1_1");
    card->TrainVisual()->SetTrain(*train, *trainStat);
    // For a passenger train the maximum comes from the basic figure, unlike the advanced one used
    // for the locomotive.
    EXPECT_EQ(card->TrainVisual()->_passengerLocomotiveStat->Text->Text(),
              "<b>50</b><color=grey><size=30>/" + std::to_string(trainStat->GetTrainMaxCapacityBasic()) +
                  "</size></color>");
    EXPECT_EQ(card->TrainVisual()->_stateManager->CurrentStateName(), "Passenger");

    // Showing a train does not enable the preview; the button stays off until
    // SetLocomotivePreviewButton hands it something to open.
    EXPECT_FALSE(card->_previewTrainButton->Interactable());
    int postInits = 0;
    card->SetLocomotivePreviewButton(loco, stat, [&postInits] { ++postInits; });
    EXPECT_TRUE(card->_previewTrainButton->Interactable());
    card->_previewTrainButton->OnClick();
    // ASSERT stops the test here if no depot was opened, because the next line reads the first
    // entry.
    ASSERT_EQ(navigator.depots.size(), 1U);
    const auto& parameters = navigator.depots[0];
    EXPECT_EQ(parameters.CurrentIndex, 0);
    EXPECT_TRUE(parameters.Showcase);
    EXPECT_FALSE(parameters.TrainCinematicStart);
    ASSERT_EQ(parameters.List.size(), 1U);
    EXPECT_TRUE(parameters.List[0].IsShowcase);
    // loco is a shared pointer, so equality means the depot received the very same row, not one
    // with equal contents.
    EXPECT_EQ(parameters.List[0].LocomotiveDefinition, loco);
    EXPECT_EQ(parameters.List[0].LocomotiveStatDefinition, stat);
    // The callback passed with the preview button must have run exactly once by the time the depot
    // is left.
    navigator.LeaveDepot();
    EXPECT_EQ(postInits, 1);
}

// The name comes from the wagon's row and the type from the category's row. The "30t" is a
// literal, so a change to the hopper_large data can break this test.
TEST_F(OfferCardsTest, AWagonVisualShowsNameCapacityAndType) {
    Start();
    WagonCardBehaviour* card = WagonCard();
    card->WagonCardVisual()->SetVisual(*Row<Definitions::WagonDefinition>("hopper_large"),
                                       *Row<Definitions::WagonCategoryDefinition>("hopper"));
    EXPECT_EQ(card->WagonCardVisual()->_wagonNameText->Text(), "[hopper_large_name]");
    EXPECT_EQ(card->WagonCardVisual()->_wagonStats->Text->Text(), "30t");
    EXPECT_EQ(card->WagonCardVisual()->_wagonTypeComponent->Text->Text(), "[wagon_category_hopper]");
}

} // namespace
