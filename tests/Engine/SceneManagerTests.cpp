/*
 * Drives SceneManager frame by frame and checks the order in which scenes are built, announced and
 * destroyed. Probe hooks, the Build function and the Listener all append text lines to one static
 * journal, which tests drain with Take and compare. A typical test requests a load or unload, sees
 * that nothing has happened yet, calls RunFrame to let the request complete, then inspects the
 * journal and the loaded scenes. Lines stamped by Where carry the frame and phase, so a test can
 * pin down when a step ran and not just its order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/FrameDriver.h"
#include "Engine/Object.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "System/Task.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace EngineTests {
namespace {

using Engine::LoadSceneMode;
using Engine::Scene;
using Engine::SceneManager;
using Engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A function-local static, built on first use and alive for the whole process. Lines left behind
// by one test would show up in the next, which is why the fixture empties it at both ends.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Stamps a line as "@frame.phase": frame 2, phase 1 gives "@2.1". With no current driver the phase
// reads 0.
std::string Where() {
    const auto* driver = Engine::FrameDriver::Current();
    return "@" + std::to_string(Engine::Time::FrameCount()) + "." + std::to_string(driver ? driver->CurrentPhase() : 0);
}

// Writes one journal line per hook, prefixed with the object's name. Awake and Start add the frame
// and phase because tests compare when they run; OnEnable and OnDestroy are matched without a
// stamp, so adding one would break the exact expectations below.
class Probe : public Engine::Cloneable<Probe> {
public:
    int value = 0;

protected:
    void Awake() override { Journal().push_back(Name() + ":Awake" + Where()); }
    void OnEnable() override { Journal().push_back(Name() + ":OnEnable"); }
    void Start() override { Journal().push_back(Name() + ":Start" + Where()); }
    void OnDestroy() override { Journal().push_back(Name() + ":OnDestroy"); }
};

// A scene with one root "<scene>Root" holding a Probe and a child "<scene>Child" holding one.
void Build(Scene scene) {
    // Written before any object exists, so a build line precedes the hooks of the objects it
    // creates.
    Journal().push_back("build:" + scene.Name() + Where());
    // The new root is never assigned to the scene argument, which only supplies names. A test
    // below checks that the root still belongs to the scene being built, so creation during a
    // builder has to land there by itself.
    SceneObject* root = SceneObject::Create(scene.Name() + "Root");
    root->AddComponent<Probe>()->value = 7;
    SceneObject* child = SceneObject::Create(scene.Name() + "Child", root->Transform());
    child->AddComponent<Probe>();
}

// Receives the load and unload notices. The fixture owns it and binds it by address, so the same
// instance is needed again to unsubscribe.
class Listener {
public:
    void OnLoaded(Scene scene, LoadSceneMode mode) {
        Journal().push_back("loaded:" + scene.Name() + ":" + Engine::ToString(mode) + Where());
    }
    // Records IsLoaded as it stands during the call. The expected text is ":not loaded", yet the
    // name must still be readable at that moment.
    void OnUnloaded(Scene scene) {
        Journal().push_back("unloaded:" + scene.Name() + (scene.IsLoaded() ? ":loaded" : ":not loaded") + Where());
    }
};

class SceneManagerTest : public TestSupport::EngineTest {
protected:
    // Registers four scenes that share one builder and subscribes the listener to both events.
    // Registration loads nothing: until a request completes, "Untitled" is the one loaded scene.
    void SetUp() override {
        TestSupport::EngineTest::SetUp();
        Journal().clear();
        for (const char* path : {"Assets/Scenes/AppScene.scene", "Assets/Scenes/StartScene.scene",
                                 "Assets/Scenes/UIScene.scene", "Assets/Scenes/WorldScene.scene"}) {
            SceneManager::RegisterScene(path, &Build);
        }
        SceneManager::SceneLoaded() +=
            System::Delegate<void(Scene, LoadSceneMode)>::Bind<&Listener::OnLoaded>(&_listener);
        SceneManager::SceneUnloaded() += System::Delegate<void(Scene)>::Bind<&Listener::OnUnloaded>(&_listener);
    }
    // The base teardown goes first so that any hook it triggers writes before the journal is
    // emptied, not after.
    void TearDown() override {
        TestSupport::EngineTest::TearDown();
        Journal().clear();
    }
    // The plain auto makes a copy, which the clear on the next line cannot touch. Each call
    // therefore returns just the lines written since the previous one.
    static std::vector<std::string> Take() {
        auto journal = Journal();
        Journal().clear();
        return journal;
    }
    // Names come in index order, so ElementsAre on the result also checks the order in which
    // scenes are listed.
    static std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::SceneCount(); ++i) names.push_back(SceneManager::GetSceneAt(i).Name());
        return names;
    }

    Listener _listener;
};

TEST_F(SceneManagerTest, AdditiveLoadsCompleteInRequestOrderOnALaterFrame) {
    // Uses up frame 1, so the loads below complete in frame 2 and their stamps read "@2.1".
    RunFrame();
    Take();
    auto ui = SceneManager::LoadSceneAsync("Assets/Scenes/UIScene", LoadSceneMode::Additive);
    auto world = SceneManager::LoadSceneAsync("Assets/Scenes/WorldScene", LoadSceneMode::Additive);
    // Requesting does no work by itself: the operation is unfinished, its progress is 0 and the
    // scene is not listed until a frame runs.
    EXPECT_FALSE(ui->IsDone());
    EXPECT_EQ(ui->Progress(), 0.0F);
    EXPECT_FALSE(SceneManager::IsSceneLoaded("UIScene"));

    RunFrame();

    EXPECT_TRUE(ui->IsDone());
    EXPECT_TRUE(world->IsDone());
    EXPECT_EQ(world->Progress(), 1.0F);
    const auto journal = Take();
    std::vector<std::string> builds;
    for (const auto& line : journal) {
        // rfind with position 0 matches only at the start of the line, so this is a prefix test.
        // It drops the Probe hooks and would also drop "unloaded:" lines, where "loaded:" begins
        // at index 2.
        if (line.rfind("build:", 0) == 0 || line.rfind("loaded:", 0) == 0) builds.push_back(line);
    }
    // Each scene is built and announced before the next one is built; the two loads are not
    // batched into all builds followed by all notices.
    EXPECT_THAT(builds, ElementsAre("build:UIScene@2.1", "loaded:UIScene:Additive@2.1", "build:WorldScene@2.1",
                                    "loaded:WorldScene:Additive@2.1"));
    EXPECT_THAT(LoadedNames(), ElementsAre("Untitled", "UIScene", "WorldScene"));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Untitled");
    EXPECT_EQ(SceneManager::GetSceneByPath("Assets/Scenes/WorldScene.scene").Name(), "WorldScene");
}

// Pins the full sequence of one load. Build, Awake, OnEnable and the notice fall in phase 1, while
// Start follows in phase 3 of the same frame, so a SceneLoaded handler runs before any Start of
// the new objects.
TEST_F(SceneManagerTest, BuiltObjectsAwakeBeforeTheNotificationAndStartInTheSameFrame) {
    SceneManager::LoadSceneAsync("StartScene", LoadSceneMode::Additive);
    RunFrame();
    EXPECT_THAT(Take(),
                ElementsAre("build:StartScene@1.1", "StartSceneRoot:Awake@1.1", "StartSceneRoot:OnEnable",
                            "StartSceneChild:Awake@1.1", "StartSceneChild:OnEnable", "loaded:StartScene:Additive@1.1",
                            "StartSceneRoot:Start@1.3", "StartSceneChild:Start@1.3"));
    SceneObject* root = SceneObject::Find("StartSceneRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Scene().Name(), "StartScene");
    EXPECT_EQ(root->GetComponent<Probe>()->value, 7);
}

TEST_F(SceneManagerTest, ARequestMadeWhileCompletingWaitsForTheNextFrame) {
    class Chain {
    public:
        void OnLoaded(Scene scene, LoadSceneMode) {
            // The name check stops the chain: the notice for UIScene itself asks for nothing more.
            if (scene.Name() == "StartScene") SceneManager::LoadSceneAsync("UIScene", LoadSceneMode::Additive);
        }
    } chain;
    SceneManager::SceneLoaded() += System::Delegate<void(Scene, LoadSceneMode)>::Bind<&Chain::OnLoaded>(&chain);
    SceneManager::LoadSceneAsync("StartScene", LoadSceneMode::Additive);
    RunFrame();
    EXPECT_FALSE(SceneManager::IsSceneLoaded("UIScene"));
    // The request made inside the handler is queued and not run in the same pass. After the first
    // frame it is still pending, and the second frame completes it.
    EXPECT_EQ(SceneManager::PendingCount(), 1);
    RunFrame();
    EXPECT_TRUE(SceneManager::IsSceneLoaded("UIScene"));
}

// A load without a mode argument is a Single load, as the journal line "loaded:AppScene:Single"
// shows. It replaces both Untitled, which held Loose, and the additively loaded StartScene.
TEST_F(SceneManagerTest, SingleLoadDestroysEverythingNotKeptAcrossLoads) {
    SceneManager::LoadSceneAsync("StartScene", LoadSceneMode::Additive);
    SceneObject* loose = SceneObject::Create("Loose");
    SceneObject* kept = SceneObject::Create("Kept");
    Engine::Object::DontDestroyOnLoad(kept);
    RunFrame();
    // Refs turn false once their object is destroyed, so they can be tested after the load, when
    // the raw pointers to those objects could not be used.
    Engine::Ref<SceneObject> startRoot(SceneObject::Find("StartSceneRoot"));
    Engine::Ref<SceneObject> looseRef(loose);
    ASSERT_TRUE(startRoot);
    Take();

    auto operation = SceneManager::LoadSceneAsync("AppScene");
    RunFrame();

    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(startRoot);
    EXPECT_FALSE(looseRef);
    ASSERT_NE(SceneObject::Find("Kept"), nullptr);
    EXPECT_EQ(SceneObject::Find("Kept"), kept);
    EXPECT_THAT(LoadedNames(), ElementsAre("AppScene"));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "AppScene");
    const auto journal = Take();
    EXPECT_THAT(journal, ::testing::Contains("unloaded:Untitled:not loaded@2.1"));
    EXPECT_THAT(journal, ::testing::Contains("unloaded:StartScene:not loaded@2.1"));
    EXPECT_THAT(journal, ::testing::Contains("StartSceneRoot:OnDestroy"));
    EXPECT_THAT(journal, ::testing::Contains("loaded:AppScene:Single@2.1"));
}

TEST_F(SceneManagerTest, UnloadCompletesOnALaterFrameAndNotifiesWithTheName) {
    SceneManager::LoadSceneAsync("StartScene", LoadSceneMode::Additive);
    RunFrame();
    Engine::Ref<SceneObject> root(SceneObject::Find("StartSceneRoot"));
    Take();
    int completions = 0;
    auto operation = SceneManager::UnloadSceneAsync("StartScene");
    // Adds 1 for a finished operation and 100 for an unfinished one, so a total of exactly 1
    // proves both that the handler ran once and that IsDone was already true inside it.
    operation->OnCompleted(System::Delegate<void(Engine::AsyncOperation&)>::FromCallable(
        [&](Engine::AsyncOperation& done) { completions += done.IsDone() ? 1 : 100; }));
    EXPECT_TRUE(SceneManager::IsSceneLoaded("StartScene"));

    RunFrame();

    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(operation->HasFailed());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(root);
    EXPECT_FALSE(SceneManager::IsSceneLoaded("StartScene"));
    // The objects are destroyed before the unload notice goes out, so a handler can no longer find
    // them.
    EXPECT_THAT(Take(), ElementsAre("StartSceneRoot:OnDestroy", "StartSceneChild:OnDestroy",
                                    "unloaded:StartScene:not loaded@2.1"));
    // A handler added after completion runs at once.
    operation->OnCompleted(
        System::Delegate<void(Engine::AsyncOperation&)>::FromCallable([&](Engine::AsyncOperation&) { ++completions; }));
    EXPECT_EQ(completions, 2);
}

TEST_F(SceneManagerTest, UnloadingTheActiveSceneHandsOverToTheFirstLoadedOne) {
    SceneManager::LoadSceneAsync("StartScene", LoadSceneMode::Additive);
    RunFrame();
    // Loading additively leaves Untitled active, so StartScene must be made active explicitly
    // before its unload can test the handover.
    ASSERT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("StartScene")));
    SceneManager::UnloadSceneAsync("StartScene");
    RunFrame();
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Untitled");
}

// At least one scene has to stay loaded. The refused unload ends as done and failed, logs one
// error and leaves Untitled in place.
TEST_F(SceneManagerTest, UnloadingTheLastLoadedSceneIsRefused) {
    TestSupport::LogCapture log;
    auto operation = SceneManager::UnloadSceneAsync("Untitled");
    RunFrame();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->HasFailed());
    EXPECT_TRUE(SceneManager::IsSceneLoaded("Untitled"));
    EXPECT_EQ(log.Conditions(Engine::LogType::Error).size(), 1U);
}

// Both requests fail at once, before any frame runs, and still return an operation that callers
// can query. WorldScene is registered but not loaded, which is enough for its unload to fail.
TEST_F(SceneManagerTest, AnUnknownSceneFailsClearly) {
    TestSupport::LogCapture log;
    auto load = SceneManager::LoadSceneAsync("NoSuchScene", LoadSceneMode::Additive);
    auto unload = SceneManager::UnloadSceneAsync("WorldScene");
    ASSERT_NE(load, nullptr);
    ASSERT_NE(unload, nullptr);
    for (const auto& operation : {load, unload}) {
        EXPECT_TRUE(operation->IsDone());
        EXPECT_TRUE(operation->HasFailed());
        EXPECT_TRUE(operation->Task().IsFaulted());
    }
    const auto errors = log.Conditions(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_THAT(errors[0], HasSubstr("'NoSuchScene'"));
    EXPECT_THAT(errors[1], HasSubstr("'WorldScene'"));
    RunFrame();
    EXPECT_THAT(LoadedNames(), ElementsAre("Untitled"));
    // A failed request must not stay in the queue either.
    EXPECT_EQ(SceneManager::PendingCount(), 0);
}

// The component is added before the builder throws, yet no "Half:Awake" is ever written: Awake
// waits until the builder has returned. The half-built object and its scene are removed and the
// exception is logged once.
TEST_F(SceneManagerTest, AThrowingBuilderFailsTheLoadAndLeavesNoScene) {
    SceneManager::RegisterScene("Assets/Scenes/Broken.scene", [](Scene) {
        SceneObject::Create("Half")->AddComponent<Probe>();
        throw std::runtime_error("builder broke");
    });
    TestSupport::LogCapture log;
    auto operation = SceneManager::LoadSceneAsync("Broken", LoadSceneMode::Additive);
    RunFrame();
    EXPECT_TRUE(operation->HasFailed());
    EXPECT_FALSE(SceneManager::IsSceneLoaded("Broken"));
    EXPECT_EQ(SceneObject::Find("Half"), nullptr);
    EXPECT_EQ(log.Conditions(Engine::LogType::Exception).size(), 1U);
    EXPECT_THAT(Take(), ::testing::Not(::testing::Contains(HasSubstr("Half:Awake"))));
}

// A path needs the "Assets/" prefix, the ".scene" ending and a non-empty file name; each throwing
// case breaks one of these. Lookups accept the bare name, the path without its extension, or the
// full path.
TEST_F(SceneManagerTest, RegistrationChecksThePath) {
    EXPECT_THROW(SceneManager::RegisterScene("Assets/Scenes/NoExtension", &Build), System::ArgumentException);
    EXPECT_THROW(SceneManager::RegisterScene("Assets/.scene", &Build), System::ArgumentException);
    EXPECT_THROW(SceneManager::RegisterScene("Other/StartScene.scene", &Build), System::ArgumentException);
    EXPECT_TRUE(SceneManager::IsRegistered("StartScene"));
    EXPECT_TRUE(SceneManager::IsRegistered("Assets/Scenes/StartScene"));
    EXPECT_TRUE(SceneManager::IsRegistered("Assets/Scenes/StartScene.scene"));
    EXPECT_FALSE(SceneManager::IsRegistered("Assets/Scenes/StartScene.scen"));
}

class AppHost : public Engine::Cloneable<AppHost> {
protected:
    // Inside the class, SceneObject() calls the inherited accessor, not the type of the same name.
    // Moving the object during Awake makes it survive later Single loads.
    void Awake() override { Engine::Object::DontDestroyOnLoad(SceneObject()); }
};

TEST_F(SceneManagerTest, ARestartDestroysTheKeptRootAndLoadsTheFirstSceneAgain) {
    SceneManager::RegisterScene("Assets/Scenes/BootScene.scene",
                                [](Scene) { SceneObject::Create("Boot")->AddComponent<AppHost>(); });
    SceneManager::LoadScene("BootScene");
    RunFrame();
    SceneManager::LoadSceneAsync("StartScene", LoadSceneMode::Additive);
    RunFrame();
    Engine::Ref<AppHost> first(Engine::Object::FindObjectOfType<AppHost>());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->SceneObject()->Scene(), Scene::DontDestroyOnLoadScene());

    // The kept host would outlive the Single load, and the new BootScene creates another one.
    // Destroying the old object first is what keeps the count of hosts at 1.
    Engine::Object::Destroy(first->SceneObject());
    SceneManager::LoadScene("BootScene");
    RunFrame();

    EXPECT_FALSE(first);
    EXPECT_EQ(Engine::Object::FindObjectsOfType<AppHost>().size(), 1U);
    EXPECT_THAT(LoadedNames(), ElementsAre("BootScene"));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "BootScene");
}

// The operation is taken by value so that the suspended coroutine holds its own share of it. The
// returned frame number tells when the coroutine resumed: 1 means in the very frame that completed
// the load.
System::Task<int> AwaitLoad(std::shared_ptr<Engine::AsyncOperation> operation) {
    co_await *operation;
    co_return Engine::Time::FrameCount();
}

TEST_F(SceneManagerTest, ALoadCanBeAwaitedFromTaskCode) {
    auto task = AwaitLoad(SceneManager::LoadSceneAsync("UIScene", LoadSceneMode::Additive));
    EXPECT_FALSE(task.IsCompleted());
    RunFrame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 1);
}

TEST_F(SceneManagerTest, AnUnsubscribedHandlerIsNotCalled) {
    // This delegate is a new one, bound to the same method and instance as in SetUp, so removal
    // has to match by target and not by identity.
    SceneManager::SceneLoaded() -= System::Delegate<void(Scene, LoadSceneMode)>::Bind<&Listener::OnLoaded>(&_listener);
    SceneManager::LoadSceneAsync("UIScene", LoadSceneMode::Additive);
    RunFrame();
    EXPECT_THAT(Take(), ::testing::Not(::testing::Contains(HasSubstr("loaded:UIScene"))));
}

} // namespace
} // namespace EngineTests
