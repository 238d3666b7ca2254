// The developer tools in the booted client: present and working in a development build, pressed
// through the UI event system with pointer events; absent and refused in a release build.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedApplication.h"
#include "Content/BootedGameFixture.h"
#include "Content/ContentRegistry.h"
#include "Content/Scenes/CargoWagonTesterScene.h"
#include "Engine/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Object.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Preferences.h"
#include "Engine/QualitySettings.h"
#include "Scripts/Game/Presentation/Managers/Vfx/VfxManager.h"
#include "Scripts/Game/Presentation/UI/Popups/RateBox/RateBoxPopupParameters.h"
#include "Engine/UI/InputField.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Animators/LayoutAnimatorElements.h"
#include "Scripts/Game/Debug/LABTest.h"
#include "Platform/FpsMonitor.h"
#include "Platform/PerformanceOverlay.h"
#include "Scripts/CV2Application/AppConfig.h"
#include "Scripts/CV2Application/AppStateManager.h"
#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/Game/Debug/DeveloperControllerBehaviour.h"
#include "Scripts/Game/Presentation/Debug/CargoWagonTester.h"
#include "Scripts/Game/Presentation/Train/CargoRailroadVehicle.h"
#include "Scripts/Game/Debug/DebugSwitcher.h"
#include "Scripts/Game/Debug/DeveloperPopup.h"
#include "Scripts/Game/Debug/PerformancePopup.h"
#include "Scripts/Game/Debug/PlayerToolClient.h"
#include "Scripts/Game/Debug/SwitchEnvHelper.h"
#include "Scripts/Game/Debug/DebugScenes.h"
#include "Scripts/Game/Debug/DebugOptions.h"
#include "Platform/FakeConsentSdk.h"
#include "Platform/GameCenterPlugin.h"
#include "Scripts/Game/Presentation/Popups/PlayerRestorePopupParameters.h"
#include "Scripts/Game/Presentation/Popups/ServerErrorPopupParameters.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationSpeechDefinition.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/DialoguePopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/SmallPopups/SmallPopupParameters.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Engine/UI/Dropdown.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Presentation/Debug/DebugTrainTrackController.h"
#include "Scripts/Game/Presentation/Debug/DebugTrainTrackStation.h"
#include "Scripts/Game/Presentation/OrbitalCamera/OrbitalCameraBehaviour.h"
#include "Engine/UI/PointerEvents.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "Content/Scenes/TestDepotScene.h"
#include "Content/Scenes/TestRegionScene.h"
#include "Scripts/Game/Presentation/Debug/DebugRegionHUD.h"
#include "Scripts/Game/Presentation/Region/RegionRailsManager.h"
#include "Scripts/Game/Presentation/Region/RegionTrain.h"
#include "Content/Scenes/TrainTrackTestScene.h"
#include "Engine/Light.h"
#include "Engine/QualitySettings.h"
#include "Scripts/Game/Presentation/Utils/FPSControlledQuality.h"
#include "Engine/Camera.h"
#include "Engine/UI/EventSystem.h"
#include "Scripts/Game/Presentation/City/GridInput/CameraControl.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Game/Presentation/Debug/DebugDepotControllers.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/HUDStateEvents.h"
#include "Scripts/Game/Presentation/Trainyard/DepotEvents.h"
#include "Scripts/Game/Presentation/Trainyard/Depot/DepotTrainSpawner.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Popups/ScreenTransitionPopupParameters.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/DevelopmentBuild.h"

namespace Content {
namespace {

using BootState = CV2Application::AppStateManager::BootState;
using Game::Debug::DeveloperControllerBehaviour;
using Game::Debug::DeveloperPopup;
using Game::Debug::PerformancePopup;

// Boots the whole application through its own scene and keeps hold of what the tests need from it:
// the last boot state reported and the current presentation context. Both are filled by the
// factory installed in SetUp(), so they follow the application through a restart.
class DeveloperToolsTest : public CV2Application::Networking::Testing::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // As the client's --development sets both flags.
        Engine::Application::SetIsDevelopmentBuild(true);
        // Done here and again in TearDown(), so that the controller's static state is shared
        // neither with the test before nor with the one after.
        DeveloperControllerBehaviour::ResetForTests();
        RegisterAll();
        RegisterShippedData(CORVALE_SOURCE_DATA);
        // Runs for each application that starts, also after a restart from the menu. It puts the
        // recording popups in before the state manager is made, moves presentationContext on to
        // the new application, and wraps the usual factory so that every boot state lands in last.
        Quarrowe::CorvaleApplication::SetAppStateManagerFactory(
            [this](CV2Application::Networking::MainContext& session,
                   Game::Presentation::PresentationContext& presentation) {
                presentation.SetNewPopups(popups);
                presentationContext = &presentation;
                return CV2Application::AppStateManager::Factory([this](BootState state) { last = state; })(
                    session, presentation);
            });
    }
    void TearDown() override {
        // The installed factory captures this fixture, so it is emptied before the fixture goes;
        // an application started later would otherwise call into a destroyed object.
        Quarrowe::CorvaleApplication::SetAppStateManagerFactory({});
        DeveloperControllerBehaviour::ResetForTests();
        ::unsetenv("CORVALE_PLAYER_TOOL_USER");
        ::unsetenv("CORVALE_PLAYER_TOOL_PASSWORD");
        SessionTest::TearDown();
    }

    bool BootToTheGame() {
        // Clears the state of an earlier boot first, so the same call serves the first start and a
        // restart: an old GameSceneLoaded would end the wait at once. A fatal error ends the wait
        // too and gives false, instead of running into the time limit.
        last.reset();
        return DriveUntil([this] { return last == BootState::GameSceneLoaded || last == BootState::FatalError; }) &&
               last == BootState::GameSceneLoaded;
    }
    void Boot() {
        // The override file must be there before the application's scene loads, since the
        // application reads it as it starts.
        WriteConfig();
        Engine::SceneManager::LoadScene("AppScene");
        ASSERT_TRUE(BootToTheGame());
        RunFrame();
    }

    // A press and release over the middle of the object's rect, as a finger would.
    void Tap(const std::string& path) {
        Engine::SceneObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        Tap(object);
    }
    // Goes through the real input path, so whatever lies on top at that point takes the tap, not
    // necessarily the given object. Pointer move, press and release get a frame each for the event
    // system to see them one after the other; frames of length 0 keep timers and animations where
    // they are.
    void Tap(Engine::SceneObject* object) {
        // Corners 0 and 2 are opposite ones, so their mean is the middle: (100, 40) and (300, 80)
        // give (200, 60). The object must have a UIRect.
        const auto corners = object->GetComponent<Engine::UIRect>()->GetWorldCorners();
        const Engine::Vector2 middle((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
        Engine::Input::SetMousePosition(middle);
        RunFrame(0.0);
        Engine::Input::PressMouseButton(0);
        RunFrame(0.0);
        Engine::Input::ReleaseMouseButton(0);
        RunFrame(0.0);
    }
    // The object at the path below the developer tools' canvas ("DeveloperPopup/Panel/DevCDNButton").
    static Engine::SceneObject* Find(const std::string& path) {
        Engine::SceneObject* object = nullptr;
        // Inactive rects count too, so a path into a popup that is still hidden can be found.
        for (auto* candidate : Engine::Object::FindObjectsOfType<Engine::UIRect>(true)) {
            if (candidate->SceneObject()->Name() == "DeveloperTools") object = candidate->SceneObject();
        }
        std::size_t start = 0;
        // Walks the path one name at a time. For "DeveloperPopup/Panel" the first round cuts at
        // index 14 and goes on from 15; the second finds no slash, takes the rest and stops. A
        // name without a match makes object null, which ends the loop and is the result.
        while (object != nullptr && start <= path.size()) {
            const std::size_t end = path.find('/', start);
            const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            Engine::SceneObject* next = nullptr;
            for (int i = 0; i < object->Transform()->ChildCount(); ++i) {
                Engine::SceneObject* child = object->Transform()->GetChild(i)->SceneObject();
                // The loop does not stop at a match, so among siblings of the same name the last
                // one wins. This matters for rows of cloned buttons, which share one name.
                if (child->Name() == name) next = child;
            }
            object = next;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return object;
    }
    // Frames of 50 ms of game time until done() holds (at most 400); whether it holds.
    // Exceptions logged so far, and errors that name one; a warning about a lost analytics send on a
    // connection the test backend closed is no fault of the flow under test.
    std::string Exceptions() const {
        std::string all;
        for (const auto& line : log.Conditions(Engine::LogType::Exception)) all += line + "\n";
        for (const auto& line : log.Conditions(Engine::LogType::Error)) {
            if (line.find("Exception") != std::string::npos) all += line + "\n";
        }
        return all;
    }
    // The errors, warnings and exceptions logged so far, for a failure's message.
    std::string Troubles() const {
        std::string all;
        for (auto type : {Engine::LogType::Error, Engine::LogType::Warning, Engine::LogType::Exception})
            for (const auto& line : log.Conditions(type)) all += line + "\n";
        return all;
    }
    template <class Done>
    bool RunUntil(Done done) {
        // At most 400 frames of 0.05 s, which is 20 s of game time.
        return Testing::PlayFramesUntil(done, [this](double dt) { RunFrame(dt); }, 400, 0.05);
    }
    // Looks the popup up afresh on each call, hidden or not, so the result is right after a
    // restart as well. A pointer kept from before the restart would not be.
    static DeveloperPopup* Menu() { return Engine::Object::FindObjectOfType<DeveloperPopup>(true); }
    // Reads the file anew each time and in binary, so tests can compare its exact text. A file
    // that is missing gives an empty string.
    std::string ConfigText() const {
        std::ifstream file(DataFolder() / "config.xml", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    static Quarrowe::CorvaleApplication* Application() { return Testing::BootedApplication(); }

    // Valid once a boot has run the factory. After a restart it gives the new application's
    // context, so a reference must not be kept across one.
    Game::Presentation::PresentationContext& Presentation() const { return *presentationContext; }

    std::optional<BootState> last;
    Game::Presentation::PresentationContext* presentationContext = nullptr;
};

TEST_F(DeveloperToolsTest, TheMenuOpensFromItsButtonAndItsCdnSwitchRewritesTheOverrideFileForTheNextStart) {
    Boot();
    ASSERT_NE(Menu(), nullptr);
    EXPECT_FALSE(Menu()->SceneObject()->ActiveSelf()) << "hidden until its button is pressed";
    Tap("DeveloperController/DeveloperButton");
    ASSERT_TRUE(Menu()->SceneObject()->ActiveSelf());
    RunFrame();
    const std::string shownTime = Find("DeveloperPopup/Panel/ServerTime/Label")->GetComponent<Engine::TextComponent>()->Text();
    EXPECT_FALSE(shownTime.empty()) << "the server clock";
    Tap("DeveloperController/DeveloperButton");
    EXPECT_FALSE(Menu()->SceneObject()->ActiveSelf()) << "the second press hides it";

    // The environment switch: the CDN of the backend the client is configured for is written and
    // the application restarts, reading it.
    const std::string cdn = CV2Application::AppConfig::ReportedCdnUrl().value_or("");
    ASSERT_FALSE(cdn.empty());
    // Kept for comparing addresses after the restart. The old application may be gone by then, so
    // nothing may be read through this pointer.
    Quarrowe::CorvaleApplication* before = Application();
    Tap("DeveloperController/DeveloperButton");
    Tap("DeveloperPopup/Panel/DevCDNButton");
    // The file is checked before the restart is awaited: what the button wrote is seen here, and
    // what the new application made of it by the CdnUrl() check below.
    EXPECT_NE(ConfigText().find("<cdnUrl>" + cdn + "</cdnUrl>"), std::string::npos) << ConfigText();
    EXPECT_NE(ConfigText().find("<apiUrl>"), std::string::npos) << "the other elements stay";
    ASSERT_TRUE(BootToTheGame());
    EXPECT_NE(Application(), before) << "a new application started";
    EXPECT_EQ(CV2Application::AppConfig::CdnUrl(), cdn);
    // The restart must not leave the old controller beside the new one; the list would then hold
    // two.
    EXPECT_EQ(Engine::Object::FindObjectsOfType<DeveloperControllerBehaviour>().size(), 1u);
}

TEST_F(DeveloperToolsTest, AMalformedOverrideFileIsReportedAndLeftAloneAndNothingRestarts) {
    Boot();
    Quarrowe::CorvaleApplication* before = Application();
    { std::ofstream(DataFolder() / "config.xml", std::ios::binary) << "<config><apiUrl>"; }
    Tap("DeveloperController/DeveloperButton");
    Tap("DeveloperPopup/Panel/ProdCDNButton");
    // Gives a restart that was wrongly asked for the frames to begin in. The file's text is then
    // compared as a whole, so a repaired or completed version would fail as well.
    RunFrames(3);
    EXPECT_EQ(ConfigText(), "<config><apiUrl>");
    EXPECT_TRUE(log.Contains("the file is left as it is"));
    EXPECT_EQ(Application(), before);
}

// The switcher opened from the menu steps through the game's screen containers, one shown at a
// time, and wraps round at both ends.
TEST_F(DeveloperToolsTest, TheDebugSwitcherShowsOneContainerAtATimeAndWrapsRound) {
    Boot();
    Tap("DeveloperController/DeveloperButton");
    Tap("DeveloperPopup/Panel/DebugSwitcherButton");
    auto* switcher = Engine::Object::FindObjectOfType<Game::Debug::DebugSwitcher>(true);
    ASSERT_NE(switcher, nullptr);
    ASSERT_TRUE(switcher->SceneObject()->ActiveSelf()) << "the menu's button opens it";
    ASSERT_EQ(switcher->Items, (std::vector<std::string>{"UIScreens", "WorldScreens", "VfxOverlayCanvas"}));
    // Gives the names of the containers switched on, in the order of Items. It looks at each
    // object's own flag and not at its parents, since that flag is what the switcher sets, and it
    // needs the inactive objects to find the hidden ones at all.
    const auto shown = [&] {
        std::vector<std::string> active;
        for (const auto& name : switcher->Items) {
            for (auto* rect : Engine::Object::FindObjectsOfType<Engine::Transform>(true)) {
                if (rect->SceneObject()->Name() == name && rect->SceneObject()->ActiveSelf()) active.push_back(name);
            }
        }
        return active;
    };
    const auto label = [&] { return switcher->Text->Text(); };
    // From the start, previous shows the last one.
    Tap("DebugSwitcher/Panel/PreviousButton");
    EXPECT_EQ(shown(), std::vector<std::string>{"VfxOverlayCanvas"});
    EXPECT_EQ(label(), "VfxOverlayCanvas");
    // Next wraps to the first and steps on: first, second, third, first.
    for (const char* expected : {"UIScreens", "WorldScreens", "VfxOverlayCanvas", "UIScreens"}) {
        // The loop goes through all three names and back to the first, which covers the wrap at
        // the end as well as the plain steps.
        SCOPED_TRACE(expected);
        Tap("DebugSwitcher/Panel/NextButton");
        EXPECT_EQ(shown(), std::vector<std::string>{expected});
        EXPECT_EQ(label(), expected);
    }
    Tap("DebugSwitcher/Panel/CloseButton");
    EXPECT_FALSE(switcher->SceneObject()->ActiveSelf());
}

// A name without an object is logged and skipped: the found objects shift against the names, and
// the label names the entry at the shown object's position.
TEST_F(DeveloperToolsTest, TheDebugSwitcherSkipsANameWithoutAnObject) {
    Boot();
    auto* switcher = Engine::Object::FindObjectOfType<Game::Debug::DebugSwitcher>(true);
    ASSERT_NE(switcher, nullptr);
    switcher->Items = {"UIScreens", "NoSuchContainer", "VfxOverlayCanvas"};
    // The start event opens the switcher without the menu. Items is replaced before it, so the
    // lookup of the objects already works on the list with the unknown name.
    Presentation().EventAggregator()->Trigger(std::make_shared<Game::Debug::DebugSwitcher::DebugSwitcherStartEvent>());
    ASSERT_TRUE(switcher->SceneObject()->ActiveSelf());
    // Gives the own active flag of the first object with that name. False can also mean that there
    // is no such object, so each container is expected to be active at some step too.
    const auto active = [](const char* name) {
        for (auto* rect : Engine::Object::FindObjectsOfType<Engine::Transform>(true)) {
            if (rect->SceneObject()->Name() == name) return rect->SceneObject()->ActiveSelf();
        }
        return false;
    };
    Tap("DebugSwitcher/Panel/NextButton");
    EXPECT_TRUE(log.Contains("No scene object named \"NoSuchContainer\" to switch."));
    EXPECT_TRUE(active("UIScreens"));
    EXPECT_FALSE(active("VfxOverlayCanvas"));
    EXPECT_EQ(switcher->Text->Text(), "UIScreens");
    Tap("DebugSwitcher/Panel/NextButton");
    EXPECT_FALSE(active("UIScreens"));
    EXPECT_TRUE(active("VfxOverlayCanvas")) << "the second found object";
    // Two objects were found for three names: position 1 is VfxOverlayCanvas among the objects but
    // NoSuchContainer among the names, so the label and the shown container differ here.
    EXPECT_EQ(switcher->Text->Text(), "NoSuchContainer") << "the name at its position";
    Tap("DebugSwitcher/Panel/NextButton");
    EXPECT_FALSE(active("UIScreens"));
    EXPECT_FALSE(active("VfxOverlayCanvas")) << "no object at the third position";
    // The index runs over the three names, not the two found objects. Position 2 therefore shows
    // nothing, and the next press wraps to 0 and brings UIScreens back.
    EXPECT_EQ(switcher->CurrentItemIndex(), 2);
    Tap("DebugSwitcher/Panel/NextButton");
    EXPECT_TRUE(active("UIScreens"));
    // Four presses of Next came before this. A count of one shows that the objects are looked up a
    // single time and not on each press.
    const auto errors = log.Conditions(Engine::LogType::Error);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) { return line.find("NoSuchContainer") != std::string::npos; }),
              1)
        << "looked up once";
}

TEST_F(DeveloperToolsTest, ThePerformanceOverlayShowsTheFrameRateOfTheFrameRateMonitor) {
    Boot();
    Tap("DeveloperController/PerformanceButton");
    auto* menu = Engine::Object::FindObjectOfType<PerformancePopup>(true);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->SceneObject()->ActiveSelf());
    Tap("PerformancePopup/Panel/OnOffPerformanceOverlay");
    auto* overlay = Engine::Object::FindObjectOfType<Platform::PerformanceOverlay>(true);
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->Visible());
    // 100 frames of 0.02 s are 2 s at a steady 50 frames a second, enough for the monitor's
    // average to settle at 50. The overlay prints that average with one decimal place.
    RunFrames(100, 0.02);
    auto* monitor = Engine::Object::FindObjectOfType<Platform::FpsMonitor>();
    ASSERT_NE(monitor, nullptr);
    EXPECT_NEAR(monitor->AverageFps(), 50.0F, 0.5F);
    EXPECT_EQ(overlay->Text->Text(), "50.0 FPS");
}

// The layout animator's test list: each row's element animator sends its graph "Reset" when the
// row wakes, "FadeIn" when it joins and "FadeOut" when it leaves; the shipped graph completes the
// fades after their time, and a row that has faded out is hidden once its graph completed.
TEST_F(DeveloperToolsTest, TheLayoutAnimatorTestsRowsFadeInAndOutThroughTheirGraphs) {
    Boot();
    auto* harness = Engine::Object::FindObjectOfType<Game::Debug::LABTest>(true);
    ASSERT_NE(harness, nullptr);
    ASSERT_NE(harness->LayoutAnimator(), nullptr);
    using Kind = Engine::UIGraph::RecordedGraphEvent::Kind;
    using Event = std::pair<Kind, std::string>;
    // The events between the rows' graphs and their element animators since the last look.
    const auto rowEvents = [] {
        std::vector<Event> events;
        // The recording covers all graphs of the client, so events are kept if their controller
        // sits beside a row's element animator. Controllers destroyed in the meantime read as null
        // and are passed over. Clearing at the end makes each call return just the events since
        // the one before.
        for (const auto& recorded : Engine::UIGraph::GraphSystem::Recorded()) {
            const auto* controller = recorded.Controller.Get();
            if (controller == nullptr ||
                controller->SceneObject()->GetComponent<Quarrowe::Common::UxLibrary::GraphLayoutAnimator>() == nullptr)
                continue;
            events.emplace_back(recorded.Direction, recorded.EventName);
        }
        Engine::UIGraph::GraphSystem::ClearRecorded();
        return events;
    };
    // Counts rows visible in the hierarchy. A row that faded out is hidden, so it drops out of the
    // count when its fade completes and not when its removal starts.
    const auto shownRows = [] {
        int shown = 0;
        for (auto* row : Engine::Object::FindObjectsOfType<Quarrowe::Common::UxLibrary::GraphLayoutAnimator>())
            shown += row->SceneObject()->ActiveInHierarchy() ? 1 : 0;
        return shown;
    };
    // One key press, or none, followed by five frames, with the state expected after them. The
    // steps build on each other: each starts from the list the one before left, so they can be
    // neither reordered nor run alone.
    struct Step {
        const char* name;
        char key;     // 0: no key
        double frame; // the length of each of the five frames
        std::vector<Event> events;
        bool animating;
        int shown;
    };
    const Step steps[] = {
        {"add", 'a', 0.0, {{Kind::Sent, "Reset"}, {Kind::Raised, "OnCompleted"}, {Kind::Sent, "FadeIn"}}, true, 1},
        {"faded in", 0, 0.1, {{Kind::Raised, "OnCompleted"}}, false, 1},
        {"remove", 's', 0.0, {{Kind::Sent, "FadeOut"}}, true, 1},
        {"faded out", 0, 0.1, {{Kind::Raised, "OnCompleted"}}, false, 0},
        {"add again", 'a', 0.0, {{Kind::Sent, "Reset"}, {Kind::Raised, "OnCompleted"}, {Kind::Sent, "FadeIn"}}, true, 1},
        // Removed mid-fade: the fade-in stops unfinished and only the fade-out completes.
        {"remove at once", 's', 0.0, {{Kind::Sent, "FadeOut"}}, true, 1},
        {"gone", 0, 0.1, {{Kind::Raised, "OnCompleted"}}, false, 0},
    };
    Engine::UIGraph::GraphSystem::StartRecording();
    // The boot may have left recorded events behind; they would otherwise be counted in the first
    // step.
    Engine::UIGraph::GraphSystem::ClearRecorded();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The key's character is used directly as its key code. Steps with 0 press nothing and
        // just let time pass.
        if (step.key != 0) Engine::Input::PressKey(static_cast<Engine::KeyCode>(step.key));
        RunFrames(5, step.frame);
        EXPECT_EQ(rowEvents(), step.events);
        EXPECT_EQ(harness->LayoutAnimator()->IsAnyAnimationActive(), step.animating);
        EXPECT_EQ(shownRows(), step.shown);
    }
    Engine::UIGraph::GraphSystem::StopRecording();
    EXPECT_TRUE(harness->LayoutAnimator()->IsEmpty());
}

TEST_F(DeveloperToolsTest, TheTestTrackReplacesTheGameScenesAndItsLoopTrainRunsTheRailsAndComesRound) {
    Boot();
    Tap("DeveloperController/DeveloperButton");
    Tap("DeveloperPopup/Panel/TestTrackButton");
    // The button replaces the scenes over several frames, so the test waits for the new active
    // scene before it looks for anything in it.
    ASSERT_TRUE(DriveUntil([] { return Engine::SceneManager::GetActiveScene().Name() == Scenes::TrainTrackTestSceneName; }));
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("UIScene").IsLoaded()) << "in place of the game's UI";
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("WorldScene").IsLoaded());
    RunFrame();
    auto* controller = Engine::Object::FindObjectOfType<Game::Presentation::Debug::DebugTrainTrackController>();
    ASSERT_NE(controller, nullptr);
    // The track's main light follows the level its frame rate holds: 25 frames a second for 3 s
    // ask for the medium level.
    Engine::SceneObject* mainLight = Engine::SceneObject::Find("Light_Main");
    ASSERT_NE(mainLight, nullptr);
    ASSERT_NE(mainLight->GetComponent<Game::Presentation::FPSControlledQuality>(), nullptr);
    // Starts from the level above the expected one, so that the drop is seen. 80 frames of 0.04 s
    // are 3.2 s, just over the 3 s the rate must hold before the level changes from 2 to 1.
    Engine::QualitySettings::SetQualityLevel(2, true);
    RunFrames(80, 0.04);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_FLOAT_EQ(mainLight->GetComponent<Engine::Light>()->Intensity(), 2.0F);
    ASSERT_FALSE(controller->_locoDropdown->Options().empty()) << "the locomotives of the definitions";
    // Set before the spawn button is pressed, as the train is built from it: a locomotive and two
    // wagons, the three vehicles awaited below.
    controller->_wagonCountSlider->SetValue(2.0F);
    Tap(controller->_spawnButton->SceneObject());
    ASSERT_TRUE(RunUntil([controller] { return !controller->SpawnedTrains.empty(); })) << "on the track";
    Game::Presentation::Trainyard::TrainyardTrain* train = controller->SpawnedTrains.front().Get();
    ASSERT_NE(train, nullptr);
    // The train is listed before its vehicles have loaded, hence a second wait. The distances
    // below are read from a complete train.
    ASSERT_TRUE(RunUntil([train] { return train->GetTrainVehicleObjects()->size() == 3u; }))
        << "the locomotive and two wagons, loaded";
    float previous = train->ConvoyData()->DistanceFromPathStart;
    float farthest = previous;
    bool moved = false;
    bool cameRound = false;
    // Coming round shows as a distance that falls after it has risen, for instance from 400 back
    // to 3. Asking for movement first keeps a drop at the very start from counting. The limit of
    // 6000 frames is 300 s of game time.
    for (int i = 0; i < 6000 && !cameRound; ++i) {
        RunFrame(0.05);
        const float now = train->ConvoyData()->DistanceFromPathStart;
        moved = moved || now > previous;
        cameRound = moved && now < previous;
        previous = now;
        farthest = std::max(farthest, now);
    }
    EXPECT_TRUE(moved) << "the train runs along the rails";
    EXPECT_TRUE(cameRound) << "at the loop point it starts again";
    // A path the finder gave up on would have no length: the train runs most of the line first.
    EXPECT_GT(farthest, Scenes::TrainTrackTestLength / 2.0F);
    ASSERT_EQ(controller->SpawnedTrains.size(), 1u);
    // The same object after the loop: the train is set back to the start of its path, unlike in
    // the region scene, where a copy takes its place.
    EXPECT_EQ(controller->SpawnedTrains.front().Get(), train) << "looped in place, not rebuilt";
    EXPECT_EQ(Exceptions(), "");
}

TEST_F(DeveloperToolsTest, ATapOnATestTrainOrbitsItsLeadingVehicleUntilATrainLeavesTheTrack) {
    using Game::Presentation::OrbitalCamera::OrbitalCameraBehaviour;
    Boot();
    Tap("DeveloperController/DeveloperButton");
    Tap("DeveloperPopup/Panel/TestTrackButton");
    ASSERT_TRUE(DriveUntil([] { return Engine::SceneManager::GetActiveScene().Name() == Scenes::TrainTrackTestSceneName; }));
    RunFrame();
    auto* controller = Engine::Object::FindObjectOfType<Game::Presentation::Debug::DebugTrainTrackController>();
    ASSERT_NE(controller, nullptr);
    Engine::SceneObject* camera = Engine::SceneObject::Find(Scenes::TestTrackCameraName);
    ASSERT_NE(camera, nullptr);
    auto* orbit = camera->GetComponent<OrbitalCameraBehaviour>();
    ASSERT_NE(orbit, nullptr);
    EXPECT_EQ(controller->TestTrackStation->OrbitalCamera.Get(), orbit);
    EXPECT_FALSE(orbit->Enabled()) << "off until a train is tapped";

    Tap(controller->_spawnButton->SceneObject());
    ASSERT_TRUE(RunUntil([controller] { return !controller->SpawnedTrains.empty(); }));
    Game::Presentation::Trainyard::TrainyardTrain* train = controller->SpawnedTrains.front().Get();
    // The click is sent once there is a leading vehicle, because that vehicle's transform is what
    // the camera is to orbit.
    ASSERT_TRUE(RunUntil([train] { return train->LeadingVehicleTransform() != nullptr; }));
    // A click the input manager takes as a selection (no drag between press and release).
    Engine::PointerEventData click;
    // Equal press and release positions make a drag of length 0. The same click is sent a second
    // time below.
    click.position = click.pressPosition = Engine::Vector2(900.0F, 600.0F);
    EXPECT_EQ(Engine::ExecutePointerClick(*train->SceneObject(), click), 1);
    EXPECT_TRUE(orbit->Enabled());
    EXPECT_EQ(orbit->GetTarget(), train->LeadingVehicleTransform()) << "the leading vehicle, not the train's root";
    // Half a second for the camera to take up its orbit. The tolerance of 2 units leaves room for
    // a target that keeps moving while the camera follows.
    RunFrames(10, 0.05);
    const Engine::Vector3 toTarget = orbit->GetTarget()->Position() - camera->Transform()->Position();
    EXPECT_NEAR(toTarget.Magnitude(), orbit->currentZoom, 2.0F) << "the camera circles the vehicle at its distance";

    // A drag is no selection: the orbit stays where it was.
    orbit->SetEnabled(false);
    Engine::PointerEventData drag;
    drag.pressPosition = Engine::Vector2(100.0F, 600.0F);
    drag.position = Engine::Vector2(900.0F, 600.0F);
    Engine::ExecutePointerClick(*train->SceneObject(), drag);
    EXPECT_FALSE(orbit->Enabled());

    // Without looping the train leaves at the end of the line, and the orbit goes with it.
    Engine::ExecutePointerClick(*train->SceneObject(), click);
    ASSERT_TRUE(orbit->Enabled());
    controller->_loopTrainsToggle->SetIsOn(false);
    // A Ref reads as null once its object is destroyed, which is how the wait notices that the
    // train has gone. The raw train pointer must not be used after that point.
    const Engine::Ref<Engine::SceneObject> trainObject(train->SceneObject());
    // More frames than RunUntil() allows: up to 8000 of 0.05 s, or 400 s, since the train has to
    // run to the end of the line.
    ASSERT_TRUE(Testing::PlayFramesUntil([&trainObject] { return !trainObject; }, [this](double dt) { RunFrame(dt); }, 8000, 0.05))
        << "removed at the end of the line";
    EXPECT_FALSE(orbit->Enabled());
    EXPECT_EQ(Exceptions(), "");
}

TEST_F(DeveloperToolsTest, TheTestTracksOwnCameraPansUnderADragOnItsCanvasAndTurnsWithItsKeys) {
    Boot();
    Tap("DeveloperController/DeveloperButton");
    Tap("DeveloperPopup/Panel/TestTrackButton");
    ASSERT_TRUE(DriveUntil([] { return Engine::SceneManager::GetActiveScene().Name() == Scenes::TrainTrackTestSceneName; }));
    RunFrame();
    // The developer menu stays open over the new scene and would take the drag instead of the
    // canvas. The check comes first because the button toggles: pressing it with the menu already
    // hidden would open it.
    if (Menu()->SceneObject()->ActiveSelf()) Tap("DeveloperController/DeveloperButton");
    Engine::SceneObject* camera = Engine::SceneObject::Find(Scenes::TestTrackCameraName);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(Engine::Camera::Main(), camera->GetComponent<Engine::Camera>());
    auto* control = camera->GetComponent<Game::Presentation::City::GridInput::CameraControl>();
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->EventTriggerInitialized());
    EXPECT_EQ(control->MainCanvas->SceneObject()->Name(), Scenes::TestTrackPanCanvasName);

    // A mouse drag to the right over the empty screen above the panel.
    const Engine::Vector2 from(800.0F, 700.0F);
    Engine::PointerEventData probe;
    probe.position = from;
    std::vector<Engine::RaycastResult> hits;
    // Asks the event system what a press at this point would hit. If something other than the pan
    // area were on top, the drag below would test the wrong object, so this fails first and says
    // why.
    Engine::EventSystem::RaycastAll(probe, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->Name(), "PanArea");
    const Engine::Vector3 start = camera->Transform()->Position();
    Engine::Input::SetMousePosition(from);
    // A frame with the pointer at rest comes before the press, so the jump to the start position
    // is not part of the drag.
    RunFrame(0.05);
    Engine::Input::PressMouseButton(0);
    RunFrame(0.05);
    // Ten steps of 20 pixels, a frame each, make a drag of 200 pixels to the right. One single
    // jump would not show that the camera follows a moving pointer.
    for (int i = 1; i <= 10; ++i) {
        Engine::Input::SetMousePosition(from + Engine::Vector2(20.0F * static_cast<float>(i), 0.0F));
        RunFrame(0.05);
    }
    Engine::Input::ReleaseMouseButton(0);
    RunFrame(0.05);
    const Engine::Vector3 panned = camera->Transform()->Position();
    EXPECT_LT(panned.x, start.x - 0.5F) << "the ground follows the pointer: the camera goes left";
    EXPECT_NEAR(panned.y, start.y, 1e-3F) << "along the ground";
    EXPECT_TRUE(control->_didCameraMove);

    const float heading = camera->Transform()->EulerAngles().y;
    // The key is held for 20 frames of 0.05 s, so one second, and turns the camera by 20 degrees.
    // The position is compared afterwards because the turn must be on the spot.
    Engine::Input::SetKeyHeld(Engine::KeyCode::Z, true);
    RunFrames(20, 0.05);
    Engine::Input::SetKeyHeld(Engine::KeyCode::Z, false);
    EXPECT_NEAR(camera->Transform()->EulerAngles().y, heading + 20.0F, 0.05F);
    EXPECT_NEAR(Engine::Vector3::Distance(camera->Transform()->Position(), panned), 0.0F, 1e-3F);
}

TEST_F(DeveloperToolsTest, TheTestDepotListsEveryTrainOfTheDefinitionsAndAClickAsksTheShowRoomForIt) {
    using Game::Presentation::Trainyard::DepotEvents;
    Boot();
    // Collects what each opened depot was asked to show, in order. A prefix tells the two kinds
    // apart, so a locomotive and a passenger train with the same id cannot be mixed up.
    std::vector<std::string> opened;
    // Registered before the scene is opened, so opens sent while it starts are recorded too. The
    // later check for exactly two entries therefore also says that the scene opens nothing by
    // itself.
    Presentation().EventAggregator()->Register<DepotEvents::DepotOpenedEvent>(
        Quarrowe::Common::EventHandler<DepotEvents::DepotOpenedEvent>::FromCallable([&opened](const auto& event) {
            // The event carries one of two definitions. A missing locomotive means a passenger
            // train, whose definition must then be set.
            opened.push_back(event->LocomotiveDefinition ? "loco:" + event->LocomotiveDefinition->IdRaw
                                                         : "passenger:" + event->PassengerTrainDefinition->IdRaw);
        }));
    int hudHidden = 0;
    Presentation().EventAggregator()->Register<Game::Presentation::HUDStateChanged>(
        Quarrowe::Common::EventHandler<Game::Presentation::HUDStateChanged>::FromCallable([&hudHidden](const auto& event) {
            if (event.State == Game::Presentation::HUDState::HideEverythingImmediately) ++hudHidden;
        }));
    Tap("DeveloperController/DeveloperButton");
    Tap("DeveloperPopup/Panel/TestDepotButton");
    ASSERT_TRUE(DriveUntil([] { return Engine::SceneManager::GetActiveScene().Name() == Scenes::TestDepotSceneName; }));
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("UIScene").IsLoaded()) << "in place of the game's UI";
    auto* screens = Presentation().Screens();
    ASSERT_TRUE(RunUntil([screens] { return screens->ActiveScreen() == Game::Presentation::Managers::ScreenEnum::DebugDepot; }))
        << "a second after the scene starts" << Troubles();
    auto* hud = Engine::Object::FindObjectOfType<Game::Presentation::Debug::DebugDepotHUDController>();
    ASSERT_NE(hud, nullptr);
    RunFrame();
    auto& definitions = *Presentation().Services().Definitions;
    std::vector<std::string> expected;
    // Built in the order the list has to show: the locomotives, then the passenger trains. The
    // first and last entries are then compared with what the first and last rows ask for.
    for (const auto& row : *definitions.Get<Definitions::LocomotiveDefinition>()) expected.push_back("loco:" + row->IdRaw);
    for (const auto& row : *definitions.Get<Definitions::PassengerTrainDefinition>())
        expected.push_back("passenger:" + row->IdRaw);
    Engine::Transform* list = hud->_testTrainsContent.Get();
    ASSERT_EQ(list->ChildCount(), static_cast<int>(expected.size())) << "locomotives first, then passenger trains";
    // A locomotive row, then the last (a passenger train when there is one): each asks for its own.
    Tap(list->GetChild(0)->SceneObject()->Transform()->GetChild(0)->SceneObject());
    // The button is the first child of its row, hence the step through GetChild(0). The two taps
    // follow closely, so the second train is asked for while the first may still be loading.
    Tap(list->GetChild(list->ChildCount() - 1)->SceneObject()->Transform()->GetChild(0)->SceneObject());
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], expected.front());
    EXPECT_EQ(opened[1], expected.back());
    auto* showRoom = Engine::Object::FindObjectOfType<Game::Presentation::Trainyard::Depot::DepotTrainSpawner>();
    ASSERT_NE(showRoom, nullptr);
    // Puts the show-room's kind and id together the way the expected entries are written, and
    // waits, since the train has to load before it is shown.
    EXPECT_TRUE(RunUntil([&] { return expected.back() == (showRoom->IsPassenger() ? "passenger:" : "loco:") + showRoom->ShownDefinitionId(); }))
        << "the last row's train replaced the first's in the show-room";
    // The list button hides the list and shows it again.
    Tap(hud->_trainListShowButton->SceneObject());
    // The check covers the parents as well, so it holds whether the button hides the list itself
    // or something it lies in.
    EXPECT_FALSE(list->SceneObject()->ActiveInHierarchy());
    Tap(hud->_trainListShowButton->SceneObject());
    EXPECT_TRUE(list->SceneObject()->ActiveInHierarchy());
    EXPECT_TRUE(RunUntil([&hudHidden] { return hudHidden > 0; })) << "the HUD goes a few seconds after the list starts";
    EXPECT_EQ(Exceptions(), "");
    EXPECT_FALSE(log.Contains("was not found"));
}

// The cargo wagon tester from the menu: its wagon models and their cargos are offered, a row of
// four fills front to back under the load slider, and the next model starts empty.
TEST_F(DeveloperToolsTest, TheCargoWagonTesterOffersItsModelsAndFillsARowFrontToBack) {
    Boot();
    Tap("DeveloperController/DeveloperButton");
    Tap("DeveloperPopup/Panel/CargoWagonTesterButton");
    ASSERT_TRUE(DriveUntil([] { return Engine::SceneManager::GetActiveScene().Name() == Scenes::CargoWagonTesterSceneName; }));
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("UIScene").IsLoaded()) << "in place of the game's UI";
    auto* tester = Engine::Object::FindObjectOfType<Game::Presentation::Debug::CargoWagonTester>();
    ASSERT_NE(tester, nullptr);
    RunFrame();
    ASSERT_EQ(tester->Wagons().size(), 2u);
    ASSERT_EQ(tester->DropdownWagon->Options().size(), 2u);
    EXPECT_EQ(tester->DropdownWagon->Options()[0].text, "hopper_basic_1");
    EXPECT_EQ(tester->CargoMaterialIds(), std::vector<std::string>{"coal"});

    tester->WagonCountSlider->SetValue(4.0F);
    // The slider counts the whole row, and the first wagon is the tester's own, so 4 means three
    // additional copies.
    ASSERT_EQ(tester->AdditionalWagons().size(), 3u);
    // 0.6 of a row of four is 2.4 wagon loads, handed out from the front: 1, 1, 0.4 and 0. The
    // first wagon comes from Wagons() and the other three from AdditionalWagons(), in row order.
    tester->AnimationSlider->SetValue(0.6F);
    std::vector<float> loads{tester->Wagons()[0]->RelativeLoad()};
    for (const auto& copy : tester->AdditionalWagons()) loads.push_back(copy->RelativeLoad());
    ASSERT_EQ(loads.size(), 4u);
    EXPECT_FLOAT_EQ(loads[0], 1.0F);
    EXPECT_FLOAT_EQ(loads[1], 1.0F);
    EXPECT_NEAR(loads[2], 0.4F, 1e-5F);
    EXPECT_FLOAT_EQ(loads[3], 0.0F);

    Tap(tester->NextButtonWagon->SceneObject());
    EXPECT_EQ(tester->CurrentIndex(), 1);
    // The cargos belong to the chosen model, so the list changes with it: the first model offers
    // coal alone, the second coal and diesel.
    EXPECT_EQ(tester->CargoMaterialIds(), (std::vector<std::string>{"coal", "diesel"}));
    EXPECT_FLOAT_EQ(tester->RelativeLoad(), 0.0F) << "a new model starts empty";
    EXPECT_EQ(Exceptions(), "");
}

TEST_F(DeveloperToolsTest, TheRegionTestSceneStepsTheRegionsLocationsAndItsTrackRunsLoopTrainsOnTheRegionsRails) {
    namespace Debug = Game::Presentation::Debug;
    Boot();
    Tap("DeveloperController/DeveloperButton");
    Tap("DeveloperPopup/Panel/TestRegionButton");
    ASSERT_TRUE(DriveUntil([] { return Engine::SceneManager::GetActiveScene().Name() == Scenes::TestRegionSceneName; }));
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("WorldScene").IsLoaded()) << "in place of the game's world";
    // The developer menu stays over every scene until its button hides it.
    Tap("DeveloperController/DeveloperButton");
    RunFrame();
    auto* root = Engine::Object::FindObjectOfType<Debug::DebugRegionsManager>();
    ASSERT_NE(root, nullptr);
    auto* hud = root->DebugRegionHUDController.Get();
    auto* locations = root->DebugRegionLocationsManager.Get();
    auto* track = root->DebugRegionTrackManager.Get();
    EXPECT_EQ(root->RegionPanelContent->ChildCount(), 6) << "a button per region of the definitions";
    EXPECT_TRUE(hud->RegionDebugHUD->ActiveInHierarchy()) << "the location HUD first";
    EXPECT_FALSE(hud->TrainDebugHUD->ActiveInHierarchy());
    Engine::SceneObject* regionButton = nullptr;
    // The buttons are named after their region, and this picks region_3, whose two locations the
    // rows below are checked against.
    for (int i = 0; i < root->RegionPanelContent->ChildCount(); ++i) {
        Engine::SceneObject* child = root->RegionPanelContent->GetChild(i)->SceneObject();
        if (child->Name() == "region_3") regionButton = child;
    }
    ASSERT_NE(regionButton, nullptr);
    Tap(regionButton);
    // The rows come with the region, which loads over several frames. The rails and markers
    // checked below are read after this wait for the same reason.
    ASSERT_TRUE(RunUntil([locations] { return locations->HudLocations().size() == 2u; }))
        << "a row for each of the region's two locations once it has loaded";
    EXPECT_FALSE(root->RegionPanel->ActiveSelf()) << "the region list goes once a region is shown";
    ASSERT_NE(track->RailsManager.Get(), nullptr) << "the track hands its trains to the region's rails";
    EXPECT_EQ(locations->RailsManager(), track->RailsManager.Get());
    EXPECT_TRUE(track->RailsManager->SpawnedTrains().empty()) << "a developer region screen spawns no train itself";
    Debug::DebugRegionHUDLocation* row = locations->HudLocations().front().Get();
    Debug::DebugRegionLocation* location = row->RegionLocation();
    EXPECT_EQ(row->LocationNameText->Text(), "location_d");
    EXPECT_EQ(row->LocationVisualIndexText->Text(), "0");
    ASSERT_NE(location->Marker(), nullptr) << "the location's debug marker";
    EXPECT_EQ(location->Marker()->MarkerText->Text(), "<color=red>[0]</color> \n<color=#ff00ffff>location_d \n [0]</color>");
    // Remembered at stage 0, to show further down that raising the stage moves both the marker
    // origin and the rail point on to other entries.
    Engine::Transform* firstOrigin = location->MarkerOrigin.Get();
    Game::Model::Trainyard::RailPoint* firstStop = location->LocationRailpoint.Get();

    // Increase-all twice, then the row's increase: stage 3, shown by the row; the stage rail point
    // and marker origin stay at their last entries.
    Tap(locations->IncreaseAllVisualIndexButton->SceneObject());
    Tap(locations->IncreaseAllVisualIndexButton->SceneObject());
    EXPECT_EQ(row->LocationVisualIndexText->Text(), "2");
    Tap(row->LocationVisualIndexIncrease->SceneObject());
    // Two steps for all locations and one for this row: 0, 1, 2, 3. The row's own button has to
    // count on from the shared ones and not from a number of its own.
    EXPECT_EQ(location->CurrentVisualIndex, 3);
    EXPECT_EQ(row->LocationVisualIndexText->Text(), "3");
    EXPECT_NE(location->MarkerOrigin.Get(), firstOrigin);
    // Stage 3 uses the last origin in the list, so the stage may rise as far as or beyond the last
    // entry without the marker losing its place.
    EXPECT_EQ(location->MarkerOrigin.Get(), location->MarkerOrigins.back().Get());
    EXPECT_NE(location->LocationRailpoint.Get(), firstStop);
    ASSERT_NE(location->Marker(), nullptr);
    EXPECT_NE(location->Marker()->MarkerText->Text().find("[3]"), std::string::npos);
    EXPECT_FALSE(location->LocationRailpoint->LockedByBuildingLevel()) << "past the harbour's rail stage 2";
    Tap(locations->ResetAllVisualIndexButton->SceneObject());
    EXPECT_EQ(row->LocationVisualIndexText->Text(), "0");

    // With the build animation on, a row's increase hides the debug HUD for the camera's flight
    // and brings it back in its kind about five seconds later.
    locations->DoBuildAnimationsToggle->SetIsOn(true);
    Tap(row->LocationVisualIndexIncrease->SceneObject());
    EXPECT_EQ(location->CurrentVisualIndex, 1);
    EXPECT_FALSE(hud->RegionDebugHUD->ActiveSelf()) << "hidden during the flight";
    // 16 frames of 0.25 s are 4 s, with the HUD still hidden; 8 more make 6 s, with the HUD back.
    // The two checks thus put its return between 4 and 6 s.
    RunFrames(16, 0.25);
    EXPECT_FALSE(hud->RegionDebugHUD->ActiveSelf());
    RunFrames(8, 0.25);
    EXPECT_TRUE(hud->RegionDebugHUD->ActiveSelf()) << "back once the flight ended";
    locations->DoBuildAnimationsToggle->SetIsOn(false);

    // The train HUD: a locomotive and two wagons run the region's rails to their end, and with
    // looping on a fresh copy follows.
    Tap(hud->TrainSwitchButton->SceneObject());
    EXPECT_TRUE(hud->TrainDebugHUD->ActiveInHierarchy());
    EXPECT_FALSE(hud->RegionDebugHUD->ActiveInHierarchy());
    EXPECT_TRUE(hud->RegionSwitchButton->SceneObject()->ActiveSelf());
    ASSERT_FALSE(track->_locoDropdown->Options().empty()) << "the locomotives of the definitions";
    // Wagon count and speed are set before the spawn. Two wagons and the locomotive give the three
    // vehicles checked below, and the slider's 1.5 reaches the train as a maximum speed of 90.
    track->_wagonCountSlider->SetValue(2.0F);
    track->_trainSpeedSlider->SetValue(1.5F);
    Tap(track->_spawnButton->SceneObject());
    ASSERT_TRUE(RunUntil([track] { return !track->SpawnedTrains.empty(); })) << "on the region's rails";
    Game::Presentation::Region::RegionTrain* train = track->SpawnedTrains.front().Get();
    ASSERT_NE(train, nullptr);
    EXPECT_FLOAT_EQ(train->ConvoyData()->MaxSpeedExternal, 90.0F) << "the speed multiplier reaches the newest train";
    EXPECT_EQ(train->ConvoyData()->VehiclesAssetData.size(), 3u);
    float previous = train->ConvoyData()->DistanceFromPathStart;
    bool moved = false;
    bool replaced = false;
    for (int i = 0; i < 8000 && !replaced; ++i) {
        RunFrame(0.05);
        // The front of the list is compared with the old train before anything is read through
        // that pointer, because the old train is gone once it has left the rails. An empty list is
        // the gap between its removal and the copy, so the loop keeps running frames until one is
        // there.
        if (track->SpawnedTrains.empty() || track->SpawnedTrains.front().Get() != train) {
            replaced = !track->SpawnedTrains.empty();
            if (track->SpawnedTrains.empty()) continue;
            break;
        }
        const float now = train->ConvoyData()->DistanceFromPathStart;
        moved = moved || now > previous;
        previous = now;
    }
    EXPECT_TRUE(moved) << "the train runs along the region's rails";
    EXPECT_TRUE(replaced) << "at its end it goes and a fresh copy comes";
    EXPECT_EQ(Exceptions(), "");
}

TEST_F(DeveloperToolsTest, TheMenuJumpsToEachRegionAndMapPlaysAnyDialogueGroupAndTakesTheConsentsOfALayer) {
    Boot();
    Tap("DeveloperController/DeveloperButton");
    RunFrame();
    auto* presentation = &Application()->GetContext<Game::Presentation::PresentationContext>();
    auto* definitions = presentation->Services().Definitions;
    ASSERT_NE(definitions, nullptr);
    std::vector<std::string> regions;
    for (const auto& row : *definitions->Get<::Definitions::RegionDefinition>()) {
        // A region id can stand in several rows of the table. Each is kept once, at its first
        // place, which is also the order the buttons have to follow.
        if (std::find(regions.begin(), regions.end(), row->IdRaw) == regions.end()) regions.push_back(row->IdRaw);
    }
    // Reads the button texts of a panel in child order. Children without a button are passed over,
    // and a panel that does not exist gives an empty list, which then fails the comparison.
    const auto labels = [](const std::string& path) {
        std::vector<std::string> shown;
        Engine::SceneObject* row = Find(path);
        for (int i = 0; row != nullptr && i < row->Transform()->ChildCount(); ++i) {
            auto* button = row->Transform()->GetChild(i)->SceneObject()->GetComponent<Quarrowe::Common::UxLibrary::UXLibButton>();
            if (button != nullptr && button->Text) shown.push_back(button->Text->Text());
        }
        return shown;
    };
    EXPECT_EQ(labels("DeveloperPopup/Panel/RegionPanel"), regions) << "one button per distinct region id";
    std::vector<std::string> maps;
    // Unlike the regions, these are not reduced to distinct names: two eras with the same map
    // would give two buttons.
    for (const auto& row : *definitions->Get<::Definitions::EraDefinition>()) maps.push_back(row->MapAsset);
    EXPECT_EQ(labels("DeveloperPopup/Panel/GlobalMapPanel"), maps) << "one button per era row";

    Tap("DeveloperPopup/Panel/DialogSelector");
    ASSERT_TRUE(Find("DeveloperPopup/Panel/DialogSelectorWindow")->ActiveSelf());
    auto* dropdown = Find("DeveloperPopup/Panel/DialogSelectorWindow/DialogDropdown")->GetComponent<Engine::Dropdown>();
    ASSERT_FALSE(dropdown->Options().empty()) << "the speech groups of the definitions";
    const std::string group = dropdown->Options().front().text;
    std::size_t rows = 0;
    // The comparison adds 1 for each row of the group and 0 for the others, giving the number of
    // speeches the opened dialogue must carry.
    for (const auto& row : *definitions->Get<::Definitions::LocationSpeechDefinition>()) rows += row->GroupIdRaw == group;
    Tap("DeveloperPopup/Panel/DialogSelectorWindow/StartDialogButton");
    const auto opened = popups->OpenedWith<Game::Presentation::UI::Popups::DialoguePopupParameters>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().SpeechDefinitions.size(), rows) << "the rows of the selected group";
    EXPECT_TRUE(opened.front().ShowRegionOnEnd);
    EXPECT_FALSE(Menu()->SceneObject()->ActiveSelf()) << "starting a dialogue closes the menu";

    auto consent = std::make_shared<Platform::FakeConsentSdk>();
    // Installing returns the SDK that was there before. It is put back after the consent checks,
    // so the fake does not stay in for the tests that follow.
    const auto previous = Platform::ConsentSdk::Install(consent);
    Tap("DeveloperController/DeveloperButton");
    Tap("DeveloperPopup/Panel/ShowSecondLayer");
    ASSERT_EQ(consent->Calls().back(), "ShowSecondLayer");
    consent->Dismiss({{Platform::ConsentServiceConsent{}}});
    EXPECT_EQ(Application()->AppConfig().Consents().size(), 1u) << "the layer's answer replaces the consents held";
    Platform::ConsentSdk::Install(previous);

    // Drops the dialogue popup and everything else recorded so far, leaving the jump's own
    // requests in the list.
    popups->ClearRequests();
    // All the cloned buttons share this name and Find() takes the last match, so this presses the
    // last region's button. The menu was left open by the consent step, which the tap relies on.
    Tap("DeveloperPopup/Panel/RegionPanel/" + std::string("JumpButton(Clone)"));
    EXPECT_FALSE(Menu()->SceneObject()->ActiveSelf()) << "a jump closes the menu first";
    EXPECT_FALSE(popups->OpenedWith<Game::Presentation::ScreenTransitionPopupParameters>().empty())
        << "then the screen changes to the region behind the transition";
}

TEST_F(DeveloperToolsTest, TheImpersonationAsksTheConfiguredBackendOverItsTlsOnlyForAPositiveIdAndARefusalRestartsNothing) {
    ::setenv("CORVALE_PLAYER_TOOL_USER", "tester", 1);
    ::setenv("CORVALE_PLAYER_TOOL_PASSWORD", "secret", 1);
    Boot();
    Quarrowe::CorvaleApplication* before = Application();
    Tap("DeveloperController/DeveloperButton");
    auto* field = Find("DeveloperPopup/Panel/ImpersonatePid")->GetComponent<Engine::InputField>();
    // Filters the backend's recorded requests by path, as the game's own traffic is recorded there
    // too and goes on during the test.
    const auto impersonations = [this] {
        std::vector<TestBackend::RecordedRequest> found;
        for (const auto& request : Server().Requests()) {
            if (request.Path.find("/api/players/impersonate/") != std::string::npos) found.push_back(request);
        }
        return found;
    };
    // Empty, zero, negative and not a number: each must be turned away in the client. Settle()
    // gives a request that was wrongly sent time to reach the backend before the list is expected
    // to be empty.
    for (const char* id : {"", "0", "-3", "x7"}) {
        SCOPED_TRACE(id);
        field->SetText(id);
        Tap("DeveloperPopup/Panel/ImpersonateButton");
        Settle();
        EXPECT_TRUE(impersonations().empty()) << "nothing is sent";
    }
    field->SetText("7");
    Tap("DeveloperPopup/Panel/ImpersonateButton");
    ASSERT_TRUE(DriveUntil([&] { return !impersonations().empty(); }));
    // The wait above ends with the first request. Settling afterwards gives a second one the
    // chance to show up and fail the count of one.
    Settle();
    const auto sent = impersonations();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().Method, "POST");
    EXPECT_EQ(sent.front().Path, "/player-tool/api/players/impersonate/7") << "on the backend the client is configured for";
    EXPECT_EQ(sent.front().Header("Authorization").value_or(""), "Basic dGVzdGVyOnNlY3JldA==");
    EXPECT_EQ(sent.front().Header("Accept").value_or(""), Game::Debug::PlayerToolClient::AcceptMediaType);
    RunFrames(3);
    EXPECT_EQ(Application(), before) << "the backend's refusal restarts nothing";
    EXPECT_FALSE(Engine::Preferences::HasKey("impersonate_editor")) << "no link is stored";
}

TEST_F(DeveloperToolsTest, ASecondConnectWhileTheFirstRestoreWaitsRunsBesideIt) {
    // A device signed in to its platform's game service; the backend finds other progress under it
    // and answers the first restore late, so the second Connect comes while the first waits.
    Platform::GameCenterPlugin::Install(std::make_shared<Platform::TestGameCenterPlugin>());
    Server().SetRestoreResult("conflict", {{"Gems", 40}, {"Name", "Harbour Lines"}});
    // The delay holds for one request only: the first restore is answered half a second late, the
    // second straight away. Both are therefore under way at the same time.
    Server().SetFault("login_restore_url", TestBackend::Fault::Delay(0.5), 1);
    Boot();
    Tap("DeveloperController/DeveloperButton");
    // Popups from the boot are dropped, so the two counted below come from the two presses.
    popups->ClearRequests();
    Tap("DeveloperPopup/Panel/Connect");
    Tap("DeveloperPopup/Panel/Connect");
    using Restore = Game::Presentation::Popups::PlayerRestorePopupParameters;
    // The first answer is held at the backend, not on the game's clock: wait for it, not for frames.
    const bool both = DriveUntil([this] { return popups->OpenedWith<Restore>().size() == 2; });
    // Taken out before the assertion, which leaves the test when it fails; the fake would
    // otherwise stay installed for the next test.
    Platform::GameCenterPlugin::Install(nullptr);
    ASSERT_TRUE(both) << Troubles();
    // One request per press: the second press neither waits for the first nor replaces it.
    EXPECT_EQ(Server().RequestsTo("login_restore_url").size(), 2u);
    EXPECT_EQ(popups->OpenedWith<Game::Presentation::ServerErrorPopupParameters>().size(), 0u) << Troubles();
}

TEST_F(DeveloperToolsTest, TheOptionsButtonsAskForTheEnvironmentAndRewriteOrRemoveTheOverrideFile) {
    Boot();
    Quarrowe::CorvaleApplication* before = Application();
    Tap("DeveloperController/DeveloperButton");
    // Leaves just the popup asked for by the next tap in the list, so its count can be exact.
    popups->ClearRequests();
    Tap("DeveloperPopup/Panel/ConnectTo");
    const auto asked = popups->OpenedWith<Game::Presentation::UI::Popups::InputPopupParameters>();
    ASSERT_EQ(asked.size(), 1u) << "the input popup asks for the environment";
    EXPECT_EQ(asked.front().HeaderText, "Environment");
    EXPECT_EQ(Application(), before) << "nothing written until an entry comes back";
    // Deleting the file also prepares the next step: the button after it has to write a whole new
    // file, not change an existing one.
    Tap("DeveloperPopup/Panel/RemoveConfig");
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "config.xml")) << "the override file is deleted";
    EXPECT_EQ(Application(), before) << "removing the file restarts nothing";
    Tap("DeveloperPopup/Panel/WriteConnectToProdConfig");
    EXPECT_NE(ConfigText().find("<apiUrl>" + Server().DiscoveryUrl() + "</apiUrl>"), std::string::npos)
        << "the backend the client is configured for: " << ConfigText();
    ASSERT_TRUE(BootToTheGame()) << "and the application restarts on it";
    EXPECT_NE(Application(), before);
}

TEST_F(DeveloperToolsTest, TheOptionsSessionButtonsSwitchShadowsOpenTheRateBoxAndQueueTheBareLevelUp) {
    Boot();
    Tap("DeveloperController/DeveloperButton");
    popups->ClearRequests();
    // Sets a known start, as the toggle depends on the current value: from HardOnly to Disable
    // with the first press and back to HardOnly with the second.
    Engine::QualitySettings::SetShadows(Engine::ShadowQuality::HardOnly);
    Tap("DeveloperPopup/Panel/ToggleShadows");
    EXPECT_EQ(Engine::QualitySettings::Shadows(), Engine::ShadowQuality::Disable);
    Tap("DeveloperPopup/Panel/ToggleShadows");
    EXPECT_EQ(Engine::QualitySettings::Shadows(), Engine::ShadowQuality::HardOnly);
    Tap("DeveloperPopup/Panel/OpenRateBox");
    EXPECT_EQ(popups->OpenedWith<Game::Presentation::UI::Popups::RateBoxPopupParameters>().size(), 1u);
    // Commands travel in collections, so every collection received is opened and its entries are
    // counted by name. An entry without a name counts as an empty string and does not match.
    const auto levelUps = [this] {
        std::size_t count = 0;
        for (const auto& collection : Server().Commands().Received("command_processing_collection"))
            for (const auto& command : collection.value("Commands", nlohmann::ordered_json::array()))
                if (command.value("Command", std::string()) == "Player:LevelUp") ++count;
        return count;
    };
    // Whatever its name says, this button queues a Player:LevelUp command. The wait runs game
    // time, since the command goes out with the next collection and not at the tap.
    Tap("DeveloperPopup/Panel/DebugCrash");
    EXPECT_TRUE(RunUntil([&] { return levelUps() == 1; })) << "queued, and sent with the next collection";
    // The rest only act on what this platform has: none of them may throw or restart.
    Quarrowe::CorvaleApplication* before = Application();
    for (const char* name : {"ClearEngineCache", "TestImageDownload", "CreateParticleSystemToLocalTransform",
                             "CreateParticleSystemToVfxCanvas", "RequestAuthorization", "ScheduleNotifications",
                             "CheckForUpdate", "ConnectSilent"})
        Tap(std::string("DeveloperPopup/Panel/") + name);
    RunFrames(3);
    EXPECT_EQ(Application(), before);
    // The two particle tests made the shipped effect, under the target image and on the overlay.
    auto* vfx = Presentation().VfxManager();
    ASSERT_NE(vfx, nullptr);
    EXPECT_EQ(vfx->HeldCount(), 2u);
    std::vector<std::string> parents;
    for (auto* effect : Engine::Object::FindObjectsOfType<Engine::ParticleSystem>()) {
        // The scenes hold other particle systems as well. The name picks the shipped effect, and
        // IsHeld() limits it to those the manager made and still keeps.
        if (!effect->SceneObject()->Name().starts_with("Factory_Glow_Particle") || !vfx->IsHeld(effect)) continue;
        parents.push_back(effect->Transform()->Parent()->SceneObject()->Name());
    }
    // The search promises no order, so the names are sorted before they are compared.
    std::sort(parents.begin(), parents.end());
    EXPECT_EQ(parents, (std::vector<std::string>{"DebugTargetImage", "VfxOverlayCanvas"}));
    // The material test flies a material of its list, never "5", with its amount logged.
    Tap("DeveloperPopup/Panel/TestMaterialAnimations");
    EXPECT_TRUE(log.Contains("Id: ")) << "the drawn material and amount are logged";
    // The material is drawn at random, so a single draw could miss the excluded one by luck; the
    // draw is repeated 40 times.
    for (int i = 0; i < 40; ++i) EXPECT_NE(Engine::Object::FindObjectOfType<Game::Debug::DebugOptions>(true)->TestMaterialAnimations(), "5");
}

TEST_F(DeveloperToolsTest, AReleaseBuildHasNoDeveloperToolsAndRefusesEveryEntryPoint) {
    // SetUp() has switched development mode on, so both flags are cleared here. It must happen
    // before Boot(), because the tools are left out while the game starts.
    TestSupport::SetDevelopmentBuild(false);
    Engine::Application::SetIsDevelopmentBuild(false);
    Boot();
    EXPECT_EQ(Engine::SceneObject::Find("DeveloperTools"), nullptr) << "no developer canvas";
    EXPECT_EQ(Engine::Object::FindObjectOfType<DeveloperControllerBehaviour>(true), nullptr);
    EXPECT_EQ(Engine::Object::FindObjectOfType<DeveloperPopup>(true), nullptr);
    // Kept to show that the two refused calls below leave the file exactly as it was, beyond
    // returning false.
    const std::string config = ConfigText();
    EXPECT_FALSE(Game::Debug::SwitchEnvHelper::ConnectToProd());
    EXPECT_FALSE(DeveloperPopup::WriteConfigXml("cdnUrl", "https://elsewhere/"));
    EXPECT_EQ(ConfigText(), config);
    bool answered = false;
    // Waits for the call to finish before looking at the flag, so a late answer would be caught.
    // The refusal ends the call without running the callback.
    Await(Game::Debug::PlayerToolClient::Impersonate(
        7, Game::Debug::PlayerToolClient::Env::DEV, [&answered](const auto&) { answered = true; }));
    EXPECT_FALSE(answered);
    // The test scenes: the loader refuses, and the test track's scene loaded anyway is empty.
    Engine::SceneObject* loader = Engine::SceneObject::Create("Loader");
    // There is no menu in this build, so the loader is put on an object made by hand and called
    // directly. Its refusal has to come from the loader itself and not from a missing button.
    loader->AddComponent<Game::Debug::DebugScenes>()->LoadScene(Scenes::TrainTrackTestSceneName);
    RunFrames(3);
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName(Scenes::TrainTrackTestSceneName).IsLoaded());
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName("UIScene").IsLoaded()) << "the game's scenes stay";
    // Goes round the loader and loads the scene by its path, added to the game's scenes. The scene
    // then has to come up without its controller, and the region test scene below is held to the
    // same.
    Engine::SceneManager::LoadScene(Scenes::TrainTrackTestScenePath, Engine::LoadSceneMode::Additive);
    RunFrames(3);
    EXPECT_EQ(Engine::Object::FindObjectOfType<Game::Presentation::Debug::DebugTrainTrackController>(true), nullptr);
    Engine::SceneManager::LoadScene(Scenes::TestRegionScenePath, Engine::LoadSceneMode::Additive);
    RunFrames(3);
    EXPECT_EQ(Engine::Object::FindObjectOfType<Game::Presentation::Debug::DebugRegionsManager>(true), nullptr);
    // A controller made anyway hides itself and wires nothing.
    Engine::SceneObject* object = Engine::SceneObject::Create("Stray");
    // SetUp() has cleared the controller's static state and no controller came with the boot, so
    // the object is switched off because of the build and not because another controller exists.
    object->AddComponent<DeveloperControllerBehaviour>();
    EXPECT_FALSE(object->ActiveSelf());
}

} // namespace
} // namespace Content
