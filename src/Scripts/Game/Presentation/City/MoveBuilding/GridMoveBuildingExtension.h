#pragma once
// Runs the editing of one city building at a time. An edit starts when a placed building lifts
// after a hold, or when a building chosen in the shop or the inventory is put down lifted on the
// tile at the screen centre. During the edit the building floats 5 units above its tile, follows
// the pointer tile by tile (snapping to the nearest tile where it fits) and shows an edit marker
// (confirm, cancel, rotate). Every step updates the city model's own data blocks in place, so road
// connection, population and aura show for the spot where the building hovers; cancelling undoes
// that, and temporary entries of a new building are removed on confirm and on cancel.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Data/GridExtensionManagers/IGridExtension.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/City/CitySessionData.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingEvents.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Markers/City/CityBuildingMarkers.h"

namespace Game::Model::City {
class CityModel;
namespace Grid {
class CityBuildingExtension;
}
} // namespace Game::Model::City

namespace Game::Presentation::City {
class CityGlobalBakingVisualizer;
namespace GridInput {
class GridInputExtension;
}
namespace Parcels {
class CityParcelExtension;
}
namespace Buildings {
class CityBuildingBehaviour;
}
} // namespace Game::Presentation::City

namespace Game::Presentation::City::MoveBuilding {

class GridMoveBuildingExtension
    : public Engine::Cloneable<GridMoveBuildingExtension, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>,
      public Grid::IGridExtension,
      public Highlight::IHighlightSource {
public:
    using Visual = Game::Model::City::Grid::Data::CityBuildingVisualData;
    using Building = Buildings::CityBuildingBehaviour;

    // How high an edited building floats, and how long a move between tiles takes.
    static constexpr float MoveHeight = 5.0f;
    static constexpr float MoveDuration = 0.3f;
    static constexpr const char* TemporaryReference = "moving";

    GridMoveBuildingExtension() = default;
    GridMoveBuildingExtension(const GridMoveBuildingExtension&);

    std::int32_t Priority() const override { return 0; }
    void InitializeExtension(Grid::GridData& gridData, float nodeSize,
                             Grid::GridExtensionsManager& gridExtensionsManager) override;
    void OnDestroyExtension() override;

    // The edit marker's buttons.
    void OnConfirm();
    void OnCancel();
    void OnRotate(bool isLeft);

    void OnNewBuildingChosen(const std::shared_ptr<Buildings::CityBuildingChosenEvent>& evt);
    void OnBuildingPickUpTweenStarted(const Buildings::CityBuildingPickUpTweenStartedEvent& evt);
    void OnCityBuildingPickedUp(const Buildings::CityBuildingPickedUpEvent& evt);
    void OnBuildingPointerDownWhenPickedUp(const Buildings::CityBuildingPointerDownWhenPickedUpEvent& evt);
    void OnCityBuildingPutDown(const Buildings::CityBuildingPutDownEvent& evt);
    void OnCityExited(const Game::Model::City::CityEvents::CityExitedEvent& evt);
    void OnCanceled(const Game::Model::City::CityBuildingMoveCanceledEvent& evt);
    void OnStashRequested(const Game::Model::City::CityBuildingStashRequestedEvent& evt);
    void OnPopupClosed(const Game::Model::City::EditCityBuildingPopupClosedEvent& evt);
    void OnNewBuildingAdded(const Buildings::CityBuildingAdded& evt);

    Building* MovingBuilding() const noexcept { return _movingBuildingBehaviour.Get(); }
    Building* ReturningBuilding() const noexcept { return _returningMovingBuildingBehaviour.Get(); }
    const Grid::GridPoint& CurrentGridPosition() const noexcept { return _currentGridPosition; }
    bool IsCurrentPositionValid() const noexcept { return _isCurrentPositionValid; }
    bool IsMarkerVisible() const noexcept { return _isMarkerVisible; }
    bool IsMoving() const noexcept { return _isMoving; }
    const std::shared_ptr<UI::Markers::EditBuildingMarkerParameters>& MarkerParameters() const noexcept {
        return _moveBuildingMarkerParameters;
    }

    std::string TypeName() const override { return "GridMoveBuildingExtension"; }

protected:
    void Update() override;

private:
    Visual* MovingVisual() const;
    std::shared_ptr<Visual> MovingVisualShared() const;
    void CreateDeepCopyOfCitySessionData();
    void FindRecords(const Visual& visual);
    void ClearRecords();
    void MoveAndRotate(Grid::GridNode* gridNode, std::int32_t rotation, void (GridMoveBuildingExtension::*onComplete)(),
                       bool useSmartSnap);
    void FollowPointer();
    void OnInitialMoveCompleted();
    void OnClickToMoveCompleted();
    void OnDraggedMoveToNewPositionCompleted();
    void OnMoveBackTweenCompleted();
    void OnRotationUpdate();
    void OnRotationCompleted();
    void ShowMarker();
    void HideMarker();
    void CreateTemporarySessionData();
    void RemoveTemporarySessionData();
    void SendPlaceCommand(const Visual& visual);
    void EndEdit();
    void OpenEditPopup(Building& building, bool placeInInventoryVisible,
                       std::shared_ptr<const Game::Model::ValueObjects::IPrice> price);
    void CloseEditPopup();
    void HideHighlights();
    void ShowFootprintHighlight(const Grid::GridArea& area, bool valid);
    void NodeChanged(Visual& visual);
    void RemoveFromNode(Visual& visual);
    void Subscribe();
    void Unsubscribe();

    Engine::Vector3 _editMarkerOffset{0.0f, -40.0f, 0.0f};
    Grid::GridData* _gridData = nullptr;
    float _nodeSize = 0.0f;
    Engine::Ref<Grid::GridExtensionsManager> _gridExtensionsManager;
    Engine::Ref<GridInput::GridInputExtension> _gridInputExtension;
    Engine::Ref<Parcels::CityParcelExtension> _cityParcelExtension;
    Engine::Ref<Game::Model::City::Grid::CityBuildingExtension> _cityBuildingExtension;
    Engine::Ref<CityGlobalBakingVisualizer> _cityGlobalBakingVisualizer;
    Game::Model::City::CityModel* _cityModel = nullptr;
    std::shared_ptr<UI::Markers::EditBuildingMarkerParameters> _moveBuildingMarkerParameters;
    Engine::Ref<Engine::Transform> _confirmMoveBuildingMarkerTarget;
    bool _isCurrentPositionValid = false;
    Engine::Ref<Building> _movingBuildingBehaviour;
    Engine::Ref<Building> _returningMovingBuildingBehaviour;
    Engine::Ref<UI::Markers::EditBuildingMarker> _editBuildingMarker;
    bool _isPickUpTweenActive = false;
    bool _isMoving = false;
    bool _isMovingExistingBuilding = false;
    Grid::GridPoint _originalGridPositionWhenMovingExistingBuilding;
    std::int32_t _originalGridRotationWhenMovingExistingBuilding = 0;
    Engine::Vector2 _mouseOffset;
    Engine::Ref<Engine::Transform> _originalParentTransform;
    bool _showMarkerAfterPickUpTween = false;
    bool _isMarkerVisible = false;
    Grid::GridPoint _currentGridPosition;
    Grid::GridPoint _beforeSmartSnapGridPosition{2147483647, 2147483647};
    Game::Model::Identifiers::RegularContentOfferId _regularContentOfferId;
    std::shared_ptr<const Game::Model::ValueObjects::IPrice> _price;
    bool _wasCameraDragged = false;
    bool _isRotating = false;
    std::shared_ptr<Game::Model::City::CityResidentialBuildingSessionData> _cityResidentialBuildingSessionData;
    std::shared_ptr<Game::Model::City::CityMapResidentialBuildingSessionData> _cityMapResidentialBuildingSessionData;
    std::shared_ptr<Game::Model::City::CityServiceBuildingSessionData> _cityServiceBuildingSessionData;
    std::shared_ptr<Game::Model::City::CityMapServiceBuildingSessionData> _cityMapServiceBuildingSessionData;
    Game::Model::City::CityMapSessionData* _tempCityMapSessionData = nullptr;
    Game::Model::City::CityBuildingsSessionData* _tempCityBuildingsSessionData = nullptr;
    std::shared_ptr<Buildings::CityBuildingChosenEvent> _cityBuildingChosenEvent;
    // The visual the start tile of a new building held before it; put back when the new one leaves.
    std::shared_ptr<Visual> _displacedVisual;
    bool _subscribed = false;
    bool _waitingForInstance = false;
};

} // namespace Game::Presentation::City::MoveBuilding
