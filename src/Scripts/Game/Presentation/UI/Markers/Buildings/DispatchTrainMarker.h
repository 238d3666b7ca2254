/*
 * Hands a tap on the marker to the callback carried in its parameters. Init stores the parameters
 * and OnMarkerClicked runs the base reaction before the callback, so Init has to come before the
 * first tap.
 */
#pragma once
// The marker on the dispatch building: a tap starts the dispatch as a tap on the building does.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Math/Vector3.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBase.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBaseParameters.h"
#include "System/Exception.h"

namespace Game::Presentation::UI::Markers {

class DispatchTrainMarkerParameters : public MarkerBaseParameters {
public:
    DispatchTrainMarkerParameters(std::function<void()> onClickCallback, const Engine::Vector3& offset)
        : MarkerBaseParameters(offset.x, offset.y, offset.z), OnClickCallback(std::move(onClickCallback)) {}

    std::function<void()> OnClickCallback;
};

class DispatchTrainMarker final : public Engine::Cloneable<DispatchTrainMarker, MarkerBase<DispatchTrainMarkerParameters>> {
public:
    using MarkerBase<DispatchTrainMarkerParameters>::Init;
    // Null is stored as it comes and shows up only at the next tap; a later Init replaces the
    // earlier callback.
    void Init(const std::shared_ptr<DispatchTrainMarkerParameters>& data) override { Data = data; }
    // The callback must be given.
    void OnMarkerClicked() override {
        MarkerBase<DispatchTrainMarkerParameters>::OnMarkerClicked();
        // Tested after the base reaction, so that reaction has already run when a missing callback
        // throws.
        if (Data == nullptr || !Data->OnClickCallback)
            throw System::NullReferenceException("DispatchTrainMarker has no click callback");
        Data->OnClickCallback();
    }
    std::string TypeName() const override { return "DispatchTrainMarker"; }
};

} // namespace Game::Presentation::UI::Markers
