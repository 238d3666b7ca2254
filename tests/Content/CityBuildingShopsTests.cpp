// The city buildings' shops and inventory in the booted client with its real popup manager: each
// opens from its HUD button, lists its cards from the test data, and a card's tap closes every
// popup before the building is handed to the city builder.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PopulationInfoTooltipBehaviour.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingEvents.h"
#include "Scripts/Game/Presentation/Popups/CityInfoPopupParameters.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDButtons.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildingsInventory/BuildingsInventoryPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingShops/ShopResidentialBuildingsPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingShops/ShopServiceBuildingsPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/OfferCards/OfferCardBehaviours.h"

namespace Content {
namespace {

using Quarrowe::Common::MakeHandler;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
namespace Buildings = Game::Presentation::City::Buildings;
namespace HUD = Game::Presentation::UI::HUD;
namespace UIP = Game::Presentation::UI::Popups;
using Card = Game::Presentation::UI::Cards::CityBuildingCardBehaviour;

// Boots the client with its real popups, opens a shop or the inventory through its HUD button, and
// listens on the event bus for the building a card hands over. The handler notes at that very
// moment how many of the known popups are still open, which is how the tests prove that closing
// comes before the handover. A test that needs stashed buildings must call Stash before Boot,
// because it edits the data the server gives the client at the start.
class CityBuildingShopsTest : public Testing::BootedGameTest {
protected:
    // The helpers below look popups up in PopupManager::Instance(), so the boot has to run with
    // the client's popups.
    bool UsesClientPopups() const override { return true; }

    // The player's city holds these buildings, none placed.
    void Stash(const nlohmann::ordered_json& buildings) {
        // This is a copy of the part, so the edited blocks must be written back with SetPart to
        // have an effect.
        auto blocks = Server().InitialData().Part("1");
        for (auto& block : blocks) {
            // Only the block of this type gets the new data; the other blocks go back as they
            // were. A block without a Type reads as an empty string and is passed over.
            if (block.value("Type", std::string()) == "city_buildings") block["Data"] = buildings;
        }
        Server().InitialData().SetPart("1", blocks);
    }
    void Boot() {
        BootToGame();
        ShowCityHud();
        // An ASSERT that fails in a helper only leaves that helper, so the failure has to be
        // checked here before the services are used.
        if (HasFatalFailure()) return;
        bus = Presentation().Services().EventAggregator;
        ASSERT_NE(bus, nullptr);
        // The bus belongs to the booted client, so the handler can be registered only after the
        // boot.
        bus->Register<Buildings::CityBuildingChosenEvent>(
            MakeHandler<&CityBuildingShopsTest::OnChosen>(this), 0);
    }
    // The handler points at this fixture, so it is taken off the bus before the base class tears
    // the client down. The bus is still null when Boot stopped early or was never called.
    // Recording is stopped for every test, including those that did not start it, so none of it
    // carries over into the next one.
    void TearDown() override {
        if (bus != nullptr)
            bus->Unregister<Buildings::CityBuildingChosenEvent>(
                MakeHandler<&CityBuildingShopsTest::OnChosen>(this));
        Engine::UIGraph::GraphSystem::StopRecording();
        BootedGameTest::TearDown();
    }
    // Runs inside the trigger, so it sees the popups as the builder would see them. Keeping the
    // shared pointer lets the test read the event after the trigger has returned.
    void OnChosen(const std::shared_ptr<Buildings::CityBuildingChosenEvent>& evt) {
        chosen.push_back(evt);
        // What is still open, or not yet closing, when the builder receives the building.
        std::size_t open = 0;
        // Only these four ids are looked at. A test that opens another popup has to add its id
        // here, or the count will miss it.
        for (const std::string id : {"shop_service_buildings", "shop_residential_buildings", "buildings_inventory", "city_info"}) {
            const auto* popup = PopupManager::Instance().Get(id);
            // A popup that is still there but has left the Open state does not count, so a closing
            // animation may still be running at the handover.
            if (popup != nullptr && popup->State() == PopupState::Open) ++open;
        }
        // Gets one entry per event, at the same index as in chosen.
        openWhenChosen.push_back(open);
    }
    // Runs frames until the popup with this id is fully open, then casts it to the wanted type. It
    // uses EXPECT because ASSERT cannot be used in a function that returns a value. The result is
    // null when the popup is missing or of another type, so callers assert on it.
    template <class T>
    T* Opened(std::string_view id) {
        auto& manager = PopupManager::Instance();
        EXPECT_TRUE(DriveUntil([&] {
            const auto* popup = manager.Get(std::string(id));
            return popup != nullptr && popup->State() == PopupState::Open;
        })) << id << " did not open";
        return dynamic_cast<T*>(manager.Get(std::string(id)));
    }
    // Stricter than the count in OnChosen: it runs frames until no popup is left on the manager at
    // all, closing ones included.
    bool AllClosed() {
        return DriveUntil([] { return PopupManager::Instance().Peek() == nullptr; });
    }
    static std::string TextOf(const Engine::Ref<Engine::TextComponent>& text) {
        // A missing text gives "?", so the comparison fails with a readable value instead of
        // ending the test run on a null reference.
        return text.Get() != nullptr ? text->Text() : "?";
    }
    static std::string Name(const Engine::Ref<Card>& card) { return TextOf(card->_cardVisual->_buildingName); }
    static std::string Counter(const Engine::Ref<Card>& card) {
        return TextOf(card->_availableCounter->_availableText);
    }
    // Lists, in order, the card-showing events sent to the graph on the popup's own scene object.
    // Recording must have been started before the popup opens, or its first event is lost.
    std::vector<std::string> GraphEvents(const Engine::Component& popup) {
        std::vector<std::string> names;
        for (const auto& recorded : Engine::UIGraph::GraphSystem::Recorded()) {
            const auto* controller = recorded.Controller.Get();
            // The rfind at position 0 is a "starts with" test, so both "OnShowCards" and
            // "OnShowCardsWhenChangeCategory" pass. Events of other controllers, and those whose
            // controller is gone, are left out.
            if (recorded.Direction == Engine::UIGraph::RecordedGraphEvent::Kind::Sent && controller != nullptr &&
                controller->SceneObject() == popup.SceneObject() && recorded.EventName.rfind("OnShowCards", 0) == 0)
                names.push_back(recorded.EventName);
        }
        return names;
    }
    // Counts how often the server got this command. Commands arrive wrapped in collections, so
    // each collection's Commands array is searched; one without that array counts as empty.
    std::size_t Received(const std::string& command) {
        std::size_t count = 0;
        for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
            for (const auto& sent : collection.value("Commands", nlohmann::ordered_json::array())) {
                if (sent.value("Command", std::string()) == command) ++count;
            }
        }
        return count;
    }

    // Null until Boot has succeeded; TearDown relies on that to know whether there is a handler to
    // remove.
    Quarrowe::Common::EventAggregator* bus = nullptr;
    std::vector<std::shared_ptr<Buildings::CityBuildingChosenEvent>> chosen;
    // How many of the known popups were open at each handover; 0 is the wanted value.
    std::vector<std::size_t> openWhenChosen;
};

TEST_F(CityBuildingShopsTest, TheServiceShopListsItsOfferAndACardTapClosesEveryPopupBeforeTheBuilderGetsTheBuilding) {
    Boot();
    // Started after the boot and before the click, so the recording covers the shop's opening.
    Engine::UIGraph::GraphSystem::StartRecording();
    auto* button = Find<HUD::HUDShopServiceBuildingsButton>();
    ASSERT_NE(button, nullptr) << "the HUD has no service-building shop button";
    ASSERT_TRUE(button->_uxLibButton->Button->Click());
    auto* shop = Opened<UIP::ShopServiceBuildingsPopupBehaviour>("shop_service_buildings");
    ASSERT_NE(shop, nullptr);
    // The park's and the school's offers, in the table's order.
    ASSERT_EQ(shop->BuildingCards().size(), 2u);
    EXPECT_FALSE(shop->_noOffersLabel->ActiveSelf());
    EXPECT_EQ(Name(shop->BuildingCards()[0]), "Park");
    EXPECT_EQ(Counter(shop->BuildingCards()[0]), "10x Available");
    EXPECT_EQ(Name(shop->BuildingCards()[1]), "School");
    EXPECT_EQ(Counter(shop->BuildingCards()[1]), "5x Available");
    EXPECT_EQ(TextOf(shop->_populationButton->Text), "0");
    // Exactly one event: opening the shop must not start the card animation twice.
    EXPECT_EQ(GraphEvents(*shop), (std::vector<std::string>{"OnShowCards"}));

    // Another popup over the shop closes with it.
    PopupManager::Instance().Open(Game::Presentation::CityInfoPopupParameters{});
    // Only its being open matters, so the base component type is enough. Waiting here makes sure
    // two popups are open before the tap; otherwise the zero below would say nothing about the
    // second one.
    ASSERT_NE(Opened<Engine::Component>("city_info"), nullptr);
    shop->BuildingCards()[0]->_offerSetter->_currencyBuyButton->Button->Click();
    // No frame runs between the tap and this check, so the event has to be raised within the click
    // itself.
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(openWhenChosen, (std::vector<std::size_t>{0}));
    const auto& evt = *chosen[0];
    ASSERT_NE(evt.CityBuildingVisualData, nullptr);
    const auto& visual = *evt.CityBuildingVisualData;
    EXPECT_EQ(visual.TemplateName, "svc_park_asset");
    EXPECT_EQ(visual.Size, Grid::GridPoint(2, 2));
    EXPECT_FALSE(visual.IsResidential);
    EXPECT_TRUE(visual.IsAuraSource);
    EXPECT_EQ(visual.AuraRange, Grid::GridPoint(3, 1));
    EXPECT_EQ(visual.AuraStrength, 6);
    EXPECT_TRUE(visual.IsFromShop);
    EXPECT_FALSE(visual.IsFromStash);
    EXPECT_EQ(evt.RegularContentOfferId.Id(), "offer_svc_park");
    ASSERT_NE(evt.Price, nullptr);
    // Items() is tested before its size is read, since it may hold no list.
    ASSERT_TRUE(evt.Price->Items() && evt.Price->Items()->size() == 1);
    EXPECT_EQ(evt.Price->Items()->front().Amount, 100);
    ASSERT_NE(evt.BuildingServiceDefinition, nullptr);
    EXPECT_EQ(evt.BuildingServiceDefinition->IdRaw, "svc_park");
    ASSERT_NE(evt.BuildingServiceStatDefinition, nullptr);
    EXPECT_EQ(evt.BuildingServiceStatDefinition->IdRaw, "svc_stat_1_1930");
    // A service building fills only the service definitions; the residential one stays null.
    EXPECT_EQ(evt.BuildingResidentialDefinition, nullptr);
    // The handover only needed the popups to be no longer open; this waits until they are really
    // gone.
    EXPECT_TRUE(AllClosed());
    // Choosing spends nothing: the purchase is the builder's, on the player's confirmation.
    EXPECT_EQ(Received("RegularContentOffer:PurchaseAndPlaceBuilding"), 0u);
}

// The shop's population display opens the population tooltip: the city's population with the
// current milestone's passengers an hour, then the next milestone's (the test data's 0-100 at 10
// and 100-200 at 20).
TEST_F(CityBuildingShopsTest, ThePopulationDisplayShowsThePopulationAndTheNextMilestoneInItsTooltip) {
    Boot();
    auto* button = Find<HUD::HUDShopServiceBuildingsButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->_uxLibButton->Button->Click());
    auto* shop = Opened<UIP::ShopServiceBuildingsPopupBehaviour>("shop_service_buildings");
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->_populationButton->Button->Click());
    // The tooltip is looked up only after a frame has run since the click.
    RunFrame();
    auto* tooltip = Find<Game::Presentation::SharedWidgets::PopulationInfoTooltipBehaviour>();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_TRUE(tooltip->SceneObject()->ActiveInHierarchy());
    // Flattens a component into its main text followed by the texts of its sub-components, so one
    // comparison covers a whole row of the tooltip.
    const auto row = [](const Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>& component) {
        std::vector<std::string> texts{TextOf(component->Text)};
        for (const auto& part : component->SubComponents) texts.push_back(TextOf(part.Text));
        return texts;
    };
    // Population 0 lies in the 0-100 milestone, hence 10 an hour.
    EXPECT_EQ(row(tooltip->_populationFromToComponent), (std::vector<std::string>{"0", "10", "/1h"}));
    // The next row starts at 100, where the current milestone ends, and shows that milestone's 20
    // an hour.
    EXPECT_EQ(row(tooltip->_nextFromToComponent), (std::vector<std::string>{"100", "20", "/1h"}));
}

TEST_F(CityBuildingShopsTest, TheResidentialShopListsOnlyOffersOfReachedErasAndMarksItsBuildingAnAuraSourceWithoutAura) {
    Boot();
    auto* button = Find<HUD::HUDShopResidentialBuildingsButton>();
    ASSERT_NE(button, nullptr) << "the HUD has no residential-building shop button";
    ASSERT_TRUE(button->_uxLibButton->Button->Click());
    auto* shop = Opened<UIP::ShopResidentialBuildingsPopupBehaviour>("shop_residential_buildings");
    ASSERT_NE(shop, nullptr);
    // The 1930 houses; the 1950 town house is not listed in 1930.
    ASSERT_EQ(shop->BuildingCards().size(), 2u);
    EXPECT_EQ(Name(shop->BuildingCards()[0]), "Small house");
    EXPECT_EQ(Name(shop->BuildingCards()[1]), "Row house");
    shop->BuildingCards()[0]->_offerSetter->_currencyBuyButton->Button->Click();
    ASSERT_EQ(chosen.size(), 1u);
    const auto& visual = *chosen[0]->CityBuildingVisualData;
    EXPECT_EQ(visual.TemplateName, "res_small_asset");
    EXPECT_TRUE(visual.IsResidential);
    // A house from the shop carries the aura flag although its range is the default point and its
    // strength 0. The inventory differs: there a residential building comes without the flag.
    EXPECT_TRUE(visual.IsAuraSource);
    EXPECT_EQ(visual.AuraRange, Grid::GridPoint());
    EXPECT_EQ(visual.AuraStrength, 0);
    EXPECT_TRUE(visual.IsFromShop);
    EXPECT_EQ(chosen[0]->RegularContentOfferId.Id(), "offer_res_small");
    ASSERT_NE(chosen[0]->BuildingResidentialStatDefinition, nullptr);
    EXPECT_EQ(chosen[0]->BuildingResidentialStatDefinition->IdRaw, "res_stat_1_1930");
    EXPECT_TRUE(AllClosed());
}

// The flow both shops share, over each: its HUD button opens it, a card's tap closes every popup
// before the builder gets a fresh shop visual of the card's building with the offer's price and id,
// and nothing is bought yet.
TEST_F(CityBuildingShopsTest, EachShopsCardTapHandsItsOfferToTheBuilderWithEveryPopupClosed) {
    Boot();
    using Cards = std::vector<Engine::Ref<Card>>;
    // What differs between the shops: the popup's id, how to open it, how to reach its cards, and
    // what its first card must hand over.
    struct Member {
        const char* id;
        // Both steps are functions, so the button and the popup are looked up when the case runs
        // and not while the table is built.
        std::function<bool()> open;
        std::function<const Cards*()> cards;
        const char* asset;
        const char* offer;
    };
    // Turns a missing button into false, so the assertion in the loop fails instead of a null
    // pointer being used.
    const auto press = [this](auto* button) { return button != nullptr && button->_uxLibButton->Button->Click(); };
    const std::vector<Member> members{
        {"shop_service_buildings", [&] { return press(Find<HUD::HUDShopServiceBuildingsButton>()); },
         [this]() -> const Cards* {
             // Opened waits for the popup, so this must run after the button was pressed. The
             // pointer returned leads into the popup's own list and is to be used before the popup
             // goes away.
             auto* shop = Opened<UIP::ShopServiceBuildingsPopupBehaviour>("shop_service_buildings");
             return shop != nullptr ? &shop->BuildingCards() : nullptr;
         },
         "svc_park_asset", "offer_svc_park"},
        {"shop_residential_buildings", [&] { return press(Find<HUD::HUDShopResidentialBuildingsButton>()); },
         [this]() -> const Cards* {
             auto* shop = Opened<UIP::ShopResidentialBuildingsPopupBehaviour>("shop_residential_buildings");
             return shop != nullptr ? &shop->BuildingCards() : nullptr;
         },
         "res_small_asset", "offer_res_small"},
    };
    for (const Member& member : members) {
        SCOPED_TRACE(member.id);
        // The placing of the building chosen before opens its edit popup without the HUD: it ends
        // first, and the city's HUD shows again.
        RunFrame(1.0);
        // Must come before the HUD is shown again, so that the next button is pressed with no
        // popup left over from the previous case.
        PopupManager::Instance().CloseAll(true);
        ShowCityHud();
        // Both lists are emptied together, so that the counts of one and the single zero below
        // hold for each shop by itself.
        chosen.clear();
        openWhenChosen.clear();
        ASSERT_TRUE(member.open());
        const Cards* cards = member.cards();
        ASSERT_NE(cards, nullptr);
        ASSERT_EQ(cards->size(), 2u);
        (*cards)[0]->_offerSetter->_currencyBuyButton->Button->Click();
        ASSERT_EQ(chosen.size(), 1u);
        EXPECT_EQ(openWhenChosen, (std::vector<std::size_t>{0}));
        ASSERT_NE(chosen[0]->CityBuildingVisualData, nullptr);
        EXPECT_EQ(chosen[0]->CityBuildingVisualData->TemplateName, member.asset);
        EXPECT_TRUE(chosen[0]->CityBuildingVisualData->IsFromShop);
        EXPECT_TRUE(chosen[0]->CityBuildingVisualData->IsAuraSource);
        EXPECT_EQ(chosen[0]->RegularContentOfferId.Id(), member.offer);
        ASSERT_NE(chosen[0]->Price, nullptr);
        EXPECT_TRUE(chosen[0]->Price->Items() && chosen[0]->Price->Items()->size() == 1);
        EXPECT_TRUE(AllClosed());
    }
    // Checked after the loop, so it covers both shops at once.
    EXPECT_EQ(Received("RegularContentOffer:PurchaseAndPlaceBuilding"), 0u);
}

TEST_F(CityBuildingShopsTest, TheInventoryGroupsTheWaitingBuildingsByKindPerTabAndPlacesTheFirstOfAGroupForFree) {
    // Three of the houses share a definition (r1, r3, r4) with r2 between them, which shows that
    // grouping does not depend on neighbours. The two parks differ only in reference and upgrade
    // level.
    Stash(nlohmann::ordered_json::parse(R"({"ResidentialBuildings": [
        {"Reference": "r1", "DefinitionId": "res_small", "StatDefinitionId": "res_stat_1_1930"},
        {"Reference": "r2", "DefinitionId": "res_tall", "StatDefinitionId": "res_stat_1_1930"},
        {"Reference": "r3", "DefinitionId": "res_small", "StatDefinitionId": "res_stat_1_1930"},
        {"Reference": "r4", "DefinitionId": "res_small", "StatDefinitionId": "res_stat_1_1930"}],
      "ServiceBuildings": [
        {"Reference": "s1", "DefinitionId": "svc_park", "StatDefinitionId": "svc_stat_1_era_2", "UpgradeLevel": 1},
        {"Reference": "s2", "DefinitionId": "svc_park", "StatDefinitionId": "svc_stat_1_era_2", "UpgradeLevel": 3}]})"));
    Boot();
    Engine::UIGraph::GraphSystem::StartRecording();
    auto* button = Find<HUD::HUDBuildingsInventoryButton>();
    ASSERT_NE(button, nullptr) << "the HUD has no buildings inventory button";
    ASSERT_TRUE(button->_button->Button->Click());
    auto* inventory = Opened<UIP::BuildingsInventoryPopupBehaviour>("buildings_inventory");
    ASSERT_NE(inventory, nullptr);
    using Tab = UIP::BuildingsInventoryPopupBehaviour::BuildingsInventoryTab;
    // The inventory opens on the residential tab without any click.
    EXPECT_EQ(inventory->SelectedTab(), Tab::ResidentialBuildings);
    EXPECT_TRUE(inventory->_residentialBuildingsTabButton->IsSelected());
    // Two kinds, in the order of each kind's first stashed building.
    ASSERT_EQ(inventory->BuildingCards().size(), 2u);
    EXPECT_EQ(Name(inventory->BuildingCards()[0]), "Small house");
    // r1, r3 and r4 make up this group; r2 is the only one in the next.
    EXPECT_EQ(Counter(inventory->BuildingCards()[0]), "3x Available");
    EXPECT_EQ(Name(inventory->BuildingCards()[1]), "Town house");
    EXPECT_EQ(Counter(inventory->BuildingCards()[1]), "1x Available");
    EXPECT_FALSE(inventory->_noBuildingsInInventoryLabel->ActiveSelf());

    // The service tab: one card per upgrade level of the same kind.
    ASSERT_TRUE(inventory->_serviceBuildingsTabButton->Button->Click());
    EXPECT_EQ(inventory->SelectedTab(), Tab::ServiceBuildings);
    // s1 at level 1 and s2 at level 3 share both definitions, so only the level can keep them on
    // separate cards.
    ASSERT_EQ(inventory->BuildingCards().size(), 2u);
    // The first event comes from opening the popup, the second from changing the tab, which has an
    // event name of its own.
    EXPECT_EQ(GraphEvents(*inventory), (std::vector<std::string>{"OnShowCards", "OnShowCardsWhenChangeCategory"}));

    // Placing the level-3 park: every popup closes, then the builder gets its first reference for free.
    inventory->BuildingCards()[1]->_placeButton->Button->Click();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(openWhenChosen, (std::vector<std::size_t>{0}));
    const auto& visual = *chosen[0]->CityBuildingVisualData;
    // The second card is the level-3 group, whose only building is s2; s1 here would mean the
    // level was ignored.
    EXPECT_EQ(visual.Reference, std::optional<std::string>("s2"));
    EXPECT_TRUE(visual.IsFromStash);
    EXPECT_FALSE(visual.IsFromShop);
    EXPECT_TRUE(visual.IsAuraSource);
    EXPECT_EQ(visual.AuraRange, Grid::GridPoint(3, 1));
    // The sum is 17 for the level-3 park, against the 6 of the same kind of park bought from the
    // shop.
    EXPECT_EQ(visual.AuraStrength, 5 + 5 + 7);
    ASSERT_TRUE(chosen[0]->Price->Items() && chosen[0]->Price->Items()->size() == 1);
    EXPECT_EQ(chosen[0]->Price->Items()->front().Value, "17");
    EXPECT_EQ(chosen[0]->Price->Items()->front().Amount, 1);
    // A stashed building was not picked from an offer, so there is no offer id for the builder to
    // buy with.
    EXPECT_FALSE(chosen[0]->RegularContentOfferId.HasValue());
    EXPECT_TRUE(AllClosed());
}

// The place flow both tabs share, once per tab: the first card's place button hands the first
// stashed building of its kind to the builder from the stash, with the aura of a service building.
TEST_F(CityBuildingShopsTest, EachTabsPlaceButtonHandsItsKindsFirstStashedBuildingToTheBuilder) {
    // r1 and r2 are of one kind, so the residential tab has a single card and the test can tell
    // whether the first of them is handed over.
    Stash(nlohmann::ordered_json::parse(R"({"ResidentialBuildings": [
        {"Reference": "r1", "DefinitionId": "res_small", "StatDefinitionId": "res_stat_1_1930"},
        {"Reference": "r2", "DefinitionId": "res_small", "StatDefinitionId": "res_stat_1_1930"}],
      "ServiceBuildings": [
        {"Reference": "s1", "DefinitionId": "svc_park", "StatDefinitionId": "svc_stat_1_era_2", "UpgradeLevel": 1}]})"));
    Boot();
    using Tab = UIP::BuildingsInventoryPopupBehaviour::BuildingsInventoryTab;
    // One tab with the reference its first card must hand over; the flag also decides which
    // definition and aura are expected.
    struct Case {
        Tab tab;
        const char* reference;
        bool residential;
    };
    for (const Case& c : {Case{Tab::ResidentialBuildings, "r1", true}, Case{Tab::ServiceBuildings, "s1", false}}) {
        // The placing of the building chosen before opens its edit popup without the HUD: it ends
        // first, and the city's HUD shows again.
        RunFrame(1.0);
        PopupManager::Instance().CloseAll(true);
        ShowCityHud();
        SCOPED_TRACE(c.reference);
        ASSERT_TRUE(Find<HUD::HUDBuildingsInventoryButton>()->_button->Button->Click());
        auto* inventory = Opened<UIP::BuildingsInventoryPopupBehaviour>("buildings_inventory");
        ASSERT_NE(inventory, nullptr);
        // The popup opens on the residential tab, so only the service case has to switch.
        if (!c.residential) {
            ASSERT_TRUE(inventory->_serviceBuildingsTabButton->Button->Click());
        }
        ASSERT_EQ(inventory->SelectedTab(), c.tab);
        ASSERT_EQ(inventory->BuildingCards().size(), 1u);
        // The list is not cleared between the cases here, so the check is on growth by one: from 0
        // to 1, then from 1 to 2.
        const std::size_t before = chosen.size();
        inventory->BuildingCards()[0]->_placeButton->Button->Click();
        ASSERT_EQ(chosen.size(), before + 1);
        const auto& visual = *chosen.back()->CityBuildingVisualData;
        EXPECT_EQ(visual.Reference, std::optional<std::string>(c.reference));
        EXPECT_TRUE(visual.IsFromStash);
        EXPECT_EQ(visual.IsResidential, c.residential);
        // From the stash only the service building is an aura source, unlike in the shops, where
        // both kinds are.
        EXPECT_EQ(visual.IsAuraSource, !c.residential);
        // Together with the next line: exactly one of the two definitions is set, the one of the
        // building's kind.
        EXPECT_EQ(chosen.back()->BuildingResidentialDefinition != nullptr, c.residential);
        EXPECT_EQ(chosen.back()->BuildingServiceDefinition != nullptr, !c.residential);
        EXPECT_TRUE(AllClosed());
    }
}

TEST_F(CityBuildingShopsTest, AnEmptyInventoryShowsItsLabelAndNoCard) {
    Boot();
    // Stash is not called, so this relies on the test data having no waiting building.
    ASSERT_TRUE(Find<HUD::HUDBuildingsInventoryButton>()->_button->Button->Click());
    auto* inventory = Opened<UIP::BuildingsInventoryPopupBehaviour>("buildings_inventory");
    ASSERT_NE(inventory, nullptr);
    EXPECT_TRUE(inventory->BuildingCards().empty());
    // The counterpart of the filled inventory, where the same label must be hidden.
    EXPECT_TRUE(inventory->_noBuildingsInInventoryLabel->ActiveSelf());
}

} // namespace
} // namespace Content
