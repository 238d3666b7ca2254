/*
 * Holds a marker whose only job is to pass its tap on to a callback. Init keeps the shared
 * parameters, and OnMarkerClicked runs the base reaction first and then the stored function.
 */
#pragma once
// The marker over the event region's ship once its harbour is complete; a tap sends the ship.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Math/Vector3.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBase.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBaseParameters.h"

namespace Game::Presentation::UI::Markers {

class Event03ShipMarkerParameters : public MarkerBaseParameters {
public:
    Event03ShipMarkerParameters(std::function<void()> onMarkerClicked, const Engine::Vector3& offset)
        : MarkerBaseParameters(offset.x, offset.y, offset.z), OnMarkerClicked(std::move(onMarkerClicked)) {}

    // May be empty; the tap then ends with the base class's reaction.
    std::function<void()> OnMarkerClicked;
};

class Event03ShipMarker final : public Engine::Cloneable<Event03ShipMarker, MarkerBase<Event03ShipMarkerParameters>> {
public:
    using MarkerBase<Event03ShipMarkerParameters>::Init;
    // Replaces any earlier data; null is accepted and leaves the marker without a callback.
    void Init(const std::shared_ptr<Event03ShipMarkerParameters>& data) override { Data = data; }
    void OnMarkerClicked() override {
        MarkerBase<Event03ShipMarkerParameters>::OnMarkerClicked();
        if (Data != nullptr && Data->OnMarkerClicked) Data->OnMarkerClicked();
    }
    std::string TypeName() const override { return "Event03ShipMarker"; }
};

} // namespace Game::Presentation::UI::Markers
