/*
 * Drives the popup that offers a building and the popup that reports a finished one, using the
 * shipped templates and their graphs. A test loads a snapshot, opens a popup with its parameters,
 * taps and ticks, and then reads the result from several records: calls for the offer's callbacks,
 * Sent for commands, journal for events and sounds for effects. The construction countdown is not
 * simulated; the popup asks a callback that returns the fixture's remaining, so a test moves the
 * time by assigning it. Load must run before a popup is opened.
 */
#include <gtest/gtest.h>

#include "Content/UIGraphAnswers.h"
#include "Engine/UIGraph/GraphSystem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/UI/Image.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/RequirementItemBehaviour.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingEvents.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/FactoryEvents.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildBuilding/BuildBuildingPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildComplete/BuildCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildingPopupsFixture.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Game::Model::ValueObjects::Item;
using Game::Model::ValueObjects::UISoundEffects;
using Game::Presentation::SharedWidgets::GemsBuyButtonBehaviour;
using Game::Presentation::SharedWidgets::PremiumUpgradeTooltipBehaviour;
using Game::Presentation::SharedWidgets::RequirementItemBehaviour;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;
using Quarrowe::Common::UxLibrary::UXLibButton;
using Strings = std::vector<std::string>;
namespace Ids = Game::Model::Identifiers;
namespace P = Game::Presentation::Popups;

// Adds to the building popup fixture a ready-made offer, a typed way to open popups, and readers
// that turn rows of slots into strings, so that one comparison covers a whole row.
class BuildPopupsTest : public GamePopupsTesting::BuildingPopupsTest {
protected:
    void SetUp() override {
        BuildingPopupsTest::SetUp();
        UseShippedTemplates();
        // The shipped popups open and close through their graphs, answered as in the game.
        Engine::UIGraph::GraphSystem::SetDefaultAnswers(Content::UIGraphDefaultAnswers());
    }
    // The default answers are set through a static call and would outlast this test, so they are
    // emptied here before the base fixture is torn down.
    void TearDown() override {
        Engine::UIGraph::GraphSystem::SetDefaultAnswers({});
        BuildingPopupsTest::TearDown();
    }

    // The amounts are pasted into the JSON as text. By default 5000 money covers the offer's price
    // of 100, and the 200 gems cover its premium cost of 30; passing "10" makes the price
    // unaffordable.
    void Load(const std::string& money = "5000", const std::string& factories = "") {
        LoadWith({{"player", R"({"Id": "p1", "Level": 1})"},
                  {"factory", factories},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
                  {"warehouse", R"({"LevelDefinitionId": 1, "Materials": [{"DefinitionId": "money", "Amount": )" + money +
                                    R"(}, {"DefinitionId": "gem", "Amount": 200}]})"}});
        StartPopups();
    }

    // A cargo crane offer whose callbacks write to calls; remaining seconds come from `remaining`.
    P::BuildBuildingPopupParameters Offer() {
        P::BuildBuildingPopupParameters offer;
        offer.BuildingImage = "attribute_speed";
        offer.BuildingId = "cargo_crane";
        offer.BuildingName = "Crane";
        offer.Description = "Unloads wagons";
        offer.StatName = "Speed";
        offer.UpgradeRequirements = {Item(Ids::MaterialId("money"), 100)};
        offer.UpgradeDuration = 600;
        // Reads the member at each call rather than a copy, so a later assignment to remaining
        // reaches a popup that is already open. The callbacks capture the fixture, so the popup
        // must not use them after the test ends.
        offer.GetRemainingSeconds = [this] { return remaining; };
        offer.BuildAction = [this](bool value) { calls.push_back(std::string("build ") + (value ? "true" : "false")); };
        offer.SpeedUpAction = [this](bool value) { calls.push_back(std::string("speed up ") + (value ? "true" : "false")); };
        offer.GetSpeedUpCost = [] { return 0; };
        // The required year equals the player's year, so the default offer passes the era check
        // and a test can break just this one condition.
        offer.RequiredEraYear = Ids::EraYearId("1930");
        offer.PlayerEraYear = "1930";
        offer.PremiumUpgradeGemCost = 30;
        offer.PremiumUpgradeEraYearRequirement = Ids::EraYearId("1930");
        offer.PremiumBuildAction = [this](bool value) { calls.push_back(std::string("premium ") + (value ? "true" : "false")); };
        return offer;
    }
    // Ticks once before looking up the popup, so it is returned after its first scheduler passes.
    // Callers check the result for null before using it. A test that needs the state before any
    // tick has to open the popup directly.
    template <class TPopup, class TParameters>
    TPopup* Open(TParameters parameters) {
        Popups().Open(std::move(parameters));
        Tick();
        return Top<TPopup>();
    }
    // Gives one string per slot in slot order, such as "money 100" or "era 1930". The active flag
    // is tested first, so whatever a hidden slot still holds is not reported.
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
    // "<text>" of each shown component, "hidden" for the others.
    static Strings Shown(const std::vector<Engine::Ref<UXLibBasicComponent>>& items) {
        Strings rows;
        for (const auto& item : items) rows.push_back(item->SceneObject()->ActiveSelf() ? TextOf(item->Text) : "hidden");
        return rows;
    }
    // The sounds are recorded as integers, hence the cast. A match may come from any point since
    // the list was last cleared.
    bool Played(UISoundEffects sound) const {
        return std::find(sounds.begin(), sounds.end(), static_cast<int>(sound)) != sounds.end();
    }
    // Drops the client storage writes, so the comparisons see just the commands that change the
    // game and do not depend on how often the popups save.
    Strings Sent() const {
        Strings names;
        for (const auto& name : SentNames()) {
            if (name != "ClientDataStorage:Store") names.push_back(name);
        }
        return names;
    }

    // Seconds the offer's callback reports as left on the construction. It starts at 0, which a
    // running construction takes as finished.
    std::int32_t remaining = 0;
    // One entry per callback run, in order, with the flag it was given, for example "build true".
    Strings calls;
};

// Follows one offer from its price through the countdown to the paid speed-up, which closes the
// popup.
TEST_F(BuildPopupsTest, TheOfferShowsPriceEraAndDurationAndBuildingStartsTheCountdown) {
    Load();
    auto* popup = Open<BuildBuildingPopupBehaviour>(Offer());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->PopupName(), "BuildBuildingPopupBehaviour_cargo_crane");
    EXPECT_EQ(TextOf(popup->_buildingNameText), "Crane");
    EXPECT_EQ(TextOf(popup->_buildingInfoText), "Unloads wagons");
    // The price takes the first of three slots and the era year the next free one; the slot left
    // over is hidden.
    EXPECT_EQ(Requirements(popup->_upgradeRequirements), (Strings{"money 100", "era 1930", "hidden"}));
    EXPECT_EQ(TextOf(popup->_buildingStateText), "[GUI129]");
    EXPECT_EQ(TextOf(popup->_buildingTimerText), "10m 0s");
    EXPECT_EQ(popup->_stateManager->CurrentStateName(), "BuildBuilding");
    EXPECT_TRUE(popup->_unlockSingleItem->SceneObject()->ActiveSelf());
    EXPECT_FALSE(popup->_unlockMultipleItemsHolder->SceneObject()->ActiveSelf());
    EXPECT_EQ(TextOf(popup->_unlockSingleItem->Text), "Speed");
    EXPECT_NE(std::find(assets->loaded.begin(), assets->loaded.end(), "Single sprite_speed"), assets->loaded.end());
    EXPECT_TRUE(popup->_premiumUpgradeTooltip->SceneObject()->ActiveSelf());
    EXPECT_EQ(popup->_premiumUpgradeTooltip->_button->PriceGems(), 30);
    EXPECT_TRUE(popup->_buildButton->Interactable());

    // Raised before the tap because the tap switches the popup to the countdown, which reads this
    // value. At 0 the construction would count as finished and the popup would close.
    remaining = 600;
    Tap(*popup->_buildButton);
    EXPECT_EQ(calls, (Strings{"build true"}));
    EXPECT_TRUE(Played(UISoundEffects::ui_build_upgrade));
    EXPECT_EQ(TextOf(popup->_buildingStateText), "[GUI004]");
    EXPECT_EQ(popup->_stateManager->CurrentStateName(), "SpeedUpBuilding");
    // 539 seconds are 8 minutes and 59 seconds. The expected gem price comes from the definitions
    // for the same 539 seconds, so the check follows the loaded data instead of a fixed number.
    remaining = 539;
    Tick();
    EXPECT_EQ(TextOf(popup->_buildingTimerText), "8m 59s");
    EXPECT_EQ(popup->_speedUpButton->PriceGems(), Definitions::DefinitionExtensions::GetGemSpeedUpCost(*context->Definitions(), 539));
    EXPECT_FALSE(popup->_premiumUpgradeTooltip->SceneObject()->ActiveSelf()) << "no premium offer while building";

    // The gem button wraps the tappable button, so the tap goes to the inner one. The tick
    // afterwards lets the popup close before the stack is read.
    Tap(*popup->_speedUpButton->_button);
    Tick();
    EXPECT_EQ(calls, (Strings{"build true", "speed up true"}));
    EXPECT_TRUE(Stack().empty());
}

// Breaks one condition at a time: first 10 money against a price of 100, then a required year the
// player has not reached.
TEST_F(BuildPopupsTest, BuildingNeedsThePriceAndTheEraYearAndGainingTheMaterialEnablesIt) {
    Load("10");
    auto* popup = Open<BuildBuildingPopupBehaviour>(Offer());
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->_buildButton->Interactable());
    Tap(*popup->_buildButton);
    EXPECT_TRUE(calls.empty()) << "a tap on the disabled button does nothing";
    EXPECT_EQ(popup->_stateManager->CurrentStateName(), "BuildBuilding");

    // The stock rises to 510 while the popup is open, so the button must react to the change and
    // not just to the state at opening.
    Stock().Add(Ids::MaterialId("money"), 500);
    Tick();
    EXPECT_TRUE(popup->_buildButton->Interactable()) << "without reopening";

    // The first popup has to be gone before the next one opens, so that the lookup finds the new
    // one. The 510 money stays in stock, which leaves the era year as the one unmet condition.
    Popups().CloseAll(false);
    Tick();
    auto offer = Offer();
    offer.RequiredEraYear = Ids::EraYearId("1940");
    popup = Open<BuildBuildingPopupBehaviour>(offer);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->_buildButton->Interactable()) << "an era year not reached yet";
}

// Fills both rows to their limit of three. Three prices use up the requirement slots, so the era
// year is not listed, and the fourth unlock material, train_fuel, is left out. A duration of 0
// reads "Instant" instead of a time.
TEST_F(BuildPopupsTest, RequirementAndUnlockSlotsShowWhatFitsAndNoMore) {
    Load();
    auto offer = Offer();
    offer.UpgradeRequirements = {Item(Ids::MaterialId("money"), 100), Item(Ids::MaterialId("gem"), 2),
                                 Item(Ids::MaterialId("map_point"), 3)};
    offer.CustomUnlockMaterials = std::vector<Ids::MaterialId>{Ids::MaterialId("money"), Ids::MaterialId("gem"),
                                                               Ids::MaterialId("map_point"), Ids::MaterialId("train_fuel")};
    offer.PremiumUpgradeGemCost = 0;
    offer.UpgradeDuration = 0;
    auto* popup = Open<BuildBuildingPopupBehaviour>(offer);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Requirements(popup->_upgradeRequirements), (Strings{"money 100", "gem 2", "map_point 3"}))
        << "a full price leaves no slot for the era year";
    EXPECT_FALSE(popup->_unlockSingleItem->SceneObject()->ActiveSelf());
    EXPECT_TRUE(popup->_unlockMultipleItemsHolder->SceneObject()->ActiveSelf());
    EXPECT_EQ(Shown(popup->_unlockItems), (Strings{"[material_money]", "[material_gem]", "[material_map_point]"}));
    EXPECT_FALSE(popup->_premiumUpgradeTooltip->SceneObject()->ActiveSelf()) << "premium cost 0";
    EXPECT_EQ(TextOf(popup->_buildingTimerText), "Instant");
}

TEST_F(BuildPopupsTest, ARunningConstructionAlmostDoneHidesTheSpeedUpAndClosesOnTheFirstTick) {
    Load();
    auto offer = Offer();
    offer.IsBuilding = true;
    remaining = 0;
    // Opened without the Open helper, whose tick would already close a popup with 0 seconds left
    // before its state could be read.
    Popups().Open(std::move(offer));
    auto* popup = Top<BuildBuildingPopupBehaviour>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_stateManager->CurrentStateName(), "SpeedUpBuilding");
    EXPECT_FALSE(popup->_speedUpButton->SceneObject()->ActiveSelf());
    Tick();
    Tick();
    EXPECT_TRUE(Stack().empty());
    // Running out of time closes the popup by itself; neither the build nor the speed-up callback
    // is run for it.
    EXPECT_TRUE(calls.empty());
}

// The single entry in calls shows that the premium button runs its own action and not the ordinary
// build action as well.
TEST_F(BuildPopupsTest, ThePremiumBuildClosesThenRunsItsAction) {
    Load();
    auto* popup = Open<BuildBuildingPopupBehaviour>(Offer());
    ASSERT_NE(popup, nullptr);
    Tap(*popup->_premiumUpgradeTooltip->_button->_button);
    Tick();
    EXPECT_EQ(calls, (Strings{"premium true"}));
    EXPECT_TRUE(Played(UISoundEffects::ui_build_upgrade));
    EXPECT_TRUE(Stack().empty());
}

// Claims two buildings in turn: one whose id maps to a finish command and one whose id does not.
// The event and the sound come in both cases; the command comes just for the first.
TEST_F(BuildPopupsTest, ClaimingABuildingFinishesItOnceAndAnUnknownIdFinishesNothing) {
    Load();
    using Claimed = Game::Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeClaimedEvent;
    // The unary plus turns the lambda into a plain function pointer, so it cannot capture and has
    // to build its journal entry from the event alone.
    Listen<Claimed>(+[](const Claimed& evt) { return "claimed " + evt.BuildingId.Id(); });
    // The building id is set while the factory id and the products are left empty, which puts the
    // popup in its "Default" state. The factory test fills them the other way round.
    auto* popup = Open<BuildCompletePopupBehaviour>(P::BuildCompletePopupParameters{
        Ids::TrainYardBuildingId("warehouse"), {}, "warehouse_icon", "Warehouse", std::nullopt});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_stateManager->CurrentStateName(), "Default");
    EXPECT_EQ(TextOf(popup->_buildingItem->Text), "Warehouse");
    EXPECT_NE(std::find(assets->loaded.begin(), assets->loaded.end(), "Building building_warehouse"), assets->loaded.end());
    Tap(*popup->_actionButton);
    // The second tap comes before any tick, while the popup may still be closing, and must add
    // neither a command nor an event.
    Tap(*popup->_actionButton);
    Tick();
    EXPECT_EQ(Sent(), (Strings{"Warehouse:FinishUpgrade"}));
    EXPECT_EQ(journal, (Strings{"claimed warehouse"}));
    EXPECT_TRUE(Played(UISoundEffects::ui_build_claim));
    EXPECT_TRUE(Stack().empty());

    // Cleared so that the last check cannot be met by the first claim's sound. The commands and
    // the journal keep their entries, so an unchanged command list proves that nothing was added.
    sounds.clear();
    popup = Open<BuildCompletePopupBehaviour>(P::BuildCompletePopupParameters{
        Ids::TrainYardBuildingId("turntable"), {}, "turntable_icon", "Turntable", std::nullopt});
    ASSERT_NE(popup, nullptr);
    Tap(*popup->_actionButton);
    Tick();
    EXPECT_EQ(Sent(), (Strings{"Warehouse:FinishUpgrade"})) << "no command for an id outside the table";
    EXPECT_EQ(journal.back(), "claimed turntable");
    EXPECT_TRUE(Played(UISoundEffects::ui_build_claim));
}

// The upgrade ended one minute before now, so the factory is ready to be claimed. Of the six
// products the first four are shown: the child at index 3 is train_fuel, and level_point and
// event_coin are left out.
TEST_F(BuildPopupsTest, AFactoryShowsAtMostFourProductsAndItsClaimPlaysNoSound) {
    Load("5000", R"({"Factories": [{"DefinitionId": "mill", "Workers": 5, "LevelDefinitionId": "1_mill",
        "WorkersRegeneratedAt": ")" + Iso(now) + R"(", "SlotsCount": 2, "Slots": [],
        "UpgradeFinishedAt": ")" + Iso(now - System::TimeSpan::FromMinutes(1)) + R"("}]})");
    using Claimed = Game::Presentation::Trainyard::Buildings::FactoryEvents::FactoryUpgradeClaimedEvent;
    Listen<Claimed>(+[](const Claimed& evt) { return "factory " + evt.FactoryId.Id(); });
    const std::vector<Ids::MaterialId> products{Ids::MaterialId("money"), Ids::MaterialId("gem"),
                                                Ids::MaterialId("map_point"), Ids::MaterialId("train_fuel"),
                                                Ids::MaterialId("level_point"), Ids::MaterialId("event_coin")};
    auto* popup = Open<BuildCompletePopupBehaviour>(
        P::BuildCompletePopupParameters{{}, Ids::FactoryId("mill"), "attribute_speed", "Mill", products});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_stateManager->CurrentStateName(), "Factory");
    Engine::Transform* holder = popup->_unlocksHolder->Transform();
    ASSERT_EQ(holder->ChildCount(), 4);
    EXPECT_EQ(TextOf(holder->GetChild(3)->SceneObject()->GetComponent<UXLibBasicComponent>()->Text), "[material_train_fuel]");
    Tap(*popup->_actionButton);
    Tick();
    EXPECT_EQ(Sent(), (Strings{"Factory:FinishUpgrade"}));
    EXPECT_EQ(journal, (Strings{"factory mill"}));
    EXPECT_FALSE(Played(UISoundEffects::ui_build_claim));
    EXPECT_TRUE(Stack().empty());
}

} // namespace
