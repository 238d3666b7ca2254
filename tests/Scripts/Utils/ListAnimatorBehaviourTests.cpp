/*
 * Runs a list animator on a small scene with a title, a row of two children and a footer, and
 * checks which fade events reach its graph, in what order, and what alpha the targets get. The
 * fixture has the graph system answer each fade event with the matching finished event, so FadeIn
 * or FadeOut starts the first item and the frames that follow carry the sequence on. The recorded
 * events show the order, and the canvas groups show the visibility.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/ListPool.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Scripts/Utils/ListAnimatorBehaviour.h"
#include "System/Exception.h"
#include "TestSupport/UIRectTest.h"

namespace {

using Engine::Ref;
using Engine::UIRect;
using Engine::Vector2;
using Engine::UIGraph::GraphController;
using Engine::UIGraph::GraphSystem;
using Engine::UIGraph::RecordedGraphEvent;
using Utils::ListAnimatorBehaviour;
using Utils::ListAnimatorItem;

struct Sent {
    std::string event;
    std::string target;
    bool operator==(const Sent&) const = default;
};

class ListAnimatorTest : public TestSupport::UIRectTest {
protected:
    void SetUp() override {
        UIRectTest::SetUp();
        // Without these answers a sequence would stop after its first item, because the next one
        // waits for the finished event.
        GraphSystem::SetDefaultAnswers({{"FadeIn", "OnFadedIn"}, {"FadeOut", "OnFadedOut"}});
        UIRect* list = AddChild(root, "List", Vector2(300, 300));
        controller = list->SceneObject()->AddComponent<GraphController>();
        controller->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
        animator = list->SceneObject()->AddComponent<ListAnimatorBehaviour>();
        animator->SetGraph(Ref<GraphController>(controller));
        title = AddChild(list, "Title", Vector2(300, 40));
        row = AddChild(list, "Row", Vector2(300, 100));
        first = AddChild(row, "First", Vector2(100, 100));
        second = AddChild(row, "Second", Vector2(100, 100));
        // Inactive on purpose: the fade tests expect this child to get its alpha like the active
        // one.
        second->SceneObject()->SetActive(false);
        footer = AddChild(list, "Footer", Vector2(300, 40));
        // Only the row has the flag set, so its children are faded in its place.
        animator->SetItems({{Ref<UIRect>(title), false}, {Ref<UIRect>(row), true}, {Ref<UIRect>(footer), false}});
        GraphSystem::StartRecording();
    }
    // Recording, recorded events and default answers are static state of GraphSystem, so they are
    // reset here or they would carry over into the next test.
    void TearDown() override {
        GraphSystem::StopRecording();
        GraphSystem::ClearRecorded();
        GraphSystem::SetDefaultAnswers({});
        UIRectTest::TearDown();
    }

    static std::vector<Sent> SentEvents() {
        std::vector<Sent> sent;
        for (const auto& event : GraphSystem::Recorded()) {
            // The recording also holds entries of other kinds; only the events sent to the graph
            // count here.
            if (event.Direction != RecordedGraphEvent::Kind::Sent) continue;
            Ref<UIRect> target;
            EXPECT_TRUE(event.Data.TryGetAttribute(ListAnimatorBehaviour::TARGET, target));
            sent.push_back({event.EventName, target ? target->SceneObject()->Name() : std::string("-")});
        }
        return sent;
    }
    // Returns -1 when there is no canvas group, which tells an untouched rect from a hidden one
    // with alpha 0.
    static float Alpha(UIRect* rect) {
        auto* group = rect->SceneObject()->GetComponent<Engine::CanvasGroup>();
        return group != nullptr ? group->Alpha() : -1.0F;
    }
    bool RetargetVariable() const { return controller->GetGraph()->GetVariable<bool>("retarget_to_children"); }

    GraphController* controller = nullptr;
    ListAnimatorBehaviour* animator = nullptr;
    UIRect* title = nullptr;
    UIRect* row = nullptr;
    UIRect* first = nullptr;
    UIRect* second = nullptr;
    UIRect* footer = nullptr;
};

TEST_F(ListAnimatorTest, FadeInHidesEveryTargetThenFadesTheItemsOneAtATimeInListOrder) {
    animator->FadeIn();

    // Every target is hidden at once; a retargeted item's children (inactive ones too) are its
    // targets, the rect itself is not.
    EXPECT_EQ(Alpha(title), 0.0F);
    EXPECT_EQ(Alpha(first), 0.0F);
    EXPECT_EQ(Alpha(second), 0.0F);
    EXPECT_EQ(Alpha(footer), 0.0F);
    EXPECT_EQ(Alpha(row), -1.0F);
    // The first event goes out within the FadeIn call itself, before a frame has run, which leaves
    // two items in the queue.
    EXPECT_EQ(SentEvents(), (std::vector<Sent>{{"FadeIn", "Title"}}));
    EXPECT_FALSE(RetargetVariable());
    EXPECT_EQ(animator->FadeQueue().size(), 2U);

    RunFrame(); // the graph's "OnFadedIn" starts the next item
    EXPECT_EQ(SentEvents(), (std::vector<Sent>{{"FadeIn", "Title"}, {"FadeIn", "Row"}}));
    // The variable follows the flag of the item being faded: true for the row, false again for the
    // footer.
    EXPECT_TRUE(RetargetVariable());

    // More frames than the footer needs, so an extra event after the queue runs empty would be
    // noticed.
    RunFrames(3);
    EXPECT_EQ(SentEvents(), (std::vector<Sent>{{"FadeIn", "Title"}, {"FadeIn", "Row"}, {"FadeIn", "Footer"}}));
    EXPECT_FALSE(RetargetVariable());
    EXPECT_TRUE(animator->FadeQueue().empty());
}

TEST_F(ListAnimatorTest, FadeOutShowsEveryTargetFirstAndKeepsItsCanvasGroups) {
    // A group that exists beforehand, with an alpha that is neither 0 nor 1, shows that the
    // animator reuses it and sets it to 1 instead of adding a second one.
    auto* group = title->SceneObject()->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.3F);

    animator->FadeOut();

    EXPECT_EQ(title->SceneObject()->GetComponents<Engine::CanvasGroup>().size(), 1U);
    EXPECT_EQ(group->Alpha(), 1.0F);
    EXPECT_EQ(Alpha(first), 1.0F);
    EXPECT_EQ(Alpha(second), 1.0F);
    EXPECT_EQ(Alpha(footer), 1.0F);
    RunFrames(4);
    EXPECT_EQ(SentEvents(), (std::vector<Sent>{{"FadeOut", "Title"}, {"FadeOut", "Row"}, {"FadeOut", "Footer"}}));
}

TEST_F(ListAnimatorTest, ANewSequenceStopsTheGraphAndStartsOverWithTheWholeList) {
    // A listener from outside the animator; the count of 1 checked below shows that it is replaced
    // as well.
    controller->AddListener("OnFadedIn",
                            GraphController::Listener::FromCallable([](const Engine::UIGraph::GraphDataPtr&) {}));
    animator->FadeIn();
    RunFrame(); // "Row" is fading in, its answer is still to come
    animator->FadeOut();
    // The earlier listeners of the two names are replaced, so one answer fades one next item.
    EXPECT_EQ(controller->ListenerCount("OnFadedIn"), 1);
    EXPECT_EQ(controller->ListenerCount("OnFadedOut"), 1);
    RunFrames(4);

    // The footer never fades in, because the new sequence drops the rest of the old one. Each
    // fade-out is sent once, so the row's pending answer does not push the new sequence ahead.
    EXPECT_EQ(
        SentEvents(),
        (std::vector<Sent>{
            {"FadeIn", "Title"}, {"FadeIn", "Row"}, {"FadeOut", "Title"}, {"FadeOut", "Row"}, {"FadeOut", "Footer"}}));
    EXPECT_EQ(Alpha(title), 1.0F);
}

TEST_F(ListAnimatorTest, AnEmptyListPreparesTheGraphAndSendsNothing) {
    animator->SetItems({});
    animator->FadeIn();
    RunFrames(2);
    EXPECT_TRUE(SentEvents().empty());
    // The listeners are registered even though there is no item to fade.
    EXPECT_EQ(controller->ListenerCount("OnFadedIn"), 1);
    EXPECT_EQ(controller->ListenerCount("OnFadedOut"), 1);
}

TEST_F(ListAnimatorTest, AMissingGraphControllerOrItemRectIsANullReference) {
    // An empty reference is accepted when it is set; the failure comes only when a fade needs the
    // controller.
    animator->SetGraph({});
    EXPECT_THROW(animator->FadeIn(), System::NullReferenceException);

    animator->SetGraph(Ref<GraphController>(controller));
    animator->SetItems({{Ref<UIRect>(), false}});
    EXPECT_THROW(animator->FadeOut(), System::NullReferenceException);
    // Neither failed call got as far as sending an event.
    EXPECT_TRUE(SentEvents().empty());
}

TEST_F(ListAnimatorTest, TheQueueComesFromTheSharedPoolAndGoesBackWhenTheComponentIsDestroyed) {
    using Pool = Engine::ListPool<ListAnimatorItem>;
    // With an idle list in the pool, the new component has to take that one, so the idle count
    // drops by one. With an empty pool the count could not drop, and idle - 1 would wrap around
    // because it is unsigned.
    Pool::Release(Pool::Get()); // at least one idle list
    const std::size_t idle = Pool::IdleCount();
    UIRect* other = AddChild(root, "Other", Vector2(10, 10));
    other->SceneObject()->AddComponent<ListAnimatorBehaviour>();
    EXPECT_EQ(Pool::IdleCount(), idle - 1);
    Engine::Object::Destroy(other->SceneObject());
    // The count is read only after a frame has run, so that the destruction has been carried out
    // by then.
    RunFrame();
    EXPECT_EQ(Pool::IdleCount(), idle);
}

} // namespace
