/*
 * Runs the building popups against a model written as JSON and checks what a player would see and
 * cause. Each test loads a state, opens a popup through its parameters and ticks so that the popup
 * is built. It then reads the rendered texts, taps buttons and compares the commands sent, texts
 * shown, sounds played and screens requested. The fixture clock decides the state of an upgrade: a
 * finish time ahead of now means running, one behind it means finished and waiting to be claimed.
 * The popup stack, the recorded lists and the clock are shared within a test, so the order of
 * taps, ticks and clock steps is part of each check.
 */
#include <gtest/gtest.h>

#include "Content/UIGraphAnswers.h"
#include "Engine/UIGraph/GraphSystem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/RequirementItemBehaviour.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingEvents.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildingPopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/FuelStationPopup/FuelStationPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/CargoCraneUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/FactoryUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/LocomotiveDepotUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/FuelStationUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/PassengerStationUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/WagonDepotUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/WarehouseUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonDepotUpgrade/WagonDepotUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WarehouseUpgrade/WarehouseUpgradePopupBehaviour.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Game::Presentation::SharedWidgets::GemsBuyButtonBehaviour;
using Game::Presentation::SharedWidgets::PremiumUpgradeTooltipBehaviour;
using Game::Presentation::SharedWidgets::RequirementItemBehaviour;
using Game::Presentation::SharedWidgets::UpgradeButton;
using Strings = std::vector<std::string>;
namespace P = Game::Presentation::Popups;

// Common base of the fixtures here. Derived fixtures mostly replace the loading step and keep the
// helpers for opening popups, filtering commands and reading requirement slots. A change to a
// helper therefore reaches the parameterised suites at the end as well.
class BuildingUpgradePopupsTest : public GamePopupsTesting::BuildingPopupsTest {
protected:
    void SetUp() override {
        BuildingPopupsTest::SetUp();
        UseShippedTemplates();
        // The shipped popups open and close through their graphs, answered as in the game.
        Engine::UIGraph::GraphSystem::SetDefaultAnswers(Content::UIGraphDefaultAnswers());
    }
    void TearDown() override {
        // The default answers are set through a static call and are not owned by the fixture, so
        // an empty set is put back here. Without this the shipped answers would still be in force
        // for whatever test runs next in the same process.
        Engine::UIGraph::GraphSystem::SetDefaultAnswers({});
        BuildingPopupsTest::TearDown();
    }

    // Each piece is spliced into JSON as raw text. Level and amount go in without quotes and must
    // be valid JSON numbers, while the finish time is put inside quotes. The year 1 default stands
    // for no running upgrade. The 5000 money and 200 gems are enough for the upgrades the tests
    // carry out; a test of refusal passes a small money value instead.
    void Load(const std::string& depot, const std::string& warehouseLevel = "1",
              const std::string& warehouseFinish = "0001-01-01T00:00:00Z", const std::string& fuel = "",
              const std::string& money = "5000") {
        LoadWith({{"player", R"({"Id": "p1", "Level": 1})"},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
                  {"wagon_depot", depot},
                  {"fuel_station", fuel},
                  {"warehouse", R"({"LevelDefinitionId": )" + warehouseLevel + R"(, "UpgradeFinishedAt": ")" +
                                    warehouseFinish +
                                    R"(", "Materials": [{"DefinitionId": "money", "Amount": )" + money + R"(},
                                   {"DefinitionId": "gem", "Amount": 200}]})"}});
        StartPopups();
    }
    // Only the popup type has to be named by the caller, as the parameter type is deduced. The
    // tick comes before Top because opening is completed on an update. The result is null when
    // another popup is on top, which is why tests assert on it before reading members. Popups that
    // close themselves at opening are opened through Popups() directly.
    template <class TPopup, class TParameters>
    TPopup* Open(TParameters parameters) {
        Popups().Open(parameters);
        Tick();
        return Top<TPopup>();
    }
    // The commands sent since the popups started, without the client-storage writes.
    Strings Sent() const {
        // Opening an upgrade popup also records in client storage that the upgrade was seen.
        // Leaving those writes out lets a test compare the whole list, so that an unexpected extra
        // building command fails it too.
        Strings names;
        for (const auto& name : SentNames()) {
            if (name != "ClientDataStorage:Store") names.push_back(name);
        }
        return names;
    }
    // The recorded sounds are plain integers, hence the cast. A true result says that the sound
    // was played at some point in the test, not when or how often.
    bool Played(Game::Model::ValueObjects::UISoundEffects sound) const {
        return std::find(sounds.begin(), sounds.end(), static_cast<int>(sound)) != sounds.end();
    }
    // Turns the slots into one string each, in slot order, so a single comparison covers contents,
    // order and visibility. The hidden check comes first, so the content of an inactive slot is
    // not read. Three slots holding 100 money, the era 1930 and nothing give "money 100", "era
    // 1930", "hidden".
    static Strings Requirements(const std::vector<Engine::Ref<RequirementItemBehaviour>>& slots) {
        Strings rows;
        for (const auto& slot : slots) {
            if (!slot->SceneObject()->ActiveSelf()) {
                rows.push_back("hidden");
            } else if (slot->IsEraRequirement()) {
                rows.push_back("era " + slot->RequiredEraYear().Id());
            } else {
                rows.push_back(slot->Item().Value + " " + std::to_string(slot->Item().Amount));
            }
        }
        return rows;
    }
};

TEST_F(BuildingUpgradePopupsTest, TheWagonDepotUpgradeShowsTheNextLevelAndTurnsToItsRunningState) {
    Load(R"({"Level": 1})");
    auto* popup = Open<WagonDepotUpgradePopupBehaviour>(P::WagonDepotUpgradePopupParameters{});
    ASSERT_NE(popup, nullptr);
    // Part 0 holds the current level's value and part 1 the next one's. In the rows below, the
    // unit is expected after the second value only, so "10 > 20 [GUI150]" is part 0 "10" joined
    // with part 1 "20 [GUI150]".
    EXPECT_EQ(PartText(*popup->_levelFromTo, 0) + " > " + PartText(*popup->_levelFromTo, 1), "1 > 2");
    EXPECT_EQ(PartText(*popup->_wagonAmountFromTo, 0) + " > " + PartText(*popup->_wagonAmountFromTo, 1), "10 > 20 [GUI150]");
    EXPECT_EQ(PartText(*popup->_wagonCargoFromTo, 1), "2 [GUI638]");
    EXPECT_EQ(Requirements(popup->_upgradeRequirements), (Strings{"money 100", "era 1930", "hidden"}));
    EXPECT_EQ(TextOf(popup->_upgradeDurationText), "10m 0s");
    EXPECT_EQ(popup->_stateManager->CurrentStateName(), "Default");
    EXPECT_TRUE(popup->_premiumUpgradeTooltip->SceneObject()->ActiveSelf());
    EXPECT_EQ(popup->_premiumUpgradeTooltip->_button->PriceGems(), 7);
    // The loaded warehouse holds 200 gems, so the price of 7 can be paid and the button is
    // enabled.
    EXPECT_TRUE(popup->_premiumUpgradeTooltip->_button->Interactable());
    // Opening the popup is enough to mark the upgrade as seen; nothing has been tapped yet. The
    // level recorded is the one being offered, 2, not the current level 1.
    EXPECT_TRUE(ClientStorage().IsTrainYardBuildingUpgradeSeen(Game::Model::Identifiers::TrainYardBuildingId("wagon_depot"), 2));

    Tap(*popup->_upgradeButton);
    // SentNames is the unfiltered list, so this also requires that no client-storage write follows
    // the upgrade command.
    EXPECT_EQ(SentNames().back(), "WagonDepot:Upgrade");
    EXPECT_EQ(popup->_stateManager->CurrentStateName(), "InProgress");
    EXPECT_FALSE(popup->_premiumUpgradeTooltip->SceneObject()->ActiveSelf());
    EXPECT_TRUE(Played(Game::Model::ValueObjects::UISoundEffects::ui_build_upgrade));

    // The speed-up price follows the remaining whole seconds.
    Advance(System::TimeSpan::FromSeconds(61));
    EXPECT_EQ(TextOf(popup->_remainingUpgradeTime->Text), "8m 59s");
    // The upgrade lasts 10 minutes, or 600 seconds. After 61 seconds 539 remain, which is the 8m
    // 59s above. The expected price is computed from the loaded definitions for the same 539
    // seconds, so it keeps matching if the cost rule changes.
    EXPECT_EQ(popup->_speedUpButton->PriceGems(),
              Definitions::DefinitionExtensions::GetGemSpeedUpCost(*context->Definitions(), 539));
    Tap(*popup->_speedUpButton->_button);
    EXPECT_EQ(SentNames().back(), "WagonDepot:SpeedUpUpgrade");
    // The closing is completed on an update, so the stack is read only after this tick.
    Tick();
    EXPECT_TRUE(Stack().empty());
}

TEST_F(BuildingUpgradePopupsTest, AWarehouseUpgradeThePlayerCannotPayIsRefusedWithAText) {
    // The last argument lowers the money to 10, too little for the upgrade. The level and finish
    // time before it repeat the defaults only because arguments are positional.
    Load(R"({"Level": 1})", "1", "0001-01-01T00:00:00Z", "", "10");
    auto* popup = Open<WarehouseUpgradePopupBehaviour>(P::WarehouseUpgradePopupParameters{});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PartText(*popup->_capacityFromTo, 0) + " > " + PartText(*popup->_capacityFromTo, 1), "500 > 800");
    EXPECT_FALSE(popup->_upgradeButton->Interactable());
    // The button is not interactable, yet the tap still has an effect: the popup answers with a
    // text that explains the refusal, and no command is sent.
    Tap(*popup->_upgradeButton);
    EXPECT_EQ(texts.shown, (Strings{"[GUI165] 2"}));
    EXPECT_EQ(TextOf(popup->_premiumUpgradeTooltip->_text), "[GUI056] [GUI008]");
    // With no upgrade running the speed-up only explains.
    popup->_speedUpButton->_button->SetInteractable(true);
    // The button was enabled by hand just before, so that the tap reaches the handler even though
    // no upgrade is running.
    Tap(*popup->_speedUpButton->_button);
    EXPECT_EQ(texts.shown.back(), "[GUI165] 2");
    // Covers both taps above: neither the refused upgrade nor the speed-up with nothing to speed
    // up may send a command.
    EXPECT_EQ(Sent(), Strings{});
}

TEST_F(BuildingUpgradePopupsTest, AFinishedUpgradeOpensTheUpgradeCompletePopupWhichClaimsOnce) {
    // The level is still 1 while the finish time lies a minute in the past. That combination is an
    // upgrade which has ended but has not been claimed.
    Load(R"({"Level": 1})", "1", Iso(now - System::TimeSpan::FromMinutes(1)));
    // The Open helper is not used, because the popup asked for is not the one that stays on top.
    // Two ticks are given so that the upgrade popup can open and the completion popup can take its
    // place.
    Popups().Open(P::WarehouseUpgradePopupParameters{});
    Tick();
    Tick();
    EXPECT_EQ(Stack(), (Strings{"warehouse_upgrade_complete"}));
    auto* complete = Top<WarehouseUpgradeCompletePopupBehaviour>();
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(PartText(*complete->_levelFromTo, 0) + " > " + PartText(*complete->_levelFromTo, 1), "1 > 2");
    EXPECT_EQ(PartText(*complete->_capacityFromTo, 1), "800");
    using Claimed = Game::Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeClaimedEvent;
    // The unary plus turns the lambda, which captures nothing, into a plain function pointer. The
    // string it returns for each event ends up in the journal, where its count can be checked.
    Listen<Claimed>(+[](const Claimed& evt) { return "claimed " + evt.BuildingId.Id(); });
    // Two taps in a row without a tick between them stand for an impatient double tap. One command
    // and one journal entry must come out of it; a second claim would show up as an extra element
    // in either list.
    Tap(*complete->_actionButton);
    Tap(*complete->_actionButton);
    EXPECT_EQ(Sent(), (Strings{"Warehouse:FinishUpgrade"}));
    EXPECT_EQ(journal, (Strings{"claimed warehouse"}));
    EXPECT_TRUE(Played(Game::Model::ValueObjects::UISoundEffects::ui_build_claim));
}

TEST_F(BuildingUpgradePopupsTest, TheWagonDepotUpgradeCompleteWritesItsNewValuesUngrouped) {
    // Here the wagon depot itself carries the past finish time, while the warehouse keeps its
    // defaults. The completion popup is opened directly instead of being reached through the
    // upgrade popup.
    Load(R"({"Level": 1, "UpgradeFinishedAt": ")" + Iso(now - System::TimeSpan::FromMinutes(1)) + R"("})");
    auto* popup = Open<WagonDepotUpgradeCompletePopupBehaviour>(
        P::WagonDepotUpgradeCompletePopupParameters{Game::Model::Identifiers::TrainYardBuildingId("wagon_depot")});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PartText(*popup->_wagonAmountFromTo, 0) + " > " + PartText(*popup->_wagonAmountFromTo, 1), "10 > 20 [GUI150]");
    EXPECT_EQ(PartText(*popup->_wagonCargoFromTo, 1), "2 [GUI638]");
}

class FuelStationPopupTest : public BuildingUpgradePopupsTest {
protected:
    // The next refuel is given relative to the fixture's now, so a test states only the remaining
    // time. The upgrade finish is fixed to the year 1 date, which keeps a running upgrade from
    // changing the button's face.
    void LoadStation(int level, int capacity, System::TimeSpan nextRefuelIn, const std::string& boosts = "") {
        LoadWith({{"player", R"({"Id": "p1", "Level": 1})"},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
                  {"boost", boosts},
                  {"fuel_station", R"({"LevelDefinitionId": )" + std::to_string(level) + R"(, "Capacity": )" +
                                       std::to_string(capacity) + R"(, "NextRefuelAt": ")" + Iso(now + nextRefuelIn) +
                                       R"(", "UpgradeFinishedAt": "0001-01-01T00:00:00Z"})"}});
        StartPopups();
    }
};

TEST_F(FuelStationPopupTest, ShowsDeliveryStorageAndTheTimeToTheNextDelivery) {
    // Slightly less than 42 seconds remain by the time the text is written. Dropping the fraction
    // gives the 41s expected below, so that value is not a slip.
    LoadStation(1, 40, System::TimeSpan::FromSeconds(42));
    auto* popup = Open<FuelStationPopupBehaviour>(P::FuelStationPopupParameters{});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->_currentLevel->Text), "1");
    // The hours component of the level's hour-long interval.
    EXPECT_EQ(TextOf(popup->_fuelDeliveryItem->Text), "10 [GUI164]/1h");
    EXPECT_EQ(TextOf(popup->_capacityText), "200 [GUI107]");
    // Whole seconds, the fraction dropped.
    EXPECT_EQ(TextOf(popup->_deliveryTimeText), "41s");
    EXPECT_EQ(popup->_upgradeButton->CurrentFace(), UpgradeButton::Face::Upgrade);
    Tap(*popup->_upgradeButton);
    // The tap asks the routines for the upgrade screen, and the fixture records the request by
    // name. The test checks the recorded name and not a second popup on the stack.
    EXPECT_EQ(routines.opened, (Strings{"fuel_station_upgrade"}));
    // The building id is "fueling_station", while the model key and the route names use
    // "fuel_station". The two spellings are not interchangeable in these tests.
    EXPECT_TRUE(ClientStorage().IsTrainYardBuildingSeen(Game::Model::Identifiers::TrainYardBuildingId("fueling_station")));
}

TEST_F(FuelStationPopupTest, AFullStationShowsTheWholeIntervalNotACountdown) {
    // A refuel is due in 12 seconds, yet the text expected is the level's full hour. Loading a
    // short remaining time is what tells the two apart: a countdown would show seconds.
    LoadStation(1, 100, System::TimeSpan::FromSeconds(12));
    auto* popup = Open<FuelStationPopupBehaviour>(P::FuelStationPopupParameters{});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->_deliveryTimeText), "1h 0m");
}

TEST_F(FuelStationPopupTest, TheLastLevelShowsTheMaxLevelView) {
    // Level 3 has no level after it, so the button has to switch to its maximum face and stop
    // being interactable, with no upgrade offered.
    LoadStation(3, 40, System::TimeSpan::FromSeconds(30));
    auto* popup = Open<FuelStationPopupBehaviour>(P::FuelStationPopupParameters{});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_upgradeButton->CurrentFace(), UpgradeButton::Face::MaxLevel);
    EXPECT_FALSE(popup->_upgradeButton->Interactable());
    EXPECT_EQ(TextOf(popup->_upgradeButton->_maxLevelImageText->Text), "[GUI151] 3");
    // Its half-hour interval has no hours component.
    EXPECT_EQ(TextOf(popup->_fuelDeliveryItem->Text), "25 [GUI164]/0h");
}

} // namespace

namespace {

class FactoryUpgradeCompletePopupTest : public BuildingUpgradePopupsTest {
protected:
    // Factory levels are named by a string id such as "1_mill", so the value is quoted in the
    // JSON, unlike the numeric levels of the other buildings. The finish time is fixed to a minute
    // ago, so the factory is always loaded with an upgrade ready to claim.
    void LoadMill(const std::string& level) {
        LoadWith({{"player", R"({"Id": "p1", "Level": 1})"},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
                  {"factory", R"({"Factories": [{"DefinitionId": "mill", "Workers": 5, "LevelDefinitionId": ")" + level +
                                  R"(", "WorkersRegeneratedAt": ")" + Iso(now) + R"(", "SlotsCount": 2, "Slots": [],
                                  "UpgradeFinishedAt": ")" + Iso(now - System::TimeSpan::FromMinutes(1)) + R"("}]})"}});
        StartPopups();
    }
};

TEST_F(FactoryUpgradeCompletePopupTest, ShowsOnlyTheSectionsTheLevelChangesAndClaimsOnce) {
    LoadMill("1_mill");
    auto* popup = Open<FactoryUpgradeCompletePopupBehaviour>(
        P::FactoryUpgradeCompletePopupParameters{Game::Model::Identifiers::FactoryId("mill")});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PartText(*popup->_levelFromTo, 0) + " > " + PartText(*popup->_levelFromTo, 1), "1 > 2");
    // One amount entry for two tiles: the second tile is hidden; the level adds no product.
    EXPECT_TRUE(Shown(popup->_batchChangeHolder));
    // Only the first tile is filled, with the batch amount going from 1 to 2. The popup has more
    // tiles than this level has entries, so the spare one must be switched off and not left with
    // template content.
    EXPECT_EQ(PartText(*popup->_upgradeItems[0]->_fromToProgress, 0) + " > " +
                  PartText(*popup->_upgradeItems[0]->_fromToProgress, 1),
              "1 > 2");
    EXPECT_FALSE(popup->_upgradeItems[1]->SceneObject()->ActiveSelf());
    // A section is shown only when the level changes something in it: no new product hides this
    // holder, while the higher worker capacity keeps the next one visible.
    EXPECT_FALSE(Shown(popup->_newProductHolder));
    EXPECT_TRUE(Shown(popup->_workersCapacityHolder));
    EXPECT_EQ(PartText(*popup->_workersCapacityFromTo, 1), "8 [GUI046]");
    Tap(*popup->_actionButton);
    Tap(*popup->_actionButton);
    EXPECT_EQ(Sent(), (Strings{"Factory:FinishUpgrade"}));
}

} // namespace

namespace {

// Loads three buildings at level 1 with one shared finish time in the past, so one test can go
// through their completion popups without reloading the model.
class OtherBuildingsUpgradeCompleteTest : public BuildingUpgradePopupsTest {
protected:
    void LoadBuildings() {
        const std::string finished = Iso(now - System::TimeSpan::FromMinutes(1));
        LoadWith({{"player", R"({"Id": "p1", "Level": 1})"},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
                  {"locomotive_depot", R"({"Level": 1, "UpgradeFinishedAt": ")" + finished + R"("})"},
                  {"cargo_crane", R"({"LevelDefinitionId": 1, "Rails": [], "UpgradeFinishedAt": ")" + finished + R"("})"},
                  {"locomotive", R"({"Locomotives": []})"},
                  {"fuel_station", R"({"LevelDefinitionId": 1, "Capacity": 10, "NextRefuelAt": ")" +
                                       Iso(now + System::TimeSpan::FromSeconds(30)) + R"(", "UpgradeFinishedAt": ")" +
                                       finished + R"("})"}});
        StartPopups();
    }
};

TEST_F(OtherBuildingsUpgradeCompleteTest, EachPopupWritesItsRowsFromTheCurrentAndTheNextLevel) {
    LoadBuildings();
    auto* depot = Open<LocomotiveDepotUpgradeCompletePopupBehaviour>(
        P::LocoDepotUpgradeCompletePopupParameters{Game::Model::Identifiers::TrainYardBuildingId("locomotive_depot")});
    ASSERT_NE(depot, nullptr);
    // This row is laid out differently from the others. The current value sits in the component's
    // own Text and the next value in part 0, so a read of parts 0 and 1 would not give the pair.
    EXPECT_EQ(TextOf(depot->_trainDurabilityFromTo->Text) + " > " + PartText(*depot->_trainDurabilityFromTo, 0), "0 > 60");
    // The previous popup has to be gone before the next one opens, so that Top finds the new popup
    // and the stack does not build up. The tick lets the close complete.
    Popups().CloseAll(true);
    Tick();
    auto* crane = Open<CargoCraneUpgradeCompletePopupBehaviour>(
        P::CargoCraneUpgradeCompletePopupParameters{Game::Model::Identifiers::TrainYardBuildingId("cargo_crane")});
    ASSERT_NE(crane, nullptr);
    EXPECT_EQ(PartText(*crane->_railCountFromTo, 0) + " > " + PartText(*crane->_railCountFromTo, 1), "2 > 3 [GUI011]");
    // The value is seconds for one wagon, so an improvement makes it smaller: 5.00s is 20 wagons
    // in a hundred seconds and 2.50s is 40.
    EXPECT_EQ(PartText(*crane->_unloadSpeedFromTo, 0) + " > " + PartText(*crane->_unloadSpeedFromTo, 1),
              "5.00s > 2.50s/[GUI006]");
    // Its listeners stay until the close has ended: a second tap meanwhile claims nothing more.
    Tap(*crane->_actionButton);
    Tap(*crane->_actionButton);
    // The list covers the whole test so far. The depot popup was closed without a claim, so the
    // crane's command must be the only one in it.
    EXPECT_EQ(Sent(), (Strings{"CargoCrane:FinishUpgrade"}));
    Popups().CloseAll(true);
    Tick();
    auto* fuel = Open<FuelStationUpgradeCompletePopupBehaviour>(
        P::FuelStationUpgradeCompletePopupParameters{Game::Model::Identifiers::TrainYardBuildingId("fueling_station")});
    ASSERT_NE(fuel, nullptr);
    // The fuel a refill brings at each level, over the current level's interval in hours.
    EXPECT_EQ(PartText(*fuel->_fuelDeliveryFromTo, 0) + " > " + PartText(*fuel->_fuelDeliveryFromTo, 1),
              "10 > 25 [GUI164]/1h");
    EXPECT_EQ(PartText(*fuel->_fuelCapacityFromTo, 1), "150 [GUI107]");
}

} // namespace

#include "Scripts/Game/Model/Boost/BoostModel.h"
#include "Scripts/Game/Model/Era/EraModel.h"
#include "Scripts/Game/Model/Event/EventModel.h"
#include "Scripts/Game/Model/FuelStation/FuelStationModel.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotModel.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationModel.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Presentation/UI/Popups/FuelStationUpgrade/FuelStationUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDepotUpgrade/LocomotiveDepotUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassengersStationUpgradePopup/PassengerStationUpgradePopupBehaviour.h"

namespace {

class TrainyardUpgradePopupsTest : public BuildingUpgradePopupsTest {
protected:
    // The registry is a function-local static, built on the first call and then shared by the
    // tests of this fixture and its subclasses. The method returns a reference, so a non-static
    // local would leave the caller with a dangling one.
    const Game::Model::ModelRegistry& Models() const override {
        namespace M = Game::Model;
        static const M::ModelRegistry registry =
            M::ModelRegistry::Of<M::Player::PlayerModel, M::Job::JobModel, M::Event::EventModel, M::Era::EraModel,
                                 M::Warehouse::WarehouseModel, M::Boost::BoostModel, M::FuelStation::FuelStationModel,
                                 M::ClientStorageData::ClientStorageDataModel, M::LocomotiveDepot::LocomotiveDepotModel,
                                 M::PassengerStation::PassengerStationModel>();
        return registry;
    }
    // Each building at the level given, its upgrade ending at finish (the zero date: none running).
    void LoadBuildings(int level, const std::string& finish = "0001-01-01T00:00:00Z", const std::string& money = "5000") {
        // The level and finish time apply to the locomotive depot, fuel station and passenger
        // station together. The warehouse stays at level 1 with no finish time whatever is passed,
        // because here it mainly supplies the money and gems.
        LoadWith({{"player", R"({"Id": "p1", "Level": 1})"},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
                  {"locomotive_depot", R"({"Level": )" + std::to_string(level) + R"(, "UpgradeFinishedAt": ")" + finish + R"("})"},
                  {"fuel_station", R"({"LevelDefinitionId": )" + std::to_string(level) + R"(, "Capacity": 10, "NextRefuelAt": ")" +
                                       Iso(now + System::TimeSpan::FromSeconds(30)) + R"(", "UpgradeFinishedAt": ")" + finish + R"("})"},
                  {"passenger_station", R"({"LevelDefinitionId": )" + std::to_string(level) + R"(, "PassengersRegeneratedAt": ")" +
                                            Iso(now) + R"(", "UpgradeFinishedAt": ")" + finish + R"(", "Rails": []})"},
                  {"warehouse", R"({"LevelDefinitionId": 1, "Materials": [{"DefinitionId": "money", "Amount": )" + money +
                                    R"(}, {"DefinitionId": "gem", "Amount": 200}]})"}});
        StartPopups();
    }
    // Fits rows that keep both values as parts 0 and 1. The train durability row is not one of
    // them, so the tests build its pair by hand.
    static std::string FromTo(const Quarrowe::Common::UxLibrary::UXLibBasicComponent& row) {
        return PartText(row, 0) + " > " + PartText(row, 1);
    }
};

TEST_F(TrainyardUpgradePopupsTest, TheLocomotiveDepotUpgradeShowsItsRepairRateAndHandsBackToTheDepotWhenDone) {
    LoadBuildings(1);
    // The era id given here is more than an opening detail: it returns in the "locomotive_depot
    // 1930" request at the end, so the popup has to keep it for the hand-back.
    auto* popup = Open<LocomotiveDepotUpgradePopupBehaviour>(
        P::LocomotiveDepotUpgradePopupParameters{Game::Model::Identifiers::EraId("1930")});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(FromTo(*popup->_levelFromTo), "1 > 2");
    EXPECT_EQ(TextOf(popup->_trainDurabilityFromTo->Text) + " > " + PartText(*popup->_trainDurabilityFromTo, 0), "0 > 60");
    EXPECT_EQ(Requirements(popup->_upgradeRequirements), (Strings{"money 500", "era 1931", "hidden"}));
    EXPECT_EQ(TextOf(popup->_upgradeDurationText), "10m 0s");
    EXPECT_EQ(popup->_premiumUpgradeTooltip->_button->PriceGems(), 25);
    EXPECT_TRUE(ClientStorage().IsTrainYardBuildingUpgradeSeen(Game::Model::Identifiers::TrainYardBuildingId("locomotive_depot"), 2));
    // A click the button reports disabled is silent.
    popup->OnUpgradeClicked(false);
    EXPECT_TRUE(texts.shown.empty());
    // The list must still be empty here, because the next check compares the full list and expects
    // the real tap to add exactly one command.
    EXPECT_EQ(Sent(), Strings{});

    Tap(*popup->_upgradeButton);
    EXPECT_EQ(Sent(), (Strings{"LocomotiveDepot:Upgrade"}));
    EXPECT_EQ(popup->_stateManager->CurrentStateName(), "InProgress");
    EXPECT_FALSE(popup->_premiumUpgradeTooltip->SceneObject()->ActiveSelf());
    EXPECT_TRUE(Played(Game::Model::ValueObjects::UISoundEffects::ui_build_upgrade));
    // The countdown reaching the server time hands over within a second.
    Advance(System::TimeSpan::FromSeconds(600.5));
    // The clock has moved 600.5 seconds for a 600 second upgrade, half a second past its end. This
    // tick lets the close and the hand-back complete before the stack and the route are read.
    Tick();
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(routines.opened, (Strings{"locomotive_depot 1930"}));
}

TEST_F(TrainyardUpgradePopupsTest, TheFuelStationUpgradeWritesCapacityUngroupedAndDeliveryPerCurrentInterval) {
    LoadBuildings(1);
    auto* popup = Open<FuelStationUpgradePopupBehaviour>(P::FuelStationUpgradePopupParameters{});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(FromTo(*popup->_levelFromTo), "1 > 2");
    EXPECT_EQ(FromTo(*popup->_fuelCapacityFromTo), "100 > 150 [GUI107]");
    // The current level's interval in hours.
    EXPECT_EQ(FromTo(*popup->_fuelDeliveryFromTo), "10 > 25 [GUI164]/1h");
    EXPECT_EQ(Requirements(popup->_upgradeRequirements), (Strings{"money 800", "era 1931", "hidden"}));
    EXPECT_TRUE(ClientStorage().IsTrainYardBuildingUpgradeSeen(Game::Model::Identifiers::TrainYardBuildingId("fueling_station"), 2));
    // Clicks the inner engine button directly instead of going through Tap. The route is tooltip,
    // gem button, wrapped button, and the result must be the for-gems command alone, without the
    // ordinary upgrade command.
    popup->_premiumUpgradeTooltip->_button->_button->Button->Click();
    EXPECT_EQ(Sent(), (Strings{"FuelStation:UpgradeForGems"}));
    EXPECT_EQ(popup->_stateManager->CurrentStateName(), "InProgress");
    Tap(*popup->_speedUpButton->_button);
    EXPECT_EQ(Sent().back(), "FuelStation:SpeedUpUpgrade");
    EXPECT_TRUE(Played(Game::Model::ValueObjects::UISoundEffects::ui_building_speedup));
    // The popup pointer must not be used after this tick, since the speed-up closes the popup it
    // points to.
    Tick();
    EXPECT_TRUE(Stack().empty());
}

TEST_F(TrainyardUpgradePopupsTest, AnUpgradeFinishableAtOpeningSkipsTheRowsAndReopensTheBuilding) {
    LoadBuildings(1, Iso(now - System::TimeSpan::FromMinutes(1)));
    // Opened without the helper because the popup is expected to close itself, which leaves
    // nothing of its type for Top to return.
    Popups().Open(P::FuelStationUpgradePopupParameters{});
    Tick();
    Tick();
    EXPECT_EQ(routines.opened, (Strings{"fuel_station"}));
    Popups().Open(P::PassengerStationUpgradePopupParameters{});
    Tick();
    Tick();
    // The recorded routes add up over the test, so the first building's entry is still at the
    // front of the list.
    EXPECT_EQ(routines.opened, (Strings{"fuel_station", "passenger_station none"}));
    EXPECT_TRUE(Stack().empty());
    // Handing over only shows the building's own screen. The claim remains the player's step, so
    // no finish command may have been sent by either popup.
    EXPECT_EQ(Sent(), Strings{});
}

TEST_F(TrainyardUpgradePopupsTest, ThePassengerStationUpgradeRefusesWhatCannotBePaidAndUpgradesWhatCan) {
    // The money is lowered to 10 while the gems stay at 200. The ordinary upgrade is therefore
    // refused, although the premium price of 9 gems is within reach.
    LoadBuildings(1, "0001-01-01T00:00:00Z", "10");
    auto* popup = Open<PassengerStationUpgradePopupBehaviour>(P::PassengerStationUpgradePopupParameters{});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(FromTo(*popup->_levelFromTo), "1 > 2");
    EXPECT_EQ(FromTo(*popup->_railsFromTo), "2 > 3 [GUI011]");
    EXPECT_EQ(FromTo(*popup->_passengersFromTo), "100 > 150");
    EXPECT_EQ(TextOf(popup->_upgradeDurationText), "5m 0s");
    EXPECT_EQ(popup->_premiumUpgradeTooltip->_button->PriceGems(), 9);
    EXPECT_TRUE(ClientStorage().IsTrainYardBuildingUpgradeSeen(Game::Model::Identifiers::TrainYardBuildingId("passenger_station"), 2));
    EXPECT_FALSE(popup->_upgradeButton->Interactable());
    Tap(*popup->_upgradeButton);
    EXPECT_EQ(texts.shown, (Strings{"[GUI165] 2"}));
    // With no upgrade running the speed-up only explains.
    popup->_speedUpButton->_button->SetInteractable(true);
    Tap(*popup->_speedUpButton->_button);
    EXPECT_EQ(texts.shown.back(), "[GUI165] 2");
    // Neither tap may send anything: the first lacks the means and the second has no running
    // upgrade to act on.
    EXPECT_EQ(Sent(), Strings{});
}

TEST_F(TrainyardUpgradePopupsTest, ThePassengerStationUpgradeCompleteShowsItsNewRowsAndClaimsOnce) {
    LoadBuildings(1, Iso(now - System::TimeSpan::FromMinutes(1)));
    auto* popup = Open<PassengerStationUpgradeCompletePopupBehaviour>(P::PassengerStationUpgradeCompletePopupParameters{
        Game::Model::Identifiers::TrainYardBuildingId("passenger_station")});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(FromTo(*popup->_railsFromTo), "2 > 3 [GUI011]");
    EXPECT_EQ(FromTo(*popup->_passengersFromTo), "100 > 150");
    // As with the other completion popups, the second tap comes before any tick, while the popup
    // is still reachable. It must not produce a second finish command.
    Tap(*popup->_actionButton);
    Tap(*popup->_actionButton);
    EXPECT_EQ(Sent(), (Strings{"PassengerStation:FinishUpgrade"}));
}

TEST_F(TrainyardUpgradePopupsTest, ThePassengerStationAtItsLastLevelClosesItsUpgradeScreen) {
    // Level 2 is the last one for this building, so there is no next level to compare with. The
    // popup must close by itself, and unlike the hand-back of a finished upgrade it requests no
    // other screen.
    LoadBuildings(2);
    Popups().Open(P::PassengerStationUpgradePopupParameters{});
    Tick();
    Tick();
    Tick();
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(routines.opened, Strings{});
}

} // namespace

namespace {

// The flow every building's upgrade popup shares: the premium upgrade sends the building's
// for-gems command and turns the popup to its running state, and the speed-up then sends the
// building's speed-up and closes every popup.
class SharedUpgradeFlowTest : public TrainyardUpgradePopupsTest, public ::testing::WithParamInterface<int> {
protected:
    // Plain pointers into an open popup, without ownership. They are valid only while that popup
    // exists, so they must not be used after the tick that closes it. PartsOf fills them by
    // position, so the order of the fields matters.
    struct Parts {
        PremiumUpgradeTooltipBehaviour* premium;
        GemsBuyButtonBehaviour* speedUp;
        Quarrowe::Common::UxLibrary::UXLibUIStateManager* states;
    };
    // Relies on the popup classes using the same three member names, not on a common base class. A
    // popup that names one of them differently fails to compile here.
    template <class TPopup>
    static Parts PartsOf(TPopup& popup) {
        return {popup._premiumUpgradeTooltip.Get(), popup._speedUpButton.Get(), popup._stateManager.Get()};
    }
    // The open popup's parts, or nulls when the top popup is none of the family.
    Parts Open(int member) {
        // This Open hides the template of the same name in the base, which is why the calls below
        // are qualified. The case numbers are indexes into Buildings and must keep its order. A
        // null popup leaves the switch and gives three nulls.
        switch (member) {
        case 0:
            if (auto* p = BuildingUpgradePopupsTest::Open<LocomotiveDepotUpgradePopupBehaviour>(
                    P::LocomotiveDepotUpgradePopupParameters{Game::Model::Identifiers::EraId("1930")}))
                return PartsOf(*p);
            break;
        case 1:
            if (auto* p = BuildingUpgradePopupsTest::Open<FuelStationUpgradePopupBehaviour>(P::FuelStationUpgradePopupParameters{}))
                return PartsOf(*p);
            break;
        case 2:
            if (auto* p = BuildingUpgradePopupsTest::Open<PassengerStationUpgradePopupBehaviour>(
                    P::PassengerStationUpgradePopupParameters{}))
                return PartsOf(*p);
            break;
        case 3:
            if (auto* p = BuildingUpgradePopupsTest::Open<WarehouseUpgradePopupBehaviour>(P::WarehouseUpgradePopupParameters{}))
                return PartsOf(*p);
            break;
        }
        return {nullptr, nullptr, nullptr};
    }

public:
    // Each entry serves as the command prefix and as the test's name suffix: index 1 gives
    // "FuelStation:UpgradeForGems" and a test ending in "/FuelStation". It is public because the
    // name generator below reads it from outside the class.
    static constexpr const char* Buildings[] = {"LocomotiveDepot", "FuelStation", "PassengerStation", "Warehouse"};
};

TEST_P(SharedUpgradeFlowTest, ThePremiumUpgradeRunsAndTheSpeedUpEndsItAndClosesEveryPopup) {
    const std::string building = Buildings[GetParam()];
    LoadBuildings(1);
    const Parts parts = Open(GetParam());
    // Checking one pointer is enough, because Open returns either the parts of one popup or nulls
    // for all three.
    ASSERT_NE(parts.premium, nullptr);
    ASSERT_TRUE(parts.premium->SceneObject()->ActiveSelf());
    parts.premium->_button->_button->Button->Click();
    EXPECT_EQ(Sent(), (Strings{building + ":UpgradeForGems"}));
    EXPECT_EQ(parts.states->CurrentStateName(), "InProgress");
    EXPECT_FALSE(parts.premium->SceneObject()->ActiveSelf());
    EXPECT_TRUE(Played(Game::Model::ValueObjects::UISoundEffects::ui_build_upgrade));
    // This tap depends on the premium upgrade above having started the run; before that there is
    // nothing to speed up. It is also the last use of the parts, as the following tick takes the
    // popup away.
    Tap(*parts.speedUp->_button);
    EXPECT_EQ(Sent().back(), building + ":SpeedUpUpgrade");
    EXPECT_TRUE(Played(Game::Model::ValueObjects::UISoundEffects::ui_building_speedup));
    Tick();
    EXPECT_TRUE(Stack().empty());
}

// Range leaves out its upper bound, so it gives 0, 1, 2 and 3, one for each entry of Buildings.
// Adding a building means extending the array, the switch and this bound together.
INSTANTIATE_TEST_SUITE_P(EachBuilding, SharedUpgradeFlowTest, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(SharedUpgradeFlowTest::Buildings[info.param]);
                         });

} // namespace

namespace {

// The hand-back every building's upgrade popup shares: an upgrade already done when the popup opens
// closes every popup at once and opens the building's own screen, and one that ends while the popup
// is open does the same at the next refresh; neither sends a command.
class UpgradeHandBackTest : public TrainyardUpgradePopupsTest, public ::testing::WithParamInterface<int> {
public:
    // Pairs the test's name suffix with the exact route text expected after the hand-back,
    // including any argument the route carries.
    struct Member {
        const char* name;
        const char* handedBackTo;
    };
    static constexpr Member Members[] = {{"LocomotiveDepot", "locomotive_depot 1930"},
                                         {"FuelStation", "fuel_station"},
                                         {"PassengerStation", "passenger_station none"}};

protected:
    // Returns nothing, since a popup whose upgrade has already ended may be closed by the time a
    // caller could look at it. The case numbers follow the order of Members.
    void OpenMember() {
        switch (GetParam()) {
        case 0:
            Popups().Open(P::LocomotiveDepotUpgradePopupParameters{Game::Model::Identifiers::EraId("1930")});
            break;
        case 1:
            Popups().Open(P::FuelStationUpgradePopupParameters{});
            break;
        case 2:
            Popups().Open(P::PassengerStationUpgradePopupParameters{});
            break;
        }
        Tick();
    }
};

TEST_P(UpgradeHandBackTest, AnUpgradeDoneAtOpeningHandsBackAtOnce) {
    LoadBuildings(1, Iso(now - System::TimeSpan::FromMinutes(1)));
    OpenMember();
    // OpenMember has already ticked once; this second tick lets the closing and the request for
    // the building's screen complete.
    Tick();
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(routines.opened, Strings{Members[GetParam()].handedBackTo});
    EXPECT_EQ(Sent(), Strings{});
}

TEST_P(UpgradeHandBackTest, AnUpgradeEndingWhileOpenHandsBackAtTheNextRefresh) {
    LoadBuildings(1, Iso(now + System::TimeSpan::FromSeconds(30)));
    OpenMember();
    // Establishes that the popup is still open and nothing has been requested while 30 seconds
    // remain. Without this, a popup that handed back at once would pass the checks below as well.
    EXPECT_FALSE(Stack().empty());
    EXPECT_EQ(routines.opened, Strings{});
    // Half a second beyond the 30 second finish, so the upgrade has clearly ended when the popup
    // next refreshes.
    Advance(System::TimeSpan::FromSeconds(30.5));
    Tick();
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(routines.opened, Strings{Members[GetParam()].handedBackTo});
    EXPECT_EQ(Sent(), Strings{});
}

// Gives 0, 1 and 2, matching the three entries of Members. The prefix repeats the one used above
// without a clash, because the fixture name is also part of the full test name.
INSTANTIATE_TEST_SUITE_P(EachBuilding, UpgradeHandBackTest, ::testing::Range(0, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(UpgradeHandBackTest::Members[info.param].name);
                         });

} // namespace
