/*
 * Pairs each marker class with a parameter class that carries what its owner decides: the kind,
 * amounts or times, the callbacks and the offset, which goes on to the base. An owner builds the
 * parameters and passes them to Init, which copies out what the marker needs later. The station
 * and fuel markers also listen to model events from their first Init until OnDestroy, while the
 * timer marker has no subscription. The Ref fields may be unset, and the methods test those they
 * use to draw.
 */
#pragma once
// The markers over a trainyard train: what it waits for at the station (OnStationTrainMarker), its
// loading or unloading timer (TrainTimerMarker) and the fuel train's fuel (FuelTrainMarker). The
// train's marker manager creates and removes them; a tap plays the click sound and calls the
// owner's callback.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/FuelStation/FuelStationEvents.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/TimeIndicatorBehaviour.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBase.h"
#include "System/DateTime.h"
#include "System/Enum.h"

namespace Game::Presentation::UI::Markers {

// Input for one Init of the station marker. The amount and type are a snapshot; a later change
// reaches the marker through UpdateAmount and UpdateState, not through this object.
class OnStationTrainMarkerParameters : public MarkerBaseParameters {
public:
    // Each value selects one of the state names held by the marker. A value added here also needs
    // a state name and a case in UpdateState, or the marker keeps its former state.
    enum class OnStationTrainMarkerTypeEnum : int {
        material = 0,
        waiting_dispatch = 1,
        job_done = 2,
        job_finisher = 3,
        mega_job_start = 4,
        mega_job_finish = 5
    };

    OnStationTrainMarkerParameters(OnStationTrainMarkerTypeEnum type, std::function<void()> onClickCallback,
                                   std::int32_t amountRemaining, const Engine::Vector3& offset)
        : MarkerBaseParameters(offset.x, offset.y, offset.z), OnStationTrainMarkerType(type),
          OnClickCallback(std::move(onClickCallback)), AmountRemaining(amountRemaining) {}

    OnStationTrainMarkerTypeEnum OnStationTrainMarkerType = OnStationTrainMarkerTypeEnum::material;
    // May be empty; the marker tests it before the call.
    std::function<void()> OnClickCallback;
    // Zero or less means there is no amount to show.
    std::int32_t AmountRemaining = 0;
};

// Combines two independent displays: the state chosen by the owner's type, and whether the
// warehouse has room to unload. The second is kept up to date for every type, not just for
// material.
class OnStationTrainMarker final
    : public Engine::Cloneable<OnStationTrainMarker, MarkerBase<OnStationTrainMarkerParameters>> {
public:
    using Type = OnStationTrainMarkerParameters::OnStationTrainMarkerTypeEnum;

    // The marker does not fill this image itself; it hands it out through MaterialImage.
    Engine::Ref<Engine::Image> _materialImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _materialAmount;
    // Switched by UpdateState alone, with one of the six names below.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    std::string _materialState = "Material";
    std::string _waitingDispatchState = "WaitingDispatch";
    std::string _jobDoneState = "JobDone";
    std::string _jobFinisherState = "JobFinisher";
    std::string _megaJobStartState = "MegaJobStart";
    std::string _megaJobFinishState = "MegaJobFinish";
    // Switched only by the warehouse's occupancy, apart from the type's state manager, so neither
    // change overwrites the other.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _materialStateManager;
    std::string _unloadMaterialPossibleState = "UnloadMaterialPossible";
    std::string _unloadMaterialImpossibleState = "UnloadMaterialImpossible";

    using MarkerBase<OnStationTrainMarkerParameters>::Init;
    // Null data changes nothing. It can be called again to show other data; the event registration
    // is made only the first time.
    void Init(const std::shared_ptr<OnStationTrainMarkerParameters>& data) override;
    // A value outside the enumeration is ignored.
    void UpdateState(Type type);
    // Below 1 the amount is hidden; its text is written in every case.
    void UpdateAmount(std::int32_t amount);
    Engine::Image* MaterialImage() const { return _materialImage.Get(); }
    void OnMarkerClicked() override;
    // The state the type selected last; empty before the first.
    std::string StateName() const;

    // Passes on the four Ref fields. The state names are plain strings and the callback is not a
    // Ref, so they take no part; a new Ref field belongs in this list.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_materialImage);
        map(_materialAmount);
        map(_stateManager);
        map(_materialStateManager);
    }
    std::string TypeName() const override { return "OnStationTrainMarker"; }

protected:
    void OnDestroy() override;

private:
    void OnMaterialChanged(const Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);
    // Picks the possible state while occupancy is below capacity, otherwise the impossible one.
    void UpdateMaterialState();

    std::function<void()> _callback;
    // True from the first Init with data until OnDestroy, which unregisters only when it is set. A
    // marker destroyed without an Init therefore unregisters nothing.
    bool _registered = false;
};

// Input for one loading or unloading run. The run is given by its two moments in time rather than
// by a duration, so a marker created midway can still place itself within it.
class TrainTimerMarkerParameters : public MarkerBaseParameters {
public:
    // The marker keeps only whether the value is loading; anything else is treated as unloading.
    enum class TrainTimerMarkerEnum : int { loading = 0, unloading = 1 };

    TrainTimerMarkerParameters(System::DateTime startedAt, System::DateTime finishesAt, TrainTimerMarkerEnum type,
                               Model::Identifiers::MaterialId materialId, std::function<void()> onClick,
                               std::function<void()> onTimerFinished, const Engine::Vector3& offset)
        : MarkerBaseParameters(offset.x, offset.y, offset.z), OnStationTrainMarkerType(type), StartedAt(startedAt),
          FinishesAt(finishesAt), OnTimerFinished(std::move(onTimerFinished)), MaterialId(std::move(materialId)),
          OnClick(std::move(onClick)) {}

    // This default is always replaced, as the only constructor written here requires a type.
    TrainTimerMarkerEnum OnStationTrainMarkerType = TrainTimerMarkerEnum::unloading;
    System::DateTime StartedAt;
    System::DateTime FinishesAt;
    std::function<void()> OnTimerFinished;
    // Looked up in the definitions to find the sprite; an unknown id leaves the image as it is.
    Model::Identifiers::MaterialId MaterialId;
    std::function<void()> OnClick;
};

// Shows the material's sprite and leaves the running time to its time indicator, so it needs no
// tick or event of its own.
class TrainTimerMarker final : public Engine::Cloneable<TrainTimerMarker, MarkerBase<TrainTimerMarkerParameters>> {
public:
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<SharedWidgets::TimeIndicatorBehaviour> _timeIndicator;

    using MarkerBase<TrainTimerMarkerParameters>::Init;
    void Init(const std::shared_ptr<TrainTimerMarkerParameters>& data) override;
    void OnMarkerClicked() override;
    // False until an Init with data says otherwise.
    bool IsLoading() const noexcept { return _isLoading; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_image);
        map(_timeIndicator);
    }
    std::string TypeName() const override { return "TrainTimerMarker"; }

private:
    std::int32_t _remainingSeconds = 0;
    bool _isLoading = false;
    std::function<void()> _onTimerFinished;
    std::function<void()> _onClick;
};

// Carries no fuel amount: the marker reads that from the fuel station model, so the owner supplies
// just the click action and the offset.
class FuelTrainMarkerParameters : public MarkerBaseParameters {
public:
    using Clicked = std::function<void(Engine::Transform* markerTransform, Engine::UIRect* fuelImage)>;
    FuelTrainMarkerParameters(Clicked onMarkerClicked, const Engine::Vector3& offset)
        : MarkerBaseParameters(offset.x, offset.y, offset.z), OnMarkerClicked(std::move(onMarkerClicked)) {}

    Clicked OnMarkerClicked;
};

// Shows the station's available fuel as a number and as a fill. Text and image are optional and
// updated separately, so a template may have only one of them.
class FuelTrainMarker final : public Engine::Cloneable<FuelTrainMarker, MarkerBase<FuelTrainMarkerParameters>> {
public:
    Engine::Ref<Engine::TextComponent> _indicatorText;
    Engine::Ref<Engine::Image> _indicatorImage;
    // Not drawn to by the marker; it is only passed to the click callback.
    Engine::Ref<Engine::UIRect> _fuelImageRT;

    using MarkerBase<FuelTrainMarkerParameters>::Init;
    // Draws the current level first and then registers for changes, once per marker. Null data
    // leaves both undone.
    void Init(const std::shared_ptr<FuelTrainMarkerParameters>& data) override;
    void OnMarkerClicked() override;
    // 0 empties the fill; otherwise the fill is the amount out of the station's total capacity.
    void Refresh(std::int32_t amount);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_indicatorText);
        map(_indicatorImage);
        map(_fuelImageRT);
    }
    std::string TypeName() const override { return "FuelTrainMarker"; }

protected:
    void OnDestroy() override;

private:
    // Redraws with the amount from the event, without asking the model for it again.
    void OnFuelCapacityChanged(const Model::FuelStation::FuelStationEvents::FuelCapacityChangedEvent& evt);

    // Unlike the other markers' callbacks it takes two arguments, the marker's transform and the
    // fuel image's rect. It may be empty.
    FuelTrainMarkerParameters::Clicked _onClick;
    bool _registered = false;
};

} // namespace Game::Presentation::UI::Markers
