// The test backend books the trainyard's trips in the player's state as the client sends them, over
// loopback with every play installed on the fixture data: a cargo job sent, unloaded, claimed and
// its train taken apart survives in the initial data a restarted client reads; a command it cannot
// book is refused whole and changes nothing.
#include <string>

#include <gtest/gtest.h>

#include "TestBackendLoopback.h"

namespace System::Net::Http {
namespace {

const Json& SendCoal() {
    static const Json command = Command("CargoJobDispatchingWizard:Complete",
                                        {{"JobDefinitionId", "job_coal_1"},
                                         {"LocomotiveReference", "loco_ref_idle"},
                                         {"Material", {{"DefinitionId", "coal"}, {"Amount", 20}}},
                                         {"WagonsData", Json::array()},
                                         {"WagonDefaultLevelId", "hopper_level_1"}});
    return command;
}

class TestBackendJobTest : public TestBackendLoopbackTest {};

TEST_F(TestBackendJobTest, ACargoJobSentIsKeptWithItsRouteFuelAndCoalUntilItsClaimAndItsTrainIsTakenApart) {
    const Json before = Served();
    ASSERT_EQ(Amount(before, "coal"), 20);
    ASSERT_EQ(Amount(before, "train_fuel"), 50);

    const Json sent = Send({Command("CargoJobDispatchingWizard:SetupJobDefinition", {{"JobDefinitionId", "job_coal_1"}}),
                            SendCoal()});
    ASSERT_EQ(sent["Success"], true) << sent.dump();
    const Json route = ServerCommand(sent, "TrainRoute:Schedule");
    ASSERT_FALSE(route.is_null()) << sent.dump();
    ASSERT_FALSE(ServerCommand(sent, "TrainCargo:Load").is_null());

    // A client started now reads the trip as the backend answered it: the route, the cargo, the
    // locomotive on its job, the coal loaded and the trip's one fuel spent.
    const Json trip = Served();
    EXPECT_EQ(Amount(trip, "coal"), 0);
    EXPECT_EQ(Amount(trip, "train_fuel"), 49);
    const Json kept = BlockOf(trip, "train_route")["TrainRoutes"];
    ASSERT_EQ(kept.size(), 3u) << "the two initial trains' and the sent one's";
    EXPECT_EQ(kept.back(), route["Data"]["TrainRoute"]);
    EXPECT_EQ(Find(BlockOf(trip, "train_cargo")["TrainCargos"], "Reference", "loco_ref_idle")["MaterialAmount"],
              (Json{{"DefinitionId", "coal"}, {"Amount", 20}}));
    const Json locomotive = Find(BlockOf(trip, "locomotive")["Locomotives"], "Reference", "loco_ref_idle");
    EXPECT_EQ(locomotive["JobDefinitionId"], "job_coal_1");
    EXPECT_EQ(locomotive["BasicWagonLevelDefinitionId"], "hopper_level_1");
    // Worn by the job's durability cost.
    EXPECT_EQ(locomotive["Durability"],
              Find(BlockOf(before, "locomotive")["Locomotives"], "Reference", "loco_ref_idle")["Durability"].get<int>() - 1);
    EXPECT_EQ(Find(BlockOf(trip, "job")["Jobs"], "DefinitionId", "job_coal_1")["MaterialProgress"]["CurrentAmount"], 0);
    // The train on its trip cannot be sent again.
    EXPECT_EQ(Send({SendCoal()})["Success"], false);

    // Back, its coal unloaded, the job claimed for its 500 money and the train taken apart.
    const std::int64_t money = Amount(trip, "money");
    EXPECT_EQ(Send({Command("TrainCargo:Unload", {{"TrainCargoReference", "loco_ref_idle"}, {"Amount", 20}}),
                    Command("Job:Complete", {{"JobDefinitionId", "job_coal_1"}}),
                    Command("Locomotive:DisassembleTrain", {{"Reference", "loco_ref_idle"}, {"RailId", nullptr}})})["Success"],
              true);
    const Json after = Served();
    EXPECT_EQ(Amount(after, "coal"), 20);
    EXPECT_EQ(Amount(after, "money"), money + 500);
    EXPECT_TRUE(Find(BlockOf(after, "job")["Jobs"], "DefinitionId", "job_coal_1").is_null());
    EXPECT_TRUE(Find(BlockOf(after, "train_cargo")["TrainCargos"], "Reference", "loco_ref_idle").is_null());
    EXPECT_EQ(BlockOf(after, "train_route")["TrainRoutes"].size(), 2u);
    const Json home = Find(BlockOf(after, "locomotive")["Locomotives"], "Reference", "loco_ref_idle");
    EXPECT_FALSE(home.contains("BasicWagonLevelDefinitionId"));
    EXPECT_EQ(home["Wagons"], Json::array());
}

// What the backend cannot book: an unknown reference, a price or a load the player lacks.
TEST_F(TestBackendJobTest, ACommandTheBackendCannotBookIsRefusedWholeAndChangesNothing) {
    // Each sent after a command the backend could book: the whole request is refused.
    ExpectEachRefusedWhole(
        Command("TrainCargo:Unload", {{"TrainCargoReference", "loco_ref_arriving"}, {"Amount", 5}}),
        {
        {"an unknown locomotive",
         Command("CargoJobDispatchingWizard:Complete", {{"JobDefinitionId", "job_coal_1"}, {"LocomotiveReference", "loco_none"}})},
        {"a job that is not open", Command("Job:Complete", {{"JobDefinitionId", "job_none"}})},
        {"more coal than held",
         Command("CargoJobDispatchingWizard:Complete", {{"JobDefinitionId", "job_coal_1"},
                                                        {"LocomotiveReference", "loco_ref_idle"},
                                                        {"Material", {{"DefinitionId", "coal"}, {"Amount", 999}}}})},
        {"an unknown offer", Command("RegularContentOffer:Purchase", {{"RegularContentOfferDefinitionId", "offer_none"}})},
        {"a vehicle dearer than the player's money",
         Command("RegularContentOffer:Purchase", {{"RegularContentOfferDefinitionId", "offer_future"}})},
        });
}

} // namespace
} // namespace System::Net::Http
