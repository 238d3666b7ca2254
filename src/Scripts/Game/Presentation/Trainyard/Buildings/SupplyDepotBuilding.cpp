/*
 * Shows the supply depot's upgrade cycle on its marker together with a countdown to the next
 * collection of a cargo automation line. Unlike the other buildings here, the marker may be
 * created late, because it waits for the depot to have a level definition. The periodic check
 * finds the closest line, decides on visibility, then chooses one state, upgrades first. The flag
 * _isLineTimerActive tells whether the countdown has already been given to the marker.
 */
#include "Scripts/Game/Presentation/Trainyard/Buildings/SupplyDepotBuilding.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/CargoAutomation/ICargoAutomationLineModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotModel.h"
#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"

namespace Game::Presentation::Trainyard::Buildings {

namespace {

// Passes null through at both steps, so callers need to test just the result, not the services or
// the game model.
const Game::Model::SupplyDepot::ISupplyDepotModel* Depot(const PresentationServices* services) {
    const auto* models = services != nullptr ? services->GameModel : nullptr;
    return models != nullptr ? models->GetReadOnly<Game::Model::SupplyDepot::ISupplyDepotModel>() : nullptr;
}

const Game::Model::CargoAutomation::ICargoAutomationLineModel* Lines(const PresentationServices* services) {
    const auto* models = services != nullptr ? services->GameModel : nullptr;
    return models != nullptr ? models->GetReadOnly<Game::Model::CargoAutomation::ICargoAutomationLineModel>() : nullptr;
}

} // namespace

void SupplyDepotBuilding::Start() {
    BuildingBaseBehaviour::Start();
    if (Context() == nullptr) return;
    RegisterEvent<&SupplyDepotBuilding::OnBuildingUpgraded>();
    RegisterEvent<&SupplyDepotBuilding::OnSupplyDepotChanged>();
}

void SupplyDepotBuilding::OnDestroy() {
    if (Context() != nullptr) {
        UnregisterEvent<&SupplyDepotBuilding::OnBuildingUpgraded>();
        UnregisterEvent<&SupplyDepotBuilding::OnSupplyDepotChanged>();
    }
    BuildingBaseBehaviour::OnDestroy();
}

UI::Markers::BuildingMarker* SupplyDepotBuilding::CreateMarker() {
    if (_marker.Get() != nullptr) return _marker.Get();
    const auto* depot = Depot(Services());
    // With no level definition there is no marker yet; OnSupplyDepotChanged tries again when the
    // depot changes.
    if (depot == nullptr || depot->LevelDefinition() == nullptr) return nullptr;
    return CreateMarkerOf<UI::Markers::SupplyDepotMarker, UI::Markers::SupplyDepotMarkerParameters>();
}

void SupplyDepotBuilding::OnSupplyDepotChanged(const Game::Model::SupplyDepot::SupplyDepotEvents::SupplyDepotChangedEvent&) {
    // An existing marker is left alone, so this handler matters only while creation at the start
    // gave nothing.
    if (_marker.Get() == nullptr) _marker = Engine::Ref<UI::Markers::BuildingMarker>(CreateMarker());
}

const Game::Model::CargoAutomation::CargoAutomationLineData* SupplyDepotBuilding::GetClosestAutomationLine() const {
    const PresentationServices* services = Services();
    const auto* lines = Lines(services);
    // The services pointer can be used here without its own test, because lines would be null if
    // it were.
    if (lines == nullptr || !services->ServerTime) return nullptr;
    const System::DateTime now = services->ServerTime();
    const Game::Model::CargoAutomation::CargoAutomationLineData* closest = nullptr;
    for (const auto& line : lines->GetData().CargoAutomationLines) {
        // Takes the active line with the earliest collection time still ahead. At 12:00, lines due
        // at 11:59, 12:05 and 12:03 give the 12:03 one, and a line due at exactly 12:00 is passed
        // over. On a tie the first one found stays. The result points at the model's own entry,
        // not at a copy, and is null when no line qualifies.
        if (!line.IsActive() || !(line.NextCollectAvailableAt > now)) continue;
        if (closest == nullptr || line.NextCollectAvailableAt < closest->NextCollectAvailableAt) closest = &line;
    }
    return closest;
}

void SupplyDepotBuilding::CheckUpgradeChange() {
    UI::Markers::BuildingMarker* marker = _marker.Get();
    const PresentationServices* services = Services();
    const auto* depot = Depot(services);
    if (marker == nullptr || depot == nullptr) return;
    const auto* closest = GetClosestAutomationLine();
    const bool upgrading = depot->IsUpgrading();
    const bool canFinish = depot->CanFinishUpgrade();
    bool anyUncollected = false;
    if (const auto* lines = Lines(services)) {
        Game::Model::CargoAutomation::CargoAutomationLines all;
        // The model's query takes a list of pointers, so one is built that covers all lines,
        // active or not.
        for (const auto& line : lines->GetData().CargoAutomationLines) all.push_back(&line);
        anyUncollected = lines->HasAnyUncollectedIncome(all);
    }
    // A running line alone is enough to show the marker, but not while some line has uncollected
    // income. For example, a line due in 3 minutes shows the countdown, and the same line with
    // income waiting elsewhere hides the marker unless a badge or an upgrade keeps it up.
    if (!marker->IsNotificationActive() && !upgrading && !canFinish && (closest == nullptr || anyUncollected)) {
        marker->ShowMarker(false);
        HideOffscreenBuildingUpgradeIndicator();
        HideOffscreenNewIndicator();
        return;
    }
    marker->ShowMarker(true);
    std::string state;
    if (upgrading) state = MarkersUtils::BuildBuildingTimer;
    else if (canFinish) state = MarkersUtils::BuildingClaimUpgrade;
    else if (closest != nullptr) state = _lineCountdownState;
    else if (depot->LevelDefinition() != nullptr && depot->LevelDefinition()->Level > 0) state = MarkersUtils::BuildingDefault;
    else state = MarkersUtils::BuildingNotBuilded;
    if (state != _lineCountdownState) {
        // Leaving the countdown stops it first, so that the state applied next does not inherit
        // its time range.
        if (_isLineTimerActive) {
            marker->StopTimeIndicator();
            _isLineTimerActive = false;
        }
        ApplyMarkerState(state);
        CheckNewIndicator();
        return;
    }
    // Once the countdown is running, further checks leave the marker untouched instead of setting
    // the same state and range again.
    if (_isLineTimerActive) return;
    _lastMarkerState = state;
    marker->ChangeStateTo(state);
    // The countdown state is assigned only in the branch where a closest line was found, which is
    // why the pointer can be dereferenced.
    SetupLineTimer(*closest);
}

void SupplyDepotBuilding::SetupLineTimer(const Game::Model::CargoAutomation::CargoAutomationLineData& line) {
    const PresentationServices* services = Services();
    auto* definitions = services != nullptr ? services->Definitions : nullptr;
    const auto definition =
        definitions != nullptr ? definitions->Find<::Definitions::CargoAutomationLineDefinition>(line.DefinitionId.Id()) : nullptr;
    // The range is worked back from the collection time: 300 seconds of travel and a collection at
    // 12:05 give a range from 12:00 to 12:05. If the definition is not found, travel is 0 and the
    // range starts and ends at the same moment.
    const double travel = definition != nullptr ? static_cast<double>(definition->TravelTime) : 0.0;
    if (UI::Markers::BuildingMarker* marker = _marker.Get())
        marker->SetTimeIndicator(line.NextCollectAvailableAt.AddSeconds(-travel), line.NextCollectAvailableAt, true);
    _isLineTimerActive = true;
}

const Game::Model::Trainyard::IUpgradableBuildingModel* SupplyDepotBuilding::UpgradeModel() const {
    const PresentationServices* services = Services();
    return services != nullptr ? services->SupplyDepotBuilding : nullptr;
}

void SupplyDepotBuilding::ClickOnBuilding() {
    // Reset ahead of the lookup below, so it happens even if the popup manager is absent or of
    // another type.
    _sentUpgradeCompletedEvent = false;
    const PresentationServices* services = Services();
    // Only the game's own routing knows the depot's routine.
    auto* routines = services != nullptr ? dynamic_cast<Managers::AutoPopupManager*>(services->AutoPopupManager) : nullptr;
    if (routines != nullptr) routines->OpenSupplyDepotPopup();
}

} // namespace Game::Presentation::Trainyard::Buildings
