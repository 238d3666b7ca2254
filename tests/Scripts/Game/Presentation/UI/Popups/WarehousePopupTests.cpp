/*
 * Checks the tabs, tiles, capacity bar and upgrade button of the warehouse popup against a loaded
 * player state. LoadStock writes that state as JSON and starts the popups, so it has to run before
 * Open, which opens the popup and ticks once. Tiles and TabButton then read the result, and Tap
 * switches tabs. A test that needs a second, unrelated state calls TearDown and SetUp itself
 * before loading again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildingPopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/Warehouse/WarehousePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WarehouseUpgrade/WarehouseUpgradePopupBehaviour.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Game::Presentation::Popups::WarehousePopupParameters;
using Game::Presentation::Popups::WarehouseTabTypeEnum;
using Game::Presentation::SharedWidgets::UpgradeButton;
using Quarrowe::Common::UxLibrary::UXLibTabButton;
using Strings = std::vector<std::string>;

class WarehousePopupTest : public GamePopupsTesting::BuildingPopupsTest {
protected:
    static constexpr const char* Run = "spring_run_1";

    void SetUp() override {
        BuildingPopupsTest::SetUp();
        UseShippedTemplates();
    }

    // The spring run visible from an hour ago to `expiresIn` from now, joined when asked.
    static std::string Event(bool joined, System::TimeSpan expiresIn, System::DateTime now) {
        // Start and end of preparation coincide, so the run is already in progress. Progression
        // ends a minute before expiry: with ten minutes left it ends after nine. For a player who
        // has not joined, JoinedAt is left out altogether.
        const auto started = now - System::TimeSpan::FromHours(1);
        return std::string(R"({"Events": [{"EventDefinitionId": "event_spring", "EventRunDefinitionId": ")") + Run +
               R"(", "StartedAt": ")" + Iso(started) + R"(", "PrepareFinishAt": ")" + Iso(started) +
               R"(", "ProgressionFinishAt": ")" + Iso(now + expiresIn - System::TimeSpan::FromMinutes(1)) +
               R"(", "ExpireAt": ")" + Iso(now + expiresIn) + R"(")" + (joined ? R"(, "JoinedAt": ")" + Iso(started) + R"(")" : "") +
               "}]}";
    }
    // `materials` is pasted into the array as it is, and an empty string means an empty warehouse.
    // The default finish time in year 1 means that no upgrade waits to be claimed, whereas a time
    // just past makes the popup close itself.
    void LoadStock(const std::string& materials, int level = 1, bool joined = true,
                   System::TimeSpan eventLeft = System::TimeSpan::FromHours(5),
                   const std::string& upgradeFinishedAt = "0001-01-01T00:00:00Z") {
        LoadWith({{"player", R"({"Id": "p1", "Level": 1})"},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
                  {"event", Event(joined, eventLeft, now)},
                  {"warehouse", R"({"LevelDefinitionId": )" + std::to_string(level) + R"(, "UpgradeFinishedAt": ")" +
                                    upgradeFinishedAt + R"(", "Materials": [)" + materials + "]}"}});
        StartPopups();
    }
    // Can give null when no such popup is on top, which is why tests assert the result before
    // using it.
    WarehousePopupBehaviour* Open(WarehousePopupParameters parameters) {
        Popups().Open(parameters);
        Tick();
        return Top<WarehousePopupBehaviour>();
    }
    // "<material> <amount>" per tile, in list order.
    static Strings Tiles(const WarehousePopupBehaviour& popup) {
        Strings tiles;
        // Entries without a tile are skipped, so positions in the result can differ from positions
        // in the list.
        for (const auto& tile : popup.Tiles()) {
            if (tile) tiles.push_back(tile->ShownItem().Value + " " + std::to_string(tile->ShownItem().Amount));
        }
        return tiles;
    }
    // The index follows the order of TabIds: 0 raw materials, 1 products, 2 consumables and 3 the
    // event tab if there is one. Past the end it gives null.
    static UXLibTabButton* TabButton(WarehousePopupBehaviour& popup, std::size_t index) {
        auto tabs = popup._tabParent->GetComponentsInChildren<UXLibTabButton>(false);
        return index < tabs.size() ? tabs[index] : nullptr;
    }
};

TEST_F(WarehousePopupTest, EachTabListsItsMaterialsOfUnlockedErasInTableOrder) {
    LoadStock(R"({"DefinitionId": "steel", "Amount": 4}, {"DefinitionId": "repair_kit", "Amount": 2},
                 {"DefinitionId": "crude_oil", "Amount": 9})");
    // The second field asks for the last used tab. With false the popup opens on the tab named in
    // the first.
    auto* popup = Open({WarehouseTabTypeEnum::RawMaterial, false});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TabIds(), (Strings{"RawMaterial", "Product", "Consumable", "event_spring"}));
    // A raw material held at 0 is listed; one of a later era is not, whatever is held.
    EXPECT_EQ(Tiles(*popup), (Strings{"coal 0", "iron_ore 0", "spring_seed 0"}));
    struct Case {
        std::size_t tab;
        Strings tiles;
    };
    // A consumable at 0 is left out; the event tab lists the event's own raw material.
    for (const Case& row : {Case{1, {"steel 4"}}, Case{2, {"repair_kit 2"}}, Case{3, {"spring_seed 0"}}}) {
        SCOPED_TRACE(row.tab);
        Tap(*TabButton(*popup, row.tab));
        EXPECT_EQ(Tiles(*popup), row.tiles);
    }
    EXPECT_FALSE(Shown(popup->_uprgadeProgressHolder));
}

TEST_F(WarehousePopupTest, AnEventThePlayerHasNotJoinedGetsNoTab) {
    LoadStock("", 1, false);
    auto* popup = Open({});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TabIds(), (Strings{"RawMaterial", "Product", "Consumable"}));
}

TEST_F(WarehousePopupTest, TheLastTabReopensAndFallsBackToRawMaterialsOnceItsEventIsGone) {
    // The event has only ten minutes left, so it can run out between two openings.
    LoadStock(R"({"DefinitionId": "steel", "Amount": 4})", 1, true, System::TimeSpan::FromMinutes(10));
    // A fresh instance has no last tab.
    auto* popup = Open({WarehouseTabTypeEnum::Product, true});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentTabId(), "RawMaterial");
    Tap(*TabButton(*popup, 1));
    Popups().CloseAll(false);
    Tick();
    // Asks for raw materials but gets products, because the remembered tab wins over the named
    // one.
    popup = Open({WarehouseTabTypeEnum::RawMaterial, true});
    EXPECT_EQ(Tiles(*popup), (Strings{"steel 4"}));
    Tap(*TabButton(*popup, 3));
    EXPECT_EQ(popup->CurrentTabId(), "event_spring");
    Popups().CloseAll(false);
    Tick();
    // Twenty minutes is past the ten the event had left, so the remembered event tab no longer
    // exists.
    Advance(System::TimeSpan::FromMinutes(20));
    popup = Open({WarehouseTabTypeEnum::Consumable, true});
    // The fallback is raw materials, not the Consumable tab named in the parameters.
    EXPECT_EQ(popup->CurrentTabId(), "RawMaterial");
    EXPECT_EQ(Tiles(*popup), (Strings{"coal 0", "iron_ore 0", "spring_seed 0"}));
}

TEST_F(WarehousePopupTest, TheBarShowsItsFullIndicatorFromCapacityOn) {
    // The two sides of the capacity of 500 at level 1: at 499 the normal bar image shows, at 500
    // the full indicator replaces it.
    for (const int held : {499, 500}) {
        SCOPED_TRACE(held);
        LoadStock(R"({"DefinitionId": "iron_ore", "Amount": )" + std::to_string(held) + "}");
        auto* popup = Open({});
        ASSERT_NE(popup, nullptr);
        const auto& bar = *popup->_progressBar;
        EXPECT_EQ(Shown(bar.SubComponents[0].MainHolder), held == 500);
        EXPECT_EQ(bar.Image->SceneObject()->ActiveSelf(), held < 500);
        Popups().CloseAll(false);
        Tick();
        // Gives the next round a fresh game. After the last round it leaves a set-up fixture for
        // the test framework's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(WarehousePopupTest, AMaterialChangeMovesTheBarAndItsTileOnly) {
    LoadStock(R"({"DefinitionId": "iron_ore", "Amount": 10})");
    auto* popup = Open({});
    ASSERT_NE(popup, nullptr);
    Stock().Add(Game::Model::Identifiers::MaterialId("iron_ore"), 5);
    // Steel is a product, so it adds no tile to the open raw material tab, yet it takes up room.
    Stock().Add(Game::Model::Identifiers::MaterialId("steel"), 7);
    Tick();
    EXPECT_EQ(Tiles(*popup), (Strings{"coal 0", "iron_ore 15", "spring_seed 0"}));
    // Both materials count towards the bar: 10 + 5 iron ore and 7 steel make 22.
    EXPECT_EQ(TextOf(popup->_progressBar->Text), "22/500");
}

TEST_F(WarehousePopupTest, TheUpgradeButtonFollowsTheUpgradeAndOpensTheUpgradePopup) {
    // Level 5 is the highest, so the button shows the level and can't be pressed.
    LoadStock("", 5);
    auto* popup = Open({});
    ASSERT_NE(popup, nullptr);
    const UpgradeButton& button = *popup->_upgradeButton;
    EXPECT_EQ(button.CurrentFace(), UpgradeButton::Face::MaxLevel);
    EXPECT_FALSE(button.Interactable());
    EXPECT_EQ(TextOf(button._maxLevelImageText->Text), "MAX LVL 5");
    // Opening the popup is enough to mark the warehouse as seen.
    EXPECT_TRUE(ClientStorage().IsTrainYardBuildingSeen(Game::Model::Trainyard::TrainYardBuildingIds::Warehouse));
    Popups().CloseAll(false);
    Tick();
    TearDown();
    SetUp();
    LoadStock("", 1);
    popup = Open({});
    EXPECT_EQ(popup->_upgradeButton->CurrentFace(), UpgradeButton::Face::Upgrade);
    Tap(*popup->_upgradeButton);
    Tick();
    EXPECT_EQ(Stack(), (Strings{"warehouse", "warehouse_upgrade"}));
}

TEST_F(WarehousePopupTest, AnUpgradeWaitingToBeClaimedClosesThePopupAtOnce) {
    // The upgrade finished a minute ago while the level is still 1, so it is done but not claimed.
    LoadStock("", 1, true, System::TimeSpan::FromHours(5), Iso(now - System::TimeSpan::FromMinutes(1)));
    // Opened directly, since the fixture's Open would look for a popup that is meant to be
    // closing.
    Popups().Open(WarehousePopupParameters{});
    Tick();
    // The second tick gives the popup time to leave the stack.
    Tick();
    EXPECT_TRUE(Stack().empty());
}

} // namespace
