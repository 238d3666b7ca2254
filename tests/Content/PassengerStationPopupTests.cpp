// The passenger dispatch in the booted client with its own popup manager, against the test
// backend: a tap on the passenger station's building opens "passenger_station" on its job step
// with the player's passenger job; the job's card has the station's train builder hold the
// trainyard's passenger platform and opens the train step with the player's passenger train; its
// send runs the dispatch wizard, and the backend receives the rail, the job, the train and the
// completion in that order, with the passengers the station holds.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardUtils.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Presentation/Managers/Grayscale/GrayscaleManager.h"
#include "Scripts/Game/Presentation/Managers/PassengerTrainBuilderManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardPassengerTrainManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainCargoManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "Scripts/Game/Presentation/Popups/PassengersStation/PassengerJobSelectionBehaviour.h"
#include "Scripts/Game/Presentation/Popups/PassengersStation/PassengerTrainSelectionBehaviour.h"
#include "Scripts/Game/Presentation/Popups/PassengersStation/PassengersStationPopupBehaviour.h"
#include "Scripts/Game/Presentation/TrainBuilder/PassengerTrainBuilderEvents.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/PassengerStationBuilding.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/PassengersStationConsumables/PassengersStationConsumablesPopupBehaviour.h"
#include "TestBackend/InitialDataRoutes.h"

namespace Content {
namespace {

using Game::Presentation::Managers::PassengerTrainBuilderManagerBehaviour;
using Game::Presentation::Popups::PassengerJobSelectionBehaviour;
using Game::Presentation::Popups::PassengersStationPopupBehaviour;
using Game::Presentation::Popups::PassengerTrainSelectionBehaviour;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
using Json = nlohmann::ordered_json;
using Category = PassengerTrainSelectionBehaviour::PassengerTrainCardCategoryEnum;
using Selected = Game::Presentation::TrainBuilder::PassengerTrainBuilderEvents::OnPassengerTrainSelectedEvent;
using Canceled = Game::Presentation::TrainBuilder::PassengerTrainBuilderEvents::OnPassengerTrainSelectionCanceledEvent;

constexpr const char* Job = "job_passengers";
constexpr const char* Train = "pt_ref_1";
constexpr int TrainCapacity = 30;
constexpr int JobPassengers = 100;

class PassengerStationPopupTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    // The player holds the passenger job (100 to carry) and one free steam passenger train of
    // capacity 30; the station holds stationPassengers passengers.
    void Boot(int stationPassengers) {
        const Json job = {
            {"DefinitionId", Job},
            {"MaterialProgress", {{"DefinitionId", "passenger"}, {"TotalAmount", JobPassengers}, {"CurrentAmount", JobPassengers}}},
            {"Rewards", {{"Items", {{{"Id", 1}, {"Value", "money"}, {"Amount", 300}, {"IsDoubleable", false}, {"Weight", 0}}}}}},
            {"CreatedAt", "2026-03-10T10:00:00Z"},
            {"FuelCost", 3},
            {"SpeedUpFuelCost", 10},
            {"DurabilityCost", 3}};
        const Json train = {{"Reference", Train},
                            {"DefinitionId", "pt_steam_1"},
                            {"Level", 1},
                            {"Stats",
                             {{"PassengerCapacity", {{"Capacity", TrainCapacity}, {"Level", 1}}},
                              {"Durability", {{"Durability", 12}, {"Level", 1}}},
                              {"Speed", {{"Speed", 30}, {"Level", 1}}},
                              {"FuelEfficiency", {{"FuelEfficiency", 1}, {"Level", 1}}}}},
                            {"PassengersAmount", 0},
                            {"Durability", 12},
                            {"EraDefinitionId", "era_1"},
                            {"WasSpedUp", false},
                            {"StatDefinitionId", "pt_stat_era_1_1"}};
        auto blocks = Server().InitialData().Part("1");
        const auto put = [&blocks](const std::string& type, Json data) {
            for (auto& block : blocks) {
                if (block.value("Type", std::string()) != type) continue;
                block["Data"] = std::move(data);
                return;
            }
            blocks.push_back(TestBackend::InitialDataEndpoints::Block(type, std::move(data)));
        };
        put("job", {{"Jobs", {job}}});
        put("passenger_train", {{"PassengerTrains", {train}}, {"UnassignedPassengerTrains", Json::array()}});
        for (auto& block : blocks) {
            if (block.value("Type", std::string()) != "warehouse") continue;
            block["Data"]["Materials"].push_back({{"DefinitionId", "passenger"}, {"Amount", stationPassengers}});
        }
        Server().InitialData().SetPart("1", std::move(blocks));
        BootToGame();
        if (HasFatalFailure()) return;
        RunFrames(3);
        Presentation().EventAggregator()->Register<Canceled>(
            Quarrowe::Common::EventHandler<Canceled>::FromCallable([this](Canceled) { ++cancels; }));
        Presentation().EventAggregator()->Register<Selected>(
            Quarrowe::Common::EventHandler<Selected>::FromCallable([this](Selected evt) { selected.push_back(evt); }));
    }
    // The tap on the station's building, as the trainyard's touch gives it.
    PassengersStationPopupBehaviour* TapStation() {
        auto* building = Find<Game::Presentation::Trainyard::Buildings::PassengerStationBuilding>();
        EXPECT_NE(building, nullptr) << "the trainyard has no passenger station";
        if (building == nullptr) return nullptr;
        building->ClickOnBuilding();
        EXPECT_TRUE(DriveUntil([] { return Open() != nullptr; })) << "the passenger dispatch did not open";
        return Open();
    }
    static PassengersStationPopupBehaviour* Open() {
        auto* popup = PopupManager::Instance().Get<PassengersStationPopupBehaviour>();
        return popup != nullptr && popup->State() == PopupState::Open ? popup : nullptr;
    }
    static PassengerTrainSelectionBehaviour::Card* CardOf(const PassengerTrainSelectionBehaviour& step, Category category) {
        const auto found = step.CardsCache().find(category);
        if (found == step.CardsCache().end() || found->second.empty()) return nullptr;
        return found->second.front().Get();
    }
    PassengerTrainBuilderManagerBehaviour* Builder() { return Find<PassengerTrainBuilderManagerBehaviour>(); }
    // The wire names the backend received, in order, among the given ones.
    std::vector<std::string> Received(const std::vector<std::string>& names) {
        std::vector<std::string> order;
        for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
            for (const auto& sent : collection.value("Commands", Json::array())) {
                const std::string name = sent.value("Command", std::string());
                if (std::find(names.begin(), names.end(), name) != names.end()) order.push_back(name);
            }
        }
        return order;
    }
    Json ReceivedParameters(const std::string& name) {
        for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
            for (const auto& sent : collection.value("Commands", Json::array())) {
                if (sent.value("Command", std::string()) == name) return sent.value("Parameters", Json::object());
            }
        }
        return Json();
    }
    // Frames of a second of game time (none while a collection is out) until done() holds.
    template <class Done>
    bool PlayUntil(Done done, int maxFrames = 20) {
        return Testing::BootedGameTest::PlayUntil(done, maxFrames);
    }
    std::string Translate(const std::string& key) {
        return Game::Presentation::UI::Popup::PopupActions::Translate(&Presentation(), key);
    }

    std::vector<Selected> selected;
    int cancels = 0;
};

const std::vector<std::string> Wizard = {
    "PassengerJobDispatchingWizard:SetupRail", "PassengerJobDispatchingWizard:SetupJobDefinition",
    "PassengerJobDispatchingWizard:SetupTrain", "PassengerJobDispatchingWizard:Complete"};

TEST_F(PassengerStationPopupTest, TheStationOpensOnItsJobsAndSendsTheChosenTrainWithTheStationsPassengers) {
    Boot(12);
    if (HasFatalFailure()) return;
    PassengersStationPopupBehaviour* popup = TapStation();
    ASSERT_NE(popup, nullptr);
    // The job step: its header, the one passenger job as a story card.
    ASSERT_NE(popup->_destinationName.Get(), nullptr);
    EXPECT_EQ(popup->_destinationName->Text(), Translate("BLD005"));
    PassengerJobSelectionBehaviour& jobs = *popup->_jobDestinationSelection;
    ASSERT_EQ(jobs.Cards().size(), 1u);
    EXPECT_EQ(jobs.Cards().front()->JobCardData().DefinitionId.Id(), Job);
    EXPECT_TRUE(jobs._storyHolder->SceneObject()->ActiveSelf());
    EXPECT_FALSE(popup->_jobTrainSelection->SceneObject()->ActiveSelf());
    // The station's bar: its passengers of its level's capacity.
    EXPECT_EQ(popup->_progressBar->InternalData().maxValue, 100);

    // The job's card: the builder holds the passenger platform and the train step opens.
    ASSERT_TRUE(jobs.Cards().front()->_cardButton->Click());
    PassengerTrainBuilderManagerBehaviour* builder = Builder();
    ASSERT_NE(builder, nullptr);
    ASSERT_NE(builder->BuildingInstance(), nullptr);
    auto* rail = builder->BuildingInstance()->RailPoint.Get();
    ASSERT_NE(rail, nullptr);
    EXPECT_EQ(rail->RailPointCategory, Game::Model::Trainyard::RailPointCategoryEnum::Passenger);
    EXPECT_TRUE(rail->IsOccupiedBy(Game::Model::Trainyard::TrainyardUtils::BUILDING_TRAIN_HASH));
    ASSERT_TRUE(popup->GetJobData().has_value());
    PassengerTrainSelectionBehaviour& trains = *popup->_jobTrainSelection;
    EXPECT_TRUE(trains.SceneObject()->ActiveSelf());
    auto* available = CardOf(trains, Category::available);
    ASSERT_NE(available, nullptr) << "the free train with durability 12 over the cost 3";
    EXPECT_EQ(available->PassengerTrain()->Reference.Id(), Train);

    // Its card shows the train in the builder.
    ASSERT_TRUE(available->_cardButton->Click());
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected.front().ReferenceId.Id(), Train);
    EXPECT_EQ(selected.front().PassengerTrainAssetName, "pt_steam_asset");
    EXPECT_EQ(trains.SelectedTrainCard(), available);

    // The train stands built on the platform: its locomotive and the most coaches its definition
    // takes (five), whatever its seats.
    auto* station = Find<Game::Presentation::TrainAI::TrainyardStation>();
    ASSERT_NE(station, nullptr);
    auto* built = builder->BuildingInstance()->Train.Get();
    ASSERT_NE(built, nullptr) << "no train was built on the platform";
    const Engine::Ref<Game::Presentation::Trainyard::TrainyardTrain> builtRef(built);
    ASSERT_TRUE(DriveUntil([&] { return built->ConvoyData() != nullptr && !built->ConvoyData()->Vehicles().empty(); }))
        << "the train's vehicles never came";
    std::vector<std::string> vehicles;
    for (const auto& vehicle : built->ConvoyData()->VehiclesAssetData) vehicles.push_back(vehicle->Id);
    ASSERT_EQ(vehicles.size(), 6u);
    EXPECT_EQ(vehicles.front(), "pt_steam_1");
    ASSERT_NE(built->NavigationManager(), nullptr);
    EXPECT_EQ(built->NavigationManager()->CurrentRailPoint(), rail);

    // The send: the station's 12 passengers, the fewest of 100 left, 30 seats and 12.
    popup->OnTrainSend(*available->PassengerTrain());
    ASSERT_TRUE(PlayUntil([this] { return Received(Wizard).size() >= 4; })) << "the wizard never reached the backend";
    // The rail, the job, the train, the completion; the same job's choice again finds the one
    // platform held by the boarding train, so no rail goes out and the dispatch closes.
    EXPECT_EQ(Received(Wizard), Wizard);
    const Json complete = ReceivedParameters("PassengerJobDispatchingWizard:Complete");
    EXPECT_EQ(complete["JobDefinitionId"], Job);
    EXPECT_EQ(complete["PassengerTrainReference"], Train);
    EXPECT_EQ(complete["Material"]["DefinitionId"], "passenger");
    EXPECT_EQ(complete["Material"]["Amount"], 12);
    EXPECT_TRUE(DriveUntil([] { return Open() == nullptr; })) << "the dispatch stayed open without a platform";
    // 88 passengers are left to carry.
    const auto* left = Presentation().Services().JobModel->GetJobData(Game::Model::Identifiers::JobId(Job));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->MaterialProgress.CurrentAmount, JobPassengers - 12);

    // The sent train is the passenger trains' now; it boards on its own timer, holding the
    // platform until the boarding ends.
    ASSERT_NE(station->PassengerTrainManager(), nullptr);
    EXPECT_EQ(station->PassengerTrainManager()->GetTrainByReference(
                  Game::Model::Identifiers::PassengerTrainReferenceId(Train)),
              built);
    ASSERT_NE(built->CargoManager(), nullptr);
    EXPECT_TRUE(built->CargoManager()->IsTrainLoading());
    EXPECT_TRUE(rail->IsOccupiedBy(Game::Model::Trainyard::TrainyardUtils::BUILDING_TRAIN_HASH));
    EXPECT_TRUE(PlayUntil([&] { return !rail->IsOccupiedBy(Game::Model::Trainyard::TrainyardUtils::BUILDING_TRAIN_HASH); },
                          600))
        << "the boarding never freed the platform";
    // It may have left already; while it stands, it boards no more.
    auto* after = builtRef.Get();
    EXPECT_FALSE(after != nullptr && after->CargoManager() != nullptr && after->CargoManager()->IsTrainLoading());
}

TEST_F(PassengerStationPopupTest, AnEmptyStationOpensThePassengerConsumablesAndSendsNothing) {
    Boot(0);
    if (HasFatalFailure()) return;
    PassengersStationPopupBehaviour* popup = TapStation();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->_jobDestinationSelection->Cards().size(), 1u);
    ASSERT_TRUE(popup->_jobDestinationSelection->Cards().front()->_cardButton->Click());
    auto* available = CardOf(*popup->_jobTrainSelection, Category::available);
    ASSERT_NE(available, nullptr);
    popup->OnTrainSend(*available->PassengerTrain());
    ASSERT_TRUE(DriveUntil([] {
        auto* consumables =
            PopupManager::Instance().Get<Game::Presentation::UI::Popups::PassengersStationConsumablesPopupBehaviour>();
        return consumables != nullptr && consumables->State() == PopupState::Open;
    })) << "the passenger consumables did not open";
    PlayUntil([] { return false; }, 3);
    EXPECT_EQ(Received({"PassengerJobDispatchingWizard:SetupTrain", "PassengerJobDispatchingWizard:Complete"}).size(), 0u);
}

TEST_F(PassengerStationPopupTest, TheBackButtonReturnsToTheJobsAndFreesThePlatform) {
    Boot(12);
    if (HasFatalFailure()) return;
    PassengersStationPopupBehaviour* popup = TapStation();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->_jobDestinationSelection->Cards().front()->_cardButton->Click());
    ASSERT_NE(Builder()->BuildingInstance(), nullptr);
    auto* rail = Builder()->BuildingInstance()->RailPoint.Get();
    ASSERT_NE(rail, nullptr);
    ASSERT_TRUE(popup->_backButton->Button->Click());
    EXPECT_FALSE(rail->IsOccupied());
    EXPECT_EQ(popup->_destinationName->Text(), Translate("BLD005"));
    EXPECT_FALSE(popup->_jobTrainSelection->SceneObject()->ActiveSelf());
    EXPECT_TRUE(popup->_jobDestinationSelection->SceneObject()->ActiveSelf());
    // A second choice takes the freed platform again.
    ASSERT_TRUE(popup->_jobDestinationSelection->Cards().front()->_cardButton->Click());
    EXPECT_EQ(Builder()->BuildingInstance()->RailPoint.Get(), rail);
    // Closing frees it as well.
    PopupManager::Instance().Close("passenger_station");
    ASSERT_TRUE(DriveUntil([this] { return cancels == 2; })) << "the closing cancels the selection";
    EXPECT_FALSE(rail->IsOccupied());
}

TEST_F(PassengerStationPopupTest, TheBuildFocusGreysTheWorldAroundTheBuiltTrainUntilItStopsOrTheTrainGoes) {
    Boot(12);
    if (HasFatalFailure()) return;
    PassengersStationPopupBehaviour* popup = TapStation();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->_jobDestinationSelection->Cards().front()->_cardButton->Click());
    auto* available = CardOf(*popup->_jobTrainSelection, Category::available);
    ASSERT_NE(available, nullptr);
    ASSERT_TRUE(available->_cardButton->Click());
    PassengerTrainBuilderManagerBehaviour* builder = Builder();
    auto* built = builder->BuildingInstance()->Train.Get();
    ASSERT_NE(built, nullptr);
    ASSERT_TRUE(DriveUntil([&] { return built->ConvoyData() != nullptr && !built->ConvoyData()->Vehicles().empty(); }));
    auto* grayscale = Find<Game::Presentation::Managers::GrayscaleManagerBehaviour>();
    ASSERT_NE(grayscale, nullptr);
    const int colourLayer = Presentation().GrayscaleManager()->NonGrayscaleLayerIndex();
    ASSERT_NE(colourLayer, 0);
    const auto grey = [&] { return grayscale->CurrentGrayscaleValue() > 0.999F; };
    const auto colour = [&] {
        return grayscale->CurrentGrayscaleValue() <= Game::Presentation::Managers::GrayscaleManagerBehaviour::ActiveThreshold;
    };

    builder->FocusCameraOnBuildRailPoint(0.0F, Engine::Vector3::zero);
    ASSERT_TRUE(PlayUntil(grey)) << "the world never turned grey";
    EXPECT_EQ(built->SceneObject()->Layer(), colourLayer) << "the built train stays in colour";
    EXPECT_EQ(built->ConvoyData()->Vehicles().front()->Transform()->SceneObject()->Layer(), colourLayer);

    builder->StopBuildFocus();
    ASSERT_TRUE(PlayUntil(colour));
    EXPECT_EQ(built->SceneObject()->Layer(), 0);

    // Grey again, then the back button: the built train goes and the colour comes back.
    builder->FocusCameraOnBuildRailPoint(0.0F, Engine::Vector3::zero);
    ASSERT_TRUE(PlayUntil(grey));
    const Engine::Ref<Game::Presentation::Trainyard::TrainyardTrain> builtRef(built);
    ASSERT_TRUE(popup->_backButton->Button->Click());
    EXPECT_TRUE(PlayUntil([&] { return colour() && !builtRef; })) << "the grey outlived the built train";
}

// The automation entry's badge follows the passenger automation depot: income waiting to be
// claimed shows it, with the new mark while that claim has not been looked at; a depot with
// nothing to claim and no line leaves it hidden.
struct AutomationBadgeCase {
    const char* name;
    int income;
    bool shown;
};
class AutomationBadgeTest : public PassengerStationPopupTest, public ::testing::WithParamInterface<AutomationBadgeCase> {};

TEST_P(AutomationBadgeTest, TheAutomationEntrysBadgeShowsWhileTheDepotsIncomeWaits) {
    const AutomationBadgeCase& c = GetParam();
    const Json income = c.income > 0 ? Json::array({Json{{"DefinitionId", "money"}, {"Amount", c.income}}}) : Json::array();
    ReplaceBlocks({{"passenger_automation_depot",
                    {{"Lines", Json::array()},
                     {"CurrentIncome", {{"Items", Json::array()}}},
                     {"UncollectedIncome", {{"Items", income}}},
                     {"UsedPassengersAmount", 0},
                     {"CreatedAt", "2026-03-10T10:00:00Z"},
                     {"LastRecalculatedAt", "2026-03-10T10:00:00Z"},
                     {"NextCollectAvailableAt", "2026-03-10T10:00:00Z"}}}});
    Boot(12);
    if (HasFatalFailure()) return;
    // Opened as the job's own routes open it: a tap on the building would claim the income first.
    Presentation().Services().AutoPopupManager->OpenPassengerStation(Game::Model::Identifiers::JobId(), false, {});
    ASSERT_TRUE(DriveUntil([] { return Open() != nullptr; }));
    PassengersStationPopupBehaviour* popup = Open();
    // The badge manager looks at one code a frame.
    RunFrames(80);
    auto* badge = popup->_jobDestinationSelection->_automatizationNotificationBehaviour.Get();
    ASSERT_NE(badge, nullptr) << "the shipped job step's automation entry has its badge";
    ASSERT_NE(badge->Holder.Get(), nullptr);
    EXPECT_TRUE(badge->SceneObject()->ActiveInHierarchy());
    EXPECT_EQ(badge->Holder->ActiveSelf(), c.shown);
    if (c.shown) {
        EXPECT_EQ(badge->GetCurrentMarkType(), Game::Presentation::Managers::GameNotificationMarkTypeEnum::NEW_MARK);
    }
}

INSTANTIATE_TEST_SUITE_P(Depots, AutomationBadgeTest,
                         ::testing::Values(AutomationBadgeCase{"IncomeWaits", 60, true}, AutomationBadgeCase{"NothingToClaim", 0, false}),
                         [](const ::testing::TestParamInfo<AutomationBadgeCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Content
