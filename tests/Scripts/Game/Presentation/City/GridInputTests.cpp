// The grid's pointer events and its ground queries, through a camera looking straight down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CitySceneFixture.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Grid/Scripts/Utils/GridUtilities.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Presentation/City/GridInput/GridInputExtension.h"

namespace ScriptsTests::City {
namespace {

using Game::Model::City::GridMousePressedMoveOverEvent;
using Game::Model::City::GridMousePressEvent;
using Game::Model::City::GridMouseReleaseEvent;
using Game::Presentation::City::GridInput::GridInputExtension;

// Turns the grid's pointer events into one list of short texts, so that tests can check the order
// across event types and not just the counts.
class GridInputTest : public CitySceneTest {
protected:
    void SetUp() override {
        CitySceneTest::SetUp();
        // Offset before MakeCity, extension before Start: the first is copied there and the second
        // must be present when the grid sets up. Unequal x and z offsets expose mixed-up axes.
        offset = Engine::Vector3(12.0f, 3.0f, 6.0f);
        MakeCity(10);
        input = root->AddComponent<GridInputExtension>();
        Start();
        Engine::Input::SetMousePresent(true);
        presentation->EventAggregator()->Register<GridMousePressEvent>(
            Quarrowe::Common::EventHandler<GridMousePressEvent>::FromCallable(
                [this](const std::shared_ptr<GridMousePressEvent>& evt) { seen.push_back("press " + Name(evt->GridNode)); }),
            0);
        presentation->EventAggregator()->Register<GridMousePressedMoveOverEvent>(
            Quarrowe::Common::EventHandler<GridMousePressedMoveOverEvent>::FromCallable(
                [this](const std::shared_ptr<GridMousePressedMoveOverEvent>& evt) {
                    seen.push_back("over " + Name(evt->GridNode));
                }),
            0);
        presentation->EventAggregator()->Register<GridMouseReleaseEvent>(
            Quarrowe::Common::EventHandler<GridMouseReleaseEvent>::FromCallable(
                [this](const std::shared_ptr<GridMouseReleaseEvent>&) { seen.push_back("release"); }),
            0);
    }
    // A drag off the grid is reported with a null node, which appears in the list as none.
    static std::string Name(const Grid::GridNode* node) { return node != nullptr ? node->ToString() : "none"; }
    void Press() {
        // The button change is seen only in a frame, so pressing and releasing each run one.
        Engine::Input::PressMouseButton(0);
        RunFrame();
    }
    void Release() {
        Engine::Input::ReleaseMouseButton(0);
        RunFrame();
    }
    // The pointer stays at the screen centre; it is the camera that moves, bringing another tile
    // beneath it.
    void DragTo(int x, int y) {
        AimAtTile(x, y);
        RunFrame();
    }

    GridInputExtension* input = nullptr;
    std::vector<std::string> seen;
};

TEST_F(GridInputTest, APressADragAndAReleaseAreReportedTileByTile) {
    AimAtTile(1, 1);
    Press();
    DragTo(2, 1);
    // The same tile again: a frame without a change of tile adds nothing to the list.
    DragTo(2, 1);
    DragTo(3, 1);
    Release();
    // The pressed tile is also reported as moved over, since no tile had been reported before.
    EXPECT_EQ(seen, (std::vector<std::string>{"press (1, 1)", "over (1, 1)", "over (2, 1)", "over (3, 1)", "release"}));

    // The last tile reported is remembered across presses.
    seen.clear();
    Press();
    DragTo(3, 2);
    Release();
    // No move over (3, 1) follows the press this time, because that tile was the last one
    // reported.
    EXPECT_EQ(seen, (std::vector<std::string>{"press (3, 1)", "over (3, 2)", "release"}));

    // Off the grid and back; a release off the grid still ends the press.
    seen.clear();
    Press();
    Aim(-50.0f, -50.0f);
    RunFrame();
    DragTo(0, 0);
    Aim(-50.0f, -50.0f);
    RunFrame();
    Release();
    // Leaving the grid is reported once, and the frame of the release adds no second none.
    EXPECT_EQ(seen, (std::vector<std::string>{"press (3, 2)", "over none", "over (0, 0)", "over none", "release"}));
    EXPECT_FALSE(input->IsPressed());

    // A press that misses the grid starts nothing.
    seen.clear();
    Press();
    DragTo(1, 1);
    Release();
    // Dragging onto the grid with the button already held does not start a press, so its release
    // is not reported either.
    EXPECT_TRUE(seen.empty());
}

TEST_F(GridInputTest, QueriesAnswerTheCellUnderThePointerOrTheCentreAndReportAMiss) {
    AimAtTile(4, 7);
    // The argument is not a screen position: with zero passed, the answer is still the tile under
    // the pointer at the screen centre.
    EXPECT_EQ(input->GetGridNodeUnderCursor(Engine::Vector2(0.0f, 0.0f)), grid->GetGridNodeAtPosition(4, 7));
    EXPECT_EQ(input->GetGridNodeInTheMiddleOfTheScreen(), grid->GetGridNodeAtPosition(4, 7));
    EXPECT_EQ(input->GetGridPositionUnderCursor(), Grid::GridPoint(4, 7));
    const Engine::Vector3 ground = input->GetGridWorldPositionUnderCursor(Engine::Vector3(0.0f, 0.0f, 0.0f));
    // 4.5 * 6 + 12 = 39, and likewise 7.5 * 6 + 6 = 51 for z.
    EXPECT_NEAR(ground.x, 4.5f * NodeSize + 12.0f, 1e-3f);
    // The grid's own height offset of 3 plays no part in this query.
    EXPECT_NEAR(ground.y, 0.0f, 1e-3f) << "the ground plane runs through the origin";
    EXPECT_NEAR(ground.z, 7.5f * NodeSize + 6.0f, 1e-3f);

    Aim(-100.0f, -100.0f);
    EXPECT_EQ(input->GetGridNodeUnderCursor(Engine::Vector2(0.0f, 0.0f)), nullptr);
    // The divisions give (-100 - 12) / 6 = -18.67 and (-100 - 6) / 6 = -17.67. The expected cells
    // drop the fraction toward zero instead of rounding down to -19 and -18.
    EXPECT_EQ(input->GetGridPositionUnderCursor(), Grid::GridPoint(-18, -17)) << "cells off the grid too";

    AimAtSky();
    // Cells off the grid are valid answers, so a missed ray needs a marker value of its own.
    EXPECT_EQ(input->GetGridPositionUnderCursor(), Grid::GridUtilities::NullVector);
    EXPECT_TRUE(log.Contains("GridInputModel.GetGridPositionUnderCursor: grid plane not hit with ray cast! Aiming at the sky?"));
    EXPECT_EQ(input->GetGridWorldPositionUnderCursor(Engine::Vector3(0.0f, 0.0f, 0.0f)), Engine::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(log.Contains("GridInputModel.GetGridWorldPositionUnderCursor: grid plane not hit"));
    // Without a hit on the ground there is no cell to start walking from.
    EXPECT_EQ(input->GetNearestGridNodeToTheMiddleOfTheScreen(), nullptr);
}

TEST_F(GridInputTest, TheNearestTileToTheCentreIsFoundWalkingTowardTheGrid) {
    // The grid spans x 12..72 and z 6..66.
    struct Case {
        const char* name;
        float x, z;
        Grid::GridPoint expected;
        // Found unless stated otherwise, so only the case with no result spells it out.
        bool found = true;
    };
    // Each point becomes a cell first and then steps toward the grid on every axis that is
    // outside. For (-4, -4) the cell is (-2, -1), and the walk goes by (-1, 0) to (0, 1). For (80,
    // 75) it is (11, 11), two steps from (9, 9). At x = -2000 the grid is some 335 cells away.
    const Case cases[] = {
        {"on the grid", 30.0f, 30.0f, {3, 4}},
        {"left of the grid walks +x", -20.0f, 30.0f, {0, 4}},
        {"right of it walks -x", 100.0f, 30.0f, {9, 4}},
        {"below it walks +y", 30.0f, -10.0f, {3, 0}},
        {"above it walks -y", 30.0f, 90.0f, {3, 9}},
        {"beyond a corner walks diagonally", -4.0f, -4.0f, {0, 1}},
        {"beyond the far corner walks back diagonally", 80.0f, 75.0f, {9, 9}},
        {"more than 100 cells away finds nothing", -2000.0f, 30.0f, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No frame is needed after aiming, since the query reads the camera when it is called.
        Aim(c.x, c.z);
        const Grid::GridNode* node = input->GetNearestGridNodeToTheMiddleOfTheScreen();
        if (!c.found) {
            EXPECT_EQ(node, nullptr);
            continue;
        }
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->Position(), c.expected);
    }
}

} // namespace
} // namespace ScriptsTests::City
