#include "Scripts/Game/Presentation/Trainyard/Buildings/Base/BuildingBaseBehaviour.h"

#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Model/Trainyard/IUpgradableBuildingModel.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/VisualUpgradeManager.h"

namespace Game::Presentation::Trainyard::Buildings {

// Construction visuals stay until the upgraded event removes them.
constexpr float KeepConstruction = -1.0F;

PresentationServices* BuildingBaseBehaviour::Services() const {
    PresentationContext* context = Context();
    return context != nullptr ? &context->Services() : nullptr;
}

void BuildingBaseBehaviour::Awake() { BuildingId = Game::Model::Identifiers::TrainYardBuildingId(BuildingIdRaw); }

void BuildingBaseBehaviour::Start() {
    if (Context() == nullptr) return;
    RegisterEvent<&BuildingBaseBehaviour::OnUpgradeStarted>();
    RefreshVisual();
    Schedule(Callback<&BuildingBaseBehaviour::CheckUpgradeChange>(), 0.0, CheckPeriodSeconds());
}

void BuildingBaseBehaviour::OnDestroy() {
    if (Context() == nullptr) return;
    UnregisterEvent<&BuildingBaseBehaviour::OnUpgradeStarted>();
    Unschedule(Callback<&BuildingBaseBehaviour::CheckUpgradeChange>());
}

void BuildingBaseBehaviour::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && _isTimerActive) SetupTimer();
}

void BuildingBaseBehaviour::OnPointerClick(const Engine::PointerEventData& eventData) {
    const PresentationServices* services = Services();
    if (services == nullptr || services->InputManager == nullptr || services->NewPopups == nullptr) return;
    if (!services->InputManager->IsWorldObjectSelectable(eventData)) return;
    if (services->NewPopups->Peek() != nullptr) return;
    ClickOnBuilding();
}

Engine::Vector3 BuildingBaseBehaviour::MarkerOffset() const {
    const Engine::Transform* origin = _markerOrigin.Get();
    return origin != nullptr ? origin->LocalPosition() : _defaultMarkerOrigin;
}

std::string BuildingBaseBehaviour::GetMarkerState() const {
    const Game::Model::Trainyard::IUpgradableBuildingModel* model = UpgradeModel();
    if (model == nullptr) return MarkersUtils::BuildingNotBuilded;
    if (model->IsUpgrading()) return MarkersUtils::BuildBuildingTimer;
    if (model->CanFinishUpgrade()) return MarkersUtils::BuildingClaimUpgrade;
    if (model->LevelDefinition().Level > 0) return MarkersUtils::BuildingDefault;
    return MarkersUtils::BuildingNotBuilded;
}

void BuildingBaseBehaviour::RefreshVisual() {
    const Game::Model::Trainyard::IUpgradableBuildingModel* model = UpgradeModel();
    if (model == nullptr) return;
    const bool upgrading = model->IsUpgrading();
    if (!upgrading && !model->CanFinishUpgrade()) return;
    if (upgrading) SetupTimer();
    SpawnConstruction();
}

void BuildingBaseBehaviour::CheckUpgradeChange() {
    const Game::Model::Trainyard::IUpgradableBuildingModel* model = UpgradeModel();
    if (model == nullptr) return;
    const std::string state = GetMarkerState();
    if (state == _lastMarkerState) return;
    if (state == MarkersUtils::BuildingClaimUpgrade && !_sentUpgradeCompletedEvent) {
        _sentUpgradeCompletedEvent = true;
        TriggerEvent(BuildingEvents::BuildingUpgradeTimeCompletedEvent{BuildingId});
        EndTimer();
    }
    _lastMarkerState = state;
}

void BuildingBaseBehaviour::OnUpgradeStarted(const BuildingEvents::BuildingUpgradeStartedEvent& e) {
    if (e.BuildingId != BuildingId) return;
    SetupTimer();
    SpawnConstruction();
}

void BuildingBaseBehaviour::OnUpgraded() {
    PresentationContext* context = Context();
    auto* upgrades = context != nullptr ? context->GetManager<Managers::VisualUpgradeManager>() : nullptr;
    if (upgrades != nullptr) upgrades->DespawnVisualUpgradeElements(Transform(), false);
}

void BuildingBaseBehaviour::SpawnConstruction() {
    PresentationContext* context = Context();
    auto* upgrades = context != nullptr ? context->GetManager<Managers::VisualUpgradeManager>() : nullptr;
    if (upgrades != nullptr) upgrades->SpawnVisualUpgradeElements(Transform(), KeepConstruction);
}

} // namespace Game::Presentation::Trainyard::Buildings
