/*
 * Checks that visual feedbacks running at the same time do not share a system. The manager comes
 * from a complete application, plays nothing until a behaviour has registered with it, and then
 * takes systems from that behaviour's pool, which grows when all of them are busy.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"

namespace ScriptsTests {
namespace {

using Game::Presentation::PresentationContext;
using Game::Presentation::Managers::VisualFeedbackManagerBehaviour;
using Quarrowe::Common::UxLibrary::UXLibVisualFeedbackSystem;

class VisualFeedbackManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        // Points into the application, so it is valid only until TearDown resets app.
        presentation = &app->GetContext<PresentationContext>();
    }
    void TearDown() override {
        // The application is disposed and freed while the engine is still up; the base class goes
        // last.
        if (app) app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }

    Engine::ConsoleCapture quiet;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    PresentationContext* presentation = nullptr;
};

TEST_F(VisualFeedbackManagerTest, FeedbacksStartedTogetherTakeOneSystemEach) {
    auto* manager = presentation->VisualFeedbackManager();
    ASSERT_NE(manager, nullptr);
    // Nothing plays (and nothing fails) before the behaviour registers.
    manager->PlayShake(nullptr);

    auto* templ = Engine::SceneObject::CreatePrototype("FeedbackSystem");
    templ->AddComponent<UXLibVisualFeedbackSystem>();
    auto* object = Engine::SceneObject::Create("Feedback");
    // Kept inactive so that SystemTemplate is set before the behaviour starts and fills its pool
    // from it.
    object->SetActive(false);
    auto* behaviour = object->AddComponent<VisualFeedbackManagerBehaviour>();
    behaviour->SystemTemplate =
        Engine::Ref<UXLibVisualFeedbackSystem>(templ->GetComponent<UXLibVisualFeedbackSystem>());
    object->SetActive(true);
    RunFrame();
    ASSERT_EQ(manager->ActiveBehaviour(), behaviour);
    ASSERT_EQ(behaviour->Pool()->Systems().size(), 3u);

    // No frame runs between the calls, so no shake can finish. Three take the systems that are
    // there and the fourth makes the pool grow from 3 to 4.
    for (int i = 0; i < 4; ++i) {
        manager->PlayShake(
            Engine::UIRect::Create("Element" + std::to_string(i), Engine::Ref<Engine::Transform>(object->Transform())));
    }
    ASSERT_EQ(behaviour->Pool()->Systems().size(), 4u);
    for (const auto& system : behaviour->Pool()->Systems()) EXPECT_TRUE(system->IsExecution());
}

} // namespace
} // namespace ScriptsTests
