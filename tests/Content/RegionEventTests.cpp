// The event runs in the booted client with its real popup manager: the hub of a run, its shop, the
// HUD's event panels and their marks, and the event region's ship and closed-circuit train.
#include <gtest/gtest.h>

#include "Content/RegionMapFixture.h"

namespace Content::RegionMapTesting {
namespace {

// Walks the loop both ways: the pass popup's back button leads to the hub of the same run, and the
// hub's pass panel leads back to the pass. The run comes from the pass's parameters, so the hub's
// name, phase and buttons show that the id was carried over.
TEST_F(RegionMapTest, TheEventPassesWayBackOpensTheHubOfItsRunWithItsPhaseItsFeaturesAndItsPass) {
    Boot(true, true);
    // An ASSERT that fails inside Boot leaves only Boot, not the test that called it, so each test
    // stops here itself before it touches a client that did not come up.
    if (HasFatalFailure()) return;
    PopupManager::Instance().Open(UIP::EventPassPopupParameters{Game::Model::Identifiers::EventRunId("spring_run_1")});
    // Opening takes frames, and OpenPopup gives null until the popup's state is Open. The wait is
    // asserted because the next line dereferences the popup.
    ASSERT_TRUE(FramesUntil([] { return OpenPopup<UIP::EventPassPopupBehaviour>() != nullptr; }));
    OpenPopup<UIP::EventPassPopupBehaviour>()->_backButton->Button->Click();
    ASSERT_TRUE(FramesUntil([] { return OpenPopup<UIP::EventHubPopupBehaviour>() != nullptr; }));
    UIP::EventHubPopupBehaviour& hub = *OpenPopup<UIP::EventHubPopupBehaviour>();
    // Asked by name instead of through OpenPopup, which is also null for a popup in some other
    // state: the pass must be gone from the manager, not merely no longer open.
    EXPECT_EQ(PopupManager::Instance().Get("event_pass"), nullptr);
    EXPECT_EQ(hub._headerText->Text(), Translate("spring_name"));
    RunFrames(3);
    UIP::EventHubInfoPanelBehaviour& info = *hub._infoPanel;
    EXPECT_EQ(info.CurrentPhase(), UIP::EventHubInfoPanelBehaviour::ActiveState) << "joined, in its progression";
    EXPECT_EQ(info._timeDescriptionText->Text(), Translate("GUI205"));
    EXPECT_FALSE(info._timeText->Text().empty());
    EXPECT_TRUE(info._shopButton->SceneObject()->ActiveSelf()) << "the run has a market";
    EXPECT_TRUE(info._factoryButton->SceneObject()->ActiveSelf()) << "the run lists factories";
    EXPECT_FALSE(info._regionButton->SceneObject()->ActiveSelf()) << "its locations lie in no region with a scene";
    EXPECT_EQ(hub._passPanel->PanelState(), UIP::EventHubPassPanelBehaviour::FreePassBig);
    hub._passPanel->_eventPassButton->Button->Click();
    ASSERT_TRUE(FramesUntil([] { return OpenPopup<UIP::EventPassPopupBehaviour>() != nullptr; }));
    // Winds the popups down before the test ends. The wait's result is left unread, so popups that
    // stay up cost at most the 400 frames of FramesUntil and fail nothing here.
    PopupManager::Instance().CloseAll();
    FramesUntil([] { return PopupManager::Instance().IsEmpty(); });
}

// The hub's shop opens the market on the run's own event tab, with the run's name and the event's
// picture. The hub shows the event's currencies held, one slot each, and follows the warehouse.
TEST_F(RegionMapTest, TheHubsShopOpensTheRunsEventTabAndTheHubShowsTheEventsCurrencies) {
    Boot(true, true);
    if (HasFatalFailure()) return;
    PopupManager::Instance().Open(UIP::EventHubPopupParameters{Game::Model::Identifiers::EventRunId("spring_run_1")});
    ASSERT_TRUE(FramesUntil([] { return OpenPopup<UIP::EventHubPopupBehaviour>() != nullptr; }));
    RunFrames(3);
    UIP::EventHubPopupBehaviour& hub = *OpenPopup<UIP::EventHubPopupBehaviour>();

    // The event's one currency takes the first slot; the other two stay hidden.
    const Game::Model::Identifiers::MaterialId chest("event_endless_chest");
    auto& currencies = *hub._currencies;
    ASSERT_EQ(currencies._currencySlots.size(), 3u);
    ASSERT_EQ(currencies.SlotOf(chest), currencies._currencySlots[0].Get());
    EXPECT_TRUE(currencies._currencySlots[0]->SceneObject()->ActiveSelf());
    EXPECT_FALSE(currencies._currencySlots[1]->SceneObject()->ActiveSelf());
    EXPECT_FALSE(currencies._currencySlots[2]->SceneObject()->ActiveSelf());
    EXPECT_EQ(currencies._currencySlots[0]->Text->Text(), "0");
    // The hub is already open when the warehouse changes, so the slot has to go from 0 to 4
    // without being reopened. The limit of 3 frames, in place of the usual 400, makes a late
    // refresh fail.
    Presentation().Services().GameModel->Require<Game::Model::Warehouse::WarehouseModel>().Add(chest, 4);
    EXPECT_TRUE(FramesUntil([&] { return currencies._currencySlots[0]->Text->Text() == "4"; }, 3));

    UIP::EventHubInfoPanelBehaviour& info = *hub._infoPanel;
    ASSERT_TRUE(info._shopButton->SceneObject()->ActiveSelf());
    // The shown ways into the event stand side by side a gap apart, the shop's currency on its own
    // face.
    std::vector<std::array<Engine::Vector3, 4>> shown;
    // The order of this list is the expected order from left to right, since each button is later
    // compared with the one before it. Hidden buttons are left out, so the gap is measured between
    // neighbours that are really shown, whichever buttons lie between them in the list.
    for (const Engine::Component* button : std::initializer_list<const Engine::Component*>{
             info._jobsButton.Get(), info._passengerJobsButton.Get(), info._factoryButton.Get(), info._regionButton.Get(),
             info._shopButton.Get()}) {
        if (button->SceneObject()->ActiveInHierarchy())
            shown.push_back(button->SceneObject()->GetComponent<Engine::UIRect>()->GetWorldCorners());
    }
    // With fewer than two shown buttons the loop below would compare nothing and pass. In the
    // loop, corner 0 gives a button's left edge and corner 2 its right one: a button that ends at
    // x 200 needs the next to begin at 208 or beyond.
    ASSERT_GE(shown.size(), 2u);
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_GE(shown[i][0].x, shown[i - 1][2].x + 8.0F) << "button " << i << " meets the one before it";
    // The shop is last in the list above and is shown, so shown.back() holds its corners. The
    // currency's picture must begin right of the shop's left edge and end left of its right edge.
    const auto currency = info._shopButton->SubComponents.front().Image->SceneObject()->GetComponent<Engine::UIRect>()->GetWorldCorners();
    EXPECT_GT(currency[0].x, shown.back()[0].x);
    EXPECT_LT(currency[2].x, shown.back()[2].x);
    info._shopButton->Button->Click();
    // Looks the popup up afresh at each call and gives null while it is absent, of another type or
    // not yet open, so the same lambda serves as the wait's condition and as the access
    // afterwards.
    const auto market = [] {
        auto* popup = dynamic_cast<UIP::MarketPopupBehaviour*>(PopupManager::Instance().Get("market"));
        return popup != nullptr && popup->State() == PopupState::Open ? popup : nullptr;
    };
    ASSERT_TRUE(FramesUntil([&] { return market() != nullptr; }));
    const Game::Model::Identifiers::MarketCategoryId event("event");
    EXPECT_EQ(market()->SelectedCategory(), event);
    // Compares the whole list of tabs, so a market that opened on the event's tab but also offered
    // its other categories would fail.
    ASSERT_EQ(market()->TabIds(), std::vector<Game::Model::Identifiers::MarketCategoryId>{event});
    auto* tab = market()->Tab(event);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->Text->Text(), Translate("spring_name"));
    EXPECT_NE(tab->Image->Sprite(), nullptr) << "the event's picture, loaded or loading";
    PopupManager::Instance().CloseAll();
    FramesUntil([] { return PopupManager::Instance().IsEmpty(); });
    // The test catalogue has no picture of the event: its load reports that, and nothing else.
    for (const std::string& line : log.Conditions(Engine::LogType::Error))
        EXPECT_NE(line.find("No catalog entry of type Sprite for the key icon_event_spring"), std::string::npos) << line;
    // The fixture's TearDown fails a test for error lines still in the log, apart from one it
    // knows. The missing picture's line has been checked above and must be dropped before that.
    log.Clear();
}

// The run is in its progression but its entry has no JoinedAt, which is what puts the hub's panel
// in its join phase instead of the active one.
TEST_F(RegionMapTest, TheHubOfARunNotJoinedOffersTheJoinWhichSendsTheJoinOnce) {
    Boot(true, false);
    if (HasFatalFailure()) return;
    PopupManager::Instance().Open(UIP::EventHubPopupParameters{Game::Model::Identifiers::EventRunId("spring_run_1")});
    ASSERT_TRUE(FramesUntil([] { return OpenPopup<UIP::EventHubPopupBehaviour>() != nullptr; }));
    RunFrames(3);
    UIP::EventHubInfoPanelBehaviour& info = *OpenPopup<UIP::EventHubPopupBehaviour>()->_infoPanel;
    EXPECT_EQ(info.CurrentPhase(), UIP::EventHubInfoPanelBehaviour::JoinState);
    // Both clicks fall in the same frame, before any answer from the server can arrive, so the
    // button itself has to refuse the second one.
    info._joinButton->Button->Click();
    info._joinButton->Button->Click();
    EXPECT_FALSE(info._joinButton->Interactable()) << "the join is taken once";
    // Waits for one join or more and checks the exact number afterwards: if two had been sent, the
    // count would say so, where a wait for exactly one could only run out.
    ASSERT_TRUE(FramesUntil([this] { return Received("Event:Join") >= 1; }));
    EXPECT_EQ(Received("Event:Join"), 1u);
    log.Clear();
}

// Boot without arguments adds no spring run to the player's data, so the popup is opened for an id
// the player holds nothing of. Five frames later it must have left the manager altogether, hence
// the lookup by name.
TEST_F(RegionMapTest, TheHubOfARunThePlayerHasNoEventDataOfClosesAtOnce) {
    Boot();
    if (HasFatalFailure()) return;
    PopupManager::Instance().Open(UIP::EventHubPopupParameters{Game::Model::Identifiers::EventRunId("spring_run_1")});
    RunFrames(5);
    EXPECT_EQ(PopupManager::Instance().Get("event_hub"), nullptr);
}

TEST_F(RegionMapTest, TheHudsEventPanelsShowTheRunsThePlayerMaySeeInTheirPhaseAndLeadToTheHub) {
    struct Case {
        const char* Name;
        bool Event;
        bool Joined;
        const char* State;
    };
    // Each case boots a client of its own. The empty state of the last case is never compared,
    // because without an event there is no panel to ask: PanelOf must give null and the first
    // panel's holder stay hidden.
    for (const Case& c : {Case{"joined", true, true, "InProgressMilestone"}, Case{"not joined", true, false, "JoinEvent"},
                          Case{"no event", false, false, ""}}) {
        SCOPED_TRACE(c.Name);
        Boot(c.Event, c.Joined);
        if (HasFatalFailure()) return;
        auto* manager = Find<Game::Presentation::UI::HUD::HUDEventPanelsManager>();
        ASSERT_NE(manager, nullptr);
        auto* panel = manager->PanelOf(Game::Model::Identifiers::EventRunId("spring_run_1"));
        EXPECT_FALSE(manager->_eventPanel02->IsOccupied()) << "one event, one panel";
        if (!c.Event) {
            EXPECT_EQ(panel, nullptr);
            EXPECT_FALSE(manager->_eventPanel01->_eventPanelHolder->SceneObject()->ActiveSelf());
        } else {
            ASSERT_EQ(panel, manager->_eventPanel01.Get()) << "the first free panel takes the run";
            EXPECT_TRUE(panel->_eventPanelHolder->SceneObject()->ActiveSelf());
            EXPECT_EQ(panel->CurrentState(), c.State);
            EXPECT_FALSE(panel->_timer->Text->Text().empty()) << "the time to the end of its progression";
            panel->_mainButton->Click();
            ASSERT_TRUE(FramesUntil([] { return OpenPopup<UIP::EventHubPopupBehaviour>() != nullptr; }));
            PopupManager::Instance().CloseAll();
            FramesUntil([] { return PopupManager::Instance().IsEmpty(); });
        }
        // Ends this case's client and prepares the next by hand; the last SetUp is matched by the
        // TearDown the test framework runs itself. The states must be emptied too, since Boot
        // waits for the last one to be GameSceneLoaded, and one left from this case would end that
        // wait at once.
        TearDown();
        SetUp();
        states.clear();
    }
}

// The event panel's mark shows while the run's pass holds rewards to claim, scoped to its run.
TEST_F(RegionMapTest, TheHudsEventPanelMarksItsRunWhileItsPassHoldsRewardsToClaim) {
    // One value on each side of the milestone at 100: with 150 the reward waits and the mark must
    // show, with 50 nothing is reached and it must not.
    for (const int progress : {150, 50}) {
        SCOPED_TRACE(progress);
        const bool waiting = progress >= 100; // the free row's first milestone
        Boot(true, true, false, [this, progress] {
            auto blocks = Server().InitialData().Part("1");
            for (auto& block : blocks) {
                if (block.value("Type", std::string()) != "event_pass") continue;
                // Replaces the player's passes with this one. Only the free row is purchased, so
                // the progress is weighed against the free row's milestones and the premium row
                // adds no reward of its own.
                block["Data"]["EventPasses"] = nlohmann::ordered_json::array(
                    {{{"DefinitionId", "pass_spring"},
                      {"Progress", progress},
                      {"Rows", {{{"DefinitionId", "spring_free"}, {"Purchased", true}},
                                {{"DefinitionId", "spring_premium"}, {"Purchased", false}}}},
                      {"BoosterPackWasPurchased", false}}});
            }
            Server().InitialData().SetPart("1", blocks);
        });
        if (HasFatalFailure()) return;
        auto* manager = Find<Game::Presentation::UI::HUD::HUDEventPanelsManager>();
        ASSERT_NE(manager, nullptr);
        auto* panel = manager->PanelOf(Game::Model::Identifiers::EventRunId("spring_run_1"));
        ASSERT_NE(panel, nullptr);
        auto* mark = panel->_notification.Get();
        ASSERT_NE(mark, nullptr);
        auto* badges = Presentation().GameNotificationsManager();
        ASSERT_NE(badges, nullptr);
        using Code = Game::Presentation::Managers::GameNotificationTypeEnum;
        std::int32_t count = 0;
        // The badges are refreshed through a queue over several frames. It has to run empty before
        // they are read, or the case without a reward could pass only because nothing had been
        // worked out yet.
        FramesUntil([&] { return badges->RefreshQueue().empty(); });
        EXPECT_EQ(badges->IsActiveGameNotificationType(Code::EVENT_PASS_REWARD, "spring_run_1", count), waiting);
        EXPECT_EQ(mark->IsAnyNotificationActive(), waiting);
        if (waiting) {
            EXPECT_EQ(mark->GetCurrentMarkType(), Game::Presentation::Managers::GameNotificationMarkTypeEnum::DOT_WITH_COUNT);
            // The same code asked for a run that has no reward must be inactive, otherwise one
            // run's reward would light the marks of others.
            EXPECT_FALSE(badges->IsActiveGameNotificationType(Code::EVENT_PASS_REWARD, "another_run", count))
                << "the code names its runs";
        }
        TearDown();
        SetUp();
        states.clear();
    }
}

TEST_F(RegionMapTest, TheEventRegionsShipSailsOnItsMarkersTapSinksOnEveryFifthAndComesBackAfterAScreenChange) {
    Boot(false, false, true);
    if (HasFatalFailure()) return;
    Presentation().ScreenNavigator()->NavigateToRegion(Game::Model::Identifiers::RegionId("region_3"));
    ASSERT_TRUE(FramesUntil([] { return OpenPopup<UIP::RegionPopupBehaviour>() != nullptr; }));
    auto* ship = Find<Game::Presentation::Region::Event03ShipBehaviour>();
    ASSERT_NE(ship, nullptr);
    RunFrames(2);
    ASSERT_TRUE(ship->MarkerSpawned()) << "the harbour has reached its last stage";
    auto* markers = Presentation().Markers();
    ASSERT_TRUE(markers->HasMarkerOnTransform(ship->MarkerOrigin.Get()));
    auto* player = Presentation().GameModel()->Get<Game::Model::Player::PlayerModel>();
    ASSERT_NE(player, nullptr);
    // The ship sails towards lower z, so the way travelled is this start less the current z. The
    // same value later shows that the ship has been put back.
    const float startZ = ship->StartingPosition().z;
    struct Case {
        int SentBefore;
        bool Sinks;
    };
    // The count of earlier sailings is set on the player model instead of being tapped up: 0 makes
    // this tap the first, which sails through, and 4 makes it the fifth, which sinks.
    for (const Case& c : {Case{0, false}, Case{4, true}}) {
        SCOPED_TRACE(c.SentBefore);
        player->SetRegionShipAnimationShown(c.SentBefore);
        // Found anew in each case, because the tap takes the marker away and the screen change at
        // the end of the case brings one back. A pointer kept from the first case would be out of
        // date.
        auto* marker = Find<Game::Presentation::UI::Markers::Event03ShipMarker>();
        ASSERT_NE(marker, nullptr);
        marker->OnMarkerClicked();
        EXPECT_TRUE(ship->BoatSent());
        EXPECT_EQ(player->RegionShipAnimationShown(), c.SentBefore + 1);
        EXPECT_FALSE(markers->HasMarkerOnTransform(ship->MarkerOrigin.Get()));
        // 300 frames of 0.25 are 75 seconds of game time, meant to outlast the voyage, as the
        // distances below are those at its end: 600 when the ship sails through, 270 when it sinks
        // on the way.
        for (int frame = 0; frame < 300; ++frame) RunFrame(0.25);
        const float travelled = startZ - ship->Transform()->Position().z;
        EXPECT_NEAR(travelled, c.Sinks ? 270.0F : 600.0F, 0.5F);
        auto* hull = ship->ShipParts.front()->SceneObject()->GetComponent<Engine::MeshRenderer>();
        EXPECT_EQ(hull->SharedMaterial() == ship->PartMaterials.front().Materials.front(), c.Sinks)
            << "only the sinking swaps the hull's material for the wrecked one";
        EXPECT_EQ(ship->ShipParts.front()->Parent(), ship->Transform()) << "the parts go with the ship";
        if (c.Sinks) {
            EXPECT_NEAR(ship->Transform()->LocalPosition().y, -1000.0F, 0.5F);
        }
        // A completed screen change puts the ship back with its marker.
        ship->OnScreenChangedAndLoaded({});
        EXPECT_FALSE(ship->BoatSent());
        EXPECT_NEAR(ship->Transform()->Position().z, startZ, 0.01F);
        EXPECT_TRUE(markers->HasMarkerOnTransform(ship->MarkerOrigin.Get()));
    }
}

// The event region runs its closed-circuit coal train: it is made once the region's locations are
// loaded, runs its circuit and, at the circuit's end, goes and a fresh one follows.
TEST_F(RegionMapTest, TheEventRegionsCoalTrainRunsItsCircuitAndAFreshOneFollowsAtItsEnd) {
    Boot(false, false, true);
    if (HasFatalFailure()) return;
    Presentation().ScreenNavigator()->NavigateToRegion(Game::Model::Identifiers::RegionId("region_3"));
    ASSERT_TRUE(FramesUntil([] { return Find<Game::Presentation::ClosedCircuit::TrainClosedCircuitManager>() != nullptr; }));
    auto* circuits = Find<Game::Presentation::ClosedCircuit::TrainClosedCircuitManager>();
    ASSERT_EQ(circuits->TrainClosedCircuits.size(), 1u);
    // The manager exists before its train does. The slot of the one circuit stays null until the
    // train is made, so the wait is on the slot.
    ASSERT_TRUE(FramesUntil([circuits] { return circuits->SpawnedTrains().front().Get() != nullptr; }));
    Game::Presentation::Region::RegionTrain* train = circuits->SpawnedTrains().front().Get();
    EXPECT_EQ(train->ConvoyData()->VehiclesAssetData.size(), 3u);
    EXPECT_EQ(train->Transform()->Parent(), circuits->TrainsHolder->Transform());
    float previous = train->ConvoyData()->DistanceFromPathStart;
    bool moved = false;
    bool replaced = false;
    // At most 8000 steps of 0.05, which is 400 seconds of game time; the loop ends earlier, as
    // soon as a fresh train has taken the slot.
    for (int i = 0; i < 8000 && !replaced; ++i) {
        RunFrame(0.05);
        // The slot is read before the old train is touched. Once it holds something else, the old
        // train may be gone and its pointer must not be followed, so the step ends there. A slot
        // that is null between two trains does not count as replaced, and the loop goes on until a
        // new one stands in it.
        Game::Presentation::Region::RegionTrain* current = circuits->SpawnedTrains().front().Get();
        if (current != train) {
            replaced = current != nullptr;
            continue;
        }
        const float now = train->ConvoyData()->DistanceFromPathStart;
        // Stays true after the first step that brought the train further, so a later halt does not
        // undo it.
        moved = moved || now > previous;
        previous = now;
    }
    EXPECT_TRUE(moved) << "the coal train runs along the region's rails";
    EXPECT_TRUE(replaced) << "at its end it goes and a fresh one comes";
}

} // namespace
} // namespace Content::RegionMapTesting
