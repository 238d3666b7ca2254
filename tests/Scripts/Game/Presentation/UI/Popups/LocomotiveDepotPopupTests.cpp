// The locomotive depot popup on its shipped template, over the real models and definitions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Content/UIGraphAnswers.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Scripts/Game/Model/BonusCoins/BonusCoinsModel.h"
#include "Scripts/Game/Model/Boost/BoostModel.h"
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataModel.h"
#include "Scripts/Game/Model/Era/EraModel.h"
#include "Scripts/Game/Model/Event/EventModel.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/RegularContentOffer/RegularContentOfferModel.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildingPopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDepot/LocomotiveDepotPopupBehaviour.h"

namespace {

using namespace Game::Presentation::UI::Popups;
namespace P = Game::Presentation::Popups;
namespace M = Game::Model;
using Strings = std::vector<std::string>;

// Where a card's tap leads.
struct RecordingNavigator final : Game::Presentation::Managers::IScreenNavigatorManager {
    // One entry per trip to the depot screen, in call order, so its size also tells how often a
    // tap navigated.
    std::vector<P::LocomotiveDetailPopupParameters> depots;
    void NavigateToStation(std::function<void()>) override {}
    // The callbacks are ignored, so code that waits for the end of the navigation is not called
    // back. The other destinations do nothing and leave no record.
    void NavigateToDepot(P::LocomotiveDetailPopupParameters parameters, std::function<void()>, std::function<void()>,
                         bool) override {
        depots.push_back(std::move(parameters));
    }
    void NavigateToCurrentEraMap() override {}
    void NavigateToRegion(const Game::Model::Identifiers::RegionId&, bool, bool, std::optional<int>) override {}
};

// One owned locomotive of the definition, received in era_1.
std::string Locomotive(const std::string& reference, const std::string& definition, int power) {
    // Only the reference, the definition and the power value vary. The result has no trailing
    // comma, so a caller joins two locomotives with "," to make a list. Two locomotives may share
    // a definition but need their own references.
    return R"({"DefinitionId": ")" + definition + R"(", "Reference": ")" + reference + R"(", "Level": 1,
        "Durability": 10, "Stats": {"Power": {"Power": )" +
           std::to_string(power) + R"(, "Level": 1}, "Durability": {"Durability": 10, "Level": 1},
        "Speed": {"Speed": 75, "Level": 1}, "FuelEfficiency": {"FuelEfficiency": 2, "Level": 1}},
        "Wagons": [], "WagonCapacity": 0, "EraDefinitionId": "era_1", "WasSpedUp": false,
        "StatDefinitionId": "stat_era_1_1"})";
}

// Load brings in the models and starts the popups, Open shows the depot popup, and the helpers
// reduce cards and commands to lists of strings. Load must come before Open, since the services
// are filled there.
class LocomotiveDepotPopupTest : public GamePopupsTesting::BuildingPopupsTest {
protected:
    const M::ModelRegistry& Models() const override {
        // Static because the method returns a reference: the registry is built on the first call
        // and must outlive it.
        static const M::ModelRegistry registry = M::ModelRegistry::Of<
            M::Player::PlayerModel, M::Job::JobModel, M::Event::EventModel, M::Era::EraModel,
            M::Warehouse::WarehouseModel, M::Boost::BoostModel, M::ClientStorageData::ClientStorageDataModel,
            M::LocomotiveDepot::LocomotiveDepotModel, M::Locomotive::LocomotiveModel,
            M::PassengerTrain::PassengerTrainModel, M::RegularContentOffer::RegularContentOfferModel>();
        return registry;
    }

    void SetUp() override {
        BuildingPopupsTest::SetUp();
        UseShippedTemplates();
        // The default answers are set through a static call and so outlast the fixture object;
        // TearDown puts an empty set back to keep them from reaching other tests.
        Engine::UIGraph::GraphSystem::SetDefaultAnswers(Content::UIGraphDefaultAnswers());
        // Only stored here and run later by StartPopups, when the models have been loaded and can
        // be looked up in the context.
        extraServices = [this](Game::Presentation::PresentationServices& services) {
            services.AutoPopupManager = &routines;
            services.EraModel = context->GetReadOnly<M::Era::IEraModel>();
            services.LocomotiveModel = context->GetReadOnly<M::Locomotive::ILocomotiveModel>();
            services.PassengerTrainModel = context->GetReadOnly<M::PassengerTrain::IPassengerTrainModel>();
            services.ClientStorage = context->GetReadOnly<M::ClientStorageData::IClientStorageDataModel>();
            services.ScreenNavigatorManager = &navigator;
        };
    }
    void TearDown() override {
        Engine::UIGraph::GraphSystem::SetDefaultAnswers({});
        BuildingPopupsTest::TearDown();
    }

    // The locomotives argument is the inside of a JSON array, so an empty string means that none
    // is owned. The depot is at level 1 unless a test passes its own block, and the warehouse
    // holds 5000 money.
    void Load(const std::string& locomotives, const std::string& depot = R"({"Level": 1})") {
        LoadWith({{"player", R"({"Id": "p1", "Level": 1})"},
                  {"era", R"({"DefinitionId": "era_1", "YearDefinitionId": "1930"})"},
                  {"locomotive_depot", depot},
                  {"locomotive", R"({"Locomotives": [)" + locomotives + R"(], "UnassignedLocomotives": []})"},
                  {"passenger_train", R"({"PassengerTrains": [], "UnassignedPassengerTrains": []})"},
                  {"warehouse", R"({"LevelDefinitionId": 1, "Materials": [{"DefinitionId": "money", "Amount": 5000}]})"}});
        // Comes last because the services take their models from the context that LoadWith has
        // just filled.
        StartPopups();
    }
    LocomotiveDepotPopupBehaviour* Open(const std::string& era = "") {
        P::LocomotiveDepotPopupParameters parameters;
        // With no era given, the parameters keep their default EraId and the popup chooses the era
        // itself.
        if (!era.empty()) parameters.EraId = M::Identifiers::EraId(era);
        Popups().Open(parameters);
        // One tick lets the opened popup run a frame before the caller looks at it. The result is
        // null if another popup, or none of this type, is on top.
        Tick();
        return Top<LocomotiveDepotPopupBehaviour>();
    }
    static Strings Ids(const std::vector<Engine::Ref<LocomotiveDepotCardBehaviour>>& cards) {
        Strings ids;
        // A card whose object is gone keeps its place in the list, so a stale reference shows up
        // in the comparison instead of being skipped.
        for (const auto& card : cards) ids.push_back(card ? card->TrainId() : "<gone>");
        return ids;
    }
    Strings Sent() const {
        Strings names;
        for (const auto& name : SentNames()) {
            // Client storage writes are left out, so a test can compare the exact list of the
            // other commands.
            if (name != "ClientDataStorage:Store") names.push_back(name);
        }
        return names;
    }

    RecordingNavigator navigator;
};

TEST_F(LocomotiveDepotPopupTest, TheTabsAreAllVehiclesThenTheUnlockedErasAndTheAllTabListsOwnedVehiclesOnly) {
    Load(Locomotive("loco_ref_1", "loco_steam_1", 4));
    // The all tab has an id of its own and is opened through the same era parameter as a real era.
    LocomotiveDepotPopupBehaviour* popup = Open(std::string(LocomotiveDepotPopupBehaviour::_CATEGORY_ALL().Id()));
    ASSERT_NE(popup, nullptr);
    Strings tabs;
    for (const auto& id : popup->TabIds()) tabs.push_back(id.Id());
    EXPECT_EQ(tabs, (Strings{"era_all", "era_1"}));
    EXPECT_EQ(Ids(popup->OwnedCards()), (Strings{"loco_steam_1"}));
    EXPECT_TRUE(popup->BuyableCards().empty());
    EXPECT_EQ(popup->_locomotivesTitleText->Text(), "All Trains");
    // The header is checked one tick after the popup has been opened and its lists read.
    Tick();
    EXPECT_FALSE(popup->_buyableLocomotivesHolderHeader->ActiveSelf()) << "nothing to buy hides the header";
}

TEST_F(LocomotiveDepotPopupTest, NoEraOpensTheCurrentEraAndTwoLocomotivesOfOneDefinitionMakeTwoOwnedCards) {
    // The powers 4 and 9 tell the two locomotives apart, since both cards carry the same train id.
    // A list keyed by definition would show one card instead of two.
    Load(Locomotive("loco_ref_1", "loco_steam_1", 4) + "," + Locomotive("loco_ref_2", "loco_steam_1", 9));
    LocomotiveDepotPopupBehaviour* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SelectedEraId().Id(), "era_1");
    EXPECT_EQ(Ids(popup->OwnedCards()), (Strings{"loco_steam_1", "loco_steam_1"}));
    // An assertion that stops the test, because the first card is dereferenced next.
    ASSERT_EQ(popup->CurrentList().size(), 2U);
    const auto& card = *popup->OwnedCards()[0];
    EXPECT_EQ(card._mainStat->Text->Text(), "4") << "the boosted power of the card's own locomotive";
    EXPECT_EQ(card._stateManager->CurrentStateName(), "Default");
    EXPECT_EQ(card._typeStateManager->CurrentStateName(), "Cargo");
    EXPECT_EQ(popup->_buildingLevel->Text->Text(), "1");
}

TEST_F(LocomotiveDepotPopupTest, ATappedCardTakesTheWholeListToTheDepotScreenAtItsIndex) {
    Load(Locomotive("loco_ref_1", "loco_steam_1", 4) + "," + Locomotive("loco_ref_2", "loco_steam_1", 9));
    LocomotiveDepotPopupBehaviour* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->OwnedCards().size(), 2U);
    popup->OwnedCards()[1]->_button->Button->Click();
    ASSERT_EQ(navigator.depots.size(), 1U);
    // Compared with the card's own index and not with a fixed 1, so the check holds whatever order
    // the list is sorted in. The list size of 2 shows that the other locomotive travels along.
    EXPECT_EQ(navigator.depots[0].CurrentIndex, popup->OwnedCards()[1]->Index());
    EXPECT_EQ(navigator.depots[0].List.size(), 2U);
    EXPECT_FALSE(navigator.depots[0].Showcase);
}

TEST_F(LocomotiveDepotPopupTest, ADueUpgradeIsFinishedAndClosesThePopupWithNoListDrawn) {
    // The finish time lies far in the past, so the upgrade counts as due as soon as the depot is
    // loaded. The next assertion confirms this on the model before the popup is involved.
    Load(Locomotive("loco_ref_1", "loco_steam_1", 4), R"({"Level": 1, "UpgradeFinishedAt": "2000-01-01T00:00:00Z"})");
    ASSERT_TRUE(context->Get<M::LocomotiveDepot::LocomotiveDepotModel>()->CanFinishUpgrade());
    // Opened directly and not through Open, because this popup is expected to close itself and its
    // pointer is of no use.
    Popups().Open(P::LocomotiveDepotPopupParameters{});
    Tick();
    EXPECT_EQ(Sent(), (Strings{"LocomotiveDepot:FinishUpgrade"}));
    // Two seconds give the popup time to close; the command above is already sent after the first
    // tick.
    Advance(System::TimeSpan::FromSeconds(2));
    EXPECT_EQ(Top<LocomotiveDepotPopupBehaviour>(), nullptr);
}

TEST_F(LocomotiveDepotPopupTest, TheUpgradeButtonLeadsToTheDepotUpgradePopupWithTheEraOfTheParameters) {
    // No locomotive is owned: the way to the upgrade popup does not depend on the list of cards.
    Load("");
    LocomotiveDepotPopupBehaviour* popup = Open("era_1");
    ASSERT_NE(popup, nullptr);
    // Calls the click handler itself, then ticks once so that the newly opened popup is on the
    // stack when its last entry is read.
    popup->OnUpgradeButtonClicked(true);
    Tick();
    EXPECT_EQ(Stack().back(), "locomotive_depot_upgrade");
}

} // namespace
