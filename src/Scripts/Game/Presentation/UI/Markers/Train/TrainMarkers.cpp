/*
 * Fills three kinds of train marker from their parameter objects and keeps two of them current
 * through model events. The station marker re-reads the warehouse when its material changes, and
 * the fuel marker redraws from the amount the capacity event carries; both register in Init and
 * unregister in OnDestroy. The timer marker hands its two times to a time indicator instead. In
 * all three a click runs the base handler first and then the stored callback.
 */
#include "Scripts/Game/Presentation/UI/Markers/Train/TrainMarkers.h"

#include "Engine/SceneObject.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Markers {

namespace {

// Finds the material's definition by id and asks the assets to load its sprite into the image. If
// the image, the context, its assets or the definitions are missing, or the id is unknown, the
// image keeps what it had.
void LoadMaterialSprite(Engine::Image* image, const Model::Identifiers::MaterialId& materialId) {
    PresentationContext* context = Quarrowe::Common::NuvoEngineBehavior<PresentationContext>::Context();
    if (image == nullptr || context == nullptr || !context->HasAssets() || context->Services().Definitions == nullptr)
        return;
    if (auto material = context->Services().Definitions->Find<::Definitions::MaterialDefinition>(materialId.Id()))
        context->Assets().LoadSprite(image, material->SpriteId, false);
}

} // namespace

void OnStationTrainMarker::Init(const std::shared_ptr<OnStationTrainMarkerParameters>& data) {
    if (!data) return;
    _callback = data->OnClickCallback;
    // Init may run again on the same marker with new data. The flag keeps that from adding a
    // second registration, so the single unregister in OnDestroy balances it.
    if (!_registered) {
        RegisterEvent<&OnStationTrainMarker::OnMaterialChanged>();
        _registered = true;
    }
    UpdateState(data->OnStationTrainMarkerType);
    UpdateAmount(data->AmountRemaining);
    // The event only tells of later changes, so the present state of the warehouse is read once
    // here.
    UpdateMaterialState();
}

void OnStationTrainMarker::OnDestroy() {
    if (_registered) UnregisterEvent<&OnStationTrainMarker::OnMaterialChanged>();
    _registered = false;
}

void OnStationTrainMarker::UpdateState(Type type) {
    // Stays null for a number that matches no case, and the shown state is then left alone. It
    // points at a member string, so the name is not copied.
    const std::string* state = nullptr;
    switch (type) {
    case Type::material: state = &_materialState; break;
    case Type::waiting_dispatch: state = &_waitingDispatchState; break;
    case Type::job_done: state = &_jobDoneState; break;
    case Type::job_finisher: state = &_jobFinisherState; break;
    case Type::mega_job_start: state = &_megaJobStartState; break;
    case Type::mega_job_finish: state = &_megaJobFinishState; break;
    }
    if (state == nullptr) return;
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(*state);
}

std::string OnStationTrainMarker::StateName() const {
    const auto* states = _stateManager.Get();
    return states != nullptr ? states->CurrentStateName() : std::string();
}

void OnStationTrainMarker::UpdateAmount(std::int32_t amount) {
    auto* component = _materialAmount.Get();
    if (component == nullptr) return;
    if (amount < 1) component->SetIsVisible(false);
    if (Engine::TextComponent* text = component->Text.Get()) text->SetText(::Utils::NumberExtensions::ToCV3Format(amount));
}

// The event serves only as a signal: its content is ignored and the figures are read from the
// warehouse model.
void OnStationTrainMarker::OnMaterialChanged(const Model::Warehouse::WarehouseEvents::MaterialChangedEvent&) {
    UpdateMaterialState();
}

void OnStationTrainMarker::UpdateMaterialState() {
    auto* states = _materialStateManager.Get();
    PresentationContext* context = Context();
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    // Without a state manager or a warehouse the last state stays.
    if (states == nullptr || warehouse == nullptr) return;
    // The comparison is strict: with a capacity of 100, an occupancy of 99 still selects the
    // possible state and 100 the impossible one. The size of the train's load plays no part.
    states->ChangeStateTo(warehouse->Occupancy() < warehouse->Capacity() ? _unloadMaterialPossibleState
                                                                         : _unloadMaterialImpossibleState);
}

void OnStationTrainMarker::OnMarkerClicked() {
    MarkerBase<void>::OnMarkerClicked();
    // The callback runs from a local copy, because it may remove this marker or cause a new Init,
    // and either would destroy the stored function while it is running.
    if (const auto callback = _callback) callback();
}

void TrainTimerMarker::Init(const std::shared_ptr<TrainTimerMarkerParameters>& data) {
    if (!data) return;
    LoadMaterialSprite(_image.Get(), data->MaterialId);
    _isLoading = data->OnStationTrainMarkerType == TrainTimerMarkerParameters::TrainTimerMarkerEnum::loading;
    _remainingSeconds = static_cast<std::int32_t>((data->FinishesAt - data->StartedAt).TotalSeconds());
    // The indicator receives its start and end times before it is started. The flag passed to
    // StartTimer is false for loading and true for unloading.
    if (auto* indicator = _timeIndicator.Get()) {
        indicator->Init(Context(), data->StartedAt, data->FinishesAt);
        indicator->StartTimer(!_isLoading);
    }
    _onTimerFinished = data->OnTimerFinished;
    _onClick = data->OnClick;
}

void TrainTimerMarker::OnMarkerClicked() {
    MarkerBase<void>::OnMarkerClicked();
    // Copied for the same reason as in the station marker: the call may end the life of the
    // member.
    if (const auto click = _onClick) click();
}

void FuelTrainMarker::Init(const std::shared_ptr<FuelTrainMarkerParameters>& data) {
    if (!data) return;
    _onClick = data->OnMarkerClicked;
    PresentationContext* context = Context();
    const auto* fuel = context != nullptr ? context->Services().FuelStationModel : nullptr;
    // Shows the present level at once, before any event arrives. Without a fuel model the amount
    // counts as 0, which gives an empty fill and the text "0".
    Refresh(fuel != nullptr ? fuel->StationAvailableCapacity() : 0);
    if (!_registered) {
        RegisterEvent<&FuelTrainMarker::OnFuelCapacityChanged>();
        _registered = true;
    }
}

void FuelTrainMarker::OnDestroy() {
    if (_registered) UnregisterEvent<&FuelTrainMarker::OnFuelCapacityChanged>();
    _registered = false;
}

void FuelTrainMarker::Refresh(std::int32_t amount) {
    auto* text = _indicatorText.Get();
    auto* image = _indicatorImage.Get();
    // Zero is settled before the total is looked up, so an empty station shows an empty fill even
    // when its total capacity is 0 or unknown.
    if (amount == 0) {
        if (image != nullptr) image->SetFillAmount(0.0F);
        if (text != nullptr) text->SetText("0");
        return;
    }
    PresentationContext* context = Context();
    const auto* fuel = context != nullptr ? context->Services().FuelStationModel : nullptr;
    // The total is read afresh on each call, so a changed station size is picked up at the next
    // refresh. An amount of 30 out of 120 gives a fill of 0.25; both are cast to float because
    // integer division would give 0. A missing model leaves the total at 0.
    const int total = fuel != nullptr ? fuel->StationTotalCapacity() : 0;
    // A station without capacity shows a full fill rather than dividing by zero.
    if (image != nullptr) image->SetFillAmount(total > 0 ? static_cast<float>(amount) / static_cast<float>(total) : 1.0F);
    if (text != nullptr) text->SetText(::Utils::NumberExtensions::ToCV3Format(amount));
}

void FuelTrainMarker::OnFuelCapacityChanged(const Model::FuelStation::FuelStationEvents::FuelCapacityChangedEvent& evt) {
    // The event brings only the amount; Refresh gets the total from the model itself.
    Refresh(evt.CurrentCapacity);
}

void FuelTrainMarker::OnMarkerClicked() {
    MarkerBase<void>::OnMarkerClicked();
    // The callback is given the marker's transform and the fuel image's rect, so it can work with
    // their places on screen without knowing the marker. It runs from a copy, which outlives the
    // marker if the call removes it.
    if (const auto click = _onClick) click(Transform(), _fuelImageRT.Get());
}

} // namespace Game::Presentation::UI::Markers
