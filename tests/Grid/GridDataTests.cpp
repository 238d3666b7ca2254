// The grid and its nodes: layout and lookups, node collections, the typed record store and its
// notifications, and areas.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Grid/Scripts/Data/Grid/GridArea.h"
#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Utils/GridUtilities.h"
#include "System/Exception.h"
#include "TestSupport/LogCapture.h"

namespace Grid {
namespace {

class MarkData : public NodeData {
public:
    GRID_NODE_DATA_KIND("Tests.MarkData");
    int Value = 0;
};
// Derives from MarkData in C++ but carries a kind of its own, so a lookup by exact kind and one by
// base class give different answers.
class SpecialMarkData : public MarkData {
public:
    GRID_NODE_DATA_KIND("Tests.SpecialMarkData");
};
class OtherData : public NodeData {
public:
    GRID_NODE_DATA_KIND("Tests.OtherData");
};

// Records what reaches the grid's three notifications, in order.
struct Listener {
    // The handlers capture this, so the listener must stay at its address and no notification may
    // arrive after it is gone.
    explicit Listener(GridData& grid) {
        grid.GridNodeDataAdded += System::Delegate<void(GridNode*, NodeData*)>::FromCallable(
            [this](GridNode* node, NodeData* data) { Seen("added", node, data); });
        grid.GridNodeDataRemoved += System::Delegate<void(GridNode*, NodeData*)>::FromCallable(
            [this](GridNode* node, NodeData* data) { Seen("removed", node, data); });
        grid.GridNodeDataChanged += System::Delegate<void(GridNode*, NodeData*)>::FromCallable(
            [this](GridNode* node, NodeData* data) { Seen("changed", node, data); });
    }
    // Writes down whether the record points to the node at the moment of the call. This makes the
    // order inside the grid visible: "held" means the link is set while the handlers run, "free"
    // that it has already been cleared.
    void Seen(const std::string& what, GridNode* node, NodeData* data) {
        lines.push_back(what + " " + node->ToString() + (data->GridNode() == node ? " held" : " free"));
    }
    std::vector<std::string> lines;
};

TEST(GridDataTest, AGridWithAZeroSideHasNoNodes) {
    struct Case {
        std::int32_t width;
        std::int32_t height;
    };
    // One zero side is enough to leave the grid empty. Even the closest-node lookup then returns
    // null, as there is no node to clamp to.
    for (const Case c : {Case{0, 0}, Case{0, 5}, Case{5, 0}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        GridData grid(c.width, c.height, Engine::Vector3());
        EXPECT_EQ(grid.GetGridNodeAtPosition(0, 0), nullptr);
        EXPECT_EQ(grid.GetClosestInBoundsNode(3, 3), nullptr);
        EXPECT_TRUE(grid.GridNodes().empty());
    }
}

TEST(GridDataTest, NodesAreLaidOutRowByRowAndLookupsStayInside) {
    GridData grid(3, 2, Engine::Vector3(1, 2, 3));
    for (std::int32_t z = 0; z < 2; ++z) {
        for (std::int32_t x = 0; x < 3; ++x) {
            // The array is indexed by column first, [x][z], while the index counts along the rows.
            // In this grid of width 3, node (2, 1) has index 1 * 3 + 2 = 5.
            const GridNode* node = grid.GridNodes()[x][z];
            EXPECT_EQ(node->Position(), GridPoint(x, z));
            EXPECT_EQ(node->GetIndex(), z * 3 + x);
        }
    }
    EXPECT_EQ(grid.GetGridNodeAtPosition(2, 1)->GetIndex(), 5);
    EXPECT_EQ(grid.GetGridNodeAtPosition(2, 1)->ToString(), "(2, 1)");
    EXPECT_EQ(grid.GetGridNodeAtPosition(3, 0), nullptr);
    EXPECT_EQ(grid.GetGridNodeAtPosition(-1, 0), nullptr);
    EXPECT_EQ(grid.GetGridNodeAtPosition(0, 2), nullptr);
    // Each coordinate is clamped on its own: x from -4 up to 0, z from 9 down to 1.
    EXPECT_EQ(grid.GetClosestInBoundsNode(-4, 9)->Position(), GridPoint(0, 1));
    // The largest and smallest 32-bit values have to clamp without overflowing. The smallest is
    // written as a subtraction because 2147483648 does not fit in an int before the minus sign
    // applies.
    EXPECT_EQ(grid.GetClosestInBoundsNode(2147483647, -2147483647 - 1)->Position(), GridPoint(2, 0));
    EXPECT_EQ(grid.NodeCollections().size(), 0u);

    // The area covers x from 1 to 3 in a grid that ends at x = 2. The place outside stays in the
    // result as null, so the list still matches the area position by position and callers must
    // check each entry.
    const GridArea area(GridPoint(1, 1), 3, 1);
    const auto nodes = grid.GetGridNodesFromGridArea(area);
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0], grid.GetGridNodeAtPosition(1, 1));
    EXPECT_EQ(nodes[1], grid.GetGridNodeAtPosition(2, 1));
    EXPECT_EQ(nodes[2], nullptr) << "(3, 1) lies outside";
}

TEST(GridDataTest, CollectionsAreNumberedRowByRow) {
    // Collections are squares of 20 by 20 nodes, so 60 x 40 gives three columns and two rows. Node
    // (45, 25) falls in column 2, row 1, which is index 1 * 3 + 2 = 5, at place (5, 5) inside it.
    GridData grid(60, 40, Engine::Vector3(), true);
    ASSERT_EQ(grid.NodeCollections().size(), 6u);
    const GridNode* node = grid.GetGridNodeAtPosition(45, 25);
    ASSERT_NE(node->GetNodeCollection(), nullptr);
    EXPECT_EQ(node->GetNodeCollection()->GetIndex(), 5);
    EXPECT_EQ(node->GetNodeCollection()->GetNodes()[5][5], node);
    EXPECT_EQ(grid.GetNodeCollectionAt(GridPoint(2, 1))->GetIndex(), 5);
    // The lookup takes a collection's column and row, not a node's position; with columns 0 to 2,
    // column 3 is outside.
    EXPECT_EQ(grid.GetNodeCollectionAt(GridPoint(3, 0)), nullptr);
    // Every node is in exactly one collection, at its place there.
    for (const auto& column : grid.GridNodes()) {
        for (const GridNode* each : column) {
            const GridNodeCollection* collection = each->GetNodeCollection();
            ASSERT_NE(collection, nullptr);
            EXPECT_EQ(collection->GetNodes()[each->GetX() % 20][each->GetZ() % 20], each);
        }
    }
}

TEST(GridDataTest, ACollectionGridWhoseSizeIsNoMultipleOfTwentyIsRefused) {
    // Either side alone can break the rule: 50 in the first case, 30 in the second. The same kind
    // of size is accepted when no collections are asked for, while a negative side is refused with
    // an exception of its own.
    EXPECT_THROW(GridData(50, 40, Engine::Vector3(), true), System::ArgumentException);
    EXPECT_THROW(GridData(40, 30, Engine::Vector3(), true), System::ArgumentException);
    EXPECT_NO_THROW(GridData(50, 30, Engine::Vector3(), false));
    EXPECT_THROW(GridData(-1, 3, Engine::Vector3()), System::ArgumentOutOfRangeException);
}

TEST(GridDataTest, CollectionsRegisterTheMeshNamesOfRenderRecordsOnly) {
    GridNodeCollection collection(20, 0);
    RenderNodeData render;
    // Indexing the map by a name creates an entry with no matrices, which is all the collection
    // needs, since it takes over only the names.
    render.MeshesAndMatrices["tile"];
    render.MeshesAndMatrices["edge"];
    EXPECT_FALSE(collection.HasMeshesForNodeType(typeid(RenderNodeData)));
    // Asking for a type that has not been registered throws instead of returning an empty map, so
    // HasMeshesForNodeType has to be asked first.
    EXPECT_THROW(collection.GetMeshesForNodeDataType(typeid(RenderNodeData)), System::InvalidOperationException);
    collection.OnNodeDataTypeAdded(&render, typeid(RenderNodeData));
    ASSERT_TRUE(collection.HasMeshesForNodeType(typeid(RenderNodeData)));
    EXPECT_EQ(collection.GetMeshesForNodeDataType(typeid(RenderNodeData)).size(), 2u);
    EXPECT_TRUE(collection.GetMeshesForNodeDataType(typeid(RenderNodeData))["tile"].empty()) << "no matrix copied";
    MarkData mark;
    // A change notice registers the type as an add does, even when no add came before. A record
    // that is no render record leaves the type known but its map empty.
    collection.OnNodeDataTypeChanged(&mark, typeid(MarkData));
    EXPECT_TRUE(collection.HasMeshesForNodeType(typeid(MarkData)));
    EXPECT_TRUE(collection.GetMeshesForNodeDataType(typeid(MarkData)).empty());
}

TEST(GridDataTest, AddingAKindTwiceWarnsAndReplacesWithoutTellingTheOldRecord) {
    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    GridData grid(4, 4, Engine::Vector3());
    Listener listener(grid);
    GridNode& node = *grid.GetGridNodeAtPosition(1, 2);
    auto first = node.AddNodeData(std::make_shared<MarkData>());
    EXPECT_EQ(first->GridNode(), &node);
    EXPECT_TRUE(log.Conditions(Engine::LogType::Warning).empty());

    auto second = node.AddNodeData(std::make_shared<MarkData>());
    // Exactly one warning, naming the record's kind and the node's position.
    EXPECT_EQ(log.Conditions(Engine::LogType::Warning),
              std::vector<std::string>{"Node data type of Tests.MarkData is not null at (1, 2)"});
    EXPECT_EQ(node.GetNodeData<MarkData>(), second);
    // A replaced record still points to the node although the node no longer stores it. GridNode()
    // therefore does not prove that a record is in place; comparing with GetNodeData does.
    EXPECT_EQ(first->GridNode(), &node) << "the replaced record is not told";

    log.Clear();
    auto third = node.AddNodeData(std::make_shared<MarkData>(), true);
    EXPECT_TRUE(log.Records().empty()) << "a forced add replaces silently";
    EXPECT_EQ(node.GetNodeData<MarkData>(), third);
    // Three adds give three "added" lines and no "removed" line. A listener that keeps its own
    // count per node must allow for replacement, because the node holds one record throughout.
    EXPECT_EQ(listener.lines,
              (std::vector<std::string>{"added (1, 2) held", "added (1, 2) held", "added (1, 2) held"}));
    EXPECT_EQ(node.GetAllNodeData().size(), 1u);
}

TEST(GridDataTest, RemovalClearsTheNodeBeforeTheListenersHearOfIt) {
    GridData grid(2, 2, Engine::Vector3());
    Listener listener(grid);
    GridNode& node = *grid.GetGridNodeAtPosition(0, 1);
    auto mark = node.AddNodeData(std::make_shared<MarkData>());
    // Removing a kind the node does not hold tells nobody, and neither does the second removal of
    // the mark below.
    node.RemoveNodeData<OtherData>();
    mark->Value = 7;
    // Writing to a field notifies nobody by itself; whoever changes the record has to call
    // OnNodeDataChanged.
    node.OnNodeDataChanged(mark.get());
    node.RemoveNodeData<MarkData>();
    node.RemoveNodeData<MarkData>();
    EXPECT_EQ(listener.lines,
              (std::vector<std::string>{"added (0, 1) held", "changed (0, 1) held", "removed (0, 1) free"}));
    // By the time the handlers run the record has lost its node, so a handler must use the node it
    // is passed instead of asking the record.
    EXPECT_EQ(mark->GridNode(), nullptr);
    EXPECT_EQ(node.GetNodeData<MarkData>(), nullptr);
    // A removed record may go onto another node.
    grid.GetGridNodeAtPosition(1, 1)->AddNodeData(mark);
    EXPECT_EQ(mark->GridNode(), grid.GetGridNodeAtPosition(1, 1));
}

TEST(GridDataTest, ListenersAreCalledInTheOrderTheyWereAdded) {
    GridData grid(1, 1, Engine::Vector3());
    std::vector<int> order;
    // The number is captured by value, so each handler keeps its own; captured by reference it
    // would refer to a loop variable that is gone when the record is added.
    for (int i = 0; i < 3; ++i) {
        grid.GridNodeDataAdded += System::Delegate<void(GridNode*, NodeData*)>::FromCallable(
            [&order, i](GridNode*, NodeData*) { order.push_back(i); });
    }
    grid.GetGridNodeAtPosition(0, 0)->AddNodeData(std::make_shared<OtherData>());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(GridDataTest, ExactKindsAndDerivedLookupsDiffer) {
    GridData grid(1, 1, Engine::Vector3());
    GridNode& node = *grid.GetGridNodeAtPosition(0, 0);
    auto other = node.AddNodeData(std::make_shared<OtherData>());
    auto special = node.AddNodeData(std::make_shared<SpecialMarkData>());
    // The exact lookup does not see the special mark, although it is a MarkData by inheritance;
    // the derived lookup below does.
    EXPECT_EQ(node.GetNodeData<MarkData>(), nullptr);
    EXPECT_EQ(node.GetDerivedNodeData<MarkData>(), special);
    EXPECT_EQ(node.GetDerivedNodeData<NodeData>(), other) << "the first in storage order";
    EXPECT_TRUE((node.HasAnyDataOfType<MarkData, SpecialMarkData>()));
    // The special mark does not count as a MarkData here either: this question, too, goes by exact
    // kind.
    EXPECT_FALSE((node.HasAnyDataOfType<MarkData, TemplateData, RenderNodeData>()));
    std::vector<std::shared_ptr<NodeData>> all;
    // The null entry shows that the call empties the vector before filling it, so a caller can
    // reuse one vector without clearing it.
    all.push_back(nullptr);
    node.GetAllDerivedNodeDataNoAlloc<NodeData>(all);
    EXPECT_EQ(all, (std::vector<std::shared_ptr<NodeData>>{other, special}));
    // A record added under a kind given at run time tells nobody and knows no node.
    auto loose = std::make_shared<MarkData>();
    node.AddNodeData(typeid(MarkData), MarkData::KindName, loose, false);
    EXPECT_EQ(node.GetNodeData(typeid(MarkData)), loose);
    EXPECT_EQ(loose->GridNode(), nullptr);
}

TEST(GridDataTest, ARecordThatOutlivesItsGridKnowsNoNode) {
    std::shared_ptr<MarkData> kept;
    {
        GridData grid(2, 2, Engine::Vector3());
        // The record is shared, so it lives on after the grid. Its link to the node has to be
        // cleared when the grid goes, or it would point to freed memory.
        kept = grid.GetGridNodeAtPosition(1, 1)->AddNodeData(std::make_shared<MarkData>());
    }
    EXPECT_EQ(kept->GridNode(), nullptr);
}

TEST(GridAreaTest, RectanglesDiscsNeighboursAndMerges) {
    const GridArea strip(GridPoint(2, 3), 2, 1);
    EXPECT_EQ(strip.GetNodePositions().size(), 2u);
    EXPECT_TRUE(strip.IsPositionInArea(GridPoint(2, 3)));
    EXPECT_TRUE(strip.IsPositionInArea(GridPoint(3, 3)));
    // Neighbours are limited to the area itself: of the eight cells around (2, 3), only (3, 3)
    // belongs to this strip.
    EXPECT_EQ(strip.GetNeighbours(GridPoint(2, 3)), std::vector<GridPoint>{GridPoint(3, 3)});
    EXPECT_TRUE(strip.GetNeighbours(GridPoint(9, 9)).empty());
    EXPECT_EQ(strip.Source(), GridPoint(2, 3));

    // Column by column.
    const GridArea block(GridPoint(0, 0), GridPoint(2, 2));
    // The second corner is exclusive: from (0, 0) to (2, 2) gives four positions, not nine.
    const std::vector<GridPoint> order(block.GetNodePositions().begin(), block.GetNodePositions().end());
    EXPECT_EQ(order, (std::vector<GridPoint>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    // The order of the eight neighbours.
    const GridArea square(GridPoint(0, 0), 3, 3);
    // The row above comes first, then the row below, each from left to right, then the left and
    // right cells. Code that depends on this order would change its results if it were rearranged.
    EXPECT_EQ(square.GetNeighbours(GridPoint(1, 1)),
              (std::vector<GridPoint>{{0, 2}, {1, 2}, {2, 2}, {0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}}));

    // A null source, a zero side or a negative side gives an empty area and no exception.
    EXPECT_TRUE(GridArea(GridUtilities::NullVector, 3, 3).GetNodePositions().empty());
    EXPECT_TRUE(GridArea(GridPoint(0, 0), 0, 3).GetNodePositions().empty());
    EXPECT_TRUE(GridArea(GridPoint(0, 0), 3, -1).GetNodePositions().empty());
    // A radius of 1 takes in the centre and the four cells at distance 1; the diagonal cells lie
    // about 1.41 away and stay out.
    EXPECT_EQ(GridArea(GridPoint(0, 0), 1.0f).GetNodePositions().size(), 5u);

    GridArea merged(GridPoint(0, 0), 1, 1);
    // Both areas contain (0, 0), which is kept once, so the union has two positions. Merging the
    // area into itself must add nothing, even though it is read and written at the same time.
    merged.Merge(GridArea(GridPoint(0, 0), 2, 1)).Merge(merged);
    EXPECT_EQ(merged.GetNodePositions().size(), 2u);
}

} // namespace
} // namespace Grid
