// The region map's screens in the booted client with its real popup manager: the HUD's map button
// opens the era's map with its era card and era list, the era card hands an era change to the
// era-change screen, whose button opens the new era's map, and the region screen switches between
// its region and location views and steps aside for dialogues and cinematics.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedApplication.h"
#include "Content/BootedGameFixture.h"
#include "Content/ContentRegistry.h"
#include "Engine/Object.h"
#include "Engine/SceneManager.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/CV2Application/AppStateManager.h"
#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/Game/Model/Era/EraModelEvents.h"
#include "Scripts/Game/Model/EraPass/IEraPassModel.h"
#include "Scripts/Game/Presentation/Managers/CinematicEvents.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDButtons.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDPanels/HUDPassPanels.h"
#include "Scripts/Game/Presentation/Region/Event03ShipBehaviour.h"
#include "Scripts/Game/Presentation/Region/RegionLocationBehaviour.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "Scripts/Game/Presentation/UI/Markers/Region/RegionMarker.h"
#include "Engine/UI/PointerEvents.h"
#include "Scripts/Game/Presentation/UI/Markers/Region/Event03ShipMarker.h"
#include "Scripts/Game/Presentation/UI/Markers/Region/MapRegionMarker.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/MapManager.h"
#include "Scripts/Game/Presentation/Region/MapRegionBehaviour.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Engine/RendererKinds.h"
#include "Scripts/Game/Presentation/UI/Popups/EraScreenTransition/EraScreenTransitionPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/EventHubPopup/EventHubPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/RegionPopup/RegionPopupBehaviour.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestBackend/TrainyardPlay.h"
#include "TestSupport/LogCapture.h"

namespace Content {
namespace {

using BootState = CV2Application::AppStateManager::BootState;
using Game::Model::Identifiers::EraId;
using Game::Model::Identifiers::LocationId;
using Game::Presentation::PresentationContext;
using Game::Presentation::Managers::ScreenEnum;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
namespace UIP = Game::Presentation::UI::Popups;
using Cinematic = Game::Presentation::Managers::CinematicEvents;

class RegionMapTest : public CV2Application::Networking::Testing::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        RegisterShippedData(CORVALE_SOURCE_DATA);
        RegisterAll();
        Quarrowe::CorvaleApplication::SetAppStateManagerFactory(
            [this](CV2Application::Networking::MainContext& session, PresentationContext& presentation) {
                return CV2Application::AppStateManager::Factory([this](BootState state) { states.push_back(state); })(
                    session, presentation);
            });
    }
    void TearDown() override {
        // The test data keeps one event run without a region on purpose; the region's train
        // generator reads every run looking for the region's own and reports that one.
        const std::string knownDataError = "Definition Error! EventRunDefinition spring_run_2 - region_id is null or empty!";
        for (const Engine::LogType type : {Engine::LogType::Error, Engine::LogType::Exception}) {
            for (const std::string& line : log.Conditions(type)) {
                if (line != knownDataError) ADD_FAILURE() << line;
            }
        }
        Quarrowe::CorvaleApplication::SetAppStateManagerFactory({});
        SessionTest::TearDown();
    }
    static Quarrowe::CorvaleApplication* Application() { return Testing::BootedApplication(); }
    PresentationContext& Presentation() { return Application()->GetContext<PresentationContext>(); }
    template <class T>
    static T* Find() {
        auto found = Engine::Object::FindObjectsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    static T* OpenPopup() {
        auto* popup = PopupManager::Instance().Get<T>();
        return popup != nullptr && popup->State() == PopupState::Open ? popup : nullptr;
    }
    // The spring event's first run in its progression, joined when joined is set.
    void RunSpringEvent(bool joined) {
        using TestBackend::TrainyardPlay;
        const auto now = TrainyardPlay::Clock::now();
        nlohmann::ordered_json entry = {{"EventDefinitionId", "event_spring"},
                                        {"EventRunDefinitionId", "spring_run_1"},
                                        {"StartedAt", TrainyardPlay::Iso(now - std::chrono::hours(2))},
                                        {"PrepareFinishAt", TrainyardPlay::Iso(now - std::chrono::hours(1))},
                                        {"ProgressionFinishAt", TrainyardPlay::Iso(now + std::chrono::hours(20))},
                                        {"ExpireAt", TrainyardPlay::Iso(now + std::chrono::hours(22))}};
        if (joined) entry["JoinedAt"] = TrainyardPlay::Iso(now - std::chrono::minutes(30));
        auto blocks = Server().InitialData().Part("1");
        for (auto& block : blocks) {
            if (block.value("Type", std::string()) == "event") block["Data"]["Events"] = nlohmann::ordered_json::array({entry});
        }
        Server().InitialData().SetPart("1", blocks);
    }
    // The event region's harbour unlocked.
    void UnlockHarbour() {
        auto blocks = Server().InitialData().Part("1");
        for (auto& block : blocks) {
            if (block.value("Type", std::string()) != "location") continue;
            block["Data"]["Locations"] = nlohmann::ordered_json::array(
                {{{"DefinitionId", "location_d"}, {"UnlockedAt", "2026-01-01T00:00:00Z"}, {"Enabled", true}, {"VisualIndex", 1}}});
        }
        Server().InitialData().SetPart("1", blocks);
    }
    // edit changes the initial data after the trainyard play is installed.
    void Boot(bool springEvent = false, bool joined = true, bool harbour = false, const std::function<void()>& edit = {}) {
        TestBackend::TrainyardPlay::Install(Server(), {});
        if (edit) edit();
        if (springEvent) RunSpringEvent(joined);
        if (harbour) UnlockHarbour();
        WriteConfig();
        Engine::SceneManager::LoadScene("AppScene");
        ASSERT_TRUE(DriveUntil([this] {
            return !states.empty() && (states.back() == BootState::GameSceneLoaded || states.back() == BootState::FatalError);
        }));
        ASSERT_EQ(states.back(), BootState::GameSceneLoaded);
        for (int second = 0; second < 3; ++second) RunFrame(1.0);
        log.Clear();
    }
    template <class Done>
    bool FramesUntil(Done done, int maxFrames = 400) {
        return Testing::PlayFramesUntil(done, [this](double dt) { RunFrame(dt); }, maxFrames, 0.05);
    }
    std::string Translate(const std::string& key) { return Presentation().Localization().Translate(key); }
    std::size_t Received(const std::string& command) {
        std::size_t count = 0;
        for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
            for (const auto& sent : collection.value("Commands", nlohmann::ordered_json::array())) {
                if (sent.value("Command", std::string()) == command) ++count;
            }
        }
        return count;
    }
    std::optional<ScreenEnum> Screen() { return Presentation().Screens()->ActiveScreen(); }
    UIP::MapPopupBehaviour* OpenMapFromTheHud() {
        auto* map = Find<Game::Presentation::UI::HUD::HUDMapButton>();
        if (map == nullptr || !map->ImageButton) return nullptr;
        map->ImageButton->SetInteractable(true);
        map->ImageButton->Button->Click();
        FramesUntil([] { return OpenPopup<UIP::MapPopupBehaviour>() != nullptr; });
        return OpenPopup<UIP::MapPopupBehaviour>();
    }

    TestSupport::LogCapture log;
    std::vector<BootState> states;
};

TEST_F(RegionMapTest, TheHudsMapButtonShowsTheErasMapWithItsGoalsItsEraListAndTheWayToTheNextEra) {
    Boot();
    if (HasFatalFailure()) return;
    UIP::MapPopupBehaviour* map = OpenMapFromTheHud();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(Screen(), ScreenEnum::Map);
    EXPECT_EQ(map->ShownEra(), EraId("1930"));
    EXPECT_FALSE(map->SelectedRegion().has_value()) << "the map opens on the overview";
    UIP::MapEraCardBehaviour& card = *map->_eraCard;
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
    EXPECT_FALSE(card._freightLineCard->_progressBar->SceneObject()->ActiveSelf());
    const auto items = map->_eraSelector->Items();
    ASSERT_EQ(items.size(), 1u) << "the first era has no earlier one";
    EXPECT_EQ(items.front()->ShownEra(), EraId("1930"));
    EXPECT_EQ(map->_eraProgressBar->Text->Text(), Translate("1930"));
    EXPECT_FALSE(map->_eventLocations->SceneObject()->ActiveSelf()) << "no running event lists a region";

    // The detail view of a region without a scene of its own, and back.
    map->ShowRegionJobList(Game::Model::Identifiers::RegionId("region_1"), -1);
    EXPECT_TRUE(map->_locationDetailHolder->ActiveSelf());
    EXPECT_FALSE(map->_eraCardParent->ActiveSelf());
    EXPECT_EQ(map->_regionProgressBar->Text->Text(), Translate("GUI569"));
    EXPECT_FALSE(map->_cardsPanel->Cards().empty()) << "the region's jobs as cards";
    map->_backButton->Click();
    EXPECT_FALSE(map->SelectedRegion().has_value());
    EXPECT_TRUE(map->_eraCardParent->ActiveSelf());

    map->_closeButton->Button->Click();
    ASSERT_TRUE(FramesUntil([this] { return Screen() == ScreenEnum::Station && PopupManager::Instance().Get("map") == nullptr; }));
}

TEST_F(RegionMapTest, AnEraChangeOnTheMapPlaysTheEraChangeScreenWhoseButtonOpensTheNewErasMapOnce) {
    Boot();
    if (HasFatalFailure()) return;
    ASSERT_NE(OpenMapFromTheHud(), nullptr);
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
    transition._actionButton->Button->Click();
    transition._actionButton->Button->Click();
    ASSERT_TRUE(FramesUntil([] { return OpenPopup<UIP::MapPopupBehaviour>() != nullptr; }));
    EXPECT_EQ(OpenPopup<UIP::MapPopupBehaviour>()->ShownEra(), EraId("1950"));
    EXPECT_EQ(PopupManager::Instance().Get("era_screen_transition"), nullptr);
    RunFrames(3);
    int maps = 0;
    for (auto* popup : Engine::Object::FindObjectsOfType<UIP::MapPopupBehaviour>()) maps += popup->State() == PopupState::Open;
    EXPECT_EQ(maps, 1) << "the second tap opened nothing";
}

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

TEST_F(RegionMapTest, TheEventPassesWayBackOpensTheHubOfItsRunWithItsPhaseItsFeaturesAndItsPass) {
    Boot(true, true);
    if (HasFatalFailure()) return;
    PopupManager::Instance().Open(UIP::EventPassPopupParameters{Game::Model::Identifiers::EventRunId("spring_run_1")});
    ASSERT_TRUE(FramesUntil([] { return OpenPopup<UIP::EventPassPopupBehaviour>() != nullptr; }));
    OpenPopup<UIP::EventPassPopupBehaviour>()->_backButton->Button->Click();
    ASSERT_TRUE(FramesUntil([] { return OpenPopup<UIP::EventHubPopupBehaviour>() != nullptr; }));
    UIP::EventHubPopupBehaviour& hub = *OpenPopup<UIP::EventHubPopupBehaviour>();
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
    PopupManager::Instance().CloseAll();
    FramesUntil([] { return PopupManager::Instance().IsEmpty(); });
}

TEST_F(RegionMapTest, TheHubOfARunNotJoinedOffersTheJoinWhichSendsTheJoinOnce) {
    Boot(true, false);
    if (HasFatalFailure()) return;
    PopupManager::Instance().Open(UIP::EventHubPopupParameters{Game::Model::Identifiers::EventRunId("spring_run_1")});
    ASSERT_TRUE(FramesUntil([] { return OpenPopup<UIP::EventHubPopupBehaviour>() != nullptr; }));
    RunFrames(3);
    UIP::EventHubInfoPanelBehaviour& info = *OpenPopup<UIP::EventHubPopupBehaviour>()->_infoPanel;
    EXPECT_EQ(info.CurrentPhase(), UIP::EventHubInfoPanelBehaviour::JoinState);
    info._joinButton->Button->Click();
    info._joinButton->Button->Click();
    EXPECT_FALSE(info._joinButton->Interactable()) << "the join is taken once";
    ASSERT_TRUE(FramesUntil([this] { return Received("Event:Join") >= 1; }));
    EXPECT_EQ(Received("Event:Join"), 1u);
    log.Clear();
}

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
    const float startZ = ship->StartingPosition().z;
    struct Case {
        int SentBefore;
        bool Sinks;
    };
    for (const Case& c : {Case{0, false}, Case{4, true}}) {
        SCOPED_TRACE(c.SentBefore);
        player->SetRegionShipAnimationShown(c.SentBefore);
        auto* marker = Find<Game::Presentation::UI::Markers::Event03ShipMarker>();
        ASSERT_NE(marker, nullptr);
        marker->OnMarkerClicked();
        EXPECT_TRUE(ship->BoatSent());
        EXPECT_EQ(player->RegionShipAnimationShown(), c.SentBefore + 1);
        EXPECT_FALSE(markers->HasMarkerOnTransform(ship->MarkerOrigin.Get()));
        for (int frame = 0; frame < 300; ++frame) RunFrame(0.25);
        const float travelled = startZ - ship->Transform()->Position().z;
        EXPECT_NEAR(travelled, c.Sinks ? 270.0F : 600.0F, 0.5F);
        auto* hull = ship->ShipParts.front()->SceneObject()->GetComponent<Engine::MeshRenderer>();
        EXPECT_EQ(hull->SharedMaterial() != nullptr, c.Sinks) << "only the sinking swaps the hull's material";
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
            EXPECT_EQ(debug->_debugText->Text(), "<color=#ff00ffff>[location_d]</color>") << "no mesh switchers: no stage";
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

TEST_F(RegionMapTest, TheHudsEraPassPanelShowsTheMilestoneProgressAndOpensTheEraPass) {
    Boot();
    if (HasFatalFailure()) return;
    auto* panel = Find<Game::Presentation::UI::HUD::HUDEraPassPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->SceneObject()->ActiveSelf()) << "the first era has a pass";
    const auto* eraPass = Presentation().GetModel<Game::Model::EraPass::IEraPassModel>();
    ASSERT_NE(eraPass, nullptr);
    const std::string expected = eraPass->HasCollectedAllRewards()              ? panel->_regularCompletedState
                                 : eraPass->GetNumberOfUnclaimedRewards() > 0 ? panel->_regularClaimRewardsState
                                                                              : panel->_regularProgressState;
    EXPECT_EQ(panel->CurrentState(), expected) << "no premium pass: the regular state of the model's progress";
    panel->_mainButton->Click();
    ASSERT_TRUE(FramesUntil([] { return PopupManager::Instance().Get("era_pass") != nullptr; }));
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
            block["Data"]["Regions"] = Json::array({Json{{"DefinitionId", "region_coast"},
                                                         {"UnlockedAt", "2026-01-01T00:00:00Z"},
                                                         {"CompletedStoryJobCount", 1},
                                                         {"CompletedLocomotiveMegaJobCount", 0}}});
        } else if (type == "job") {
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
        EXPECT_EQ(row.marker->_nameText->Text(), Translate(row.name == std::string("Coast") ? "region_coast_name" : "region_hills_name"));
        EXPECT_EQ(row.marker->_jobsAmountText->Text(), Translate("GUI575") + row.jobs);
        EXPECT_EQ(row.marker->StateName(), row.normal);
        EXPECT_FALSE(row.marker->_tasksPanel->SceneObject()->ActiveSelf()) << "the tasks show only in the detail view";
    }
    EXPECT_EQ(Translate("region_coast_name"), "Coast");
    EXPECT_NEAR(coast._progressBar->Image->FillAmount(), 0.5F, 0.001F);
    EXPECT_NEAR(hills._progressBar->Image->FillAmount(), 0.0F, 0.001F) << "no counted jobs: the bar stays empty";

    // The coast's tasks, in the job model's order (that of the map's cards): the passenger job
    // waiting, the cargo job a third delivered; its story line of two rows is at its second.
    auto& panel = *coast._tasksPanel;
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
    for (const Row& row : rows) EXPECT_EQ(row.marker->StateName(), row.detail) << row.name;

    // A tap on the second task: the region's detail view, the canvas hidden.
    tasks[1]->_button->OnClick();
    ASSERT_TRUE(map->SelectedRegion().has_value());
    EXPECT_EQ(map->SelectedRegion()->Id(), "region_coast");
    EXPECT_FALSE(canvas->IsActive());
    map->ShowRegionJobList(std::nullopt, -1);
    // A tap on the locked region's marker keeps the overview.
    hills.OnMarkerClicked();
    EXPECT_FALSE(map->SelectedRegion().has_value());
    coast.OnMarkerClicked();
    ASSERT_TRUE(map->SelectedRegion().has_value());
    map->ShowRegionJobList(std::nullopt, -1);

    // The map goes and its markers with it.
    PopupManager::Instance().CloseAll();
    FramesUntil([] { return PopupManager::Instance().IsEmpty(); });
    RunFrame(0.05);
    EXPECT_FALSE(canvas->HasMarkerOnTransform(followed.Get()));
}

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
    std::int32_t count = 0;
    ASSERT_TRUE(FramesUntil([&] { return badges->IsActiveGameNotificationType(Code::REGION_UNSEEN, "region_coast", count); }));
    EXPECT_FALSE(badges->IsActiveGameNotificationType(Code::REGION_UNSEEN, "region_hills", count)) << "still locked";

    using Marker = Game::Presentation::UI::Markers::MapRegionMarkerBehaviour;
    UIP::MapPopupBehaviour* map = OpenMapFromTheHud();
    ASSERT_NE(map, nullptr);
    const std::vector<Marker*> markers = map->RegionMarkers();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0]->StateName(), "RegionNew");
    EXPECT_EQ(markers[1]->StateName(), "RegionLocked");

    // The map marked the region seen; the badge follows once its check runs again (a new era year).
    PopupManager::Instance().CloseAll();
    ASSERT_TRUE(FramesUntil([] { return PopupManager::Instance().IsEmpty(); }));
    Presentation().EventAggregator()->Trigger(Game::Model::Era::EraModelEvents::EraYearChangedEvent{});
    EXPECT_TRUE(FramesUntil([&] { return !badges->IsActiveGameNotificationType(Code::REGION_UNSEEN); }));
}

} // namespace
} // namespace Content
