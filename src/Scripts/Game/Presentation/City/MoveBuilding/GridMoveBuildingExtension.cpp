/*
 * Runs the editing of one city building from pick-up, or from the choice of a new one, until it is
 * confirmed, cancelled or stashed. Events start the edit, Update turns pointer input into steps,
 * and MoveAndRotate carries out a step: it starts the tween and at once rewrites the grid node and
 * session records. The reference to the moving building marks an edit in progress, and EndEdit
 * empties it. A confirmed or returned building is then held as the returning one until its
 * put-down event restores its parent and baking flags.
 */
#include "Scripts/Game/Presentation/City/MoveBuilding/GridMoveBuildingExtension.h"

#include <algorithm>

#include "Engine/Input/Input.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tween.h"
#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Grid/Scripts/Utils/GridUtilities.h"
#include "Grid/Scripts/Visualization/Grid/GridVisualizersManager.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/City/CityModel.h"
#include "Scripts/Game/Model/City/Commands/CityCommands.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"
#include "Scripts/Game/Model/City/Grid/CityBuildingExtension.h"
#include "Scripts/Game/Model/City/Grid/CityGridUtils.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Model/ValueObjects/MaterialExtensions.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingBehaviour.h"
#include "Scripts/Game/Presentation/City/CityBehaviour.h"
#include "Scripts/Game/Presentation/City/CityGlobalBakingVisualizer.h"
#include "Scripts/Game/Presentation/City/GridInput/GridInputExtension.h"
#include "Scripts/Game/Presentation/City/MoveBuilding/BuildingPlacementRules.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelExtension.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/CityManager.h"
#include "Scripts/Game/Presentation/Popups/EditCityBuildingPopupParameters.h"
#include "Scripts/Game/Presentation/WorldCamera/MouseDragDetector.h"

namespace Game::Presentation::City::MoveBuilding {

using Camera::WorldCameraEvents;
using Game::Model::City::CityEvents;
using Game::Model::City::Grid::CityGridUtils;
using Highlight::CityHighlightEvents;
using Highlight::CityHighlightType;
namespace CityModelNs = Game::Model::City;
namespace Ids = Game::Model::Identifiers;

namespace {

// Returns the list's own shared record, so writing through the result changes the session data.
// The first match wins, null entries are skipped, and no match gives null.
template <class TList>
auto FindByReference(const TList& list, const std::optional<std::string>& reference) -> typename TList::value_type {
    for (const auto& record : list) {
        if (record && record->Reference == reference) return record;
    }
    return nullptr;
}

// Erases all matching records, not just the first. Records still held by a member of the extension
// stay alive through their shared pointer.
template <class TList>
void RemoveByReference(TList& list, const std::optional<std::string>& reference) {
    std::erase_if(list, [&reference](const auto& record) { return record && record->Reference == reference; });
}

} // namespace

// Passes on the base part only: grid pointers, subscriptions and the state of a running edit are
// not copied, so a copy has to be initialized itself.
GridMoveBuildingExtension::GridMoveBuildingExtension(const GridMoveBuildingExtension& other)
    : Engine::Cloneable<GridMoveBuildingExtension, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>(other) {}

// ---- Set-up -----------------------------------------------------------------------------------------

void GridMoveBuildingExtension::InitializeExtension(Grid::GridData& gridData, float nodeSize,
                                                    Grid::GridExtensionsManager& gridExtensionsManager) {
    _gridData = &gridData;
    _nodeSize = nodeSize;
    _gridExtensionsManager = Engine::Ref<Grid::GridExtensionsManager>(&gridExtensionsManager);
    // Optional: without it, the put-down handler leaves out handing the finished building to the
    // baking visualizer.
    if (Grid::GridVisualizersManager* visualizers = gridExtensionsManager.GetGridVisualizersManager())
        _cityGlobalBakingVisualizer =
            Engine::Ref<CityGlobalBakingVisualizer>(visualizers->GetVisualizerExtension<CityGlobalBakingVisualizer>());
    GridInput::GridInputExtension* input = nullptr;
    Parcels::CityParcelExtension* parcels = nullptr;
    CityModelNs::Grid::CityBuildingExtension* buildings = nullptr;
    // A missing extension is logged but does not stop the set-up, as later uses test the
    // reference. Without the parcel extension MoveAndRotate returns at its first check, so no
    // building can be moved.
    if (!gridExtensionsManager.GetGridExtension(input)) Log::Error("GridBuildingExtension requires GridInputExtension!");
    if (!gridExtensionsManager.GetGridExtension(parcels))
        Log::Error("GridBuildingExtension requires CityParcelExtension!");
    if (!gridExtensionsManager.GetGridExtension(buildings))
        Log::Error("GridBuildingExtension requires CityBuildingExtension!");
    _gridInputExtension = Engine::Ref<GridInput::GridInputExtension>(input);
    _cityParcelExtension = Engine::Ref<Parcels::CityParcelExtension>(parcels);
    _cityBuildingExtension = Engine::Ref<CityModelNs::Grid::CityBuildingExtension>(buildings);
    PresentationContext* context = Context();
    _cityModel = context != nullptr && context->GameModel() != nullptr
                     ? context->GameModel()->Get<CityModelNs::CityModel>()
                     : nullptr;
    // Created once and kept when the extension is initialized again. The marker hangs on this
    // separate transform, which ShowMarker places beside the building.
    if (!_confirmMoveBuildingMarkerTarget) {
        _confirmMoveBuildingMarkerTarget = Engine::Ref<Engine::Transform>(
            Engine::SceneObject::Create("TempBuildingMarkerTarget", Engine::Ref<Engine::Transform>(Transform()))
                ->Transform());
    }
    // One parameter object serves all markers of this extension; ShowMarker refreshes its validity
    // flag before handing it over.
    _moveBuildingMarkerParameters = std::make_shared<UI::Markers::EditBuildingMarkerParameters>();
    // The marker may outlive the extension: its buttons reach it only while it lives.
    const Engine::Ref<GridMoveBuildingExtension> self(this);
    _moveBuildingMarkerParameters->Confirm = [self] {
        if (GridMoveBuildingExtension* extension = self.Get()) extension->OnConfirm();
    };
    _moveBuildingMarkerParameters->Cancel = [self] {
        if (GridMoveBuildingExtension* extension = self.Get()) extension->OnCancel();
    };
    _moveBuildingMarkerParameters->Rotate = [self](bool isLeft) {
        if (GridMoveBuildingExtension* extension = self.Get()) extension->OnRotate(isLeft);
    };
    Subscribe();
}

void GridMoveBuildingExtension::OnDestroyExtension() {
    // The callbacks of the move tween capture this extension, so the tween is killed before the
    // extension goes away.
    if (Building* moving = _movingBuildingBehaviour.Get()) Engine::Tweens::Kill(moving->Transform(), false);
    Unsubscribe();
}

void GridMoveBuildingExtension::Subscribe() {
    // Without a context nothing is registered and the flag stays false, so a later initialization
    // can still subscribe. OnNewBuildingAdded is left out here because it is registered only while
    // the instance of a chosen building is awaited.
    if (_subscribed || Context() == nullptr) return;
    RegisterEvent<&GridMoveBuildingExtension::OnNewBuildingChosen>();
    RegisterEvent<&GridMoveBuildingExtension::OnBuildingPickUpTweenStarted>();
    RegisterEvent<&GridMoveBuildingExtension::OnCityBuildingPickedUp>();
    RegisterEvent<&GridMoveBuildingExtension::OnBuildingPointerDownWhenPickedUp>();
    RegisterEvent<&GridMoveBuildingExtension::OnCityBuildingPutDown>();
    RegisterEvent<&GridMoveBuildingExtension::OnCityExited>();
    RegisterEvent<&GridMoveBuildingExtension::OnCanceled>();
    RegisterEvent<&GridMoveBuildingExtension::OnStashRequested>();
    RegisterEvent<&GridMoveBuildingExtension::OnPopupClosed>();
    _subscribed = true;
}

void GridMoveBuildingExtension::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    UnregisterEvent<&GridMoveBuildingExtension::OnNewBuildingChosen>();
    UnregisterEvent<&GridMoveBuildingExtension::OnBuildingPickUpTweenStarted>();
    UnregisterEvent<&GridMoveBuildingExtension::OnCityBuildingPickedUp>();
    UnregisterEvent<&GridMoveBuildingExtension::OnBuildingPointerDownWhenPickedUp>();
    UnregisterEvent<&GridMoveBuildingExtension::OnCityBuildingPutDown>();
    UnregisterEvent<&GridMoveBuildingExtension::OnCityExited>();
    UnregisterEvent<&GridMoveBuildingExtension::OnCanceled>();
    UnregisterEvent<&GridMoveBuildingExtension::OnStashRequested>();
    UnregisterEvent<&GridMoveBuildingExtension::OnPopupClosed>();
    // This subscription has its own flag, since it comes and goes independently of the ones above.
    if (_waitingForInstance) {
        _waitingForInstance = false;
        UnregisterEvent<&GridMoveBuildingExtension::OnNewBuildingAdded>();
    }
}

// ---- Helpers -------------------------------------------------------------------------------------------

GridMoveBuildingExtension::Visual* GridMoveBuildingExtension::MovingVisual() const {
    // A raw pointer for reading within one call. Code that puts the visual on a node or into an
    // event uses MovingVisualShared.
    Building* moving = _movingBuildingBehaviour.Get();
    return moving != nullptr ? moving->CityBuildingVisualData().get() : nullptr;
}

std::shared_ptr<GridMoveBuildingExtension::Visual> GridMoveBuildingExtension::MovingVisualShared() const {
    Building* moving = _movingBuildingBehaviour.Get();
    return moving != nullptr ? moving->CityBuildingVisualData() : nullptr;
}

void GridMoveBuildingExtension::CreateDeepCopyOfCitySessionData() {
    // The working data are the model's own blocks: every change of an edit is live.
    _tempCityBuildingsSessionData = nullptr;
    _tempCityMapSessionData = nullptr;
    if (_cityModel == nullptr) return;
    // The accessors may throw. If the second one does, the first pointer is already set, so the
    // handler resets both: they are valid together or null together.
    try {
        _tempCityBuildingsSessionData = &_cityModel->CityBuildingsSessionData();
        _tempCityMapSessionData = &_cityModel->CityMapSessionData();
    } catch (const System::Exception&) {
        _tempCityBuildingsSessionData = nullptr;
        _tempCityMapSessionData = nullptr;
    }
}

void GridMoveBuildingExtension::ClearRecords() {
    // The session lists keep their own shared pointers, so this only ends the edit's hold on the
    // records.
    _cityResidentialBuildingSessionData.reset();
    _cityMapResidentialBuildingSessionData.reset();
    _cityServiceBuildingSessionData.reset();
    _cityMapServiceBuildingSessionData.reset();
}

void GridMoveBuildingExtension::FindRecords(const Visual& visual) {
    // Cleared first because just one pair is filled below; a pair of the other kind left from an
    // earlier edit would otherwise survive. A record that is not found stays null, which
    // MoveAndRotate reports when it needs it.
    ClearRecords();
    if (_tempCityBuildingsSessionData == nullptr || _tempCityMapSessionData == nullptr) return;
    if (visual.IsResidential) {
        _cityResidentialBuildingSessionData =
            FindByReference(_tempCityBuildingsSessionData->ResidentialBuildings, visual.Reference);
        _cityMapResidentialBuildingSessionData =
            FindByReference(_tempCityMapSessionData->ResidentialBuildings, visual.Reference);
    } else {
        _cityServiceBuildingSessionData = FindByReference(_tempCityBuildingsSessionData->ServiceBuildings, visual.Reference);
        _cityMapServiceBuildingSessionData = FindByReference(_tempCityMapSessionData->ServiceBuildings, visual.Reference);
    }
}

void GridMoveBuildingExtension::NodeChanged(Visual& visual) {
    // Flags on the visual are plain fields, so a change to them reaches the node's listeners only
    // through this call. A visual without a node has nobody to tell.
    if (Grid::GridNode* node = visual.GridNode()) node->OnNodeDataChanged(&visual);
}

void GridMoveBuildingExtension::RemoveFromNode(Visual& visual) {
    // Kept in a local because the visual loses its node below, while the check for the displaced
    // building still needs it.
    Grid::GridNode* node = visual.GridNode();
    if (node == nullptr) return;
    // Only the record itself: a record that replaced it on the node stays.
    if (node->GetNodeData<Visual>().get() == &visual) {
        node->RemoveNodeData<Visual>();
    } else {
        // The node already holds another record, so only the link from this visual back to the
        // node is cut.
        visual.SetGridNode(nullptr);
    }
    if (_displacedVisual && _displacedVisual->GridNode() == node) {
        // The start tile of a new building held another building: it holds it again, unannounced,
        // as it was replaced.
        node->AddNodeData(typeid(Visual), Visual::KindName, _displacedVisual, true);
        // Dropped once restored, so that a later step of the same edit does not put it on the node
        // again.
        _displacedVisual.reset();
    }
}

void GridMoveBuildingExtension::HideHighlights() {
    // Passes this extension as the source, the same value ShowFootprintHighlight uses. The two
    // must agree, or the old footprint would not be found.
    TriggerEvent(CityHighlightEvents::CityHighlightHideSourceEvent{this});
}

void GridMoveBuildingExtension::ShowFootprintHighlight(const Grid::GridArea& area, bool valid) {
    TriggerEvent(CityHighlightEvents::CityHighlightGridAreaEvent{
        area, valid ? CityHighlightType::BuildingPlaceValid : CityHighlightType::BuildingPlaceInvalid, this});
}

void GridMoveBuildingExtension::OpenEditPopup(Building& building, bool placeInInventoryVisible,
                                              std::shared_ptr<const Game::Model::ValueObjects::IPrice> price) {
    PresentationContext* context = Context();
    if (auto* popups = context != nullptr ? context->Services().NewPopups : nullptr)
        popups->Open(EditCityBuildingPopupParameters{&building, placeInInventoryVisible, std::move(price)});
}

void GridMoveBuildingExtension::CloseEditPopup() {
    PresentationContext* context = Context();
    // The service is reached through an interface, while closing by id is done on the concrete
    // manager. With another implementation the cast gives null and nothing is closed.
    auto* popups = context != nullptr ? dynamic_cast<Quarrowe::Common::Popups::PopupManager*>(context->Services().NewPopups)
                                      : nullptr;
    if (popups != nullptr) popups->Close(std::string(EditCityBuildingPopupParameters::PopupId));
}

// ---- Marker ------------------------------------------------------------------------------------------------

void GridMoveBuildingExtension::ShowMarker() {
    Building* moving = _movingBuildingBehaviour.Get();
    Engine::Transform* target = _confirmMoveBuildingMarkerTarget.Get();
    if (moving == nullptr || target == nullptr) return;
    // Set before the marker is created, since the marker receives these parameters.
    _moveBuildingMarkerParameters->IsPositionValid = _isCurrentPositionValid;
    // Taken from the transform, so a marker shown during a tween sits where the building is at
    // that moment.
    target->SetPosition(moving->Transform()->Position() + moving->CalculateBottomMiddlePositionOffset() +
                        _editMarkerOffset);
    PresentationContext* context = Context();
    if (context != nullptr && context->Markers() != nullptr)
        _editBuildingMarker = Engine::Ref<UI::Markers::EditBuildingMarker>(
            context->Markers()->Create<UI::Markers::EditBuildingMarker>(target, _moveBuildingMarkerParameters));
    // Besides guarding HideMarker, this flag lets Update accept taps that send the building to
    // another tile.
    _isMarkerVisible = true;
}

void GridMoveBuildingExtension::HideMarker() {
    if (!_isMarkerVisible) return;
    PresentationContext* context = Context();
    // The marker is removed by its target rather than through the stored marker reference.
    if (context != nullptr && context->Markers() != nullptr && _confirmMoveBuildingMarkerTarget)
        context->Markers()->Remove(_confirmMoveBuildingMarkerTarget.Get());
    _isMarkerVisible = false;
}

// ---- Per frame -------------------------------------------------------------------------------------------

void GridMoveBuildingExtension::Update() {
    Building* moving = _movingBuildingBehaviour.Get();
    PresentationContext* context = Context();
    // A building on its way back after a cancel must not react to the pointer any more.
    if (moving == nullptr || moving->IsReturningToOriginalPosition() || context == nullptr) return;
    CityBehaviour* city = context->City() != nullptr ? context->City()->CityBehaviour() : nullptr;
    if (city == nullptr || !city->IsCameraInCity()) return;
    const bool released = Engine::Input::GetMouseButtonUp(0);
    if (_isPickUpTweenActive) {
        // The pointer was let go before the lift had finished. The release lasts a single frame,
        // so it is remembered for OnInitialMoveCompleted, which then shows the marker instead of
        // starting a drag.
        if (released) _showMarkerAfterPickUpTween = true;
        return;
    }
    if (_isMoving) {
        // FollowPointer itself ends the drag on the release frame. The marker follows afterwards,
        // so it uses the validity of the last step.
        FollowPointer();
        if (released) ShowMarker();
        return;
    }
    // Latched across frames, so that the touch end which finishes a camera drag is still known as
    // such and is not taken for a tap.
    if (!_wasCameraDragged && context->MouseDragDetector() != nullptr && context->MouseDragDetector()->IsDragging())
        _wasCameraDragged = true;
    Managers::InputManager* input = context->Input();
    if (!_isMarkerVisible || input == nullptr || !input->IsTouchJustEnded() || Managers::InputManager::IsPointerOverUi())
        return;
    if (_wasCameraDragged) {
        // One touch end uses up the latch; the next one without a drag counts as a tap again.
        _wasCameraDragged = false;
        return;
    }
    GridInput::GridInputExtension* gridInput = _gridInputExtension.Get();
    Grid::GridNode* node = gridInput != nullptr ? gridInput->GetGridNodeUnderCursor(Engine::Vector2(0.0f, 0.0f)) : nullptr;
    if (node == nullptr) return;
    // Hidden for the length of the move; OnClickToMoveCompleted shows it again at the new place.
    HideMarker();
    MoveAndRotate(node, MovingVisual() != nullptr ? MovingVisual()->GridRotation : 0,
                  &GridMoveBuildingExtension::OnClickToMoveCompleted, true);
}

void GridMoveBuildingExtension::FollowPointer() {
    GridInput::GridInputExtension* gridInput = _gridInputExtension.Get();
    Visual* visual = MovingVisual();
    if (gridInput != nullptr && visual != nullptr && _gridData != nullptr) {
        // The offset comes from the event that began the drag, and is applied to the cursor before
        // the grid is hit.
        const Engine::Vector3 point =
            gridInput->GetGridWorldPositionUnderCursor(Engine::Vector3(_mouseOffset.x, _mouseOffset.y, 0.0f));
        // Subtracting the grid offset turns the world point into one relative to the grid. It
        // reverses the offset that MoveAndRotate adds to its destination.
        const Grid::GridPoint cell =
            Grid::GridUtilities::GetGridPositionFromWorldPosition(point - _gridData->GridOffset(), _nodeSize);
        Grid::GridNode* node = _gridData->GetGridNodeAtPosition(cell);
        // Two tiles start no new step: the one the building stands on and the one the pointer was
        // on before snapping. If the pointer rests on (5,5) and the building snapped to (6,5),
        // neither tile triggers a move, while (5,6) does. Without the second test a resting
        // pointer would start the same step again each frame.
        if (node != nullptr && node->Position() != _currentGridPosition && node->Position() != _beforeSmartSnapGridPosition)
            MoveAndRotate(node, visual->GridRotation, &GridMoveBuildingExtension::OnDraggedMoveToNewPositionCompleted,
                          true);
    }
    if (Engine::Input::GetMouseButtonUp(0)) {
        _isMoving = false;
        // Gives the camera back once the drag is over.
        TriggerEvent(std::make_shared<WorldCameraEvents::CameraUnLockEvent>());
    }
}

// ---- Starting an edit ------------------------------------------------------------------------------------

void GridMoveBuildingExtension::OnBuildingPickUpTweenStarted(const Buildings::CityBuildingPickUpTweenStartedEvent& evt) {
    Building* building = evt.CityBuildingBehaviour;
    // A second pick-up is ignored while one is still being tweened, so the remembered parent
    // cannot be overwritten midway.
    if (_isPickUpTweenActive || building == nullptr || !building->CityBuildingVisualData()) return;
    _movingBuildingBehaviour = Engine::Ref<Building>(building);
    _isPickUpTweenActive = true;
    // Read before the building is detached; OnCityBuildingPutDown attaches it here again.
    _originalParentTransform = Engine::Ref<Engine::Transform>(building->Transform()->Parent());
    building->Transform()->SetParent(Engine::Ref<Engine::Transform>(), true);
    Visual& visual = *building->CityBuildingVisualData();
    visual.IsIgnoredByGlobalBakingVisualizer = true;
    NodeChanged(visual);
    // The building's own pointers have to go. Once its visual has no node, IsPositionValid cannot
    // tell them from those of another building and would refuse the tiles it came from.
    if (auto* buildings = _cityBuildingExtension.Get()) buildings->RemovePointerDataForBuilding(visual);
}

void GridMoveBuildingExtension::OnCityBuildingPickedUp(const Buildings::CityBuildingPickedUpEvent& evt) {
    Building* building = evt.CityBuildingBehaviour;
    if (building == nullptr || !building->CityBuildingVisualData()) return;
    // FindRecords below searches the session data fetched here, so this comes first.
    CreateDeepCopyOfCitySessionData();
    _movingBuildingBehaviour = Engine::Ref<Building>(building);
    _isPickUpTweenActive = false;
    _isMovingExistingBuilding = true;
    Visual& visual = *building->CityBuildingVisualData();
    // Position and rotation are kept for OnCancel, both to detect an unchanged building and to
    // send it home. The behaviour's own position stands in when the visual has no node.
    _originalGridPositionWhenMovingExistingBuilding =
        visual.GridNode() != nullptr ? visual.GridNode()->Position() : building->CurrentGridPosition();
    _originalGridRotationWhenMovingExistingBuilding = visual.GridRotation;
    _currentGridPosition = _originalGridPositionWhenMovingExistingBuilding;
    _mouseOffset = evt.MouseOffset;
    FindRecords(visual);
    OpenEditPopup(*building, true,
                  std::make_shared<Game::Model::ValueObjects::ItemCollectionVO>(
                      Game::Model::ValueObjects::Item(Game::Model::ValueObjects::FixedMaterialIds::Free, 1)));
    // Detached before the first step, so that the step does not count as staying on the same node.
    // It therefore gets the full duration, which is what lifts the building by MoveHeight.
    RemoveFromNode(visual);
    // No snapping here: the building has to start exactly on its own tile.
    MoveAndRotate(_gridData != nullptr ? _gridData->GetGridNodeAtPosition(_currentGridPosition) : nullptr,
                  _originalGridRotationWhenMovingExistingBuilding, &GridMoveBuildingExtension::OnInitialMoveCompleted,
                  false);
}

void GridMoveBuildingExtension::OnInitialMoveCompleted() {
    TriggerEvent(Buildings::CityBuildingMoveArrivedAtNewPositionEvent{_currentGridPosition, _movingBuildingBehaviour.Get()});
    // The marker appears if the pointer was released during the lift; otherwise it is still down
    // and dragging begins.
    if (_showMarkerAfterPickUpTween) {
        _showMarkerAfterPickUpTween = false;
        ShowMarker();
    } else {
        _isMoving = true;
    }
}

void GridMoveBuildingExtension::OnBuildingPointerDownWhenPickedUp(
    const Buildings::CityBuildingPointerDownWhenPickedUpEvent& evt) {
    // Starts a further drag of a building already lifted. The marker goes away and comes back when
    // Update sees the release.
    _mouseOffset = evt.MouseOffset;
    _isMoving = true;
    HideMarker();
    _editBuildingMarker = Engine::Ref<UI::Markers::EditBuildingMarker>();
}

void GridMoveBuildingExtension::OnNewBuildingChosen(const std::shared_ptr<Buildings::CityBuildingChosenEvent>& evt) {
    if (!evt || !evt->CityBuildingVisualData) return;
    // Kept because OnNewBuildingAdded recognises the instance by this event's visual, and
    // CreateTemporarySessionData takes the definitions from it.
    _cityBuildingChosenEvent = evt;
    CreateDeepCopyOfCitySessionData();
    GridInput::GridInputExtension* input = _gridInputExtension.Get();
    Grid::GridNode* start = input != nullptr ? input->GetGridNodeInTheMiddleOfTheScreen() : nullptr;
    // The middle of the screen may show no tile, for example beyond the edge of the grid, so the
    // nearest one is tried next.
    if (start == nullptr && input != nullptr) start = input->GetNearestGridNodeToTheMiddleOfTheScreen();
    if (start == nullptr) {
        Log::Error("GridBuildingExtension.OnGridBuildingChosen: fallback gridNode in the middle of the grid is null");
        return;
    }
    _regularContentOfferId = evt->RegularContentOfferId;
    _price = evt->Price;
    // Registered before the visual is put on the node, so an instance announced during that call
    // is not missed. The flag prevents a second registration when another building is chosen while
    // the first is still awaited.
    if (!_waitingForInstance) {
        RegisterEvent<&GridMoveBuildingExtension::OnNewBuildingAdded>();
        _waitingForInstance = true;
    }
    // The building is about to be moved, so it must not be batched as static;
    // OnCityBuildingPutDown switches this back on.
    evt->CityBuildingVisualData->IsStaticBatchingEnabled = false;
    // Adding the new visual replaces the record on the node, so the building already there is
    // remembered and RemoveFromNode can restore it.
    if (const auto existing = start->GetNodeData<Visual>(); existing && existing != evt->CityBuildingVisualData)
        _displacedVisual = existing;
    start->AddNodeData(evt->CityBuildingVisualData);
}

void GridMoveBuildingExtension::OnNewBuildingAdded(const Buildings::CityBuildingAdded& evt) {
    Building* building = evt.CityBuildingBehaviour;
    // Another building's instance (a placed one arriving from the backend) is not the one waited for.
    if (building == nullptr || !_cityBuildingChosenEvent ||
        building->CityBuildingVisualData() != _cityBuildingChosenEvent->CityBuildingVisualData)
        return;
    _waitingForInstance = false;
    UnregisterEvent<&GridMoveBuildingExtension::OnNewBuildingAdded>();
    _movingBuildingBehaviour = Engine::Ref<Building>(building);
    TriggerEvent(std::make_shared<WorldCameraEvents::CameraFocusEvent>(
        Engine::Ref<Engine::Transform>(building->Transform()), 0.0f, 0.0f, std::nullopt));
    _originalParentTransform = Engine::Ref<Engine::Transform>(building->Transform()->Parent());
    Visual& visual = *building->CityBuildingVisualData();
    visual.IsIgnoredByGlobalBakingVisualizer = true;
    NodeChanged(visual);
    // Set before the temporary records are created, since they are stamped with this position.
    _currentGridPosition = building->CurrentGridPosition();
    CreateTemporarySessionData();
    building->InstantPickup();
    // Clears the start tile and gives it back to a building displaced there, before the first step
    // tests whether the new one fits.
    RemoveFromNode(visual);
    _isMovingExistingBuilding = false;
    OpenEditPopup(*building, false, _price);
    // Shown at once; when the step below completes, ShowMarker runs again with the position and
    // validity worked out there.
    ShowMarker();
    MoveAndRotate(_gridData != nullptr ? _gridData->GetGridNodeAtPosition(_currentGridPosition) : nullptr, 0,
                  &GridMoveBuildingExtension::OnClickToMoveCompleted, false);
}

// ---- One move step ------------------------------------------------------------------------------------------

void GridMoveBuildingExtension::MoveAndRotate(Grid::GridNode* gridNode, std::int32_t rotation,
                                              void (GridMoveBuildingExtension::*onComplete)(), bool useSmartSnap) {
    Building* building = _movingBuildingBehaviour.Get();
    // Shares ownership for the whole step, because the node may drop its own reference when the
    // visual is taken off it.
    const std::shared_ptr<Visual> visualShared = MovingVisualShared();
    if (gridNode == nullptr || _gridData == nullptr || !_cityParcelExtension || building == nullptr || !visualShared ||
        _cityModel == nullptr)
        return;
    Visual& visual = *visualShared;

    Grid::GridNode* target = gridNode;
    std::int32_t targetRotation = rotation;
    // Both snapping callers pass the visual's current rotation, which is also the one SmartSnap
    // builds its footprint from. OnRotate brings a new rotation and therefore moves without
    // snapping.
    if (useSmartSnap) {
        _beforeSmartSnapGridPosition = gridNode->Position();
        Grid::GridNode* snapped = nullptr;
        std::int32_t snappedRotation = 0;
        // If no candidate fits, the building still goes to the tile asked for and is shown there
        // as invalid.
        if (BuildingPlacementRules::SmartSnap(*_gridData, gridNode, rotation, &visual, snapped, snappedRotation)) {
            target = snapped;
            targetRotation = snappedRotation;
        }
    }
    const Grid::GridPoint t = target->Position();
    const Grid::GridPoint size = CityGridUtils::GetBuildingRotatedSize(targetRotation, visual.Size);
    const Engine::Vector3 o = CityGridUtils::GetRotatedBuildingWorldOffset(targetRotation, size, _nodeSize);
    const Engine::Vector3& gridOffset = _gridData->GridOffset();
    const float h = _cityParcelExtension->GetParcelHeightOffsetY(t);
    // The grid's y axis is the world's z axis. With node size 2, grid offset (10, 0, 20) and
    // rotation offset (1, 0, 1), tile (3,4) leads to x = 6 + 10 + 1 = 17 and z = 8 + 20 + 1 = 29.
    // The height is the parcel's plus MoveHeight, so the building hovers during the edit.
    const Engine::Vector3 destination(static_cast<float>(t.x) * _nodeSize + gridOffset.x + o.x, h + MoveHeight + o.y,
                                      static_cast<float>(t.y) * _nodeSize + gridOffset.z + o.z);
    // Compared here because the visual takes on the new rotation further down, and likewise the
    // duration below needs the node it still stands on.
    const bool rotates = targetRotation != visual.GridRotation;
    const float duration = !rotates && visual.GridNode() == target ? 0.0f : MoveDuration;

    Engine::Transform* transform = building->Transform();
    const bool wasTweening = Engine::Tweens::IsTweening(transform);
    // The new tween starts from wherever the old one left the transform. Its ease then begins at
    // speed instead of from rest, so that a drag over several tiles does not hesitate at each one.
    if (wasTweening) Engine::Tweens::Kill(transform, _isRotating);
    const Engine::Ease ease = wasTweening ? Engine::Ease::OutSine : Engine::Ease::InOutSine;
    Engine::Tween move = Engine::TransformTweens::Move(transform, destination, duration);
    // Linked to this extension's scene object, which is also what the callbacks depend on.
    move.SetEase(ease).SetLink(SceneObject());
    if (!rotates) {
        move.OnComplete([this, onComplete] { (this->*onComplete)(); });
    } else {
        _isRotating = true;
        Engine::TransformTweens::LocalRotate(transform,
                                             Engine::Quaternion::Euler(0.0f, static_cast<float>(targetRotation), 0.0f),
                                             duration)
            .SetEase(ease)
            .SetLink(SceneObject())
            .OnUpdate([this] { OnRotationUpdate(); });
        // Move and rotation share one duration, so the end of the move also ends the rotation.
        // Only the move carries the completion callback, which keeps it from running twice.
        move.OnComplete([this, onComplete] {
            (this->*onComplete)();
            OnRotationCompleted();
        });
    }

    // Sent before the position is overwritten, since the event reports the tile being left.
    TriggerEvent(Buildings::CityBuildingMoveLeftOldPositionEvent{_currentGridPosition, building});
    // A visual is put on a node only at a valid position, so after an invalid step there is
    // nothing to take off.
    if (_isCurrentPositionValid && visual.GridNode() != nullptr) RemoveFromNode(visual);
    // Has to precede the area below, which is derived from the visual and its rotation.
    visual.GridRotation = targetRotation;
    visual.Rotation = Engine::Vector3(0.0f, static_cast<float>(targetRotation), 0.0f);
    visual.PositionOffset = o;
    _currentGridPosition = t;
    building->SetCurrentGridPosition(t);

    const Grid::GridArea area = CityGridUtils::GetTheoreticalBuildingArea(visual, t);
    _isCurrentPositionValid = BuildingPlacementRules::IsPositionValid(*_gridData, area, &visual);
    if (_isCurrentPositionValid) {
        // Skipped when the visual already stands there, so the node does not receive it a second
        // time.
        if (visual.GridNode() != target) target->AddNodeData(visualShared);
        if (visual.IsResidential) {
            if (!_cityResidentialBuildingSessionData) {
                Log::Error("GridMoveBuildingExtension.MoveAndRotate: position valid & IsResidential: "
                           "_cityResidentialBuildingSessionData is null");
                return;
            }
            if (!_cityMapResidentialBuildingSessionData) {
                Log::Error("GridMoveBuildingExtension.MoveAndRotate: position valid & IsResidential: "
                           "_cityMapResidentialBuildingSessionData is null");
                return;
            }
            auto& record = *_cityResidentialBuildingSessionData;
            auto& mapRecord = *_cityMapResidentialBuildingSessionData;
            // The old values are read before they are recomputed, so that the event below goes out
            // only for a real change.
            const bool wasActive = visual.IsActive;
            const std::int32_t population = mapRecord.Population;
            record.Position = CityModelNs::GridPositionData(t);
            record.Rotation = targetRotation;
            mapRecord.Position = CityModelNs::GridPositionData(t);
            // Computed from the new position, and before the population, whose calculation
            // receives this record with its activity already updated.
            mapRecord.IsActive = _cityModel->CalculateIfBuildingIsActive(record, mapRecord);
            std::int32_t withoutLimit = 0;
            mapRecord.Population = _cityModel->CalculateResidentialBuildingPopulation(record, mapRecord, withoutLimit);
            mapRecord.PopulationIfNoLimit = withoutLimit;
            visual.IsActive = mapRecord.IsActive;
            // The event's last argument tells listeners whether the population changed or only the
            // activity. A move from active with 40 to active with 55 passes true.
            if (visual.IsActive != wasActive || mapRecord.Population != population) {
                TriggerEvent(CityModelNs::CityResidentialBuildingDataChangedEvent{
                    visualShared, _cityResidentialBuildingSessionData, _cityMapResidentialBuildingSessionData,
                    mapRecord.Population != population});
            }
        } else {
            if (!_cityServiceBuildingSessionData) {
                Log::Error("GridMoveBuildingExtension.MoveAndRotate: position valid & IsService: "
                           "_cityServiceBuildingSessionData is null");
                return;
            }
            if (!_cityMapServiceBuildingSessionData) {
                Log::Error("GridMoveBuildingExtension.MoveAndRotate: position valid & IsService: "
                           "_cityMapServiceBuildingSessionData is null");
                return;
            }
            // A service building can affect others, so instead of updating one record in place the
            // step asks for a recalculation of the buildings.
            _cityServiceBuildingSessionData->Position = CityModelNs::GridPositionData(t);
            _cityServiceBuildingSessionData->Rotation = targetRotation;
            _cityMapServiceBuildingSessionData->Position = CityModelNs::GridPositionData(t);
            TriggerEvent(CityEvents::CityChangedRecalculateBuildingsEvent{});
        }
    } else {
        // The session records are not touched here and so keep the last valid position.
        visual.IsActive = false;
    }
    // The old footprint goes first, because both calls use the same source and hiding afterwards
    // would also remove the new one.
    HideHighlights();
    ShowFootprintHighlight(area, _isCurrentPositionValid);
}

void GridMoveBuildingExtension::OnDraggedMoveToNewPositionCompleted() {
    // The marker stays hidden, since the pointer may still be down; Update shows it on release.
    TriggerEvent(Buildings::CityBuildingMoveArrivedAtNewPositionEvent{_currentGridPosition, _movingBuildingBehaviour.Get()});
}

void GridMoveBuildingExtension::OnClickToMoveCompleted() {
    TriggerEvent(Buildings::CityBuildingMoveArrivedAtNewPositionEvent{_currentGridPosition, _movingBuildingBehaviour.Get()});
    ShowMarker();
}

void GridMoveBuildingExtension::OnRotate(bool isLeft) {
    HideHighlights();
    Visual* visual = MovingVisual();
    if (visual == nullptr || _gridData == nullptr) return;
    // Adding 450 is a quarter turn forward and adding 270 a quarter turn back, without ever going
    // below zero. From 270, left gives 720 % 360 = 0; from 0, right gives 270.
    const std::int32_t rotation = (visual->GridRotation + (isLeft ? 450 : 270)) % 360;
    // Turns on the spot. If the turned footprint no longer fits, the building stays there and is
    // marked invalid.
    MoveAndRotate(_gridData->GetGridNodeAtPosition(_currentGridPosition), rotation,
                  &GridMoveBuildingExtension::OnClickToMoveCompleted, false);
}

void GridMoveBuildingExtension::OnRotationUpdate() {
    // After a cancel the moving reference is already empty while the tween back still runs, so the
    // returning building receives the flag instead.
    if (Building* moving = _movingBuildingBehaviour.Get()) {
        moving->SetIsRotationChanged(true);
    } else if (Building* returning = _returningMovingBuildingBehaviour.Get()) {
        returning->SetIsRotationChanged(true);
    }
}

// MoveAndRotate passes this flag on when it kills a running tween, so it must be cleared once the
// rotation has ended.
void GridMoveBuildingExtension::OnRotationCompleted() { _isRotating = false; }

// ---- Temporary records of a new building -------------------------------------------------------------------

void GridMoveBuildingExtension::CreateTemporarySessionData() {
    // Enters a new building into the live session lists, so that the model counts it while it is
    // being placed. RemoveTemporarySessionData is the counterpart and finds the entries by
    // reference.
    Building* building = _movingBuildingBehaviour.Get();
    if (building == nullptr) {
        Log::Error("GridMoveBuildingExtension.CreateTemporarySessionData: _movingBuildingBehaviour is null");
        return;
    }
    const std::shared_ptr<Visual> visualShared = building->CityBuildingVisualData();
    if (!visualShared) {
        Log::Error(
            "GridMoveBuildingExtension.CreateTemporarySessionData: _movingBuildingBehaviour.CityBuildingVisualData is null");
        return;
    }
    if (_tempCityBuildingsSessionData == nullptr || _tempCityMapSessionData == nullptr) {
        Log::Error("GridMoveBuildingExtension.CreateTemporarySessionData: _tempCityBuildingsSessionData is null");
        return;
    }
    Visual& visual = *visualShared;
    // A building without a reference gets a placeholder, as the records below have to be found and
    // removed by it.
    if (!visual.Reference) visual.Reference = TemporaryReference;
    const CityModelNs::GridPositionData position(_currentGridPosition);
    if (visual.IsResidential) {
        if (visual.IsFromStash) {
            // A building from the stash already has its record, which is reused and repositioned.
            // Only the map record is new for it.
            _cityResidentialBuildingSessionData =
                FindByReference(_tempCityBuildingsSessionData->ResidentialBuildings, visual.Reference);
            if (_cityResidentialBuildingSessionData) {
                _cityResidentialBuildingSessionData->Position = position;
                _cityResidentialBuildingSessionData->Rotation = 0;
            }
        } else {
            if (!_cityBuildingChosenEvent) {
                Log::Error("GridMoveBuildingExtension.CreateTemporarySessionData: _cityBuildingChosenEvent is null for "
                           "Residential building");
                return;
            }
            auto record = std::make_shared<CityModelNs::CityResidentialBuildingSessionData>();
            record->Position = position;
            record->Rotation = 0;
            if (_cityBuildingChosenEvent->BuildingResidentialDefinition)
                record->DefinitionId = _cityBuildingChosenEvent->BuildingResidentialDefinition->IdRaw;
            if (_cityBuildingChosenEvent->BuildingResidentialStatDefinition)
                record->StatDefinitionId = _cityBuildingChosenEvent->BuildingResidentialStatDefinition->IdRaw;
            record->Reference = visual.Reference;
            // The list and the member share one record, so later steps of MoveAndRotate show up in
            // the session data at once.
            _tempCityBuildingsSessionData->ResidentialBuildings.push_back(record);
            _cityResidentialBuildingSessionData = record;
        }
        auto mapRecord = std::make_shared<CityModelNs::CityMapResidentialBuildingSessionData>();
        mapRecord->Position = position;
        mapRecord->Reference = visual.Reference;
        _tempCityMapSessionData->ResidentialBuildings.push_back(mapRecord);
        _cityMapResidentialBuildingSessionData = mapRecord;
        // Null when a stashed building's record was not found; the map record then keeps its
        // default values.
        if (_cityResidentialBuildingSessionData) {
            mapRecord->IsActive = _cityModel->CalculateIfBuildingIsActive(*_cityResidentialBuildingSessionData, *mapRecord);
            std::int32_t withoutLimit = 0;
            mapRecord->Population = _cityModel->CalculateResidentialBuildingPopulation(
                *_cityResidentialBuildingSessionData, *mapRecord, withoutLimit);
            mapRecord->PopulationIfNoLimit = withoutLimit;
        }
    } else {
        if (visual.IsFromStash) {
            _cityServiceBuildingSessionData =
                FindByReference(_tempCityBuildingsSessionData->ServiceBuildings, visual.Reference);
            if (_cityServiceBuildingSessionData) {
                _cityServiceBuildingSessionData->Position = position;
                _cityServiceBuildingSessionData->Rotation = 0;
            }
        } else {
            if (!_cityBuildingChosenEvent) {
                Log::Error("GridMoveBuildingExtension.CreateTemporarySessionData: _cityBuildingChosenEvent is null for "
                           "Service building");
                return;
            }
            auto record = std::make_shared<CityModelNs::CityServiceBuildingSessionData>();
            record->Position = position;
            record->Rotation = 0;
            if (_cityBuildingChosenEvent->BuildingServiceDefinition)
                record->DefinitionId = _cityBuildingChosenEvent->BuildingServiceDefinition->IdRaw;
            if (_cityBuildingChosenEvent->BuildingServiceStatDefinition)
                record->StatDefinitionId = _cityBuildingChosenEvent->BuildingServiceStatDefinition->IdRaw;
            // A newly chosen service building starts at the first level, and its aura strength is
            // calculated from this record below.
            record->UpgradeLevel = 1;
            record->Reference = visual.Reference;
            _tempCityBuildingsSessionData->ServiceBuildings.push_back(record);
            _cityServiceBuildingSessionData = record;
        }
        auto mapRecord = std::make_shared<CityModelNs::CityMapServiceBuildingSessionData>();
        mapRecord->Position = position;
        mapRecord->Reference = visual.Reference;
        _tempCityMapSessionData->ServiceBuildings.push_back(mapRecord);
        _cityMapServiceBuildingSessionData = mapRecord;
        if (_cityServiceBuildingSessionData) {
            // The service map record carries an aura strength where the residential one carries a
            // population.
            mapRecord->IsActive = _cityModel->CalculateIfBuildingIsActive(*_cityServiceBuildingSessionData, *mapRecord);
            mapRecord->AuraStrength = _cityModel->CalculateServiceBuildingAuraStrength(*_cityServiceBuildingSessionData);
        }
    }
    if (auto* buildings = _cityBuildingExtension.Get()) buildings->AddTemporaryShopBuilding(visualShared);
}

void GridMoveBuildingExtension::RemoveTemporarySessionData() {
    // Needs the moving reference, so it has to run before EndEdit empties it.
    const std::shared_ptr<Visual> visual = MovingVisualShared();
    if (!visual || _tempCityBuildingsSessionData == nullptr || _tempCityMapSessionData == nullptr) return;
    if (visual->IsResidential) {
        // The building record of a stashed building was there before the edit and must outlive it;
        // only its map record is withdrawn.
        if (!visual->IsFromStash) RemoveByReference(_tempCityBuildingsSessionData->ResidentialBuildings, visual->Reference);
        RemoveByReference(_tempCityMapSessionData->ResidentialBuildings, visual->Reference);
    } else {
        if (!visual->IsFromStash) RemoveByReference(_tempCityBuildingsSessionData->ServiceBuildings, visual->Reference);
        RemoveByReference(_tempCityMapSessionData->ServiceBuildings, visual->Reference);
    }
    if (auto* buildings = _cityBuildingExtension.Get()) buildings->RemoveTemporaryShopBuilding(visual);
}

// ---- Ending an edit ------------------------------------------------------------------------------------------

void GridMoveBuildingExtension::SendPlaceCommand(const Visual& visual) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    // The node is the authority on where the building stands; the tracked position serves when the
    // visual is on no node.
    const CityModelNs::GridPositionData position(visual.GridNode() != nullptr ? visual.GridNode()->Position()
                                                                              : _currentGridPosition);
    const std::string reference = visual.Reference.value_or("");
    if (visual.IsResidential) {
        CityModelNs::Commands::CityResidentialBuildingPlaceInput input;
        input.Reference = Ids::ResidentialBuildingReferenceId(reference);
        input.Position = position;
        input.Rotation = visual.GridRotation;
        // Read from the visual, which is why OnConfirm clears the flag only after sending.
        input.IsFromStash = visual.IsFromStash;
        context->ProcessCommand(input);
    } else {
        CityModelNs::Commands::CityServiceBuildingPlaceInput input;
        input.Reference = Ids::ServiceBuildingReferenceId(reference);
        input.Position = position;
        input.Rotation = visual.GridRotation;
        input.IsFromStash = visual.IsFromStash;
        context->ProcessCommand(input);
    }
}

void GridMoveBuildingExtension::OnConfirm() {
    const std::shared_ptr<Visual> visual = MovingVisualShared();
    Building* building = _movingBuildingBehaviour.Get();
    if (!visual || building == nullptr) return;
    HideMarker();
    TriggerEvent(CityModelNs::CityBuildingPlacedEvent{visual});
    if (_isMovingExistingBuilding) {
        SendPlaceCommand(*visual);
        visual->IsFromStash = false;
    } else {
        // The temporary entries leave the lists before the command is processed, so that they do
        // not stand beside the records of the placed building.
        RemoveTemporarySessionData();
        if (visual->IsFromStash) {
            SendPlaceCommand(*visual);
            visual->IsFromStash = false;
        } else if (visual->IsFromShop) {
            // A purchase is described by offer, position and rotation. No reference is sent, since
            // the building may carry just the placeholder.
            CityModelNs::Commands::CityBuildingPurchaseAndPlaceInput input;
            input.Position = CityModelNs::GridPositionData(visual->GridNode() != nullptr ? visual->GridNode()->Position()
                                                                                           : _currentGridPosition);
            input.RegularContentOfferDefinitionId = _regularContentOfferId;
            input.Rotation = visual->GridRotation;
            if (PresentationContext* context = Context()) context->ProcessCommand(input);
            visual->IsFromShop = false;
        } else {
            Log::Error("GridMoveBuildingExtension.OnConfirm: unknown building type");
        }
    }
    // Set before the put-down starts, because OnCityBuildingPutDown accepts only the building
    // named here.
    _returningMovingBuildingBehaviour = Engine::Ref<Building>(building);
    building->OnMoveFinished(true);
    building->PutDownTween();
    EndEdit();
}

void GridMoveBuildingExtension::EndEdit() {
    // Emptied before the popup is closed: OnPopupClosed cancels whenever a building is still being
    // moved, so the other order could turn a confirmed edit into a cancelled one.
    _movingBuildingBehaviour = Engine::Ref<Building>();
    ClearRecords();
    CloseEditPopup();
}

void GridMoveBuildingExtension::OnCancel() {
    Building* building = _movingBuildingBehaviour.Get();
    const std::shared_ptr<Visual> visual = MovingVisualShared();
    if (building == nullptr || !visual) return;
    // Evaluated first, as the calls below change the visual and the position.
    const bool unchanged = _currentGridPosition == _originalGridPositionWhenMovingExistingBuilding &&
                           visual->GridRotation == _originalGridRotationWhenMovingExistingBuilding;
    HideMarker();
    HideHighlights();
    RemoveFromNode(*visual);
    building->SetIsReturningToOriginalPosition(true);
    building->OnMoveFinished(false);
    if (_isMovingExistingBuilding) {
        // OnMoveBackTweenCompleted reads this reference, and in the unchanged case it is called
        // directly below.
        _returningMovingBuildingBehaviour = Engine::Ref<Building>(building);
        if (unchanged) {
            OnMoveBackTweenCompleted();
        } else {
            // Uses the moving reference as well, so EndEdit has to wait until the end of this
            // method.
            MoveAndRotate(_gridData != nullptr ? _gridData->GetGridNodeAtPosition(_originalGridPositionWhenMovingExistingBuilding)
                                               : nullptr,
                          _originalGridRotationWhenMovingExistingBuilding,
                          &GridMoveBuildingExtension::OnMoveBackTweenCompleted, false);
        }
        // Restored here too, because MoveAndRotate can return early and is not called at all for
        // an unchanged building.
        visual->GridRotation = _originalGridRotationWhenMovingExistingBuilding;
        if (Grid::GridNode* home = _gridData != nullptr
                                       ? _gridData->GetGridNodeAtPosition(_originalGridPositionWhenMovingExistingBuilding)
                                       : nullptr;
            home != nullptr && visual->GridNode() != home) {
            // MoveAndRotate puts the visual on a node only if it finds the position valid. This
            // makes sure the building is back on its original tile in the other cases as well.
            if (visual->GridNode() != nullptr) RemoveFromNode(*visual);
            home->AddNodeData(visual);
        }
        // Gives back the pointers taken away when the pick-up started.
        if (auto* buildings = _cityBuildingExtension.Get()) buildings->AddPointerDataForBuilding(*visual);
    } else {
        // Precedes the data-changed event below: the aura extension withdraws the aura and, seeing
        // an inactive visual, does not write it again.
        visual->IsActive = false;
        // Also comes before the recalculation, so that the abandoned building no longer counts in
        // it.
        RemoveTemporarySessionData();
        if (visual->IsAuraSource) {
            TriggerEvent(CityModelNs::CityServiceBuildingDataChangedEvent{visual, _cityServiceBuildingSessionData,
                                                                          _cityMapServiceBuildingSessionData});
            TriggerEvent(CityEvents::CityChangedRecalculateBuildingsEvent{});
        }
        Engine::Object::Destroy(building->SceneObject());
    }
    _isPickUpTweenActive = false;
    EndEdit();
}

void GridMoveBuildingExtension::OnMoveBackTweenCompleted() {
    // Lowers the building; its put-down event then completes the return.
    if (Building* returning = _returningMovingBuildingBehaviour.Get()) returning->PutDownTween();
}

void GridMoveBuildingExtension::OnCityExited(const CityEvents::CityExitedEvent&) {
    // Leaving the city without an edit in progress needs no clean-up.
    if (_movingBuildingBehaviour) OnCancel();
}

void GridMoveBuildingExtension::OnCanceled(const CityModelNs::CityBuildingMoveCanceledEvent&) { OnCancel(); }

void GridMoveBuildingExtension::OnPopupClosed(const CityModelNs::EditCityBuildingPopupClosedEvent&) {
    // Closing the popup during an edit counts as a cancel. When EndEdit closes it, the reference
    // is already empty and nothing happens here.
    if (_movingBuildingBehaviour) OnCancel();
}

void GridMoveBuildingExtension::OnStashRequested(const CityModelNs::CityBuildingStashRequestedEvent&) {
    Building* building = _movingBuildingBehaviour.Get();
    const std::shared_ptr<Visual> visual = MovingVisualShared();
    PresentationContext* context = Context();
    if (building == nullptr || !visual || context == nullptr) return;
    HideMarker();
    const std::string reference = visual->Reference.value_or("");
    if (visual->IsResidential) {
        CityModelNs::Commands::CityResidentialBuildingStashInput input;
        input.Reference = Ids::ResidentialBuildingReferenceId(reference);
        context->ProcessCommand(input);
    } else {
        // Marked inactive before the event, so that listeners withdraw the aura from the tiles. A
        // residential building writes none and goes straight to its command.
        visual->IsActive = false;
        TriggerEvent(CityModelNs::CityServiceBuildingDataChangedEvent{visual, _cityServiceBuildingSessionData,
                                                                      _cityMapServiceBuildingSessionData});
        CityModelNs::Commands::CityServiceBuildingStashInput input;
        input.Reference = Ids::ServiceBuildingReferenceId(reference);
        context->ProcessCommand(input);
    }
    _isPickUpTweenActive = false;
    building->OnMoveFinished(false);
    // The object is destroyed rather than put down, so no returning building is set and no
    // put-down event is awaited.
    Engine::Object::Destroy(building->SceneObject());
    EndEdit();
}

void GridMoveBuildingExtension::OnCityBuildingPutDown(const Buildings::CityBuildingPutDownEvent& evt) {
    Building* building = evt.CityBuildingBehaviour;
    // Other buildings may be put down too; only the one this edit released is handled.
    if (building == nullptr || building != _returningMovingBuildingBehaviour.Get()) return;
    building->Transform()->SetParent(_originalParentTransform, true);
    if (const std::shared_ptr<Visual> visual = building->CityBuildingVisualData()) {
        // Reverses the flags set at the start of the edit. They are changed first and announced by
        // NodeChanged last, after the baking visualizer has received the scene object.
        visual->IsStaticBatchingEnabled = true;
        visual->IsIgnoredByGlobalBakingVisualizer = false;
        if (CityGlobalBakingVisualizer* baking = _cityGlobalBakingVisualizer.Get())
            baking->CacheTemplateDataSceneObject(visual, building->SceneObject());
        NodeChanged(*visual);
    }
    _isMoving = false;
    // Ends the wait, so a later put-down event for this building is ignored until another edit
    // releases it.
    _returningMovingBuildingBehaviour = Engine::Ref<Building>();
}

} // namespace Game::Presentation::City::MoveBuilding
