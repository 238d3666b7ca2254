#pragma once
// The markers above one trainyard train, on one anchor: the train shows one marker at a time. So
// far it keeps what it was asked to show and where, without a marker on screen.
#include <functional>
#include <string>

#include "Engine/Math/Vector3.h"

namespace Game::Presentation::Trainyard {

class TrainyardTrain;

class TrainMarkerManager {
public:
    // The train owns the manager; onMarkerClicked is the train's action for a tap on its marker.
    TrainMarkerManager(TrainyardTrain* train, std::function<void()> onMarkerClicked)
        : _train(train), _onMarkerClicked(std::move(onMarkerClicked)) {}

    void ShowTrainMarker() { _onStationMarkerShown = !_markersDisabled; }
    // Refreshes the on-station marker from the train's state; nothing to refresh without one on screen.
    void UpdateTrainMarker() {}
    void DestroyOnStationMarker() { _onStationMarkerShown = false; }
    void RemoveTimeMarker() { _timeMarkerShown = false; }
    void ShowFuelMarker() { _fuelMarkerShown = !_markersDisabled; }
    void RemoveFuelMarker() { _fuelMarkerShown = false; }
    bool IsFuelMarkerShown() const noexcept { return _fuelMarkerShown; }
    void ShowSpecialOfferMarker() { _specialOfferMarkerShown = !_markersDisabled; }
    void RemoveSpecialOfferMarker() { _specialOfferMarkerShown = false; }
    bool IsSpecialOfferMarkerShown() const noexcept { return _specialOfferMarkerShown; }
    // Every marker of the train goes.
    void DestroyMarkers() {
        _onStationMarkerShown = false;
        _timeMarkerShown = false;
        _fuelMarkerShown = false;
        _specialOfferMarkerShown = false;
    }
    // No marker is shown from now on.
    void DisableMarkers() {
        DestroyMarkers();
        _markersDisabled = true;
    }
    bool AreMarkersDisabled() const noexcept { return _markersDisabled; }
    // The countdown above the train for that many seconds, of a timer type and a material.
    void CreateTrainTimeMarker(float seconds, std::string timerType, std::string material) {
        _timeMarkerShown = true;
        _timeMarkerSeconds = seconds;
        _timeMarkerType = std::move(timerType);
        _timeMarkerMaterial = std::move(material);
    }
    void SetMarkerOffset(const Engine::Vector3& offset) { _markerOffset = offset; }

    bool IsOnStationMarkerShown() const noexcept { return _onStationMarkerShown; }
    bool IsTimeMarkerShown() const noexcept { return _timeMarkerShown; }
    const Engine::Vector3& MarkerOffset() const noexcept { return _markerOffset; }
    float TimeMarkerSeconds() const noexcept { return _timeMarkerSeconds; }
    const std::string& TimeMarkerType() const noexcept { return _timeMarkerType; }
    const std::string& TimeMarkerMaterial() const noexcept { return _timeMarkerMaterial; }
    void ClickMarker() {
        if (_onMarkerClicked) _onMarkerClicked();
    }

private:
    TrainyardTrain* _train;
    std::function<void()> _onMarkerClicked;
    Engine::Vector3 _markerOffset;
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
