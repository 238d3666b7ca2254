#pragma once
// The markers above one trainyard train, all on one anchor (the convoy's leading vehicle): the
// marker service keeps one marker per anchor, so each kind is removed before another is created
// and the train shows one marker at a time. The on-station marker says what the train at its
// unload point waits for, the time marker counts its loading or unloading, the fuel marker shows
// the fuel station's fuel over the fuel train. Without a marker service (a scene without the marker
// canvas) the manager still keeps what it was asked to show.
#include <functional>
#include <string>

#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/UI/Markers/Train/SpecialOfferMarker.h"
#include "Scripts/Game/Presentation/UI/Markers/Train/TrainMarkers.h"
#include "Scripts/Game/Presentation/UI/OffscreenIndicators/OffscreenIndicators.h"

namespace Game::Presentation::Trainyard {

class TrainyardTrain;

class TrainMarkerManager {
public:
    using OnStationType = UI::Markers::OnStationTrainMarkerParameters::OnStationTrainMarkerTypeEnum;
    static constexpr float DefaultMarkerOffsetY = 12.0F;

    // The train owns the manager; onMarkerClicked is the train's action for a tap on its marker.
    TrainMarkerManager(TrainyardTrain* train, std::function<void()> onMarkerClicked)
        : _train(train), _onMarkerClicked(std::move(onMarkerClicked)), _markerOffset(0.0F, DefaultMarkerOffsetY, 0.0F) {}
    // The fuel arrow lives under the station screen's UI, not under the train: it goes with it.
    ~TrainMarkerManager();
    TrainMarkerManager(const TrainMarkerManager&) = delete;
    TrainMarkerManager& operator=(const TrainMarkerManager&) = delete;

    // The marker that fits the train's state; nothing once the markers are disabled.
    void ShowTrainMarker();
    // Refreshes the on-station marker from the train's cargo and job; nothing without one.
    void UpdateTrainMarker();
    void DestroyOnStationMarker();
    void RemoveTimeMarker();
    void ShowFuelMarker();
    void RemoveFuelMarker();
    bool IsFuelMarkerShown() const noexcept { return _fuelMarkerShown; }
    // The offer's countdown while it can be bought; it removes itself when the time is out.
    void ShowSpecialOfferMarker();
    void RemoveSpecialOfferMarker();
    bool IsSpecialOfferMarkerShown() const noexcept { return _specialOfferMarkerShown; }
    // Every marker of the train goes.
    void DestroyMarkers();
    // No on-station marker is shown from now on; the on-station, time and fuel markers go.
    void DisableMarkers();
    bool AreMarkersDisabled() const noexcept { return _markersDisabled; }
    // The countdown above the train for the whole seconds of that many seconds, of a timer type
    // ("loading" or "unloading") and a material; a tap opens the train list.
    void CreateTrainTimeMarker(float seconds, std::string timerType, std::string material);
    void SetMarkerOffset(const Engine::Vector3& offset) { _markerOffset = offset; }

    bool IsOnStationMarkerShown() const noexcept { return _onStationMarkerShown; }
    bool IsTimeMarkerShown() const noexcept { return _timeMarkerShown; }
    const Engine::Vector3& MarkerOffset() const noexcept { return _markerOffset; }
    float TimeMarkerSeconds() const noexcept { return _timeMarkerSeconds; }
    const std::string& TimeMarkerType() const noexcept { return _timeMarkerType; }
    const std::string& TimeMarkerMaterial() const noexcept { return _timeMarkerMaterial; }
    // The markers on screen; null when none (or no marker service).
    UI::Markers::OnStationTrainMarker* OnStationTrainMarker() const { return _onStationTrainMarker.Get(); }
    UI::Markers::TrainTimerMarker* TrainTimerMarker() const { return _trainTimerMarker.Get(); }
    UI::Markers::FuelTrainMarker* FuelTrainMarker() const { return _fuelTrainMarker.Get(); }
    UI::Markers::SpecialOfferMarker* SpecialOfferMarker() const { return _specialOfferMarker.Get(); }
    // The fuel train's arrow at the screen's edge while its fuel marker shows.
    UI::OffscreenIndicators::FuelOffscreenIndicatorBehaviour* FuelOffscreenIndicator() const { return _offscreenIndicator.Get(); }
    // A tap on the on-station marker.
    void ClickMarker() {
        if (_onMarkerClicked) _onMarkerClicked();
    }

    // A tap on the fuel marker: collects the station's fuel unless the warehouse holds all it can.
    void OnFuelMarkerClicked(Engine::Transform* markerTransform, Engine::UIRect* fuelImage);

private:
    Engine::Transform* Anchor() const;
    void RemoveFromAnchor(bool holdsMarker);
    // The arrow's bar: the station's available fuel of its total capacity.
    void RefreshOffscreenIndicator();

    TrainyardTrain* _train;
    std::function<void()> _onMarkerClicked;
    Engine::Vector3 _markerOffset;
    Engine::Ref<UI::Markers::OnStationTrainMarker> _onStationTrainMarker;
    Engine::Ref<UI::Markers::TrainTimerMarker> _trainTimerMarker;
    Engine::Ref<UI::Markers::FuelTrainMarker> _fuelTrainMarker;
    Engine::Ref<UI::Markers::SpecialOfferMarker> _specialOfferMarker;
    Engine::Ref<UI::OffscreenIndicators::FuelOffscreenIndicatorBehaviour> _offscreenIndicator;
    bool _onStationMarkerShown = false;
    bool _timeMarkerShown = false;
    bool _fuelMarkerShown = false;
    bool _specialOfferMarkerShown = false;
    bool _markersDisabled = false;
    float _timeMarkerSeconds = 0.0f;
    std::string _timeMarkerType;
    std::string _timeMarkerMaterial;
};

} // namespace Game::Presentation::Trainyard
