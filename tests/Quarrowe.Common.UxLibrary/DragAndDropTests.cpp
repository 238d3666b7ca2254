/*
 * Plays whole drags through pointer events and checks what the drag-and-drop manager reports and
 * how the scene looks before, during and after. The manager knows draggables by string id and drop
 * areas by integer id, and the fixture turns its three callbacks into strings, so one comparison
 * covers the order and number of reports. Graph animations are off except in the test that records
 * the events sent in their place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.UxLibrary/DragAndDrop/UXLibDragAndDropManager.h"
#include "TestSupport/UIRectTest.h"

namespace {

using namespace Quarrowe::Common::UxLibrary;
using Engine::PointerEventData;
using Engine::Vector2;

// Builds a screen with one card registered as "coal" and two drop areas with ids 1 and 2. The card
// stays where it is during a drag; its holder is the part that travels.
class DragAndDropTest : public TestSupport::UIRectTest {
protected:
    void SetUp() override {
        UIRectTest::SetUp();
        screen = AddChild(root, "Screen", Vector2(1000, 1000));
        manager = std::make_unique<UXLibDragAndDropManager<std::string>>(screen);
        manager->OnBeginDragAction = [this](const std::string& id, UXLibDraggable&) { calls.push_back("begin " + id); };
        manager->OnDropSuccessfulAction = [this](const std::string& id, UXLibDraggable&, int area, UXLibDropArea&) {
            calls.push_back("drop " + id + " on " + std::to_string(area));
        };
        manager->OnDropFailedAction = [this](const std::string& id, UXLibDraggable&) {
            calls.push_back("failed " + id);
        };
        Engine::UIRect* card = AddChild(screen, "Card", Vector2(100, 100));
        // The holder sits between two siblings, so coming back at index 1 proves that its place
        // was restored and not that it was merely appended or put first.
        AddChild(card, "Before", Vector2(1, 1));
        holder = AddChild(card, "Holder", Vector2(80, 80));
        AddChild(card, "After", Vector2(1, 1));
        // A position other than zero, so that its return after the drag can be told from a plain
        // reset.
        holder->SetLocalPosition(Engine::Vector3(5, 6, 0));
        draggable = card->SceneObject()->AddComponent<UXLibDraggable>();
        draggable->_draggableHolder = holder;
        draggable->_canvasGroup = holder->SceneObject()->AddComponent<Engine::CanvasGroup>();
        draggable->_sourceImage = card->SceneObject()->AddComponent<Engine::Image>();
        // The sprite goes on the source image alone; the drag image can only get it from the
        // draggable when a drag begins.
        draggable->_sourceImage->SetSprite(std::make_shared<Engine::Sprite>());
        draggable->_dragImage = holder->SceneObject()->AddComponent<Engine::Image>();
        icon = AddChild(card, "Icon", Vector2(1, 1));
        draggable->_deactivateObjectsWhenDragging = {icon};
        // With the graphs off the components switch their objects directly, so visibility can be
        // checked right after each event.
        draggable->Animations.Enabled = false;
        draggable->IsEnabled = true;
        manager->RegisterDraggable("coal", *draggable);
        for (int id : {1, 2}) {
            auto* area = AddChild(screen, ("Area" + std::to_string(id)).c_str(), Vector2(200, 200))
                             ->SceneObject()
                             ->AddComponent<UXLibDropArea>();
            area->Animations.Enabled = false;
            manager->RegisterDropArea(id, *area);
            areas.push_back(area);
        }
    }
    // This is not the negation of AreasHidden: with just one area visible both return false, so a
    // half-finished change fails either check.
    bool AreasShown() const { return areas[0]->IsVisible() && areas[1]->IsVisible(); }
    bool AreasHidden() const { return !areas[0]->IsVisible() && !areas[1]->IsVisible(); }

    Engine::UIRect* screen = nullptr;
    Engine::UIRect* holder = nullptr;
    Engine::UIRect* icon = nullptr;
    UXLibDraggable* draggable = nullptr;
    // Holds the areas in id order, so areas[1] is the one reported as "on 2".
    std::vector<UXLibDropArea*> areas;
    // Held by pointer so that a test can destroy the manager while the components it registered
    // live on.
    std::unique_ptr<UXLibDragAndDropManager<std::string>> manager;
    std::vector<std::string> calls;
};

TEST_F(DragAndDropTest, ADropOnAnAreaReportsOneSuccessAndPutsTheHolderBack) {
    EXPECT_FALSE(holder->SceneObject()->ActiveSelf());
    EXPECT_TRUE(AreasHidden());
    Engine::UIRect* card = holder->ParentRect();
    const PointerEventData at{Vector2(300, 400)};
    EXPECT_EQ(Engine::ExecuteBeginDrag(*card->SceneObject(), at), 1);
    // For the length of the drag the holder hangs under the screen rect the manager was given, no
    // longer under its card.
    EXPECT_EQ(holder->Parent(), screen);
    EXPECT_TRUE(holder->SceneObject()->ActiveSelf());
    // While dragged, the holder must not catch raycasts, or it would cover the drop area lying
    // under the pointer.
    EXPECT_FALSE(draggable->_canvasGroup->BlocksRaycasts());
    EXPECT_FALSE(icon->SceneObject()->ActiveSelf());
    EXPECT_EQ(draggable->_dragImage->Sprite(), draggable->_sourceImage->Sprite());
    EXPECT_TRUE(AreasShown());
    EXPECT_TRUE(manager->IsDragging());

    Engine::ExecuteDrag(*card->SceneObject(), at);
    EXPECT_FLOAT_EQ(holder->Position().x, 300.0F);
    EXPECT_FLOAT_EQ(holder->Position().y, 400.0F);

    // The engine delivers the drop before the end of the drag.
    Engine::ExecuteDrop(*areas[1]->SceneObject(), at);
    // The drop itself hides the areas, without waiting for the end of the drag.
    EXPECT_TRUE(AreasHidden());
    Engine::ExecuteEndDrag(*card->SceneObject(), at);
    // The end of the drag follows a successful drop and must not add a "failed coal" to the list.
    EXPECT_EQ(calls, (std::vector<std::string>{"begin coal", "drop coal on 2"}));
    EXPECT_EQ(holder->Parent(), card);
    EXPECT_EQ(holder->GetSiblingIndex(), 1);
    EXPECT_EQ(holder->LocalPosition(), Engine::Vector3(5, 6, 0));
    EXPECT_TRUE(draggable->_canvasGroup->BlocksRaycasts());
    EXPECT_TRUE(icon->SceneObject()->ActiveSelf());
    EXPECT_FALSE(holder->SceneObject()->ActiveSelf());
    EXPECT_FALSE(manager->IsDragging());
    // The id outlives the drag, so IsDragging is what tells whether one is under way.
    EXPECT_EQ(manager->CurrentDraggableId, "coal");
}

TEST_F(DragAndDropTest, AReleaseOutsideEveryAreaReportsOneFailure) {
    Engine::SceneObject* card = holder->ParentRect()->SceneObject();
    Engine::ExecuteBeginDrag(*card, {});
    Engine::ExecuteEndDrag(*card, {});
    // No drop came before the end of the drag, and that absence is what turns the release into a
    // failure.
    EXPECT_EQ(calls, (std::vector<std::string>{"begin coal", "failed coal"}));
    EXPECT_TRUE(AreasHidden());
    EXPECT_EQ(holder->Parent(), card->Transform());
}

TEST_F(DragAndDropTest, ADisabledDraggableIgnoresTheDrag) {
    draggable->IsEnabled = false;
    Engine::SceneObject* card = holder->ParentRect()->SceneObject();
    Engine::ExecuteBeginDrag(*card, {});
    // The move and the end must be ignored too, since the begin that would have prepared them was
    // refused.
    Engine::ExecuteDrag(*card, {Vector2(300, 400)});
    Engine::ExecuteEndDrag(*card, {});
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(holder->SceneObject()->ActiveSelf());
    EXPECT_TRUE(AreasHidden());
}

TEST_F(DragAndDropTest, MisuseIsLoggedOrIgnored) {
    Engine::ConsoleCapture console;
    auto* other = AddChild(screen, "Other", Vector2(10, 10))->SceneObject()->AddComponent<UXLibDraggable>();
    // The id is taken, so the first draggable keeps it and the second is reported on the console.
    manager->RegisterDraggable("coal", *other);
    ASSERT_EQ(console.Conditions().size(), 1U);
    EXPECT_EQ(console.Conditions()[0],
              Engine::ColorLog::Format("UXLibDraggable with id coal already exists!", Engine::ColorLog::Red));
    // Its begin never reaches the callbacks; neither does a drop on an area the manager does not know.
    other->IsEnabled = true;
    Engine::ExecuteBeginDrag(*other->SceneObject(), {});
    auto* stray = AddChild(screen, "Stray", Vector2(10, 10))->SceneObject()->AddComponent<UXLibDropArea>();
    // Ties the area to the manager without giving it an id, so its drop reaches a manager that
    // cannot look it up.
    stray->RegisterManager(manager.get());
    Engine::ExecuteDrop(*stray->SceneObject(), {});
    EXPECT_TRUE(calls.empty());
    // A second area under a known id is ignored silently.
    manager->RegisterDropArea(1, *stray);
    EXPECT_EQ(console.Conditions().size(), 1U);
    // The areas registered in SetUp were hidden, so one that is still visible was not taken in.
    EXPECT_TRUE(stray->IsVisible());
}

TEST_F(DragAndDropTest, WithTheirGraphsTheComponentsSendTheirEventsGlobally) {
    Engine::UIGraph::GraphSystem::StartRecording();
    draggable->Animations.Enabled = true;
    for (UXLibDropArea* area : areas) area->Animations.Enabled = true;
    // The areas stay inactive (no graph shows them), so the pointer events are handed over directly.
    areas[0]->OnPointerExit({});
    // Entering an area outside a drag sends nothing, whereas the exit above does send its event.
    // The expected list therefore opens with OnExitDropArea.
    areas[0]->OnPointerEnter({});
    Engine::SceneObject* card = holder->ParentRect()->SceneObject();
    Engine::ExecuteBeginDrag(*card, {});
    // The same call during a drag does send OnEnterDropArea, the last name in the list.
    areas[0]->OnPointerEnter({});
    std::vector<std::string> names;
    for (const auto& event : Engine::UIGraph::GraphSystem::Recorded()) names.push_back(event.EventName);
    // The areas are hidden, so the graphs show them; the holder is hidden, so the graph shows it.
    EXPECT_EQ(names, (std::vector<std::string>{"OnExitDropArea", "OnShowDropArea", "OnShowDropArea", "OnShowDragable",
                                               "OnEnterDropArea"}));
}

TEST_F(DragAndDropTest, ComponentsForgetAManagerThatIsGone) {
    manager->ClearDraggables();
    // The components still exist when the manager goes, so later pointer events must find no
    // manager instead of reaching a destroyed one.
    manager.reset();
    Engine::SceneObject* card = holder->ParentRect()->SceneObject();
    Engine::ExecuteBeginDrag(*card, {});
    Engine::ExecuteEndDrag(*card, {});
    areas[0]->OnDrop({});
    EXPECT_TRUE(calls.empty());
    // With no manager the begin does not move the holder, so it is still under its card.
    EXPECT_EQ(holder->Parent(), card->Transform());
}

} // namespace
