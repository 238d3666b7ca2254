// The cargo train builder in the booted client against the test backend: the player's own
// locomotive (free, with one cargo job) is built on the trainyard's unload rail while
// the dispatch screen's events arrive on the game's bus, as the dispatch screen raises them.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Content/ContentRegistry.h"
#include "Engine/Object.h"
#include "Engine/SceneManager.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/CV2Application/AppStateManager.h"
#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardUtils.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchTrainPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/TrainBuilder/TrainBuilderEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainCargoManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/RollingStockBlocks.h"

namespace Content {
namespace {

namespace Ids = Game::Model::Identifiers;
using BootState = CV2Application::AppStateManager::BootState;
using Events = Game::Presentation::TrainBuilder::TrainBuilderEvents;
using Game::Model::Trainyard::TrainyardUtils;
using Game::Presentation::PresentationContext;
using Game::Presentation::Managers::TrainBuilderManagerBehaviour;
using Game::Presentation::Trainyard::TrainyardTrain;

// Tests call Boot first, since the pointers below stay null until it fills them, and then
// ChooseTrain where they need a build. The three counters are raised from callbacks, so a test
// reads them to learn how often the builder announced its assets, its success or its failure.
class TrainBuilderTest : public Testing::BootedGameTest {
protected:
    // The player's locomotive, job and wagons of the rolling-stock blocks replace the empty ones.
    void Boot() {
        // The blocks go in before the boot, because the client takes its starting data while it
        // boots.
        ReplaceBlocks(CargoRoadBlocks());
        BootToGame();
        // An ASSERT inside BootToGame only leaves BootToGame itself, so a failed boot has to be
        // caught here before the lookups below run on a game that never loaded.
        if (HasFatalFailure()) return;
        RunFrames(3);
        context = Quarrowe::Common::NuvoEngineBehavior<PresentationContext>::Context();
        ASSERT_NE(context, nullptr);
        auto stations = Engine::Object::FindObjectsOfType<Game::Presentation::TrainAI::TrainyardStation>();
        // With exactly one station in the scene, front() can't pick the wrong one; the same holds
        // for the builder below.
        ASSERT_EQ(stations.size(), 1u);
        station = stations.front();
        auto builders = Engine::Object::FindObjectsOfType<TrainBuilderManagerBehaviour>();
        ASSERT_EQ(builders.size(), 1u);
        builder = builders.front();
        // Registered before a test raises its first event, so the count covers every announcement
        // from the first build on. The tests rely on its exact values: 1 after the first build, 2
        // after a rebuild.
        context->EventAggregator()->Register<Events::OnTrainAssetsLoaded>(
            Quarrowe::Common::EventHandler<Events::OnTrainAssetsLoaded>::FromCallable(
                [this](Events::OnTrainAssetsLoaded) { ++assetsLoaded; }));
    }

    template <class E>
    void Raise(E evt) {
        // The event is taken by value, so a named event is copied in and stays usable by the
        // caller, while a temporary is moved along.
        context->EventAggregator()->Trigger(std::move(evt));
    }
    // The job choice, the locomotive and one advanced wagon, as the dispatch screen raises them.
    void ChooseTrain() {
        Events::OnJobSelectedEvent job;
        job.WagonCategoryId = Ids::WagonCategoryId("hopper");
        job.JobDefinition = context->Definitions()->Find<Definitions::JobDefinition>("job_coal_1");
        job.MaterialId = Ids::MaterialId("coal");
        // These two callbacks tell the outcome of the build: created goes to 1 when a rail was
        // free, failed goes to 1 when none was.
        job.OnBuildTrainCreated = [this] { ++created; };
        job.OnBuildTrainFailed = [this] { ++failed; };
        Raise(job);
        Raise(Events::OnLocomotiveSelectedEvent{Ids::LocomotiveReferenceId("loco_ref_1"),
                                                Ids::LocomotiveId("loco_steam_1"), "loco_steam_asset"});
        // The category and material repeat those of the job above; the single large hopper is what
        // the tests later look for directly behind the locomotive.
        Events::OnAdvancedWagonCountChangeEvent wagons;
        wagons.WagonData = {Game::Model::WagonDepot::WagonData{Ids::WagonId("hopper_large"), 1}};
        wagons.WagonCategoryId = Ids::WagonCategoryId("hopper");
        wagons.MaterialId = Ids::MaterialId("coal");
        wagons.MaxAmount = 10;
        Raise(wagons);
    }
    // Gives null when nothing is being built, which includes the time after a cancel or a
    // dispatch. A test that needs the train beyond that point has to take it beforehand.
    TrainyardTrain* BuiltTrain() const {
        const auto& instance = builder->BuildingInstance();
        return instance ? instance->Train.Get() : nullptr;
    }

    PresentationContext* context = nullptr;
    Game::Presentation::TrainAI::TrainyardStation* station = nullptr;
    TrainBuilderManagerBehaviour* builder = nullptr;
    int assetsLoaded = 0;
    int created = 0;
    int failed = 0;
};

TEST_F(TrainBuilderTest, TheDispatchStartOpensTheDispatchScreenWithTheJobAndFilter) {
    Boot();
    // No job is passed, only the filter, so the popup's parameters must carry the filter on and
    // leave the job empty.
    Raise(Events::OnTrainDispatchStartEvent{std::nullopt, "story"});
    const auto opened = popups->OpenedWith<Game::Presentation::Popups::DispatchTrainPopupParameters>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().PreselectedFilterItemId, std::optional<std::string>("story"));
    EXPECT_FALSE(opened.front().SelectedJobData.has_value());
}

TEST_F(TrainBuilderTest, TheChosenTrainStandsOnTheHeldUnloadRailAndAnnouncesItsAssets) {
    Boot();
    ChooseTrain();
    // No frame has run since the events were raised, so the success callback is expected within
    // the raising itself. The vehicles come later, which is why the assets are waited for further
    // down.
    EXPECT_EQ(created, 1);
    EXPECT_EQ(failed, 0);
    const auto instance = builder->BuildingInstance();
    ASSERT_NE(instance, nullptr);
    auto* point = instance->RailPoint.Get();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->RailPointType, Game::Model::Trainyard::RailPointTypeEnum::Unload);
    EXPECT_TRUE(point->IsOccupiedBy(TrainyardUtils::BUILDING_TRAIN_HASH));
    ASSERT_TRUE(DriveUntil([this] { return assetsLoaded > 0; })) << "the vehicles never loaded";
    EXPECT_EQ(assetsLoaded, 1);
    TrainyardTrain* train = BuiltTrain();
    ASSERT_NE(train, nullptr);
    EXPECT_EQ(train->Transform()->Parent(), station->TrainsHolder());
    const auto* convoy = train->ConvoyData();
    ASSERT_NE(convoy, nullptr);
    // Only a lower bound, as basic wagons may follow the advanced one; the checks below fix the
    // first two places and leave the rest open.
    ASSERT_GE(convoy->VehiclesAssetData.size(), 2u) << "the locomotive and at least the advanced wagon";
    EXPECT_EQ(convoy->VehiclesAssetData.front()->Type, Game::Model::Train::RailroadVehicleTypeEnum::Locomotive);
    EXPECT_EQ(convoy->VehiclesAssetData[1]->Id, "hopper_large");
    // Each entry of the vehicle data must have got its object in the scene by the time the assets
    // are announced.
    EXPECT_EQ(convoy->VehiclesSceneObjects.size(), convoy->VehiclesAssetData.size());
}

TEST_F(TrainBuilderTest, AWagonChangeRebuildsTheSameTrainAndAnnouncesAgain) {
    Boot();
    ChooseTrain();
    ASSERT_TRUE(DriveUntil([this] { return assetsLoaded == 1; }));
    TrainyardTrain* first = BuiltTrain();
    // WagonData stays empty, so this event takes the large hopper away again while category and
    // material remain as chosen.
    Events::OnAdvancedWagonCountChangeEvent none;
    none.WagonCategoryId = Ids::WagonCategoryId("hopper");
    none.MaterialId = Ids::MaterialId("coal");
    Raise(none);
    ASSERT_TRUE(DriveUntil([this] { return assetsLoaded == 2; }));
    // The rebuild swaps the wagons inside the existing train object, so a pointer taken before the
    // change still names the built train.
    EXPECT_EQ(BuiltTrain(), first);
    const auto* convoy = first->ConvoyData();
    ASSERT_NE(convoy, nullptr);
    // Starts at 1 because entry 0 is the locomotive.
    for (std::size_t i = 1; i < convoy->VehiclesAssetData.size(); ++i)
        EXPECT_NE(convoy->VehiclesAssetData[i]->Id, "hopper_large") << "basic wagons only, wagon " << i;
}

TEST_F(TrainBuilderTest, ClosingTheDispatchScreenDestroysTheBuiltTrainAndFreesTheRail) {
    Boot();
    ChooseTrain();
    ASSERT_TRUE(DriveUntil([this] { return assetsLoaded == 1; }));
    // An engine reference rather than a raw pointer: it turns false once the object is destroyed,
    // so it can still be asked after the cancel.
    Engine::Ref<TrainyardTrain> train(BuiltTrain());
    // Fetched before the cancel, since the building instance that leads to the rail point is gone
    // afterwards.
    auto* point = builder->BuildingInstance()->RailPoint.Get();
    Raise(Events::OnDispatchTrainCanceledEvent{});
    RunFrames(2);
    EXPECT_EQ(builder->BuildingInstance(), nullptr);
    EXPECT_FALSE(train) << "destroyed";
    EXPECT_FALSE(point->IsOccupied());
    // A second close has nothing left to cancel.
    EXPECT_NO_THROW(Raise(Events::OnDispatchTrainCanceledEvent{}));
}

TEST_F(TrainBuilderTest, DispatchHandsTheTrainToItsLoadingAndTheRailStaysHeldWhileItLoads) {
    Boot();
    ChooseTrain();
    ASSERT_TRUE(DriveUntil([this] { return assetsLoaded == 1; }));
    Engine::Ref<TrainyardTrain> train(BuiltTrain());
    auto* point = builder->BuildingInstance()->RailPoint.Get();
    Raise(Events::OnTrainDispatchEvent{});
    // The builder lets go of the train at dispatch, so from here on only the reference taken above
    // reaches it.
    EXPECT_EQ(builder->BuildingInstance(), nullptr);
    ASSERT_TRUE(train);
    ASSERT_NE(train->CargoManager(), nullptr);
    EXPECT_TRUE(train->CargoManager()->IsTrainLoading());
    // The point has two holders at once: the builder's own hash from the building, still kept
    // during the loading, and the hash of the dispatched convoy.
    EXPECT_TRUE(point->IsOccupiedBy(TrainyardUtils::BUILDING_TRAIN_HASH));
    EXPECT_TRUE(point->IsOccupiedBy(train->ConvoyData()->ConvoyHash));
    // A later close of the screen finds no building to cancel: the dispatched train stays.
    Raise(Events::OnDispatchTrainCanceledEvent{});
    RunFrames(2);
    EXPECT_TRUE(train);
}

TEST_F(TrainBuilderTest, WithNoFreeUnloadRailOnlyTheFailureRuns) {
    Boot();
    // Every unload point gets a foreign holder, which leaves the builder no rail to choose.
    for (auto* point : station->RailsManager()->UnloadPoints()) point->OccupyBy("someone");
    ChooseTrain();
    EXPECT_EQ(created, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(builder->BuildingInstance(), nullptr);
    // The frames give a load that was started despite the failure time to announce itself, so that
    // the zero below means something.
    RunFrames(3);
    EXPECT_EQ(assetsLoaded, 0);
}

// The vehicle list against the fixture definitions' wagons.
struct VehicleCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    // The wagon count the locomotive's power allows; 0 sets no limit, and the platform alone
    // decides.
    int power;
    int platform;
    std::vector<std::pair<const char*, int>> advanced;
    // The expected wagon ids in order, without the locomotive.
    std::vector<std::string> wagons;
};

class TrainBuilderVehicleListTest : public ::testing::TestWithParam<VehicleCase> {};

// The number of wagons is the smaller of power and platform. Advanced entries are used up first in
// their given order, and the default wagon fills what remains. The function is static, so no game
// has to boot.
TEST_P(TrainBuilderVehicleListTest, TheLocomotiveLeadsAdvancedWagonsThenBasicOnesUpToTheCountShown) {
    const VehicleCase& c = GetParam();
    Definitions::GameDefinitions definitions("test", CORVALE_FIXTURE_DEFINITIONS);
    Game::Presentation::TrainBuilder::TrainBuildingInstance instance;
    instance.SetLocomotive(Ids::LocomotiveReferenceId("ref"), Ids::LocomotiveId("loco_steam_1"), "loco_steam_asset");
    instance.MaxWagonCount = c.power;
    instance.DefaultWagonId = Ids::WagonId("hopper_basic_1");
    instance.DefaultWagonAsset = "hopper_basic_1_asset";
    for (const auto& [id, amount] : c.advanced)
        instance.AdvancedWagons.push_back(Game::Model::WagonDepot::WagonData{Ids::WagonId(id), amount});
    const auto vehicles = TrainBuilderManagerBehaviour::GetVehiclesForTrain(instance, c.platform, definitions);
    // Has to be fatal, as front() on an empty vector is undefined.
    ASSERT_FALSE(vehicles.empty());
    EXPECT_EQ(vehicles.front()->Id, "loco_steam_1");
    EXPECT_EQ(vehicles.front()->AssetName, "loco_steam_asset");
    std::vector<std::string> wagons;
    for (std::size_t i = 1; i < vehicles.size(); ++i) wagons.push_back(vehicles[i]->Id);
    EXPECT_EQ(wagons, c.wagons);
}

// Short names that let the expected lists below read like trains. The first is the default wagon
// the test sets; the other two come in only through advanced entries.
const std::string B = "hopper_basic_1";
const std::string L = "hopper_large";
const std::string M = "hopper_medium_a";

// With power 5 and platform 9, three large and four medium hoppers give three large and only two
// medium ones, the other two being cut off. With power 3, an entry of amount 0 adds nothing, one
// medium follows, and two basic wagons fill up to three.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrainBuilderVehicleListTest,
    ::testing::Values(VehicleCase{"PowerAboveThePlatformShowsThePlatform", 12, 9, {}, {B, B, B, B, B, B, B, B, B}},
                      VehicleCase{"PowerBelowThePlatformShowsThePower", 5, 9, {}, {B, B, B, B, B}},
                      VehicleCase{"NoPowerShowsThePlatform", 0, 3, {}, {B, B, B}},
                      VehicleCase{"AdvancedEntriesFillInOrderWithoutBasicOnes", 5, 9, {{"hopper_large", 3}, {"hopper_medium_a", 4}},
                                  {L, L, L, M, M}},
                      VehicleCase{"AnEmptyEntryIsSkipped", 3, 9, {{"hopper_large", 0}, {"hopper_medium_a", 1}}, {M, B, B}}),
    [](const ::testing::TestParamInfo<VehicleCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Content
