#pragma once
// Base of every world marker kind: a UI element on the marker canvas that follows one target.
// A tap (no drag) on an unlocked marker reports the marker's object name to the tutorial and
// clicks it; on a locked one it shows the translated lock reason instead.
//
// MarkerBase<> holds the parameters untyped; MarkerBase<TMarkerData> adds the typed Data and the
// kind's Init(TMarkerData).
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/UI/PointerEvents.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBaseParameters.h"

namespace Game::Presentation::UI::Markers {

template <class TMarkerData = void>
class MarkerBase;

template <>
class MarkerBase<void> : public Quarrowe::Common::NuvoEngineBehavior<PresentationContext>,
                         public Engine::IPointerClickHandler {
public:
    using ParametersPtr = std::shared_ptr<MarkerBaseParameters>;
    // Seconds the lock text stays on screen.
    static constexpr float LockTextDuration = 2.0f;

    // Set in the template: hidden while any popup is open, but the one of StaysUnderPopup (the
    // popup of the marker's own screen, drawn beneath its markers) when it is the topmost.
    bool HideOnOpenPopup = false;
    std::string StaysUnderPopup;

    // At creation and at every re-creation for the same target.
    virtual void Init(ParametersPtr markerParameters) { _markerParameters = std::move(markerParameters); }
    void OnPointerClick(const Engine::PointerEventData& eventData) override;
    // Plays the click sound; kinds call it first.
    virtual void OnMarkerClicked();

    // Zero without parameters.
    Engine::Vector3 GetPositionOffset() const;
    const ParametersPtr& MarkerParameters() const noexcept { return _markerParameters; }
    void Lock(std::string lockReason) { _lockReason = std::move(lockReason); }
    void UnLock() { _lockReason.clear(); }
    bool IsLocked() const noexcept { return !_lockReason.empty(); }

protected:
    MarkerBase() = default;
    MarkerBase(const MarkerBase&) = default;

    ParametersPtr _markerParameters;
    std::string _lockReason;
};

template <class TMarkerData>
class MarkerBase : public MarkerBase<void> {
public:
    std::shared_ptr<TMarkerData> Data;

    // Parameters of another kind leave Data empty; no parameters keep the previous Data.
    void Init(ParametersPtr markerParameters) override {
        _markerParameters = markerParameters;
        if (markerParameters) Data = std::dynamic_pointer_cast<TMarkerData>(markerParameters);
        Init(Data);
    }
    virtual void Init(const std::shared_ptr<TMarkerData>& data) = 0;

protected:
    MarkerBase() = default;
    MarkerBase(const MarkerBase&) = default;
};

} // namespace Game::Presentation::UI::Markers
