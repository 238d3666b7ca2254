// Tile highlights on the city grid: per-source records and borders, hiding by source, area and
// all, and the pooled pieces the template instances show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CitySceneFixture.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightBehaviour.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightBehaviourTile.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightData.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightExtension.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightVisualizer.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/AssetManagerBehaviour.h"

namespace ScriptsTests::City {
namespace {

using Game::Model::City::Grid::Data::CityNeighbourFlags;
using namespace Game::Presentation::City::Highlight;

// The tests trigger highlight events on the presentation's event aggregator and read the outcome
// in two places: the CityHighlightData record on each grid node, and the CityHighlightBehaviour
// instance that baking holds for that record. Records change as soon as the event is triggered,
// while newly shown pieces are read only after a RunFrame. Each source is passed by address, so
// two objects of this empty type count as two separate holders of highlights. Hidden pieces go
// back to a pool kept per highlight type, which the visualizer counts.
struct Source final : IHighlightSource {};

class HighlightsTest : public CitySceneTest {
protected:
    // Templates and assets are registered before the city is made and started, so the visualizer
    // can find them when it first needs a piece. Only three highlight types get a template here;
    // the last test relies on FlatService not being one of them.
    void SetUp() override {
        CitySceneTest::SetUp();
        Engine::Templates::Register("CityHighlight",
                                    [](Engine::SceneObject& object) { object.AddComponent<CityHighlightBehaviour>(); });
        auto* assetObject = Engine::SceneObject::Create("Assets");
        assetObject->SetActive(false);
        auto* assets = assetObject->AddComponent<Game::Presentation::AssetManagerBehaviour>();
        assets->CityHighlightBuildingValid = Piece("Highlight/Valid", CityHighlightType::BuildingPlaceValid);
        assets->CityHighlightRoadAdd = Piece("Highlight/RoadAdd", CityHighlightType::RoadAdded);
        assets->CityHighlightAura = Piece("Highlight/Aura", CityHighlightType::Aura);
        presentation->AssetManager()->Register(assets);
        MakeCity(10);
        extension = root->AddComponent<CityHighlightExtension>();
        visualizer = root->AddComponent<CityHighlightVisualizer>();
        Start();
    }
    // Registers a piece template under the given name and returns a reference to it for the asset
    // fields. The type is captured by value because the builder is handed to Register and can run
    // after this call has returned.
    static Engine::Ref<Engine::SceneObject> Piece(const std::string& name, CityHighlightType type) {
        Engine::Templates::Register(name, [type](Engine::SceneObject& object) {
            auto* tile = object.AddComponent<CityHighlightBehaviourTile>();
            tile->Type = type;
            // Each part is created under the piece's own transform, so borders and fill travel
            // with the piece when it changes parent.
            const auto child = [&object](const char* part) {
                return Engine::Ref<Engine::SceneObject>(
                    Engine::SceneObject::Create(part, Engine::Ref<Engine::Transform>(object.Transform())));
            };
            tile->BorderLeft = child("Left");
            tile->BorderRight = child("Right");
            tile->BorderTop = child("Top");
            tile->BorderBottom = child("Bottom");
            tile->Fill = child("Fill");
        });
        return Engine::Ref<Engine::SceneObject>(Engine::Templates::Get(name));
    }

    // The area starts at (x, y) and grows towards larger x and y, so (2, 2) with size 2 by 2
    // covers (2, 2) to (3, 3). The event carries the source's address, which is why the sources
    // are fixture members and not temporaries.
    void ShowArea(const Source& source, int x, int y, int width, int height,
                  CityHighlightType type = CityHighlightType::BuildingPlaceValid) {
        presentation->EventAggregator()->Trigger(CityHighlightEvents::CityHighlightGridAreaEvent{
            Grid::GridArea(Grid::GridPoint(x, y), width, height), type, &source});
    }
    void HideSource(const Source& source) {
        presentation->EventAggregator()->Trigger(CityHighlightEvents::CityHighlightHideSourceEvent{&source});
    }
    // Gives null when the node carries no highlight record, which the tests read as "nothing holds
    // this tile". Pass positions on the grid, because the node is used at once.
    std::shared_ptr<CityHighlightData> Record(int x, int y) const {
        return grid->GetGridNodeAtPosition(x, y)->GetNodeData<CityHighlightData>();
    }
    // Goes from the record to its baked instance and on to the behaviour. Null can mean either no
    // record or no instance yet, so run a frame after showing before calling this.
    CityHighlightBehaviour* Shown(int x, int y) const {
        const auto record = Record(x, y);
        Engine::SceneObject* instance = record ? baking->GetInstance(record.get()) : nullptr;
        return instance != nullptr ? instance->GetComponent<CityHighlightBehaviour>() : nullptr;
    }
    // The borders a piece shows, as "LRTB" letters.
    static std::string Borders(const CityHighlightBehaviourTile* tile) {
        // Letters are added in a fixed order, so a left and a bottom border always read "LB" and
        // can be compared as plain text.
        std::string borders;
        if (tile->BorderLeft->ActiveSelf()) borders += 'L';
        if (tile->BorderRight->ActiveSelf()) borders += 'R';
        if (tile->BorderTop->ActiveSelf()) borders += 'T';
        if (tile->BorderBottom->ActiveSelf()) borders += 'B';
        return borders;
    }

    Source first;
    Source second;
    CityHighlightExtension* extension = nullptr;
    CityHighlightVisualizer* visualizer = nullptr;
};

// A border appears only where the neighbour is not held by the same source. Tile (2, 2) has such
// neighbours on its right, (3, 2), and on top, (2, 3), so "LB" remains; top is the side of larger
// y.
TEST_F(HighlightsTest, ASquareOfOneSourceIsOutlinedOnItsOuterEdgesOnly) {
    ShowArea(first, 2, 2, 2, 2);
    RunFrame();
    struct Case {
        int x, y;
        const char* borders;
    };
    for (const Case& expected : std::vector<Case>{{2, 2, "LB"}, {3, 2, "RB"}, {2, 3, "LT"}, {3, 3, "RT"}}) {
        SCOPED_TRACE(testing::Message() << "(" << expected.x << ", " << expected.y << ")");
        CityHighlightBehaviour* shown = Shown(expected.x, expected.y);
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->Fills().size(), 1u);
        const CityHighlightBehaviourTile* tile = shown->Fills()[0].Tile.Get();
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(tile->Fill->ActiveSelf());
        EXPECT_EQ(Borders(tile), expected.borders);
        // A piece in use hangs under the tile's instance; a pooled one has no parent, as the pool
        // test checks.
        EXPECT_EQ(tile->Transform()->Parent(), shown->Transform());
    }
    EXPECT_FALSE(Record(2, 2)->IsStaticBatchingEnabled);
}

// Borders are worked out per source, not per tile: at (4, 4) the first source keeps its right
// border although (5, 4) is highlighted, because that neighbour belongs to the second source only.
TEST_F(HighlightsTest, BordersSeparateSourcesAndATileStaysWhileAnySourceHoldsIt) {
    ShowArea(first, 4, 4, 1, 1);
    ShowArea(second, 5, 4, 1, 1, CityHighlightType::RoadAdded);
    ShowArea(second, 4, 4, 1, 1, CityHighlightType::RoadAdded);
    RunFrame();
    ASSERT_TRUE(Record(4, 4));
    ASSERT_EQ(Record(4, 4)->Highlights.size(), 2u);
    CityHighlightBehaviour* stacked = Shown(4, 4);
    ASSERT_NE(stacked, nullptr);
    ASSERT_EQ(stacked->Fills().size(), 2u) << "one piece per source";
    EXPECT_EQ(Borders(stacked->Fills()[0].Tile.Get()), "LRTB") << "the first source is alone";
    EXPECT_EQ(Borders(stacked->Fills()[1].Tile.Get()), "LTB") << "the second source continues to the right";

    // No frame runs before the checks below, so the records, the remaining fills and the pool
    // count must all be right as soon as the event has been handled.
    HideSource(second);
    ASSERT_TRUE(Record(4, 4)) << "the first source still holds it";
    EXPECT_EQ(Record(4, 4)->Highlights.size(), 1u);
    EXPECT_FALSE(Record(5, 4));
    EXPECT_EQ(extension->HighlightsOf(&second), nullptr);
    ASSERT_EQ(Shown(4, 4)->Fills().size(), 1u);
    // Two pieces: one from (4, 4) and one from (5, 4).
    EXPECT_EQ(visualizer->PooledCount(CityHighlightType::RoadAdded), 2u) << "both pieces went back";

    HideSource(first);
    EXPECT_FALSE(Record(4, 4));
    // Hiding a source that never highlighted does nothing.
    HideSource(second);
    RunFrame();
    EXPECT_EQ(visualizer->PooledCount(CityHighlightType::BuildingPlaceValid), 1u);
}

// The pieces a and b are returned in the order they were shown, so the next request for this type
// takes a and leaves b. The source and the tile may differ; only the type picks the pool.
TEST_F(HighlightsTest, PiecesComeBackFromThePoolFirstInFirstOut) {
    ShowArea(first, 0, 0, 2, 1);
    RunFrame();
    // These pointers stay usable after the hide because returned pieces are kept in the pool and
    // not destroyed.
    const CityHighlightBehaviourTile* a = Shown(0, 0)->Fills()[0].Tile.Get();
    const CityHighlightBehaviourTile* b = Shown(1, 0)->Fills()[0].Tile.Get();
    HideSource(first);
    RunFrame();
    EXPECT_EQ(visualizer->PooledCount(CityHighlightType::BuildingPlaceValid), 2u);
    EXPECT_FALSE(a->SceneObject()->ActiveSelf());
    EXPECT_EQ(a->Transform()->Parent(), nullptr);

    ShowArea(second, 7, 7, 1, 1);
    RunFrame();
    const CityHighlightBehaviourTile* reused = Shown(7, 7)->Fills()[0].Tile.Get();
    EXPECT_EQ(reused, a) << "the first returned is the first taken";
    EXPECT_NE(reused, b);
    EXPECT_TRUE(reused->SceneObject()->ActiveSelf());
    EXPECT_EQ(visualizer->PooledCount(CityHighlightType::BuildingPlaceValid), 1u);
}

// The row covers x from 0 to 2, and hiding (2, 0) for the first source leaves two of its three
// tiles. Both hides happen before any frame, so they work on records that have not been shown yet.
TEST_F(HighlightsTest, HidingAnAreaKeepsTheRestAndHideAllClearsEverySource) {
    ShowArea(first, 0, 0, 3, 1);
    ShowArea(second, 5, 5, 1, 1);
    presentation->EventAggregator()->Trigger(CityHighlightEvents::CityHighlightHideAreaEvent{
        Grid::GridArea(Grid::GridPoint(2, 0), 1, 1), &first});
    EXPECT_FALSE(Record(2, 0));
    ASSERT_TRUE(Record(1, 0));
    ASSERT_NE(extension->HighlightsOf(&first), nullptr);
    EXPECT_EQ(extension->HighlightsOf(&first)->size(), 2u);

    presentation->EventAggregator()->Trigger(CityHighlightEvents::CityHighlightHideAllEvent{});
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {5, 5}}) EXPECT_FALSE(Record(x, y));
    // A source with nothing left gives null, not an empty list.
    EXPECT_EQ(extension->HighlightsOf(&first), nullptr);
    RunFrame();
}

// A single-tile request creates the record at once but leaves its neighbour flags unset until
// ApplyHighlightsChanges runs.
TEST_F(HighlightsTest, SingleTileRequestsWaitForTheNextBorderPassAndOutsideTheGridDoNothing) {
    presentation->EventAggregator()->Trigger(CityHighlightEvents::CityHighlightGridPositionEvent{
        Grid::GridPoint(3, 3), CityHighlightType::RoadAdded, &first});
    presentation->EventAggregator()->Trigger(CityHighlightEvents::CityHighlightGridPositionEvent{
        Grid::GridPoint(30, 3), CityHighlightType::RoadAdded, &first});
    ASSERT_TRUE(Record(3, 3));
    EXPECT_EQ(Record(3, 3)->FindNeighbourFlags(&first), nullptr) << "no borders yet";
    // One entry, not two: the request at x = 30 was dropped without leaving a trace in the
    // source's list.
    EXPECT_EQ(extension->HighlightsOf(&first)->size(), 1u);
    extension->ApplyHighlightsChanges();
    ASSERT_NE(Record(3, 3)->FindNeighbourFlags(&first), nullptr);
    // A set flag marks a side with no neighbour of the same source, so a lone tile has all four.
    EXPECT_EQ(*Record(3, 3)->FindNeighbourFlags(&first),
              CityNeighbourFlags::Left | CityNeighbourFlags::Right | CityNeighbourFlags::Top | CityNeighbourFlags::Bottom);
}

// A missing template yields null and a log line that gives the type as its number, here 7.
TEST_F(HighlightsTest, AskingForATypeWithoutTemplateLogsAndGivesNone) {
    EXPECT_EQ(visualizer->GetFromPool(CityHighlightType::FlatService, root->Transform()), nullptr);
    EXPECT_TRUE(log.Contains("no template for highlight type 7"));
}

} // namespace
} // namespace ScriptsTests::City
