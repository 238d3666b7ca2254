// The main rails and their queue in a whole station over the real definitions and rolling-stock
// models: trains are brought in by the once-a-second tick on the application's scheduler, drive
// in over the path graph and leave through end points.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardMainRailsManager.h"
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardMainRailsPriorityManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardStationFixture.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainMarkerManager.h"

namespace TrainyardTests {
namespace {

using Game::Presentation::TrainAI::MainRailPriorityData;
using Game::Presentation::TrainAI::TrainyardMainRailsManager;
using Game::Presentation::TrainAI::TrainyardMainRailsPriorityManager;
using MegaJobData = Game::Model::MegaJob::LocomotiveMegaJobSessionData::LocomotiveMegaJobData;

// ---- The priorities ---------------------------------------------------------------------------------

struct PrioritySettingCase {
    // Fields separated by semicolons, in the order of the five numbers below: fuel, daily reward,
    // finished mega job, offer, mega job to do.
    const char* setting;
    int fuel, dailyReward, megaJobDone, offer, megaJobTodo;
};

class MainRailsPrioritySettingTest : public ::testing::TestWithParam<PrioritySettingCase> {};

TEST_P(MainRailsPrioritySettingTest, EachFieldPresentReplacesItsDefault) {
    const PrioritySettingCase& c = GetParam();
    // The setting is parsed in the constructor, so the getters can be compared straight away
    // without feeding the manager an entry.
    const TrainyardMainRailsPriorityManager manager(c.setting);
    EXPECT_EQ(manager.FuelPriority(), c.fuel);
    EXPECT_EQ(manager.DailyRewardPriority(), c.dailyReward);
    EXPECT_EQ(manager.NextMegaJobDone(), c.megaJobDone);
    EXPECT_EQ(manager.NextOffer(), c.offer);
    EXPECT_EQ(manager.NextMegaJobTodo(), c.megaJobTodo);
}

// The empty setting shows the five defaults. In "x;;7;-3" the unreadable first field and the empty
// second keep 5000 and 2000, 7 and the negative -3 are taken as they are, and the missing fifth
// stays 0. A zero, as in "6000;0;4000", counts as a value and replaces 2000, and a sixth field is
// ignored.
INSTANTIATE_TEST_SUITE_P(Settings, MainRailsPrioritySettingTest,
                         ::testing::Values(PrioritySettingCase{"", 5000, 2000, 3000, 1000, 0},
                                           PrioritySettingCase{"6000;0;4000", 6000, 0, 4000, 1000, 0},
                                           PrioritySettingCase{"1;2;3;4;5;6", 1, 2, 3, 4, 5},
                                           PrioritySettingCase{"x;;7;-3", 5000, 2000, 7, -3, 0}));

// An offer entry is one with neither the fuel flag nor a mega job. Its priority is written
// directly, so a test chooses the exact number the queue sorts by instead of taking one from the
// priority manager's counters.
std::shared_ptr<MainRailPriorityData> OfferEntry(int pack, int priority = 0) {
    auto entry = std::make_shared<MainRailPriorityData>(false, nullptr, "loco_steam_1", "loco_steam_asset",
                                                        Ids::SpecialOfferId("offer_" + std::to_string(pack)),
                                                        Ids::SpecialOfferPackId(pack));
    entry->Priority = priority;
    return entry;
}

// The finish time alone decides the kind of the entry: MinValue stands for a mega job still to do,
// and a real date for a finished one. Leaving the argument out therefore gives the low-priority
// kind.
std::shared_ptr<MegaJobData> MegaJob(const std::string& id, System::DateTime finishedAt = System::DateTime::MinValue) {
    auto megaJob = std::make_shared<MegaJobData>();
    megaJob->DefinitionId = Ids::MegaJobIdentifiers::LocomotiveMegaJobId(id);
    megaJob->FinishedAt = finishedAt;
    return megaJob;
}

// The kinds are mixed on purpose: a finished job gets 3000, one to do gets 0, and the next
// finished one still gets 3001, so each of these kinds has its own counter. Fuel does not count
// on, and two fuel entries both get 5000.
TEST(MainRailsPriority, EachKindCountsOnFromItsFirstPriority) {
    TrainyardMainRailsPriorityManager manager("");
    // The entry is taken by value so that a temporary made in the call stays alive until its
    // priority has been read.
    const auto priorityOf = [&](std::shared_ptr<MainRailPriorityData> entry) {
        return manager.CalculateAndSetPriority(*entry).Priority;
    };
    const auto done = System::DateTime(2026, 1, 1, 0, 0, 0, System::DateTimeKind::Utc);
    const auto megaJobEntry = [](std::shared_ptr<MegaJobData> megaJob) {
        return std::make_shared<MainRailPriorityData>(false, std::move(megaJob), "", "", Ids::SpecialOfferId(),
                                                      Ids::SpecialOfferPackId());
    };
    const auto fuel = [] {
        return std::make_shared<MainRailPriorityData>(true, nullptr, "", "", Ids::SpecialOfferId(),
                                                      Ids::SpecialOfferPackId());
    };
    EXPECT_EQ(priorityOf(OfferEntry(1)), 1000);
    EXPECT_EQ(priorityOf(OfferEntry(2)), 1001);
    EXPECT_EQ(priorityOf(megaJobEntry(MegaJob("mega_job_1", done))), 3000);
    EXPECT_EQ(priorityOf(megaJobEntry(MegaJob("mega_job_2"))), 0);
    EXPECT_EQ(priorityOf(megaJobEntry(MegaJob("mega_job_3", done))), 3001);
    EXPECT_EQ(priorityOf(megaJobEntry(MegaJob("mega_job_4"))), 1);
    EXPECT_EQ(priorityOf(fuel()), 5000);
    EXPECT_EQ(priorityOf(fuel()), 5000);
}

// Zero is also a real priority, the one the first mega job to do receives. The null train is what
// tells an empty list apart from a lowest train of priority 0, so a caller has to look at the
// train and not only at the number.
TEST(MainRailsPriority, NoTrainsGiveZeroAndNoCandidate) {
    const auto [priority, train] = TrainyardMainRailsPriorityManager::GetMinPriorityOfTrains({});
    EXPECT_EQ(priority, 0);
    EXPECT_EQ(train, nullptr);
}

// ---- The station ------------------------------------------------------------------------------------

// A fuel station whose level, waiting fuel and time to the next refuel a test sets; its level row
// names a locomotive and a wagon of the definitions for the fuel train.
struct FuelStation final : Game::Model::FuelStation::IFuelStationModel {
    // With level 0 the fuel rail stays locked and no fuel train comes, which is what tests about
    // offers and mega jobs want. Fuel tests raise the level to 1 before they start the station.
    int level = 0, waiting = 0;
    // A fixed value that does not run down while the test steps time: whoever asks gets the same
    // number of seconds, whenever it asks.
    double secondsToRefuel = 600.0;
    int left = 0;
    // Built once for each fixture object, and handed out whatever the level is, so raising the
    // level needs no second step to supply the ids for the fuel train.
    std::shared_ptr<Definitions::FuelStationLevelDefinition> row = [] {
        auto made = std::make_shared<Definitions::FuelStationLevelDefinition>();
        made->Level = 1;
        made->FuelLocomotiveId = "loco_steam_1";
        made->FuelWagonId = "hopper_basic_1";
        return made;
    }();
    int Level() const override { return level; }
    int StationTotalCapacity() const override { return 100; }
    // This is the waiting fuel: above zero at the start of the station, the fuel train is already
    // there, and at zero it comes with a refuel event.
    int StationAvailableCapacity() const override { return waiting; }
    int WarehouseStoredFuel() const override { return 0; }
    int WarehouseTotalCapacity() const override { return 0; }
    LevelRow LevelDefinition() const override { return row; }
    LevelRow NextLevelDefinition() const override { return nullptr; }
    System::DateTime NextRefuelAt() const override { return {}; }
    System::TimeSpan TimeLeftToNextRefuel() const override { return System::TimeSpan::FromSeconds(secondsToRefuel); }
    System::DateTime UpgradeFinishedAt() const override { return {}; }
    bool CanUpgrade() const override { return false; }
    bool IsUpgrading() const override { return false; }
    bool CanFinishUpgrade() const override { return false; }
    void FinishUpgrade() override {}
    bool TrainShouldLeaveFuelStation() const override { return false; }
    void SetTrainLeftFuelStation() override { ++left; }
    float GetSecondsToFullRefuel() const override { return -1; }
    float GetRefuelIntervalDuration() const override { return 0; }
    bool HasAnotherLevel() const override { return false; }
    int GetWagonCount() const override { return 1; }
    bool StationCapacityIsFull() const override { return false; }
};

// The station's yard with two main lines beside it. Main line 0 (z = -20): "mentry_0" (an Offer
// start point) at x = 0, the main rail "main_0" (rail "0", entered from "mentry_0") at 100 and its
// end point "mend_0" at 200. Main line 1 (z = -40): "fentry" at 0, the fuel rail "fuel" (entered
// from "fentry") at 60, the main rail "main_1" (rail "1", behind the fuel rail) at 120 and "mend_1"
// at 200.
class MainRailsTest : public TrainyardStationTest {
protected:
    void SetUp() override {
        TrainyardStationTest::SetUp();
        LoadRoad({{"locomotive", Locomotives(1, true)}});
        WireStationServices();
        services.FuelStationModel = &fuelStation;
        // One main rail is the default, so that two entries have to compete for it. A test that
        // needs none or two changes this before it calls StartMainRails.
        crane.mainRails = 1;
    }

    // Adds to the ordinary yard instead of replacing it, so the rails of the base fixture stay in
    // the graph beside the two main lines.
    static Game::Model::Trainyard::TrainyardDescription MainYard() {
        using T = RailPointTypeEnum;
        using C = Game::Model::Trainyard::RailPointCategoryEnum;
        Game::Model::Trainyard::TrainyardDescription yard = Yard();
        const auto line = [&](float z) {
            Game::Model::Trainyard::RailroadScenePath path;
            // Gives 101 path points from 0 to 200 in steps of 2. The x of each rail point below
            // (0, 60, 100, 120 and 200) is even, so each of them lies exactly on a point of its
            // line.
            for (int x = 0; x <= 200; x += 2) path.RailroadPath.emplace_back(static_cast<float>(x), 0.0f, z);
            yard.RailroadScenePaths.push_back(path);
        };
        // The last argument names the point from which this one is entered. It stays empty for
        // start and end points, which have nothing to be entered from.
        const auto point = [&](std::string id, T type, C category, std::string railId, float x, float z,
                               std::string connected = {}) {
            Game::Model::Trainyard::RailPointDescription description;
            description.Id = std::move(id);
            description.RailPointType = type;
            description.RailPointCategory = category;
            description.RailId = std::move(railId);
            description.Position = Engine::Vector3(x, 0.0f, z);
            description.ConnectedActionRailPoint = std::move(connected);
            yard.RailPoints.push_back(description);
        };
        line(-20.0f);
        point("mentry_0", T::Start, C::Offer, "0", 0.0f, -20.0f);
        point("main_0", T::Unload, C::Offer, "0", 100.0f, -20.0f, "mentry_0");
        point("mend_0", T::End, C::Offer, "0", 200.0f, -20.0f);
        line(-40.0f);
        point("fentry", T::Start, C::Fuel, "fuel", 0.0f, -40.0f);
        point("fuel", T::Unload, C::Fuel, "fuel", 60.0f, -40.0f, "fentry");
        // Connected to the fuel rail and not to "fentry": a train for this rail has to pass the
        // fuel rail first, and a fuel train needs this rail clear to reach "mend_1". The tests
        // about fuel trains depend on this order along the line.
        point("main_1", T::Unload, C::Offer, "1", 120.0f, -40.0f, "fuel");
        point("mend_1", T::End, C::Offer, "1", 200.0f, -40.0f);
        // A point has to be named in the list of its role as well as described above, so a new
        // rail point needs both entries.
        for (const char* id : {"mentry_0", "fentry"}) yard.StartPoints.push_back(id);
        for (const char* id : {"main_0", "fuel", "main_1"}) yard.UnloadPoints.push_back(id);
        for (const char* id : {"mend_0", "mend_1"}) yard.EndPoints.push_back(id);
        return yard;
    }

    // As StartStation, over the main yard; the main lines' start and end points (which no crane
    // level unlocks) are open before the scene starts.
    void StartMainRails() {
        stationObject = Engine::SceneObject::Create("Station");
        // The object stays inactive until the component has its description, models, managers and
        // services, because activating it sets the station going with whatever it has by then.
        stationObject->SetActive(false);
        station = stationObject->AddComponent<Game::Presentation::TrainAI::TrainyardStation>();
        station->SetDescription(MainYard());
        station->SetModels(&crane, &passengerRails, &fuelStation);
        station->SetManagers(&trainyard, &builder);
        station->SetServices(&services);
        stationObject->SetActive(true);
        // Has to come after the activation, which creates the points that At finds, and before the
        // first frame.
        for (const char* id : {"mentry_0", "fentry", "mend_0", "mend_1"}) At(id)->SetLockedByBuildingLevel(false);
        RunFrame();
        // A fatal assertion in a helper returns only from the helper, so the test itself would run
        // on after a failure here.
        ASSERT_NE(station->MainRailsManager(), nullptr);
    }
    // Valid only after StartMainRails, since it dereferences the manager without a check.
    TrainyardMainRailsManager& Main() { return *station->MainRailsManager(); }

    // The entry's train on the main rails, or null.
    TrainyardTrain* TrainOf(const std::shared_ptr<MainRailPriorityData>& entry) {
        // Compares the pointers of the entries and not their ids or priorities, so a test has to
        // keep the very entry it queued. The null check skips references whose train has already
        // been destroyed.
        for (const auto& train : Main().SpawnedTrains()) {
            if (train.Get() != nullptr && train->MainRailsPriority == entry) return train.Get();
        }
        return nullptr;
    }
    // Also goes by identity, so a displaced entry counts as back only if the same object returns
    // to the queue.
    bool Queued(const std::shared_ptr<MainRailPriorityData>& entry) {
        for (const auto& queued : Main().PriorityQueue()) {
            if (queued == entry) return true;
        }
        return false;
    }
    // The train stands on its main rail once its convoy is on the station.
    bool Stands(const std::shared_ptr<MainRailPriorityData>& entry, float seconds = 30.0f) {
        return StepUntil(
            [&] {
                // Looked up again on each step, because the train of an entry does not exist until
                // a tick brings it in, and for a mega job it is replaced by another one on the
                // way.
                TrainyardTrain* train = TrainOf(entry);
                return train != nullptr && train->ConvoyState() == VehicleState::OnStation;
            },
            seconds);
    }

    FuelStation fuelStation;
};

TEST_F(MainRailsTest, OnlyTheUnlockedOfferRailsAreMainRails) {
    // The start and end points of the main lines have the offer category too, yet only the two
    // unload points are expected in the list.
    crane.mainRails = 2;
    StartMainRails();
    ASSERT_EQ(Main().OfferRailPoints().size(), 2u);
    EXPECT_EQ(Main().OfferRailPoints()[0], At("main_0"));
    EXPECT_EQ(Main().OfferRailPoints()[1], At("main_1"));
    // The rail behind the locked fuel rail counts as available.
    EXPECT_EQ(Main().GetAvailableRailPoints().size(), 2u);
}

TEST_F(MainRailsTest, TheTickBringsTheQueueInOnceASecondFromOneSecondAfterTheStart) {
    StartMainRails();
    const auto entry = OfferEntry(1, 1000);
    Main().AddDataToPriorityQueue(entry);
    // The two waits lie on either side of the first tick: at 0.9 s the entry is still queued, and
    // at 1.1 s the tick at 1 s has taken it out and made its train.
    Seconds(0.9f);
    EXPECT_TRUE(Queued(entry));
    EXPECT_EQ(TrainOf(entry), nullptr);
    Seconds(0.2f);
    EXPECT_FALSE(Queued(entry));
    ASSERT_NE(TrainOf(entry), nullptr);
    EXPECT_EQ(PathOf(TrainOf(entry)), (std::vector<std::string>{"mentry_0", "main_0"}));
    EXPECT_TRUE(Stands(entry));
    EXPECT_TRUE(At("main_0")->IsOccupied());
}

TEST_F(MainRailsTest, TwoTrainsDueAtOnceTakeOneMainRailOneAfterTheOther) {
    StartMainRails();
    const auto low = OfferEntry(1, 1000);
    const auto high = OfferEntry(2, 1001);
    Main().AddDataToPriorityQueue(low);
    Main().AddDataToPriorityQueue(high);
    // The higher priority goes to the front although it was added last, so the order of adding
    // does not decide who comes in first.
    ASSERT_EQ(Main().PriorityQueue().front(), high);
    // Just past the first tick, so exactly one round of spawning has run when the rail is checked.
    Seconds(1.05f);
    // The higher one takes the one main rail; the lower one, below every standing train, waits.
    ASSERT_NE(TrainOf(high), nullptr);
    EXPECT_EQ(TrainOf(low), nullptr);
    EXPECT_TRUE(Queued(low));
    EXPECT_TRUE(Stands(high));
    // Three more ticks pass without a change: 1000 is below the standing 1001, so the waiting
    // entry displaces nothing however often it is looked at.
    Seconds(3.0f);
    EXPECT_TRUE(Queued(low));
    // Once the first has left and been removed, the rail is free for the second.
    Main().SendTrainOutOfTrainyard(TrainOf(high));
    // The flag marks an entry that queues again once its train is gone. Cleared here, the entry
    // with 1001 does not come back to compete with the one waiting at 1000 for the freed rail.
    high->SentBackToQueue = false;
    ASSERT_TRUE(StepUntil([&] { return TrainOf(low) != nullptr; }, 60.0f));
    EXPECT_FALSE(At("main_0")->IsOccupiedBy(TrainOf(high) != nullptr ? TrainOf(high)->ConvoyData()->ConvoyHash : ""));
    EXPECT_TRUE(Stands(low));
}

// A train of the first priority stands on the only main rail; then an entry of the second priority
// comes, and either displaces it or waits.
struct DisplacementCase {
    const char* name;
    int standing;
    int coming;
    // Such a train still occupies the rail but is no longer a candidate for displacement.
    bool standingOnWayOut;
    bool displaces;
};

// The fixture is already a gtest test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MainRailsDisplacementTest : public MainRailsTest, public ::testing::WithParamInterface<DisplacementCase> {};

TEST_P(MainRailsDisplacementTest, AnEntryNotBelowTheLowestStandingTrainTakesItsRail) {
    const DisplacementCase& c = GetParam();
    StartMainRails();
    const auto standing = OfferEntry(1, c.standing);
    Main().AddDataToPriorityQueue(standing);
    ASSERT_TRUE(Stands(standing));
    TrainyardTrain* first = TrainOf(standing);
    if (c.standingOnWayOut) {
        // On its way out without an entry to return: it never comes back.
        first->MainRailsPriority = nullptr;
        Main().SendTrainOutOfTrainyard(first);
        first->MainRailsPriority = standing;
        standing->SentBackToQueue = false;
        // Still on the rail when the entry comes.
        At("main_0")->OccupyBy(first->ConvoyData()->ConvoyHash);
    }
    ASSERT_TRUE(At("main_0")->IsOccupied()) << c.name;
    const auto coming = OfferEntry(2, c.coming);
    Main().AddDataToPriorityQueue(coming);
    // Runs the spawning round directly instead of waiting for the tick, so the outcome can be
    // checked before the trains have moved any further.
    Main().CheckTrainsToSpawnAtStart();
    if (!c.displaces) {
        EXPECT_TRUE(Queued(coming)) << c.name;
        EXPECT_EQ(TrainOf(coming), nullptr) << c.name;
        return;
    }
    // The new train exists at once, while the displaced one is still driving out; it does not wait
    // for the other to be removed.
    ASSERT_NE(TrainOf(coming), nullptr) << c.name;
    EXPECT_FALSE(Queued(coming)) << c.name;
    EXPECT_EQ(PathOf(TrainOf(coming)), (std::vector<std::string>{"mentry_0", "main_0"})) << c.name;
    EXPECT_TRUE(standing->SentBackToQueue) << c.name;
    // The displaced train drives out and, once removed at its end point, queues again with its
    // old priority.
    ASSERT_TRUE(StepUntil([&] { return Queued(standing); }, 60.0f)) << c.name;
    EXPECT_EQ(standing->Priority, c.standing) << c.name;
    EXPECT_EQ(TrainOf(standing), nullptr) << c.name;
}

// Traced by numbers: 1005 is not below 4 and displaces, 1000 against 1000 displaces because a tie
// is enough, and 1000 against 1001 waits. In the last case 4000 is far above 0 and still waits,
// since no standing train is left to send out.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainRailsDisplacementTest,
    ::testing::Values(DisplacementCase{"offer over a mega job to do", 4, 1005, false, true},
                      DisplacementCase{"equal priority", 1000, 1000, false, true},
                      DisplacementCase{"lower priority", 1001, 1000, false, false},
                      DisplacementCase{"every standing train on its way out", 0, 4000, true, false}),
    [](const ::testing::TestParamInfo<DisplacementCase>& info) {
        std::string name = info.param.name;
        // A gtest parameter name may not contain spaces, so "equal priority" becomes
        // "equal_priority".
        for (char& ch : name) {
            if (ch == ' ') ch = '_';
        }
        return name;
    });

TEST_F(MainRailsTest, WithoutAMainRailAnEntryWaitsWhateverItsPriority) {
    crane.mainRails = 0;
    StartMainRails();
    // Without any train the lowest priority is reported as 0, which an entry of priority 0 is not
    // below. It must wait all the same, since there is no train to displace and no rail to take;
    // the -1 covers the other side of that comparison.
    const auto zero = OfferEntry(1, 0);
    const auto negative = OfferEntry(2, -1);
    Main().AddDataToPriorityQueue(zero);
    Main().AddDataToPriorityQueue(negative);
    // Covers the ticks at 1 s and 2 s, so waiting is not just a matter of the first round.
    Seconds(2.05f);
    EXPECT_EQ(Main().PriorityQueue().size(), 2u);
    EXPECT_TRUE(Main().SpawnedTrains().empty());
}

TEST_F(MainRailsTest, TheFuelTrainStandsOnItsRailFromTheStartWhenFuelIsWaiting) {
    fuelStation.level = 1;
    fuelStation.waiting = 10;
    StartMainRails();
    TrainyardTrain* fuel = Main().FuelTrain();
    ASSERT_NE(fuel, nullptr);
    EXPECT_TRUE(fuel->IsFuelTrain());
    EXPECT_EQ(PathOf(fuel), (std::vector<std::string>{"fentry", "fuel"}));
    // 1.0 is the far end of its path, so the train is placed standing at the rail instead of
    // driving in from "fentry".
    EXPECT_EQ(fuel->ConvoyData()->StartPositionPercentage, 1.0f);
    EXPECT_TRUE(At("fuel")->IsOccupied());
    EXPECT_FALSE(At("fuel")->LockedByBuildingLevel());
}

TEST_F(MainRailsTest, WithoutWaitingFuelNoFuelTrainComesUntilARefuel) {
    fuelStation.level = 1;
    StartMainRails();
    // Two ticks pass first, to show that the tick alone brings in no fuel train while the station
    // has no fuel.
    Seconds(2.05f);
    EXPECT_EQ(Main().FuelTrain(), nullptr);
    services.EventAggregator->Trigger(Game::Model::FuelStation::FuelStationEvents::FuelStationRefuelEvent{});
    // A refuel brings it in at once, at the start of the fuel rail.
    TrainyardTrain* fuel = Main().FuelTrain();
    ASSERT_NE(fuel, nullptr);
    EXPECT_EQ(fuel->ConvoyData()->StartPositionPercentage, 0.01f);
    // The refuel creates the train directly and leaves nothing in the queue, unlike an upgrade,
    // which queues an entry of priority 5000 for the next tick.
    EXPECT_TRUE(Main().PriorityQueue().empty());
}

TEST_F(MainRailsTest, AFuelEntryComesInEvenOverFullRailsAndSendsOutTheTrainBehindTheFuelRail) {
    fuelStation.level = 1;
    crane.mainRails = 2;
    StartMainRails();
    // The higher takes the first free main rail, the other the one behind the fuel rail.
    const auto first = OfferEntry(1, 1001);
    const auto behindFuel = OfferEntry(2, 1000);
    Main().AddDataToPriorityQueue(first);
    Main().AddDataToPriorityQueue(behindFuel);
    ASSERT_TRUE(Stands(first));
    ASSERT_TRUE(Stands(behindFuel));
    // Pins down which rail each train took, because the outcome depends on the second train
    // standing between the fuel rail and its end point.
    ASSERT_EQ(TrainOf(behindFuel)->NavigationManager()->CurrentRailPoint(), At("main_1"));
    services.EventAggregator->Trigger(Game::Model::FuelStation::FuelStationEvents::FuelStationUpgradedEvent{});
    EXPECT_EQ(Main().PriorityQueue().front()->Priority, 5000);
    // One second holds exactly one tick, enough to bring in the queued fuel entry although both
    // main rails are taken.
    Seconds(1.0f);
    ASSERT_NE(Main().FuelTrain(), nullptr);
    EXPECT_TRUE(behindFuel->SentBackToQueue);
    EXPECT_FALSE(first->SentBackToQueue);
    EXPECT_EQ(TrainOf(first)->NavigationManager()->CurrentRailPoint(), At("main_0"));
}

TEST_F(MainRailsTest, ASecondRefuelReplacesTheFuelTrainWhichLeavesThroughAnEndPoint) {
    fuelStation.level = 1;
    fuelStation.waiting = 10;
    StartMainRails();
    TrainyardTrain* old = Main().FuelTrain();
    ASSERT_TRUE(StepUntil([&] { return old->ConvoyState() == VehicleState::OnStation; }));
    // Shown by hand so that the later check proves the marker was taken away on leaving, and not
    // merely that it had never been shown.
    old->MarkerManager()->ShowFuelMarker();
    services.EventAggregator->Trigger(Game::Model::FuelStation::FuelStationEvents::FuelStationRefuelEvent{});
    ASSERT_NE(Main().FuelTrain(), nullptr);
    EXPECT_NE(Main().FuelTrain(), old);
    // The replaced train is kept apart until it is removed, so both exist for a while. The raw
    // pointer may be used only as long as OldFuelTrain still returns it.
    EXPECT_EQ(Main().OldFuelTrain(), old);
    Seconds(1.05f);
    EXPECT_FALSE(old->MarkerManager()->IsFuelMarkerShown());
    EXPECT_EQ(PathOf(old).back(), "mend_1");
    ASSERT_TRUE(StepUntil([&] { return Main().OldFuelTrain() == nullptr; }, 60.0f));
    EXPECT_NE(Main().FuelTrain(), nullptr);
}

TEST_F(MainRailsTest, TheFuelMarkerShowsASecondAfterTheNextRefuelWhenNothingIsWaiting) {
    fuelStation.level = 1;
    fuelStation.secondsToRefuel = 5.0;
    StartMainRails();
    services.EventAggregator->Trigger(Game::Model::FuelStation::FuelStationEvents::FuelStationRefuelEvent{});
    TrainyardTrain* fuel = Main().FuelTrain();
    ASSERT_NE(fuel, nullptr);
    ASSERT_TRUE(StepUntil([&] { return fuel->ConvoyState() == VehicleState::OnStation; }, 60.0f));
    EXPECT_FALSE(fuel->MarkerManager()->IsFuelMarkerShown());
    // The wait is 5 s to the refuel plus 1 s, counted from the arrival: at 5.5 s the marker is
    // still hidden, and at 6.5 s it is shown.
    Seconds(5.5f);
    EXPECT_FALSE(fuel->MarkerManager()->IsFuelMarkerShown());
    Seconds(1.0f);
    EXPECT_TRUE(fuel->MarkerManager()->IsFuelMarkerShown());
}

TEST_F(MainRailsTest, AMegaJobToDoDrivesInBehindTheShuntingLocomotiveWhichLeavesItsWagons) {
    StartMainRails();
    // No finish time is given, so this is a job to do, the kind that is brought in by the shunting
    // locomotive.
    Main().AddMegaJobToPriorityQueue(MegaJob("mega_job_1"));
    const auto entry = Main().PriorityQueue().front();
    EXPECT_TRUE(station->IsMegaJobWaitingForRail(entry->MegaJobData->DefinitionId));
    Seconds(1.05f);
    TrainyardTrain* shunter = TrainOf(entry);
    ASSERT_NE(shunter, nullptr);
    // The reference turns false when the train is destroyed, which the raw pointer cannot tell;
    // the wait for the removal below relies on it.
    const Engine::Ref<TrainyardTrain> shunterRef(shunter);
    EXPECT_FALSE(station->IsMegaJobWaitingForRail(entry->MegaJobData->DefinitionId));
    // The path runs on past the main rail to the end point, since the locomotive does not stay. An
    // offer train's path ends at "main_0".
    EXPECT_EQ(PathOf(shunter), (std::vector<std::string>{"mentry_0", "main_0", "mend_0"}));
    EXPECT_EQ(shunter->ConvoyData()->VehiclesAssetData.front()->Id, TrainyardMainRailsManager::ShuntingLocomotiveAsset);
    // At the rail the wagons stay with the entry; the locomotive drives on and is removed.
    ASSERT_TRUE(StepUntil([&] {
        // The entry first belongs to the shunting train and passes to a new train at the rail, so
        // a different pointer for the same entry marks the moment of uncoupling.
        TrainyardTrain* wagons = TrainOf(entry);
        return wagons != nullptr && wagons != shunter;
    }, 60.0f));
    TrainyardTrain* wagons = TrainOf(entry);
    EXPECT_EQ(wagons->MegaJobData(), entry->MegaJobData);
    EXPECT_EQ(station->GetMegaJobTrain(entry->MegaJobData->DefinitionId), wagons);
    // The leaving locomotive must have given up both the job and the entry, or its removal would
    // concern the wagons that stay behind.
    EXPECT_EQ(shunter->MegaJobData(), nullptr);
    EXPECT_EQ(shunter->MainRailsPriority, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !shunterRef; }, 60.0f));
    EXPECT_TRUE(At("main_0")->IsOccupied());
    EXPECT_TRUE(StepUntil([&] { return station->IsMegaJobAtUnloadPoint(entry->MegaJobData->DefinitionId); }));
}

TEST_F(MainRailsTest, WhileAMegaJobIsBuiltNoQueuedTrainComesIn) {
    // With two main rails unlocked, a lack of rails is not what keeps the entry waiting.
    crane.mainRails = 2;
    StartMainRails();
    services.EventAggregator->Trigger(Game::Model::MegaJob::LocomotiveMegaJobEvents::StartedMegaJobEvent{
        nullptr, At("main_0")});
    EXPECT_TRUE(Main().MegaJobBuildingActive());
    const auto entry = OfferEntry(1, 1000);
    Main().AddDataToPriorityQueue(entry);
    Seconds(2.05f);
    EXPECT_TRUE(Queued(entry));
    services.EventAggregator->Trigger(Game::Model::MegaJob::LocomotiveMegaJobEvents::DispatchMegaJobEvent{});
    // Dispatching lifts the block but spawns nothing by itself in this check; the entry comes in
    // with the tick that falls within this second.
    Seconds(1.0f);
    EXPECT_FALSE(Queued(entry));
    EXPECT_NE(TrainOf(entry), nullptr);
}

} // namespace
} // namespace TrainyardTests
