#include "Scripts/Game/Presentation/UI/Markers/Buildings/BuildingMarkers.h"

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/TextComponent.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Markers {

void BuildingMarker::ChangeStateTo(const std::string& state) {
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(state);
}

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

void BuildingMarker::ShowMarker(bool value) {
    if (Engine::UIRect* holder = _mainHolder.Get()) {
        if (holder->SceneObject()->ActiveSelf() != value) holder->SceneObject()->SetActive(value);
    }
}

bool BuildingMarker::IsMarkerShown() const {
    const Engine::UIRect* holder = _mainHolder.Get();
    return holder != nullptr && holder->SceneObject()->ActiveSelf();
}

void BuildingMarker::OnMarkerClicked() {
    MarkerBase<>::OnMarkerClicked();
    if (_parameters && _parameters->OnClick) {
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

} // namespace Game::Presentation::UI::Markers
