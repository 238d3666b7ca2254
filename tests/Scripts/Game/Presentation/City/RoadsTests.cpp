// Drawing and removing city roads on the live city model: the pieces each tile shows, strokes,
// refusals, confirming and cancelling an edit, and the road marker's buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/SceneObject.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Scripts/Game/Model/City/CityFixture.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/City/CV3GridVisualizer.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelData.h"
#include "Scripts/Game/Presentation/City/Highlight/CityPerTileAuraExtension.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelExtension.h"
#include "Scripts/Game/Presentation/City/Roads/CityRoadBehaviour.h"
#include "Scripts/Game/Presentation/City/Roads/CityRoadInstancedVisualizer.h"
#include "Scripts/Game/Presentation/City/Roads/CityRoadVisualData.h"
#include "Scripts/Game/Presentation/City/Roads/CityRoadsExtension.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Markers/City/EditRoadMarker.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"

namespace Game::Model::Testing {
namespace {

namespace PCity = Game::Presentation::City;
using City::CityRoadEvents;
using City::Grid::Data::CityRoadData;
using PCity::CityRoadType;
using PCity::Roads::CityRoadsExtension;
using PCity::Roads::CityRoadVisualData;

// Edge of a tile in world units. StartCity hands it to the visualizers, and the expected offsets
// and marker positions are built from it, so a tile's corner lies at its coordinates times 6: (9,
// 10) is at x 54, z 60.
constexpr float NodeSize = 6.0f;

// Records texts instead of showing them, so a test can tell which of the two channels was used.
// Both channels push into the one durations list, so an index there matches an index in centre
// only as long as nothing was shown through the other channel.
struct FloatingTexts final : Game::Presentation::INotificationManager {
    void ShowFloatingText(std::string_view text, float duration) override {
        centre.emplace_back(text);
        durations.push_back(duration);
    }
    void ShowFloatingTextHere(std::string_view text, float duration) override {
        here.emplace_back(text);
        durations.push_back(duration);
    }
    std::vector<std::string> centre;
    std::vector<std::string> here;
    std::vector<float> durations;
};

// Fixture for one edit on a live grid. A test calls StartCity first, because the grid, the
// extension and the event lists are null until then. It then starts building or removing and plays
// a stroke with Press, Over and Release, and ends the edit with a stop event.
class RoadsTest : public CityTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, since the next line already reads app.
        CityTest::SetUp();
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        PCity::CV3GridVisualizer::InjectContext(presentation);
        presentation->SetNotifications(floating);
    }

    // The city grid of 20 x 20 tiles with the road extension in place of the model's stand-in,
    // every tile on a bought parcel unless listed as locked.
    void StartCity(const std::string& roads, std::vector<::Grid::GridPoint> locked = {}) {
        // The roads text is spliced into the JSON as it stands, so it must be a complete array,
        // with "[]" for a city without player roads.
        LoadCity(R"({"Population": 0, "Parcels": ["base"], "Roads": )" + roads +
                     R"(, "ResidentialBuildings": [], "ServiceBuildings": []})",
                 R"({"ResidentialBuildings": [], "ServiceBuildings": []})");
        root = Engine::SceneObject::Create("City");
        // The object stays inactive while its components are added and wired, so that activation
        // finds the grid size, node size, manager references and marker transform already in
        // place. Activating it earlier would start components on a half-built setup.
        root->SetActive(false);
        auto* manager = root->AddComponent<::Grid::GridManager>();
        extensions = root->AddComponent<::Grid::GridExtensionsManager>();
        auto* visualizers = root->AddComponent<::Grid::SimpleGridVisualizersManager>();
        visualizers->SetNodeSize(NodeSize);
        manager->GridExtensionsManager = Engine::Ref<::Grid::GridExtensionsManager>(extensions);
        manager->GridVisualizersManager = Engine::Ref<::Grid::GridVisualizersManager>(visualizers);
        manager->gridWidth = 20;
        manager->gridHeight = 20;
        root->AddComponent<City::Grid::GridInitializedExtension>();
        root->AddComponent<City::Grid::CityBuildingExtension>();
        root->AddComponent<City::Grid::BuildingRoadConnectionExtension>();
        root->AddComponent<PCity::Highlight::CityPerTileAuraExtension>();
        root->AddComponent<PCity::Parcels::CityParcelExtension>();
        roadsExtension = root->AddComponent<CityRoadsExtension>();
        roadsExtension->MarkerTransform =
            Engine::Ref<Engine::Transform>(Engine::SceneObject::Create("RoadMarker")->Transform());
        root->SetActive(true);
        // One frame runs between activation and the first read of the grid data, so that the grid
        // is built by the time its nodes are visited.
        RunFrame();
        grid = extensions->GetGridData();
        for (int x = 0; x < 20; ++x) {
            for (int y = 0; y < 20; ++y) {
                auto* node = grid->GetGridNodeAtPosition(x, y);
                auto parcel = node->GetNodeData<PCity::Parcels::CityParcelData>();
                // A node may already carry parcel data once the extensions have run. It is reused
                // then, and a new one is added only where none exists, so no second copy competes
                // with the first.
                if (!parcel) {
                    parcel = std::make_shared<PCity::Parcels::CityParcelData>();
                    node->AddNodeData(parcel);
                }
                // The flag is written on each of the 400 tiles, whatever the parcel extension had
                // set. With an empty locked list the search finds nothing and every tile is
                // unlocked.
                parcel->IsUnlocked = std::find(locked.begin(), locked.end(), node->Position()) == locked.end();
            }
        }
        // Recording starts only after the grid is up, so events raised while the city loads are
        // not in these lists and the counts in the tests begin at zero.
        added = &RecordValues<CityRoadEvents::GridRoadAddedEvent>();
        marked = &RecordValues<CityRoadEvents::GridRoadMarkedForRemoveEvent>();
    }

    template <class TEvent>
    std::vector<TEvent>& RecordValues() {
        // The vector is shared between the handler and kept, so the returned reference stays valid
        // for the fixture's lifetime, even when kept itself grows. Each call registers a handler
        // with its own list, which sees only events delivered from then on.
        auto seen = std::make_shared<std::vector<TEvent>>();
        presentation->EventAggregator()->Register<TEvent>(
            Quarrowe::Common::EventHandler<TEvent>::FromCallable([seen](const TEvent& evt) { seen->push_back(evt); }),
            0);
        kept.push_back(seen);
        return *seen;
    }

    void StartBuilding() { presentation->EventAggregator()->Trigger(CityRoadEvents::GridStartRoadBuildingEvent{true}); }
    void StartRemoving() { presentation->EventAggregator()->Trigger(CityRoadEvents::GridStartRoadRemovingEvent{}); }
    // Sends the press alone, which lets a test look at the state between press and release.
    void Press(int x, int y) {
        auto evt = std::make_shared<City::GridMousePressEvent>();
        evt->GridNode = grid->GetGridNodeAtPosition(x, y);
        presentation->EventAggregator()->Trigger(evt);
    }
    // Reports a single tile, as a fast pointer would: going from (10, 10) to (13, 11) is one
    // event, and filling the gap is left to the extension.
    void Over(int x, int y) {
        auto evt = std::make_shared<City::GridMousePressedMoveOverEvent>();
        evt->GridNode = grid->GetGridNodeAtPosition(x, y);
        presentation->EventAggregator()->Trigger(evt);
    }
    // The application's tick delivers the queued events.
    void Tick() { presentation->EventAggregator()->DispatchAsyncEvents(); }
    // The release names no tile, so what it does depends on the press and moves before it.
    void Release() { presentation->EventAggregator()->Trigger(std::make_shared<City::GridMouseReleaseEvent>()); }

    // Gives null for a tile that shows no piece. It reads the visual data, while IsRoad reads the
    // model's road data; a removal has to clear both, so tests check them separately.
    std::shared_ptr<CityRoadVisualData> Piece(int x, int y) const {
        return grid->GetGridNodeAtPosition(x, y)->GetNodeData<CityRoadVisualData>();
    }
    bool IsRoad(int x, int y) const { return grid->GetGridNodeAtPosition(x, y)->GetNodeData<CityRoadData>() != nullptr; }
    // Expected messages go through the same translation as the shown ones, so the tests depend on
    // the key and not on the wording.
    std::string Text(std::string_view key) const {
        return Game::Presentation::UI::Popup::PopupActions::Translate(presentation, key);
    }
    std::vector<::Grid::GridPoint> AddedPositions() const {
        std::vector<::Grid::GridPoint> positions;
        for (const auto& evt : *added) positions.push_back(evt.Position);
        return positions;
    }

    Game::Presentation::PresentationContext* presentation = nullptr;
    std::shared_ptr<FloatingTexts> floating = std::make_shared<FloatingTexts>();
    CityRoadsExtension* roadsExtension = nullptr;
    // These two point into vectors owned through kept and must not be deleted.
    std::vector<CityRoadEvents::GridRoadAddedEvent>* added = nullptr;
    std::vector<CityRoadEvents::GridRoadMarkedForRemoveEvent>* marked = nullptr;
    // Type-erased owners of the recorded lists, which lets lists of different event types share
    // one container.
    std::vector<std::shared_ptr<void>> kept;
};

TEST_F(RoadsTest, HighwaysRunOnPastTheEdgeUnlessTheyEndInAUTurn) {
    StartCity("[]");
    // (0, 5) has only (0, 6) above it and is no U-turn; (0, 6) has only (0, 5) below it and is one.
    const auto straight = Piece(0, 5);
    ASSERT_TRUE(straight);
    // With a single neighbour this would otherwise be a dead end, as the U-turn tile below is; the
    // highway counts as running on beyond the grid.
    EXPECT_EQ(straight->CityRoadType, CityRoadType::Straight);
    EXPECT_FLOAT_EQ(straight->Rotation.y, 180.0f);
    // A piece turns about its tile's corner, so the offset brings it back onto the tile. Turned by
    // 180 degrees, a piece covering 0 to 6 on x and z covers -6 to 0, and adding 6 on both axes
    // restores it. Without a turn the offset on x and z is zero.
    EXPECT_EQ(straight->PositionOffset, Engine::Vector3(NodeSize, 1.0f, NodeSize)) << "lifted by the highway's height";
    const auto uTurn = Piece(0, 6);
    ASSERT_TRUE(uTurn);
    EXPECT_EQ(uTurn->CityRoadType, CityRoadType::DeadEnd);
    EXPECT_FLOAT_EQ(uTurn->Rotation.y, 0.0f);
    EXPECT_EQ(uTurn->PositionOffset, Engine::Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(uTurn->TemplateName, "CityRoad");
    EXPECT_FALSE(Piece(1, 5)) << "no road, no piece";
}

TEST_F(RoadsTest, ATapBesideARoadAddsThatTileAndBothPiecesTurnToFitEachOther) {
    StartCity(R"([{"Position": {"X": 10, "Y": 10}}])");
    ASSERT_TRUE(Piece(10, 10));
    EXPECT_EQ(Piece(10, 10)->CityRoadType, CityRoadType::Dot);
    EXPECT_EQ(Piece(10, 10)->PositionOffset, Engine::Vector3(0.0f, 0.0f, 0.0f));

    StartBuilding();
    // The price is read from the extension, so the expected totals follow the definitions. The
    // check that it is above zero keeps the later cost comparisons from passing trivially.
    const std::int32_t perTile = roadsExtension->CostPerTile();
    EXPECT_GT(perTile, 0);
    Press(9, 10);
    EXPECT_TRUE(roadsExtension->IsDrawing());
    EXPECT_FALSE(IsRoad(9, 10)) << "a press alone adds nothing";
    Release();
    EXPECT_FALSE(roadsExtension->IsDrawing());
    ASSERT_TRUE(IsRoad(9, 10));
    EXPECT_EQ(Piece(10, 10)->CityRoadType, CityRoadType::DeadEnd);
    // The only neighbour lies to the left, and a quarter turn makes the dead end open that way.
    // The turned piece covers -6 to 0 on z, hence the offset of one tile along z. The new tile
    // opens to the right with 270 degrees and needs the shift along x instead.
    EXPECT_FLOAT_EQ(Piece(10, 10)->Rotation.y, 90.0f);
    EXPECT_EQ(Piece(10, 10)->PositionOffset, Engine::Vector3(0.0f, 0.0f, NodeSize));
    ASSERT_TRUE(Piece(9, 10));
    EXPECT_EQ(Piece(9, 10)->CityRoadType, CityRoadType::DeadEnd);
    EXPECT_FLOAT_EQ(Piece(9, 10)->Rotation.y, 270.0f);
    EXPECT_EQ(Piece(9, 10)->PositionOffset, Engine::Vector3(NodeSize, 0.0f, 0.0f));
    ASSERT_EQ(added->size(), 1u);
    EXPECT_EQ(added->at(0).TotalCost, perTile);
    // The marker sits on the stroke's last tile.
    EXPECT_EQ(roadsExtension->MarkerTransform->Position(), Engine::Vector3(9 * NodeSize, 0.0f, 10 * NodeSize));
}

TEST_F(RoadsTest, EveryNeighbourhoodGivesItsPieceAndTurn) {
    // A plus of roads around (10, 10), and lone arms elsewhere, each checked against the table.
    StartCity(R"([{"Position": {"X": 10, "Y": 10}}, {"Position": {"X": 9, "Y": 10}}, {"Position": {"X": 11, "Y": 10}},
                  {"Position": {"X": 10, "Y": 11}}, {"Position": {"X": 10, "Y": 9}},
                  {"Position": {"X": 3, "Y": 15}}, {"Position": {"X": 4, "Y": 15}}, {"Position": {"X": 4, "Y": 16}},
                  {"Position": {"X": 15, "Y": 3}}, {"Position": {"X": 15, "Y": 4}}, {"Position": {"X": 16, "Y": 4}},
                  {"Position": {"X": 14, "Y": 4}}])");
    struct Case {
        int x, y;
        CityRoadType type;
        float rotation;
    };
    // An unturned dead end opens towards the lower y; 90 degrees opens it left, 180 up and 270
    // right. The corner at (4, 15) joins left and up with 90 degrees. The T at (15, 4) has no road
    // above it and is turned by 180, so an unturned T is closed towards the lower y.
    const std::vector<Case> cases{
        {10, 10, CityRoadType::Cross, 0.0f},   {9, 10, CityRoadType::DeadEnd, 270.0f},
        {11, 10, CityRoadType::DeadEnd, 90.0f}, {10, 11, CityRoadType::DeadEnd, 0.0f},
        {10, 9, CityRoadType::DeadEnd, 180.0f}, {3, 15, CityRoadType::DeadEnd, 270.0f},
        {4, 15, CityRoadType::Corner, 90.0f},   {4, 16, CityRoadType::DeadEnd, 0.0f},
        {15, 4, CityRoadType::T, 180.0f},       {15, 3, CityRoadType::DeadEnd, 180.0f},
        {16, 4, CityRoadType::DeadEnd, 90.0f},  {14, 4, CityRoadType::DeadEnd, 270.0f},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::Message() << "(" << expected.x << ", " << expected.y << ")");
        const auto piece = Piece(expected.x, expected.y);
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->CityRoadType, expected.type);
        EXPECT_FLOAT_EQ(piece->Rotation.y, expected.rotation);
    }
}

TEST_F(RoadsTest, ADragThatSkipsTilesWalksFromTheAnchorAndChargesEachTileOnce) {
    StartCity(R"([{"Position": {"X": 10, "Y": 10}}])");
    StartBuilding();
    const std::int32_t perTile = roadsExtension->CostPerTile();
    Press(10, 10);
    EXPECT_TRUE(roadsExtension->IsDrawing()) << "a stroke may start on a road";
    Over(10, 10);
    EXPECT_TRUE(added->empty()) << "the first report only moves the anchor";
    Over(13, 11);
    // The walk covers three tiles in x and one in y, one axis per step: right, right, up, right.
    // Consecutive tiles therefore share an edge, and no diagonal gap breaks the road.
    EXPECT_EQ(AddedPositions(), (std::vector<::Grid::GridPoint>{{11, 10}, {12, 10}, {12, 11}, {13, 11}}));
    // TotalCost is the running total of the edit, not the price of the single tile: the first
    // event carries one price, the fourth carries four.
    for (std::size_t i = 0; i < added->size(); ++i) EXPECT_EQ(added->at(i).TotalCost, perTile * (i + 1));
    EXPECT_EQ(floating->centre, std::vector<std::string>{Text("GUI479")}) << "the anchor is a road already";
    EXPECT_EQ(floating->durations, std::vector<float>{2.0f});

    // Back over a drawn tile: refused, nothing charged twice.
    Over(12, 11);
    EXPECT_EQ(added->size(), 4u);
    EXPECT_EQ(roadsExtension->Cost(), perTile * 4);
    Release();
    // The release ends the stroke but not the edit; the four tiles stay pending until a stop event
    // confirms or cancels them.
    EXPECT_EQ(roadsExtension->TempBuildList().size(), 4u);
}

TEST_F(RoadsTest, RefusedPressesTellThePlayerAtOnceOrOnRelease) {
    // The locked tile lies right beside the road, so it would qualify as a neighbour and only its
    // parcel can be the reason for the refusal.
    StartCity(R"([{"Position": {"X": 10, "Y": 10}}])", {{9, 10}});
    StartBuilding();
    // A tile of a parcel not bought: told at once, no stroke.
    Press(9, 10);
    EXPECT_FALSE(roadsExtension->IsDrawing());
    EXPECT_EQ(floating->centre, std::vector<std::string>{Text("GUI480")});
    Release();
    // The refusal was already shown at the press, so the release must not report it a second time.
    EXPECT_TRUE(floating->here.empty());

    // A free tile with no road beside it: told on release.
    Press(5, 5);
    EXPECT_FALSE(roadsExtension->IsDrawing());
    Release();
    // This refusal uses the other channel and comes only on release, since until then the press
    // may still turn into a camera move, as the next case shows.
    EXPECT_EQ(floating->here, std::vector<std::string>{Text("GUI573")});
    EXPECT_FALSE(IsRoad(5, 5));

    // Unless the camera moved meanwhile.
    Press(5, 5);
    presentation->EventAggregator()->Trigger(
        std::make_shared<Game::Presentation::Camera::WorldCameraEvents::CameraMoved>());
    Release();
    // Still the one text from the previous press: the camera movement between press and release
    // suppresses the message.
    EXPECT_EQ(floating->here.size(), 1u);

    // In removing mode a highway cannot be taken away.
    presentation->EventAggregator()->Trigger(CityRoadEvents::GridStopRoadBuildingEvent{false});
    StartRemoving();
    Press(0, 5);
    EXPECT_FALSE(roadsExtension->IsDrawing());
    Release();
    // The whole list is compared, which also shows that the earlier text was not repeated.
    EXPECT_EQ(floating->here, (std::vector<std::string>{Text("GUI573"), Text("GUI711")}));
}

TEST_F(RoadsTest, CancellingAnAddingEditTakesBackOnlyItsOwnTiles) {
    StartCity(R"([{"Position": {"X": 10, "Y": 10}}])");
    StartBuilding();
    Press(11, 10);
    // The first report on the pressed tile sets the anchor, and the next one walks on from it.
    // Because (11, 10) is not a road yet, it becomes part of the edit along with (12, 10).
    Over(11, 10);
    Over(12, 10);
    Release();
    presentation->EventAggregator()->Trigger(CityRoadEvents::GridStopRoadBuildingEvent{true});
    // The command goes out while the stop event is being handled, without a tick. The event
    // announcing the new roads is queued, which is why a listener registered after the
    // confirmation still receives it.
    ASSERT_EQ(network.sent.size(), 1u);
    EXPECT_EQ(network.sent[0].Name, "CityMap:PlaceRoad");
    EXPECT_EQ(network.sent[0].Parameters.dump(), R"({"Tiles":["11_10","12_10"]})");
    auto& roadsAdded = RecordValues<CityRoadEvents::GridRoadsAddedEvent>();
    Tick();
    ASSERT_EQ(roadsAdded.size(), 1u) << "queued for the next tick";
    EXPECT_EQ(roadsAdded[0].Positions, (std::vector<::Grid::GridPoint>{{11, 10}, {12, 10}}));

    StartBuilding();
    Press(13, 10);
    Over(13, 10);
    Over(14, 10);
    Release();
    EXPECT_TRUE(IsRoad(14, 10));
    presentation->EventAggregator()->Trigger(CityRoadEvents::GridStopRoadBuildingEvent{false});
    EXPECT_FALSE(IsRoad(13, 10));
    EXPECT_FALSE(IsRoad(14, 10));
    EXPECT_FALSE(Piece(14, 10));
    EXPECT_TRUE(IsRoad(12, 10)) << "roads of an earlier confirmed edit stay";
    // While (13, 10) existed this tile had neighbours on both sides; with only (11, 10) left it
    // must turn back into a dead end.
    EXPECT_EQ(Piece(12, 10)->CityRoadType, CityRoadType::DeadEnd) << "re-derived without the cancelled tiles";
    // The count is unchanged from the confirmed edit, so cancelling sends no command.
    EXPECT_EQ(network.sent.size(), 1u);

    // Pointer events outside an edit do nothing.
    Press(13, 10);
    Release();
    // The tile touches the road at (12, 10) and is unlocked, so a press and release during a
    // building edit would have added it.
    EXPECT_FALSE(IsRoad(13, 10));
}

TEST_F(RoadsTest, ConfirmingARemovalSendsTheMarkedTilesInOrderAndQueuesOneEvent) {
    StartCity(R"([{"Position": {"X": 10, "Y": 10}}, {"Position": {"X": 11, "Y": 10}}, {"Position": {"X": 12, "Y": 10}},
                  {"Position": {"X": 13, "Y": 10}}])");
    StartRemoving();
    Press(12, 10);
    Over(12, 10);
    Over(11, 10);
    // The detour to (5, 5) and back leaves no extra marks: tiles without a road are passed over
    // and (10, 10) counts once, so three marks remain.
    Over(5, 5);
    Over(10, 10);
    Release();
    ASSERT_EQ(marked->size(), 3u);
    EXPECT_EQ(marked->at(2).TotalCost, 3 * roadsExtension->CostPerTile());
    EXPECT_TRUE(IsRoad(11, 10)) << "marking leaves the grid alone";

    // Registered before the confirmation so that the test can show the event is absent until the
    // tick and arrives exactly once after it.
    auto& removed = RecordValues<CityRoadEvents::GridRoadsRemovedEvent>();
    presentation->EventAggregator()->Trigger(CityRoadEvents::GridStopRoadRemovingEvent{true});
    ASSERT_EQ(network.sent.size(), 1u);
    EXPECT_EQ(network.sent[0].Name, "CityMap:RemoveRoad");
    // The tiles are listed as x_y in the order they were marked, not sorted by position.
    EXPECT_EQ(network.sent[0].Parameters.dump(), R"({"Tiles":["12_10","11_10","10_10"]})");
    for (int x : {10, 11, 12}) {
        EXPECT_FALSE(IsRoad(x, 10));
        EXPECT_FALSE(Piece(x, 10));
    }
    // Its only neighbour was (12, 10), so the remaining tile falls back to the piece for a road
    // without neighbours.
    EXPECT_EQ(Piece(13, 10)->CityRoadType, CityRoadType::Dot);
    EXPECT_TRUE(removed.empty());
    Tick();
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].Positions, (std::vector<::Grid::GridPoint>{{12, 10}, {11, 10}, {10, 10}}));
}

TEST_F(RoadsTest, TheMarkerConfirmsOnlyWhileTheMoneySufficesAndRestartsTheSameMode) {
    StartCity(R"([{"Position": {"X": 10, "Y": 10}}])");
    auto& stops = RecordValues<CityRoadEvents::GridStopRoadBuildingEvent>();
    auto& starts = RecordValues<CityRoadEvents::GridStartRoadBuildingEvent>();
    auto* marker = Engine::SceneObject::Create("Marker")->AddComponent<Game::Presentation::UI::Markers::EditRoadMarker>();
    // A cost one above the balance is the smallest amount that must be refused.
    marker->Init(std::make_shared<Game::Presentation::UI::Markers::EditRoadMarkerParameters>(
        presentation, true, Amount("money") + 1, Engine::Vector3()));
    // The confirm handler gets the interactable state as an argument and is called even when it is
    // false; that call shows the message and raises no stop event.
    marker->OnConfirm(marker->IsConfirmInteractable());
    EXPECT_TRUE(stops.empty());
    EXPECT_EQ(floating->centre, std::vector<std::string>{Text("GUI439")});

    // A second Init on the same marker replaces the cost. It now equals the balance exactly, which
    // still counts as enough.
    marker->Init(std::make_shared<Game::Presentation::UI::Markers::EditRoadMarkerParameters>(
        presentation, true, Amount("money"), Engine::Vector3()));
    marker->OnConfirm(marker->IsConfirmInteractable());
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_TRUE(stops[0].IsConfirmed);
    EXPECT_TRUE(starts.empty()) << "the next edit starts on the next tick";
    Tick();
    ASSERT_EQ(starts.size(), 1u);
    // The restarted edit is flagged as a follow-up, unlike the one a player opens first.
    EXPECT_FALSE(starts[0].IsFirstBuilding);

    marker->OnCancel(true);
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_FALSE(stops[1].IsConfirmed);
}

TEST_F(RoadsTest, TheInstancedVisualiserDrawsEachPieceKindFromItsTileCorner) {
    StartCity(R"([{"Position": {"X": 10, "Y": 10}}, {"Position": {"X": 11, "Y": 10}}])");
    auto* visualizer = root->AddComponent<PCity::Roads::CityRoadInstancedVisualizer>();
    visualizer->AssignGridVisualizerManager(extensions->GetGridVisualizersManager());
    // Nodes are fed in by hand, and the matrices of a kind are stored in that order, so index 0
    // below belongs to (10, 10).
    for (int x : {10, 11, 0}) visualizer->ProcessNode(grid->GetGridNodeAtPosition(x, 10));
    visualizer->ProcessNode(grid->GetGridNodeAtPosition(5, 5));
    const auto& matrices = visualizer->Matrices();
    ASSERT_TRUE(matrices.contains(CityRoadType::DeadEnd));
    ASSERT_EQ(matrices.at(CityRoadType::DeadEnd).size(), 2u) << "the tile without a road adds nothing";
    // (10, 10) opens to the right: turned 270 degrees and shifted by one tile along x.
    const Engine::Vector3 placed = matrices.at(CityRoadType::DeadEnd)[0].MultiplyPoint3x4(Engine::Vector3(0.0f, 0.0f, 0.0f));
    // The origin of the model lands at x 60 + 6 = 66 and z 60. The tolerance absorbs the rounding
    // of the rotation in the matrix.
    EXPECT_NEAR(placed.x, 11 * NodeSize, 1e-4f);
    EXPECT_NEAR(placed.z, 10 * NodeSize, 1e-4f);
    visualizer->ClearMeshMatrices();
    // Clearing empties the list but keeps the entry for the kind; if the entry were dropped, at()
    // would throw here.
    EXPECT_TRUE(visualizer->Matrices().at(CityRoadType::DeadEnd).empty());
}

TEST_F(RoadsTest, TheRoadBehaviourShowsOnlyTheModelOfItsPiece) {
    auto* root = Engine::SceneObject::Create("Road");
    auto* behaviour = root->AddComponent<PCity::Roads::CityRoadBehaviour>();
    for (CityRoadType type : {CityRoadType::Dot, CityRoadType::Straight, CityRoadType::Cross}) {
        // Types and Visuals are parallel lists matched by index, so each type must be pushed
        // together with its model. Straight is at index 1, and that model alone may stay active.
        behaviour->Types.push_back(type);
        behaviour->Visuals.emplace_back(Engine::SceneObject::Create("Model", Engine::Ref<Engine::Transform>(root->Transform())));
    }
    behaviour->SetType(CityRoadType::Straight);
    EXPECT_FALSE(behaviour->Visuals[0]->ActiveSelf());
    EXPECT_TRUE(behaviour->Visuals[1]->ActiveSelf());
    EXPECT_FALSE(behaviour->Visuals[2]->ActiveSelf());
}

} // namespace
} // namespace Game::Model::Testing
