// A cargo and a passenger dispatch take the same steps: the train pays its fuel for the job, the
// load leaves the stock for the job, the train wears by the job's durability cost and its trip is
// scheduled from now.
#include <cstdint>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "Scripts/Game/Model/CargoJobDispatchingWizard/CargoJobDispatchingWizardCommands.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationCommands.h"
#include "Scripts/Game/Model/RollingStock/SecondHalfFixture.h"

namespace Game::Model::Testing {
namespace {

using namespace Identifiers;
using Json = Quarrowe::Common::Backend::Json;

// LoadJobs sets up a cargo and a passenger job with stock for both, and one typed test runs the
// same steps on either. CargoDispatch and PassengerDispatch supply what differs: the ids, the
// expected numbers, the durability lookup and the command to process. They are not derived from
// the fixture, so the members they call are made public here. The state is read before the
// dispatch, and the stock, the job, the train and its route are compared with it afterwards.
class JobDispatchFixture : public SecondHalfTest {
public:
    // Both jobs open with a durability cost of 2; the cargo one costs 9 fuel, the passenger one 3.
    void LoadJobs() {
        const Json jobs{
            {"Jobs",
             {{{"DefinitionId", "job_coal_1"},
               {"FuelCost", 9},
               {"DurabilityCost", 2},
               {"MaterialProgress", {{"DefinitionId", "coal"}, {"TotalAmount", 100}, {"CurrentAmount", 100}}}},
              {{"DefinitionId", "job_passengers"},
               {"FuelCost", 3},
               {"DurabilityCost", 2},
               {"MaterialProgress", {{"DefinitionId", "passenger"}, {"TotalAmount", 30}, {"CurrentAmount", 30}}}}}}};
        // The train starts at its full durability of 12, with regeneration counted from the start
        // time. The clock does not move in the test, so the fall to 10 is due to the dispatch
        // alone.
        const Json train{{"Reference", "pt_ref_1"},
                         {"DefinitionId", "pt_steam_1"},
                         {"Level", 1},
                         {"Stats",
                          {{"PassengerCapacity", {{"Capacity", 50}, {"Level", 1}}},
                           {"Durability", {{"Durability", 12}, {"Level", 1}}},
                           {"Speed", {{"Speed", 30}, {"Level", 1}}},
                           {"FuelEfficiency", {{"FuelEfficiency", 1}, {"Level", 1}}}}},
                         {"PassengersAmount", 0},
                         {"Durability", 12},
                         {"DurabilityRegeneratedAt", Iso(Start())},
                         {"EraDefinitionId", "era_1"},
                         {"WasSpedUp", false},
                         {"StatDefinitionId", "pt_stat_era_1_1"}};
        const Json trains{{"PassengerTrains", Json::array({train})}, {"UnassignedPassengerTrains", Json::array()}};
        const Json station{{"LevelDefinitionId", 1},
                           {"Capacity", 0},
                           {"PassengersRegeneratedAt", Iso(Start())},
                           {"UpgradeFinishedAt", "0001-01-01T00:00:00Z"},
                           {"Rails", {{{"Id", "platform_1"}, {"AvailableFrom", "2026-03-01T00:00:00Z"}}}}};
        LoadAll({{"job", jobs.dump()}, {"passenger_train", trains.dump()}, {"passenger_station", station.dump()}});
        // The stock is set after the load, so these amounts are the ones in force. Both loads
        // exceed the 30 that are dispatched and differ from each other, which makes taking the
        // wrong material visible.
        Economy().stock = {{"train_fuel", 20}, {"coal", 40}, {"passenger", 45}};
    }

    using SecondHalfTest::context;
    using SecondHalfTest::Economy;
    using SecondHalfTest::Jobs;
    using SecondHalfTest::Locomotives;
    using SecondHalfTest::PassengerTrains;
    using SecondHalfTest::Routes;
};

// The names in this struct are a contract with the typed test: PassengerDispatch must offer the
// same ones, or the test does not compile for it. The locomotive is not created by LoadJobs, so
// its reference has to match one that the base fixture loads by default.
struct CargoDispatch {
    static constexpr const char* Job = "job_coal_1";
    static constexpr const char* Load = "coal";
    static constexpr std::int32_t Paid = 9 - 2; // the locomotive's fuel efficiency is 2
    // The job starts with 100 coal to deliver and the dispatch takes 30, so 70 remain.
    static constexpr std::int32_t JobLeft = 70;
    static constexpr TrainTypeEnum Type = TrainTypeEnum::Cargo;
    // The static inside the function is built on first use, which avoids depending on the order of
    // global initialisation and lets a reference be returned.
    static const LocomotiveReferenceId& Reference() {
        static const LocomotiveReferenceId reference("loco_ref_1");
        return reference;
    }
    // Looks the locomotive up again on each call, so the value after the dispatch is the model's
    // current one and not a saved copy.
    static std::int32_t Durability(JobDispatchFixture& test) {
        return test.Locomotives().RequireLocomotive(Reference()).Durability;
    }
    // The amount of 30 is repeated in the typed test's stock check and is behind JobLeft, so the
    // three must change together.
    static void Dispatch(JobDispatchFixture& test) {
        test.context->CommandProcessor().Process(CargoJobDispatchingWizard::CargoJobDispatchingWizardCompleteInput{
            JobId(Job),
            Reference(),
            ValueObjects::Material(MaterialId(Load), 30),
            {},
            WagonDefaultLevelId("hopper_level_1")});
    }
};

struct PassengerDispatch {
    static constexpr const char* Job = "job_passengers";
    static constexpr const char* Load = "passenger";
    static constexpr std::int32_t Paid = 3 - 1; // the train's fuel efficiency is 1
    // The load of 30 covers the whole job. The test still reads the job afterwards, so a job with
    // nothing left must stay in the model after the dispatch.
    static constexpr std::int32_t JobLeft = 0;
    static constexpr TrainTypeEnum Type = TrainTypeEnum::Passenger;
    static const PassengerTrainReferenceId& Reference() {
        static const PassengerTrainReferenceId reference("pt_ref_1");
        return reference;
    }
    static std::int32_t Durability(JobDispatchFixture& test) {
        return test.PassengerTrains().RequirePassengerTrain(Reference()).Durability;
    }
    // Unlike the cargo command, this one names no wagon: the job, the train and the load are
    // enough.
    static void Dispatch(JobDispatchFixture& test) {
        test.context->CommandProcessor().Process(PassengerStation::PassengerJobDispatchingWizardCompleteInput{
            JobId(Job), Reference(), ValueObjects::Material(MaterialId(Load), 30)});
    }
};

template <class Member>
class JobDispatchTest : public JobDispatchFixture {};

using DispatchMembers = ::testing::Types<CargoDispatch, PassengerDispatch>;
// The types are listed through an alias because the comma between them would split the macro's
// argument. The suite has to be declared before the first typed test that uses it.
TYPED_TEST_SUITE(JobDispatchTest, DispatchMembers);

// The base class depends on the template parameter, so inherited members are reached through
// this-> and would not be found by their bare names.
TYPED_TEST(JobDispatchTest, PaysTheFuelLoadsTheJobWearsTheTrainAndSchedulesItsTrip) {
    this->LoadJobs();
    // Both values are taken before the dispatch, since the expected ones are differences: the
    // cargo and passenger trains need not start with the same durability.
    const std::int32_t durability = TypeParam::Durability(*this);
    const std::int32_t stock = this->Economy().Amount(TypeParam::Load);

    TypeParam::Dispatch(*this);

    // Fuel efficiency is taken off the job's cost: cargo pays 9 - 2 = 7 and leaves 13 of 20,
    // passengers pay 3 - 1 = 2 and leave 18.
    EXPECT_EQ(this->Economy().Amount("train_fuel"), 20 - TypeParam::Paid);
    // Coal falls from 40 to 10 and passengers from 45 to 15.
    EXPECT_EQ(this->Economy().Amount(TypeParam::Load), stock - 30);
    EXPECT_EQ(this->Jobs().GetJobData(JobId(TypeParam::Job))->MaterialProgress.CurrentAmount, TypeParam::JobLeft);
    EXPECT_EQ(TypeParam::Durability(*this), durability - 2) << "no boost: the job's durability cost";
    const auto* route = this->Routes().GetTrainRouteByTrainReference(TypeParam::Reference());
    // Stops the test here if no trip was scheduled, because the lines below read through the
    // pointer.
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->TrainReference.TrainTypeEnum(), TypeParam::Type);
    EXPECT_EQ(route->JobDefinitionId, JobId(TypeParam::Job));
    // The clock has not moved since the start, so leaving now means leaving at the start time.
    EXPECT_EQ(route->Schedule.DepartureAt, this->Start());
}

} // namespace
} // namespace Game::Model::Testing
