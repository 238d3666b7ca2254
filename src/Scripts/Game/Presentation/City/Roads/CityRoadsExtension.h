#pragma once
// Puts the highways and the player's roads on the city grid, derives every road tile's piece, and
// runs road edits between the start and stop events of the edit-road popup and the road marker.
// While an adding edit runs, drawn tiles carry their road marks at once (so pieces and building
// connection react); tiles marked for removal only collect in the edit's list. A confirmed edit
// sends its tiles as one command; a cancelled adding edit takes its tiles back.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Data/GridExtensionManagers/IGridExtension.h"
#include "Grid/Scripts/Utils/GridUtilities.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Model::City {
class ICityModel;
}

namespace Game::Presentation::UI::Markers {
class EditRoadMarker;
}

namespace Game::Presentation::City::Parcels {
class CityParcelExtension;
}

namespace Game::Presentation::City::Roads {

class CityRoadsExtension
    : public Engine::Cloneable<CityRoadsExtension, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>,
      public Grid::IGridExtension {
public:
    static constexpr float FloatingTextDuration = 2.0f;

    CityRoadsExtension();
    CityRoadsExtension(const CityRoadsExtension& other);

    // The anchor the road marker is attached to.
    Engine::Ref<Engine::Transform> MarkerTransform;

    std::int32_t Priority() const override { return 0; }
    void InitializeExtension(Grid::GridData& gridData, float nodeSize,
                             Grid::GridExtensionsManager& gridExtensionsManager) override;
    // Harmless when run more than once.
    void OnDestroyExtension() override;

    void StartBuilding(const Game::Model::City::CityRoadEvents::GridStartRoadBuildingEvent& evt);
    void StopBuilding(const Game::Model::City::CityRoadEvents::GridStopRoadBuildingEvent& evt);
    void StartRemoving(const Game::Model::City::CityRoadEvents::GridStartRoadRemovingEvent& evt);
    void StopRemoving(const Game::Model::City::CityRoadEvents::GridStopRoadRemovingEvent& evt);
    void OnGridPress(const std::shared_ptr<Game::Model::City::GridMousePressEvent>& evt);
    void OnGridDrag(const std::shared_ptr<Game::Model::City::GridMousePressedMoveOverEvent>& evt);
    void OnGridRelease(const std::shared_ptr<Game::Model::City::GridMouseReleaseEvent>& evt);
    void OnCameraMoved(const std::shared_ptr<Camera::WorldCameraEvents::CameraMoved>& evt);

    // Whether a road may be drawn on the tile; a refusal shows its reason at the screen centre.
    bool CanHaveRoad(const Grid::GridNode* node);
    bool CanHaveRoad(const Grid::GridPoint& position);
    // The tile exists and holds a road or a highway mark.
    bool HasRoad(const Grid::GridPoint& position) const;
    bool HasRoadIn4WayNeighbours(const Grid::GridPoint& position) const;
    void AddNewRoad(const Grid::GridPoint& position);
    void MarkRoadForRemoval(const Grid::GridPoint& position);
    // Nothing for a position outside the grid.
    void RefreshRoadVisualData(const Grid::GridPoint& position);
    void RefreshRoadVisualData(Grid::GridNode* node);
    void UpdateRoadVisualDataFullGrid();
    // [0] left, [1] top, [2] right, [3] bottom: whether that neighbour has a road.
    void FillNeighbours(const Grid::GridNode& node, std::array<bool, 4>& flags) const;
    void ShowMarker();
    void HideMarker();

    bool IsAddingRoads() const noexcept { return _isAddingRoads; }
    bool IsDrawing() const noexcept { return _isDrawing; }
    std::int32_t Cost() const noexcept { return _cost; }
    std::int32_t CostPerTile() const noexcept { return _costPerTile; }
    const std::vector<Grid::GridPoint>& TempBuildList() const noexcept { return _tempBuildList; }
    UI::Markers::EditRoadMarker* EditRoadMarker() const noexcept { return _editRoadMarker.Get(); }

    std::string TypeName() const override { return "CityRoadsExtension"; }
    void RemapReferences(const Engine::ReferenceMap& map) override { map(MarkerTransform); }

private:
    void StartEdit(bool isAdding);
    void RegisterPointerHandlers();
    void UnregisterPointerHandlers();
    bool Refuse(const char* key);
    void LockCamera();
    void UnlockCamera();
    std::vector<std::string> TileTexts() const;
    bool HasBoughtParcel(const Grid::GridNode& node) const;
    void RefreshNeighbourhood(const Grid::GridPoint& position);

    Engine::Ref<Parcels::CityParcelExtension> _cityParcelExtension;
    bool _isAddingRoads = false;
    const Game::Model::City::ICityModel* _cityModel = nullptr;
    float _nodeSize = 0.0f;
    Grid::GridData* _gridData = nullptr;
    std::array<Grid::GridPoint, 4> _tempNeighbours{};
    std::array<bool, 4> _tempNeighboursWithRoad{};
    bool _isDrawing = false;
    bool _hasPaintedAtLeastOneRoad = false;
    bool _isPaintingFromExistingRoad = false;
    Grid::GridNode* _lastDrawingGridNode = nullptr;
    Grid::GridUtilities::PositionSet _tempLine;
    std::vector<Grid::GridPoint> _tempBuildList;
    Engine::Ref<UI::Markers::EditRoadMarker> _editRoadMarker;
    Engine::Vector3 _markerOffset{0.0f, 0.0f, 0.0f};
    std::int32_t _cost = 0;
    std::int32_t _costPerTile = 0;
    bool _isClickOnInvalidPosition = false;
    bool _subscribed = false;
    bool _pointerHandlersRegistered = false;
};

} // namespace Game::Presentation::City::Roads
