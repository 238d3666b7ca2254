/*
 * Checks the default answers that UI graph events get once the content is registered. One test
 * walks the whole table and compares each entry with what the graph system returns, the other
 * sends a popup's "Open" event through a controller and counts the reply. Both must call
 * RegisterAll first, since that is what makes the answers known.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "Content/ContentRegistry.h"
#include "Content/UIGraphAnswers.h"
#include "Engine/SceneObject.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "TestSupport/EngineTest.h"

namespace {

class UIGraphAnswersTest : public TestSupport::EngineTest {};

TEST_F(UIGraphAnswersTest, EveryEntryIsAnsweredOnceRegistered) {
    Content::RegisterAll();
    std::set<std::string> names;
    for (const auto& [event, answer] : Content::UIGraphDefaultAnswers()) {
        SCOPED_TRACE(event);
        // The insertion reports false for a name already in the set, which exposes a duplicate
        // event.
        EXPECT_TRUE(names.insert(event).second) << "listed twice";
        const std::string* found = Engine::UIGraph::GraphSystem::DefaultAnswerFor(event);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(*found, answer);
    }
    EXPECT_EQ(*Engine::UIGraph::GraphSystem::DefaultAnswerFor("Open"), "OnOpened");
    // An instant open finishes without the graph: an answer would open the popup a second time.
    EXPECT_EQ(Engine::UIGraph::GraphSystem::DefaultAnswerFor("OpenInstant"), nullptr);
    EXPECT_EQ(*Engine::UIGraph::GraphSystem::DefaultAnswerFor("Close"), "OnClosed");
}

TEST_F(UIGraphAnswersTest, APopupGraphAnswersOpenWithOnOpened) {
    Content::RegisterAll();
    auto* controller = Engine::SceneObject::Create("Popup")->AddComponent<Engine::UIGraph::GraphController>();
    // The graph is given no content by the test, so the reply can be expected from the default
    // answer.
    controller->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
    int opened = 0;
    controller->AddListener("OnOpened", Engine::UIGraph::GraphController::Listener::FromCallable(
                                            [&](const Engine::UIGraph::GraphDataPtr&) { ++opened; }));
    controller->SendEvent("Open");
    // The answer is not delivered inside SendEvent; it arrives with the next frame.
    EXPECT_EQ(opened, 0);
    RunFrame();
    EXPECT_EQ(opened, 1);
}

} // namespace
