/*
 * Turns road marks on grid nodes into display pieces and lets pointer strokes edit those marks.
 * InitializeExtension seeds the marks, derives the pieces once and subscribes to the edit events;
 * the press, drag and release handlers are live only between a start and a stop event. During an
 * edit _tempBuildList holds its tiles, _cost the running total, and _lastDrawingGridNode the tile
 * the current stroke has reached. A change of marks has to be followed by a refresh of the tile
 * and its four neighbours, because a piece is derived from the marks around it.
 */
#include "Scripts/Game/Presentation/City/Roads/CityRoadsExtension.h"

#include <algorithm>
#include <memory>

#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Game/Model/City/Commands/CityCommands.h"
#include "Scripts/Game/Model/City/Definitions/CityMapDefinitions.h"
#include "Scripts/Game/Model/City/GridPositionData.h"
#include "Scripts/Game/Model/City/ICityModel.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/City/Blocker/BlockerData.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelData.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelExtension.h"
#include "Scripts/Game/Presentation/City/Roads/CityRoadVisualData.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/UI/Markers/City/EditRoadMarker.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Presentation::City::Roads {

using Camera::WorldCameraEvents;
using Game::Model::City::CityRoadEvents;
using Game::Model::City::GridMousePressedMoveOverEvent;
using Game::Model::City::GridMousePressEvent;
using Game::Model::City::GridMouseReleaseEvent;
using Game::Model::City::Grid::Data::CityBuildingPointerData;
using Game::Model::City::Grid::Data::CityBuildingVisualData;
using Game::Model::City::Grid::Data::CityHighwayData;
using Game::Model::City::Grid::Data::CityRoadData;

namespace {

// One entry of PieceTable: the shape for a set of neighbours and the quarter turn that points its
// open sides at them.
struct Piece {
    CityRoadType Type;
    // Degrees about the y axis, limited to 0, 90, 180 and 270, the values OffsetForRotation
    // compares against.
    float Rotation;
};

// Indexed by the neighbour bits: left 1, top 2, right 4, bottom 8.
constexpr std::array<Piece, 16> PieceTable{{
    {CityRoadType::Dot, 0.0f},        // none
    {CityRoadType::DeadEnd, 90.0f},   // L
    {CityRoadType::DeadEnd, 180.0f},  // T
    {CityRoadType::Corner, 90.0f},    // L T
    {CityRoadType::DeadEnd, 270.0f},  // Ri
    {CityRoadType::Straight, 90.0f},  // L Ri
    {CityRoadType::Corner, 180.0f},   // T Ri
    {CityRoadType::T, 0.0f},          // L T Ri
    {CityRoadType::DeadEnd, 0.0f},    // B
    {CityRoadType::Corner, 0.0f},     // L B
    {CityRoadType::Straight, 180.0f}, // T B
    {CityRoadType::T, 270.0f},        // L T B
    {CityRoadType::Corner, 270.0f},   // Ri B
    {CityRoadType::T, 180.0f},        // L Ri B
    {CityRoadType::T, 90.0f},         // T Ri B
    {CityRoadType::Cross, 0.0f},      // all
}};

// The shift that brings a piece turned about its corner pivot back onto its tile.
Engine::Vector3 OffsetForRotation(float rotation, float nodeSize) {
    // Exact float comparison works because the angles arrive unchanged from PieceTable. With a
    // node size of 2, a quarter turn swings the piece to negative z, so it is moved back by (0, 0,
    // 2); a half turn needs (2, 0, 2).
    if (rotation == 90.0f) return Engine::Vector3(0.0f, 0.0f, nodeSize);
    if (rotation == 180.0f) return Engine::Vector3(nodeSize, 0.0f, nodeSize);
    if (rotation == 270.0f) return Engine::Vector3(nodeSize, 0.0f, 0.0f);
    return Engine::Vector3(0.0f, 0.0f, 0.0f);
}

bool Contains(const std::vector<Grid::GridPoint>& list, const Grid::GridPoint& position) {
    return std::find(list.begin(), list.end(), position) != list.end();
}

} // namespace

CityRoadsExtension::CityRoadsExtension() {
    // Reserving only spares regrowth during a drag; both containers still start empty.
    _tempLine.reserve(64);
    _tempBuildList.reserve(256);
}

// A copy shares no edit state: only what the scene sets travels.
CityRoadsExtension::CityRoadsExtension(const CityRoadsExtension& other)
    : Engine::Cloneable<CityRoadsExtension, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>(other),
      MarkerTransform(other.MarkerTransform) {
    _tempLine.reserve(64);
    _tempBuildList.reserve(256);
}

// ---- Set-up -----------------------------------------------------------------------------------------

void CityRoadsExtension::InitializeExtension(Grid::GridData& gridData, float nodeSize,
                                             Grid::GridExtensionsManager& gridExtensionsManager) {
    // The grid is borrowed, not owned, so it has to outlive this extension's use of it.
    _gridData = &gridData;
    _nodeSize = nodeSize;
    PresentationContext* context = Context();
    _cityModel = context != nullptr && context->GameModel() != nullptr
                     ? context->GetModel<Game::Model::City::ICityModel>()
                     : nullptr;
    Parcels::CityParcelExtension* parcels = nullptr;
    // A missing parcel extension is logged but does not stop the set-up; ShowMarker then places
    // the marker without a parcel height.
    if (!gridExtensionsManager.GetGridExtension(parcels))
        Log::Error("CityRoadsExtension.InitializeExtension - CityParcelExtension not found!");
    _cityParcelExtension = Engine::Ref<Parcels::CityParcelExtension>(parcels);

    if (context != nullptr && context->GameModel() != nullptr && context->GameModel()->Definitions() != nullptr) {
        for (const auto& row : *context->GameModel()->Definitions()->Get<::Definitions::CityHighwayDefinition>()) {
            Grid::GridNode* node = _gridData->GetGridNodeAtPosition(row->X, row->Y);
            // Definition rows that name a tile outside this grid are skipped.
            if (node == nullptr) continue;
            auto highway = std::make_shared<CityHighwayData>();
            highway->Height = static_cast<float>(row->Height);
            highway->IsUTurn = row->UTurnEnding;
            node->AddNodeData(highway);
        }
    } else {
        Log::Error("CityRoadsExtension.InitializeExtension: no game model or definitions");
    }
    if (_cityModel != nullptr) {
        for (const auto& road : _cityModel->CityMapSessionData().Roads) {
            if (Grid::GridNode* node = _gridData->GetGridNodeAtPosition(road.Position))
                node->AddNodeData(std::make_shared<CityRoadData>());
        }
    }
    // Runs after all highway and road marks are in place, since a piece computed earlier would
    // miss neighbours that are added later.
    UpdateRoadVisualDataFullGrid();
    // The flag keeps a second initialization from registering the same handlers twice. Pointer
    // handlers are left out here, as they belong to a running edit.
    if (!_subscribed && context != nullptr) {
        RegisterEvent<&CityRoadsExtension::StartBuilding>();
        RegisterEvent<&CityRoadsExtension::StopBuilding>();
        RegisterEvent<&CityRoadsExtension::StartRemoving>();
        RegisterEvent<&CityRoadsExtension::StopRemoving>();
        RegisterEvent<&CityRoadsExtension::OnCameraMoved>();
        _subscribed = true;
    }
}

void CityRoadsExtension::OnDestroyExtension() {
    // Comes before the early return, so that an extension destroyed in the middle of an edit also
    // drops its pointer handlers.
    UnregisterPointerHandlers();
    if (!_subscribed) return;
    _subscribed = false;
    UnregisterEvent<&CityRoadsExtension::StartBuilding>();
    UnregisterEvent<&CityRoadsExtension::StopBuilding>();
    UnregisterEvent<&CityRoadsExtension::StartRemoving>();
    UnregisterEvent<&CityRoadsExtension::StopRemoving>();
    UnregisterEvent<&CityRoadsExtension::OnCameraMoved>();
}

void CityRoadsExtension::RegisterPointerHandlers() {
    // Makes a repeated start event harmless to the registrations: each handler is registered once
    // however many starts arrive before a stop.
    if (_pointerHandlersRegistered) return;
    RegisterEvent<&CityRoadsExtension::OnGridPress>();
    RegisterEvent<&CityRoadsExtension::OnGridDrag>();
    RegisterEvent<&CityRoadsExtension::OnGridRelease>();
    _pointerHandlersRegistered = true;
}

void CityRoadsExtension::UnregisterPointerHandlers() {
    if (!_pointerHandlersRegistered) return;
    _pointerHandlersRegistered = false;
    UnregisterEvent<&CityRoadsExtension::OnGridPress>();
    UnregisterEvent<&CityRoadsExtension::OnGridDrag>();
    UnregisterEvent<&CityRoadsExtension::OnGridRelease>();
}

// ---- Edits ------------------------------------------------------------------------------------------

void CityRoadsExtension::StartBuilding(const CityRoadEvents::GridStartRoadBuildingEvent&) { StartEdit(true); }

void CityRoadsExtension::StartRemoving(const CityRoadEvents::GridStartRoadRemovingEvent&) { StartEdit(false); }

// Shared start of both kinds of edit. The mode flag set here decides how the pointer handlers act,
// which price applies and what the marker is told.
void CityRoadsExtension::StartEdit(bool isAdding) {
    _isAddingRoads = isAdding;
    _hasPaintedAtLeastOneRoad = false;
    _cost = 0;
    // Stays 0 when the definitions or the warehouse model cannot be reached, so tiles then count
    // as free instead of keeping the price of the previous edit.
    _costPerTile = 0;
    PresentationContext* context = Context();
    if (context != nullptr && context->GameModel() != nullptr && context->GameModel()->Definitions() != nullptr) {
        const std::int32_t perTile =
            ::Definitions::DefinitionExtensions::GetSetting(*context->GameModel()->Definitions(),
                                                            ::Definitions::GameSettingModule::CityMap,
                                                            isAdding ? "road_price" : "road_removing_price")
                ->Get(0);
        // The setting is wrapped as a money item because the warehouse scales items; the scaled
        // amount, not the raw setting, is what each tile adds to the total.
        const Game::Model::ValueObjects::Item price(Game::Model::Warehouse::MaterialIds::Money, perTile);
        if (const auto* warehouse = context->GetModel<Game::Model::Warehouse::IWarehouseModel>())
            _costPerTile = warehouse->ScaleItem(price, false).Amount;
    }
    RegisterPointerHandlers();
    // The list survives a stop and is emptied only here, so TempBuildList still returns the tiles
    // of the last edit until the next one starts.
    _tempBuildList.clear();
}

void CityRoadsExtension::StopBuilding(const CityRoadEvents::GridStopRoadBuildingEvent& evt) {
    UnregisterPointerHandlers();
    // With the release handler just unregistered, a stroke still in progress gets no release
    // event. Ending it here, and unlocking the camera below, stands in for that.
    _isDrawing = false;
    // On confirmation the marks are already on the grid, so only the command and the event are
    // left to send.
    if (evt.IsConfirmed) {
        Game::Model::City::Commands::CityRoadPlaceInput input;
        input.Tiles = TileTexts();
        if (PresentationContext* context = Context()) {
            context->ProcessCommand(input);
            TriggerEventAsync(CityRoadEvents::GridRoadsAddedEvent{_tempBuildList});
        }
    } else if (_gridData != nullptr) {
        // Undoes the marks AddNewRoad put down. The list holds only tiles that this edit marked,
        // so roads from before the edit stay.
        for (const Grid::GridPoint& position : _tempBuildList) {
            if (Grid::GridNode* node = _gridData->GetGridNodeAtPosition(position)) node->RemoveNodeData<CityRoadData>();
        }
        // Neighbours of the removed tiles change shape too; the full pass covers them without
        // tracking which they are.
        UpdateRoadVisualDataFullGrid();
    }
    HideMarker();
    UnlockCamera();
}

void CityRoadsExtension::StopRemoving(const CityRoadEvents::GridStopRoadRemovingEvent& evt) {
    UnregisterPointerHandlers();
    // A stroke cut short by the stop ends with it, as in an adding edit.
    _isDrawing = false;
    // A cancelled removal has nothing to restore, because MarkRoadForRemoval leaves the node's
    // marks alone.
    if (evt.IsConfirmed) {
        Game::Model::City::Commands::CityRoadRemoveInput input;
        input.Tiles = TileTexts();
        if (_gridData != nullptr) {
            // All marks go before any piece is refreshed. If tiles (2, 5) and (3, 5) are both
            // removed, refreshing the first while the second still had its mark would count a
            // neighbour that is about to vanish.
            for (const Grid::GridPoint& position : _tempBuildList) {
                if (Grid::GridNode* node = _gridData->GetGridNodeAtPosition(position))
                    node->RemoveNodeData<CityRoadData>();
            }
            // The tile itself loses its piece here, and the roads around it are reshaped to close
            // the side that opened onto it.
            for (const Grid::GridPoint& position : _tempBuildList) {
                RefreshRoadVisualData(position);
                RefreshNeighbourhood(position);
            }
        }
        if (PresentationContext* context = Context()) {
            context->ProcessCommand(input);
            TriggerEventAsync(CityRoadEvents::GridRoadsRemovedEvent{_tempBuildList});
        }
    }
    HideMarker();
    UnlockCamera();
}

// Writes each tile as x and y joined by an underscore, in the order the tiles were collected: tile
// (3, 7) becomes "3_7".
std::vector<std::string> CityRoadsExtension::TileTexts() const {
    std::vector<std::string> tiles;
    tiles.reserve(_tempBuildList.size());
    for (const Grid::GridPoint& position : _tempBuildList)
        tiles.push_back(System::String::Format("{0}_{1}", position.x, position.y));
    return tiles;
}

// ---- Pointer ----------------------------------------------------------------------------------------

void CityRoadsExtension::OnCameraMoved(const std::shared_ptr<WorldCameraEvents::CameraMoved>&) {
    // A press that turns into a camera move is not a failed click, so the release that follows
    // shows no message.
    _isClickOnInvalidPosition = false;
}

// Decides whether a stroke begins. Refused presses leave _isDrawing false and the camera unlocked;
// accepted ones store the start tile, but nothing is painted until a drag or the release.
void CityRoadsExtension::OnGridPress(const std::shared_ptr<GridMousePressEvent>& evt) {
    _isClickOnInvalidPosition = false;
    Grid::GridNode* node = evt ? evt->GridNode : nullptr;
    if (_isAddingRoads) {
        // The visual record is present for roads and highways alike, so a stroke can lead off
        // either of them.
        if (node != nullptr && node->GetNodeData<CityRoadVisualData>()) {
            // A stroke may start from a road only toward a free, bought tile beside it.
            if (_gridData == nullptr) return;
            // The neighbours are tested without CanHaveRoad, which would show a message for each
            // side that fails.
            _tempNeighbours = Grid::GridUtilities::Get4WayNeighbours(*_gridData, node->Position());
            const bool canLeave = std::any_of(_tempNeighbours.begin(), _tempNeighbours.end(), [this](const auto& at) {
                const Grid::GridNode* neighbour =
                    at == Grid::GridUtilities::NullVector ? nullptr : _gridData->GetGridNodeAtPosition(at);
                return neighbour != nullptr && !neighbour->GetNodeData<CityRoadVisualData>() &&
                       !neighbour->GetNodeData<CityBuildingPointerData>() && HasBoughtParcel(*neighbour);
            });
            if (!canLeave) return;
            _isDrawing = true;
            // Tells the drag handler that the stored tile is already a road and not one to paint.
            _isPaintingFromExistingRoad = true;
            _lastDrawingGridNode = node;
            HideMarker();
            LockCamera();
            return;
        }
        // CanHaveRoad has shown its own reason by now, so the invalid-click flag stays clear and
        // the release adds no second message.
        if (!CanHaveRoad(node)) return;
        // New roads have to touch an existing road or highway. The message for this case waits for
        // the release, in case the press becomes a camera move.
        if (!HasRoadIn4WayNeighbours(node->Position())) {
            _isClickOnInvalidPosition = true;
            return;
        }
    } else if (node == nullptr || !node->GetNodeData<CityRoadData>()) {
        _isClickOnInvalidPosition = true;
        return;
    }
    _hasPaintedAtLeastOneRoad = false;
    _isDrawing = true;
    _lastDrawingGridNode = node;
    HideMarker();
    LockCamera();
}

void CityRoadsExtension::OnGridDrag(const std::shared_ptr<GridMousePressedMoveOverEvent>& evt) {
    if (!_isDrawing) return;
    _isClickOnInvalidPosition = false;
    Grid::GridNode* tile = evt ? evt->GridNode : nullptr;
    if (_isAddingRoads) {
        // The first drag event of a stroke that leaves a road only moves the starting point to the
        // dragged tile. Painting begins with a later event, or with the release.
        if (_isPaintingFromExistingRoad) {
            if (tile == nullptr) return;
            _lastDrawingGridNode = tile;
            _isPaintingFromExistingRoad = false;
            return;
        }
        // A refused tile leaves _lastDrawingGridNode as it was, so the next accepted tile is
        // joined by a line from the last good one.
        if (!CanHaveRoad(tile)) return;
        if (_lastDrawingGridNode == nullptr ||
            Grid::GridUtilities::AreNodes4WayNeighbours(*tile, *_lastDrawingGridNode)) {
            AddNewRoad(tile->Position());
            _hasPaintedAtLeastOneRoad = true;
        } else {
            // A fast pointer can jump over tiles between two events. The cells between the last
            // tile and this one are filled in, so a jump from (2, 5) to (6, 5) does not leave the
            // stroke broken.
            Grid::GridUtilities::GetNodesBetweenPoints2(_lastDrawingGridNode->Position(), tile->Position(), _tempLine);
            for (const Grid::GridPoint& cell : _tempLine) {
                // Each cell is checked by itself: blocked ones are skipped with a message and the
                // rest of the line is still built.
                if (!CanHaveRoad(cell)) continue;
                AddNewRoad(cell);
                _hasPaintedAtLeastOneRoad = true;
            }
            _tempLine.clear();
        }
        _lastDrawingGridNode = tile;
        return;
    }
    // Tiles without a player road are passed over silently, and the stroke goes on from the last
    // road tile.
    if (tile == nullptr || !tile->GetNodeData<CityRoadData>()) return;
    _hasPaintedAtLeastOneRoad = true;
    if (_lastDrawingGridNode == nullptr || Grid::GridUtilities::AreNodes4WayNeighbours(*tile, *_lastDrawingGridNode)) {
        MarkRoadForRemoval(tile->Position());
    } else {
        Grid::GridUtilities::GetNodesBetweenPoints2(_lastDrawingGridNode->Position(), tile->Position(), _tempLine);
        for (const Grid::GridPoint& cell : _tempLine) {
            const Grid::GridNode* node = _gridData != nullptr ? _gridData->GetGridNodeAtPosition(cell) : nullptr;
            // The line may cross empty ground or highways; only its player roads are marked.
            if (node != nullptr && node->GetNodeData<CityRoadData>()) MarkRoadForRemoval(cell);
        }
        _tempLine.clear();
    }
    _lastDrawingGridNode = tile;
}

void CityRoadsExtension::OnGridRelease(const std::shared_ptr<GridMouseReleaseEvent>&) {
    _isPaintingFromExistingRoad = false;
    // No stroke was running, so the only thing left is to explain a press on an invalid tile. The
    // message key follows the mode, and is itself shown when there is no localization.
    if (!_isDrawing) {
        if (_isClickOnInvalidPosition) {
            PresentationContext* context = Context();
            if (context != nullptr) {
                const char* key = _isAddingRoads ? "GUI573" : "GUI711";
                const std::string text =
                    context->HasLocalization() ? context->Localization().Translate(key) : std::string(key);
                try {
                    context->Notifications().ShowFloatingTextHere(text, FloatingTextDuration);
                } catch (const System::NullReferenceException&) {
                    Log::Error("CityRoadsExtension.OnGridRelease: no notification manager");
                }
            }
        }
        return;
    }
    _isDrawing = false;
    // If a drag painted something, the marker is all that is needed. Otherwise this was a plain
    // click, or a stroke off a road that ended on its first tile, and the stored tile is handled
    // now.
    if (_hasPaintedAtLeastOneRoad) {
        ShowMarker();
    } else if (_lastDrawingGridNode != nullptr) {
        if (_isAddingRoads) {
            // Checked again because a stroke that began on a road may have stored a tile that was
            // never tested.
            if (CanHaveRoad(_lastDrawingGridNode)) {
                AddNewRoad(_lastDrawingGridNode->Position());
                _hasPaintedAtLeastOneRoad = true;
                ShowMarker();
            }
        } else if (_lastDrawingGridNode->GetNodeData<CityRoadData>()) {
            MarkRoadForRemoval(_lastDrawingGridNode->Position());
            _hasPaintedAtLeastOneRoad = true;
            ShowMarker();
        }
    }
    UnlockCamera();
    // Cleared last, since ShowMarker reads it to place the marker.
    _lastDrawingGridNode = nullptr;
}

// ---- Tiles ------------------------------------------------------------------------------------------

bool CityRoadsExtension::Refuse(const char* key) {
    PresentationContext* context = Context();
    if (context != nullptr) {
        const std::string text = context->HasLocalization() ? context->Localization().Translate(key) : std::string(key);
        try {
            context->Notifications().ShowFloatingText(text, FloatingTextDuration);
        } catch (const System::NullReferenceException&) {
            Log::Error("CityRoadsExtension.CanHaveRoad: no notification manager");
        }
    }
    return false;
}

bool CityRoadsExtension::HasBoughtParcel(const Grid::GridNode& node) const {
    const auto parcel = node.GetNodeData<Parcels::CityParcelData>();
    return parcel && parcel->IsUnlocked;
}

// Not a silent query: each failure puts text on the screen. The order of tests picks the reason,
// so a highway tile on a locked parcel reports GUI479 for being occupied, not GUI480 for the lock.
bool CityRoadsExtension::CanHaveRoad(const Grid::GridNode* node) {
    if (node == nullptr) return Refuse("GUI478");
    if (node->HasAnyDataOfType<CityRoadData, CityHighwayData, CityBuildingVisualData, Blocker::BlockerData,
                               CityBuildingPointerData>())
        return Refuse("GUI479");
    const auto parcel = node->GetNodeData<Parcels::CityParcelData>();
    if (!parcel) return Refuse("GUI478");
    if (!parcel->IsUnlocked) return Refuse("GUI480");
    return true;
}

bool CityRoadsExtension::CanHaveRoad(const Grid::GridPoint& position) {
    return CanHaveRoad(_gridData != nullptr ? _gridData->GetGridNodeAtPosition(position) : nullptr);
}

bool CityRoadsExtension::HasRoad(const Grid::GridPoint& position) const {
    if (_gridData == nullptr || position == Grid::GridUtilities::NullVector) return false;
    const Grid::GridNode* node = _gridData->GetGridNodeAtPosition(position);
    return node != nullptr && node->HasAnyDataOfType<CityRoadData, CityHighwayData>();
}

// Positions outside the grid come back as NullVector, which HasRoad answers with false.
bool CityRoadsExtension::HasRoadIn4WayNeighbours(const Grid::GridPoint& position) const {
    if (_gridData == nullptr) return false;
    const auto neighbours = Grid::GridUtilities::Get4WayNeighbours(*_gridData, position);
    return std::any_of(neighbours.begin(), neighbours.end(), [this](const auto& at) { return HasRoad(at); });
}

void CityRoadsExtension::AddNewRoad(const Grid::GridPoint& position) {
    Grid::GridNode* node = _gridData != nullptr ? _gridData->GetGridNodeAtPosition(position) : nullptr;
    // A tile already in the list is ignored, so crossing it again neither charges it twice nor
    // raises a second event.
    if (node == nullptr || Contains(_tempBuildList, position)) return;
    node->AddNodeData(std::make_shared<CityRoadData>());
    _tempBuildList.push_back(position);
    // With a price of 50 per tile, the third tile raises an event that carries 50 for itself and
    // 150 as the total.
    _cost += _costPerTile;
    TriggerEvent(CityRoadEvents::GridRoadAddedEvent{position, _costPerTile, _cost});
    // The mark has to be on the node by this point, as the neighbours look it up to open their
    // side toward this tile.
    RefreshNeighbourhood(position);
    RefreshRoadVisualData(node);
}

// Collects the tile and its cost but leaves its mark and piece untouched, so the road stays whole
// until StopRemoving confirms. Duplicates are ignored as in AddNewRoad.
void CityRoadsExtension::MarkRoadForRemoval(const Grid::GridPoint& position) {
    Grid::GridNode* node = _gridData != nullptr ? _gridData->GetGridNodeAtPosition(position) : nullptr;
    if (node == nullptr || Contains(_tempBuildList, position)) return;
    _tempBuildList.push_back(position);
    _cost += _costPerTile;
    TriggerEvent(CityRoadEvents::GridRoadMarkedForRemoveEvent{position, _costPerTile, _cost});
}

// Top, right, bottom, left; positions outside the grid are skipped.
void CityRoadsExtension::RefreshNeighbourhood(const Grid::GridPoint& position) {
    if (_gridData == nullptr) return;
    _tempNeighbours = Grid::GridUtilities::Get4WayNeighbours(*_gridData, position);
    // The loop walks a shared member array, so code called from it must not refill
    // _tempNeighbours; RefreshRoadVisualData uses _tempNeighboursWithRoad instead.
    for (const Grid::GridPoint& neighbour : _tempNeighbours) {
        if (neighbour != Grid::GridUtilities::NullVector) RefreshRoadVisualData(neighbour);
    }
}

void CityRoadsExtension::RefreshRoadVisualData(const Grid::GridPoint& position) {
    if (_gridData == nullptr) return;
    if (Grid::GridNode* node = _gridData->GetGridNodeAtPosition(position)) RefreshRoadVisualData(node);
}

// Derives the piece from the marks of the tile and its neighbours, never from other pieces, so
// tiles can be refreshed in any order.
void CityRoadsExtension::RefreshRoadVisualData(Grid::GridNode* node) {
    if (node == nullptr) return;
    const auto road = node->GetNodeData<CityRoadData>();
    const auto highway = node->GetNodeData<CityHighwayData>();
    auto visual = node->GetNodeData<CityRoadVisualData>();
    // With both marks gone the piece has to go too, which keeps the rule that a piece exists only
    // on a marked tile.
    if (!road && !highway) {
        if (visual) node->RemoveNodeData<CityRoadVisualData>();
        return;
    }
    const bool isNew = !visual;
    if (isNew) visual = std::make_shared<CityRoadVisualData>();
    FillNeighbours(*node, _tempNeighboursWithRoad);
    int bits = 0;
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        if (!_tempNeighboursWithRoad[static_cast<std::size_t>(i)]) continue;
        // Roads to the left and right give 1 + 4 = 5, which selects Straight turned by 90.
        bits |= 1 << i;
        ++count;
    }
    Piece piece = PieceTable[static_cast<std::size_t>(bits)];
    // A highway runs on past the grid's edge unless it ends in a U-turn.
    if (highway && count == 1 && !highway->IsUTurn) piece.Type = CityRoadType::Straight;
    visual->CityRoadType = piece.Type;
    visual->Rotation.y = piece.Rotation;
    visual->PositionOffset = OffsetForRotation(piece.Rotation, _nodeSize);
    // Has to follow the offset assignment, which resets y to 0.
    if (highway) visual->PositionOffset.y = highway->Height;
    if (isNew) {
        // A new record is filled in before it is attached, so it never sits on the node half set;
        // an existing one is edited in place, so the node has to be told.
        node->AddNodeData(visual);
    } else {
        node->OnNodeDataChanged(visual.get());
    }
}

void CityRoadsExtension::UpdateRoadVisualDataFullGrid() {
    if (_gridData == nullptr) return;
    for (std::int32_t x = 0; x < _gridData->Width(); ++x) {
        for (std::int32_t y = 0; y < _gridData->Height(); ++y) RefreshRoadVisualData(_gridData->GetGridNodeAtPosition(x, y));
    }
}

// The index order has to match the bit order of PieceTable. Top is y + 1, and grid y runs along
// world z, as in ShowMarker.
void CityRoadsExtension::FillNeighbours(const Grid::GridNode& node, std::array<bool, 4>& flags) const {
    const Grid::GridPoint& at = node.Position();
    flags[0] = HasRoad(Grid::GridPoint(at.x - 1, at.y));
    flags[1] = HasRoad(Grid::GridPoint(at.x, at.y + 1));
    flags[2] = HasRoad(Grid::GridPoint(at.x + 1, at.y));
    flags[3] = HasRoad(Grid::GridPoint(at.x, at.y - 1));
}

// ---- Marker and camera ------------------------------------------------------------------------------

void CityRoadsExtension::ShowMarker() {
    if (_lastDrawingGridNode == nullptr) return;
    Engine::Transform* target = MarkerTransform.Get();
    PresentationContext* context = Context();
    if (target == nullptr || _gridData == nullptr) return;
    // Grid x and y become world x and z. With a node size of 2 and a grid offset of (1, 0, 1),
    // tile (3, 4) on a parcel raised by 0.5 puts the anchor at (7, 0.5, 9).
    const Grid::GridPoint at = _lastDrawingGridNode->Position();
    const Parcels::CityParcelExtension* parcels = _cityParcelExtension.Get();
    const float height = parcels != nullptr ? parcels->GetParcelHeightOffsetY(at) : 0.0f;
    const Engine::Vector3& offset = _gridData->GridOffset();
    target->SetPosition(Engine::Vector3(static_cast<float>(at.x) * _nodeSize + offset.x, offset.y + height,
                                        static_cast<float>(at.y) * _nodeSize + offset.z));
    if (context == nullptr || context->Markers() == nullptr) return;
    // The marker receives the total at this moment. Each new stroke hides it and a painting
    // release creates it again, which is how it picks up the later cost.
    _editRoadMarker = Engine::Ref<UI::Markers::EditRoadMarker>(context->Markers()->Create<UI::Markers::EditRoadMarker>(
        target, std::make_shared<UI::Markers::EditRoadMarkerParameters>(context, _isAddingRoads, _cost, _markerOffset)));
}

void CityRoadsExtension::HideMarker() {
    // Markers are removed by their anchor, not by the stored reference. The reference is cleared
    // even when the context is gone.
    if (_editRoadMarker) {
        PresentationContext* context = Context();
        if (context != nullptr && context->Markers() != nullptr && MarkerTransform)
            context->Markers()->Remove(MarkerTransform.Get());
    }
    _editRoadMarker = Engine::Ref<UI::Markers::EditRoadMarker>();
}

void CityRoadsExtension::LockCamera() {
    if (Context() != nullptr) TriggerEvent(std::make_shared<WorldCameraEvents::CameraLockEvent>());
}

// Sent by each release that ends a stroke and by both stop handlers, so an unlock can come without
// a lock just before it.
void CityRoadsExtension::UnlockCamera() {
    if (Context() != nullptr) TriggerEvent(std::make_shared<WorldCameraEvents::CameraUnLockEvent>());
}

} // namespace Game::Presentation::City::Roads
