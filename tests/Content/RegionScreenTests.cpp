// The region screen in the booted client with its real popup manager: it switches between its region
// and location views and steps aside for dialogues and cinematics; each world screen shows its own
// world; the region's locations show their stages, rails and markers, and its reveal plays them in
// turn.
#include <gtest/gtest.h>

#include "Content/RegionMapFixture.h"

namespace Content::RegionMapTesting {
namespace {

TEST_F(RegionMapTest, TheRegionScreenOpensALocationWithJobsKeepsItOnASecondTapAndStepsAsideForADialogue) {
    Boot();
    if (HasFatalFailure()) return;
    PopupManager::Instance().Open(Game::Presentation::RegionPopupParameters{Game::Model::Identifiers::RegionId("region_1")});
    ASSERT_TRUE(FramesUntil([] { return OpenPopup<UIP::RegionPopupBehaviour>() != nullptr; }));
    UIP::RegionPopupBehaviour& region = *OpenPopup<UIP::RegionPopupBehaviour>();
    EXPECT_FALSE(region._locationHolder->ActiveSelf());
    EXPECT_TRUE(region._topHolder->ActiveSelf());

    region.InitLocation(LocationId("location_start"), false, false);
    ASSERT_EQ(region.SelectedLocation(), LocationId("location_start")) << "the trainyard play has jobs there";
    EXPECT_TRUE(region._locationHolder->ActiveSelf());
    EXPECT_FALSE(region._topHolder->ActiveSelf());
    const auto cards = region._cardsPanel->Cards().size();
    region.InitLocation(LocationId("location_start"), false, false);
    EXPECT_EQ(region._cardsPanel->Cards().size(), cards) << "a second tap changes nothing";
    region.InitLocation(LocationId("location_b"), false, false);
    EXPECT_FALSE(region.SelectedLocation().has_value()) << "a location without jobs keeps the region view";
    EXPECT_FALSE(region._locationHolder->ActiveSelf());

    auto* bus = Presentation().EventAggregator();
    bus->Trigger(Cinematic::DialogStarted{false});
    EXPECT_FALSE(region._mainHolder->ActiveSelf());
    bus->Trigger(Cinematic::DialogEnded{});
    EXPECT_FALSE(region._mainHolder->ActiveSelf()) << "the dialogue did not let the region show again";
    bus->Trigger(Cinematic::CinematicShow{});
    bus->Trigger(Cinematic::CinematicHide{});
    EXPECT_TRUE(region._mainHolder->ActiveSelf());
    PopupManager::Instance().CloseAll();
    FramesUntil([] { return PopupManager::Instance().Get("region") == nullptr; });
}

// Each world screen shows its own world alone: the trainyard, the station screen's world, is drawn
// only while the station is shown; a region's and the headquarters' scenes only while theirs is.
TEST_F(RegionMapTest, EachWorldScreenShowsItsOwnWorldAloneAndTheStationItsTrainyardAgain) {
    Boot(false, false, true);
    if (HasFatalFailure()) return;
    // The renderers drawn now under the trainyard and in the named scene.
    const auto drawn = [](const char* scene) {
        const Engine::SceneObject* trainyard = nullptr;
        for (auto* screen : Engine::Object::FindObjectsOfType<Game::Presentation::Screens::WorldScreenBehaviour>(true))
            if (screen->ScreenType == ScreenEnum::Station) trainyard = screen->SceneObject();
        std::pair<int, int> counts;
        for (const Engine::Renderer* renderer : Engine::Object::FindObjectsOfType<Engine::Renderer>(true)) {
            if (!renderer->IsActiveAndEnabled()) continue;
            if (trainyard != nullptr && renderer->Transform()->IsChildOf(trainyard->Transform())) ++counts.first;
            if (renderer->SceneObject()->Scene().Name() == scene) ++counts.second;
        }
        return counts;
    };
    auto* navigator = Presentation().ScreenNavigator();
    const struct {
        const char* scene;
        ScreenEnum screen;
        std::function<void()> go;
    } screens[] = {
        {Scenes::EventRegionSceneName, ScreenEnum::Region, [navigator] { navigator->NavigateToRegion(Game::Model::Identifiers::RegionId("region_3")); }},
        {Scenes::HeadquartersSceneName, ScreenEnum::HQ,
         [navigator] { navigator->NavigateToHQ(Game::Presentation::Popups::HeadquartersState::DEFAULT); }},
    };
    for (const auto& world : screens) {
        SCOPED_TRACE(world.scene);
        EXPECT_GT(drawn(world.scene).first, 0) << "the station shows its trainyard";
        world.go();
        ASSERT_TRUE(FramesUntil([&] { return Screen() == world.screen && drawn(world.scene).second > 0; }))
            << "the screen shows its own world";
        RunFrames(20, 0.05);
        EXPECT_EQ(drawn(world.scene).first, 0) << "and nothing of the trainyard";
        navigator->NavigateToStation(nullptr);
        ASSERT_TRUE(FramesUntil([&] { return Screen() == ScreenEnum::Station && drawn(world.scene).second == 0; }))
            << "the station's return leaves the screen's world behind";
        EXPECT_GT(drawn(world.scene).first, 0) << "the trainyard shows again";
    }
}

// A tester's click on a region train follows it with the camera; anyone else's click does nothing.
class RegionTrainPickTest : public RegionMapTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RegionTrainPickTest, OnlyATestersPressOnARegionTrainFollowsIt) {
    using Follow = Game::Presentation::Camera::WorldCameraEvents::CameraStartFollowEvent;
    const bool tester = GetParam();
    Boot(false, false, true, [this, tester] {
        auto blocks = Server().InitialData().Part("1");
        for (auto& block : blocks) {
            if (block.value("Type", std::string()) == "player") block["Data"]["IsTester"] = tester;
        }
        Server().InitialData().SetPart("1", blocks);
    });
    if (HasFatalFailure()) return;
    std::vector<Follow> follows;
    Presentation().EventAggregator()->Register<Follow>(Quarrowe::Common::EventHandler<Follow>::FromCallable(
        [&follows](const std::shared_ptr<Follow>& evt) { follows.push_back(*evt); }));
    Presentation().ScreenNavigator()->NavigateToRegion(Game::Model::Identifiers::RegionId("region_3"));
    ASSERT_TRUE(FramesUntil([] { return OpenPopup<UIP::RegionPopupBehaviour>() != nullptr; }));
    auto* circuits = Find<Game::Presentation::ClosedCircuit::TrainClosedCircuitManager>();
    ASSERT_NE(circuits, nullptr);
    Game::Presentation::Region::RegionTrain* train = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        train = circuits->SpawnedTrains().front().Get();
        return train != nullptr && train->ConvoyData() != nullptr && train->ConvoyData()->LeadingVehicle() != nullptr &&
               train->ConvoyData()->DistanceFromPathStart > 0.0F;
    }));
    Engine::Transform* leading = train->ConvoyData()->LeadingVehicle()->Transform();
    ASSERT_EQ(leading->SceneObject()->GetComponentInParent<Game::Presentation::Region::RegionTrain>(), train);
    leading->SceneObject()->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(8.0F, 8.0F, 8.0F));
    const Engine::Vector3 onScreen = Engine::Camera::Main()->WorldToScreenPoint(leading->Position());
    Engine::Input::SetMousePosition(Engine::Vector2(onScreen.x, onScreen.y));
    // The press alone picks: the release's click belongs to the train's own tap handling.
    Engine::Input::PressMouseButton(0);
    RunFrame(0.05);
    const std::vector<Follow> picked = follows;
    Engine::Input::ReleaseMouseButton(0);
    RunFrame(0.05);
    if (!tester) {
        EXPECT_TRUE(picked.empty());
        return;
    }
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_TRUE(picked.front().IsRegionTrain);
    EXPECT_EQ(picked.front().FollowObject.Get(), leading);
}

INSTANTIATE_TEST_SUITE_P(PlayerKinds, RegionTrainPickTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Tester" : "Player"; });

// The event region's harbour location carries its job marker: what work the location has and how
// far it has got, refreshed every second; a tap selects the location in the region popup. A mega
// job of the location wins over its jobs.
TEST_F(RegionMapTest, TheRegionsLocationMarkerShowsItsJobsProgressAndATapSelectsTheLocation) {
    using Json = nlohmann::ordered_json;
    using Game::Presentation::UI::Markers::RegionMarker;
    const auto job = [](const char* id, int current, int total) {
        return Json{{"DefinitionId", id},
                    {"MaterialProgress", {{"DefinitionId", "coal"}, {"TotalAmount", total}, {"CurrentAmount", current}}},
                    {"Rewards", {{"Items", Json::array()}}},
                    {"CreatedAt", "2026-01-01T00:00:00Z"}};
    };
    struct Case {
        const char* name;
        std::vector<Json> jobs;
        bool megaJob;
        const char* visual;
        const char* progress;
        const char* amount;
        bool missingRoute;
    };
    const Case cases[] = {
        {"cargo under way", {job("job_d_cargo", 4, 10)}, false, "Job", "InProgress", "4", false},
        {"cargo delivered, no route", {job("job_d_cargo", 0, 10)}, false, "Job", "Arrived", nullptr, true},
        {"passengers waiting", {job("job_d_passengers", 5, 5)}, false, nullptr, "Default", nullptr, false},
        {"passengers boarding", {job("job_d_passengers", 2, 5)}, false, nullptr, "InProgress", "2", false},
        {"passengers carried, no route", {job("job_d_passengers", 0, 5)}, false, nullptr, "Arrived", nullptr, false},
        {"a mega job wins", {job("job_d_cargo", 4, 10)}, true, "MegaJob", "EnRoute", nullptr, false},
    };
    // The first case plays a tester, for the developer label.
    const Case* testerCase = &cases[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot(false, false, true, [this, &c, testerCase] {
            auto blocks = Server().InitialData().Part("1");
            for (auto& block : blocks) {
                const std::string type = block.value("Type", std::string());
                if (type == "job") block["Data"]["Jobs"] = Json(c.jobs);
                if (type == "player" && &c == testerCase) block["Data"]["IsTester"] = true;
                if (type == "locomotive_mega_job" && c.megaJob) {
                    const auto finish = TestBackend::TrainyardPlay::Clock::now() + std::chrono::hours(2);
                    block["Data"]["LocomotiveMegaJobs"] = Json::array(
                        {{{"DefinitionId", "mega_job_d"}, {"UnlockedAt", "2026-01-01T00:00:00Z"}, {"Slots", Json::array()},
                          {"FinishedAt", TestBackend::TrainyardPlay::Iso(finish)}, {"TravelTime", 600}, {"FuelCostPerSlot", 0},
                          {"SpeedUpFuelCostPerSlot", 0}, {"DurabilityCost", 0}, {"MinPower", 0}, {"IsSpedUp", false}}});
                }
            }
            Server().InitialData().SetPart("1", blocks);
        });
        if (HasFatalFailure()) return;
        Presentation().ScreenNavigator()->NavigateToRegion(Game::Model::Identifiers::RegionId("region_3"));
        ASSERT_TRUE(FramesUntil([] { return OpenPopup<UIP::RegionPopupBehaviour>() != nullptr; }));
        RunFrames(2);
        auto* location = Find<Game::Presentation::Region::RegionLocationBehaviour>();
        ASSERT_NE(location, nullptr);
        RegionMarker* marker = location->RegionMarker();
        ASSERT_NE(marker, nullptr) << "an unlocked location with work has its marker";
        EXPECT_TRUE(Presentation().Markers()->HasMarkerOnTransform(location->Transform()));
        // A passenger job leaves the work's state as the template has it.
        if (c.visual != nullptr) {
            EXPECT_EQ(marker->VisualStateName(), c.visual);
        }
        EXPECT_EQ(marker->JobProgressStateName(), c.progress);
        EXPECT_EQ(marker->StateName(), "Default") << "the location's own state, as its view set it";
        if (c.amount != nullptr) {
            EXPECT_EQ(marker->_progressBar->SubComponents.front().Text->Text(), c.amount) << "what is still to deliver";
        }
        auto* element = marker->SceneObject()->GetComponent<Game::Presentation::Tutorial::TutorialElement>();
        ASSERT_NE(element, nullptr) << "the tutorial finds the marker by its location";
        EXPECT_TRUE(element->TutorialID.ends_with("_location_d")) << element->TutorialID;
        const std::string routeError = "[RegionMarker] trainRouteData is null, jobData.DefinitionId: job_d_cargo";
        EXPECT_EQ(log.Contains(routeError), c.missingRoute);
        log.Clear();
        // The second's refresh keeps to the same data.
        RunFrames(25, 0.05);
        EXPECT_EQ(marker->JobProgressStateName(), c.progress);
        log.Clear();

        // A tap selects the location in the region popup, which lists its job; a tester's debug
        // texts add the developer label over the location, and take it off again.
        if (&c == testerCase) {
            auto* popup = OpenPopup<UIP::RegionPopupBehaviour>();
            ASSERT_NE(popup, nullptr);
            popup->InitLocation(std::nullopt, false, false);
            Engine::PointerEventData tap;
            tap.position = tap.pressPosition = Engine::Vector2(960.0F, 540.0F);
            EXPECT_EQ(Engine::ExecutePointerClick(*marker->SceneObject(), tap), 1);
            ASSERT_TRUE(popup->SelectedLocation().has_value()) << "the tap selects the location";
            EXPECT_EQ(popup->SelectedLocation()->Id(), "location_d");

            auto* player = Presentation().GameModel()->Get<Game::Model::Player::PlayerModel>();
            ASSERT_NE(player, nullptr);
            EXPECT_EQ(location->DebugRegionMarker(), nullptr);
            player->ToggleDebugTexts();
            auto* debug = location->DebugRegionMarker();
            ASSERT_NE(debug, nullptr);
            EXPECT_EQ(debug->_debugText->Text(), "<color=#ff00ffff>[location_d, 2/3]</color>") << "stage 1 of three meshes";
            EXPECT_TRUE(debug->_debugRegionHolder->ActiveSelf());
            player->ToggleDebugTexts();
            EXPECT_EQ(location->DebugRegionMarker(), debug) << "kept, only hidden";
            EXPECT_FALSE(debug->_debugRegionHolder->ActiveSelf());
        }
        TearDown();
        SetUp();
        states.clear();
    }
}

// The event region's two locations follow the model: the harbour, unlocked at its first stage with
// a second one waiting, shows that stage, its siding still locked and the Upgrade marker, whose tap
// collects the stage (the siding opens at the row's rail stage 2); the depot location, locked,
// shows its first stage row without a marker until its key arrives, then its second row with the
// New marker and the off-screen arrow; its tap plays its dialogue, asks for the unlock and, the
// dialogue done, opens it in the region popup.
TEST_F(RegionMapTest, TheRegionsLocationsShowTheirStagesAndRailsAndTheirMarkersCollectAStageOrUnlock) {
    using Game::Presentation::Region::RegionLocationBehaviour;
    Boot(false, false, true, [this] { WaitingStageOfLocationD(); });
    if (HasFatalFailure()) return;
    // A tutorial holds the reveal back, so the waiting stage is the marker's to collect.
    Presentation().GetManager<Game::Presentation::Managers::VisualUpgradeManager>()->CinematicsBlocked = true;
    Presentation().ScreenNavigator()->NavigateToRegion(Game::Model::Identifiers::RegionId("region_3"));
    ASSERT_TRUE(FramesUntil([] { return OpenPopup<UIP::RegionPopupBehaviour>() != nullptr; }));
    RunFrames(2);
    const auto view = [](const char* id) -> RegionLocationBehaviour* {
        for (auto* found : Engine::Object::FindObjectsOfType<RegionLocationBehaviour>()) {
            if (found->LocationId().Id() == id) return found;
        }
        return nullptr;
    };
    RegionLocationBehaviour* harbour = view("location_d");
    RegionLocationBehaviour* depot = view("location_e");
    ASSERT_NE(harbour, nullptr);
    ASSERT_NE(depot, nullptr);
    EXPECT_NE(Find<Game::Presentation::ShadowQualityBasedOnDistance>(), nullptr) << "the region's shadows follow its camera";
    const auto stage = [](const RegionLocationBehaviour& location) { return location.MeshSwitchers().front()->Index(); };
    auto* markers = Presentation().Markers();

    // The harbour at stage 1: its second stop and marker origin, its siding locked.
    EXPECT_EQ(stage(*harbour), 1);
    EXPECT_EQ(harbour->LocationRailpoint.Get(), harbour->LocationRailpoints[1].Get());
    EXPECT_EQ(harbour->GetMarkerTransform(), harbour->MarkerOrigins[1].Get());
    EXPECT_EQ(harbour->GetLockedRailPoints().size(), 2u) << "stage 1 is below the rail stage 2";
    ASSERT_NE(harbour->RegionMarker(), nullptr);
    EXPECT_EQ(harbour->RegionMarker()->StateName(), "Upgrade") << "a waiting stage wins over everything else";
    EXPECT_EQ(harbour->OffscreenNewIndicator(), nullptr);
    Engine::Transform* target = nullptr;
    EXPECT_FALSE(harbour->GetViewTargetForVisualIndex(1, target));
    EXPECT_EQ(target, harbour->GetMarkerTransform()) << "no view target of its own at stage 1";
    EXPECT_TRUE(harbour->GetViewTargetForVisualIndex(2, target));

    // The depot without its key: its first stage row, everything locked, no marker.
    EXPECT_EQ(stage(*depot), 1);
    EXPECT_EQ(depot->NoDataVisualIndex(), 1);
    EXPECT_FALSE(depot->LocationHasUnlockedPoints());
    EXPECT_FALSE(markers->HasMarkerOnTransform(depot->Transform()));
    EXPECT_EQ(depot->OffscreenNewIndicator(), nullptr);
    // Its key arrives: the second stage row, the New marker and the arrow at the marker origin.
    auto* keys = Presentation().GameModel()->Get<Game::Model::UnlockKey::UnlockKeyModel>();
    ASSERT_NE(keys, nullptr);
    keys->AddKey(Game::Model::UnlockKey::UnlockKeyData(Game::Model::Identifiers::UnlockKeyId("key_location_e"),
                                                       System::DateTime(2026, 1, 1, 0, 0, 0, System::DateTimeKind::Utc)));
    EXPECT_EQ(stage(*depot), 2);
    EXPECT_EQ(depot->NoDataVisualIndex(), 2);
    ASSERT_NE(depot->RegionMarker(), nullptr);
    EXPECT_EQ(depot->RegionMarker()->StateName(), "New");
    ASSERT_NE(depot->OffscreenNewIndicator(), nullptr);
    EXPECT_EQ(depot->OffscreenNewIndicator()->Indicator()->GetTransformToFollow(), depot->GetMarkerTransform());
    EXPECT_FALSE(depot->LocationHasUnlockedPoints()) << "locked until the location is unlocked";
    RunFrames(5);
    EXPECT_EQ(Received("Location:Unlock"), 0u) << "the depot opens on a tap only";

    // The harbour's tap collects its stage: stage 2, the siding open, no work and so no marker.
    Engine::PointerEventData tap;
    tap.position = tap.pressPosition = Engine::Vector2(960.0F, 540.0F);
    EXPECT_EQ(Engine::ExecutePointerClick(*harbour->RegionMarker()->SceneObject(), tap), 1);
    const auto* locations = Presentation().GetModel<Game::Model::Location::ILocationModel>();
    ASSERT_NE(locations->GetLocation(LocationId("location_d")), nullptr);
    EXPECT_EQ(locations->GetLocation(LocationId("location_d"))->VisualIndex, 2);
    EXPECT_EQ(stage(*harbour), 2);
    EXPECT_TRUE(harbour->LocationHasUnlockedPoints()) << "the rail stage is reached";
    EXPECT_EQ(harbour->RegionMarker(), nullptr);
    EXPECT_EQ(Received("Location:IncrementVisualIndex"), 0u) << "queued for the next collection, not sent at once";
    ASSERT_TRUE(FramesUntil([this] { return Received("Location:IncrementVisualIndex") == 1; }));

    // The depot's tap: the tap is recorded, so the unlock engine asks for the unlock at once; the
    // dialogue plays, and once it has closed the region popup shows the depot.
    EXPECT_EQ(Engine::ExecutePointerClick(*depot->RegionMarker()->SceneObject(), tap), 1);
    ASSERT_TRUE(FramesUntil([this] { return Received("Location:Unlock") == 1; }));
    ASSERT_TRUE(FramesUntil([] { return OpenPopup<UIP::DialoguePopupBehaviour>() != nullptr; }));
    ASSERT_NE(locations->GetLocation(LocationId("location_e")), nullptr);
    EXPECT_EQ(stage(*depot), 1) << "unlocked at its first stage";
    EXPECT_EQ(depot->NoDataVisualIndex(), 0);
    EXPECT_FALSE(depot->LocationHasUnlockedPoints()) << "stage 1 is below the rail stage 2";
    EXPECT_EQ(depot->OffscreenNewIndicator(), nullptr);
    EXPECT_EQ(depot->RegionMarker(), nullptr) << "no work there yet";
    OpenPopup<UIP::DialoguePopupBehaviour>()->OnSkipClicked(true);
    auto* region = OpenPopup<UIP::RegionPopupBehaviour>();
    ASSERT_TRUE(FramesUntil([&region] {
        region = OpenPopup<UIP::RegionPopupBehaviour>();
        return PopupManager::Instance().Get("dialogue") == nullptr && region != nullptr &&
               region->_locationTitleText->Text() == "Siding depot";
    })) << "the dialogue's end opens the location";
    PopupManager::Instance().CloseAll();
    FramesUntil([] { return PopupManager::Instance().IsEmpty(); });
}

// The region's reveal: the harbour's waiting stage and the depot announced as new are shown in
// turn, the markers hidden and the region popup's back button ignored meanwhile: the camera flies
// to the harbour, its stage is collected by command, then the depot leaves its bare look; at the
// end the markers come back, the world camera stands over the depot and the cinematic is over.
TEST_F(RegionMapTest, TheRegionRevealsAWaitingStageThenANewLocationAndGivesTheMarkersBack) {
    using Game::Presentation::Region::RegionLocationBehaviour;
    using Game::Presentation::Region::RegionLocationsManager;
    Boot(false, false, true, [this] { WaitingStageOfLocationD(); });
    if (HasFatalFailure()) return;
    std::vector<std::string> events;
    std::optional<Engine::Vector3> cameraPlaced;
    auto* bus = Presentation().EventAggregator();
    bus->Register<Cinematic::CinematicShow>(Quarrowe::Common::EventHandler<Cinematic::CinematicShow>::FromCallable(
        [&events](const auto&) { events.emplace_back("show"); }));
    bus->Register<Cinematic::CinematicHide>(Quarrowe::Common::EventHandler<Cinematic::CinematicHide>::FromCallable(
        [&events](const auto&) { events.emplace_back("hide"); }));
    using PlaceCamera = Game::Presentation::Camera::WorldCameraEvents::CameraSetPositionInstantlyEvent;
    bus->Register<PlaceCamera>(Quarrowe::Common::EventHandler<PlaceCamera>::FromCallable(
        [&cameraPlaced](const std::shared_ptr<PlaceCamera>& evt) { cameraPlaced = evt->Position; }));
    bus->Trigger(Game::Presentation::Managers::RegionManagerEvents::LocationToShowNewEvent{LocationId("location_e")});
    auto* markers = Presentation().Markers();
    ASSERT_TRUE(markers->IsActive());

    Presentation().ScreenNavigator()->NavigateToRegion(Game::Model::Identifiers::RegionId("region_3"));
    ASSERT_TRUE(FramesUntil([] { return Find<RegionLocationsManager>() != nullptr; }));
    auto* manager = Find<RegionLocationsManager>();
    ASSERT_TRUE(FramesUntil([manager] { return manager->InCinematic() && OpenPopup<UIP::RegionPopupBehaviour>() != nullptr; }));
    RegionLocationBehaviour* harbour = manager->GetLocationBehaviourById(LocationId("location_d"));
    RegionLocationBehaviour* depot = manager->GetLocationBehaviourById(LocationId("location_e"));
    ASSERT_TRUE(harbour != nullptr && depot != nullptr);
    const auto stage = [](const RegionLocationBehaviour& location) { return location.MeshSwitchers().front()->Index(); };
    EXPECT_EQ(stage(*depot), 0) << "the new location waits in its bare look";
    ASSERT_TRUE(FramesUntil([this] { return Screen() == ScreenEnum::Region; }));
    ASSERT_TRUE(FramesUntil([&events] { return !events.empty(); }));
    EXPECT_EQ(events.front(), "show");
    EXPECT_FALSE(markers->IsActive()) << "no markers during the reveal";
    EXPECT_TRUE(OpenPopup<UIP::RegionPopupBehaviour>()->IgnoreBackButton);

    // The harbour first: the command collects its stage a few seconds in.
    const auto* locations = Presentation().GetModel<Game::Model::Location::ILocationModel>();
    ASSERT_TRUE(FramesUntil([locations] { return locations->GetLocation(LocationId("location_d"))->VisualIndex == 2; }, 200));
    EXPECT_EQ(stage(*harbour), 2);
    EXPECT_EQ(depot->MeshSwitchers().front()->Index(), 0) << "the depot's turn comes after the harbour's";
    ASSERT_TRUE(FramesUntil([&] { return stage(*depot) == 1; }, 300)) << "the depot shows its first stage";
    EXPECT_FALSE(Presentation().RegionManager()->IsLocationToShowNew(LocationId("location_e")));
    EXPECT_TRUE(manager->InCinematic());

    ASSERT_TRUE(FramesUntil([manager] { return !manager->InCinematic(); }, 200));
    EXPECT_TRUE(markers->IsActive());
    EXPECT_FALSE(OpenPopup<UIP::RegionPopupBehaviour>()->IgnoreBackButton);
    EXPECT_EQ(events, (std::vector<std::string>{"show", "show", "hide"}));
    ASSERT_TRUE(cameraPlaced.has_value());
    EXPECT_NEAR(Engine::Vector3::Distance(*cameraPlaced, depot->GetMarkerTransform()->Position()), 0.0F, 1e-3F);
    EXPECT_TRUE(manager->LocationsToShowUpgrade().empty());
    EXPECT_TRUE(manager->LocationsToShowNew().empty());
    ASSERT_TRUE(FramesUntil([this] { return Received("Location:IncrementVisualIndex") == 1; }));
}

// The views' own rules: the harbour, unlocked but not enabled, shows its stage and no marker even
// with a job and a waiting stage; the depot's New marker is rebuilt by any job change but not by a
// mega job of another location; a view whose id has no row warns and stays inert.
TEST_F(RegionMapTest, TheRegionsLocationViewsRefreshOnTheirOwnEventsAndAViewWithoutARowStaysInert) {
    using Json = nlohmann::ordered_json;
    using Game::Presentation::Region::RegionLocationBehaviour;
    Boot(false, false, false, [this] {
        auto blocks = Server().InitialData().Part("1");
        for (auto& block : blocks) {
            const std::string type = block.value("Type", std::string());
            Json& data = block["Data"];
            if (type == "location") {
                data["Locations"] = Json::array({{{"DefinitionId", "location_d"}, {"UnlockedAt", "2026-01-01T00:00:00Z"},
                                                  {"Enabled", false}, {"VisualIndex", 2}}});
            } else if (type == "location_visual_upgrade") {
                data["Upgrades"] = Json::array({{{"DefinitionId", "location_d"}, {"Count", 1}}});
            } else if (type == "unlock_key") {
                data["UnlockKeys"] = Json::array({{{"DefinitionId", "key_location_e"}, {"ValidFrom", "2026-01-01T00:00:00Z"}}});
            }
        }
        Server().InitialData().SetPart("1", blocks);
    });
    if (HasFatalFailure()) return;
    Presentation().ScreenNavigator()->NavigateToRegion(Game::Model::Identifiers::RegionId("region_3"));
    ASSERT_TRUE(FramesUntil([] { return OpenPopup<UIP::RegionPopupBehaviour>() != nullptr; }));
    RunFrames(2);
    RegionLocationBehaviour* harbour = nullptr;
    RegionLocationBehaviour* depot = nullptr;
    for (auto* found : Engine::Object::FindObjectsOfType<RegionLocationBehaviour>()) {
        (found->LocationId().Id() == "location_d" ? harbour : depot) = found;
    }
    ASSERT_NE(harbour, nullptr);
    ASSERT_NE(depot, nullptr);
    auto* markers = Presentation().Markers();
    EXPECT_EQ(harbour->MeshSwitchers().front()->Index(), 2);
    EXPECT_TRUE(harbour->LocationHasUnlockedPoints()) << "stage 2 reaches the rail stage";
    EXPECT_FALSE(markers->HasMarkerOnTransform(harbour->Transform())) << "not enabled: no marker";
    ASSERT_NE(depot->RegionMarker(), nullptr) << "the key held at login";

    auto* bus = Presentation().EventAggregator();
    depot->DEBUG_DestroyRegionMarker();
    ASSERT_FALSE(markers->HasMarkerOnTransform(depot->Transform()));
    auto megaJob = std::make_shared<Game::Model::MegaJob::LocomotiveMegaJobData>();
    megaJob->DefinitionId = Game::Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId("mega_job_d");
    bus->Trigger(Game::Model::MegaJob::LocomotiveMegaJobEvents::MegaJobAddedEvent{megaJob});
    EXPECT_FALSE(markers->HasMarkerOnTransform(depot->Transform())) << "the harbour's mega job leaves the depot alone";
    bus->Trigger(Game::Model::Job::JobModelEvents::JobsChangedEvent{});
    EXPECT_TRUE(markers->HasMarkerOnTransform(depot->Transform())) << "a job change refreshes every view";

    Engine::SceneObject* stray = Engine::SceneObject::Create("Stray");
    auto* inert = stray->AddComponent<RegionLocationBehaviour>();
    inert->SetLocationId(LocationId("no_such_location"));
    inert->Init();
    EXPECT_TRUE(log.Contains("Location no_such_location is not defined."));
    bus->Trigger(Game::Model::Job::JobModelEvents::JobsChangedEvent{});
    EXPECT_FALSE(markers->HasMarkerOnTransform(inert->Transform()));
    EXPECT_EQ(inert->MeshSwitchers().size(), 0u);
    log.Clear();
    PopupManager::Instance().CloseAll();
    FramesUntil([] { return PopupManager::Instance().IsEmpty(); });
}

} // namespace
} // namespace Content::RegionMapTesting
