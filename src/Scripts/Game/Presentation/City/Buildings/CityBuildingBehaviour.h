#pragma once
// The component on the scene instance of every city building. A short tap opens the building's
// information (the population marker of a residential building, the "city_building" popup of a
// service building); holding the pointer for a second lifts it and starts an edit. It keeps the
// one marker over the building (hold progress, population, not connected), grows residential
// buildings floor by floor with their population, and offers the lift and put-down tweens and the
// visibility, collider and saturation switches the other city parts use.
//
// One building at a time is pressed or lifted: from its press until the edit ends or the press is
// cancelled, presses on other buildings are ignored.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics.h"
#include "Engine/Ref.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/PointerEvents.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingEvents.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Markers/City/CityBuildingMarkers.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupEvents.h"

namespace Game::Presentation::World {
class CityBuildingGenerator2;
}

namespace Game::Presentation::City::Buildings {

class CityBuildingBehaviour
    : public Engine::Cloneable<CityBuildingBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>,
      public Engine::IPointerDownHandler,
      public Highlight::IHighlightSource {
public:
    using Visual = Game::Model::City::Grid::Data::CityBuildingVisualData;

    static constexpr float HoldDurationToPickUp = 1.0f;
    static constexpr float HoldDurationToClick = 0.2f;
    static constexpr float PickUpHeight = 5.0f;
    static constexpr float PickUpTweenDuration = 0.5f;
    static constexpr float PutDownTweenDuration = 0.3f;
    static constexpr Engine::Ease PickUpTweenEase = Engine::Ease::OutSine;
    static constexpr Engine::Ease PutDownTweenEase = Engine::Ease::InSine;
    static constexpr float BottomMarkerOffsetY = -10.0f;
    static constexpr float TopMarkerOffsetY = 20.0f;
    // Seconds the refusal text of an unconnected building stays.
    static constexpr float FloatingTextDuration = 2.0f;

    CityBuildingBehaviour() = default;
    CityBuildingBehaviour(const CityBuildingBehaviour&);

    // The building pressed or lifted, or null.
    static CityBuildingBehaviour* PickedUpBuilding() noexcept { return s_pickedUpBuilding.Get(); }
    static int SaturationPropertyId();

    bool IsReturningToOriginalPosition() const noexcept { return _isReturningToOriginalPosition; }
    void SetIsReturningToOriginalPosition(bool value) noexcept { _isReturningToOriginalPosition = value; }
    bool IsRotationChanged() const noexcept { return _isRotationChanged; }
    void SetIsRotationChanged(bool value) noexcept { _isRotationChanged = value; }
    const Grid::GridPoint& CurrentGridPosition() const noexcept { return _currentGridPosition; }
    void SetCurrentGridPosition(const Grid::GridPoint& value) noexcept { _currentGridPosition = value; }
    const std::shared_ptr<Visual>& CityBuildingVisualData() const noexcept { return _cityBuildingVisualData; }
    bool IsPickedUp() const noexcept { return _isPickedUp; }
    bool IsClickEnabled() const noexcept { return _isClickEnabled; }
    float Saturation() const noexcept { return _saturation; }

    // Which marker shows over the building (at most one).
    bool IsPopulationMarkerShown() const noexcept { return _isPopulationMarkerShown; }
    bool IsProgressMarkerShown() const noexcept { return _isProgressMarkerShown; }
    bool IsInactiveMarkerShown() const noexcept { return _isInactiveMarkerShown; }
    const std::shared_ptr<UI::Markers::PopulationIndicatorMarkerParameters>& PopulationIndicatorParameters() const {
        return _populationIndicatorMarkerParameters;
    }

    // Binds the building; logs and leaves it unbound when a piece of the city is missing.
    void SetData(const std::shared_ptr<Visual>& cityBuildingVisualData);
    void OnGridDataChanged();
    // Every direct child on or off; the object itself stays active.
    void SetVisible(bool isVisible);
    void PutDownTween();
    void InstantPickup();
    void OnMoveFinished(bool isPlaced);
    Engine::Vector3 CalculateBottomMiddlePositionOffset() const;
    Engine::Vector3 CalculateTopMiddlePositionOffset() const;
    void SetSaturation(float saturation);
    // The colliders found when the component was created, on or off.
    void SetCollidersEnabled(bool enabled);
    void OnPointerDown(Engine::PointerEventData& eventData) override;

    void OnPopupOpened(const UI::Popup::OnPopupOpened& evt);
    void OnPopupClosed(const UI::Popup::OnPopupClosed& evt);
    void OnResidentialDataChanged(const Game::Model::City::CityResidentialBuildingDataChangedEvent& evt);
    void OnServiceDataChanged(const Game::Model::City::CityServiceBuildingDataChangedEvent& evt);
    void OnServiceUpgraded(const Game::Model::City::CityServiceBuildingUpgradedEvent& evt);
    void OnMoveArrived(const CityBuildingMoveArrivedAtNewPositionEvent& evt);
    void OnEditPopupOpened(const EditCityBuildingPopupOpenedEvent& evt);
    void OnEditPopupClosed(const Game::Model::City::EditCityBuildingPopupClosedEvent& evt);
    void OnCameraMovedWhenPointerDown(const std::shared_ptr<Camera::WorldCameraEvents::CameraMoved>& evt);

    std::string TypeName() const override { return "CityBuildingBehaviour"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool IsResidential() const { return _cityBuildingVisualData && _cityBuildingVisualData->IsResidential; }
    bool IsActiveBuilding() const { return _cityBuildingVisualData && _cityBuildingVisualData->IsActive; }
    Grid::GridPoint RotatedSize() const;
    Grid::GridPoint OriginTile() const;
    Engine::Vector2 ScreenOffsetFrom(const Engine::Vector3& reference) const;
    void UpdateMouseDown();
    void ClickOnBuilding();
    void PickUpTween();
    void OnPickUpComplete();
    void OnPutDownComplete();
    void TweenHeight(float target, float duration, Engine::Ease ease, bool store, void (CityBuildingBehaviour::*done)());
    void HideCurrentMarker();
    void ShowInactiveMarker();
    void ShowPopulationMarker();
    void ShowClickMarker();
    void ShowProgressMarker();
    void RefreshActiveState();
    void RecalculateMarkerOffset();
    void RefreshResidentialVisual(bool instant);
    void SpawnVisualUpgradeElements(bool floorsChanged);
    void SubscribeCameraMoved();
    void UnsubscribeCameraMoved();
    template <class TMarker, class TParameters>
    void CreateMarker(const std::shared_ptr<TParameters>& parameters);

    static inline Engine::Ref<CityBuildingBehaviour> s_pickedUpBuilding;

    bool _isReturningToOriginalPosition = false;
    bool _isRotationChanged = false;
    Grid::GridPoint _currentGridPosition;
    std::shared_ptr<Visual> _cityBuildingVisualData;
    bool _isClickEnabled = true;
    bool _isPickedUp = false;
    float _mouseDownHoldDuration = 0.0f;
    bool _isMouseDownOnBuilding = false;
    float _originalY = 0.0f;
    bool _isPopulationMarkerShown = false;
    bool _isProgressMarkerShown = false;
    bool _hasShownProgressMarker = false;
    bool _isInactiveMarkerShown = false;
    bool _isCityInEditMode = false;
    bool _dataChangedInEditMode = false;
    std::int32_t _populationBeforeCityEdit = 0;
    Engine::Tween _tween;
    std::shared_ptr<UI::Markers::BuildingPopulationInfoMarkerParameters> _populationInfoMarkerParameters;
    std::shared_ptr<UI::Markers::BuildingEditModeRequestMarkerParameters> _editMarkerParameters;
    std::shared_ptr<UI::Markers::PopulationIndicatorMarkerParameters> _populationIndicatorMarkerParameters;
    std::shared_ptr<UI::Markers::BuildingInactiveMarkerParameters> _inactiveMarkerParameters;
    float _nodeSize = 0.0f;
    Engine::Vector3 _gridOffset;
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    float _saturation = 1.0f;
    Engine::Ref<World::CityBuildingGenerator2> _cityBuildingGenerator;
    bool _subscribed = false;
    bool _cameraSubscribed = false;
};

} // namespace Game::Presentation::City::Buildings
