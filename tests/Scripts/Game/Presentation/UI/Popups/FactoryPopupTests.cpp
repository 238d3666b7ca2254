/*
 * Tests the factory screen and the upgrade and consumables popups that open from it, over player
 * saves assembled from JSON strings. A test loads a save, opens a popup, taps buttons or drops a
 * recipe, and then compares the shown texts, the sent commands, the model and the widgets. The
 * three suites share one fixture, whose Tiles and Row turn widgets into short strings, so a whole
 * row can be compared at once. Times in the saves are written relative to the test clock. Widgets
 * may be rebuilt when the model changes, so tests look up the top popup again after such a change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/UI/Image.h"
#include "Quarrowe.Common.UxLibrary/DragAndDrop/UXLibDraggable.h"
#include "Quarrowe.Common.UxLibrary/DragAndDrop/UXLibDropArea.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/GemsBuyButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/RequirementItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildingPopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/Factory/FactoryPopupBehaviour.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Game::Presentation::SharedWidgets::UpgradeButton;
using Strings = std::vector<std::string>;
namespace P = Game::Presentation::Popups;
namespace Ids = Game::Model::Identifiers;

// "camera <factory>" per camera move.
struct RecordingIndustrialZone final : Game::Presentation::Managers::IIndustrialZoneManager {
    Strings moved;
    // Recorded under its own word, so a comparison with a list of camera entries also fails if the
    // screen asked to open a factory.
    void OpenFactoryWithId(const Ids::FactoryId& id) override { moved.push_back("open " + id.Id()); }
    void MoveToFactoryOnSlot(const Ids::FactoryId& id) override { moved.push_back("camera " + id.Id()); }
};

class FactoryPopupTest : public GamePopupsTesting::BuildingPopupsTest {
protected:
    // The case table below calls TearDown and SetUp for each case, so this must work repeatedly on
    // the same fixture object.
    void SetUp() override {
        BuildingPopupsTest::SetUp();
        extraServices = [this](Game::Presentation::PresentationServices& services) {
            services.AutoPopupManager = &routines;
            services.IndustrialZoneManager = &zone;
            // Looked up when the callback runs, not during SetUp, so the services get the model of
            // the context that exists at that moment.
            services.FactoryModel = context->GetReadOnly<Game::Model::Factory::IFactoryModel>();
        };
        UseShippedTemplates();
    }

    // The two times decide what the slot shows: a finish time ahead of the clock gives a slot in
    // production, one behind it a completed slot waiting to be collected. The id is the slot's
    // index as text, such as "0".
    static std::string Slot(const std::string& id, const std::string& recipe, const std::string& product, int amount,
                            System::DateTime startedAt, System::DateTime finishAt) {
        return R"({"Id": ")" + id + R"(", "RecipeDefinitionId": ")" + recipe + R"(", "StartedAt": ")" + Iso(startedAt) +
               R"(", "FinishAt": ")" + Iso(finishAt) + R"(", "MaterialAmounts": {"Items": [{"DefinitionId": ")" + product +
               R"(", "Amount": )" + std::to_string(amount) + "}]}}";
    }
    std::string Workshop(int workers, int slotsCount, const std::string& slots, const std::string& level = "1_workshop",
                         const std::string& upgradeFinishedAt = "0001-01-01T00:00:00Z") const {
        // `slots` is pasted into a JSON array, so several slots must already be joined by commas,
        // and an empty string means no production. The default finish time of year 1 means no
        // upgrade is waiting; a real time in the past makes the screen finish the upgrade when it
        // opens. The worker mark is set to the current test time, so regeneration starts counting
        // from the load.
        return R"({"DefinitionId": "workshop", "Workers": )" + std::to_string(workers) + R"(, "LevelDefinitionId": ")" +
               level + R"(", "WorkersRegeneratedAt": ")" + Iso(now) + R"(", "SlotsCount": )" + std::to_string(slotsCount) +
               R"(, "Slots": [)" + slots + R"(], "UpgradeFinishedAt": ")" + upgradeFinishedAt + R"("})";
    }
    void Load(const std::string& factories, const std::string& materials) {
        // `factories` and `materials` are the contents of JSON arrays, without brackets; an empty
        // `materials` gives an empty warehouse.
        LoadWith({{"player", R"({"Id": "p1", "Level": 1})"},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
                  {"material_availability", R"({"Materials": ["coal", "fuel", "plank"]})"},
                  {"factory", R"({"Factories": [)" + factories + "]}"},
                  {"warehouse", R"({"LevelDefinitionId": 1, "UpgradeFinishedAt": "0001-01-01T00:00:00Z", "Materials": [)" +
                                    materials + "]}"}});
        StartPopups();
    }
    // The mill, factory 1 (both of the harvest event, which ends after `eventLeft`) and the workshop.
    void LoadFactories(System::TimeSpan eventLeft) {
        // The run began two hours ago, so `eventLeft` may be negative for an ended event, as long
        // as the end stays after the start. With minus one hour, progression ended 61 minutes ago
        // and the event expired 60 minutes ago.
        const auto started = now - System::TimeSpan::FromHours(2);
        const std::string event = R"({"Events": [{"EventDefinitionId": "event_harvest", "EventRunDefinitionId": "event_run_2", "StartedAt": ")" +
                                  Iso(started) + R"(", "PrepareFinishAt": ")" + Iso(started) + R"(", "ProgressionFinishAt": ")" +
                                  Iso(now + eventLeft - System::TimeSpan::FromMinutes(1)) + R"(", "ExpireAt": ")" +
                                  Iso(now + eventLeft) + R"(", "JoinedAt": ")" + Iso(started) + R"("}]})";
        // These factories differ from each other in id and level only; both have four workers, two
        // empty slots and no upgrade waiting.
        const auto factory = [this](const std::string& id, const std::string& level) {
            return R"({"DefinitionId": ")" + id + R"(", "Workers": 4, "LevelDefinitionId": ")" + level +
                   R"(", "WorkersRegeneratedAt": ")" + Iso(now) +
                   R"(", "SlotsCount": 2, "Slots": [], "UpgradeFinishedAt": "0001-01-01T00:00:00Z"})";
        };
        LoadWith({{"player", R"({"Id": "p1", "Level": 1})"},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
                  {"event", event},
                  {"factory", R"({"Factories": [)" + factory("mill", "1_mill") + "," + factory("factory_1", "1_factory_1") +
                                  "," + Workshop(4, 2, "") + "]}"}});
        StartPopups();
    }
    FactoryPopupBehaviour* Open(const std::string& factoryId = "workshop") {
        Popups().Open(P::FactoryPopupParameters{Ids::FactoryId(factoryId)});
        // The popup gets five ticks to open, or to close itself, in which case the result is null.
        for (int i = 0; i < 5; ++i) Tick();
        return Top<FactoryPopupBehaviour>();
    }
    // The commands sent since the popups started, without the client-storage writes.
    Strings Sent() {
        // Ticks once before reading, so commands that go out with the next tick are counted. The
        // list is not emptied by reading it: after a refused action a test expects the same list
        // as before.
        Tick();
        Strings names;
        for (const auto& name : SentNames()) {
            if (name != "ClientDataStorage:Store") names.push_back(name);
        }
        return names;
    }
    static Strings Tiles(const FactoryPopupBehaviour& popup) {
        Strings tiles;
        for (const auto& tile : popup._resources) {
            if (!tile->SceneObject()->ActiveSelf()) {
                tiles.push_back("inactive");
                continue;
            }
            // The array is indexed by the numeric value of the tile's state, so its order must
            // match that enum. A change to the enum needs the same change here.
            const char* states[] = {"empty", "default", "lock"};
            tiles.push_back(std::string(states[static_cast<int>(tile->State())]) +
                            (tile->FactoryRecipeId().HasValue() ? " " + tile->FactoryRecipeId().Id() + " " +
                                                                      TextOf(tile->_amountText)
                                                                : ""));
        }
        return tiles;
    }
    // The slot widgets in the order of the row: "<index> <state>".
    static Strings Row(const FactoryPopupBehaviour& popup) {
        Strings row;
        auto* parent = popup._slotParent.Get();
        // Walks the children of the slot parent, because the order on screen differs from the
        // order of Slots(), which goes by slot index.
        for (int i = 0; i < parent->ChildCount(); ++i) {
            auto* slot = parent->GetChild(i)->SceneObject()->GetComponent<FactorySlotBehaviour>();
            // A rebuilt row can still have its old widgets as children until their requested
            // destruction takes place; counting them would list slots twice.
            if (slot == nullptr || slot->SceneObject()->IsDestroyRequested()) continue;
            // Indexed by the slot state's numeric value, so the order must follow that enum.
            const char* states[] = {"hidden", "empty", "processing", "complete", "extra"};
            row.push_back(std::to_string(slot->SlotIndex()) + " " + states[static_cast<int>(slot->State())]);
        }
        return row;
    }
    // Calls the drag manager in the order of a real gesture: begin on the tile, drop on the middle
    // area, then end. No pointer positions are involved, and the tile index is not checked, so it
    // must be a valid one.
    void Drop(FactoryPopupBehaviour& popup, std::size_t tile) {
        auto* manager = popup.DragAndDrop();
        manager->OnBeginDrag(*popup._resources[tile]->_draggable);
        manager->OnDrop(*popup._middleDropArea);
        manager->OnEndDrag();
    }

    RecordingIndustrialZone zone;
};

TEST_F(FactoryPopupTest, ShowsTheLevelsRecipesAPreviewOfTheNextProductAndTheSlotRow) {
    // The production is halfway through its two minutes, so slot 0 counts as processing.
    Load(Workshop(4, 2, Slot("0", "recipe_workshop_coal", "coal", 30, now - System::TimeSpan::FromSeconds(60),
                              now + System::TimeSpan::FromSeconds(60))),
         R"({"DefinitionId": "money", "Amount": 100})");
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpened());
    // At level 1 the plank recipe is still locked, and the fourth tile has no recipe at all.
    EXPECT_EQ(Tiles(*popup), (Strings{"default recipe_workshop_coal 30", "default recipe_workshop_fuel 2",
                                      "lock recipe_workshop_plank 3", "empty"}));
    EXPECT_EQ(TextOf(popup->_factoryInfo->_nameText), "[workshop_name]");
    EXPECT_EQ(TextOf(popup->_factoryInfo->_levelText), "1");
    EXPECT_EQ(popup->_factoryInfo->_upgradeButton->CurrentFace(), UpgradeButton::Face::Upgrade);
    // Two default slots, one to buy: the producing one, an empty one and the extra slot, read
    // extra first.
    ASSERT_EQ(popup->Slots().size(), 3U);
    EXPECT_EQ(Row(*popup), (Strings{"2 extra", "1 empty", "0 processing"}));
    // Slots() goes by index, so the extra slot is the last entry here although it comes first in
    // the row on screen.
    EXPECT_EQ(popup->Slots()[2]->_gemsBuyButton->PriceGems(), 40);
    EXPECT_FLOAT_EQ(popup->_productionStrip->SizeDelta().x, 444.0F);
    // Only one factory at level 1 or more: no arrows.
    EXPECT_FALSE(popup->_nextButton->SceneObject()->ActiveSelf());
    // Opening the screen is enough to mark the building as seen in the client storage.
    EXPECT_TRUE(ClientStorage().IsFactoryBuildingSeen(Ids::FactoryId("workshop")));

    // A tap selects; the locked tile tells its level instead.
    Tap(*popup->_resources[1]->_button);
    // Selection is exclusive: picking the fuel tile releases the coal tile, and the product panel
    // changes to fuel.
    EXPECT_TRUE(popup->_resources[1]->IsSelected());
    EXPECT_FALSE(popup->_resources[0]->IsSelected());
    EXPECT_EQ(TextOf(popup->_productInfo->_nameText), "[recipe_workshop_fuel_name]");
    EXPECT_EQ(TextOf(popup->_productInfo->_durationText), "1m 0s");
    Tap(*popup->_resources[2]->_button);
    EXPECT_EQ(texts.shown, (Strings{"[GUI477] 2"}));
}

TEST_F(FactoryPopupTest, SlotProgressCountsWholeSeconds) {
    const System::DateTime start = now;
    // 59.9 elapsed seconds are cut to 59 before dividing, giving 59 / 120, so the bar moves once
    // per second.
    EXPECT_FLOAT_EQ(FactorySlotBehaviour::Progress(start, start + System::TimeSpan::FromSeconds(120),
                                                   start + System::TimeSpan::FromSeconds(59.9)),
                    59.0F / 120.0F);
    // A clock that is behind the start time gives 0, not a negative fill.
    EXPECT_FLOAT_EQ(FactorySlotBehaviour::Progress(start, start + System::TimeSpan::FromSeconds(120),
                                                   start - System::TimeSpan::FromSeconds(5)),
                    0.0F);
    // A production of zero length counts as done, which avoids dividing by zero.
    EXPECT_FLOAT_EQ(FactorySlotBehaviour::Progress(start, start, start), 1.0F);
}

TEST_F(FactoryPopupTest, ADropIsCheckedForWorkersThenStockThenAFreeSlot) {
    // One row of the table: the state before the drop, then the texts and commands expected after
    // it.
    struct Case {
        const char* name;
        int workers;
        int money;
        bool slotsFull;
        Strings texts;
        Strings sent;
    };
    // The first three cases fail one check each and meet the others, so the text shows which check
    // stopped the drop. The passing case must stay last, because the checks after the loop read
    // the state it leaves behind.
    const Case cases[] = {
        {"too few workers, even with the price held", 1, 100, false, {"[GUI286] 2"}, {}},
        {"the price is missing", 4, 2, false, {"[GUI165] 2"}, {}},
        {"every slot is busy", 4, 100, true, {"[GUI496] 2"}, {}},
        {"all checks pass", 4, 100, false, {}, {"Factory:ScheduleProductProduction"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case starts from a fresh fixture, so commands and stock of the previous one cannot
        // leak in.
        TearDown();
        SetUp();
        texts.shown.clear();
        // Slot 0 is busy in all four cases; with `slotsFull` slot 1 is too, and the workshop has
        // two slots.
        std::string busy = Slot("0", "recipe_workshop_fuel", "fuel", 2, now, now + System::TimeSpan::FromSeconds(60));
        if (test.slotsFull) busy += "," + Slot("1", "recipe_workshop_fuel", "fuel", 2, now, now + System::TimeSpan::FromSeconds(60));
        Load(Workshop(test.workers, 2, busy),
             R"({"DefinitionId": "money", "Amount": )" + std::to_string(test.money) + "}");
        auto* popup = Open();
        ASSERT_NE(popup, nullptr);
        // Tile 0 is the coal recipe, which takes two workers. That is why one worker is too few in
        // the first case.
        Drop(*popup, 0);
        EXPECT_EQ(texts.shown, test.texts);
        EXPECT_EQ(Sent(), test.sent);
    }
    // The scheduled slot took the lowest free id and the recipe's workers.
    const auto factory = context->GetReadOnly<Game::Model::Factory::IFactoryModel>()->GetFactory(Ids::FactoryId("workshop"));
    ASSERT_TRUE(factory.has_value());
    ASSERT_EQ(factory->Slots.size(), 2U);
    // Slot "0" was taken, so "1" is the lowest free id. The workers went from 4 to 2.
    EXPECT_EQ(factory->Slots[1].Id.Id(), "1");
    EXPECT_EQ(factory->Workers, 2);
    // The screen rebuilt its row on the change; the two fresh productions weigh the same.
    auto row = Row(*Top<FactoryPopupBehaviour>());
    ASSERT_EQ(row.size(), 3U);
    EXPECT_EQ(row[0], "2 extra");
    // The order of two equally weighted productions is not fixed, so the part after the extra slot
    // is sorted before comparing.
    std::sort(row.begin() + 1, row.end());
    EXPECT_EQ(row, (Strings{"2 extra", "0 processing", "1 processing"}));
}

TEST_F(FactoryPopupTest, AFinishedSlotIsCollectedAsFarAsTheWarehouseHasRoom) {
    // The production ended 80 seconds ago and its 30 coal are still in the slot.
    const std::string finished = Slot("0", "recipe_workshop_coal", "coal", 30, now - System::TimeSpan::FromSeconds(200),
                                      now - System::TimeSpan::FromSeconds(80));
    Load(Workshop(4, 2, finished), R"({"DefinitionId": "plank", "Amount": 488}, {"DefinitionId": "gem", "Amount": 10})");
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Row(*popup), (Strings{"2 extra", "1 empty", "0 complete"}));
    // The same button serves the slot in its different states: here it collects a finished
    // product, on an empty slot it just shakes, and on the extra slot it buys.
    Tap(*popup->Slots()[0]->_gemsBuyButton->_button);
    // Next to the 488 planks there is room for 12 more coal. Those 12 move to the warehouse and
    // the other 18 stay in the slot for a later collection.
    EXPECT_EQ(collect.played, (Strings{"coal 12"}));
    EXPECT_EQ(Sent(), (Strings{"Factory:CollectProduct"}));
    EXPECT_EQ(Stock().GetAmount(Ids::MaterialId("coal")), 12);
    const auto* slot = context->GetReadOnly<Game::Model::Factory::IFactoryModel>()->GetSlotByIndex(
        Ids::FactoryId("workshop"), 0);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->MaterialAmounts.Items->front().Amount, 18);

    // The warehouse is full now: a text, nothing sent.
    popup = Top<FactoryPopupBehaviour>();
    Tap(*popup->Slots()[0]->_gemsBuyButton->_button);
    EXPECT_EQ(texts.shown, (Strings{"[GUI171] 2"}));
    // An empty slot only shakes; the extra slot without the gems does nothing on the slot side.
    Tap(*popup->Slots()[1]->_gemsBuyButton->_button);
    // The extra slot costs 40 gems and 10 are held. The unchanged command list below covers the
    // empty slot and this one together.
    Tap(*popup->Slots()[2]->_gemsBuyButton->_button);
    EXPECT_EQ(Sent(), (Strings{"Factory:CollectProduct"}));
}

TEST_F(FactoryPopupTest, TheExtraSlotIsBoughtWithGems) {
    Load(Workshop(4, 2, ""), R"({"DefinitionId": "gem", "Amount": 50})");
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Index 2 is the extra slot behind the two default ones; the 50 gems held cover its price of
    // 40.
    Tap(*popup->Slots()[2]->_gemsBuyButton->_button);
    EXPECT_EQ(Sent(), (Strings{"Factory:PurchaseSlot"}));
    popup = Top<FactoryPopupBehaviour>();
    // Every widget is a usable slot now: no extra slot is left.
    EXPECT_EQ(Row(*popup), (Strings{"0 empty", "1 empty", "2 empty"}));
}

TEST_F(FactoryPopupTest, ArrowsStepThroughTheFactoriesAndWrap) {
    LoadFactories(System::TimeSpan::FromHours(5));
    auto* popup = Open("factory_1");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->EventId().Id(), "event_harvest");
    EXPECT_EQ(popup->_stateManager->CurrentStateName(), "EventFactory");
    EXPECT_TRUE(popup->_nextButton->SceneObject()->ActiveSelf());
    // The arrows do not follow the order in which the factories were loaded (mill, factory_1,
    // workshop): from factory_1 the next one is the mill, then the workshop. The screen switches
    // in place, so the popup pointer stays valid throughout.
    Tap(*popup->_nextButton);
    EXPECT_EQ(popup->FactoryId().Id(), "mill");
    Tap(*popup->_nextButton);
    EXPECT_EQ(popup->FactoryId().Id(), "workshop");
    // The look follows the factory: the workshop does not belong to the harvest event, so the
    // screen leaves its event state.
    EXPECT_EQ(popup->_stateManager->CurrentStateName(), "Default");
    Tap(*popup->_previousButton);
    EXPECT_EQ(popup->FactoryId().Id(), "mill");
    // There is one camera move per arrow tap and none for opening the screen on factory_1.
    EXPECT_EQ(zone.moved, (Strings{"camera mill", "camera workshop", "camera mill"}));
}

TEST_F(FactoryPopupTest, FactoriesOfAnEndedEventCloseTheScreenAndAreSkipped) {
    LoadFactories(System::TimeSpan::FromHours(-1));
    // The harvest event expired an hour ago, so the screen closes itself during the ticks of Open
    // and the result is null.
    EXPECT_EQ(Open("factory_1"), nullptr);
    auto* popup = Open("workshop");
    ASSERT_NE(popup, nullptr);
    // Three factories at level 1 or more show the arrows, but only the workshop can be reached.
    EXPECT_TRUE(popup->_nextButton->SceneObject()->ActiveSelf());
    // The step passes over the mill and factory_1, both of the ended event, and arrives back at
    // the workshop. It still counts as a step, so the camera is moved to the workshop for both
    // taps.
    Tap(*popup->_nextButton);
    Tap(*popup->_previousButton);
    EXPECT_EQ(popup->FactoryId().Id(), "workshop");
    EXPECT_EQ(zone.moved, (Strings{"camera workshop", "camera workshop"}));
}

TEST_F(FactoryPopupTest, AFinishedUpgradeIsHandedToTheModelAndTheScreenCloses) {
    // The upgrade time lies one minute in the past, so the upgrade is over but the save still has
    // the old level.
    Load(Workshop(4, 2, "", "1_workshop", Iso(now - System::TimeSpan::FromMinutes(1))), "");
    Popups().Open(P::FactoryPopupParameters{Ids::FactoryId("workshop")});
    for (int i = 0; i < 5; ++i) Tick();
    // Opening the screen is what hands in the finished upgrade; nothing was tapped.
    EXPECT_EQ(Sent(), (Strings{"Factory:FinishUpgrade"}));
    EXPECT_EQ(Top<FactoryPopupBehaviour>(), nullptr);
}

TEST_F(FactoryPopupTest, WithoutFreeWorkersTheInfoPanelCountsDownToTheNextOne) {
    // 400 s for 4 workers: one every 100 s after the regeneration mark.
    Load(R"({"DefinitionId": "workshop", "Workers": 0, "LevelDefinitionId": "1_workshop", "WorkersRegeneratedAt": ")" +
             Iso(now + System::TimeSpan::FromSeconds(3625)) +
             R"(", "SlotsCount": 2, "Slots": [], "UpgradeFinishedAt": "0001-01-01T00:00:00Z"})",
         "");
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The mark lies 3625 seconds ahead and a worker takes 100 more, so 3725 seconds remain, or 1h
    // 2m 5s, shown without the seconds. The 5 spare seconds keep the text stable during the ticks
    // of Open.
    EXPECT_EQ(TextOf(popup->_factoryInfo->_nextWorkerTimerText), "[GUI112] 1h 2m");
    EXPECT_TRUE(popup->_factoryInfo->_nextWorkerTimerText->SceneObject()->ActiveSelf());
    // The timer takes the place of the worker count, so the two texts are not visible together.
    EXPECT_FALSE(popup->_factoryInfo->_workersBar->Text->SceneObject()->ActiveSelf());
}

} // namespace

#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PremiumUpgradeTooltipBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/FactoryUpgrade/FactoryUpgradePopupBehaviour.h"

namespace {

using FactoryUpgradePopupTest = FactoryPopupTest;

// The suite name is an alias of the factory fixture, so these tests use its helpers unchanged. The
// popup is reached through the factory screen's own upgrade button, which covers that link as
// well.
TEST_F(FactoryUpgradePopupTest, ComparesTheNextLevelAndRefusesAnUpgradeThePlayerCannotPay) {
    Load(Workshop(4, 2, ""), R"({"DefinitionId": "money", "Amount": 10})");
    auto* factory = Open();
    ASSERT_NE(factory, nullptr);
    Tap(*factory->_factoryInfo->_upgradeButton);
    for (int i = 0; i < 3; ++i) Tick();
    auto* popup = Top<FactoryUpgradePopupBehaviour>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->_buildingName), "[workshop_name]");
    EXPECT_EQ(PartText(*popup->_levelFromTo, 0) + " > " + PartText(*popup->_levelFromTo, 1), "1 > 2");
    EXPECT_TRUE(Shown(popup->_newProductHolder));
    // Plank is the recipe that is locked at level 1, so it is the one new product of level 2 and
    // the second product field stays hidden.
    EXPECT_EQ(TextOf(popup->_newProducts[0]->Text), "[material_plank]");
    EXPECT_FALSE(popup->_newProducts[1]->SceneObject()->ActiveSelf());
    EXPECT_FALSE(Shown(popup->_batchChangeInfo));
    EXPECT_FALSE(Shown(popup->_workersCapacityHolder));
    // The upgrade costs 300 money and 10 are held, which is what makes the button refuse.
    EXPECT_EQ(popup->_upgradeRequirements[0]->Item().Value + " " + std::to_string(popup->_upgradeRequirements[0]->Item().Amount),
              "money 300");
    EXPECT_TRUE(popup->_upgradeRequirements[1]->IsEraRequirement());
    EXPECT_EQ(TextOf(popup->_upgradeDurationText), "10m 0s");
    EXPECT_EQ(popup->_premiumUpgradeTooltip->_button->PriceGems(), 30);
    EXPECT_TRUE(ClientStorage().IsFactoryBuildingUpgradeSeen(Ids::FactoryId("workshop"), Ids::FactoryLevelId("1_workshop")));
    EXPECT_FALSE(popup->_upgradeButton->Interactable());
    // The button is not interactable, yet a tap on it still explains the refusal with a text; no
    // command may follow.
    Tap(*popup->_upgradeButton);
    EXPECT_EQ(texts.shown, (Strings{"[GUI165] 2"}));
    EXPECT_EQ(Sent(), Strings{});
}

} // namespace

#include "Scripts/Game/Presentation/UI/Popups/ConsumableItem/ConsumableItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/FactoryConsumables/FactoryConsumablesPopupBehaviour.h"
#include "Scripts/Game/Model/CommonEvents.h"

namespace {

class FactoryConsumablesPopupTest : public FactoryPopupTest {
protected:
    // Opens the popup directly, without passing through the factory screen, and for the workshop
    // only.
    FactoryConsumablesPopupBehaviour* OpenConsumables() {
        Popups().Open(P::FactoryConsumablesPopupParameters{Ids::FactoryId("workshop")});
        for (int i = 0; i < 5; ++i) Tick();
        return Top<FactoryConsumablesPopupBehaviour>();
    }
};

TEST_F(FactoryConsumablesPopupTest, EachUseAddsTheConsumablesWorkersUntilTheFactoryIsFull) {
    Load(Workshop(1, 2, ""), R"({"DefinitionId": "coal", "Amount": 2})");
    auto* popup = OpenConsumables();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->_factoryNameText), "[workshop_name]");
    EXPECT_EQ(TextOf(popup->_factoryLevelText), "1");
    ASSERT_EQ(popup->ConsumableItems().size(), 1U);
    // Each entry pairs the card widget with its definition; the card is kept, as the test goes on
    // using it after the first use.
    auto* card = popup->ConsumableItems()[0].first.Get();
    EXPECT_EQ(popup->ConsumableItems()[0].second->IdRaw, "worker_coffee");
    EXPECT_EQ(TextOf(card->_inventoryAmountText), "2x [GUI108]");
    EXPECT_EQ(card->_stateManager->CurrentStateName(), "Use");
    EXPECT_EQ(card->_colorStateManager->CurrentStateName(), "Purple");
    // Three cards or fewer stay in the fixed parent.
    EXPECT_EQ(card->Transform()->Parent(), popup->_contentNoScroll.Get());
    // The next worker is due 100 s after the mark; the opening took a few frames.
    EXPECT_EQ(TextOf(popup->_timeText), "1m 39s");

    // The old bar text is kept for comparison, because the bar must stay behind the model for a
    // while.
    const std::string bar = TextOf(popup->_progressBar->Text);
    Tap(*card->_useButton);
    EXPECT_EQ(Sent(), (Strings{"Factory:UseWorkerConsumable"}));
    // The stock on the card drops at once and the model already has four workers, while the bar
    // still shows the old number.
    EXPECT_EQ(TextOf(card->_inventoryAmountText), "1x [GUI108]");
    const auto* factories = context->GetReadOnly<Game::Model::Factory::IFactoryModel>();
    EXPECT_EQ(factories->GetFactory(Ids::FactoryId("workshop"))->Workers, 4);
    // The bar waits for the flight; its end shows the new workers at once.
    EXPECT_EQ(TextOf(popup->_progressBar->Text), bar);
    // Triggers the end of the coal flight by hand; this event is what makes the bar catch up with
    // the model.
    context->EventAggregator()->Trigger(Game::Model::CollectSystemEvents::CollectCompleteEvent{Ids::MaterialId("coal")});
    EXPECT_NE(TextOf(popup->_progressBar->Text), bar);
    EXPECT_NE(TextOf(popup->_progressBar->Text).find('4'), std::string::npos) << TextOf(popup->_progressBar->Text);
    // Full now: a text, nothing more is used.
    Tap(*card->_useButton);
    EXPECT_EQ(texts.shown, (Strings{"[GUI208] 2"}));
    EXPECT_EQ(Sent(), (Strings{"Factory:UseWorkerConsumable"}));
    // The time text is refreshed as the clock moves on. With no worker left to regenerate there is
    // nothing to count down to.
    Advance(System::TimeSpan::FromSeconds(1));
    EXPECT_EQ(TextOf(popup->_timeText), "N/A");
}

TEST_F(FactoryConsumablesPopupTest, AFactoryDropWithTooFewWorkersOpensTheConsumables) {
    Load(Workshop(1, 2, ""), R"({"DefinitionId": "money", "Amount": 100})");
    auto* factory = Open();
    ASSERT_NE(factory, nullptr);
    // The coal recipe needs two workers and one is there. Money is plentiful, so the missing
    // worker is the reason the consumables open.
    Drop(*factory, 0);
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_NE(Top<FactoryConsumablesPopupBehaviour>(), nullptr);
}

} // namespace
