// The region map's screens in the booted client with its real popup manager: the HUD's map button
// opens the era's map with its era card and era list, the era card hands an era change to the
// era-change screen, whose button opens the new era's map, and the region screen switches between
// its region and location views and steps aside for dialogues and cinematics.
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedApplication.h"
#include "Content/BootedGameFixture.h"
#include "Content/ContentRegistry.h"
#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/SceneManager.h"
#include "Engine/UI/UIRect.h"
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
#include "Scripts/Game/Presentation/ClosedCircuit/TrainClosedCircuitManager.h"
#include "Scripts/Game/Presentation/Region/Event03ShipBehaviour.h"
#include "Scripts/Game/Presentation/Region/RegionTrain.h"
#include "Scripts/Game/Presentation/Region/RegionLocationBehaviour.h"
#include "Scripts/Game/Presentation/Region/RegionLocationsManager.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/RegionManagerEvents.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/RegionManager.h"
#include "Scripts/Game/Presentation/Managers/VisualUpgradeManager.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "Scripts/Game/Presentation/UI/Markers/Region/RegionMarker.h"
#include "Engine/UI/PointerEvents.h"
#include "Scripts/Game/Presentation/UI/Markers/Region/Event03ShipMarker.h"
#include "Scripts/Game/Presentation/UI/Markers/Region/MapRegionMarker.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/MapManager.h"
#include "Scripts/Game/Presentation/Region/MapRegionBehaviour.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/Screens/WorldScreenBehaviour.h"
#include "Engine/Renderer.h"
#include "Content/Scenes/WorldScreenScenes.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Engine/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics.h"
#include "Engine/RendererKinds.h"
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EraScreenTransition/EraScreenTransitionPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/EventHubPopup/EventHubPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapEventLocations.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Market/MarketPopupBehaviour.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Presentation/UI/Popups/RegionPopup/RegionPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/DialoguePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/OffscreenIndicators/OffscreenIndicators.h"
#include "Scripts/Game/Model/Location/LocationModel.h"
#include "Scripts/Game/Model/UnlockKey/UnlockKeyModel.h"
#include "Scripts/Game/Model/Job/JobModelEvents.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobSessionData.h"
#include "Scripts/Game/Presentation/Utils/ShadowQualityBasedOnDistance.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestBackend/TrainyardPlay.h"
#include "Engine/SceneObject.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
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
    // The player's location_d with one stage waiting to be shown, and no jobs.
    void WaitingStageOfLocationD() {
        using Json = nlohmann::ordered_json;
        auto blocks = Server().InitialData().Part("1");
        for (auto& block : blocks) {
            const std::string type = block.value("Type", std::string());
            if (type == "location_visual_upgrade")
                block["Data"]["Upgrades"] = Json::array({{{"DefinitionId", "location_d"}, {"Count", 1}}});
            if (type == "job") block["Data"]["Jobs"] = Json::array();
        }
        Server().InitialData().SetPart("1", blocks);
    }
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
    EXPECT_EQ(map->_eraProgressBar->Text->Text(), Translate("1930") + " 0/40") << "the era's year, then its map points";
    Quarrowe::Common::UxLibrary::UXLibButton& eraButton = *map->_eraSelectorButton;
    EXPECT_EQ(eraButton.Text->Text(), Translate("era_1930_name") + " 1930");
    EXPECT_GT(eraButton.Layout->TotalWidth(), eraButton.Text->SceneObject()->GetComponent<Engine::UIRect>()->Rect().width)
        << "the button's row is aligned around the era's name and its arrow";
    EXPECT_FALSE(map->_eventLocations->SceneObject()->ActiveSelf()) << "no running event lists a region";

    // The detail view of a region without a scene of its own, and back.
    map->ShowRegionJobList(Game::Model::Identifiers::RegionId("region_1"), -1);
    EXPECT_TRUE(map->_locationDetailHolder->ActiveSelf());
    EXPECT_FALSE(map->_eraCardParent->ActiveSelf());
    EXPECT_EQ(map->_regionProgressBar->Text->Text(), Translate("GUI569") + " 0/3") << "its completed jobs of those it counts";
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
    Presentation().Services().GameModel->Require<Game::Model::Warehouse::WarehouseModel>().Add(chest, 4);
    EXPECT_TRUE(FramesUntil([&] { return currencies._currencySlots[0]->Text->Text() == "4"; }, 3));

    UIP::EventHubInfoPanelBehaviour& info = *hub._infoPanel;
    ASSERT_TRUE(info._shopButton->SceneObject()->ActiveSelf());
    // The shown ways into the event stand side by side a gap apart, the shop's currency on its own
    // face.
    std::vector<std::array<Engine::Vector3, 4>> shown;
    for (const Engine::Component* button : std::initializer_list<const Engine::Component*>{
             info._jobsButton.Get(), info._passengerJobsButton.Get(), info._factoryButton.Get(), info._regionButton.Get(),
             info._shopButton.Get()}) {
        if (button->SceneObject()->ActiveInHierarchy())
            shown.push_back(button->SceneObject()->GetComponent<Engine::UIRect>()->GetWorldCorners());
    }
    ASSERT_GE(shown.size(), 2u);
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_GE(shown[i][0].x, shown[i - 1][2].x + 8.0F) << "button " << i << " meets the one before it";
    const auto currency = info._shopButton->SubComponents.front().Image->SceneObject()->GetComponent<Engine::UIRect>()->GetWorldCorners();
    EXPECT_GT(currency[0].x, shown.back()[0].x);
    EXPECT_LT(currency[2].x, shown.back()[2].x);
    info._shopButton->Button->Click();
    const auto market = [] {
        auto* popup = dynamic_cast<UIP::MarketPopupBehaviour*>(PopupManager::Instance().Get("market"));
        return popup != nullptr && popup->State() == PopupState::Open ? popup : nullptr;
    };
    ASSERT_TRUE(FramesUntil([&] { return market() != nullptr; }));
    const Game::Model::Identifiers::MarketCategoryId event("event");
    EXPECT_EQ(market()->SelectedCategory(), event);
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
    log.Clear();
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

// The event panel's mark shows while the run's pass holds rewards to claim, scoped to its run.
TEST_F(RegionMapTest, TheHudsEventPanelMarksItsRunWhileItsPassHoldsRewardsToClaim) {
    for (const int progress : {150, 50}) {
        SCOPED_TRACE(progress);
        const bool waiting = progress >= 100; // the free row's first milestone
        Boot(true, true, false, [this, progress] {
            auto blocks = Server().InitialData().Part("1");
            for (auto& block : blocks) {
                if (block.value("Type", std::string()) != "event_pass") continue;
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
        FramesUntil([&] { return badges->RefreshQueue().empty(); });
        EXPECT_EQ(badges->IsActiveGameNotificationType(Code::EVENT_PASS_REWARD, "spring_run_1", count), waiting);
        EXPECT_EQ(mark->IsAnyNotificationActive(), waiting);
        if (waiting) {
            EXPECT_EQ(mark->GetCurrentMarkType(), Game::Presentation::Managers::GameNotificationMarkTypeEnum::DOT_WITH_COUNT);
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
    ASSERT_TRUE(FramesUntil([circuits] { return circuits->SpawnedTrains().front().Get() != nullptr; }));
    Game::Presentation::Region::RegionTrain* train = circuits->SpawnedTrains().front().Get();
    EXPECT_EQ(train->ConvoyData()->VehiclesAssetData.size(), 3u);
    EXPECT_EQ(train->Transform()->Parent(), circuits->TrainsHolder->Transform());
    float previous = train->ConvoyData()->DistanceFromPathStart;
    bool moved = false;
    bool replaced = false;
    for (int i = 0; i < 8000 && !replaced; ++i) {
        RunFrame(0.05);
        Game::Presentation::Region::RegionTrain* current = circuits->SpawnedTrains().front().Get();
        if (current != train) {
            replaced = current != nullptr;
            continue;
        }
        const float now = train->ConvoyData()->DistanceFromPathStart;
        moved = moved || now > previous;
        previous = now;
    }
    EXPECT_TRUE(moved) << "the coal train runs along the region's rails";
    EXPECT_TRUE(replaced) << "at its end it goes and a fresh one comes";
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

// The 1950 era card: the freight lines count beyond the three of 1950 the one 1930 asked for, so
// two lines show 1 of 2 and leave the goals open; with the era pass done, the map points reached,
// a third cargo line and a passenger line, every goal is met: the card grows once the map has
// opened and the next era's button takes taps.
TEST_F(RegionMapTest, TheEraCardCountsTheLinesBeyondThePreviousErasAndGrowsOnceEveryGoalIsMet) {
    using Json = nlohmann::ordered_json;
    constexpr const char* Epoch = "0001-01-01T00:00:00Z";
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
    struct Case {
        const char* Name;
        bool AllGoals;
        int FreightShown;
        const char* FreightState;
    };
    for (const Case& c : {Case{"two lines beyond 1930's one", false, 1, "IncompleteWithButton"},
                          Case{"every goal met", true, 2, "CompleteEraGoals"}}) {
        SCOPED_TRACE(c.Name);
        Boot(false, false, false, [&] {
            auto blocks = Server().InitialData().Part("1");
            for (auto& block : blocks) {
                const std::string type = block.value("Type", std::string());
                Json& data = block["Data"];
                if (type == "era") {
                    data["DefinitionId"] = "1950";
                    data["YearDefinitionId"] = "1950";
                } else if (type == "cargo_automation_line") {
                    data["CargoAutomationLines"] = Json::array({cargoLine("cargo_line_2", "cl2_m1"), cargoLine("cargo_line_3", "cl3_m1")});
                    if (c.AllGoals) data["CargoAutomationLines"].push_back(cargoLine("cargo_line_1", "cl1_m1"));
                } else if (type == "supply_depot") {
                    data = Json{{"Definition", "supply_depot_1"}, {"LevelDefinitionId", "sd1_l1"}, {"UpgradeFinishedAt", Epoch}};
                } else if (c.AllGoals && type == "era_pass") {
                    data["EraPasses"] = Json::array({Json{
                        {"DefinitionId", "pass_1950"},
                        {"Progress", 50},
                        {"Rows", Json::array({Json{{"DefinitionId", "pass_1950_free"}, {"Purchased", false},
                                                   {"LastClaimedMilestone", "p1950_free_b"}},
                                              Json{{"DefinitionId", "pass_1950_premium"}, {"Purchased", false},
                                                   {"LastClaimedMilestone", nullptr}}})}}});
                } else if (c.AllGoals && type == "warehouse") {
                    data["Materials"].push_back(Json{{"DefinitionId", "map_point"}, {"Amount", 60}});
                } else if (c.AllGoals && type == "passenger_automation_depot") {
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
        RunFrames(5);
        UIP::MapEraCardBehaviour& card = *map->_eraCard;
        ASSERT_TRUE(card.ShownEra().has_value());
        EXPECT_EQ(*card.ShownEra(), EraId("1950"));
        const auto* levels = card._freightLineCard->LevelDisplay();
        ASSERT_NE(levels, nullptr);
        EXPECT_EQ(levels->CurrentLevel(), c.FreightShown);
        EXPECT_EQ(levels->SwitchComponentsCount(), 2) << "three asked for, one of them by 1930";
        // The marks share the bar's place, from its left edge to its right, the running lines'
        // marks filled.
        UIP::MapProgressCardBehaviour& freight = *card._freightLineCard;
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
            EXPECT_NEAR(i == 0 ? at[0].x : at[2].x, i == 0 ? bar[0].x : bar[2].x, 0.5F) << "at the bar's edge";
            EXPECT_GT(at[2].x - at[0].x, 0.45F * (bar[2].x - bar[0].x)) << "half the bar each";
            EXPECT_EQ(mark->Image->SceneObject()->ActiveInHierarchy(), i < c.FreightShown);
        }
        EXPECT_EQ(card._freightLineCard->CurrentState(), c.FreightState);
        EXPECT_EQ(card.IsEraGoalsCompleted(), c.AllGoals);
        EXPECT_EQ(card._enterButton->Interactable(), c.AllGoals);
        EXPECT_EQ(card._enterButton->Text->Text(), Translate("era_1970_name") + " 1970");
        EXPECT_GE(card._enterButton->Text->LaidOutFontSize(), 30.0F) << "the next era's name reads at a label's size";
        if (c.AllGoals) {
            EXPECT_EQ(card._stateManager->CurrentStateName(), UIP::MapEraCardBehaviour::CompleteState);
            for (auto* progress : {card._eraPassCard.Get(), card._campaignCard.Get(), card._passengerLineCard.Get()})
                EXPECT_EQ(progress->CurrentState(), "CompleteEraGoals");
            EXPECT_EQ(card.CurrentSize(), UIP::MapEraCardBehaviour::BigSizeState) << "grown once the map had opened";
        } else {
            EXPECT_EQ(card.CurrentSize(), UIP::MapEraCardBehaviour::SmallSizeState);
        }
        PopupManager::Instance().CloseAll();
        FramesUntil([] { return PopupManager::Instance().IsEmpty(); });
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
    for (const bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "region unlocked" : "region locked");
        Boot(true, true, false, [this, unlocked] {
            if (!unlocked) return;
            auto blocks = Server().InitialData().Part("1");
            for (auto& block : blocks) {
                if (block.value("Type", std::string()) != "region") continue;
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
        for (std::size_t i = 1; i < cards.size(); ++i)
            EXPECT_FALSE(cards[i]->SceneObject()->ActiveSelf()) << "both locations lie in one region";
        EXPECT_EQ(card.RegionId().Id(), "region_spring");
        EXPECT_EQ(card.EventRunId().Id(), "spring_run_1");
        EXPECT_EQ(card._regionNameText->Text(), Translate("spring_name"));
        EXPECT_EQ(card._jobsAmountText->Text(), Translate("GUI089") + ": -") << "no job of a job line there";
        EXPECT_EQ(card.CurrentState(), unlocked ? "InProgress" : "Locked");
        card.OnCardClicked(true);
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

TEST_F(RegionMapTest, TheHudsEraPassPanelShowsTheMilestoneProgressAndOpensTheEraPass) {
    // The player's pass of the first era, its first milestone reached.
    Boot(false, false, false, [this] {
        auto blocks = Server().InitialData().Part("1");
        for (auto& block : blocks) {
            if (block.value("Type", std::string()) != "era_pass") continue;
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
    const std::string expected = eraPass->HasCollectedAllRewards()              ? panel->_regularCompletedState
                                 : eraPass->GetNumberOfUnclaimedRewards() > 0 ? panel->_regularClaimRewardsState
                                                                              : panel->_regularProgressState;
    EXPECT_EQ(panel->CurrentState(), expected) << "no premium pass: the regular state of the model's progress";
    panel->_mainButton->Click();
    ASSERT_TRUE(FramesUntil([] { return OpenPopup<UIP::EraPassPopupBehaviour>() != nullptr; }));
    // Each milestone's cell is a shown copy of the popup's inactive template.
    const auto& cells = OpenPopup<UIP::EraPassPopupBehaviour>()->MilestoneItems();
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
    for (const Row& row : rows) {
        EXPECT_EQ(row.marker->StateName(), row.detail) << row.name;
        EXPECT_TRUE(row.marker->_tasksPanel->SceneObject()->ActiveSelf()) << row.name << ": the detail view's animation shows the tasks";
    }

    // An automation line's task (the shipped task): running once the line has a milestone, else
    // waiting to be set up; the material line shows the material's picture.
    {
        namespace Cargo = Game::Model::CargoAutomation;
        namespace Passengers = Game::Model::PassengerAutomation;
        auto* line = Engine::Instantiate(panel._taskTemplate.Get(),
                                         Engine::Ref<Engine::Transform>(panel.SceneObject()->Transform()));
        ASSERT_NE(line, nullptr);
        struct Case {
            bool milestone;
            const char* cargo;
            const char* passengers;
        };
        for (const Case& c : {Case{true, "MaterialAutomatization", "PassengersAutomatization"},
                              Case{false, "MaterialSetupAutomatization", "PassengersSetupAutomatization"}}) {
            Cargo::CargoAutomationLineSessionData::CargoAutomationLineData cargo;
            Passengers::PassengerAutomationDepotSessionData::PassengerAutomationLineData passengers;
            if (c.milestone) {
                cargo.CurrentMilestoneDefinitionId = Game::Model::Identifiers::CargoAutomationLineMilestoneId("m1");
                passengers.CurrentMilestoneDefinitionId = Game::Model::Identifiers::PassengerAutomationLineMilestoneId("m1");
            }
            line->_materialImage->SetSprite(nullptr);
            line->Init(cargo, Game::Model::Identifiers::MaterialId("coal"));
            EXPECT_EQ(line->StateName(), c.cargo);
            EXPECT_NE(line->_materialImage->Sprite(), nullptr) << "no picture of the line's material";
            line->Init(passengers);
            EXPECT_EQ(line->StateName(), c.passengers);
        }
        Engine::Object::Destroy(line->SceneObject());
        RunFrame(0.05);
        EXPECT_EQ(panel.Tasks().size(), 2u);
    }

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

    // A marker that goes releases its animation controller from the global graph core; here the
    // hills' marker drives a controller of another object, which outlives it.
    ASSERT_NE(hills._animations.GraphController.Get(), nullptr) << "the shipped marker animates through its graph";
    Engine::SceneObject* elsewhere = Engine::SceneObject::Create("MarkerGraphElsewhere");
    auto* outliving = elsewhere->AddComponent<Engine::UIGraph::GraphController>();
    hills._animations.GraphController = Engine::Ref<Engine::UIGraph::GraphController>(outliving);
    Engine::UIGraph::GraphSystem::BindGlobal(*outliving);

    // The map goes and its markers with it.
    PopupManager::Instance().CloseAll();
    FramesUntil([] { return PopupManager::Instance().IsEmpty(); });
    RunFrame(0.05);
    EXPECT_FALSE(canvas->HasMarkerOnTransform(followed.Get()));
    EXPECT_FALSE(Engine::UIGraph::GraphSystem::IsBoundGlobal(*outliving));
    Engine::Object::Destroy(elsewhere);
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
