// The era's map in the booted client with its real popup manager: the HUD's map button opens the
// era's map with its era card and era list, the era card hands an era change to the era-change
// screen, whose button opens the new era's map, and the map's cards, markers and era pass panel
// follow the player's progress.
#include <gtest/gtest.h>

#include "Content/RegionMapFixture.h"

namespace Content::RegionMapTesting {
namespace {

// Walks the map once round in one boot: HUD button, overview, a region's detail view, back to the
// overview, closed to the station. The parts share one popup, so each step relies on the state the
// one before left behind.
TEST_F(RegionMapTest, TheHudsMapButtonShowsTheErasMapWithItsGoalsItsEraListAndTheWayToTheNextEra) {
    Boot();
    // A failed ASSERT inside a helper returns from that helper and not from the test, so without
    // this check the test would go on with a client that did not boot.
    if (HasFatalFailure()) return;
    UIP::MapPopupBehaviour* map = OpenMapFromTheHud();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(Screen(), ScreenEnum::Map);
    EXPECT_EQ(map->ShownEra(), EraId("1930"));
    EXPECT_FALSE(map->SelectedRegion().has_value()) << "the map opens on the overview";
    UIP::MapEraCardBehaviour& card = *map->_eraCard;
    // The era is an optional that stays empty until the card is filled, so this has to be a fatal
    // check before the next line dereferences it.
    ASSERT_TRUE(card.ShownEra().has_value()) << "the card fills once the era's map has loaded";
    EXPECT_EQ(*card.ShownEra(), EraId("1930"));
    EXPECT_FALSE(card.IsEraGoalsCompleted());
    EXPECT_EQ(card.CurrentSize(), UIP::MapEraCardBehaviour::SmallSizeState);
    EXPECT_FALSE(card._enterButton->Interactable()) << "the next era waits for all four goals";
    EXPECT_EQ(card._enterButton->Text->Text(), Translate("era_1950_name") + " 1950")
        << "the next era's name, translated, and its year key as it is";
    EXPECT_EQ(card._campaignCard->_typeText->Text->Text(), Translate("GUI223"));
    EXPECT_EQ(card._campaignCard->CurrentState(), "Incomplete") << "the campaign has no action";
    EXPECT_EQ(card._eraPassCard->CurrentState(), "IncompleteWithButton") << "the era pass card leads to the pass";
    ASSERT_NE(card._freightLineCard->LevelDisplay(), nullptr) << "the freight lines show as level marks";
    // The level marks take the place of the plain progress bar, so the bar's object is switched
    // off while a level display exists.
    EXPECT_FALSE(card._freightLineCard->_progressBar->SceneObject()->ActiveSelf());
    const auto items = map->_eraSelector->Items();
    ASSERT_EQ(items.size(), 1u) << "the first era has no earlier one";
    EXPECT_EQ(items.front()->ShownEra(), EraId("1930"));
    EXPECT_EQ(map->_eraProgressBar->Text->Text(), Translate("1930") + " 0/40") << "the era's year, then its map points";
    Quarrowe::Common::UxLibrary::UXLibButton& eraButton = *map->_eraSelectorButton;
    EXPECT_EQ(eraButton.Text->Text(), Translate("era_1930_name") + " 1930");
    EXPECT_GT(eraButton.Layout->TotalWidth(), eraButton.Text->SceneObject()->GetComponent<Engine::UIRect>()->Rect().width)
        << "the button's row is aligned around the era's name and its arrow";
    EXPECT_FALSE(map->_eventLocations->SceneObject()->ActiveSelf()) << "no running event lists a region";

    // The detail view of a region without a scene of its own, and back.
    map->ShowRegionJobList(Game::Model::Identifiers::RegionId("region_1"), -1);
    // The detail holder and the era card's parent swap places: one is active while the other is
    // not. Both are checked, since a half-done switch would leave the two views on top of each
    // other or neither shown.
    EXPECT_TRUE(map->_locationDetailHolder->ActiveSelf());
    EXPECT_FALSE(map->_eraCardParent->ActiveSelf());
    EXPECT_EQ(map->_regionProgressBar->Text->Text(), Translate("GUI569") + " 0/3") << "its completed jobs of those it counts";
    EXPECT_FALSE(map->_cardsPanel->Cards().empty()) << "the region's jobs as cards";
    map->_backButton->Click();
    // Going back has to clear the selected region as well as swap the views, or the map would show
    // the overview while still holding region_1 as chosen.
    EXPECT_FALSE(map->SelectedRegion().has_value());
    EXPECT_TRUE(map->_eraCardParent->ActiveSelf());

    map->_closeButton->Button->Click();
    // Closing takes some frames. Both conditions are awaited together: the popup gone from the
    // manager and the station as the active screen again.
    ASSERT_TRUE(FramesUntil([this] { return Screen() == ScreenEnum::Station && PopupManager::Instance().Get("map") == nullptr; }));
}

// Runs the era change from event to new map: the event reaches the open map's era card, the
// transition popup takes over and loads the next map behind itself, and its button opens the map
// popup for the new era.
TEST_F(RegionMapTest, AnEraChangeOnTheMapPlaysTheEraChangeScreenWhoseButtonOpensTheNewErasMapOnce) {
    Boot();
    if (HasFatalFailure()) return;
    // The map has to be open before the event is triggered, because it is the era card on it that
    // reacts and brings up the transition.
    ASSERT_NE(OpenMapFromTheHud(), nullptr);
    // The event carries a year and an era of different kinds: 1940 is the year being left, which
    // still belongs to the era of 1930, and 1950 is the era being entered. So the old side shows
    // the year 1940 beside the name of era 1930.
    Presentation().EventAggregator()->Trigger(
        Game::Model::Era::EraModelEvents::EraChangedEvent{Game::Model::Identifiers::EraYearId("1940"), EraId("1950")});
    ASSERT_TRUE(FramesUntil([] { return OpenPopup<UIP::EraScreenTransitionPopup>() != nullptr; }));
    UIP::EraScreenTransitionPopup& transition = *OpenPopup<UIP::EraScreenTransitionPopup>();
    EXPECT_EQ(PopupManager::Instance().Get("map"), nullptr) << "the era card closed every popup";
    EXPECT_EQ(transition._yearText->Text(), "1940");
    EXPECT_EQ(transition._newYearText->Text(), "1950");
    EXPECT_EQ(transition._eraNameText->Text(), Translate("era_1930_name"));
    EXPECT_EQ(transition._newEraNameText->Text(), Translate("era_1950_name"));
    // The new era's map loads behind the popup; the change animation ends after it.
    ASSERT_TRUE(FramesUntil([&] { return transition.MapLoaded() && transition.AnimationChanged(); }));
    EXPECT_TRUE(Engine::SceneManager::IsSceneLoaded("Map1950"));
    // Two taps with no frame between them, so the second arrives before the first one's map can
    // have opened. The count of open maps further down shows whether it had an effect.
    transition._actionButton->Button->Click();
    transition._actionButton->Button->Click();
    ASSERT_TRUE(FramesUntil([] { return OpenPopup<UIP::MapPopupBehaviour>() != nullptr; }));
    EXPECT_EQ(OpenPopup<UIP::MapPopupBehaviour>()->ShownEra(), EraId("1950"));
    EXPECT_EQ(PopupManager::Instance().Get("era_screen_transition"), nullptr);
    // A second map would need frames to appear too, so some are run before counting; counting at
    // once could miss it.
    RunFrames(3);
    int maps = 0;
    // Adds 1 for a popup whose state is Open and 0 otherwise, so map objects in another state do
    // not count.
    for (auto* popup : Engine::Object::FindObjectsOfType<UIP::MapPopupBehaviour>()) maps += popup->State() == PopupState::Open;
    EXPECT_EQ(maps, 1) << "the second tap opened nothing";
}

// The 1950 era card: the freight lines count beyond the three of 1950 the one 1930 asked for, so
// two lines show 1 of 2 and leave the goals open; with the era pass done, the map points reached,
// a third cargo line and a passenger line, every goal is met: the card grows once the map has
// opened and the next era's button takes taps.
TEST_F(RegionMapTest, TheEraCardCountsTheLinesBeyondThePreviousErasAndGrowsOnceEveryGoalIsMet) {
    using Json = nlohmann::ordered_json;
    // One long-past date fills the time fields of the lines and the depot, so nothing in this data
    // is still waiting for its time.
    constexpr const char* Epoch = "0001-01-01T00:00:00Z";
    // Builds the server's record of one cargo line with a milestone but no slots and no income.
    // Only the id and the milestone differ between the lines, which is all the freight goal is
    // tested on here.
    const auto cargoLine = [Epoch](const char* id, const char* milestone) {
        return Json{{"DefinitionId", id},
                    {"CurrentMilestoneDefinitionId", milestone},
                    {"Slots", Json::array()},
                    {"CurrentIncome", {{"Items", Json::array()}}},
                    {"UncollectedIncome", {{"Items", Json::array()}}},
                    {"UnlockedAt", Epoch},
                    {"LastRecalculatedAt", Epoch},
                    {"NextCollectAvailableAt", Epoch}};
    };
    // One round's setup and what the card should show for it. FreightShown is the number of filled
    // marks: two lines less the one of 1930 give 1, three lines less that one give 2. AllGoals
    // both switches on the extra server data and serves as the expected value of the checks on the
    // goals and the button.
    struct Case {
        const char* Name;
        bool AllGoals;
        int FreightShown;
        const char* FreightState;
    };
    for (const Case& c : {Case{"two lines beyond 1930's one", false, 1, "IncompleteWithButton"},
                          Case{"every goal met", true, 2, "CompleteEraGoals"}}) {
        SCOPED_TRACE(c.Name);
        // The edits go into the server's starting data as part of the boot, so the client starts
        // with this progress and needs no play to get there.
        Boot(false, false, false, [&] {
            // This is a local copy of the player's blocks; the edits reach the server through the
            // SetPart call after the loop.
            auto blocks = Server().InitialData().Part("1");
            for (auto& block : blocks) {
                // Asking with a default keeps a block that has no Type from throwing; it then
                // matches none of the branches.
                const std::string type = block.value("Type", std::string());
                // Taken by reference so that the assignments below change the block inside the
                // array and not a copy of its data.
                Json& data = block["Data"];
                if (type == "era") {
                    // Era and year are separate fields and are moved together, so the player
                    // stands in 1950 by both.
                    data["DefinitionId"] = "1950";
                    data["YearDefinitionId"] = "1950";
                } else if (type == "cargo_automation_line") {
                    data["CargoAutomationLines"] = Json::array({cargoLine("cargo_line_2", "cl2_m1"), cargoLine("cargo_line_3", "cl3_m1")});
                    if (c.AllGoals) data["CargoAutomationLines"].push_back(cargoLine("cargo_line_1", "cl1_m1"));
                } else if (type == "supply_depot") {
                    data = Json{{"Definition", "supply_depot_1"}, {"LevelDefinitionId", "sd1_l1"}, {"UpgradeFinishedAt", Epoch}};
                } else if (c.AllGoals && type == "era_pass") {
                    // The free row is claimed up to its milestone p1950_free_b while the premium
                    // row is neither bought nor claimed. The era pass card still has to reach
                    // CompleteEraGoals, so the goal does not depend on the premium row.
                    data["EraPasses"] = Json::array({Json{
                        {"DefinitionId", "pass_1950"},
                        {"Progress", 50},
                        {"Rows", Json::array({Json{{"DefinitionId", "pass_1950_free"}, {"Purchased", false},
                                                   {"LastClaimedMilestone", "p1950_free_b"}},
                                              Json{{"DefinitionId", "pass_1950_premium"}, {"Purchased", false},
                                                   {"LastClaimedMilestone", nullptr}}})}}});
                } else if (c.AllGoals && type == "warehouse") {
                    // Appended to the materials already there, so the rest of the warehouse keeps
                    // its starting amounts.
                    data["Materials"].push_back(Json{{"DefinitionId", "map_point"}, {"Amount", 60}});
                } else if (c.AllGoals && type == "passenger_automation_depot") {
                    // The line has a milestone and is active although its one slot holds no train:
                    // that is enough for the passenger goal to count it.
                    data["Lines"] = Json::array({Json{{"DefinitionId", "passenger_line_2"},
                                                      {"CurrentMilestoneDefinitionId", "pl2_m1"},
                                                      {"Slots", Json::array({Json{{"Definition", "pl2_s1"}, {"Train", nullptr}}})},
                                                      {"Active", true},
                                                      {"UnlockedAt", Epoch}}});
                }
            }
            Server().InitialData().SetPart("1", blocks);
        });
        if (HasFatalFailure()) return;
        UIP::MapPopupBehaviour* map = OpenMapFromTheHud();
        ASSERT_NE(map, nullptr);
        // Gives the card time to load the era's map, fill itself and, in the second round, grow;
        // the size and the states are read straight after.
        RunFrames(5);
        UIP::MapEraCardBehaviour& card = *map->_eraCard;
        ASSERT_TRUE(card.ShownEra().has_value());
        EXPECT_EQ(*card.ShownEra(), EraId("1950"));
        const auto* levels = card._freightLineCard->LevelDisplay();
        ASSERT_NE(levels, nullptr);
        EXPECT_EQ(levels->CurrentLevel(), c.FreightShown);
        // The number of marks is the goal less the previous era's share, 3 - 1 = 2, and stays the
        // same in both rounds; the current level alone moves from 1 to 2.
        EXPECT_EQ(levels->SwitchComponentsCount(), 2) << "three asked for, one of them by 1930";
        // The marks share the bar's place, from its left edge to its right, the running lines'
        // marks filled.
        UIP::MapProgressCardBehaviour& freight = *card._freightLineCard;
        // Of the corners returned, index 0 serves as the left end and index 2 as the right end at
        // the opposite height, so the two together give a part's place and its width.
        const auto cornersOf = [](const Engine::Component* part) {
            return part->SceneObject()->GetComponent<Engine::UIRect>()->GetWorldCorners();
        };
        const auto bar = cornersOf(freight._progressBar.Get());
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE("mark " + std::to_string(i));
            const auto* mark = freight._levelParts.at(static_cast<std::size_t>(i)).Get();
            const auto at = cornersOf(mark);
            EXPECT_NEAR(at[0].y, bar[0].y, 0.5F);
            EXPECT_NEAR(at[2].y, bar[2].y, 0.5F);
            // The outer edges are compared: mark 0 by its left edge with the bar's left, mark 1 by
            // its right edge with the bar's right. The inner edges are left free, as there may be
            // a gap between the marks.
            EXPECT_NEAR(i == 0 ? at[0].x : at[2].x, i == 0 ? bar[0].x : bar[2].x, 0.5F) << "at the bar's edge";
            // With two marks that each take more than 45 percent of the bar, less than a tenth of
            // its width is left for the gap.
            EXPECT_GT(at[2].x - at[0].x, 0.45F * (bar[2].x - bar[0].x)) << "half the bar each";
            // A mark counts as filled when its image is active. With one line shown, mark 0 is
            // filled and mark 1 is not; with two, both are.
            EXPECT_EQ(mark->Image->SceneObject()->ActiveInHierarchy(), i < c.FreightShown);
        }
        EXPECT_EQ(card._freightLineCard->CurrentState(), c.FreightState);
        EXPECT_EQ(card.IsEraGoalsCompleted(), c.AllGoals);
        EXPECT_EQ(card._enterButton->Interactable(), c.AllGoals);
        EXPECT_EQ(card._enterButton->Text->Text(), Translate("era_1970_name") + " 1970");
        EXPECT_GE(card._enterButton->Text->LaidOutFontSize(), 30.0F) << "the next era's name reads at a label's size";
        if (c.AllGoals) {
            EXPECT_EQ(card._stateManager->CurrentStateName(), UIP::MapEraCardBehaviour::CompleteState);
            // These three goals are checked here because the freight card's state is already
            // compared with the round's expected one above.
            for (auto* progress : {card._eraPassCard.Get(), card._campaignCard.Get(), card._passengerLineCard.Get()})
                EXPECT_EQ(progress->CurrentState(), "CompleteEraGoals");
            EXPECT_EQ(card.CurrentSize(), UIP::MapEraCardBehaviour::BigSizeState) << "grown once the map had opened";
        } else {
            EXPECT_EQ(card.CurrentSize(), UIP::MapEraCardBehaviour::SmallSizeState);
        }
        PopupManager::Instance().CloseAll();
        FramesUntil([] { return PopupManager::Instance().IsEmpty(); });
        // Each round needs a boot of its own, so the fixture is torn down and set up by hand once
        // the popups have gone. This happens after the last round too, which leaves a fixture that
        // is set up for the TearDown the test framework calls itself.
        TearDown();
        SetUp();
        states.clear();
    }
}

// The running spring event's card on the map: one card for the region of its two locations, named
// after the run, with no counted jobs; locked, its tap opens the run's hub; with the region
// unlocked it is in progress and its tap opens the region's detail view.
TEST_F(RegionMapTest, TheMapsEventCardShowsTheRunsRegionAndLeadsToTheHubOrTheRegion) {
    using Json = nlohmann::ordered_json;
    // The locked round boots with the default region data, the unlocked one with region_spring
    // entered as unlocked. What the card shows and where its tap leads should differ by that entry
    // alone.
    for (const bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "region unlocked" : "region locked");
        Boot(true, true, false, [this, unlocked] {
            if (!unlocked) return;
            auto blocks = Server().InitialData().Part("1");
            for (auto& block : blocks) {
                if (block.value("Type", std::string()) != "region") continue;
                // Replaces the whole list, so region_spring is the player's one unlocked region.
                // Its completed counts are 0, so the card's state comes from the unlocking and not
                // from progress.
                block["Data"]["Regions"] = Json::array({Json{{"DefinitionId", "region_spring"},
                                                             {"UnlockedAt", "2026-01-01T00:00:00Z"},
                                                             {"CompletedStoryJobCount", 0},
                                                             {"CompletedLocomotiveMegaJobCount", 0}}});
            }
            Server().InitialData().SetPart("1", blocks);
        });
        if (HasFatalFailure()) return;
        UIP::MapPopupBehaviour* map = OpenMapFromTheHud();
        ASSERT_NE(map, nullptr);
        RunFrames(3);
        ASSERT_TRUE(map->_eventLocations->SceneObject()->ActiveSelf()) << "the running event lists its region";
        const auto& cards = map->_eventLocations->_cards;
        ASSERT_FALSE(cards.empty());
        UIP::MapEventLocationCardBehaviour& card = *cards.front();
        EXPECT_TRUE(card.SceneObject()->ActiveSelf());
        // Cards beyond the first may exist as objects, but they have to be inactive: the two
        // locations are joined by region, not shown one by one.
        for (std::size_t i = 1; i < cards.size(); ++i)
            EXPECT_FALSE(cards[i]->SceneObject()->ActiveSelf()) << "both locations lie in one region";
        EXPECT_EQ(card.RegionId().Id(), "region_spring");
        EXPECT_EQ(card.EventRunId().Id(), "spring_run_1");
        EXPECT_EQ(card._regionNameText->Text(), Translate("spring_name"));
        EXPECT_EQ(card._jobsAmountText->Text(), Translate("GUI089") + ": -") << "no job of a job line there";
        EXPECT_EQ(card.CurrentState(), unlocked ? "InProgress" : "Locked");
        card.OnCardClicked(true);
        // The selection of a region is there as soon as the tap returns, so it is read at once.
        // The hub is a popup and needs frames to open; after it the map must still have no region
        // selected, or the tap would have done both.
        if (unlocked) {
            ASSERT_TRUE(map->SelectedRegion().has_value());
            EXPECT_EQ(map->SelectedRegion()->Id(), "region_spring");
        } else {
            ASSERT_TRUE(FramesUntil([] { return OpenPopup<UIP::EventHubPopupBehaviour>() != nullptr; }));
            EXPECT_FALSE(map->SelectedRegion().has_value());
        }
        PopupManager::Instance().CloseAll();
        FramesUntil([] { return PopupManager::Instance().IsEmpty(); });
        TearDown();
        SetUp();
        states.clear();
    }
}

// Follows the HUD panel from the pass data to its state and on to the popup its button opens, then
// checks that the popup's milestone cells can be seen.
TEST_F(RegionMapTest, TheHudsEraPassPanelShowsTheMilestoneProgressAndOpensTheEraPass) {
    // The player's pass of the first era, its first milestone reached.
    Boot(false, false, false, [this] {
        auto blocks = Server().InitialData().Part("1");
        for (auto& block : blocks) {
            if (block.value("Type", std::string()) != "era_pass") continue;
            // Neither row names a last claimed milestone, so the player has claimed nothing, and
            // with no premium purchase the panel has to use its regular states.
            block["Data"]["EraPasses"] = nlohmann::ordered_json::parse(
                R"([{"DefinitionId": "pass_1930", "Progress": 10, "Rows": [{"DefinitionId": "pass_1930_free",
                    "Purchased": false}, {"DefinitionId": "pass_1930_premium", "Purchased": false}]}])");
        }
        Server().InitialData().SetPart("1", blocks);
    });
    if (HasFatalFailure()) return;
    auto* panel = Find<Game::Presentation::UI::HUD::HUDEraPassPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->SceneObject()->ActiveSelf()) << "the first era has a pass";
    const auto* eraPass = Presentation().GetModel<Game::Model::EraPass::IEraPassModel>();
    ASSERT_NE(eraPass, nullptr);
    // The expected state is worked out from the model in a fixed order: everything collected comes
    // first, then rewards waiting to be claimed, then plain progress. The names come from the
    // panel's own fields, so renaming a state there does not break the test.
    const std::string expected = eraPass->HasCollectedAllRewards()              ? panel->_regularCompletedState
                                 : eraPass->GetNumberOfUnclaimedRewards() > 0 ? panel->_regularClaimRewardsState
                                                                              : panel->_regularProgressState;
    EXPECT_EQ(panel->CurrentState(), expected) << "no premium pass: the regular state of the model's progress";
    panel->_mainButton->Click();
    ASSERT_TRUE(FramesUntil([] { return OpenPopup<UIP::EraPassPopupBehaviour>() != nullptr; }));
    // Each milestone's cell is a shown copy of the popup's inactive template.
    const auto& cells = OpenPopup<UIP::EraPassPopupBehaviour>()->MilestoneItems();
    // Without this check an empty list would let the loop below pass without looking at a single
    // cell.
    ASSERT_FALSE(cells.empty());
    for (const auto& cell : cells) EXPECT_TRUE(cell->SceneObject()->ActiveInHierarchy());
    PopupManager::Instance().CloseAll();
    FramesUntil([] { return PopupManager::Instance().IsEmpty(); });
}

// The 1930 map's region markers: each region's marker follows its map region with its name, its
// counted jobs done and its state; the map's toggle turns them to their detail view, where the
// unlocked region shows one task per open job, and a tap on a task opens the region's detail view;
// closing the map takes the markers away.
TEST_F(RegionMapTest, TheMapsRegionMarkersShowEachRegionsStateAndTasksAndGoWithTheMap) {
    using Json = nlohmann::ordered_json;
    Boot(false, true, false, [this] {
    auto blocks = Server().InitialData().Part("1");
    for (auto& block : blocks) {
        const std::string type = block.value("Type", std::string());
        if (type == "region") {
            // Only the coast gets an entry; the hills have none and therefore stay locked. The one
            // completed story job becomes the 1 in the coast marker's 1/2.
            block["Data"]["Regions"] = Json::array({Json{{"DefinitionId", "region_coast"},
                                                         {"UnlockedAt", "2026-01-01T00:00:00Z"},
                                                         {"CompletedStoryJobCount", 1},
                                                         {"CompletedLocomotiveMegaJobCount", 0}}});
        } else if (type == "job") {
            // Builds a job by its delivered and its total amount. The cargo job at 10 of 30 is
            // still in progress; the passenger job at 5 of 5 has its full amount.
            const auto job = [](const char* id, int current, int total) {
                return Json{{"DefinitionId", id},
                            {"MaterialProgress", {{"DefinitionId", "coal"}, {"TotalAmount", total}, {"CurrentAmount", current}}},
                            {"Rewards", {{"Items", Json::array()}}},
                            {"CreatedAt", "2026-01-01T00:00:00Z"}};
            };
            block["Data"]["Jobs"].push_back(job("job_coast_cargo_2", 10, 30));
            block["Data"]["Jobs"].push_back(job("job_coast_passengers", 5, 5));
        }
    }
    Server().InitialData().SetPart("1", blocks);
    });
    if (HasFatalFailure()) return;
    UIP::MapPopupBehaviour* map = OpenMapFromTheHud();
    ASSERT_NE(map, nullptr);
    using Marker = Game::Presentation::UI::Markers::MapRegionMarkerBehaviour;
    const std::vector<Marker*> markers = map->RegionMarkers();
    // The two markers are taken by index below, so the count has to hold first; the ids are then
    // checked to make sure index 0 is the coast and index 1 the hills.
    ASSERT_EQ(markers.size(), 2u) << "one marker for each region of the era's map";
    Marker& coast = *markers[0];
    Marker& hills = *markers[1];
    EXPECT_EQ(coast.RegionId().Id(), "region_coast");
    EXPECT_EQ(hills.RegionId().Id(), "region_hills");
    auto* canvas = Presentation().Markers();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->IsActive()) << "the overview shows the marker canvas";
    auto* mapRegion = Presentation().Map()->GetMapRegion(Game::Model::Identifiers::RegionId("region_coast"));
    ASSERT_NE(mapRegion, nullptr);
    EXPECT_TRUE(canvas->HasMarkerOnTransform(mapRegion->Transform()));
    // The map's scene may go with the map.
    const Engine::Ref<Engine::Transform> followed(mapRegion->Transform());

    // What one marker should show: its name, the end of its jobs text, and its state before and
    // after the map's toggle. Both passes over the markers use the same rows, so a region's two
    // states stay side by side.
    struct Row {
        Marker* marker;
        const char* name;
        const char* jobs;
        const char* normal;
        const char* detail;
    };
    const Row rows[] = {{&coast, "Coast", ": 1/2", "Region", "Location"},
                        {&hills, "Hills", ": 0/0", "RegionLocked", "LocationLocked"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Turning the name into a string makes this compare text; two plain char pointers would be
        // compared by address.
        EXPECT_EQ(row.marker->_nameText->Text(), Translate(row.name == std::string("Coast") ? "region_coast_name" : "region_hills_name"));
        EXPECT_EQ(row.marker->_jobsAmountText->Text(), Translate("GUI575") + row.jobs);
        EXPECT_EQ(row.marker->StateName(), row.normal);
        EXPECT_FALSE(row.marker->_tasksPanel->SceneObject()->ActiveSelf()) << "the tasks show only in the detail view";
    }
    // The loop has Translate on both sides of its check, so a key without a translation could
    // still match itself. This line pins the real text.
    EXPECT_EQ(Translate("region_coast_name"), "Coast");
    // One counted job of two done gives 1 / 2 = 0.5. The hills have 0 of 0, where the bar has to
    // stay at 0 and not take the result of a division by zero.
    EXPECT_NEAR(coast._progressBar->Image->FillAmount(), 0.5F, 0.001F);
    EXPECT_NEAR(hills._progressBar->Image->FillAmount(), 0.0F, 0.001F) << "no counted jobs: the bar stays empty";

    // The coast's tasks, in the job model's order (that of the map's cards): the passenger job
    // waiting, the cargo job a third delivered; its story line of two rows is at its second.
    auto& panel = *coast._tasksPanel;
    // The list is kept as a copy and used again further down, where the second task is tapped; by
    // then the markers have changed to their detail view.
    const auto tasks = panel.Tasks();
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0]->StateName(), "PassengersJob");
    EXPECT_EQ(tasks[1]->StateName(), "CargoJobInProgress");
    EXPECT_EQ(panel.JobCountTotal, 2);
    EXPECT_EQ(panel.JobCountRemaining, 1);
    EXPECT_EQ(panel.MaterialAmountToDeliver, 15);
    EXPECT_TRUE(hills._tasksPanel->Tasks().empty());

    // The toggle: every marker in its detail view.
    map->_toggleButton->OnClick();
    EXPECT_TRUE(map->IsJobToggled());
    for (const Row& row : rows) {
        EXPECT_EQ(row.marker->StateName(), row.detail) << row.name;
        EXPECT_TRUE(row.marker->_tasksPanel->SceneObject()->ActiveSelf()) << row.name << ": the detail view's animation shows the tasks";
    }

    // An automation line's task (the shipped task): running once the line has a milestone, else
    // waiting to be set up; the material line shows the material's picture.
    {
        namespace Cargo = Game::Model::CargoAutomation;
        namespace Passengers = Game::Model::PassengerAutomation;
        // The copy is made from the panel's template by hand and placed under the panel, so the
        // automation states can be tested without a region that has such lines.
        auto* line = Engine::Instantiate(panel._taskTemplate.Get(),
                                         Engine::Ref<Engine::Transform>(panel.SceneObject()->Transform()));
        ASSERT_NE(line, nullptr);
        // The states expected of the same task for a cargo line and for a passenger line, with and
        // without a milestone.
        struct Case {
            bool milestone;
            const char* cargo;
            const char* passengers;
        };
        for (const Case& c : {Case{true, "MaterialAutomatization", "PassengersAutomatization"},
                              Case{false, "MaterialSetupAutomatization", "PassengersSetupAutomatization"}}) {
            // Both records start out empty, so the milestone id set below is the one thing that
            // separates a running line from one waiting for its setup.
            Cargo::CargoAutomationLineSessionData::CargoAutomationLineData cargo;
            Passengers::PassengerAutomationDepotSessionData::PassengerAutomationLineData passengers;
            if (c.milestone) {
                cargo.CurrentMilestoneDefinitionId = Game::Model::Identifiers::CargoAutomationLineMilestoneId("m1");
                passengers.CurrentMilestoneDefinitionId = Game::Model::Identifiers::PassengerAutomationLineMilestoneId("m1");
            }
            // The picture is cleared before each Init. Otherwise the template's own sprite, or the
            // one from the round before, would satisfy the check below even if Init had set
            // nothing.
            line->_materialImage->SetSprite(nullptr);
            line->Init(cargo, Game::Model::Identifiers::MaterialId("coal"));
            EXPECT_EQ(line->StateName(), c.cargo);
            EXPECT_NE(line->_materialImage->Sprite(), nullptr) << "no picture of the line's material";
            // The same task is filled again with the other kind of line, so Init has to replace
            // the state of its earlier use completely.
            line->Init(passengers);
            EXPECT_EQ(line->StateName(), c.passengers);
        }
        Engine::Object::Destroy(line->SceneObject());
        RunFrame(0.05);
        // The task made by hand is gone and was not taken into the panel's list: the two job tasks
        // are left.
        EXPECT_EQ(panel.Tasks().size(), 2u);
    }

    // A tap on the second task: the region's detail view, the canvas hidden.
    tasks[1]->_button->OnClick();
    ASSERT_TRUE(map->SelectedRegion().has_value());
    EXPECT_EQ(map->SelectedRegion()->Id(), "region_coast");
    EXPECT_FALSE(canvas->IsActive());
    // Passing no region brings the overview back, so the next tap starts with nothing selected and
    // the locked marker's check means something.
    map->ShowRegionJobList(std::nullopt, -1);
    // A tap on the locked region's marker keeps the overview.
    hills.OnMarkerClicked();
    EXPECT_FALSE(map->SelectedRegion().has_value());
    coast.OnMarkerClicked();
    ASSERT_TRUE(map->SelectedRegion().has_value());
    map->ShowRegionJobList(std::nullopt, -1);

    // A marker that goes releases its animation controller from the global graph core; here the
    // hills' marker drives a controller of another object, which outlives it.
    ASSERT_NE(hills._animations.GraphController.Get(), nullptr) << "the shipped marker animates through its graph";
    Engine::SceneObject* elsewhere = Engine::SceneObject::Create("MarkerGraphElsewhere");
    auto* outliving = elsewhere->AddComponent<Engine::UIGraph::GraphController>();
    // The marker now holds a controller it does not own, bound to the global graph system on the
    // next line. If the marker's own controller were used, it would go with the marker and could
    // not be asked afterwards whether it was released.
    hills._animations.GraphController = Engine::Ref<Engine::UIGraph::GraphController>(outliving);
    Engine::UIGraph::GraphSystem::BindGlobal(*outliving);

    // The map goes and its markers with it.
    PopupManager::Instance().CloseAll();
    FramesUntil([] { return PopupManager::Instance().IsEmpty(); });
    RunFrame(0.05);
    EXPECT_FALSE(canvas->HasMarkerOnTransform(followed.Get()));
    EXPECT_FALSE(Engine::UIGraph::GraphSystem::IsBoundGlobal(*outliving));
    // Destroyed last, because the check above still reads its controller.
    Engine::Object::Destroy(elsewhere);
}

// Follows the unseen badge of a new region through one visit to the map: raised after the boot,
// shown by the marker as new, then cleared because the map was opened.
TEST_F(RegionMapTest, AnUnlockedRegionNotLookedAtShowsItsMapMarkerInItsNewLookAndTheMapMarksItSeen) {
    using Json = nlohmann::ordered_json;
    using Code = Game::Presentation::Managers::GameNotificationTypeEnum;
    Boot(false, true, false, [this] {
        auto blocks = Server().InitialData().Part("1");
        for (auto& block : blocks) {
            if (block.value("Type", std::string()) != "region") continue;
            block["Data"]["Regions"] = Json::array({Json{{"DefinitionId", "region_coast"},
                                                         {"UnlockedAt", "2026-01-01T00:00:00Z"},
                                                         {"CompletedStoryJobCount", 0},
                                                         {"CompletedLocomotiveMegaJobCount", 0}}});
        }
        Server().InitialData().SetPart("1", blocks);
    });
    if (HasFatalFailure()) return;
    auto* badges = Presentation().GameNotificationsManager();
    ASSERT_NE(badges, nullptr);
    // The query needs a variable to write its count into; the test does not read the value.
    std::int32_t count = 0;
    ASSERT_TRUE(FramesUntil([&] { return badges->IsActiveGameNotificationType(Code::REGION_UNSEEN, "region_coast", count); }));
    // Asked only after the coast's badge has come up, so the badge check has run and a missing
    // badge for the hills is a real answer.
    EXPECT_FALSE(badges->IsActiveGameNotificationType(Code::REGION_UNSEEN, "region_hills", count)) << "still locked";

    using Marker = Game::Presentation::UI::Markers::MapRegionMarkerBehaviour;
    UIP::MapPopupBehaviour* map = OpenMapFromTheHud();
    ASSERT_NE(map, nullptr);
    const std::vector<Marker*> markers = map->RegionMarkers();
    ASSERT_EQ(markers.size(), 2u);
    // Opening the map marks the region as seen, yet during this visit the marker still has to show
    // the new look, or the player would never get to see it.
    EXPECT_EQ(markers[0]->StateName(), "RegionNew");
    EXPECT_EQ(markers[1]->StateName(), "RegionLocked");

    // The map marked the region seen; the badge follows once its check runs again (a new era year).
    PopupManager::Instance().CloseAll();
    ASSERT_TRUE(FramesUntil([] { return PopupManager::Instance().IsEmpty(); }));
    Presentation().EventAggregator()->Trigger(Game::Model::Era::EraModelEvents::EraYearChangedEvent{});
    // Asked without a region id, so no region at all may still be reported as unseen.
    EXPECT_TRUE(FramesUntil([&] { return !badges->IsActiveGameNotificationType(Code::REGION_UNSEEN); }));
}

} // namespace
} // namespace Content::RegionMapTesting
