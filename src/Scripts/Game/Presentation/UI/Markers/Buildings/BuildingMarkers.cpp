/*
 * Drives the markers above buildings: their named state, timer, notification badge, visibility and
 * click callback. A factory products marker registers for factory events on its first Init with a
 * context, and its Refresh redraws the product items from the factory model. The industrial zone
 * slot marker builds on the building marker and passes its factory id to the products marker, the
 * badge and the tutorial element inside it. Widgets not set on the template are skipped, so a
 * template may leave some out.
 */
#include "Scripts/Game/Presentation/UI/Markers/Buildings/BuildingMarkers.h"

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/Exception.h"

namespace Game::Presentation::UI::Markers {

void BuildingMarker::ChangeStateTo(const std::string& state) {
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(state);
}

// Init hands over the time range before the timer starts. With no indicator set, the method
// returns early and _timerRunning keeps its value.
void BuildingMarker::SetTimeIndicator(System::DateTime startTime, System::DateTime endTime, bool isCountdown) {
    SharedWidgets::TimeIndicatorBehaviour* indicator = _timeIndicator.Get();
    if (indicator == nullptr) return;
    indicator->Init(Context(), startTime, endTime);
    indicator->StartTimer(isCountdown);
    _timerRunning = true;
}

void BuildingMarker::StopTimeIndicator() {
    if (SharedWidgets::TimeIndicatorBehaviour* indicator = _timeIndicator.Get()) indicator->StopTimer();
    _timerRunning = false;
}

// Only the first child is looked at, and its own flag is enough because the marker is already
// known to be active in the hierarchy. A marker without children counts as inactive.
bool BuildingMarker::IsActive() const {
    if (!SceneObject()->ActiveInHierarchy()) return false;
    const Engine::Transform* transform = Transform();
    return transform->ChildCount() > 0 && transform->GetChild(0)->SceneObject()->ActiveSelf();
}

bool BuildingMarker::IsNotificationActive() const {
    const SharedWidgets::GameNotificationBehaviour* badge = _gameNotification.Get();
    return badge != nullptr && badge->IsAnyNotificationActive();
}

bool BuildingMarker::IsNotificationMarkTypeNew() const {
    const SharedWidgets::GameNotificationBehaviour* badge = _gameNotification.Get();
    return badge != nullptr &&
           badge->GetCurrentMarkType() == SharedWidgets::GameNotificationBehaviour::GameNotificationMarkTypeEnum::NEW_MARK;
}

// Switches the holder and not the marker's own object, so the marker itself stays active while its
// content is hidden. SetActive is called only on a real change.
void BuildingMarker::ShowMarker(bool value) {
    if (Engine::UIRect* holder = _mainHolder.Get()) {
        if (holder->SceneObject()->ActiveSelf() != value) holder->SceneObject()->SetActive(value);
    }
}

// Reads the holder's own flag, so it can be true while a parent object is inactive.
bool BuildingMarker::IsMarkerShown() const {
    const Engine::UIRect* holder = _mainHolder.Get();
    return holder != nullptr && holder->SceneObject()->ActiveSelf();
}

void BuildingMarker::OnMarkerClicked() {
    MarkerBase<>::OnMarkerClicked();
    if (_parameters && _parameters->OnClick) {
        // Calls a local copy, because the callback may replace the parameters or destroy the
        // marker, and the function being run must survive that.
        const auto onClick = _parameters->OnClick;
        onClick();
    }
}

std::string BuildingMarker::StateName() const {
    const auto* states = _stateManager.Get();
    return states != nullptr ? states->CurrentStateName() : std::string();
}

void PassengerStationMarker::SetAutomatizationAmount(std::int32_t amount) {
    auto* holder = _moneyAmountHolder.Get();
    Engine::TextComponent* text = holder != nullptr ? holder->Text.Get() : nullptr;
    if (text != nullptr) text->SetText(::Utils::NumberExtensions::ToCV3Format(amount));
}

// ---- factory products

void FactoryProductsMarker::Init(const Game::Model::Identifiers::FactoryId& factoryId) {
    _factoryId = factoryId;
    // Registers once however often Init runs, so a later Init with another factory id only swaps
    // the id and redraws. Without a context the flag stays false and a later Init can still
    // register.
    if (!_subscribed && Context() != nullptr) {
        _subscribed = true;
        RegisterEvent<Game::Model::Factory::FactoryModelEvents::FactoryProductionCompletedEvent>(
            Quarrowe::Common::MakeHandler<&FactoryProductsMarker::OnProductionCompleted>(this));
        RegisterEvent<Game::Model::Factory::FactoryModelEvents::FactoryChangedEvent>(
            Quarrowe::Common::MakeHandler<&FactoryProductsMarker::OnFactoryChanged>(this));
    }
    Refresh();
}

void FactoryProductsMarker::OnDestroy() {
    if (!_subscribed || Context() == nullptr) return;
    _subscribed = false;
    // The handlers are built again from the same method and object as in Init; the two places must
    // stay in step for the removal to find them.
    UnregisterEvent<Game::Model::Factory::FactoryModelEvents::FactoryProductionCompletedEvent>(
        Quarrowe::Common::MakeHandler<&FactoryProductsMarker::OnProductionCompleted>(this));
    UnregisterEvent<Game::Model::Factory::FactoryModelEvents::FactoryChangedEvent>(
        Quarrowe::Common::MakeHandler<&FactoryProductsMarker::OnFactoryChanged>(this));
}

void FactoryProductsMarker::Refresh() {
    PresentationContext* context = Context();
    const auto* factories = context != nullptr ? context->Services().FactoryModel : nullptr;
    if (factories == nullptr || !_factoryId.HasValue()) return;
    const auto products = factories->GetFactoryMarkerData(_factoryId);
    const std::size_t n = products.size();
    // Indexed by the number of products, so the order matters: three products select states[3],
    // which is _count3State. With nine or more the state is left as it was.
    const std::string* states[] = {&_count0State, &_count1State, &_count2State, &_count3State, &_count4State,
                                   &_count5State, &_count6State, &_count7State, &_count8State};
    if (n <= 8) {
        if (auto* manager = _stateManager.Get()) manager->ChangeStateTo(*states[n]);
    }
    // A factory with more products than items shows those it has items for.
    for (std::size_t i = 0; i < n && i < _productItems.size(); ++i) {
        auto* item = _productItems[i].Get();
        if (item == nullptr) continue;
        const auto& [materialId, amount] = products[i];
        if (item->Image && context->HasAssets() && context->Services().Definitions != nullptr) {
            if (auto material = context->Services().Definitions->Find<::Definitions::MaterialDefinition>(materialId.Id()))
                context->Assets().LoadSprite(item->Image.Get(), material->SpriteId, false);
        }
        // An item without sub-components shows only its image.
        if (item->SubComponents.empty()) continue;
        auto& amountPart = item->SubComponents.front();
        // A single unit shows no number: an amount of 1 hides the holder, 2 shows it. The text is
        // set in both cases.
        if (auto* holder = amountPart.MainHolder.Get()) holder->SceneObject()->SetActive(amount >= 2);
        if (amountPart.Text) amountPart.Text->SetText(::Utils::NumberExtensions::ToCV3Format(amount));
    }
    // Counts products and not units, and is not limited by the number of items: two products with
    // amounts 5 and 3 give 2.
    _activeProductToClaimAmount = static_cast<std::int32_t>(n);
}

std::string FactoryProductsMarker::StateName() const {
    const auto* states = _stateManager.Get();
    return states != nullptr ? states->CurrentStateName() : std::string();
}

// ---- industrial zone slot

void IndustrialZoneSlotMarker::Init(ParametersPtr markerParameters) {
    _markerParameters = markerParameters;
    // Null parameters keep the previous slot parameters, which are then applied again. Parameters
    // of another kind set them to null, and Init ends on the next line.
    if (markerParameters) _slotParameters = std::dynamic_pointer_cast<IndustrialZoneSlotMarkerParameters>(markerParameters);
    if (_slotParameters == nullptr) return;
    if (auto* products = _factoryProductsMarker.Get()) products->Init(_slotParameters->FactoryId);
    if (auto* badge = _gameNotification.Get()) badge->SetUniqueIds({_slotParameters->FactoryId.ToString()});
    // Tutorial steps point at the marker of a given factory by the factory's id.
    if (auto* element = SceneObject()->GetComponentInChildren<Tutorial::TutorialElement>(true))
        element->ReName(_slotParameters->FactoryId.ToString());
}

void IndustrialZoneSlotMarker::ShowMarker(bool value) {
    BuildingMarker::ShowMarker(value);
    // The products sit at the offset position while the main marker is shown and move to the
    // centre when it is hidden. This runs on each call, even if the holder was already in the
    // wanted state.
    if (auto* positions = _stateManagerProductPosition.Get())
        positions->ChangeStateTo(value ? _offsetPositionState : _centerPositionState);
}

void IndustrialZoneSlotMarker::OnMarkerClicked() {
    // Calls the base directly and bypasses BuildingMarker's version, which would run
    // _parameters->OnClick; this kind's callback is in _slotParameters. A missing callback throws
    // here, while a building marker ignores it.
    MarkerBase<>::OnMarkerClicked();
    if (_slotParameters == nullptr || !_slotParameters->OnClickCallback) throw System::NullReferenceException();
    const auto onClick = _slotParameters->OnClickCallback;
    onClick();
}

} // namespace Game::Presentation::UI::Markers
