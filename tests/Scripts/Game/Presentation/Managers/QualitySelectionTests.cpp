/*
 * Exercises how the game picks and changes its graphics quality level: a first choice from stored
 * values or device memory, later steps driven by average frame rate reports, and the frame rate
 * measurement that feeds them. Most tests go through a fixture that wires client storage, settings
 * and presentation services together, then sends events over the bus and reads back the engine
 * level, the preferred level and the stored hints. Open has to run first, because the bus and the
 * presentation context are reached through the session it creates. Time passes only through
 * simulated frames, so frame counts stand for exact durations.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Engine/QualitySettings.h"
#include "Engine/SceneObject.h"
#include "Engine/SystemInfo.h"
#include "Platform/FpsMonitor.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Presentation/Events/FpsQualityEvents.h"
#include "Scripts/Game/Presentation/Managers/Quality/AutoQualitySelectorBehaviour.h"
#include "Scripts/Game/Presentation/Managers/Quality/FpsManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/Quality/InitialQualitySelectorBehaviour.h"
#include "Scripts/Game/Presentation/Managers/ScreenEvents.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupEvents.h"
#include "ClientStorageSession.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/TemporaryFolder.h"

namespace Game::Presentation {
namespace {

using Engine::QualitySettings;
using Managers::AutoQualitySelectorBehaviour;
using Managers::FpsManagerBehaviour;
using Managers::InitialQualitySelectorBehaviour;
using Managers::ScreenEnum;
using Testing::ClientStorageSession;

// Memory sizes in megabytes and the level expected for them, before any clamping to the engine's
// own range.
struct MemoryCase {
    int SystemMb;
    int GraphicsMb;
    int Level;
};

class InitialQualityByMemory : public ::testing::TestWithParam<MemoryCase> {};

// A device gets a level only if both sizes clear its row. 4500 MB with plenty of graphics memory
// still gives 0, while 4501 and 1501 give 1; 16000 MB with only 2000 MB of graphics memory is held
// at 1.
TEST_P(InitialQualityByMemory, BothMemoriesMustBeStrictlyAboveARowsThresholds) {
    EXPECT_EQ(InitialQualitySelectorBehaviour::GetInitialQuality(GetParam().SystemMb, GetParam().GraphicsMb),
              GetParam().Level);
}

INSTANTIATE_TEST_SUITE_P(Devices, InitialQualityByMemory,
                         ::testing::Values(MemoryCase{8192, 2048, 1}, MemoryCase{12288, 3072, 2},
                                           MemoryCase{4500, 9000, 0}, MemoryCase{4501, 1501, 1},
                                           MemoryCase{32768, 16384, 4}, MemoryCase{32768, 1000, 0},
                                           MemoryCase{16000, 2000, 1}));

// A session with the real client storage and settings, the presentation context of its application
// given both, and the quality components on scene objects.
class QualityTest : public TestSupport::EngineTest {
protected:
    // Takes key and value pairs that the session starts with as stored values. Call it before
    // adding any quality component, since this is where the services get their storage, settings
    // and definitions.
    void Open(const std::vector<std::pair<std::string, std::string>>& stored = {}) {
        session = std::make_unique<ClientStorageSession>(stored);
        SettingsManager::Environment environment;
        auto* model = session->model;
        // The model pointer is captured by value because the lambda outlives this function's local
        // variable.
        environment.ClientStorage = [model] { return model; };
        environment.Events = session->context->EventAggregator();
        settings = std::make_unique<SettingsManager>(environment);
        PresentationServices& services = Presentation().Services();
        services.ClientStorage = model;
        services.Settings = settings.get();
        services.Definitions = session->context->Definitions();
        // Each tracking call becomes one string of scene, frame rate and level. The frame rate is
        // cut to a whole number, so 4.9 would read as 4, and an empty scene leaves a leading
        // space.
        services.TrackFps = [this](const std::string& scene, float fps, int level) {
            tracked.push_back(scene + " " + std::to_string(static_cast<int>(fps)) + " " + std::to_string(level));
        };
        Bus().Register<FpsQualityEvents::PreferredQualityLevelChanged>(
            Quarrowe::Common::MakeHandler<&QualityTest::OnPreferred>(this));
        Bus().Register<FpsQualityEvents::AverageFpsEvent>(Quarrowe::Common::MakeHandler<&QualityTest::OnAverage>(this));
    }
    void TearDown() override {
        // The settings were built on the session's model and event aggregator, so they go before
        // the session does.
        settings.reset();
        session.reset();
        EngineTest::TearDown();
    }

    PresentationContext& Presentation() { return session->app->GetContext<PresentationContext>(); }
    Quarrowe::Common::EventAggregator& Bus() { return *session->context->EventAggregator(); }
    void OnPreferred(const FpsQualityEvents::PreferredQualityLevelChanged& e) { preferred.push_back(e.QualityLevel); }
    void OnAverage(const FpsQualityEvents::AverageFpsEvent& e) { averages.push_back(e.AverageFps); }

    // Engine and preferred level both at level, then the selector past its first 15 s.
    AutoQualitySelectorBehaviour* StartAuto(int level) {
        // The two levels are separate values, so both are set to give the selector a consistent
        // start.
        QualitySettings::SetQualityLevel(level);
        settings->SetPreferredQualitySettingLevel(level);
        auto* selector = Engine::SceneObject::Create("Quality")->AddComponent<AutoQualitySelectorBehaviour>();
        // 61 frames of 0.25 s make 15.25 s, just past the period in which reports are ignored.
        RunFrames(61, 0.25);
        // Drops what was sent during the set-up, so that later checks on the network see only what
        // the test itself causes. Hints already in storage stay there.
        session->network.Sent.clear();
        return selector;
    }
    // Sends the average straight over the bus, without a monitor or manager, so a test can pick
    // exact values. The fixture's own OnAverage hears it too.
    void Report(float fps) { Bus().Trigger(FpsQualityEvents::AverageFpsEvent{.AverageFps = fps}); }
    // The screen being left decides which hint is stored, the one being entered which hint is
    // applied.
    void Show(ScreenEnum from, ScreenEnum to) {
        Bus().Trigger(Game::Behaviour::OnScreenChangedEvent{.FromScreen = from, .ToScreen = to});
    }
    // Returns "none" for a missing hint, which keeps it apart from a stored level of 0.
    std::string Stored(std::string_view key) {
        return session->model->IsHintSet(key) ? std::to_string(session->model->GetHint(key)) : "none";
    }

    Engine::ConsoleCapture quiet;
    std::unique_ptr<ClientStorageSession> session;
    // Declared after the session, so that member destruction also releases the settings first.
    std::unique_ptr<SettingsManager> settings;
    std::vector<int> preferred;
    std::vector<float> averages;
    std::vector<std::string> tracked;
};

// Stored is handed to Open as it is. Name becomes part of the test's name, so it must be unique
// and hold only characters GoogleTest accepts there.
struct StartCase {
    const char* Name;
    std::vector<std::pair<std::string, std::string>> Stored;
    int SystemMb;
    int GraphicsMb;
    int Level;
};

// The parameter interface is mixed in separately because QualityTest already brings the GoogleTest
// base class; TestWithParam would add a second one.
class InitialQualitySelection : public QualityTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(InitialQualitySelection, TheTrainyardHintThenTheStoredSettingThenTheDevice) {
    Open(GetParam().Stored);
    Engine::SystemInfo::SetSystemMemorySize(GetParam().SystemMb);
    Engine::SystemInfo::SetGraphicsMemorySize(GetParam().GraphicsMb);
    // Starts the engine at a level other than the expected one, so the check cannot pass if the
    // selector does nothing.
    QualitySettings::SetQualityLevel(GetParam().Level == 0 ? 3 : 0);
    // No frame runs before the checks, so the choice has to be made while the component is being
    // added.
    Engine::SceneObject::Create("Quality")->AddComponent<InitialQualitySelectorBehaviour>();
    EXPECT_EQ(settings->PreferredQualitySettingLevel(), GetParam().Level);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), GetParam().Level);
}

// The largest device rates 4 by memory alone but ends at 3 here, and a stored hint of 9 is also
// cut to 3. The small 1024 MB device shows that a stored value wins over what memory would give.
INSTANTIATE_TEST_SUITE_P(
    Stored, InitialQualitySelection,
    ::testing::Values(
        StartCase{"Device8GB", {}, 8192, 2048, 1}, StartCase{"Device12GB", {}, 12288, 3072, 2},
        StartCase{"BigDeviceClamped", {}, 32768, 16384, 3}, StartCase{"Exactly4500", {}, 4500, 4000, 0},
        StartCase{"StoredSetting", {{"setting_quality_level", "2"}}, 1024, 512, 2},
        StartCase{"HintBeatsSetting", {{"hint_trainyard", "1"}, {"setting_quality_level", "3"}}, 32768, 16384, 1},
        StartCase{"StoredOutOfRangeClamped", {{"hint_trainyard", "9"}}, 1024, 512, 3}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(QualityTest, AManualQualityKeepsTheEngineLevelButSetsThePreferredOne) {
    Open({{"setting_manual_quality", "1"}, {"hint_trainyard", "1"}});
    // Loads the manual flag into the settings before the selector is created, which then leaves
    // the engine at 3 although the hint says 1.
    settings->LoadSavedValues();
    QualitySettings::SetQualityLevel(3);
    Engine::SceneObject::Create("Quality")->AddComponent<InitialQualitySelectorBehaviour>();
    EXPECT_EQ(settings->PreferredQualitySettingLevel(), 1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
}

struct FpsCase {
    float Fps;
    int Level;
};

class AutoQualityThresholds : public QualityTest, public ::testing::WithParamInterface<FpsCase> {};

// Every case starts from level 2. One report moves the level by a single step however extreme it
// is: 5 fps gives 1, not 0, and 120 fps gives 3.
TEST_P(AutoQualityThresholds, AtMost28LowersAtLeast58RaisesBetweenNothing) {
    Open();
    StartAuto(2);
    Report(GetParam().Fps);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), GetParam().Level);
    EXPECT_EQ(settings->PreferredQualitySettingLevel(), GetParam().Level);
    // Level 2 is the starting level, so this branch covers the averages that must change nothing.
    // The event list is never cleared, so it also shows that StartAuto raised no change event.
    if (GetParam().Level == 2) {
        EXPECT_TRUE(preferred.empty());
        EXPECT_TRUE(session->network.StoredKeys().empty());
    } else {
        EXPECT_EQ(preferred, std::vector<int>{GetParam().Level});
        EXPECT_EQ(Stored("hint_trainyard"), std::to_string(GetParam().Level)) << "stored under the hint in force";
    }
}

INSTANTIATE_TEST_SUITE_P(Averages, AutoQualityThresholds,
                         ::testing::Values(FpsCase{28.0F, 1}, FpsCase{58.0F, 3}, FpsCase{28.1F, 2}, FpsCase{57.9F, 2},
                                           FpsCase{5.0F, 1}, FpsCase{120.0F, 3}));

TEST_F(QualityTest, ReportsAreIgnoredForTheFirst15Seconds) {
    Open();
    // Sets the levels by hand because StartAuto would already run past the waiting period.
    QualitySettings::SetQualityLevel(2);
    settings->SetPreferredQualitySettingLevel(2);
    Engine::SceneObject::Create("Quality")->AddComponent<AutoQualitySelectorBehaviour>();
    // 59 frames make 14.75 s, so this report is still too early; two more frames reach 15.25 s and
    // the same report lowers the level.
    RunFrames(59, 0.25);
    Report(10.0F);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    RunFrames(2, 0.25);
    Report(10.0F);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

TEST_F(QualityTest, AReportFourSecondsAfterAnEvaluatedOneIsIgnoredAndDoesNotRestartTheWait) {
    Open();
    StartAuto(3);
    Report(20.0F);
    // Stops here if the first report had no effect, since the timings below count from it.
    ASSERT_EQ(QualitySettings::GetQualityLevel(), 2);
    RunFrames(16, 0.25);
    Report(20.0F);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2) << "4 s after the evaluated report";
    // Had the ignored report restarted the wait, only 1.25 s would have passed here and the level
    // would stay at 2.
    RunFrames(5, 0.25);
    Report(20.0F);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1)
        << "5.25 s after the evaluated report, 1.25 s after the ignored one";
}

// At level 0 a low average has nowhere to go, so no change is announced and nothing is sent.
TEST_F(QualityTest, TheSettingsBoundsLeaveThePreferredLevelAndTheHintsAlone) {
    Open();
    StartAuto(0);
    Report(10.0F);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_TRUE(preferred.empty());
    EXPECT_TRUE(session->network.Sent.empty());
}

TEST_F(QualityTest, MovingToAScreenWithoutAHintStoresTheLeftOneThenUsesThePredefinedLevel) {
    Open();
    StartAuto(1);
    // No map hint is stored yet: the trainyard's 1 is saved on leaving, and the map starts from
    // its predefined level, 2.
    Show(ScreenEnum::Station, ScreenEnum::Map);
    EXPECT_EQ(session->network.StoredKeys(), (std::vector<std::string>{"hint_trainyard", "setting_quality_level"}));
    EXPECT_EQ(Stored("hint_trainyard"), "1");
    EXPECT_EQ(settings->PreferredQualitySettingLevel(), 2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);

    // The map's level drops; going back stores it and restores the trainyard's.
    QualitySettings::SetQualityLevel(3);
    settings->SetPreferredQualitySettingLevel(3);
    Show(ScreenEnum::Map, ScreenEnum::Station);
    EXPECT_EQ(Stored("hint_map"), "3");
    EXPECT_EQ(settings->PreferredQualitySettingLevel(), 1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

TEST_F(QualityTest, WithoutATrainyardHintAScreenWithoutAHintChangesNothing) {
    Open();
    auto* selector = StartAuto(2);
    // Without a stored trainyard hint the call has no effect, so the preferred level stays at 2.
    selector->SetPredefinedHintQuality("hint_depot");
    EXPECT_EQ(settings->PreferredQualitySettingLevel(), 2) << "no trainyard hint stored yet";
    Show(ScreenEnum::Station, ScreenEnum::DebugDepot);
    EXPECT_EQ(selector->LastHint(), "hint_trainyard") << "the debug depot selects no hint";
    EXPECT_TRUE(session->network.Sent.empty());
}

TEST_F(QualityTest, TheSpecialOffersPopupHasItsOwnHintAndClosingItReturnsToTheTrainyards) {
    // Three different levels, 1, 2 and 0, make it clear from the level alone which hint is in
    // force.
    Open({{"hint_trainyard", "1"}, {"hint_map", "2"}, {"hint_special_offer", "0"}});
    auto* selector = StartAuto(1);
    Show(ScreenEnum::Station, ScreenEnum::Map);
    ASSERT_EQ(settings->PreferredQualitySettingLevel(), 2);
    Bus().Trigger(UI::Popup::OnPopupOpened{.PopupName = "SpecialOffersPopup", .PopupId = "special_offers"});
    EXPECT_EQ(selector->LastHint(), "hint_special_offer");
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    // Opening an unrelated popup must not replace the hint in force.
    Bus().Trigger(UI::Popup::OnPopupOpened{.PopupName = "Other", .PopupId = "market"});
    EXPECT_EQ(selector->LastHint(), "hint_special_offer");
    Bus().Trigger(UI::Popup::OnPopupClosed{.PopupName = "SpecialOffersPopup", .PopupId = "special_offers"});
    EXPECT_EQ(selector->LastHint(), "hint_trainyard") << "not the map's, though the map is shown";
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

TEST_F(QualityTest, AutomaticOptimisationStoresAndReappliesTheHintInForce) {
    Open({{"hint_trainyard", "2"}});
    StartAuto(2);
    // Only the preferred level moves here; the engine stays at 2 until the event stores the 0 and
    // applies it.
    settings->SetPreferredQualitySettingLevel(0);
    Bus().Trigger(FpsQualityEvents::AutomaticQualityOptimizationSetEvent{});
    EXPECT_EQ(Stored("hint_trainyard"), "0");
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
}

TEST_F(QualityTest, ADestroyedSelectorHearsNothing) {
    Open();
    auto* selector = StartAuto(2);
    Engine::Object::Destroy(selector->SceneObject());
    // Gives the destruction a frame to complete before the events arrive. A selector still
    // listening would lower the level to 1 on the report and store a hint on the screen change.
    RunFrame();
    Report(10.0F);
    Show(ScreenEnum::Station, ScreenEnum::Map);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_TRUE(session->network.Sent.empty());
}

TEST_F(QualityTest, TheFrameRateIsRaisedEveryTenSecondsAndTrackedEveryInterval) {
    Open();
    auto* object = Engine::SceneObject::Create("Fps");
    object->AddComponent<Platform::FpsMonitor>();
    auto* fps = object->AddComponent<FpsManagerBehaviour>();
    EXPECT_EQ(fps->TrackInterval(), 30.0F) << "the fixture's \"12a\" does not parse";
    QualitySettings::SetQualityLevel(1);
    // 39 frames make 9.75 s, one frame short of the first average; the next one reaches 10 s.
    RunFrames(39, 0.25);
    EXPECT_TRUE(averages.empty());
    RunFrame(0.25);
    ASSERT_EQ(averages.size(), 1U);
    EXPECT_FLOAT_EQ(averages[0], 4.0F) << "frames of 0.25 s";
    // 80 more frames bring the total to 30 s: averages at 10, 20 and 30 s, and a single tracking
    // call.
    RunFrames(80, 0.25);
    EXPECT_EQ(averages.size(), 3U);
    EXPECT_EQ(tracked, std::vector<std::string>{" 4 1"}) << "no screen is active";
}

TEST_F(QualityTest, TheTrackIntervalComesFromTheTunables) {
    TestSupport::TemporaryFolder folder;
    const std::filesystem::path copy = folder.Path() / "data.sqlite";
    // Works on a copy, so the change below does not reach the fixture file other tests read.
    std::filesystem::copy_file(CORVALE_FIXTURE_DEFINITIONS, copy);
    {
        // The inner scope closes this connection before the definitions are loaded from the same
        // file.
        SQLite::Database db(copy.string(), SQLite::OPEN_READWRITE);
        db.exec("UPDATE game_settings SET value = '12.5' WHERE module = 'game' AND name = 'fps_track_interval'");
    }
    Definitions::GameDefinitions definitions("1", copy.string());
    Open();
    // Must follow Open, which sets this pointer to the session's definitions, and precede the
    // manager, whose interval is checked straight after it is added.
    Presentation().Services().Definitions = &definitions;
    auto* object = Engine::SceneObject::Create("Fps");
    object->AddComponent<Platform::FpsMonitor>();
    auto* fps = object->AddComponent<FpsManagerBehaviour>();
    EXPECT_EQ(fps->TrackInterval(), 12.5F);
    RunFrames(100, 0.25);
    EXPECT_EQ(tracked.size(), 2U) << "at 12.5 s and 25 s";
    // The definitions are a local object that is gone before TearDown runs, so the services must
    // not keep its address.
    Presentation().Services().Definitions = nullptr;
    definitions.Dispose();
}

// The region's id is appended only for the region screen; the station ignores the "r1" it is
// given. With no screen the name is empty.
TEST(FpsSceneName, TheScreensNameAndTheRegionsId) {
    EXPECT_EQ(FpsManagerBehaviour::SceneName(std::nullopt, ""), "");
    EXPECT_EQ(FpsManagerBehaviour::SceneName(ScreenEnum::Station, "r1"), "Station");
    EXPECT_EQ(FpsManagerBehaviour::SceneName(ScreenEnum::DebugDepot, ""), "DebugDepot");
    EXPECT_EQ(FpsManagerBehaviour::SceneName(ScreenEnum::Region, "region_7"), "Region_region_7");
}

class FpsMonitorAverage : public TestSupport::EngineTest {};

TEST_F(FpsMonitorAverage, TheFramesOfTheLastSecond) {
    auto* monitor = Engine::SceneObject::Create("Overlay")->AddComponent<Platform::FpsMonitor>();
    EXPECT_EQ(monitor->AverageFps(), 0.0F);
    RunFrames(200, 0.016);
    EXPECT_FLOAT_EQ(monitor->AverageFps(), 62.5F);
    // A frame of zero length must leave the average as it was.
    monitor->AddFrame(0.0);
    EXPECT_FLOAT_EQ(monitor->AverageFps(), 62.5F);
    // Three frames of 0.25 s cover 0.75 s, and sixteen of 0.016 s add 0.256 s, which gives 19
    // frames over 1.006 s.
    RunFrames(3, 0.25);
    // Sixteen 16 ms frames and three of 0.25 s are the newest that cover a second.
    EXPECT_NEAR(monitor->AverageFps(), 19.0 / 1.006, 0.01);
}

// Binary fractions keep every sum exact; the window grows and shrinks across the ring's wrap and
// grows while its oldest frames sit past the ring's end.
TEST_F(FpsMonitorAverage, TheWindowKeepsItsFramesAcrossTheRingsWrapAndGrowth) {
    // A single monitor takes all the steps in turn, so each expected value depends on the frames
    // left by the steps before it.
    auto* monitor = Engine::SceneObject::Create("Overlay")->AddComponent<Platform::FpsMonitor>();
    // Adds a number of frames of dt seconds each, then expects fps as the average.
    struct Step {
        int frames;
        double dt;
        float fps;
    };
    const Step steps[] = {
        {200, 1.0 / 64, 64.0F},                     // 64 frames of 1/64 s
        {64, 1.0 / 256, 112.0F},                    // 64 of 1/256 s and the newest 48 of 1/64 s
        {600, 1.0 / 256, 256.0F}, {1, 0.5, 129.0F}, // one of 0.5 s and the newest 128 of 1/256 s
        {1, 0.5, 2.0F},           {1, 0.5, 2.0F},   {100, 1.0 / 64, 64.0F},
    };
    for (const Step& step : steps) {
        // Feeds the frames directly instead of running the engine, so the monitor receives exactly
        // these durations.
        for (int i = 0; i < step.frames; ++i) monitor->AddFrame(step.dt);
        SCOPED_TRACE(step.dt);
        EXPECT_FLOAT_EQ(monitor->AverageFps(), step.fps);
    }
}

} // namespace
} // namespace Game::Presentation
