/*
 * Drives the whole locomotive detail popup from its template and checks what a player would see
 * and what leaves the popup. A test calls Start, opens a list of entries, taps buttons and then
 * reads state names, texts and recorders. Two kinds of waiting are made explicit: raising a graph
 * event stands for the end of an animation, and Advance lets scheduled work run. The checks placed
 * before such a step matter as much as those after it, since they show that nothing happened too
 * early.
 */
#include <gtest/gtest.h>

#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Utils/TimeSpanExtensions.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModelEvents.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/Trainyard/DepotEvents.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailEvents.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailFixture.h"

namespace {

using namespace LocomotiveDetailTesting;
using DepotEvents = Game::Presentation::Trainyard::DepotEvents;
using System::TimeSpan;

// Collects the ids of the entries the popup announces. They are definition ids, so an owned
// locomotive appears as "loco_steam_1" and not as its reference "loco_ref_1".
struct LoadedRecorder {
    Strings ids;
    void On(const std::shared_ptr<LocomotiveDetailEvents::LocomotiveDetailLoaded>& evt) { ids.push_back(evt->LocomotiveId); }
};

class LocomotiveDetailPopupTest : public LocomotiveDetailTest {
protected:
    void Start(const std::map<std::string, std::string>& given = {}) {
        // The template and both listeners are in place before a test opens anything, so events
        // raised during opening are caught too.
        AddPopupTemplate();
        Begin(given);
        // Each DepotOpenedEvent adds "depot" to events, and the event itself can be read back with
        // Recorded.
        Record<DepotEvents::DepotOpenedEvent>("depot");
        context->EventAggregator()->Register<LocomotiveDetailEvents::LocomotiveDetailLoaded>(
            Quarrowe::Common::MakeHandler<&LoadedRecorder::On>(&loaded));
    }
    // Clicks the engine button below the kit button. The test of the unaffordable offer needs this
    // click to reach the popup even though the button reports that it is not interactable.
    static void Tap(const Engine::Ref<UXLibButton>& button) { button->Button->Click(); }
    static std::string Detail(const LocomotiveDetailPopupBehaviour& popup) { return State(popup._detailStateManager); }

    LoadedRecorder loaded;
};

// The list has three entries and opens at index 2, the passenger showcase, so one step forward
// wraps to 0 and one step back wraps to 2 again. The depot event comes a tick later than the index
// change, so each step is checked before or after Advance accordingly.
TEST_F(LocomotiveDetailPopupTest, NextAndPreviousWrapAndTheDepotShowsTheNewEntryOnTheNextTick) {
    Start();
    auto* popup = Open({LocomotiveEntry("loco_steam_1", "loco_ref_1"), LocomotiveEntry("loco_steam_1", "", true),
                        PassengerEntry("", true)},
                       2);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->_previousButton->SceneObject()->ActiveSelf());
    EXPECT_TRUE(popup->_nextButton->SceneObject()->ActiveSelf());
    EXPECT_EQ(Detail(*popup), "ShowcaseLocomotive");
    EXPECT_TRUE(events.empty()) << "opening shows the depot's entry already";

    Tap(popup->_nextButton);
    EXPECT_EQ(popup->CurrentIndex(), 0) << "next after the last is the first";
    EXPECT_EQ(Detail(*popup), "OwnsLocomotive");
    // Exactly one id also shows that the showcase entry the popup opened on was not announced.
    EXPECT_EQ(loaded.ids, Strings{"loco_steam_1"}) << "an owned entry is announced";
    EXPECT_TRUE(events.empty());
    Advance(TimeSpan::FromSeconds(1));
    ASSERT_EQ(events, Strings{"depot"});
    EXPECT_EQ(Recorded<DepotEvents::DepotOpenedEvent>().back().LocomotiveDefinition->IdRaw, "loco_steam_1");

    Tap(popup->_previousButton);
    EXPECT_EQ(popup->CurrentIndex(), 2) << "previous before the first is the last";
    Advance(TimeSpan::FromSeconds(1));
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(Recorded<DepotEvents::DepotOpenedEvent>().back().PassengerTrainDefinition->IdRaw, "pt_steam_1");
}

TEST_F(LocomotiveDetailPopupTest, AnOwnedEntryShowsItsDurabilityAndTheRealTimeAfterTheFirstTick) {
    // Durability 6 against a capacity of 10 leaves 4 to regenerate, which puts the panel into
    // maintenance.
    Start({{"locomotive", LocomotivesBlock({LocomotiveJson("loco_ref_1", 1, 1, 6)})}});
    auto* popup = Open({LocomotiveEntry("loco_steam_1", "loco_ref_1")});
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->_previousButton->SceneObject()->ActiveSelf()) << "one entry: no paging";
    EXPECT_FALSE(popup->_nextButton->SceneObject()->ActiveSelf());
    auto& durability = *popup->_durabilityPanel;
    EXPECT_EQ(State(durability._stateManager), "InMaintenance");
    EXPECT_EQ(TextOf(durability._maintenanceTimerText), "[GUI212]: 1m 40s") << "the fixed time until the first refresh";

    Advance(TimeSpan::FromSeconds(1));
    // Asked after the clock has moved, so the expected text is built from the same moment as the
    // refreshed timer.
    const int remaining =
        Locomotives().GetTimeToFullyRegenerateDurability(Ids::LocomotiveReferenceId("loco_ref_1"));
    // Guards the comparison below: with nothing left to regenerate, a matching text would say
    // little about the timer.
    ASSERT_GT(remaining, 0);
    EXPECT_EQ(TextOf(durability._maintenanceTimerText),
              "[GUI212]: " + Quarrowe::Common::Utils::TimeSpanExtensions::Format(TimeSpan::FromSeconds(remaining)));

    Tap(durability._repairButton);
    ASSERT_EQ(otherPopups.Requests().size(), 1U);
    // The pointer form of any_cast gives null for another parameter type instead of throwing, so
    // the next assertion reports a wrong popup cleanly.
    const auto* opened = std::any_cast<Game::Presentation::Popups::DurabilityConsumablesPopupParameters>(
        &otherPopups.Requests().front().Parameters);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->LocomotiveReferenceId.Id(), "loco_ref_1");

    Close(popup);
    EXPECT_EQ(navigator.station, 1) << "closing returns to the station";
}

TEST_F(LocomotiveDetailPopupTest, AnOfferOfALaterEraYearIsLockedAndAShowcaseNeverSellsAnything) {
    Start();
    // Set before opening, so that the popup already finds 1930 unvisited when it picks its state.
    // This is what separates the case from the buying test, where the same offer can be bought.
    Eras().unvisitedYears = {"1930"};
    auto* popup = Open({LocomotiveEntry("loco_diesel_1")});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Detail(*popup), "EraLockedLocomotive");
    EXPECT_FALSE(popup->_lockedButton->Interactable());
    EXPECT_TRUE(loaded.ids.empty()) << "a locked entry is not announced";

    // The year is visited again before the second opening, so the showcase state there cannot be a
    // side effect of the lock. The final empty check covers both openings.
    Eras().unvisitedYears.clear();
    Close(popup);
    popup = Open({LocomotiveEntry("loco_diesel_1", "", true)});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Detail(*popup), "ShowcaseLocomotive");
    EXPECT_TRUE(loaded.ids.empty());
}

// Follows one purchase through its three stages: the tap starts the sound and blocks closing, the
// end of the animation sends the command and takes the price, and the assigned reference turns the
// offer into an owned entry. The price is 50, so a stock of 100 leaves 50.
TEST_F(LocomotiveDetailPopupTest, BuyingPurchasesAfterTheAnimationAndTheAssignedReferenceMakesTheEntryOwned) {
    Start();
    Economy().stock["gem"] = 100;
    auto* popup = Open({LocomotiveEntry("loco_diesel_1")});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Detail(*popup), "DoesntOwnLocomotive");
    EXPECT_EQ(popup->_buyButtonPrice->Text->Text(), "50");
    EXPECT_EQ(popup->_buyButtonPrice->Text->Color(), Engine::Color32(Game::Presentation::Colors::Primary));
    EXPECT_TRUE(popup->_buyButton->Interactable());
    EXPECT_EQ(loaded.ids, Strings{"loco_diesel_1"}) << "a buyable entry is announced";

    Tap(popup->_buyButton);
    EXPECT_EQ(sounds, Strings{"ui_pay_moneys"});
    EXPECT_TRUE(CommandNames().empty()) << "nothing is bought before the animation ends";
    // Both ways out are shut while the animation runs, and both have to open again once it ends.
    EXPECT_TRUE(popup->IgnoreBackButton);
    EXPECT_FALSE(popup->_closeButton->Interactable());
    EXPECT_EQ(State(popup->_viewModeStateManager), "Active");

    popup->PopupGraph->Raise("OnCompleteBuyUIAnimation", nullptr);
    EXPECT_EQ(CommandNames(), Strings{"RegularContentOffer:Purchase"});
    EXPECT_EQ(Economy().Amount("gem"), 50);
    EXPECT_FALSE(popup->IgnoreBackButton);
    EXPECT_TRUE(popup->_closeButton->Interactable());

    // The backend's answer assigns the bought locomotive its reference.
    if (Locomotives().Data().UnassignedLocomotives.empty()) {
        // Runs only if the purchase left no unassigned locomotive, so that the assignment below
        // has one to match. The helper always writes loco_steam_1, hence the changed definition
        // id, and the empty reference marks it as not yet assigned.
        auto bought = LocomotiveJson("", 1, 1);
        bought["DefinitionId"] = "loco_diesel_1";
        Locomotives().Data().UnassignedLocomotives.push_back(bought.get<Game::Model::Locomotive::LocomotiveData>());
    }
    Locomotives().AssignLocomotiveReference(Ids::LocomotiveId("loco_diesel_1"), Ids::LocomotiveReferenceId("loco_ref_9"),
                                            Ids::LocomotiveStatId("stat_era_1_1"), Ids::EventId());
    // The popup is not reopened: the reference has to arrive in its own list, and the state has to
    // follow from that.
    ASSERT_TRUE(popup->Entries().front().LocomotiveReferenceId.HasValue());
    EXPECT_EQ(popup->Entries().front().LocomotiveReferenceId.Id(), "loco_ref_9");
    EXPECT_EQ(Detail(*popup), "OwnsLocomotive");
    EXPECT_TRUE(popup->_statsPanel->_upgradeButton->SceneObject()->ActiveSelf());
}

// A stock of 10 is below the price of 50. The tap is still made, because the reason is shown in
// answer to it, with no sound and no command.
TEST_F(LocomotiveDetailPopupTest, AnUnaffordableOfferExplainsWhyInsteadOfBuying) {
    Start();
    Economy().stock["gem"] = 10;
    auto* popup = Open({LocomotiveEntry("loco_diesel_1")});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_buyButtonPrice->Text->Color(), Engine::Color32(Game::Presentation::Colors::Warning));
    EXPECT_FALSE(popup->_buyButton->Interactable());
    Tap(popup->_buyButton);
    EXPECT_EQ(texts.shown, Strings{"[GUI188] 2"}) << "the offer model's reason, for 2 seconds";
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(CommandNames().empty());
}

// The stock covers the price at the tap but not when the animation ends, 100 and then 10 against
// 50. The unchanged 10 at the end shows that nothing was deducted.
TEST_F(LocomotiveDetailPopupTest, TheStockIsCheckedAgainWhenTheBuyAnimationEnds) {
    Start();
    Economy().stock["gem"] = 100;
    auto* popup = Open({LocomotiveEntry("loco_diesel_1")});
    ASSERT_NE(popup, nullptr);
    Tap(popup->_buyButton);
    Economy().stock["gem"] = 10;
    popup->PopupGraph->Raise("OnCompleteBuyUIAnimation", nullptr);
    EXPECT_TRUE(CommandNames().empty()) << "no purchase the stock no longer covers";
    EXPECT_EQ(texts.shown, Strings{"[GUI188] 2"});
    EXPECT_EQ(Economy().Amount("gem"), 10);
    EXPECT_EQ(Detail(*popup), "DoesntOwnLocomotive");
}

TEST_F(LocomotiveDetailPopupTest, TheUpgradeButtonLeadsToTheManagerAndBackReturnsToTheDetail) {
    Start();
    auto* popup = Open({LocomotiveEntry("loco_steam_1", "loco_ref_1")});
    ASSERT_NE(popup, nullptr);
    Tap(popup->_statsPanel->_upgradeButton);
    EXPECT_EQ(State(popup->_mainStateManager), "UpgradeManager");
    EXPECT_EQ(TextOf(popup->_statsManager->_trainNameComponent->Text), "[loco_steam_name]");
    // The back button is a plain engine button without a kit component, so it is clicked directly
    // and not through Tap.
    popup->_backButton->Click();
    EXPECT_EQ(State(popup->_mainStateManager), "Detail");
}

TEST_F(LocomotiveDetailPopupTest, OnlyAMoneyChangeOutsideTheUpgradeManagerRefreshesTheEntry) {
    Start();
    auto* popup = Open({LocomotiveEntry("loco_steam_1", "loco_ref_1")});
    ASSERT_NE(popup, nullptr);
    using Changed = Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent;
    auto& bus = *context->EventAggregator();
    // Raises the event alone, without touching the stock, so a refresh can only come from the
    // material's name.
    const auto change = [&bus](const char* material) {
        Changed evt;
        evt.MaterialId = Ids::MaterialId(material);
        bus.Trigger(evt);
    };

    Tap(popup->_statsPanel->_upgradeButton);
    change("money");
    // The tick gives a refresh the chance to run; without it the empty check would pass even if
    // one had been scheduled.
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(events.empty()) << "the upgrade manager redraws itself";

    popup->_backButton->Click();
    change("coal");
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(events.empty()) << "another material never refreshes the popup";
    change("money");
    Advance(TimeSpan::FromSeconds(1));
    // One single event after three changes also shows that the two earlier ones were dropped and
    // not merely delayed.
    EXPECT_EQ(events, Strings{"depot"}) << "the refresh reloads the depot's model";
}

} // namespace
