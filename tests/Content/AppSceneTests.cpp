/*
 * Loads the boot scene, runs a counted number of frames and checks what the boot leaves behind:
 * the host object, the console, the static contexts and the log. The scene's initializer holds the
 * host template, the host appears within the first frames in the scene that survives loading, and
 * the session context ticks with the frames. A shutdown disposes the contexts in a fixed order; a
 * restart disposes the old managers and leaves a single host. Frame counts matter, as the tick
 * counts are compared exactly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/ContentRegistry.h"
#include "Content/Templates/ApplicationContext.h"
#include "Engine/EngineReset.h"
#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/Templates.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/PresentationContextNonComponent.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "Scripts/Quarrowe/AppInitializer.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"
#include "TestSupport/DevelopmentBuild.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Content {
namespace {

using Quarrowe::Common::ApplicationContextComponent;

class AppSceneTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // The base prepares the engine first; the content must then be registered before a test
        // loads AppScene or asks for a template.
        EngineTest::SetUp();
        RegisterAll();
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
};

TEST_F(AppSceneTest, BootSceneHoldsTheBootComponentWithTheHostTemplate) {
    Engine::SceneManager::LoadScene("AppScene");
    RunFrame();
    auto initializers = Engine::Object::FindObjectsOfType<Quarrowe::AppInitializer>();
    ASSERT_EQ(initializers.size(), 1u);
    EXPECT_EQ(initializers[0]->SceneObject()->Scene().Name(), "AppScene");
    auto* prototype = Engine::Templates::Get<ApplicationContextComponent>(Templates::ApplicationContextKey);
    ASSERT_NE(prototype, nullptr);
    // Compared by address: the component refers to the registered template itself, not to a copy
    // of it.
    EXPECT_EQ(initializers[0]->ApplicationContextTemplate.Get(), prototype);
}

TEST_F(AppSceneTest, TheBootMakesAnInactiveConsoleOutsideDevelopmentAndDropsItsGraphicsAfterASecond) {
    Engine::SceneManager::LoadScene("AppScene");
    RunFrames(2);
    auto initializers = Engine::Object::FindObjectsOfType<Quarrowe::AppInitializer>();
    ASSERT_EQ(initializers.size(), 1u);
    ASSERT_TRUE(initializers[0]->InGameConsole());
    EXPECT_FALSE(initializers[0]->InGameConsole()->ActiveSelf());
    EXPECT_NE(Engine::SceneObject::Find("BootGraphics"), nullptr);
    // After 2 frames the graphics still stand; 70 more carry the run past the second after which
    // they go.
    RunFrames(70);
    EXPECT_EQ(Engine::SceneObject::Find("BootGraphics"), nullptr);
}

TEST_F(AppSceneTest, LoadingTheBootSceneStartsTheApplicationAndTicksIt) {
    Engine::SceneManager::LoadScene("AppScene");
    RunFrames(4);
    auto hosts = Engine::Object::FindObjectsOfType<ApplicationContextComponent>();
    ASSERT_EQ(hosts.size(), 1u);
    EXPECT_EQ(hosts[0]->SceneObject()->Scene(), Engine::Scene::DontDestroyOnLoadScene());
    auto* session = Quarrowe::Common::NuvoEngineBehavior<CV2Application::Networking::MainContext>::Context();
    ASSERT_NE(session, nullptr);
    // One tick for each of the 4 frames, the first included, so a later start or a double tick in
    // a frame fails here.
    EXPECT_EQ(session->TickCount(), 4);
}

TEST_F(AppSceneTest, EngineShutdownDisposesTheContextsInOrder) {
    // Plain lines reach the log in a development build only.
    TestSupport::SetDevelopmentBuild(true);
    Engine::SceneManager::LoadScene("AppScene");
    RunFrames(2);
    // Drops the boot's lines, so that only those written by the reset are compared.
    log.Clear();
    Engine::ResetEngine();
    std::vector<std::string> disposed;
    for (const auto& line : log.Conditions(Engine::LogType::Log)) {
        if (line.find("Disposed") != std::string::npos) disposed.push_back(line);
    }
    // The whole list is compared, so a missing, repeated or reordered line fails; the 2 ticks come
    // from the 2 frames run above.
    EXPECT_EQ(disposed, (std::vector<std::string>{"[GameModelContext] Disposed", "[MainContext] Disposed after 2 ticks",
                                                  "[PresentationContext] Disposed"}));
    EXPECT_EQ(Quarrowe::Common::NuvoEngineBehavior<Game::Model::GameModelContext>::Context(), nullptr);
    EXPECT_EQ(Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>::Context(), nullptr);
}

TEST_F(AppSceneTest, ARestartDisposesEveryManagerAndTheNewApplicationOwnsTheStaticContexts) {
    using Game::Presentation::PresentationContext;
    Engine::SceneManager::LoadScene("AppScene");
    RunFrames(2);
    for (int restart = 0; restart < 3; ++restart) {
        SCOPED_TRACE(restart);
        // Fetched anew in each pass, because the restart below replaces the context.
        PresentationContext* presentation = Quarrowe::Common::NuvoEngineBehavior<PresentationContext>::Context();
        ASSERT_NE(presentation, nullptr);
        EXPECT_EQ(presentation->ManagerCount(), 58u);
        EXPECT_EQ(Game::Presentation::Managers::ManagerBase<>::Context(), presentation);
        EXPECT_EQ(Game::Presentation::PresentationContextNonComponent::Context(), presentation);
        int disposed = 0;
        // The listener sits on the old context and so counts only its managers. It holds a
        // reference to a local of this pass, so the disposal has to happen before the pass ends,
        // within the 3 frames after the restart.
        presentation->SetManagerStepListener([&disposed](PresentationContext::ManagerStep step, const auto&) {
            if (step == PresentationContext::ManagerStep::Dispose) ++disposed;
        });

        presentation->CommonApplication()->Restart();
        RunFrames(3);
        EXPECT_EQ(disposed, 58);
        EXPECT_EQ(Engine::Object::FindObjectsOfType<ApplicationContextComponent>().size(), 1u);
    }
}

} // namespace
} // namespace Content
