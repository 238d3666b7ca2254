/*
 * Follows the application object through its life: the order in which its contexts start, how they
 * are linked, which of them ticks, and how they are disposed. The first fixture builds the
 * application directly and reads the order from the captured log. The second adds a boot scene,
 * where a boot component makes a host from a template and the host runs the application; a test
 * has to load that scene and run frames before a host can be found. Both also look at the static
 * context pointers, which must be set while an application lives and follow the new one after a
 * restart.
 */
#include "Scripts/Quarrowe/CorvaleApplication.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Engine/Ref.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/CV2Application/AppConfig.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/AppInitializer.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"
#include "TestSupport/DevelopmentBuild.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Quarrowe {
namespace {

using CV2Application::Networking::MainContext;
using Game::Model::GameModelContext;
using Game::Presentation::PresentationContext;
using Quarrowe::Common::ApplicationContextComponent;
using Quarrowe::Common::NuvoEngineBehavior;

// The lines the application's own tags wrote, in order.
std::vector<std::string> LifecycleLines(const TestSupport::LogCapture& log) {
    std::vector<std::string> lines;
    // Only plain log entries are read, so warnings and errors never appear in the result.
    for (const auto& condition : log.Conditions(Engine::LogType::Log)) {
        for (const char* tag :
             {"[CorvaleApplication]", "[GameModelContext]", "[MainContext]", "[PresentationContext]"}) {
            // rfind with position 0 tests for a prefix alone. The closing bracket keeps any tag
            // from being the start of another, so a line is added at most once.
            if (condition.rfind(tag, 0) == 0) lines.push_back(condition);
        }
    }
    return lines;
}

class CorvaleApplicationTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set before a test builds its application, so that the constructor already runs under it.
        TestSupport::SetDevelopmentBuild(true);
    }
    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
};

TEST_F(CorvaleApplicationTest, AddsItsThreeContextsInOrder) {
    auto app = std::make_unique<CorvaleApplication>();
    // The whole list is compared, so an extra, missing or moved line fails. The model comes first,
    // and the two contexts after it hold a pointer to it, as checked below.
    EXPECT_EQ(LifecycleLines(log), (std::vector<std::string>{
                                       "[CorvaleApplication] Starting",
                                       "[GameModelContext] Initialised",
                                       "[MainContext] Initialised",
                                       "[PresentationContext] Initialised",
                                       "[CorvaleApplication] Started",
                                   }));
    GameModelContext& model = app->GetContext<GameModelContext>();
    EXPECT_EQ(app->GetContext<MainContext>().GameModel(), &model);
    EXPECT_EQ(app->GetContext<PresentationContext>().GameModel(), &model);
    EXPECT_EQ(model.CommonApplication(), app.get());
    EXPECT_EQ(NuvoEngineBehavior<PresentationContext>::Context(), &app->GetContext<PresentationContext>());
}

TEST_F(CorvaleApplicationTest, ThePresentationReachesTheSessionsBackendAndTheApplicationsServices) {
    auto app = std::make_unique<CorvaleApplication>();
    const auto& services = app->GetContext<PresentationContext>().Services();
    ASSERT_NE(app->Backend(), nullptr);
    EXPECT_EQ(services.Backend, app->Backend()) << "opening a URL or the support page needs it";
    // Stops the test here if the function is not set, since the next line calls it.
    ASSERT_TRUE(services.ClientVersion);
    EXPECT_EQ(services.ClientVersion(), app->AppConfig().ClientVersion());
    // These three are only checked for being set and are not called.
    EXPECT_TRUE(services.RestartApplication);
    EXPECT_TRUE(services.QuitApplication);
    EXPECT_TRUE(services.CheckForAppUpdate);
}

TEST_F(CorvaleApplicationTest, OnlyTheSessionContextTicksAndDisposalFollowsTheOrder) {
    auto app = std::make_unique<CorvaleApplication>();
    app->TickUpdate();
    app->TickUpdate();
    // Two ticks of the application give two of the session, and the same number returns in its
    // disposal line below.
    EXPECT_EQ(app->GetContext<MainContext>().TickCount(), 2);
    // Drops the start lines so that the list below holds the disposal alone.
    log.Clear();
    app->Dispose();
    // The contexts are disposed in the order they were added, not in reverse: the model goes
    // first, though the other two point to it.
    EXPECT_EQ(LifecycleLines(log), (std::vector<std::string>{
                                       "[GameModelContext] Disposed",
                                       "[MainContext] Disposed after 2 ticks",
                                       "[PresentationContext] Disposed",
                                   }));
    EXPECT_EQ(NuvoEngineBehavior<GameModelContext>::Context(), nullptr);
    EXPECT_EQ(NuvoEngineBehavior<MainContext>::Context(), nullptr);
    EXPECT_EQ(NuvoEngineBehavior<PresentationContext>::Context(), nullptr);
}

// The boot scene as the content registers it, built here from the game's own components.
class BootTest : public CorvaleApplicationTest {
protected:
    void SetUp() override {
        CorvaleApplicationTest::SetUp();
        auto* prototype = Engine::SceneObject::CreatePrototype("ApplicationContext");
        _template = prototype->AddComponent<ApplicationContextComponent>();
        // Only registers the scene; each test loads it itself. The builder reads the template
        // through the fixture at every load, so a restart gets the same one.
        Engine::SceneManager::RegisterScene("Assets/Scenes/AppScene.scene", [this](Engine::Scene scene) {
            auto* boot = Engine::SceneObject::Create("AppInitializer", scene);
            boot->AddComponent<AppInitializer>()->ApplicationContextTemplate = _template;
        });
    }

    // The pointers are valid only until the next restart, which destroys the host; ask again
    // afterwards.
    static std::vector<ApplicationContextComponent*> Hosts() {
        return Engine::Object::FindObjectsOfType<ApplicationContextComponent>();
    }

    ApplicationContextComponent* _template = nullptr;
};

TEST_F(BootTest, TheBootComponentCreatesOneHostThatRunsTheApplication) {
    Engine::SceneManager::LoadScene("AppScene");
    RunFrames(3);
    auto hosts = Hosts();
    ASSERT_EQ(hosts.size(), 1u);
    CorvaleApplication* app = hosts[0]->Application();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->Root(), hosts[0]);
    EXPECT_EQ(app->ContextCount(), 3u);
    // Three frames give three ticks, so the host and its application have to be up in time for the
    // first frame's tick.
    EXPECT_EQ(app->GetContext<MainContext>().TickCount(), 3);
    // The template itself stays inert.
    EXPECT_EQ(_template->Application(), nullptr);
}

TEST_F(BootTest, RestartDisposesTheOldApplicationAndBootsANewOne) {
    Engine::SceneManager::LoadScene("AppScene");
    RunFrames(2);
    // Held as a Ref so that the test can see the host's destruction after the restart.
    Engine::Ref<ApplicationContextComponent> firstHost(Hosts().at(0));
    CorvaleApplication* first = firstHost->Application();
    log.Clear();

    // From inside a frame, as a popup or the reloader calls it.
    bool restarted = false;
    auto id = Driver().AddPhaseCallback(Engine::FramePhase::Update, [&] {
        // The flag lets only the first frame restart; after that the captured pointer belongs to a
        // disposed application.
        if (!std::exchange(restarted, true)) first->Restart();
    });
    RunFrames(3);
    Driver().RemovePhaseCallback(id);
    std::vector<std::string> lines = LifecycleLines(log);
    // Guards the fixed indexes below, which reach up to 3.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "[GameModelContext] Disposed");
    EXPECT_EQ(lines[2], "[PresentationContext] Disposed");
    EXPECT_EQ(lines[3], "[CorvaleApplication] Starting");

    EXPECT_FALSE(firstHost);
    auto hosts = Hosts();
    ASSERT_EQ(hosts.size(), 1u);
    // The static pointer has to lead to the new session. Were the old one disposed after the new
    // one was set up, its clean-up could leave this null.
    MainContext* session = NuvoEngineBehavior<MainContext>::Context();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session, &hosts[0]->Application()->GetContext<MainContext>());
}

} // namespace
} // namespace Quarrowe
