/*
 * Tests the managers and screens of the game's scenes in an engine without the full client boot:
 * the fixture loads the application scene, and most tests then add the game, UI and world scenes
 * on top. A test asks the screen manager for a screen, runs frames so that the queued switch
 * happens, and reads the result from the two screen containers and from the events the recorder
 * caught on the event bus. Popups go to a recording manager, and small doubles replace the
 * transition handler, its lock, the navigator and the input manager, so a test can hold back or
 * drive one step at a time. The loading and switching helpers clear the recorder when they end, so
 * the events counted later come from the test's own steps. Tests that skip the scene loading do so
 * to see a manager without its behaviour or because they need only the context.
 */
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <algorithm>

#include <gtest/gtest.h>

#include "Content/ContentRegistry.h"
#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Scripts/Game/Presentation/Camera/WorldConfiguration.h"
#include "Scripts/Game/Presentation/WorldCamera/MouseDragDetector.h"
#include "Scripts/CV2Application/Presentation/Preloader.h"
#include "Engine/ParticleSystem.h"
#include "Platform/FpsMonitor.h"
#include "Scripts/Game/Presentation/Managers/Grayscale/GrayscaleManager.h"
#include "Scripts/Game/Presentation/Managers/Grayscale/SharedMaterialManager.h"
#include "Scripts/Game/Presentation/Managers/Quality/AutoQualitySelectorBehaviour.h"
#include "Scripts/Game/Presentation/Utils/AdditionalLightsController.h"
#include "Content/Scenes/WorldScreenScenes.h"
#include "Engine/QualitySettings.h"
#include "Engine/RenderPipeline.h"
#include "Scripts/Game/Presentation/Managers/Quality/FpsManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/Quality/InitialQualitySelectorBehaviour.h"
#include "Scripts/Game/Presentation/Managers/PoolManager.h"
#include "Scripts/Game/Presentation/Managers/RenderTexture/RenderTextureManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenEvents.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/Managers/Vfx/VfxCanvasBehaviour.h"
#include "Scripts/Game/Presentation/Managers/Vfx/VfxManager.h"
#include "Scripts/Game/Presentation/Popups/ScreenTransitionPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/ServerErrorPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Screens/RegionScreenBehaviour.h"
#include "Scripts/Game/Presentation/Screens/ScreensBaseBehaviour.h"
#include "Scripts/Game/Presentation/Screens/DefaultScreenTransitionHandler.h"
#include "Scripts/Game/Presentation/Screens/UIScreenBehaviour.h"
#include "Scripts/Game/Presentation/Train/TrainInstanceBehaviour.h"
#include "Engine/Instantiate.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/PointerEvents.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Content {
namespace {

using Game::Behaviour::OnScreenChangedAndLoadedEvent;
using Game::Behaviour::OnScreenChangedEvent;
using Game::Presentation::PresentationContext;
using Game::Presentation::Managers::ScreenEnum;
using Game::Presentation::Managers::ScreenManager;
using Quarrowe::Common::Popups::PopupOptions;
namespace Screens = Game::Presentation::Screens;

using RecordingPopups = Quarrowe::Common::Popups::RecordingPopupManager;

// Makes a translated text differ from its key: "GUI_TRANSITION" comes back as "[GUI_TRANSITION]",
// so a text that skipped translation is noticed.
class BracketLocalization final : public Quarrowe::Common::Localization::ILocalizationProvider {
public:
    std::string Translate(std::string_view key) const override { return "[" + std::string(key) + "]"; }
};

// Change events are kept whole because tests read their from and to screens, while loaded events
// are only counted. The event bus holds handlers bound to this object's address, so it is cleared
// by assigning an empty value and must not be replaced or moved while they are registered.
struct ScreenEventsRecorder {
    void OnChanged(OnScreenChangedEvent evt) { changes.push_back(evt); }
    void OnLoaded(OnScreenChangedAndLoadedEvent) { ++loaded; }
    std::vector<OnScreenChangedEvent> changes;
    int loaded = 0;
};

// A handler that only collects what the screen manager attaches, for the test to drive.
class ScriptedTransition final : public Screens::IScreenTransitionHandler {
public:
    // A later check replaces an earlier one, whereas actions are gathered in lists. Nothing
    // attached here runs by itself.
    void WaitUntil(Screens::CheckProgress checkProgress) override { check = std::move(checkProgress); }
    void AddTransitionLock(std::shared_ptr<Game::Presentation::Managers::ILock> transitionLock) override {
        lock = std::move(transitionLock);
    }
    void AddTransitionAction(std::function<void()> action) override { transition.push_back(std::move(action)); }
    void AddAfterTransitionAction(std::function<void()> action) override { after.push_back(std::move(action)); }

    // What one call of the check gave back. Progress starts at -1, outside the range a check
    // reports, so a check that forgot to set it fails a lower bound such as 0.1.
    struct Poll {
        bool done = false;
        std::string label;
        float progress = -1.0F;
        bool isError = false;
        std::string errorText;
    };
    // Calls the attached check once, as a real handler would in a frame. A check must have been
    // attached, which is why the tests assert on it before the first call.
    Poll RunCheck() {
        Poll poll;
        poll.done = check(poll.label, poll.progress, poll.isError, poll.errorText);
        return poll;
    }

    Screens::CheckProgress check;
    std::shared_ptr<Game::Presentation::Managers::ILock> lock;
    std::vector<std::function<void()>> transition;
    std::vector<std::function<void()>> after;
};

// A lock its owner holds and releases; counts how often the handler asked it to lock.
struct HeldLock final : Game::Presentation::Managers::ILock {
    bool IsLocked() const override { return locked; }
    bool WasLocked() const override { return wasLocked; }
    // Sets both flags, while a release clears only the first. A lock that isn't locked but was
    // locked has therefore been released, and one with neither flag set was never taken.
    void Lock() override {
        ++lockCalls;
        locked = wasLocked = true;
    }
    // Public so that a test can play the owner: writing false here is the release.
    bool locked = false;
    bool wasLocked = false;
    int lockCalls = 0;
};

// Takes the place of the screen navigator and goes nowhere, so a click can be judged by the calls
// it caused without a real change of screen.
struct RecordingNavigator final : Game::Presentation::Managers::IScreenNavigatorManager {
    void NavigateToStation(std::function<void()> onFinish) override {
        // Notes only whether a callback came along and never runs it.
        stationCalls.push_back(static_cast<bool>(onFinish));
    }
    void NavigateToDepot(Game::Presentation::Popups::LocomotiveDetailPopupParameters, std::function<void()>,
                         std::function<void()>, bool) override {
        ++depotCalls;
    }
    void NavigateToCurrentEraMap() override {}
    void NavigateToRegion(const Game::Model::Identifiers::RegionId&, bool, bool, std::optional<int>) override {}
    // Per station request: whether it came with a callback.
    std::vector<bool> stationCalls;
    int depotCalls = 0;
};

// Answers the question of whether a world object may be selected with a value the test sets, and
// keeps the position of each question.
struct ScriptedInput final : Game::Presentation::Managers::IInputManager {
    bool IsWorldObjectSelectable(const Engine::PointerEventData& eventData) const override {
        asked.push_back(eventData.position);
        return selectable;
    }
    bool IsInteractionFilterActive() const override { return false; }
    bool selectable = true;
    // Mutable because the question is a const method and still has to be recorded.
    mutable std::vector<Engine::Vector2> asked;
};

// A remote screen's parameters without the transition popup.
class PlainRemoteParameters final : public Screens::RemoteScreenInitParameters {};

// Registered by the fixture with one plain object as its content, so a remote screen can be loaded
// without any shipped region scene.
constexpr const char* RegionScenePath = "Assets/Scenes/TestRegion.scene";

// The boot scene with its application, then the game scene and the two game scenes by path, as
// the boot loads them.
class GameScenesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // The engine's own set-up comes first, as the scenes registered and loaded below need it.
        EngineTest::SetUp();
        RegisterAll();
        Engine::SceneManager::RegisterScene(RegionScenePath,
                                            [](Engine::Scene) { Engine::SceneObject::Create("RegionContent"); });
        Engine::SceneManager::LoadScene("AppScene");
        // Two frames let the boot scene's application start and publish the context that is read
        // next.
        RunFrames(2);
        context = Quarrowe::Common::NuvoEngineBehavior<PresentationContext>::Context();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use the
        // context without checking it again.
        ASSERT_NE(context, nullptr);
        // From here on a requested popup is stored with its parameters and can be inspected.
        context->SetNewPopups(popups);
        auto* bus = context->EventAggregator();
        // The handler keeps the address of the fixture's recorder, which is why clearing it later
        // assigns to the same object.
        bus->Register<OnScreenChangedEvent>(Quarrowe::Common::MakeHandler<&ScreenEventsRecorder::OnChanged>(&recorder));
        bus->Register<OnScreenChangedAndLoadedEvent>(
            Quarrowe::Common::MakeHandler<&ScreenEventsRecorder::OnLoaded>(&recorder));
    }

    // Loads additively so that the boot scene and its application stay alive. The loads are
    // asynchronous, and three frames let them finish and the new objects start.
    void LoadGameScenes() {
        Engine::SceneManager::LoadSceneAsync("GameScene", Engine::LoadSceneMode::Additive);
        Engine::SceneManager::LoadSceneAsync(UIScenePath, Engine::LoadSceneMode::Additive);
        Engine::SceneManager::LoadSceneAsync(WorldScenePath, Engine::LoadSceneMode::Additive);
        RunFrames(3);
        // Drops whatever the loading raised, so a test counts only events from its own steps.
        recorder = {};
    }

    ScreenManager& Screens() { return *context->Screens(); }
    template <class T>
    T* Container() {
        // Gives the object only when there is exactly one. None and several both give null, so a
        // test that asserts on the result also proves there is no duplicate.
        auto found = Engine::Object::FindObjectsOfType<T>();
        return found.size() == 1 ? found[0] : nullptr;
    }
    // Each container's shown screen type.
    std::vector<ScreenEnum> Shown() {
        // The UI container comes first and the world container second. One that is missing or has
        // no active screen is left out, so a list shorter than two entries means that a half shows
        // nothing.
        std::vector<ScreenEnum> shown;
        for (Screens::ScreensBaseBehaviour* container :
             {static_cast<Screens::ScreensBaseBehaviour*>(Container<Screens::UiScreensBehaviour>()),
              static_cast<Screens::ScreensBaseBehaviour*>(Container<Screens::WorldScreensBehaviour>())}) {
            Screens::ScreenBaseBehaviour* screen = nullptr;
            if (container != nullptr && container->TryGetActiveScreen(screen)) shown.push_back(screen->ScreenType);
        }
        return shown;
    }
    // Goes to a screen as preparation: three frames cover the switch and the loading, and the
    // events of both are forgotten. The braces hold one null entry, meaning a switch without
    // parameters; an empty list would be refused.
    void Switch(ScreenEnum screen) {
        Screens().ShowScreen(screen, {nullptr});
        RunFrames(3);
        recorder = {};
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    PresentationContext* context = nullptr;
    std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
    ScreenEventsRecorder recorder;
};

TEST_F(GameScenesTest, TheGameSceneHoldsEveryManagerBehaviourWithTheScreenManagersFirst) {
    LoadGameScenes();
    Engine::Scene game = Engine::SceneManager::GetSceneByName("GameScene");
    ASSERT_TRUE(game.IsValid());
    // The 41 manager behaviours and the seven other objects named below add up to the 48 roots
    // expected.
    const auto roots = game.GetRootSceneObjects();
    // The 41 behaviours of managers that take one (the HUD's is on the UI scene's HUD canvas), the
    // building routing's frame component, the quality components' object, the UI event system, the
    // city's spawner, the ambient roads around the station, the tutorial's canvas and the camera
    // flights' input blocker. The trainyard station with its depots' trains, crate platforms and
    // cargo cranes stands in the world scene, as the station screen's world.
    ASSERT_EQ(roots.size(), 48u);
    EXPECT_NE(roots.front()->GetComponent<Game::Presentation::Managers::ScreenManagerBehaviour>(), nullptr);
    // Every manager that takes a behaviour holds the one of this scene.
    int withBehaviour = 0;
    // Walks the context's managers and not the scene's objects, so a manager whose behaviour was
    // left out of the scene is found by name.
    for (std::size_t i = 0; i < context->ManagerCount(); ++i) {
        SCOPED_TRACE(std::string(context->ManagerEntryAt(i).ClassName));
        const auto& manager = context->ManagerAt(i);
        if (!manager.TakesBehaviour()) continue;
        ++withBehaviour;
        ASSERT_NE(manager.RegisteredBehaviour(), nullptr);
        // The one exception: the HUD's behaviour lives in the UI scene and is compared with that
        // scene instead.
        const bool onTheHud = std::string(context->ManagerEntryAt(i).ClassName) == "HUDManager";
        EXPECT_EQ(manager.RegisteredBehaviour()->SceneObject()->Scene(),
                  onTheHud ? Engine::SceneManager::GetSceneByPath(UIScenePath) : game);
    }
    // The game scene's 41 and the HUD's one. The fixed number also catches a manager that no
    // longer takes a behaviour, which the loop would just skip.
    EXPECT_EQ(withBehaviour, 42);
    EXPECT_NE(Screens().ActiveBehaviour(), nullptr);
    // The input manager's behaviour found the game's UI input module.
    ASSERT_NE(context->Input()->ActiveBehaviour(), nullptr);
    // Without the input module the behaviour would be registered and yet have no source of UI
    // input.
    EXPECT_NE(context->Input()->ActiveBehaviour()->InputModule(), nullptr);
    EXPECT_FALSE(log.Contains("Failed to register behaviour"));
    EXPECT_TRUE(Engine::SceneManager::IsSceneLoaded(UIScenePath));
    EXPECT_TRUE(Engine::SceneManager::IsSceneLoaded(WorldScenePath));
}

TEST_F(GameScenesTest, TheWorldConfigurationHoldsTheWorldCameraUntilItIsDestroyed) {
    LoadGameScenes();
    Engine::Scene world = Engine::SceneManager::GetSceneByPath(WorldScenePath);
    Game::Presentation::Camera::WorldConfiguration* configuration = nullptr;
    for (Engine::SceneObject* root : world.GetRootSceneObjects()) {
        // Searches the root objects only, so the configuration has to stay at the top level of the
        // world scene.
        if (auto* found = root->GetComponent<Game::Presentation::Camera::WorldConfiguration>()) configuration = found;
    }
    ASSERT_NE(configuration, nullptr);
    Game::Presentation::Camera::WorldCamera* camera = configuration->WorldCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->SceneObject()->Transform()->Parent(), configuration->SceneObject()->Transform());

    // The camera's drag detector stores itself in the context when it starts; the context forgets
    // a destroyed one.
    auto* detector = camera->SceneObject()->GetComponent<Game::Presentation::Camera::MouseDragDetector>();
    // Fatal, because comparing a missing detector with an empty context entry would pass and prove
    // nothing.
    ASSERT_NE(detector, nullptr);
    EXPECT_EQ(context->MouseDragDetector(), detector);

    // The destruction takes effect with the frame that follows, so both references are read only
    // after it. The local camera and detector pointers must not be followed from here on.
    Engine::Object::Destroy(camera->SceneObject());
    RunFrame();
    EXPECT_EQ(configuration->WorldCamera(), nullptr);
    EXPECT_EQ(context->MouseDragDetector(), nullptr);
}

TEST_F(GameScenesTest, TheGameSceneSetsUpTheGreyPassesAndTheSharedMaterials) {
    LoadGameScenes();
    // The value is a mask and not a layer number: 1 << 8 is 256, which is layer 8 alone.
    EXPECT_EQ(context->GrayscaleManager()->NonGrayscaleLayer(), 1 << 8);
    // The set-up reports a missing part only in the log, so the absence of those messages is part
    // of the check.
    EXPECT_FALSE(log.Contains("is missing"));
    EXPECT_FALSE(log.Contains("GrayscaleRendererFeature is null"));
    EXPECT_NE(context->SharedMaterials()->GrayscaleUIMaterial(), nullptr);
}

TEST_F(GameScenesTest, TheGameSceneSamplesTheFrameRateNextToTheQualitySelectors) {
    LoadGameScenes();
    // A null here would also mean that the scenes hold more than one sampler.
    auto* sampler = Container<Game::Presentation::Managers::FpsManagerBehaviour>();
    ASSERT_NE(sampler, nullptr);
    Engine::SceneObject* object = sampler->SceneObject();
    // The fixture has several scenes loaded at once, so finding the component doesn't yet tell
    // which of them owns it.
    EXPECT_EQ(object->Scene(), Engine::SceneManager::GetSceneByName("GameScene"));
    // The sampler reads the monitor of its own object.
    EXPECT_NE(object->GetComponent<Platform::FpsMonitor>(), nullptr);
    EXPECT_NE(object->GetComponent<Game::Presentation::Managers::InitialQualitySelectorBehaviour>(), nullptr);
    auto* automatic = object->GetComponent<Game::Presentation::Managers::AutoQualitySelectorBehaviour>();
    ASSERT_NE(automatic, nullptr);
    EXPECT_EQ(automatic->LastHint(), "hint_trainyard");
}

// The game scene's lights controller: a depot scene loaded gives the medium and high levels three
// additional lights per object, its unloading one again.
TEST_F(GameScenesTest, TheGameSceneGivesDepotScenesMoreLightsPerObject) {
    LoadGameScenes();
    auto* controller = Game::Presentation::AdditionalLightsController::Instance();
    ASSERT_NE(controller, nullptr);
    // Fetches a quality level's pipeline asset anew at each call; level 1 is compared with the
    // controller's medium asset and level 2 with its high one. Null means that the level has no
    // asset or one of another kind.
    const auto pipeline = [](int level) {
        return std::dynamic_pointer_cast<Engine::UniversalRenderPipelineAsset>(Engine::QualitySettings::GetRenderPipelineAssetAt(level));
    };
    ASSERT_NE(pipeline(1), nullptr);
    EXPECT_EQ(controller->mediumPipelineAsset, pipeline(1));
    EXPECT_EQ(controller->highPipelineAsset, pipeline(2));
    Engine::SceneManager::LoadSceneAsync(Scenes::ScenePathOf(Scenes::DepotSceneName), Engine::LoadSceneMode::Additive);
    // The load is asynchronous, so the controller can react only after some frames; the same holds
    // for the unloading below.
    RunFrames(3);
    EXPECT_TRUE(controller->IsDepotSceneActive());
    EXPECT_EQ(pipeline(1)->MaxAdditionalLightsCount(), 3);
    EXPECT_EQ(pipeline(2)->MaxAdditionalLightsCount(), 3);
    Engine::SceneManager::UnloadSceneAsync(Scenes::DepotSceneName);
    RunFrames(3);
    EXPECT_FALSE(controller->IsDepotSceneActive());
    // Back to one light after the unloading, so a visit to a depot leaves no lasting change in
    // assets the whole game shares.
    EXPECT_EQ(pipeline(1)->MaxAdditionalLightsCount(), 1);
    EXPECT_EQ(pipeline(2)->MaxAdditionalLightsCount(), 1);
}

TEST_F(GameScenesTest, TheUISceneHoldsTheOverlayCanvasOfTheVisualEffects) {
    auto* vfx = context->VfxManager();
    ASSERT_NE(vfx, nullptr);
    auto* effect = Engine::SceneObject::Create("Glow")->AddComponent<Engine::ParticleSystem>();
    // The template is found by the name of its object, so "Glow" here and in the calls below must
    // match.
    vfx->VfxTemplates().emplace_back(effect);
    // Before the UI scene is loaded there is no overlay canvas to put the effect on. The same call
    // succeeds further down, which shows that the canvas was all it lacked.
    EXPECT_THROW(vfx->CreateVfxOverlay({1.0F, 2.0F}, "Glow", 0.0F), System::NullReferenceException);
    LoadGameScenes();
    auto* canvas = Container<Game::Presentation::Managers::VfxCanvasBehaviour>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->SceneObject()->Scene(), Engine::SceneManager::GetSceneByPath(UIScenePath));
    Engine::ParticleSystem* instance = vfx->CreateVfxOverlay({1.0F, 2.0F}, "Glow", 0.0F);
    ASSERT_NE(instance, nullptr);
    // The effect has to hang under the canvas to be drawn as part of the overlay.
    EXPECT_EQ(instance->Transform()->Parent(), canvas->Transform());
}

TEST_F(GameScenesTest, TheRunningGameHandsOutRenderContainersFromTheSharedPool) {
    LoadGameScenes();
    auto* behaviour = Container<Game::Presentation::Managers::RenderTextureManagerBehaviour>();
    ASSERT_NE(behaviour, nullptr);
    // Stands in for the prefab that the manager copies for each request. It has to be assigned to
    // the behaviour before the first container is asked for.
    auto* prototype = Engine::SceneObject::CreatePrototype("Character")
                          ->AddComponent<Game::Presentation::Rendering::CharacterRenderContainer>();
    prototype->Resolution = {64, 64};
    behaviour->CharacterRenderContainer = prototype;
    auto* image = Engine::SceneObject::Create("Portrait")->AddComponent<Engine::RawImage>();
    auto* manager = context->RenderTextureManager();
    ASSERT_NE(manager, nullptr);
    auto* container = manager->RequestRenderContainer<Game::Presentation::Rendering::CharacterRenderContainer>(image);
    ASSERT_NE(container, nullptr);
    // The request also connects the image: it now shows the texture the container renders into.
    EXPECT_EQ(image->TextureObject(), container->RenderTexture());
    // Released, it waits in the pool manager's pool.
    manager->ReleaseRenderContainer(image);
    // The pool sorts its waiting objects by the prototype they were made from, so the count is
    // asked for with the prototype's id. One container was handed out and released, hence 1.
    EXPECT_EQ(context->Pool()->GetSceneObjectPool().StackCount(prototype->InstanceId()), 1);
}

TEST_F(GameScenesTest, ContainersStartOnTheStationByThemselves) {
    LoadGameScenes();
    // One entry for the UI container and one for the world container, as every screen type is
    // shown in two halves.
    EXPECT_EQ(Shown(), (std::vector<ScreenEnum>{ScreenEnum::Station, ScreenEnum::Station}));
    EXPECT_EQ(Screens().ActiveScreen(), ScreenEnum::Station);
    EXPECT_TRUE(Screens().IsScreenActive(ScreenEnum::Station));
    // The local show raised no switch.
    EXPECT_TRUE(recorder.changes.empty());
    auto* station = Screens().GetSpecificScreen<Screens::StationUIScreenBehaviour>();
    ASSERT_NE(station, nullptr);
    EXPECT_TRUE(station->IsLoaded());
    // Being loaded and being active are separate states, and later tests rely on a screen that is
    // active while not yet loaded.
    EXPECT_TRUE(station->IsActiveAny());
    // Every other screen is hidden.
    auto* hq = Screens().GetSpecificScreen<Screens::HQUIScreenBehaviour>();
    ASSERT_NE(hq, nullptr);
    EXPECT_FALSE(hq->SceneObject()->ActiveSelf());
    EXPECT_EQ(Screens().GetActiveScreens<Screens::UIScreenBehaviour>(),
              (std::vector<Screens::UIScreenBehaviour*>{station}));
}

TEST_F(GameScenesTest, ShowingTheStationFromTheMapSwitchesAtTheNextSchedulerRunAndRaisesTheChangeOnce) {
    LoadGameScenes();
    // Starts away from the station, so that the request below is a real change with a different
    // screen to leave.
    Switch(ScreenEnum::Map);
    ASSERT_EQ(Screens().ActiveScreen(), ScreenEnum::Map);

    // Only queues the switch. The checks before the next frame prove that code running after this
    // call still sees the old screen.
    Screens().ShowScreen(ScreenEnum::Station, {nullptr});
    // Never inside ShowScreen.
    EXPECT_EQ(Screens().ActiveScreen(), ScreenEnum::Map);
    EXPECT_TRUE(recorder.changes.empty());

    RunFrame();
    EXPECT_EQ(Screens().ActiveScreen(), ScreenEnum::Station);
    EXPECT_EQ(Shown(), (std::vector<ScreenEnum>{ScreenEnum::Station, ScreenEnum::Station}));
    ASSERT_EQ(recorder.changes.size(), 1u);
    EXPECT_EQ(recorder.changes[0].FromScreen, ScreenEnum::Map);
    EXPECT_EQ(recorder.changes[0].ToScreen, ScreenEnum::Station);
    // A screen without a region reports 0.
    EXPECT_EQ(recorder.changes[0].RegionId, 0);
    // The switch and the end of loading are two moments: in this frame the change has been raised
    // but neither half has finished loading.
    EXPECT_EQ(recorder.loaded, 0);

    RunFrames(4);
    // The extra frames would reveal a switch that is queued or raised a second time.
    EXPECT_EQ(recorder.changes.size(), 1u);
    // One per container, once each screen's Load has ended.
    EXPECT_EQ(recorder.loaded, 2);
}

TEST_F(GameScenesTest, ShowingTheActiveScreenKeepsItAndRunsItsShowAgain) {
    LoadGameScenes();
    auto* station = Screens().GetSpecificScreen<Screens::StationUIScreenBehaviour>();
    // The station is already shown, so this asks for the screen that is active.
    Screens().ShowScreen(ScreenEnum::Station, {nullptr});
    RunFrame();
    EXPECT_TRUE(station->SceneObject()->ActiveSelf());
    // The object stays active while its loading starts over, so for some frames the visible screen
    // counts as not loaded. Code that asks whether a screen is loaded must expect this on a
    // repeated show.
    EXPECT_FALSE(station->IsLoaded());
    ASSERT_EQ(recorder.changes.size(), 1u);
    // The change is raised even though the screen stays the same, so listeners can get an event
    // whose from and to screens are equal.
    EXPECT_EQ(recorder.changes[0].FromScreen, ScreenEnum::Station);
    RunFrames(3);
    EXPECT_TRUE(station->IsLoaded());
    EXPECT_EQ(recorder.loaded, 2);
}

TEST_F(GameScenesTest, ParametersActionsRunWithTheSwitchAndAfterIt) {
    LoadGameScenes();
    std::vector<std::string> order;
    // The first action notes which screen is active while it runs. "transition at HQ" therefore
    // shows that the switch comes before the action, and the list shows that the second action
    // follows it.
    auto parameters = std::make_shared<Screens::ScreenInitParameters>(
        Screens::UseTransition::No, "", false,
        [&] { order.push_back("transition at " + System::Enum::ToString(*Screens().ActiveScreen())); },
        [&] { order.push_back("after"); });
    Screens().ShowScreen(ScreenEnum::HQ, {parameters});
    // The actions wait for the switch and don't run inside ShowScreen.
    EXPECT_TRUE(order.empty());
    RunFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"transition at HQ", "after"}));
    // Further frames must not run either action again.
    RunFrames(3);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(GameScenesTest, ARemoteScreenWhoseCheckAnswersFalseNeverPassesHalfAndIsSwitchedOnce) {
    LoadGameScenes();
    ScriptedTransition transition;
    // The manager gets its handler through this function. Returning the scripted one means that no
    // frame polls the check by itself: it runs when the test calls it.
    Screens().SetTransitionPopup([&]() -> Screens::IScreenTransitionHandler* { return &transition; });
    bool allowed = false;
    auto parameters =
        std::make_shared<Screens::RegionScreenInitParameters>(Game::Model::Identifiers::RegionId("region_1"), nullptr);
    parameters->RemoteScreenAddress = RegionScenePath;
    parameters->TransitionLocaKey = "GUI_TRANSITION";
    // An extra condition besides the loading of the scene, which the test switches from false to
    // true further down.
    parameters->CheckFunctions = {[&] { return allowed; }};
    // Set before the screen is asked for, because the popup's text is translated at that moment.
    context->SetLocalization(std::make_shared<BracketLocalization>());
    Screens().ShowScreen(ScreenEnum::Region, {parameters});
    // The popup was asked for with the translated transition text.
    ASSERT_EQ(popups->Requests().size(), 1u);
    const auto* popup =
        std::any_cast<Game::Presentation::ScreenTransitionPopupParameters>(&popups->Requests()[0].Parameters);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Text, "[GUI_TRANSITION]");
    ASSERT_TRUE(transition.check);
    ASSERT_EQ(transition.transition.size(), 1u);

    // Ten polls with a frame after each are enough for the scene to load while the condition still
    // refuses. Progress has to stay between 0.1 and 0.5 all that time, so the bar never looks
    // finished.
    float highest = 0.0F;
    for (int frame = 0; frame < 10; ++frame) {
        const auto poll = transition.RunCheck();
        EXPECT_FALSE(poll.done);
        EXPECT_FALSE(poll.isError);
        EXPECT_EQ(poll.label, "Loading...");
        EXPECT_GE(poll.progress, 0.1F);
        highest = std::max(highest, poll.progress);
        RunFrame();
    }
    EXPECT_LE(highest, 0.5F);
    // The low progress comes from the refused condition and not from a slow load, as the scene is
    // already there.
    EXPECT_TRUE(Engine::SceneManager::IsSceneLoaded(RegionScenePath));
    // Switched once, when the scene had loaded; never again while the check holds it back.
    ASSERT_EQ(recorder.changes.size(), 1u);
    EXPECT_EQ(recorder.changes[0].ToScreen, ScreenEnum::Region);
    auto* region = Container<Screens::WorldScreensBehaviour>();
    ASSERT_NE(region, nullptr);
    // The world half of the region screen is what remembers the region given in the parameters.
    Screens::RegionScreenBehaviour* regionScreen = nullptr;
    ASSERT_TRUE(region->TryGetScreenByType(regionScreen));
    EXPECT_EQ(regionScreen->ActiveRegionId(), Game::Model::Identifiers::RegionId("region_1"));

    // The very next poll finishes: it reports done with progress 1 and needs no frame in between.
    allowed = true;
    const auto poll = transition.RunCheck();
    EXPECT_TRUE(poll.done);
    EXPECT_FLOAT_EQ(poll.progress, 1.0F);
    // Run by hand, since the scripted handler only stores it. It shows the region again, so a
    // second change is raised, from the region to itself.
    transition.transition.front()();
    ASSERT_EQ(recorder.changes.size(), 2u);
    EXPECT_EQ(recorder.changes[1].FromScreen, ScreenEnum::Region);
    EXPECT_EQ(recorder.changes[1].ToScreen, ScreenEnum::Region);
}

TEST_F(GameScenesTest, ALoadedRemoteSceneBecomesTheActiveSceneUnlessItsScreenSaysNoAndTheStationTakesItBack) {
    LoadGameScenes();
    auto transition = std::make_unique<ScriptedTransition>();
    // The lambda refers to the pointer variable and not to the handler, so it hands out the new
    // handler that each pass of the loop puts there.
    Screens().SetTransitionPopup([&]() -> Screens::IScreenTransitionHandler* { return transition.get(); });
    Screens::RegionScreenBehaviour* regionScreen = nullptr;
    ASSERT_TRUE(Container<Screens::WorldScreensBehaviour>()->TryGetScreenByType(regionScreen));
    for (const bool activate : {true, false}) {
        SCOPED_TRACE(activate ? "activated on load" : "left as it was");
        // The screen's own setting decides whether the loaded scene becomes the active one; both
        // values are tried on the same screen.
        regionScreen->_activateSceneOnLoad = activate;
        transition = std::make_unique<ScriptedTransition>();
        auto parameters =
            std::make_shared<Screens::RegionScreenInitParameters>(Game::Model::Identifiers::RegionId("region_1"), nullptr);
        parameters->RemoteScreenAddress = RegionScenePath;
        Screens().ShowScreen(ScreenEnum::Region, {parameters});
        ASSERT_TRUE(transition->check);
        // The loading moves on through polls and frames together. The loop ends as soon as the
        // scene is there and gives up after ten frames.
        for (int frame = 0; frame < 10 && !Engine::SceneManager::IsSceneLoaded(RegionScenePath); ++frame) {
            transition->RunCheck();
            RunFrame();
        }
        ASSERT_TRUE(Engine::SceneManager::IsSceneLoaded(RegionScenePath));
        // One more poll after the scene has loaded, so that the switch to the region has happened
        // before it is checked.
        transition->RunCheck();
        ASSERT_EQ(Screens().ActiveScreen(), ScreenEnum::Region);
        // Compares two truth values: with the setting on, the region's scene has to be the active
        // one, and with it off it must not be.
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name() == "TestRegion", activate);
        // The station, a screen of the world scene, makes that scene the active one again.
        Switch(ScreenEnum::Station);
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "WorldScene");
        // The release of the scene takes some frames more than the switch. It also matters for the
        // next pass, which has to load the scene afresh.
        RunFrames(2);
        EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded(RegionScenePath)) << "released with its screen";
    }
}

TEST_F(GameScenesTest, ARemoteScreenThatFailsToLoadOpensTheServerErrorWithARestartAndNeverSwitches) {
    LoadGameScenes();
    // These parameters ask for no transition popup, so the single request counted below can only
    // be the error.
    auto parameters = std::make_shared<PlainRemoteParameters>();
    // No scene is registered under this path, which makes the load fail.
    parameters->RemoteScreenAddress = "Assets/Scenes/Missing.scene";
    bool afterRan = false;
    parameters->AfterTransitionAction = [&] { afterRan = true; };
    Screens().ShowScreen(ScreenEnum::Region, {parameters});
    RunFrames(3);
    EXPECT_TRUE(recorder.changes.empty());
    EXPECT_FALSE(afterRan);
    // After a failed load the player is still on the screen he came from, behind the error popup.
    EXPECT_EQ(Screens().ActiveScreen(), ScreenEnum::Station);
    ASSERT_EQ(popups->Requests().size(), 1u);
    const auto* error =
        std::any_cast<Game::Presentation::ServerErrorPopupParameters>(&popups->Requests()[0].Parameters);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Title, "SYS016");
    EXPECT_EQ(error->Message, "Failed to load scene");
    EXPECT_EQ(error->ActionName, "Restart");
    EXPECT_TRUE(error->ShowRestart);
    // Only the presence of the restart action is checked; running it would restart the application
    // under the test.
    EXPECT_TRUE(static_cast<bool>(error->Action));
}

TEST_F(GameScenesTest, WithoutItsBehaviourTheScreenManagerRefusesAndNoScreenIsActive) {
    // The game scenes are left out here on purpose, so the manager exists but no behaviour has
    // registered with it.
    ScreenManager& screens = Screens();
    // The answer is an empty optional and not a default screen, so callers have to handle having
    // none.
    EXPECT_EQ(screens.ActiveScreen(), std::nullopt);
    for (ScreenEnum type : {ScreenEnum::Station, ScreenEnum::Map, ScreenEnum::Depot, ScreenEnum::DebugDepot,
                            ScreenEnum::HQ, ScreenEnum::Region}) {
        EXPECT_FALSE(screens.IsScreenActive(type));
    }
    // Caught by hand because the message is checked as well, which EXPECT_THROW can't do.
    try {
        screens.ShowScreen(ScreenEnum::Map, {nullptr});
        FAIL() << "no error";
    } catch (const System::NullReferenceException& e) {
        EXPECT_STREQ(e.what(), "Screen Manager Behaviour does not exist");
    }
    EXPECT_THROW(screens.GetSpecificScreen<Screens::StationUIScreenBehaviour>(), System::NullReferenceException);
}

TEST_F(GameScenesTest, ASwitchWithoutDetailsIsRefusedBeforeAnyChange) {
    LoadGameScenes();
    // An empty list is an error, while a list with one null entry is a valid switch without
    // parameters. The exception comes out of the call itself, before anything is queued.
    EXPECT_THROW(Screens().ShowScreen(ScreenEnum::Map, {}), System::ArgumentException);
    // Two frames show that the refused request didn't leave a switch waiting.
    RunFrames(2);
    EXPECT_EQ(Screens().ActiveScreen(), ScreenEnum::Station);
    EXPECT_TRUE(recorder.changes.empty());
}

TEST_F(GameScenesTest, AScreenTypeAContainerLacksIsLoggedAndLeavesItsScreen) {
    LoadGameScenes();
    Screens().ShowScreen(ScreenEnum::DebugDepot, {nullptr});
    RunFrame();
    EXPECT_TRUE(log.Contains("[ScreensBaseBehaviour] Screen of type DebugDepot was not found!"));
    // Both containers keep the station although the manager names the new type as active on the
    // next line. After such a request the active screen doesn't tell what is actually shown.
    EXPECT_EQ(Shown(), (std::vector<ScreenEnum>{ScreenEnum::Station, ScreenEnum::Station}));
    EXPECT_EQ(Screens().ActiveScreen(), ScreenEnum::DebugDepot);
}

TEST_F(GameScenesTest, TheRegionScreenWithoutRegionParametersStaysUnloaded) {
    LoadGameScenes();
    // The region screen needs to know its region, and a null entry gives it none.
    Screens().ShowScreen(ScreenEnum::Region, {nullptr});
    RunFrames(3);
    Screens::RegionScreenBehaviour* region = nullptr;
    ASSERT_TRUE(Container<Screens::WorldScreensBehaviour>()->TryGetScreenByType(region));
    // The screen is shown but never reports itself loaded, so no loaded event comes from the world
    // half.
    EXPECT_FALSE(region->IsLoaded());
    EXPECT_TRUE(log.Contains("RegionId parameter is missing"));
    // The UI half loaded.
    EXPECT_EQ(recorder.loaded, 1);
}

TEST_F(GameScenesTest, TheDepotsStationButtonNavigatesOnceWithoutACallbackHoweverOftenTheDepotLoads) {
    LoadGameScenes();
    RecordingNavigator navigator;
    context->Services().ScreenNavigatorManager = &navigator;
    auto* depot = Screens().GetSpecificScreen<Screens::DepotUIScreenBehaviour>();
    ASSERT_NE(depot, nullptr);
    // Fatal, because the button is hung under the first panel below.
    ASSERT_FALSE(depot->ScreenPanels.empty());
    for (const bool assigned : {false, true}) {
        SCOPED_TRACE(assigned ? "assigned" : "not assigned");
        // Assigning an empty value keeps the object at the address that the services hold.
        navigator = {};
        // Each pass gets its own button, so listeners connected in one pass can't be counted in
        // the other.
        Engine::SceneObject* object =
            Engine::SceneObject::Create("GoToStation", depot->ScreenPanels.front().Get()->Transform());
        auto* button = object->AddComponent<Engine::Button>();
        // The unassigned pass leaves the field empty although the button exists, so the depot has
        // to load without it and the click must lead nowhere.
        depot->TEMP_GoToStation = assigned ? Engine::Ref<Engine::Button>(button) : Engine::Ref<Engine::Button>();
        // Loaded twice: the click is connected once.
        Switch(ScreenEnum::Depot);
        // Leaving and coming back makes the depot load a second time, which would double the
        // listener if each load connected it anew.
        Switch(ScreenEnum::Station);
        Switch(ScreenEnum::Depot);
        ASSERT_TRUE(depot->IsLoaded());
        EXPECT_TRUE(depot->IsActiveAny());
        EXPECT_EQ(button->OnClick().RuntimeListenerCount(), assigned ? 1 : 0);
        EXPECT_TRUE(button->Click());
        // One entry, false, means one request to go to the station that came without a callback.
        // An unassigned button gives no entry.
        EXPECT_EQ(navigator.stationCalls, assigned ? std::vector<bool>{false} : std::vector<bool>{});
        EXPECT_EQ(navigator.depotCalls, 0);
        // Leaves the depot, so that the next pass loads it again with its own button.
        Switch(ScreenEnum::Station);
    }
}

TEST_F(GameScenesTest, ATrainClickRunsItsActionOnlyWhenTheInputManagerTakesItAsASelection) {
    ScriptedInput input;
    // The trains made below find the input manager through the context's services, so replacing it
    // here is enough.
    context->Services().InputManager = &input;
    // One row per combination; the number of questions is checked apart from the number of calls,
    // since a train without an action must not even ask.
    struct Case {
        const char* name;
        bool withAction;
        bool selectable;
        int expectedCalls;
        std::size_t expectedAsks;
    };
    const Case cases[] = {
        {"action, selectable", true, true, 1, 1},
        {"action, refused", true, false, 0, 1},
        {"no action: the input manager is not asked", false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input.selectable = c.selectable;
        input.asked.clear();
        int calls = 0;
        Engine::SceneObject* train = Engine::SceneObject::Create("Train");
        auto* behaviour = train->AddComponent<Game::Presentation::Train::TrainInstanceBehaviour>();
        // Without Init the train has no action, which is what the third row needs.
        if (c.withAction) behaviour->Init(System::Delegate<void()>::FromCallable([&calls] { ++calls; }));
        // The returned 1 means that one component took the click. It does so in every row, even
        // when nothing comes of it.
        EXPECT_EQ(Engine::ExecutePointerClick(*train, Engine::PointerEventData{{12.0F, 34.0F}}), 1);
        EXPECT_EQ(calls, c.expectedCalls);
        // Fatal, as the first entry is read next if a question was expected.
        ASSERT_EQ(input.asked.size(), c.expectedAsks);
        if (c.expectedAsks > 0) {
            // The question must carry the position of the click itself, because the input manager
            // decides by it.
            EXPECT_EQ(input.asked[0], Engine::Vector2(12.0F, 34.0F));
        }
    }

    // A copy of a train object starts without its action.
    int calls = 0;
    input.selectable = true;
    Engine::SceneObject* train = Engine::SceneObject::Create("Train");
    train->AddComponent<Game::Presentation::Train::TrainInstanceBehaviour>()->Init(
        System::Delegate<void()>::FromCallable([&calls] { ++calls; }));
    // The action belongs to one particular train and isn't copied with the object, so a copy needs
    // its own Init. Clicking the copy leaves the count at 0, and clicking the original brings it
    // to 1.
    Engine::SceneObject* copy = Engine::Instantiate(train);
    Engine::ExecutePointerClick(*copy, Engine::PointerEventData{});
    EXPECT_EQ(calls, 0);
    Engine::ExecutePointerClick(*train, Engine::PointerEventData{});
    EXPECT_EQ(calls, 1);
}

TEST_F(GameScenesTest, ATransitionLockHoldsTheActionsBackUntilItIsReleased) {
    for (const bool lockedByItsOwner : {false, true}) {
        SCOPED_TRACE(lockedByItsOwner ? "locked by its owner already" : "locked by the handler");
        auto lock = std::make_shared<HeldLock>();
        // Both flags are set, as the lock's own Lock would do, but without raising the call
        // counter.
        if (lockedByItsOwner) lock->locked = lock->wasLocked = true;
        int checks = 0;
        std::vector<std::string> order;
        // Unlike the scripted one, this handler is driven by the engine's frames once it exists,
        // so it needs only the context and no game scenes.
        Screens::DefaultScreenTransitionHandler handler(*context);
        handler.AddTransitionLock(lock);
        // Succeeds at its first call, so whatever delay is seen comes from the lock alone.
        handler.WaitUntil([&](std::string&, float& progress, bool&, std::string&) {
            ++checks;
            progress = 1.0F;
            return true;
        });
        handler.AddTransitionAction([&] { order.push_back("transition"); });
        handler.AddAfterTransitionAction([&] { order.push_back("after"); });

        RunFrames(2);
        // Asked to lock once, unless it was locked already; nothing else while it is held.
        EXPECT_EQ(lock->lockCalls, lockedByItsOwner ? 0 : 1);
        // Not even the check is polled while the lock is held, so it can't finish or fail early.
        EXPECT_EQ(checks, 0);
        EXPECT_TRUE(order.empty());
        EXPECT_FALSE(handler.Done());

        // The release. The flag that it was locked stays true, and by it the handler can tell that
        // it must not lock again; otherwise it would wait for ever.
        lock->locked = false;
        // A single frame is enough for the check, both actions and the end of the transition.
        RunFrame();
        EXPECT_EQ(checks, 1);
        EXPECT_EQ(order, (std::vector<std::string>{"transition", "after"}));
        EXPECT_TRUE(handler.Done());
        // A finished handler has to stay quiet: no further check, action or lock in the frames
        // that follow.
        RunFrames(2);
        EXPECT_EQ(checks, 1);
        EXPECT_EQ(order.size(), 2u);
        EXPECT_EQ(lock->lockCalls, lockedByItsOwner ? 0 : 1);
    }
}

TEST_F(GameScenesTest, AFailingCheckBehindATransitionLockFailsOnlyOnceTheLockIsReleased) {
    auto lock = std::make_shared<HeldLock>();
    bool ran = false;
    Screens::DefaultScreenTransitionHandler handler(*context);
    handler.AddTransitionLock(lock);
    // Fails at its first call: the error flag and text are set and the answer is false, which
    // without the flag would only mean not ready yet.
    handler.WaitUntil([](std::string&, float&, bool& isError, std::string& errorText) {
        isError = true;
        errorText = "Failed to load scene";
        return false;
    });
    handler.AddTransitionAction([&] { ran = true; });
    handler.AddAfterTransitionAction([&] { ran = true; });
    RunFrames(2);
    // The error would have been reported by now if the check had been polled behind the lock.
    EXPECT_TRUE(popups->Requests().empty());

    lock->locked = false;
    RunFrames(2);
    // Both actions share this flag, so it shows that a failure runs neither the transition nor
    // what comes after it.
    EXPECT_FALSE(ran);
    // A failure ends the handler as a success does, so being done doesn't mean that the switch
    // took place.
    EXPECT_TRUE(handler.Done());
    // Two frames have passed since the release, so a check polled again after its failure would
    // have opened a second popup.
    ASSERT_EQ(popups->Requests().size(), 1u);
    const auto* error =
        std::any_cast<Game::Presentation::ServerErrorPopupParameters>(&popups->Requests()[0].Parameters);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Message, "Failed to load scene");
    EXPECT_EQ(lock->lockCalls, 1);
}

} // namespace
} // namespace Content
