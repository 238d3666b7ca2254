/*
 * Runs warehouse commands through the context's command processor and checks both of their
 * effects: the change in WarehouseModel and the command recorded in network.sent. A test loads a
 * JSON save first, then processes an input, then reads the stock and the sent commands; a refused
 * command must leave the stock alone and send nothing. Material changes are announced with the
 * next Tick, so a test of events registers its handler first and ticks after the command. Expected
 * prices and times rest on the fixture definitions and on the test clock in now.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Model/Economy/EconomyFixture.h"
#include "Scripts/Game/Model/Warehouse/WarehouseCommands.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"

namespace Game::Model::Testing {
namespace {

using Identifiers::MaterialId;
using Identifiers::WarehouseMaterialConsumableId;
using System::TimeSpan;
using ValueObjects::Material;
using namespace Warehouse;

class WarehouseCommandsTest : public EconomyTest {
protected:
    // materials is the inside of a JSON array, pasted in as it stands, so several entries need
    // their own commas and an empty string gives an empty stock. The default finish time equals a
    // default System::DateTime, which stands for no upgrade.
    void LoadWarehouse(const std::string& materials, bool isTester = false, int level = 1,
                       const std::string& upgradeFinishedAt = "0001-01-01T00:00:00Z") {
        LoadWith({{"warehouse", R"({"LevelDefinitionId": )" + std::to_string(level) + R"(, "Materials": [)" +
                                    materials + R"(], "UpgradeFinishedAt": ")" + upgradeFinishedAt + R"("})"},
                  {"player",
                   std::string(R"({"Id": "p1", "Level": 1, "IsTester": )") + (isTester ? "true" : "false") + "}"}});
    }
    WarehouseModel& Stock() { return *context->Get<WarehouseModel>(); }
    // Names come in sending order, so a comparison also catches a missing, extra or reordered
    // command.
    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (const auto& command : network.sent) names.push_back(command.Name);
        return names;
    }

    struct EventLog {
        std::vector<std::string>* lines;
        void OnChanged(const WarehouseEvents::MaterialChangedEvent& e) {
            // Writes the id, the signed change and the new total: using one crate out of three
            // reads "plank_crate -1 2".
            lines->push_back(e.MaterialId.Id() + " " + std::to_string(e.Amount) + " " + std::to_string(e.TotalAmount));
        }
    };
    std::vector<std::string> events;
    EventLog log_{&events};
};

TEST_F(WarehouseCommandsTest, UpgradePaysTheNextLevelAndStartsTheTimer) {
    LoadWarehouse(R"({"DefinitionId": "money", "Amount": 1500})");
    context->CommandProcessor().Process(WarehouseUpgradeInput{});
    // The step to level 2 costs 1,000 money: 1,500 - 1,000 = 500. The next test holds 999, one
    // short of that price.
    EXPECT_EQ(Stock().GetAmount(MaterialId("money")), 500);
    EXPECT_EQ(Stock().UpgradeFinishedAt(), now + TimeSpan::FromSeconds(600));
    EXPECT_EQ(Sent(), std::vector<std::string>{"Warehouse:Upgrade"});
    EXPECT_FALSE(network.sent[0].SendImmediately);
}

TEST_F(WarehouseCommandsTest, UpgradeWithOneUnitMissingChangesNothingAndSendsNothing) {
    LoadWarehouse(R"({"DefinitionId": "money", "Amount": 999})");
    context->CommandProcessor().Process(WarehouseUpgradeInput{});
    EXPECT_EQ(Stock().GetAmount(MaterialId("money")), 999);
    EXPECT_EQ(Stock().UpgradeFinishedAt(), System::DateTime());
    EXPECT_EQ(Stock().Level(), 1);
    EXPECT_TRUE(network.sent.empty());
    // The refusal shows up in the log; Process does not throw it to the caller.
    EXPECT_TRUE(log.Contains("Execute command failed!"));
}

TEST_F(WarehouseCommandsTest, UpgradeWaitsForTheRequiredEraYear) {
    // Level 3 needs 1933, still ahead.
    LoadWarehouse(R"({"DefinitionId": "money", "Amount": 5000})", false, 2);
    EXPECT_FALSE(Stock().CanUpgrade());
    // Money and level stay the same, so the year alone was holding the upgrade back.
    Eras().aheadYears.clear();
    EXPECT_TRUE(Stock().CanUpgrade());
}

TEST_F(WarehouseCommandsTest, TheWholeUpgradeRoadForGemsWithASpeedUp) {
    LoadWarehouse(R"({"DefinitionId": "gem", "Amount": 100})");
    context->CommandProcessor().Process(WarehouseUpgradeForGemsInput{});
    // The upgrade itself costs 40 gems; the speed-up then takes 19 more and leaves 41.
    EXPECT_EQ(Stock().GetAmount(MaterialId("gem")), 60);
    // 584.9 s left price 584 whole seconds: max(5, round-half-even(2 x 584 / 60)) = 19 (585 would be 20).
    Advance(TimeSpan::FromMilliseconds(15100));
    context->CommandProcessor().Process(WarehouseSpeedUpUpgradeInput{});
    EXPECT_EQ(Stock().GetAmount(MaterialId("gem")), 41);
    // The speed-up ends the timer but not the upgrade: the level stays 1 until FinishUpgrade
    // claims it, and that call sends a command of its own.
    EXPECT_FALSE(Stock().IsUpgrading());
    EXPECT_TRUE(Stock().CanFinishUpgrade());
    EXPECT_EQ(Stock().Level(), 1);
    Stock().FinishUpgrade();
    EXPECT_EQ(Stock().Level(), 2);
    EXPECT_EQ(Stock().Capacity(), 800);
    EXPECT_FALSE(Stock().CanFinishUpgrade());
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Warehouse:UpgradeForGems", "Warehouse:SpeedUpUpgrade",
                                                "Warehouse:FinishUpgrade"}));
}

TEST_F(WarehouseCommandsTest, AConsumableTurnsOneUnitIntoItsReward) {
    LoadWarehouse(R"({"DefinitionId": "plank_crate", "Amount": 3})");
    context->EventAggregator()->Register<WarehouseEvents::MaterialChangedEvent>(
        Quarrowe::Common::MakeHandler<&EventLog::OnChanged>(&log_));
    context->CommandProcessor().Process(UseMaterialConsumableInput{WarehouseMaterialConsumableId("open_plank_crate")});
    EXPECT_EQ(Stock().GetAmount(MaterialId("plank_crate")), 2);
    EXPECT_EQ(Stock().GetAmount(MaterialId("plank")), 25);
    // The stock has changed already, but the events wait for the Tick.
    EXPECT_TRUE(events.empty());
    Tick();
    EXPECT_EQ(events, (std::vector<std::string>{"plank_crate -1 2", "plank 25 25"}));
    ASSERT_EQ(network.sent.size(), 1U);
    EXPECT_EQ(network.sent[0].Parameters.dump(), R"({"WarehouseMaterialConsumableDefinitionId":"open_plank_crate"})");
}

TEST_F(WarehouseCommandsTest, RemoveMaterialLowersTheStockAndTheOccupancy) {
    LoadWarehouse(R"({"DefinitionId": "coal", "Amount": 100})");
    context->CommandProcessor().Process(WarehouseRemoveMaterialInput(MaterialId("coal"), 40, "material_popup coal 40"));
    EXPECT_EQ(Stock().GetAmount(MaterialId("coal")), 60);
    EXPECT_EQ(Stock().Occupancy(), 60);
    ASSERT_EQ(network.sent.size(), 1U);
    EXPECT_EQ(network.sent[0].Name, "Warehouse:RemoveMaterial");
    // The dumped text is compared, so key names and key order matter as well as the values.
    EXPECT_EQ(network.sent[0].Parameters.dump(),
              R"({"MaterialDefinitionId":"coal","Amount":40,"Context":"material_popup coal 40"})");
}

TEST_F(WarehouseCommandsTest, ForceAddMaterialsIsForTestersOnly) {
    const auto input = [] {
        WarehouseForceAddMaterialsInput add;
        add.MaterialAmounts = ValueObjects::MaterialItems(std::vector<Material>{
            Material(MaterialId("coal"), 100), Material(MaterialId("17"), 5), Material(MaterialId(""), 1)});
        return add;
    };
    LoadWarehouse("");
    // IsTester is false here, so even the valid coal entry is refused and no command goes out.
    context->CommandProcessor().Process(input());
    EXPECT_EQ(Stock().GetAmount(MaterialId("coal")), 0);
    EXPECT_TRUE(network.sent.empty());
}

TEST_F(WarehouseCommandsTest, ForceAddMaterialsAddsEachEntryForATester) {
    LoadWarehouse("", true);
    WarehouseForceAddMaterialsInput add;
    add.MaterialAmounts = ValueObjects::MaterialItems(std::vector<Material>{
        Material(MaterialId("coal"), 100), Material(MaterialId("17"), 5), Material(MaterialId(""), 1)});
    context->CommandProcessor().Process(add);
    // One bad entry does not stop the batch: coal is still added, and a single command goes out
    // for the whole input.
    EXPECT_EQ(Stock().GetAmount(MaterialId("coal")), 100);
    // The free marker is never stored; the entry without an id is logged and skipped.
    EXPECT_EQ(Stock().GetAmount(MaterialId("17")), 0);
    EXPECT_TRUE(log.Contains("Invalid Material id="));
    EXPECT_EQ(Sent(), std::vector<std::string>{"Warehouse:ForceAddMaterials"});
}

} // namespace
} // namespace Game::Model::Testing
