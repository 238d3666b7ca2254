/*
 * Tests the pieces of the locomotive detail popup one at a time: the header with its history, the
 * durability panel, the stats manager and the stats panel. Each test starts the models with Begin,
 * builds a piece under a root object, gives it a vehicle and then reads back texts, state names
 * and sent commands. The manager and the panel show the same stats, so the last tests feed both
 * from the same vehicles and compare them. Square brackets around a text mark it as having gone
 * through localization.
 */
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "Scripts/Game/Model/Locomotive/LocomotiveModelEvents.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailFixture.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace {

using namespace LocomotiveDetailTesting;
using Utils::NumberExtensions;
using Pair = std::pair<std::string, std::string>;

// Gives label and value pairs in display order. Entries whose object is gone are skipped, so after
// a rebuild the count covers just the lines that exist.
std::vector<Pair> Lines(const LocomotiveDetailInfoBehaviour& header) {
    std::vector<Pair> lines;
    for (const auto& entry : header.HistoryEntries()) {
        if (entry) lines.emplace_back(entry->EntryText->Text(), entry->EntryValue->Text());
    }
    return lines;
}

// The history shows these values in reverse, from 300 down to 1904. The last field is the unit of
// the 300 and decides how that value is converted.
const TrainInfoData Sample{"1904", "Nordland", "Two-cylinder", "4-6-2", "20.25", "82.49", "300", "kN"};

TEST_F(LocomotiveDetailTest, HistoryLinesAreWrittenInTheUnitsOfTheSetting) {
    Begin();
    Engine::SceneObject* root = Engine::SceneObject::Create("Root");
    Engine::SceneObject* templates = Child(*root, "Templates");
    templates->SetActive(false);
    LocomotiveDetailInfoBehaviour* header = BuildHeader(*root, *templates);

    header->SetUpHistory(&Sample);
    // 82.49 + 0.51 is 83.00, whose floor is 83, where ordinary rounding would give 82. Only
    // Two-cylinder is bracketed among the stored words: it is a localization key, while 4-6-2 and
    // Nordland are shown as stored.
    EXPECT_EQ(Lines(*header), (std::vector<Pair>{{"[GUI214]", "300 [GUI725]"},
                                                 {"[GUI215]", "83 [GUI724]"},
                                                 {"[GUI216]", "20.2 [GUI723]"},
                                                 {"[GUI217]", "4-6-2"},
                                                 {"[GUI218]", "[Two-cylinder]"},
                                                 {"[GUI219]", "Nordland"},
                                                 {"[GUI220]", "1904"}}))
        << "82.49 rounds like the backend (floor of x + 0.51); 20.25 keeps one decimal, ties to even";

    Game::Presentation::SettingsManager imperial;
    imperial.SetMetricUnits(false);
    presentation->Services().Settings = &imperial;
    // The old lines are cleared before the new ones are written; the count of 7 below shows that
    // none of the metric lines is left.
    header->ClearHistoryEntries();
    header->SetUpHistory(&Sample);
    const auto lines = Lines(*header);
    ASSERT_EQ(lines.size(), 7U);
    // 300 x 224.81 is 67443, which goes up to the next hundred, 67500.
    EXPECT_EQ(lines[0].second, NumberExtensions::ToCV3Format(67500) + " [GUI727]") << "kN: x 224.81 up to hundreds";
    // 82.49 x 2204.62 is about 181859, which goes up to the next thousand, 182000. The raw weight
    // is converted, not the rounded 83 of the metric line.
    EXPECT_EQ(lines[1].second, NumberExtensions::ToCV3Format(182000) + " [GUI729]") << "x 2204.62 up to thousands";
    // 20.25 x 3.28 is 66.42, so rounding to the nearest would give 66 and not 67.
    EXPECT_EQ(lines[2].second, "67 [GUI731]") << "x 3.28 rounded up";

    TrainInfoData otherUnits = Sample;
    // Any text other than kN would serve here; the 300 is now read as power, giving 300 x 1.34 =
    // 402 and another unit label.
    otherUnits.PowerUnits = "1";
    header->ClearHistoryEntries();
    header->SetUpHistory(&otherUnits);
    EXPECT_EQ(Lines(*header)[0].second, "402 [GUI728]") << "other units convert as power (x 1.34)";
    // The services hold the address of a local object, so the pointer is cleared before that
    // object goes out of scope.
    presentation->Services().Settings = nullptr;
}

TEST_F(LocomotiveDetailTest, HeaderShowsTheVehicleAndItsHistoryButtonTogglesTheHistory) {
    Begin();
    Engine::SceneObject* root = Engine::SceneObject::Create("Root");
    Engine::SceneObject* templates = Child(*root, "Templates");
    templates->SetActive(false);
    LocomotiveDetailInfoBehaviour* header = BuildHeader(*root, *templates);
    int calls = 0;
    // The callback counts what the header reports to its owner; the history itself is toggled
    // inside the header.
    header->Init(context->Definitions()->Find<::Definitions::LocomotiveDefinition>("loco_steam_1"), true, 7,
                 [&calls] { ++calls; });
    EXPECT_EQ(header->_nameComponent->Text->Text(), "[loco_steam_name]");
    EXPECT_EQ(header->_levelComponent->Text->Text(), "7");
    EXPECT_EQ(header->_typeComponent->Text->Text(), "steam");
    EXPECT_EQ(State(header->_colorStateManager), "Advanced");
    EXPECT_FALSE(header->_nameComponent->Image->SceneObject()->ActiveSelf()) << "no event run lists the vehicle";
    const auto lines = Lines(*header);
    ASSERT_EQ(lines.size(), 7U);
    // "96 t" can't be converted like the 82.49 of the sample, so the text is kept whole and the
    // unit label is still added after it.
    EXPECT_EQ(lines[1].second, "96 t [GUI724]") << "a stored weight that reads as no number is shown as stored";

    // The first click goes from Default to History and the second goes back, each one raising the
    // count by one.
    header->_historyButton->Click();
    EXPECT_EQ(State(header->_stateManager), "History");
    EXPECT_EQ(Lines(*header).size(), 7U) << "the lines are built anew";
    header->_historyButton->Click();
    EXPECT_EQ(State(header->_stateManager), "Default");
    EXPECT_EQ(calls, 2) << "the popup hears both clicks";
}

TEST_F(LocomotiveDetailTest, DurabilityPanelShowsTheMaintenanceTime) {
    Begin();
    Engine::SceneObject* root = Engine::SceneObject::Create("Root");
    LocomotiveDetailDurabilityPanel* panel = BuildDurability(*root);
    int repairs = 0;
    const auto repair = [&repairs](bool) { ++repairs; };

    // The arguments are the current durability, the maximum, the seconds of maintenance left and
    // the repair action. At 20 of 20 the 100 seconds have no effect on the state.
    panel->Init(20, 20, 100, repair);
    EXPECT_EQ(State(panel->_stateManager), "Default");
    EXPECT_FALSE(panel->_repairButton->OnClickAction()) << "full durability wires no repair";
    EXPECT_EQ(panel->_progressBar->Text->Text(), "[GUI103]: 20/20");

    panel->Init(12, 20, 100, repair);
    EXPECT_EQ(State(panel->_stateManager), "InMaintenance");
    // 100 seconds are 60 + 40, shown as 1m 40s.
    EXPECT_EQ(TextOf(panel->_maintenanceTimerText), "[GUI212]: 1m 40s");
    panel->_repairButton->Button->Click();
    EXPECT_EQ(repairs, 1);

    struct Case {
        int durability;
        int remaining;
        const char* state;
        const char* timer;
    };
    // 3725 seconds are 1h 2m 5s, and the 5 seconds are dropped because two units are shown. Zero
    // or negative time reads N/A but does not end the maintenance: at 12 of 20 the state stays
    // InMaintenance, and only full durability gives Default.
    for (const Case& c : {Case{12, 3725, "InMaintenance", "[GUI212]: 1h 2m"}, Case{12, 0, "InMaintenance", "N/A"},
                          Case{12, -5, "InMaintenance", "N/A"}, Case{20, 0, "Default", "N/A"}}) {
        SCOPED_TRACE(c.remaining);
        // Refresh takes no repair action; it changes the numbers on a panel that Init has already
        // set up.
        panel->Refresh(c.durability, 20, c.remaining);
        EXPECT_EQ(State(panel->_stateManager), c.state);
        EXPECT_EQ(TextOf(panel->_maintenanceTimerText), c.timer);
    }
}

// The locomotive of stat row stat_era_1_1 (3 basic and 2 advanced upgrades, power 4 + 1 per level).
class StatUpgradeManagerTest : public LocomotiveDetailTest {
protected:
    // Every basic upgrade done: all four stats at level 4.
    void Start(int level, int powerLevel, int money, int coal) {
        // Vehicle level and power level are passed separately, so a test can finish the power
        // upgrades and still leave the vehicle one level short.
        Begin({{"locomotive", LocomotivesBlock({LocomotiveJson("loco_ref_1", level, powerLevel, 10, 4)})}});
        // The stock is filled before the manager is set up, so the price colours and button states
        // of Init are worked out from it.
        Economy().stock["money"] = money;
        Economy().stock["coal"] = coal;
        root = Engine::SceneObject::Create("Root");
        manager = BuildManager(*root);
        manager->Init(Ids::LocomotiveReferenceId("loco_ref_1"), Loco(),
                      context->Definitions()->Find<::Definitions::LocomotiveDefinition>("loco_steam_1"));
    }
    // Valid only after Start, which creates the manager.
    LocomotiveDetailStatBehaviour& Power() { return *manager->_powerStat; }

    Engine::SceneObject* root = nullptr;
    LocomotiveDetailStatsManagerBehaviour* manager = nullptr;
};

TEST_F(StatUpgradeManagerTest, AdvancedPowerWaitsForTheVehicleLevelOfAllBasicUpgrades) {
    // The required level follows from the basic upgrades: four stats with 3 upgrades each are 12
    // steps above level 1, which makes 13. The vehicle is at 12, one short, though power itself
    // has reached level 4.
    Start(12, 4, 10000, 5);
    EXPECT_EQ(State(Power()._stateManager), "CanNotTransform");
    EXPECT_EQ(TextOf(Power()._notEnoughLevelText), "You need level 13 to upgrade [GUI100]");
    EXPECT_FALSE(manager->_capacityStat->SceneObject()->ActiveSelf()) << "a locomotive has no capacity row";
}

TEST_F(StatUpgradeManagerTest, TheFirstAdvancedUpgradeTransformsAndTheNextOnesUpgrade) {
    // The same vehicle one level higher: 13 meets the requirement, so the transform step opens.
    Start(13, 4, 10000, 5);
    EXPECT_EQ(State(Power()._stateManager), "CanTransform");
    EXPECT_EQ(State(Power()._typeStateManager), "Default");
    EXPECT_EQ(Power()._progressBar->InternalData().currentValue, 1);
    EXPECT_EQ(Power()._progressBar->InternalData().maxValue, 1) << "full at the transform step";

    // One upgrade raises two levels: power goes from 4 to 5 and the vehicle from 13 to 14. From
    // power level 5 on the row counts as Advanced and offers the plain upgrade.
    Power()._transformButton->Button->Click();
    EXPECT_EQ(CommandNames(), Strings{"Locomotive:UpgradePowerStat"});
    EXPECT_EQ(Loco().Stats.Power.Level, 5);
    EXPECT_EQ(State(Power()._stateManager), "CanUpgrade");
    EXPECT_EQ(State(Power()._typeStateManager), "Advanced");
    EXPECT_EQ(TextOf(manager->_trainLevelComponent->Text), "14");
    EXPECT_EQ(sounds, Strings{"ui_train_upgrade"});
}

TEST_F(StatUpgradeManagerTest, AMissingPriceItemIsOrangeAndBlocksTheUpgrade) {
    // Level 13 would allow the transform, so the missing coal is the only thing that blocks it.
    // The price is 400 money and 5 coal: 10000 money covers the first, and a stock of 0 does not
    // cover the second.
    Start(13, 4, 10000, 0);
    const auto items = Power().ShownCostItems();
    // Stops the test on a wrong count, since both items are indexed below.
    ASSERT_EQ(items.size(), 2U) << "money and coal";
    EXPECT_EQ(items[0]->Text->Text(), "400");
    EXPECT_EQ(items[0]->Text->Color(), Engine::Color32(Game::Presentation::Colors::Primary));
    EXPECT_EQ(items[1]->Text->Text(), "5");
    EXPECT_EQ(items[1]->Text->Color(), Engine::Color32(Game::Presentation::Colors::Warning));
    EXPECT_EQ(State(Power()._stateManager), "CanNotUpgrade");

    // Both buttons are clicked, because either could lead to the upgrade command depending on the
    // state of the row.
    Power()._transformButton->Button->Click();
    Power()._upgradeButton->Button->Click();
    EXPECT_TRUE(CommandNames().empty()) << "nothing is sent without the price";
}

TEST_F(LocomotiveDetailTest, StatsPanelRowsFollowTheVehicleKind) {
    Begin({{"passenger_train", PassengerTrainsBlock({PassengerTrainJson("pt_ref_1")})}});
    Engine::SceneObject* root = Engine::SceneObject::Create("Root");
    Engine::SceneObject* templates = Child(*root, "Templates");
    templates->SetActive(false);
    LocomotiveDetailStatsManagerBehaviour* manager = BuildManager(*root);
    LocomotiveDetailStatsPanel* panel = BuildPanel(*root, *templates, manager);
    // Reads the rows anew at each call, so it can be used again after the panel has been given
    // another vehicle.
    const auto labels = [panel] {
        Strings out;
        for (auto* row : panel->Rows()) out.push_back(row->_statComponent->Text->Text());
        return out;
    };

    const auto train = PassengerTrains().FindPassengerTrain(Ids::PassengerTrainReferenceId("pt_ref_1"));
    ASSERT_NE(train, nullptr);
    bool managed = false;
    // The panel gets an owned passenger train and no locomotive record. The last argument decides
    // whether the upgrade button is shown, as the second Init with false confirms.
    panel->Init(PassengerEntry("pt_ref_1"), nullptr, train, [&managed] { managed = true; }, true);
    EXPECT_EQ(labels(), (Strings{"[GUI107]:", "[GUI102]:", "[GUI101]:", "[GUI103]:"})) << "capacity, no power";
    EXPECT_TRUE(panel->_upgradeButton->SceneObject()->ActiveSelf());
    panel->_upgradeButton->Button->Click();
    EXPECT_TRUE(managed);
    // The panel passes the train on to the manager, so the manager already shows its name when the
    // managed callback is used to open it.
    EXPECT_EQ(TextOf(manager->_trainNameComponent->Text), "[pt_steam_name]") << "the manager was set up first";

    // The same panel now gets a locomotive without any record, that is, one not owned. Exactly
    // four labels must come back, so the rows of the train have to be replaced and not added to.
    panel->Init(LocomotiveEntry("loco_steam_1"), nullptr, nullptr, [] {}, false);
    panel->SetupStatsFromDefinition();
    EXPECT_EQ(labels(), (Strings{"[GUI100]:", "[GUI102]:", "[GUI101]:", "[GUI103]:"})) << "power, no capacity";
    EXPECT_FALSE(panel->_upgradeButton->SceneObject()->ActiveSelf());
    for (auto* row : panel->Rows()) {
        EXPECT_NE(State(row->_stateManager), "CanUpgrade") << "a vehicle not owned is never upgradable";
    }
    EXPECT_EQ(State(panel->Rows()[0]->_stateManager), "Default");
    // Power starts at 4 and gains 1 per level; 3 basic and 2 advanced upgrades lead to level 6, so
    // the maximum is 4 + 5 = 9.
    EXPECT_EQ(TextOf(panel->Rows()[0]->_maxText), " / 9") << "the advanced maximum, ungrouped";
}

// Every stat row of both vehicle kinds reads its own stat of the record: the boosted value, the
// stored points for durability (neither vehicle is boosted), under the stat's label; the other
// kind's first row stays hidden.
TEST_F(LocomotiveDetailTest, EveryStatRowOfBothKindsShowsItsOwnStat) {
    Begin({{"locomotive", LocomotivesBlock({LocomotiveJson("loco_ref_1", 12, 4, 10, 4)})},
           {"passenger_train", PassengerTrainsBlock({PassengerTrainJson("pt_ref_1")})}});
    Engine::SceneObject* root = Engine::SceneObject::Create("Root");
    LocomotiveDetailStatsManagerBehaviour* manager = BuildManager(*root);
    // The markup wraps the label and the current value only; a maximum follows outside it in plain
    // style.
    const auto Bold = [](const std::string& text) {
        return "<b><size=36><color=#EFFAFF>" + text + "</color></size></b>";
    };
    const auto shown = [manager] {
        Strings out;
        for (LocomotiveDetailStatBehaviour* row : {manager->_powerStat.Get(), manager->_capacityStat.Get(),
                                                    manager->_speedStat.Get(), manager->_fuelStat.Get(),
                                                    manager->_durabilityStat.Get()}) {
            // A hidden row is written as a word, so each result has five entries and a row's
            // position tells which stat it is.
            out.push_back(row->SceneObject()->ActiveSelf() ? TextOf(row->_statComponent->Text) : "hidden");
        }
        return out;
    };

    manager->Init(Ids::LocomotiveReferenceId("loco_ref_1"), Loco(),
                  context->Definitions()->Find<::Definitions::LocomotiveDefinition>("loco_steam_1"));
    // The locomotive's speed, fuel and durability are maxed: no maximum after them, the unit after a
    // speed at its maximum.
    EXPECT_EQ(shown(), (Strings{Bold("[GUI100]: 7") + " / 9", "hidden", Bold("[GUI102]: 70 [GUI515]"), Bold("[GUI101]: 5"),
                                Bold("[GUI103]: 25")}));

    const auto* train = PassengerTrains().FindPassengerTrain(Ids::PassengerTrainReferenceId("pt_ref_1"));
    ASSERT_NE(train, nullptr);
    // The manager is set up again without being rebuilt, so the power row must hide and the
    // capacity row must come back.
    manager->Init(Ids::PassengerTrainReferenceId("pt_ref_1"), *train,
                  context->Definitions()->Find<::Definitions::PassengerTrainDefinition>("pt_steam_1"));
    EXPECT_EQ(shown(), (Strings{"hidden", Bold("[GUI107]: 50") + " / 100", Bold("[GUI102]: 30") + " / 40 [GUI515]",
                                Bold("[GUI101]: 1") + " / 3", Bold("[GUI103]: 12") + " / 20"}));
}

// The stats manager and the stats panel price the speed, fuel and durability upgrades alike for
// both vehicle kinds: from the price row of the vehicle's stat definition, none past the table.
TEST_F(LocomotiveDetailTest, TheManagerAndThePanelPriceEachStatUpgradeAlikeForBothKinds) {
    Begin({{"locomotive", LocomotivesBlock({LocomotiveJson("loco_ref_1", 12, 4, 10, 4)})},
           {"passenger_train", PassengerTrainsBlock({PassengerTrainJson("pt_ref_1")})}});
    Engine::SceneObject* root = Engine::SceneObject::Create("Root");
    Engine::SceneObject* templates = Child(*root, "Templates");
    templates->SetActive(false);
    LocomotiveDetailStatsManagerBehaviour* manager = BuildManager(*root);
    LocomotiveDetailStatsPanel* panel = BuildPanel(*root, *templates, manager);
    const auto* train = PassengerTrains().FindPassengerTrain(Ids::PassengerTrainReferenceId("pt_ref_1"));
    ASSERT_NE(train, nullptr);
    using Price = LocomotiveDetailStatBehaviour::Price;
    // Pairs a name for failure messages with the step that points both the manager and the panel
    // at one vehicle.
    struct Kind {
        const char* Name;
        std::function<void()> Init;
    };
    const Kind kinds[] = {
        {"locomotive",
         [&] {
             manager->Init(Ids::LocomotiveReferenceId("loco_ref_1"), Loco(),
                           context->Definitions()->Find<::Definitions::LocomotiveDefinition>("loco_steam_1"));
             // The panel gets no vehicle record here: the upgrade prices come from the definition,
             // so they can be compared without one.
             panel->Init(LocomotiveEntry("loco_steam_1"), nullptr, nullptr, [] {}, false);
         }},
        {"passenger train",
         [&] {
             manager->Init(Ids::PassengerTrainReferenceId("pt_ref_1"), *train,
                           context->Definitions()->Find<::Definitions::PassengerTrainDefinition>("pt_steam_1"));
             panel->Init(PassengerEntry("pt_ref_1"), nullptr, nullptr, [] {}, false);
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        // Must run before any price is read, as both objects still hold the previous kind until
        // then.
        kind.Init();
        // If neither side had a price at any level, every comparison would be skipped and the test
        // would pass without checking anything; this flag rules that out.
        bool anyPrice = false;
        for (int level = 1; level <= 4; ++level) {
            SCOPED_TRACE(level);
            const std::pair<Price, Price> prices[] = {
                {manager->GetStatSpeedPrice(level), panel->GetStatSpeedPrice(level)},
                {manager->GetStatFuelCostPrice(level), panel->GetStatFuelCostPrice(level)},
                {manager->GetStatDurabilityPrice(level), panel->GetStatDurabilityPrice(level)},
            };
            for (const auto& [fromManager, fromPanel] : prices) {
                // Both sides must agree on whether a price exists. This stops the test on a
                // difference, because the values are dereferenced next; two missing prices count
                // as alike.
                ASSERT_EQ(fromManager.has_value(), fromPanel.has_value());
                if (!fromManager) continue;
                anyPrice = true;
                // Equal sizes are required first, since the loop indexes both lists by the
                // manager's length. Items are compared by position, so their order must match too.
                ASSERT_EQ(fromManager->size(), fromPanel->size());
                for (std::size_t i = 0; i < fromManager->size(); ++i) {
                    EXPECT_EQ((*fromManager)[i].Id, (*fromPanel)[i].Id);
                    EXPECT_EQ((*fromManager)[i].Value, (*fromPanel)[i].Value);
                    EXPECT_EQ((*fromManager)[i].Amount, (*fromPanel)[i].Amount);
                }
            }
        }
        EXPECT_TRUE(anyPrice) << "the test data prices the first levels";
        // Level 999 lies far beyond the price table and must give no price, not the last row or an
        // empty list.
        EXPECT_FALSE(manager->GetStatSpeedPrice(999).has_value());
        EXPECT_FALSE(panel->GetStatSpeedPrice(999).has_value());
    }
}

} // namespace
