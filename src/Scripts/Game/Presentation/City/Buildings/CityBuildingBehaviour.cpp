/*
 * Runs one building on the city grid: its taps, holds and lifts, its markers, its height and, for
 * a residential one, its floors. SetData supplies the visual data and the grid measures that the
 * geometry and the markers rest on. A press begins in OnPointerDown, and Update times it into a
 * tap, an abandoned hold or a lift; the height tweens report their end through callbacks, and
 * listeners learn of each stage by events. The static s_pickedUpBuilding is shared by the
 * buildings, so a press is refused while another building holds it. Data changes refresh markers
 * and floors, but floor changes wait while the city is in edit mode.
 */
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingBehaviour.h"

#include <algorithm>
#include <cmath>

#include "Engine/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Material.h"
#include "Engine/Renderer.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Grid/Scripts/Data/Grid/GridManager.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Grid/Scripts/Visualization/Grid/GridVisualizersManager.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"
#include "Scripts/Game/Model/City/Grid/CityGridUtils.h"
#include "Scripts/Game/Model/City/ICityModel.h"
#include "Scripts/Game/Presentation/City/CityModelLookups.h"
#include "Scripts/Game/Presentation/City/CityBehaviour.h"
#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/CityManager.h"
#include "Scripts/Game/Presentation/Managers/VisualUpgradeManager.h"
#include "Scripts/Game/Presentation/Popups/CityBuildingPopupParameters.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/CityBuildingGenerator2.h"
#include "System/Exception.h"

namespace Game::Presentation::City::Buildings {

using Camera::WorldCameraEvents;
using Game::Model::City::ICityModel;
using Game::Model::City::Grid::CityGridUtils;
namespace Markers = UI::Markers;

namespace {

Managers::VisualUpgradeManager* VisualUpgrades(PresentationContext* context) {
    return context != nullptr ? context->GetManager<Managers::VisualUpgradeManager>() : nullptr;
}

} // namespace

// Passes only the base part on. A clone starts with the default state of its own members, so it
// shares no tween, marker parameters or subscriptions with its source and needs its own SetData.
CityBuildingBehaviour::CityBuildingBehaviour(const CityBuildingBehaviour& other)
    : Engine::Cloneable<CityBuildingBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>(other) {}

// The name is looked up once, on the first call, and the id then serves all buildings.
int CityBuildingBehaviour::SaturationPropertyId() {
    static const int id = Engine::Shader::PropertyToID("_Saturation");
    return id;
}

void CityBuildingBehaviour::Awake() {
    // The resting height: lifts are measured from it and PutDownTween returns to it, so it has to
    // be read before anything raises the building.
    _originalY = Transform()->Position().y;
    for (Engine::Collider* collider : GetComponentsInChildren<Engine::Collider>()) _colliders.emplace_back(collider);
    // Without a context nothing is registered and _subscribed stays false, which makes OnDestroy
    // skip the matching unregistration.
    if (Context() == nullptr) return;
    TriggerEvent(CityBuildingAwakeEvent{this});
    RegisterEvent<&CityBuildingBehaviour::OnPopupOpened>();
    RegisterEvent<&CityBuildingBehaviour::OnPopupClosed>();
    RegisterEvent<&CityBuildingBehaviour::OnResidentialDataChanged>();
    RegisterEvent<&CityBuildingBehaviour::OnServiceDataChanged>();
    RegisterEvent<&CityBuildingBehaviour::OnServiceUpgraded>();
    RegisterEvent<&CityBuildingBehaviour::OnMoveArrived>();
    RegisterEvent<&CityBuildingBehaviour::OnEditPopupOpened>();
    RegisterEvent<&CityBuildingBehaviour::OnEditPopupClosed>();
    _subscribed = true;
}

void CityBuildingBehaviour::OnDestroy() {
    // The tween's completion callback calls back into this object, so the tween is stopped before
    // the rest is taken down.
    _tween.Kill();
    // Its markers point at it: they leave with it.
    HideCurrentMarker();
    // Cleared only when this building holds the slot; destroying some other building must not end
    // a press or carry that is under way.
    if (s_pickedUpBuilding.Get() == this) s_pickedUpBuilding = Engine::Ref<CityBuildingBehaviour>();
    if (!_subscribed) return;
    _subscribed = false;
    if (Context() != nullptr) TriggerEvent(CityBuildingDestroyEvent{this});
    UnregisterEvent<&CityBuildingBehaviour::OnPopupOpened>();
    UnregisterEvent<&CityBuildingBehaviour::OnPopupClosed>();
    UnregisterEvent<&CityBuildingBehaviour::OnResidentialDataChanged>();
    UnregisterEvent<&CityBuildingBehaviour::OnServiceDataChanged>();
    UnregisterEvent<&CityBuildingBehaviour::OnServiceUpgraded>();
    UnregisterEvent<&CityBuildingBehaviour::OnMoveArrived>();
    UnregisterEvent<&CityBuildingBehaviour::OnEditPopupOpened>();
    UnregisterEvent<&CityBuildingBehaviour::OnEditPopupClosed>();
    UnsubscribeCameraMoved();
}

void CityBuildingBehaviour::SetData(const std::shared_ptr<Visual>& cityBuildingVisualData) {
    // Returns nothing itself, so a check can log and leave in one statement. The checks run before
    // the first member is written, so a failed call leaves earlier data as it was.
    const auto fail = [](const char* message) { Log::Error(std::string("CityBuildingBehaviour.SetData: ") + message); };
    if (!cityBuildingVisualData) return fail("cityBuildingVisualData is null");
    if (cityBuildingVisualData->GridNode() == nullptr) return fail("cityBuildingVisualData.GridNode is null");
    PresentationContext* context = Context();
    if (context == nullptr) return fail("Context is null");
    if (context->City() == nullptr) return fail("Context.City is null");
    CityBehaviour* city = context->City()->CityBehaviour();
    if (city == nullptr) return fail("Context.City.CityBehaviour is null");
    Grid::GridManager* grid = city->GridManager();
    if (grid == nullptr) return fail("Context.City.CityBehaviour.GridManager is null");
    Grid::GridVisualizersManager* visualizers = grid->GridVisualizersManager.Get();
    if (visualizers == nullptr) return fail("Context.City.CityBehaviour.GridManager.GridVisualizersManager is null");

    _cityBuildingVisualData = cityBuildingVisualData;
    // Fallback for OriginTile when the visual data has no grid node.
    _currentGridPosition = cityBuildingVisualData->GridNode()->Position();
    _nodeSize = visualizers->GetNodeSize();
    _gridOffset = grid->GridOffset;

    // The four parameter objects are made together, before RefreshActiveState, because that call
    // may show the inactive marker at once. Their position offsets are filled in by
    // RecalculateMarkerOffset below.
    _populationInfoMarkerParameters = std::make_shared<Markers::BuildingPopulationInfoMarkerParameters>();
    _populationInfoMarkerParameters->Building = this;
    _editMarkerParameters = std::make_shared<Markers::BuildingEditModeRequestMarkerParameters>();
    _editMarkerParameters->Building = this;
    _populationIndicatorMarkerParameters = std::make_shared<Markers::PopulationIndicatorMarkerParameters>();
    _populationIndicatorMarkerParameters->Building = this;
    _populationIndicatorMarkerParameters->AutoHide = true;
    _inactiveMarkerParameters = std::make_shared<Markers::BuildingInactiveMarkerParameters>();

    RefreshActiveState();
    if (IsResidential()) {
        _cityBuildingGenerator =
            Engine::Ref<World::CityBuildingGenerator2>(GetComponentInChildren<World::CityBuildingGenerator2>(true));
        // Instant, so the first floors appear without upgrade effects or the half-second delay.
        RefreshResidentialVisual(true);
    }
    RecalculateMarkerOffset();
    // Raised last, so listeners meet a building whose grid measures, marker parameters and floors
    // have been set.
    TriggerEvent(CityBuildingDataSetEvent{this});
}

// ---- Markers ---------------------------------------------------------------------------------------

template <class TMarker, class TParameters>
void CityBuildingBehaviour::CreateMarker(const std::shared_ptr<TParameters>& parameters) {
    PresentationContext* context = Context();
    if (context == nullptr || context->Markers() == nullptr) return;
    context->Markers()->Create<TMarker>(Transform(), parameters);
}

// Markers are removed by transform, not one by one, and the manager is asked only if a flag says
// that something is up. The flags are cleared even when there is no manager to ask.
void CityBuildingBehaviour::HideCurrentMarker() {
    if (_isProgressMarkerShown || _isPopulationMarkerShown || _isInactiveMarkerShown) {
        PresentationContext* context = Context();
        if (context != nullptr && context->Markers() != nullptr) context->Markers()->Remove(Transform());
    }
    _isProgressMarkerShown = false;
    _isPopulationMarkerShown = false;
    _isInactiveMarkerShown = false;
}

void CityBuildingBehaviour::ShowInactiveMarker() {
    HideCurrentMarker();
    CreateMarker<Markers::BuildingInactiveMarker>(_inactiveMarkerParameters);
    _isInactiveMarkerShown = true;
}

void CityBuildingBehaviour::ShowPopulationMarker() {
    if (!IsActiveBuilding()) return ShowInactiveMarker();
    HideCurrentMarker();
    CreateMarker<Markers::PopulationIndicatorMarker>(_populationIndicatorMarkerParameters);
    _isPopulationMarkerShown = true;
}

// Uses the same flag as ShowPopulationMarker: _isPopulationMarkerShown tells that one of the two
// markers is up, not which one.
void CityBuildingBehaviour::ShowClickMarker() {
    if (!IsActiveBuilding()) return ShowInactiveMarker();
    HideCurrentMarker();
    CreateMarker<Markers::BuildingPopulationInfoMarker>(_populationInfoMarkerParameters);
    _isPopulationMarkerShown = true;
}

// Does nothing when the marker is up already, so repeated calls do not remove and create it again.
void CityBuildingBehaviour::ShowProgressMarker() {
    if (_isProgressMarkerShown) return;
    HideCurrentMarker();
    CreateMarker<Markers::BuildingEditModeRequestMarker>(_editMarkerParameters);
    _isProgressMarkerShown = true;
}

// Changes markers only where the active state calls for it: an inactive building gets its inactive
// marker, an active one loses it. A population or progress marker on an active building is left
// alone.
void CityBuildingBehaviour::RefreshActiveState() {
    if (!_cityBuildingVisualData) return;
    if (!IsActiveBuilding()) {
        ShowInactiveMarker();
    } else if (_isInactiveMarkerShown) {
        HideCurrentMarker();
    }
}

void CityBuildingBehaviour::RecalculateMarkerOffset() {
    // One pointer stands for all four, since SetData creates them together; before that there is
    // nothing to update.
    if (!_populationInfoMarkerParameters) return;
    const Engine::Vector3 offset = CalculateTopMiddlePositionOffset();
    _populationInfoMarkerParameters->PositionOffset = offset;
    _editMarkerParameters->PositionOffset = offset;
    _populationIndicatorMarkerParameters->PositionOffset = offset;
    _inactiveMarkerParameters->PositionOffset = offset;
}

// ---- Geometry ----------------------------------------------------------------------------------------

Grid::GridPoint CityBuildingBehaviour::RotatedSize() const {
    // A building without data covers no tiles, so offsets built on this size add no half
    // footprint.
    if (!_cityBuildingVisualData) return Grid::GridPoint(0, 0);
    return CityGridUtils::GetBuildingRotatedSize(_cityBuildingVisualData->GridRotation, _cityBuildingVisualData->Size);
}

Grid::GridPoint CityBuildingBehaviour::OriginTile() const {
    // The node's present position wins over the stored one, so a building that has changed tiles
    // is measured from where its node is now.
    const Grid::GridNode* node = _cityBuildingVisualData ? _cityBuildingVisualData->GridNode() : nullptr;
    return node != nullptr ? node->Position() : _currentGridPosition;
}

Engine::Vector3 CityBuildingBehaviour::CalculateTopMiddlePositionOffset() const {
    const Grid::GridPoint origin = OriginTile();
    const Grid::GridPoint size = RotatedSize();
    float height = 0.0f;
    for (const Engine::BoxCollider* box : GetComponentsInChildren<Engine::BoxCollider>()) {
        const float full = box->Size().y * box->Transform()->LocalScale().y;
        // The running value is compared with the full height and replaced by the half height.
        if (full > height) height = full / 2.0f;
    }
    // The result is relative to the building: the world centre of the footprint less the
    // building's own x and z. With origin tile (2, 3), rotated size (2, 1), node size 12 and no
    // grid offset, the centre is x = 24 + 12 = 36 and z = 36 + 6 = 42; a building standing at x =
    // 30 gets an x offset of 6.
    const Engine::Vector3 position = Transform()->Position();
    return Engine::Vector3(
        static_cast<float>(origin.x) * _nodeSize + _gridOffset.x + _nodeSize / 2.0f * static_cast<float>(size.x) -
            position.x,
        _gridOffset.y + height + TopMarkerOffsetY,
        static_cast<float>(origin.y) * _nodeSize + _gridOffset.z + _nodeSize / 2.0f * static_cast<float>(size.y) -
            position.z);
}

Engine::Vector3 CityBuildingBehaviour::CalculateBottomMiddlePositionOffset() const {
    const Grid::GridPoint size = RotatedSize();
    const std::int32_t rotation = _cityBuildingVisualData ? _cityBuildingVisualData->GridRotation : 0;
    // Works in tiles of 12 whatever the grid's node size.
    const Engine::Vector3 r = CityGridUtils::GetRotatedBuildingWorldOffset(rotation, size, 12.0f);
    // Six is half a tile of 12, so size (2, 3) puts the centre 12 and 18 from the footprint's
    // corner before the rotation offset r is taken off.
    return Engine::Vector3(6.0f * static_cast<float>(size.x) - r.x,
                           Transform()->Position().y + BottomMarkerOffsetY - r.y,
                           6.0f * static_cast<float>(size.y) - r.z);
}

Engine::Vector2 CityBuildingBehaviour::ScreenOffsetFrom(const Engine::Vector3& reference) const {
    Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Vector3 pointer = Engine::Input::MousePosition();
    if (camera == nullptr) return Engine::Vector2(0.0f, 0.0f);
    // The reference is a tile's corner; half a node on x and z moves it to the tile's centre
    // before projection. If the centre lands at pixel (480, 310) and the pointer is at (500, 300),
    // the result is (20, -10). Without a main camera the offset is zero.
    const Engine::Vector3 screen =
        camera->WorldToScreenPoint(reference + Engine::Vector3(_nodeSize / 2.0f, 0.0f, _nodeSize / 2.0f));
    return Engine::Vector2(pointer.x - screen.x, pointer.y - screen.y);
}

// ---- Switches --------------------------------------------------------------------------------------

void CityBuildingBehaviour::SetVisible(bool isVisible) {
    // Switches the direct children and not the building's own object, so this component goes on
    // receiving updates and events while hidden.
    Engine::Transform* self = Transform();
    for (int i = 0; i < self->ChildCount(); ++i) self->GetChild(i)->SceneObject()->SetActive(isVisible);
}

void CityBuildingBehaviour::SetCollidersEnabled(bool enabled) {
    for (const auto& collider : _colliders) {
        // The list was gathered in Awake, and a collider may have been destroyed since; such an
        // entry reads as null and is skipped.
        if (Engine::Collider* alive = collider.Get()) alive->SetEnabled(enabled);
    }
}

void CityBuildingBehaviour::SetSaturation(float saturation) {
    // Remembered so that RefreshResidentialVisual can apply the same value again after the floors
    // have changed.
    _saturation = saturation;
    Engine::MaterialPropertyBlock block;
    for (Engine::Renderer* renderer : GetComponentsInChildren<Engine::Renderer>()) {
        // The renderer's present block is read first and only the saturation changed in it, since
        // setting a block replaces the previous one together with its other properties.
        renderer->GetPropertyBlock(block);
        block.SetFloat(SaturationPropertyId(), saturation);
        renderer->SetPropertyBlock(block);
    }
}

// ---- Press, hold and tap ----------------------------------------------------------------------------

void CityBuildingBehaviour::OnPointerDown(Engine::PointerEventData& eventData) {
    PresentationContext* context = Context();
    if (context == nullptr || !_cityBuildingVisualData) return;
    Managers::InputManager* input = context->Input();
    if (input == nullptr || !input->IsWorldObjectSelectable(eventData)) return;
    // An open popup turns clicks off, but a building already lifted must still answer, or it could
    // not be dragged further.
    if (!_isClickEnabled && !_isPickedUp) return;
    // A building on its way back takes no press until OnPutDownComplete clears the flag.
    if (_isReturningToOriginalPosition) return;
    CityBehaviour* city = context->City() != nullptr ? context->City()->CityBehaviour() : nullptr;
    if (city == nullptr || !city->IsCameraInCity()) return;
    // One building at a time: while another one holds the shared slot, this press is ignored. The
    // holder itself may be pressed again.
    if (s_pickedUpBuilding && s_pickedUpBuilding.Get() != this) return;

    _isMouseDownOnBuilding = true;
    s_pickedUpBuilding = Engine::Ref<CityBuildingBehaviour>(this);
    // A first press only starts the clock; UpdateMouseDown decides later what it becomes. The
    // camera subscription lets a camera move cancel the press in the meantime.
    if (!_isPickedUp) {
        _hasShownProgressMarker = false;
        _mouseDownHoldDuration = 0.0f;
        TriggerEvent(CityBuildingPressedEvent{this});
        SubscribeCameraMoved();
        return;
    }
    // World corner of the building's origin tile. With a node it comes from the tile: (2, 3) at
    // node size 12 gives (24, 0, 36) plus the grid offset. Without one it is worked back from the
    // transform by taking off the rotation offset.
    Engine::Vector3 reference;
    if (const Grid::GridNode* node = _cityBuildingVisualData->GridNode()) {
        reference = Engine::Vector3(static_cast<float>(node->Position().x) * _nodeSize, 0.0f,
                                    static_cast<float>(node->Position().y) * _nodeSize) +
                    _gridOffset;
    } else {
        reference = Transform()->Position() -
                    CityGridUtils::GetRotatedBuildingWorldOffset(_cityBuildingVisualData->GridRotation,
                                                                  _cityBuildingVisualData->Size, _nodeSize);
    }
    TriggerEvent(CityBuildingPointerDownWhenPickedUpEvent{this, ScreenOffsetFrom(reference)});
    // Keeps the camera still while the building is held; UpdateMouseDown unlocks it on release.
    TriggerEvent(std::make_shared<WorldCameraEvents::CameraLockEvent>());
}

void CityBuildingBehaviour::Update() {
    UpdateMouseDown();
    // Handled once per frame, so several rotations within one frame cost a single recalculation.
    if (_isRotationChanged) {
        RecalculateMarkerOffset();
        _isRotationChanged = false;
    }
}

void CityBuildingBehaviour::UpdateMouseDown() {
    if (!_isMouseDownOnBuilding || Context() == nullptr) return;
    const bool released = Engine::Input::GetMouseButtonUp(0);
    // For a lifted building only the release matters. It ends the press and unlocks the camera,
    // but _isPickedUp and the shared slot stay set: the building remains in the air and can be
    // pressed again.
    if (_isPickedUp) {
        if (!released) return;
        _isMouseDownOnBuilding = false;
        UnsubscribeCameraMoved();
        TriggerEvent(std::make_shared<WorldCameraEvents::CameraUnLockEvent>());
        return;
    }
    _mouseDownHoldDuration += Engine::Time::DeltaTime();
    if (_mouseDownHoldDuration >= HoldDurationToPickUp) {
        // Set as the lift begins, not when it ends, so the following frames take the branch above.
        // Listeners hear of the finished lift later, from OnPickUpComplete.
        _isPickedUp = true;
        HideCurrentMarker();
        ShowPopulationMarker();
        PickUpTween();
        TriggerEvent(std::make_shared<WorldCameraEvents::CameraLockEvent>());
        return;
    }
    // Released before the lift. The cancel event is raised for a tap as well as for an abandoned
    // hold; only a press shorter than HoldDurationToClick also counts as a click.
    if (released) {
        _isMouseDownOnBuilding = false;
        s_pickedUpBuilding = Engine::Ref<CityBuildingBehaviour>();
        HideCurrentMarker();
        UnsubscribeCameraMoved();
        TriggerEvent(CityBuildingPickUpCanceledEvent{this});
        // HideCurrentMarker has just taken the inactive marker away too, so an inactive building
        // needs it back.
        if (!IsActiveBuilding()) ShowInactiveMarker();
        if (_mouseDownHoldDuration < HoldDurationToClick) ClickOnBuilding();
        return;
    }
    if (_mouseDownHoldDuration > HoldDurationToClick) {
        // Asks for the progress marker once per press. If a data change replaces it during the
        // hold, the flag keeps it from coming back on the next frame.
        if (!_hasShownProgressMarker) {
            ShowProgressMarker();
            _hasShownProgressMarker = true;
        }
        // Progress runs from 0 at the click limit to 1 at the pick-up limit. With limits of, say,
        // 0.2 and 1.0 seconds, a hold of 0.6 reports (0.6 - 0.2) / 0.8 = 0.5.
        TriggerEvent(CityBuildingPressedUpdateEvent{
            this, (_mouseDownHoldDuration - HoldDurationToClick) / (HoldDurationToPickUp - HoldDurationToClick)});
    }
}

// The flag makes this and its counterpart repeatable: a second call neither registers the handler
// twice nor unregisters one that is not there.
void CityBuildingBehaviour::SubscribeCameraMoved() {
    if (_cameraSubscribed) return;
    RegisterEvent<&CityBuildingBehaviour::OnCameraMovedWhenPointerDown>();
    _cameraSubscribed = true;
}

void CityBuildingBehaviour::UnsubscribeCameraMoved() {
    if (!_cameraSubscribed) return;
    _cameraSubscribed = false;
    UnregisterEvent<&CityBuildingBehaviour::OnCameraMovedWhenPointerDown>();
}

void CityBuildingBehaviour::OnCameraMovedWhenPointerDown(const std::shared_ptr<WorldCameraEvents::CameraMoved>&) {
    // One move is enough to cancel, so the handler removes itself first; the next first press in
    // OnPointerDown subscribes again.
    UnsubscribeCameraMoved();
    if (!_isMouseDownOnBuilding) return;
    _isMouseDownOnBuilding = false;
    // The camera lock taken at the lift has to be released here: with _isMouseDownOnBuilding now
    // false, UpdateMouseDown returns early and would not do it.
    if (_isPickedUp) {
        _isPickedUp = false;
        PutDownTween();
        TriggerEvent(Game::Model::City::CityBuildingMoveCanceledEvent{});
        TriggerEvent(std::make_shared<WorldCameraEvents::CameraUnLockEvent>());
        return;
    }
    s_pickedUpBuilding = Engine::Ref<CityBuildingBehaviour>();
    HideCurrentMarker();
    if (!IsActiveBuilding()) ShowInactiveMarker();
    TriggerEvent(CityBuildingPickUpCanceledEvent{this});
}

// Ends in one of three ways: an inactive building shows a floating text, a residential one its
// info marker, and a service building moves the camera to itself and opens its popup. The clicked
// event is raised for active buildings only.
void CityBuildingBehaviour::ClickOnBuilding() {
    PresentationContext* context = Context();
    if (context == nullptr || !_cityBuildingVisualData) return;
    if (!IsActiveBuilding()) {
        // Without localization the key itself is shown.
        const std::string text = context->HasLocalization()
                                     ? context->Localization().Translate("GUI559")
                                     : std::string("GUI559");
        try {
            context->Notifications().ShowFloatingTextHere(text, FloatingTextDuration);
        } catch (const System::NullReferenceException&) {
            Log::Error("CityBuildingBehaviour.ClickOnBuilding: no notification manager");
        }
        return;
    }
    TriggerEvent(CityBuildingClickedEvent{this});
    if (IsResidential()) return ShowClickMarker();
    const auto* buildings = BuildingsOf(CityModelOf(context));
    const auto record =
        buildings != nullptr ? FindByReference(buildings->ServiceBuildings, _cityBuildingVisualData->Reference) : nullptr;
    // The popup needs the model's record, found by reference. A building whose reference is
    // missing or not yet in the model is logged and opens nothing.
    if (!record) {
        Log::Error("Service building not found in session data: " + _cityBuildingVisualData->Reference.value_or("") +
                   ", reference to arrived yet");
        return;
    }
    if (Managers::CameraManager* cameras = context->CameraManager())
        cameras->ActivatePreset(Managers::CameraPresetTypeEnum::city_building, Transform(), Engine::Vector3(0, 0, 0),
                                nullptr, false);
    if (auto* popups = context->Services().NewPopups) popups->Open(CityBuildingPopupParameters{record});
}

// ---- Lift and put-down ------------------------------------------------------------------------------

void CityBuildingBehaviour::TweenHeight(float target, float duration, Engine::Ease ease, bool store,
                                        void (CityBuildingBehaviour::*done)()) {
    // Each step reads the current position and replaces only y, so sideways movement during the
    // tween is kept.
    Engine::Transform* self = Transform();
    Engine::Tween tween = Engine::Tweens::To([self] { return self->Position().y; },
                                             [self](float y) {
                                                 Engine::Vector3 position = self->Position();
                                                 position.y = y;
                                                 self->SetPosition(position);
                                             },
                                             target, duration);
    // The link ends the tween together with the scene object, whose transform the two lambdas use.
    tween.SetEase(ease).SetLink(SceneObject());
    if (done != nullptr) tween.OnComplete([this, done] { (this->*done)(); });
    // Only a stored tween can be stopped by a later Kill.
    if (store) _tween = tween;
}

void CityBuildingBehaviour::PickUpTween() {
    TriggerEvent(CityBuildingPickUpTweenStartedEvent{this});
    // A put-down still running would write the same height, so it is stopped first. The target is
    // absolute: from a resting height of 2 and a lift of 5 the building ends at 7, even if it
    // starts halfway down at 4.
    _tween.Kill();
    TweenHeight(_originalY + PickUpHeight, PickUpTweenDuration, PickUpTweenEase, true,
                &CityBuildingBehaviour::OnPickUpComplete);
}

void CityBuildingBehaviour::OnPickUpComplete() {
    _tween = Engine::Tween();
    // Measured at the end of the lift, so listeners get the pointer's offset as it is now and not
    // as it was at the press. Without a node the grid offset alone is the reference.
    Engine::Vector3 reference = _gridOffset;
    if (const Grid::GridNode* node = _cityBuildingVisualData ? _cityBuildingVisualData->GridNode() : nullptr) {
        reference += Engine::Vector3(static_cast<float>(node->Position().x) * _nodeSize, 0.0f,
                                     static_cast<float>(node->Position().y) * _nodeSize);
    }
    TriggerEvent(CityBuildingPickedUpEvent{this, ScreenOffsetFrom(reference)});
}

void CityBuildingBehaviour::InstantPickup() {
    _isClickEnabled = true;
    _isPickedUp = true;
    // With zero duration, no callback and no stored tween, this raises neither the start event nor
    // the picked-up event of the ordinary lift.
    TweenHeight(_originalY + PickUpHeight, 0.0f, PickUpTweenEase, false, nullptr);
}

void CityBuildingBehaviour::PutDownTween() {
    _tween.Kill();
    TweenHeight(_originalY, PutDownTweenDuration, PutDownTweenEase, true, &CityBuildingBehaviour::OnPutDownComplete);
}

void CityBuildingBehaviour::OnPutDownComplete() {
    _tween = Engine::Tween();
    // On an ordinary put-down the building counts as picked up until it has landed; a cancel by
    // camera move clears the flag earlier.
    _isPickedUp = false;
    _isReturningToOriginalPosition = false;
    TriggerEvent(CityBuildingPutDownEvent{this});
    const Grid::GridPoint size = RotatedSize();
    if (Managers::VisualUpgradeManager* upgrades = VisualUpgrades(Context())) {
        upgrades->SpawnInstantDustEffect(
            Transform(), Transform()->Position() + CalculateBottomMiddlePositionOffset() + Engine::Vector3(0, 10, 0),
            Engine::Vector3(12.0f * static_cast<float>(size.x), 0.0f, 12.0f * static_cast<float>(size.y)));
    }
    // For a building that is not residential the argument has no effect, since the method returns
    // before using it.
    if (!IsResidential()) SpawnVisualUpgradeElements(false);
    RefreshActiveState();
}

// The slot is freed whatever the argument says, so other buildings can be pressed again.
void CityBuildingBehaviour::OnMoveFinished(bool) { s_pickedUpBuilding = Engine::Ref<CityBuildingBehaviour>(); }

// ---- Data changes and edit mode ------------------------------------------------------------------------

void CityBuildingBehaviour::OnGridDataChanged() {
    RefreshActiveState();
    if (!IsResidential()) return;
    // Does nothing in edit mode; the flag below then records the change for OnEditPopupClosed to
    // catch up on.
    RefreshResidentialVisual(false);
    if (_isCityInEditMode) _dataChangedInEditMode = true;
}

void CityBuildingBehaviour::OnResidentialDataChanged(const Game::Model::City::CityResidentialBuildingDataChangedEvent& evt) {
    // The event reaches every subscribed building; comparing the shared pointers picks out the one
    // whose data object changed.
    if (!_cityBuildingVisualData || evt.CityBuildingVisualData != _cityBuildingVisualData) return;
    RefreshActiveState();
    // A lifted active building shows its population after any data change, one on the ground only
    // when the population itself changed.
    if (_isPickedUp && IsActiveBuilding()) {
        ShowPopulationMarker();
    } else if (evt.IsPopulationChanged) {
        if (evt.CityBuildingVisualData && !evt.CityBuildingVisualData->IsActive) {
            ShowInactiveMarker();
        } else {
            ShowPopulationMarker();
        }
    }
}

void CityBuildingBehaviour::OnServiceDataChanged(const Game::Model::City::CityServiceBuildingDataChangedEvent& evt) {
    if (!_cityBuildingVisualData || evt.CityBuildingVisualData != _cityBuildingVisualData) return;
    RefreshActiveState();
    if (_isPickedUp && IsActiveBuilding()) ShowPopulationMarker();
}

void CityBuildingBehaviour::OnServiceUpgraded(const Game::Model::City::CityServiceBuildingUpgradedEvent& evt) {
    if (!_cityBuildingVisualData || evt.CityBuildingVisualData != _cityBuildingVisualData || _isPickedUp) return;
    if (Managers::VisualUpgradeManager* upgrades = VisualUpgrades(Context())) upgrades->SpawnClaimUpgradeEffect(Transform());
}

void CityBuildingBehaviour::OnMoveArrived(const CityBuildingMoveArrivedAtNewPositionEvent& evt) {
    // Marker offsets are relative to the building's position and origin tile, so they are measured
    // again once it has arrived.
    if (evt.CityBuildingBehaviour == this) RecalculateMarkerOffset();
}

void CityBuildingBehaviour::OnPopupOpened(const UI::Popup::OnPopupOpened&) { _isClickEnabled = false; }

void CityBuildingBehaviour::OnPopupClosed(const UI::Popup::OnPopupClosed&) {
    PresentationContext* context = Context();
    const Quarrowe::Common::Popups::IPopupManager* popups = context != nullptr ? context->Services().NewPopups : nullptr;
    // Closing one popup of several must not enable clicks, so the manager is asked whether another
    // is still there. A missing manager counts as no popup.
    if (popups == nullptr || popups->Peek() == nullptr) _isClickEnabled = true;
}

void CityBuildingBehaviour::OnEditPopupOpened(const EditCityBuildingPopupOpenedEvent& evt) {
    _isCityInEditMode = true;
    if (IsResidential() && _cityBuildingVisualData->Reference) {
        if (const ICityModel* model = CityModelOf(Context())) {
            try {
                // Snapshot to compare with when edit mode ends; a lookup that fails counts as 0.
                _populationBeforeCityEdit = model->GetPopulationForBuilding(*_cityBuildingVisualData->Reference);
            } catch (const System::NullReferenceException&) {
                _populationBeforeCityEdit = 0;
            }
        }
    }
    // Each building gets this event, and those not being edited lose their colliders, so they take
    // no pointer input until the popup closes.
    if (evt.CityBuildingBehaviour != this) SetCollidersEnabled(false);
}

void CityBuildingBehaviour::OnEditPopupClosed(const Game::Model::City::EditCityBuildingPopupClosedEvent&) {
    // Cleared before the refresh below, which does nothing while the flag is set.
    _isCityInEditMode = false;
    if (IsResidential() && _dataChangedInEditMode) {
        _dataChangedInEditMode = false;
        // Starts from the snapshot, so a failed lookup counts as no change. A population that went
        // from 40 to 55 refreshes the floors; one that ended at 40 again does not.
        std::int32_t population = _populationBeforeCityEdit;
        if (const ICityModel* model = CityModelOf(Context()); model != nullptr && _cityBuildingVisualData->Reference) {
            try {
                population = model->GetPopulationForBuilding(*_cityBuildingVisualData->Reference);
            } catch (const System::NullReferenceException&) {
            }
        }
        if (population != _populationBeforeCityEdit) RefreshResidentialVisual(false);
    }
    SetCollidersEnabled(true);
}

// ---- Residential floors ---------------------------------------------------------------------------------

void CityBuildingBehaviour::RefreshResidentialVisual(bool instant) {
    // Works in two stages. An instant call sets the floors; any other call only works out whether
    // their number will change and starts the effects, and SpawnVisualUpgradeElements then comes
    // back here with instant set.
    World::CityBuildingGenerator2* generator = _cityBuildingGenerator.Get();
    if (_isCityInEditMode || generator == nullptr) return;
    PresentationContext* context = Context();
    const ICityModel* model = CityModelOf(context);
    const auto* map = MapOf(model);
    const auto* buildings = BuildingsOf(model);
    const auto reference = _cityBuildingVisualData ? _cityBuildingVisualData->Reference : std::nullopt;
    // Both records are needed: the map's holds the population, the city's names the stat with the
    // maximum. If either is missing the building shows no floors.
    const auto mapRecord = map != nullptr ? FindByReference(map->ResidentialBuildings, reference) : nullptr;
    const auto record = buildings != nullptr ? FindByReference(buildings->ResidentialBuildings, reference) : nullptr;
    if (mapRecord && record) {
        ::Definitions::GameDefinitions* definitions = context->GameModel()->Definitions();
        const auto stat = definitions != nullptr
                              ? definitions->Find<::Definitions::BuildingResidentialStatDefinition>(record->StatDefinitionId)
                              : nullptr;
        const float maxPopulation = stat != nullptr ? static_cast<float>(stat->MaxPopulation) : 0.0f;
        // Without a stat (or one without room) there is nothing to divide by: a populated building
        // shows all its floors, an empty one none.
        const float population = static_cast<float>(mapRecord->Population);
        const float ratio = maxPopulation > 0.0f ? population / maxPopulation : (population > 0.0f ? 1.0f : 0.0f);
        if (instant) {
            generator->SetRelativeFloors(ratio);
        } else {
            // Rounded down: 30 of 80 people with 4 upgrades gives 0.375 * 4 = 1.5, so 1 floor. The
            // clamp keeps an overfull building at 4. The result is compared with the floors now
            // shown to decide whether dust is due.
            const int target = static_cast<int>(
                std::floor(std::clamp(ratio, 0.0f, 1.0f) * static_cast<float>(generator->Upgrades.size())));
            SpawnVisualUpgradeElements(target != generator->Floors());
        }
    } else {
        generator->SetRelativeFloors(0.0f);
    }
    // Floors that have just appeared bring renderers of their own, which need the building's
    // saturation too.
    SetSaturation(_saturation);
}

void CityBuildingBehaviour::SpawnVisualUpgradeElements(bool floorsChanged) {
    // A hidden building gets its floors at once and no effects. The instant call does not lead
    // back here, so the two methods cannot loop.
    if (!SceneObject()->ActiveInHierarchy()) {
        RefreshResidentialVisual(true);
        return;
    }
    const Grid::GridPoint size = RotatedSize();
    const Engine::Vector3 top = CalculateTopMiddlePositionOffset();
    const Engine::Vector3 bottom = Transform()->Position() + CalculateBottomMiddlePositionOffset() + Engine::Vector3(0, 10, 0);
    const Engine::Vector3 area(12.0f * static_cast<float>(size.x), top.y - 20.0f, 12.0f * static_cast<float>(size.y));
    Managers::VisualUpgradeManager* upgrades = VisualUpgrades(Context());
    if (upgrades != nullptr) upgrades->SpawnCityVisualUpgradeElements(Transform(), bottom, area);
    if (!IsResidential()) return;
    // Height of the old top, kept for the dust, because the floors may have changed by the time
    // the delayed call runs.
    const float lastYOffset = top.y - 20.0f;
    // The building may be gone half a second later; the reference then reads as null, where a
    // captured this would dangle.
    const Engine::Ref<CityBuildingBehaviour> self(this);
    Engine::Tweens::DelayedCall(0.5f, [self, lastYOffset, area, floorsChanged] {
        CityBuildingBehaviour* building = self.Get();
        if (building == nullptr) return;
        // The floors change here, after the effects have had half a second to cover the building.
        building->RefreshResidentialVisual(true);
        if (!floorsChanged) return;
        // Measured again with the new floors in place. The dust goes to the higher of the two
        // tops: with 32 before and 26 now, the heights are 12 and 6, and 12 is used, so a
        // shrinking building is covered up to its old top.
        const Engine::Vector3 changed = building->CalculateTopMiddlePositionOffset();
        if (Managers::VisualUpgradeManager* dust = VisualUpgrades(building->Context())) {
            dust->SpawnInstantDustEffect(
                building->Transform(),
                building->Transform()->Position() +
                    Engine::Vector3(changed.x, std::max(lastYOffset, changed.y - 20.0f), changed.z),
                area);
        }
    }).SetLink(SceneObject());
}

} // namespace Game::Presentation::City::Buildings
