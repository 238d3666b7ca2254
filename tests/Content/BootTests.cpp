// The whole boot against the test backend over HTTPS: the boot scene's host builds the
// application, whose boot state machine runs from "AppScene" to the running game.
#include <algorithm>
#include <any>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Content/ContentRegistry.h"
#include "Engine/Object.h"
#include "Engine/QualitySettings.h"
#include "Engine/SceneManager.h"
#include "Engine/SystemInfo.h"
#include "Platform/FacebookSdk.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/Commands/CommandsSender.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Engine/CatalogLoader/FakeCatalogLoader.h"
#include "Scripts/CV2Application/AppConfig.h"
#include "Scripts/CV2Application/AppStateManager.h"
#include "Scripts/CV2Application/AppStateManagerEvents.h"
#include "Content/BootedGameFixture.h"
#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/CV2Application/Presentation/Preloader.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/CollectManager.h"
#include "Scripts/Game/Presentation/Managers/ForcedPopupManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/Managers/VisualUpgradeManager.h"
#include "Scripts/Game/Presentation/Popups/ServerErrorPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialManager.h"
#include "Scripts/Game/Presentation/UI/Popups/Disclaimer/DisclaimerPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Video/VideoPopupParameters.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "TestSupport/LogCapture.h"
#include "Scripts/Game/Presentation/UI/OffscreenIndicators/OffscreenIndicators.h"

namespace Content {
namespace {

using BootState = CV2Application::AppStateManager::BootState;
using CV2Application::Presentation::Preloader;
using Game::Presentation::PresentationContext;
using GameStartedEvent = CV2Application::AppStateManagerEvents::GameStartedEvent;
using ManagerStep = PresentationContext::ManagerStep;

class BootTest : public CV2Application::Networking::Testing::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        RegisterAll();
        RegisterShippedData(CORVALE_SOURCE_DATA);
        Quarrowe::CorvaleApplication::SetAppStateManagerFactory(
            [this](CV2Application::Networking::MainContext& session, PresentationContext& presentation) {
                presentation.SetNewPopups(popups);
                if (withoutLocalization) presentation.SetLocalization(nullptr);
                if (withAssets)
                    presentation.SetAssets(std::make_shared<Game::Presentation::AssetManager>(
                        CV2Application::AppConfig::CdnUrl(), nullptr, assetLoader));
                presentation.SetManagerStepListener(
                    [this](ManagerStep step, const auto&) { ++managerSteps[static_cast<int>(step)]; });
                presentation.EventAggregator()->Register<GameStartedEvent>(
                    Quarrowe::Common::EventHandler<GameStartedEvent>::FromCallable(
                        [this](const std::shared_ptr<GameStartedEvent>&) { ++gameStarted; }));
                return CV2Application::AppStateManager::Factory([this](BootState state) {
                    if (state == BootState::LoadScenes && otherSceneFirst)
                        Engine::SceneManager::LoadSceneAsync("DebugScene", Engine::LoadSceneMode::Additive);
                    if (state == BootState::StartSceneLoaded)
                        activeAtStartScene = Engine::SceneManager::GetActiveScene().Name();
                    states.push_back(state);
                    targetsAtEntry.push_back(Preloader::Target());
                })(session, presentation);
            });
    }
    void TearDown() override {
        Quarrowe::CorvaleApplication::SetAppStateManagerFactory({});
        SessionTest::TearDown();
    }

    // The application of the boot scene's host; null before it exists.
    static Quarrowe::CorvaleApplication* Application() { return Testing::BootedApplication(); }
    // Frames of one second of game time until done() holds; while a collection is out the frames
    // last sendingFrame (see GameClock), which also ends a run whose answer never comes.
    template <class Done>
    bool PlayUntil(Done done, double sendingFrame = 0.0) {
        Testing::GameClock clock(sendingFrame);
        while (!done() && !clock.Exhausted()) RunFrame(clock.NextFrame(Application()));
        return done();
    }
    bool Reached(BootState state) const { return !states.empty() && states.back() == state; }

    void Boot() {
        WriteConfig();
        Engine::SceneManager::LoadScene("AppScene");
        targets.clear();
        ASSERT_TRUE(DriveUntil([this] {
            const float target = Preloader::Target();
            if (!states.empty() && (targets.empty() || targets.back() != target)) targets.push_back(target);
            return Reached(BootState::GameSceneLoaded) || Reached(BootState::FatalError);
        })) << "the boot ended nowhere";
    }

    std::vector<std::string> LoadTimeSteps() {
        std::vector<std::string> steps;
        for (const auto& event : Server().Telemetry().Events()) {
            if (event.Name == "load_time") steps.push_back(event.BodyJson().value("StepName", std::string("?")));
        }
        return steps;
    }
    std::size_t HeartbeatsReceived() {
        std::size_t count = 0;
        for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
            for (const auto& command : collection.value("Commands", nlohmann::ordered_json::array())) {
                if (command.value("Command", std::string()) == "Game:Heartbeat") ++count;
            }
        }
        return count;
    }

    bool withoutLocalization = false;
    bool withAssets = false;
    // Another scene requested just before the start scene, so it finishes loading first.
    bool otherSceneFirst = false;
    std::string activeAtStartScene;
    // None: the engine's catalog loader (the shipped data's headless one).
    std::shared_ptr<Engine::Catalog::ICatalogLoader> assetLoader;
    std::vector<BootState> states;
    std::vector<float> targetsAtEntry;
    std::vector<float> targets;
    std::map<int, int> managerSteps;
    int gameStarted = 0;
};

TEST_F(BootTest, TheBootRunsFromTheBootSceneToTheRunningGame) {
    Boot();
    EXPECT_EQ(states,
              (std::vector<BootState>{BootState::WaitingForInit, BootState::LoadScenes, BootState::StartSceneLoaded,
                                      BootState::LoadInGame, BootState::GameSceneLoaded}));
    EXPECT_EQ(gameStarted, 1);
    EXPECT_EQ(managerSteps[static_cast<int>(ManagerStep::Init)], 57);
    EXPECT_EQ(managerSteps[static_cast<int>(ManagerStep::PostInit)], 58);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "WorldScene");
    EXPECT_TRUE(Engine::SceneManager::IsSceneLoaded("GameScene"));
    EXPECT_TRUE(Engine::SceneManager::IsSceneLoaded("UIScene"));
    // The loading bar's targets as frames saw them: nothing done, the start scene, the session's
    // start-up stage in the frame its last step finished, then full once the game scenes are on
    // their way (the frame after, when the model's initialized event reaches the machine).
    EXPECT_EQ(targets, (std::vector<float>{0.0F, 5.0F / 10.5F, 9.0F / 10.5F, 1.0F}));
    ASSERT_EQ(targetsAtEntry.size(), 5u);
    EXPECT_FLOAT_EQ(targetsAtEntry[2], 0.0F);
    EXPECT_FLOAT_EQ(targetsAtEntry[3], 9.0F / 10.5F);
    EXPECT_FLOAT_EQ(targetsAtEntry[4], 1.0F);
    EXPECT_TRUE(popups->Requests().empty());
    // Scene components reach the context's own screen navigator and input manager.
    auto& presentation = Application()->GetContext<PresentationContext>();
    EXPECT_EQ(presentation.Services().ScreenNavigatorManager, presentation.ScreenNavigator());
    EXPECT_EQ(presentation.Services().InputManager, presentation.Input());
    // The automatic popups read the era model for an offer's tracking.
    EXPECT_NE(presentation.Services().EraModel, nullptr);
    // The forced popups can ask whether they may open: every service the check reads is there.
    auto* forcedPopups = presentation.GetManager<Game::Presentation::Managers::ForcedPopupManager>();
    ASSERT_NE(forcedPopups, nullptr);
    EXPECT_NO_THROW(forcedPopups->ForcedPopupCanOpen());

    // The start scene goes once the game runs; the game goes on without further states.
    RunFrames(3);
    EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded("StartScene"));
    EXPECT_EQ(states.size(), 5u);
    EXPECT_EQ(gameStarted, 1);
}

// The start scene's social-SDK component waits for the end of the consent step; a restart's new
// start scene finds the SDK started and leaves it alone.
TEST_F(BootTest, TheSocialSdkStartsOnceAfterTheConsentStepAndNotAgainAfterARestart) {
    auto sdk = std::make_shared<Platform::FakeFacebookSdk>();
    Platform::FacebookSdk::Install(sdk);
    struct Uninstall {
        ~Uninstall() { Platform::FacebookSdk::Install(nullptr); }
    } uninstall;
    int initCallsAtStartScene = -1;
    int initCallsBeforeConsentEnd = -1;
    states.clear();
    WriteConfig();
    Engine::SceneManager::LoadScene("AppScene");
    ASSERT_TRUE(DriveUntil([&] {
        if (Reached(BootState::StartSceneLoaded) && initCallsAtStartScene < 0) initCallsAtStartScene = sdk->InitCalls;
        // The session's finishing steps are under way until the consent step queues its end.
        if (Server().RequestCount("start_game") == 0) initCallsBeforeConsentEnd = sdk->InitCalls;
        return Reached(BootState::GameSceneLoaded) || Reached(BootState::FatalError);
    }));
    ASSERT_TRUE(Reached(BootState::GameSceneLoaded));
    EXPECT_EQ(initCallsAtStartScene, 0);
    EXPECT_EQ(initCallsBeforeConsentEnd, 0);
    EXPECT_EQ(sdk->InitCalls, 1);
    EXPECT_TRUE(sdk->AutoLogAppEvents);
    EXPECT_EQ(sdk->Activations, 1);
    EXPECT_EQ(sdk->DeferredAppLinkRequests, 1);

    states.clear();
    Application()->Restart();
    ASSERT_TRUE(DriveUntil([this] { return Reached(BootState::GameSceneLoaded) || Reached(BootState::FatalError); }));
    EXPECT_TRUE(Reached(BootState::GameSceneLoaded));
    EXPECT_EQ(sdk->InitCalls, 1);
    EXPECT_EQ(sdk->Activations, 1);
}

TEST_F(BootTest, TheRunningGameStandsTheTrainyardOnTheShippedRailsWithItsManagersOverIt) {
    Boot();
    ASSERT_TRUE(Reached(BootState::GameSceneLoaded));
    RunFrames(3);
    auto stations = Engine::Object::FindObjectsOfType<Game::Presentation::TrainAI::TrainyardStation>();
    ASSERT_EQ(stations.size(), 1u);
    Game::Presentation::TrainAI::TrainyardStation* station = stations.front();
    // The trainyard is the world scene's station screen's world.
    EXPECT_EQ(station->SceneObject()->Scene(), Engine::SceneManager::GetSceneByName("WorldScene"));
    ASSERT_NE(station->Layout(), nullptr) << "built from the shipped description";
    EXPECT_NE(station->Layout()->GetRailPoint("unload_1"), nullptr);
    EXPECT_NE(station->RailsManager(), nullptr) << "over the game model's crane, passenger and fuel stations";
    EXPECT_NE(station->CargoTrainManager(), nullptr);
    EXPECT_NE(station->PassengerTrainManager(), nullptr);
    auto& presentation = Application()->GetContext<PresentationContext>();
    ASSERT_NE(presentation.TrainyardManager(), nullptr);
    EXPECT_EQ(presentation.TrainyardManager()->GetTrainyardStation(), station);
    EXPECT_TRUE(presentation.TrainyardManager()->IsTrainyardStationInitialized());
    EXPECT_EQ(presentation.Services().TrainyardManager->Station(), station);
    ASSERT_NE(presentation.TrainBuildingManager(), nullptr);
    EXPECT_NE(presentation.TrainBuildingManager()->GetTrainTemplate(), nullptr) << "the scene's train template";
    EXPECT_NE(presentation.Services().PassengerStationModel, nullptr);
}

struct DeviceQuality {
    int systemMb;
    int graphicsMb;
    int level;
    // The highest level the first frame-rate record may carry (see below).
    int trackedLevel;
};

class BootQualityTest : public BootTest, public ::testing::WithParamInterface<DeviceQuality> {};

// Nothing is stored for the new player: the level comes from the device's memory (the engine
// itself starts at the highest level).
TEST_P(BootQualityTest, TheGameStartsAtTheDevicesQualityLevelAndReportsItsFrameRateWithIt) {
    const DeviceQuality& device = GetParam();
    Engine::SystemInfo::SetSystemMemorySize(device.systemMb);
    Engine::SystemInfo::SetGraphicsMemorySize(device.graphicsMb);
    Boot();
    ASSERT_TRUE(Reached(BootState::GameSceneLoaded));
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), device.level);
    // The frame rate goes to telemetry every 30 s of game time, with the station as the scene. In
    // frames of a second the game runs at 1 fps: the automatic selection lowers the level on each
    // report it weighs, so a device that starts above the lowest level reports a lower one. How many
    // reports it has weighed by then depends on how far apart the boot made the selection and the
    // frame-rate reports, so the record holds at most the level after the first.
    auto fpsRecords = [this] {
        std::vector<nlohmann::ordered_json> found;
        for (const auto& event : Server().Telemetry().Events()) {
            if (event.Name == "fps_counter") found.push_back(event.BodyJson());
        }
        return found;
    };
    // Every frame a second, also while a collection is out: frames of no time would change the
    // frame rate measured with how fast the backend answers.
    ASSERT_TRUE(PlayUntil([&] { return !fpsRecords().empty(); }, 1.0));
    const auto record = fpsRecords().front();
    EXPECT_EQ(record.value("scene", std::string("?")), "Station") << record.dump();
    EXPECT_LE(record.value("settings", -1), device.trackedLevel) << record.dump();
    EXPECT_GE(record.value("settings", -1), 0) << record.dump();
    EXPECT_GT(record.value("fps", 0.0F), 0.0F) << record.dump();
}

INSTANTIATE_TEST_SUITE_P(Devices, BootQualityTest,
                         ::testing::Values(DeviceQuality{4096, 1024, 0, 0}, DeviceQuality{12288, 3072, 2, 1}));

TEST_F(BootTest, AnAssetProviderThatCannotStartIsOnlyAWarningAndTheBootGoesOn) {
    struct Case {
        const char* name;
        bool failInitialization;
    };
    for (const Case c : {Case{"the shipped catalog", false}, Case{"a loader that cannot start", true}}) {
        SCOPED_TRACE(c.name);
        withAssets = true;
        if (c.failInitialization) {
            auto fake = std::make_shared<Engine::Catalog::FakeCatalogLoader>();
            fake->FailInitialization("no catalog today");
            assetLoader = fake;
        }
        log.Clear();
        states.clear();
        Boot();
        EXPECT_TRUE(Reached(BootState::GameSceneLoaded));
        EXPECT_FALSE(log.Contains("No asset manager"));
        EXPECT_EQ(log.Contains("AssetProvider.Initialize failed with exception"), c.failInitialization);
        EXPECT_TRUE(popups->Requests().empty());
        // The next case boots anew in the same process.
        Engine::Object::Destroy(
            Engine::Object::FindObjectsOfType<Quarrowe::Common::ApplicationContextComponent>().front()->SceneObject());
        RunFrames(2);
    }
}

TEST_F(BootTest, AnotherSceneLoadedWhileWaitingForTheStartSceneIsIgnored) {
    otherSceneFirst = true;
    Boot();
    EXPECT_TRUE(Reached(BootState::GameSceneLoaded));
    EXPECT_TRUE(Engine::SceneManager::IsSceneLoaded("DebugScene"));
    EXPECT_EQ(activeAtStartScene, "StartScene");
    EXPECT_EQ(std::count(states.begin(), states.end(), BootState::StartSceneLoaded), 1);
}

TEST_F(BootTest, LoadTimeRecordsArriveInAValidOrderWithOnlyTheStartOfTheGameFinal) {
    Boot();
    ASSERT_TRUE(DriveUntil([this] { return LoadTimeSteps().size() >= 16; })) << LoadTimeSteps().size();
    const std::vector<std::string> steps = LoadTimeSteps();
    ASSERT_EQ(steps.size(), 16u);
    auto at = [&steps](const std::string& name) {
        const auto found = std::find(steps.begin(), steps.end(), name);
        EXPECT_NE(found, steps.end()) << name;
        EXPECT_EQ(std::count(steps.begin(), steps.end(), name), 1) << name;
        return found - steps.begin();
    };
    // The init sequence starts inside the first state, so its first record may come before the
    // end of the first frame's back-dated pair, never anything else.
    const auto initStarted = at("ApplicationInitStarted");
    EXPECT_LE(initStarted, at("GetEndpointsStarted") + 1);
    EXPECT_EQ(at("ApplicationInitFinished"), initStarted + 1);
    // Each pair in order; the init sequence beside the start scene; definitions beside the start
    // of the game; then the initial data; the game scenes last.
    for (const char* pair : {"ApplicationInit", "LoadStartScene", "GetEndpoints", "Login", "LoadDefinitions",
                             "StartGame", "LoadInitialData", "LoadGameScene"}) {
        EXPECT_LT(at(std::string(pair) + "Started"), at(std::string(pair) + "Finished")) << pair;
    }
    EXPECT_LT(at("GetEndpointsFinished"), at("LoginStarted"));
    EXPECT_LT(at("LoginFinished"), at("LoadDefinitionsStarted"));
    EXPECT_LT(at("LoginFinished"), at("StartGameStarted"));
    EXPECT_LT(at("LoadStartSceneFinished"), at("LoadDefinitionsStarted"));
    EXPECT_LT(at("LoadDefinitionsFinished"), at("LoadInitialDataStarted"));
    EXPECT_LT(at("StartGameFinished"), at("LoadInitialDataStarted"));
    EXPECT_LT(at("LoadInitialDataFinished"), at("LoadGameSceneStarted"));
    for (const auto& event : Server().Telemetry().Events()) {
        if (event.Name != "load_time") continue;
        const auto body = event.BodyJson();
        EXPECT_EQ(body.value("IsFinal", false), body.value("StepName", std::string()) == "StartGameFinished")
            << body.dump();
        EXPECT_EQ(body.value("Action", std::string()), "Preloader");
    }
}

TEST_F(BootTest, TheRunningGameSendsAHeartbeatEverySixtySecondsOfGameTime) {
    Boot();
    ASSERT_TRUE(Reached(BootState::GameSceneLoaded));
    const auto* backend = Application()->GetContext<CV2Application::Networking::MainContext>().Backend();
    ASSERT_NE(backend, nullptr);
    const auto* sender = backend->GetCommandsSender();
    ASSERT_NE(sender, nullptr);
    // Heartbeats made so far: confirmed, waiting in closed collections, or in the open one.
    auto made = [sender] {
        auto count = static_cast<std::size_t>(sender->ConfirmedHeartbeats());
        auto inCollection = [&count](const auto& collection) {
            for (const auto& command : collection.Commands) count += command.Command == "Game:Heartbeat" ? 1 : 0;
        };
        for (const auto& collection : sender->Queue()) inCollection(collection);
        inCollection(sender->OpenCollection());
        return count;
    };
    // The sender looks at the clock every 60th frame: in frames of a second, one look a minute.
    std::vector<float> madeAt;
    for (std::size_t seen = made(); madeAt.size() < 3 && Engine::Time::GameTime() < 400.0F;) {
        RunFrame(1.0);
        for (; seen < made(); ++seen) madeAt.push_back(Engine::Time::GameTime());
    }
    ASSERT_EQ(madeAt.size(), 3u);
    EXPECT_FLOAT_EQ(madeAt[1] - madeAt[0], 60.0F);
    EXPECT_FLOAT_EQ(madeAt[2] - madeAt[1], 60.0F);
    // And the backend hears each of them.
    // Short frames while a collection is out: a retry's wait runs on the game clock.
    EXPECT_TRUE(PlayUntil([&] { return HeartbeatsReceived() == made(); }, 0.05)) << HeartbeatsReceived();
    EXPECT_GE(HeartbeatsReceived(), 4u);
}

TEST_F(BootTest, TheGameScenesConstructionElementsLoadFromTheShippedCatalogAfterTheirDelay) {
    Boot();
    ASSERT_TRUE(Reached(BootState::GameSceneLoaded));
    auto& presentation = Application()->GetContext<PresentationContext>();
    auto* visualUpgrade = presentation.GetManager<Game::Presentation::Managers::VisualUpgradeManager>();
    ASSERT_NE(visualUpgrade, nullptr);
    auto* behaviour = visualUpgrade->ActiveBehaviour();
    ASSERT_NE(behaviour, nullptr);
    for (int second = 0; second < 14 && !behaviour->HandlesLoaded(); ++second) RunFrame(1.0);
    ASSERT_TRUE(behaviour->HandlesLoaded());
    EXPECT_NE(behaviour->FenceTemplate(), nullptr);
    EXPECT_NE(behaviour->FlareTemplate(), nullptr);
    EXPECT_NE(behaviour->LargeInstantDust(), nullptr);
}

TEST_F(BootTest, ALoginRefusedWithCodeFiveStopsOnTheStartSceneBehindTheTranslatedPopup) {
    Server().SetLoginError("device_id", 5);
    Boot();
    EXPECT_EQ(states, (std::vector<BootState>{BootState::WaitingForInit, BootState::LoadScenes,
                                              BootState::StartSceneLoaded, BootState::FatalError}));
    RunFrames(5);
    EXPECT_TRUE(Engine::SceneManager::IsSceneLoaded("StartScene"));
    EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded("GameScene"));
    EXPECT_EQ(Engine::SceneManager::PendingCount(), 0);
    EXPECT_EQ(gameStarted, 0);
    const auto shown = popups->OpenedWith<Game::Presentation::ServerErrorPopupParameters>();
    ASSERT_EQ(shown.size(), 1u);
    // The string tables are not up yet: the stand-by language file's texts.
    EXPECT_EQ(shown[0].Message, "The game data has changed. Please restart the game to load the new data.");
    EXPECT_EQ(shown[0].Title, "An unexpected error occurred.");
}

TEST_F(BootTest, AFaultInTheDetachedLocalizationStepShowsTheClientErrorPopupInsteadOfHanging) {
    withoutLocalization = true;
    WriteConfig();
    Engine::SceneManager::LoadScene("AppScene");
    ASSERT_TRUE(DriveUntil([this] { return !popups->Requests().empty(); }));
    RunFrames(5);
    EXPECT_TRUE(Reached(BootState::StartSceneLoaded));
    EXPECT_EQ(popups->Requests().size(), 1u);
    EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded("GameScene"));
}

TEST_F(BootTest, ARestartWhileTheLoginIsOnItsWayBootsAgainWithANewSession) {
    // The first login is held at the server (until it stops); the next one answers at once.
    Server().SetFault("login", TestBackend::Fault::Delay(300.0), 1);
    WriteConfig();
    Engine::SceneManager::LoadScene("AppScene");
    ASSERT_TRUE(DriveUntil([this] { return Server().RequestCount("login") >= 1; }));
    RunFrames(2);
    ASSERT_EQ(Server().RequestCount("login"), 1u);
    states.clear();
    Application()->Restart();
    // The old session's login is still held at the server; the new boot runs beside it.
    ASSERT_TRUE(DriveUntil([this] { return Reached(BootState::GameSceneLoaded) || Reached(BootState::FatalError); }));
    EXPECT_TRUE(Reached(BootState::GameSceneLoaded));
    Settle();
    EXPECT_EQ(gameStarted, 1);
    EXPECT_EQ(Server().RequestCount("login"), 2u);
    EXPECT_TRUE(popups->Requests().empty());
}

TEST_F(BootTest, RestartDuringTheGameBootsAgainWithNothingOfTheLastSessionLeft) {
    Boot();
    ASSERT_TRUE(Reached(BootState::GameSceneLoaded));
    const std::size_t sceneHandlers = Engine::SceneManager::SceneLoaded().Count();
    // One-shot timers come and go with the answers in flight (the notifications' next update):
    // the periodic entries are compared, and no entry may be of an object already gone.
    const auto periodicAndGone = [this] {
        auto* scheduler = Application()->Scheduler();
        std::vector<Quarrowe::Common::UpdateScheduler::ScheduledEntry> entries(scheduler->Count());
        scheduler->CopyTo(entries, 0);
        std::pair<int, int> counts{0, 0};
        for (const auto& entry : entries) {
            if (entry.Period > 0.0) ++counts.first;
            if (entry.Callback.TargetIsGone()) ++counts.second;
        }
        return counts;
    };
    const auto scheduled = periodicAndGone();
    ASSERT_EQ(scheduled.second, 0);
    for (int restart = 1; restart <= 3; ++restart) {
        SCOPED_TRACE(restart);
        Quarrowe::CorvaleApplication* previous = Application();
        EXPECT_NE(previous, nullptr);
        states.clear();
        gameStarted = 0;
        managerSteps.clear();
        previous->Restart();
        ASSERT_TRUE(
            DriveUntil([this] { return Reached(BootState::GameSceneLoaded) || Reached(BootState::FatalError); }));
        ASSERT_TRUE(Reached(BootState::GameSceneLoaded));
        EXPECT_EQ(gameStarted, 1);
        EXPECT_EQ(managerSteps[static_cast<int>(ManagerStep::Init)], 57);
        EXPECT_EQ(Engine::Object::FindObjectsOfType<Quarrowe::Common::ApplicationContextComponent>().size(), 1u);
        auto& presentation = Application()->GetContext<PresentationContext>();
        EXPECT_EQ(Game::Presentation::Managers::ManagerBase<>::Context(), &presentation);
        EXPECT_EQ(Engine::SceneManager::SceneLoaded().Count(), sceneHandlers);
        EXPECT_EQ(periodicAndGone(), scheduled);
    }
    EXPECT_TRUE(popups->Requests().empty());
}

TEST_F(BootTest, ADeviceUpdateAnsweredWithAnErrorAfterARestartIsDroppedWithTheOldSession) {
    // The first session's device update is held at the server until the test lets it go, then
    // answers a fatal error; later ones answer at once.
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool open = false;
        int calls = 0;
        void Open() {
            {
                std::lock_guard lock(mutex);
                open = true;
            }
            changed.notify_all();
        }
    };
    auto gate = std::make_shared<Gate>();
    struct Release {
        std::shared_ptr<Gate> gate;
        ~Release() { gate->Open(); }
    } release{gate};
    TestBackend::Server& server = Server();
    server.SetHandler("update_device_id", [gate, &server](const TestBackend::RecordedRequest&) {
        std::unique_lock lock(gate->mutex);
        if (++gate->calls > 1) return TestBackend::Reply::Of(server.Envelope(nlohmann::ordered_json::object()));
        gate->changed.wait(lock, [&] { return gate->open; });
        return TestBackend::Reply::Of(server.ErrorEnvelope(3, "Access token expired"));
    });
    TestSupport::LogCapture log;
    Boot();
    ASSERT_TRUE(Reached(BootState::GameSceneLoaded));
    ASSERT_TRUE(DriveUntil([&] { return server.RequestCount("update_device_id") >= 1; }));

    states.clear();
    Application()->Restart();
    ASSERT_TRUE(DriveUntil([this] { return Reached(BootState::GameSceneLoaded) || Reached(BootState::FatalError); }));
    ASSERT_TRUE(Reached(BootState::GameSceneLoaded));
    ASSERT_TRUE(DriveUntil([&] { return server.RequestCount("update_device_id") >= 2; }));
    Settle();

    gate->Open();
    ASSERT_TRUE(DriveUntil([&] { return log.Contains("An answer for an ended session is dropped"); }));
    RunFrames(5);
    EXPECT_TRUE(popups->Requests().empty());
    EXPECT_TRUE(Reached(BootState::GameSceneLoaded));
}

TEST_F(BootTest, AHundredRestartsLeaveTheLiveEngineObjectsOfTheFirst) {
    // Off-screen arrows come and go with their building's marker as the frames run; they are not
    // what a restart could leave behind.
    const auto underIndicator = [](const Engine::SceneObject* object) {
        for (const Engine::Transform* at = object != nullptr ? object->Transform() : nullptr; at != nullptr; at = at->Parent()) {
            if (at->SceneObject()->GetComponent<Game::Presentation::UI::OffscreenIndicators::OffscreenIndicatorBehaviour>() != nullptr)
                return true;
        }
        return false;
    };
    // Scene objects by name, and every live engine object (scene objects and components).
    const auto live = [&] {
        std::map<std::string, int> names;
        for (const auto* object : Engine::Object::FindObjectsOfType<Engine::SceneObject>(true)) {
            if (underIndicator(object)) continue;
            // A train without a locomotive reference (the fuel train) is named by its object id,
            // which differs from boot to boot.
            const std::string& name = object->Name();
            const bool id = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
            ++names[id ? std::string("#id") : name];
        }
        std::size_t objects = 0;
        for (const auto* object : Engine::Object::FindObjectsOfType<Engine::Object>(true)) {
            const auto* scene = dynamic_cast<const Engine::SceneObject*>(object);
            const auto* component = dynamic_cast<const Engine::Component*>(object);
            if (scene == nullptr && component != nullptr) scene = component->SceneObject();
            if (!underIndicator(scene)) ++objects;
        }
        return std::make_pair(names, objects);
    };
    const auto restart = [this] {
        states.clear();
        Application()->Restart();
        const bool booted =
            DriveUntil([this] { return Reached(BootState::GameSceneLoaded) || Reached(BootState::FatalError); });
        Settle();
        RunFrames(3);
        return booted && Reached(BootState::GameSceneLoaded);
    };
    Boot();
    ASSERT_TRUE(Reached(BootState::GameSceneLoaded));
    ASSERT_TRUE(restart());
    const auto first = live();
    // The session's kept-across-loads objects are there once, not once per boot.
    EXPECT_EQ(first.first.count("[ConvoyPool]") ? first.first.at("[ConvoyPool]") : 0, 1);
    for (int restarts = 2; restarts <= 100; ++restarts) ASSERT_TRUE(restart()) << restarts;
    const auto last = live();
    std::string differing;
    for (const auto& [name, count] : last.first) {
        const auto before = first.first.find(name);
        const int had = before != first.first.end() ? before->second : 0;
        if (had != count) differing += " " + name + ": " + std::to_string(had) + " -> " + std::to_string(count);
    }
    for (const auto& [name, count] : first.first)
        if (!last.first.contains(name)) differing += " " + name + ": " + std::to_string(count) + " -> 0";
    EXPECT_EQ(last.first, first.first) << differing;
    EXPECT_EQ(last.second, first.second);
    EXPECT_TRUE(popups->Requests().empty());
}

TEST_F(BootTest, TheBootedClientPlaysTheTutorialGroupsOfTheTestDataWithoutAWarning) {
    TestSupport::LogCapture log;
    // A new player's first session.
    std::vector<nlohmann::ordered_json> blocks = Server().InitialData().Part("1");
    for (auto& block : blocks) {
        if (block.value("Type", std::string()) == "tutorial")
            block["Data"] = {{"EnabledGroups", nlohmann::ordered_json::array()}, {"IsAlreadyUsed", false}};
    }
    Server().InitialData().SetPart("1", blocks);
    Boot();
    ASSERT_TRUE(Reached(BootState::GameSceneLoaded));
    auto& presentation = Application()->GetContext<PresentationContext>();
    auto* tutorial = presentation.GetManager<Game::Presentation::Tutorial::TutorialManager>();
    ASSERT_NE(tutorial, nullptr);
    // The intro shows the disclaimer; once it is confirmed the intro video; once that has closed
    // the station's group takes over from the intro's.
    using Game::Presentation::UI::Popups::DisclaimerPopupParameters;
    using Game::Presentation::UI::Popups::VideoPopupParameters;
    ASSERT_TRUE(PlayUntil([&] { return !popups->OpenedWith<DisclaimerPopupParameters>().empty(); }));
    EXPECT_TRUE(tutorial->IsGroupEnabled("intro"));
    presentation.EventAggregator()->Trigger(Game::Presentation::UI::Popups::OnDisclaimerConfirmedEvent{});
    ASSERT_TRUE(PlayUntil([&] { return !popups->OpenedWith<VideoPopupParameters>().empty(); }));
    EXPECT_EQ(popups->OpenedWith<VideoPopupParameters>().front().VideoAsset, "Videos/Tutorial");
    Game::Presentation::Tutorial::TutorialEvents::PopupCloseComplete("video");
    ASSERT_TRUE(PlayUntil([&] { return tutorial->IsGroupEnabled("station"); }));
    EXPECT_FALSE(tutorial->IsGroupEnabled("intro"));
    // Neither the tutorial rows nor the shipped catalog give the client anything to warn about.
    for (const auto type : {Engine::LogType::Warning, Engine::LogType::Error}) {
        for (const auto& line : log.Conditions(type)) {
            EXPECT_EQ(line.find("Tutorial"), std::string::npos) << line;
            EXPECT_EQ(line.find("catalog"), std::string::npos) << line;
        }
    }
}

TEST_F(BootTest, ARewardCollectedInTheRunningGameFliesThroughTheSceneCollectSystems) {
    Boot();
    ASSERT_TRUE(Reached(BootState::GameSceneLoaded));
    RunFrames(3);
    auto& presentation = Application()->GetContext<PresentationContext>();
    Game::Presentation::Managers::ICollectManager* collect = presentation.Services().CollectManager;
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(collect, presentation.CollectManager());
    Engine::UIRect* source = Engine::UIRect::Create("RewardSource");
    Engine::UIRect* counter = Engine::UIRect::Create("Counter");
    auto* text = counter->SceneObject()->AddComponent<Engine::TextComponent>();
    text->SetText("40");
    counter->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibButton>()->Text =
        Engine::Ref<Engine::TextComponent>(text);
    collect->Play(Game::Model::Warehouse::MaterialIds::Gems, source, counter, 5, 0.0F);
    EXPECT_TRUE(collect->IsCollectInProgress());
    RunFrames(2);
    EXPECT_EQ(text->Text(), "40") << "counted as the icons land, not before";
    RunFrames(60);
    EXPECT_EQ(text->Text(), "45");
    EXPECT_FALSE(collect->IsCollectInProgress());
}

} // namespace
} // namespace Content
