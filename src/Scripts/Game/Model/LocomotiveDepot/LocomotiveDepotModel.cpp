/*
 * Runs the depot's upgrade cycle on the saved level and finish time, and keeps the definition rows
 * of the current and next level cached beside them. BeginUpgrade sets the finish time, the timer
 * callback announces the end, and LevelUpBuilding applies the level once it is claimed. The cached
 * rows must change together with the saved level, because rails, regeneration rate and upgrade
 * checks read the rows and not the table. The timer is rebuilt from the saved finish time, so a
 * running upgrade carries on after loading.
 */
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotModel.h"

#include <limits>

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotEvents.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Model/Trainyard/UpgradeTimer.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingEvents.h"

namespace Game::Model::LocomotiveDepot {

QUARROWE_BACKEND_JSON_DEFINE(LocomotiveDepotSessionData, Level, UpgradeFinishedAt)

using ::Definitions::LocomotiveDepotLevelDefinition;

namespace {

constexpr std::string_view LogTag = "LocomotiveDepotModel";

// Both the zero date and the Unix epoch mean that no upgrade is set. Without the second test,
// 1970-01-01 would count as a finish time long past and CanFinishUpgrade would return true.
bool IsNoUpgradeTime(System::DateTime time) {
    return time.Ticks() == 0 || time == System::DateTime(1970, 1, 1, 0, 0, 0, System::DateTimeKind::Utc);
}

} // namespace

void LocomotiveDepotModel::Init() {
    // Every model starts from default data when the player's data has no block: without a level
    // row the depot has no rails and regenerates nothing.
    _levelDefinition = Context()->RequireDefinitions().Find<LocomotiveDepotLevelDefinition>(Data().Level);
}

void LocomotiveDepotModel::PostInit() {
    _warehouseModel = Context()->GetReadOnly<Warehouse::IWarehouseModel>();
    RefreshNextLevel();
    RefreshUpgradeTimer();
}

void LocomotiveDepotModel::Dispose() {
    // The scheduler may be absent or already disposed when the model goes away. Otherwise the
    // callback has to be removed, since it is bound to this object and must not run after it is
    // gone.
    if (auto* scheduler = ApplicationScheduler(); scheduler != nullptr && !scheduler->IsDisposed())
        scheduler->Unschedule(System::Delegate<void()>::Bind<&LocomotiveDepotModel::OnUpgradeTimer>(this));
}

std::int32_t LocomotiveDepotModel::RegeneratedDurabilityPerHour() const {
    return _levelDefinition ? _levelDefinition->RegeneratedDurabilityPerHour : 0;
}

float LocomotiveDepotModel::GetSecondsToGenerateOneDurability() const {
    // Infinity stands for "never", so callers must handle it before using the value as a finite
    // duration.
    return _levelDefinition ? _levelDefinition->GetSecondsToGenerateOneDurability()
                            : std::numeric_limits<float>::infinity();
}

std::shared_ptr<const LocomotiveDepotLevelDefinition> LocomotiveDepotModel::GetNextLevelDefinition() const {
    // Reads the table again with Get, which throws when the row is missing, whereas
    // RefreshNextLevel uses Find and leaves the cached row empty.
    return Context()->RequireDefinitions().Get<LocomotiveDepotLevelDefinition>(
        ValueObjects::Detail::WrappingAdd(Data().Level, 1));
}

void LocomotiveDepotModel::RefreshNextLevel() {
    _nextLevelDefinition = Context()->RequireDefinitions().Find<LocomotiveDepotLevelDefinition>(
        ValueObjects::Detail::WrappingAdd(Data().Level, 1));
}

bool LocomotiveDepotModel::CanUpgrade() const {
    if (!_nextLevelDefinition) return false;
    if (_warehouseModel == nullptr) throw System::NullReferenceException();
    if (!_warehouseModel->HasEnough(*_nextLevelDefinition->UpgradePrice().Items())) return false;
    return Context()->Require<RollingStock::IRollingStockEraModel>().VisitedEraYear(
        _nextLevelDefinition->RequiredEraYear());
}

// The strict comparison pairs with "<=" in CanFinishUpgrade: at the exact finish time the upgrade
// is no longer running and can already be claimed.
bool LocomotiveDepotModel::IsUpgrading() const { return Data().UpgradeFinishedAt > Context()->ServerTime(); }

bool LocomotiveDepotModel::CanFinishUpgrade() const {
    const System::DateTime end = Data().UpgradeFinishedAt;
    return !IsNoUpgradeTime(end) && end <= Context()->ServerTime();
}

void LocomotiveDepotModel::FinishUpgrade() {
    // Goes through the command and not straight to LevelUpBuilding, so that the locomotives'
    // durability is settled around the level change.
    Context()->CommandProcessor().Process(Trainyard::LocomotiveDepotFinishUpgradeInput{});
}

void LocomotiveDepotModel::BeginUpgrade() {
    if (!_nextLevelDefinition) {
        Log::Error("LocomotiveDepotModel.BeginUpgrade: NextLevelDefinition is null", LogTag);
        return;
    }
    // Counted in seconds from server time: a duration of 3600 begun at 12:00 finishes at 13:00.
    Data().UpgradeFinishedAt = Context()->ServerTime().AddSeconds(_nextLevelDefinition->UpgradeDuration);
    TriggerEvent(Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeStartedEvent{
        Trainyard::TrainYardBuildingIds::LocomotiveDepot});
    RefreshUpgradeTimer();
}

void LocomotiveDepotModel::SpeedUpUpgrade() {
    // Setting the end to now makes IsUpgrading false and CanFinishUpgrade true, while the level
    // stays the same until it is claimed.
    Data().UpgradeFinishedAt = Context()->ServerTime();
    OnUpgradeTimer();
}

// Does not check that the upgrade time has passed; it relies on the caller for that.
void LocomotiveDepotModel::LevelUpBuilding() {
    if (!_nextLevelDefinition) {
        Log::Error("LocomotiveDepotModel.LevelUpBuilding: NextLevelDefinition is null", LogTag);
        return;
    }
    _levelDefinition = _nextLevelDefinition;
    Data().Level = _levelDefinition->Level;
    // Clearing the finish time makes CanFinishUpgrade false again after the claim.
    Data().UpgradeFinishedAt = System::DateTime();
    // Must follow the change of Data().Level, from which the next row is looked up: going from
    // level 3 to 4, it now fetches row 5. The event comes last so that listeners see both rows
    // updated.
    RefreshNextLevel();
    TriggerEvent(LocomotiveDepotEvents::LocomotiveDepotUpgradedEvent{_levelDefinition});
}

void LocomotiveDepotModel::RefreshUpgradeTimer() {
    Trainyard::UpgradeTimer::Refresh(ApplicationScheduler(), Context(),
                                     System::Delegate<void()>::Bind<&LocomotiveDepotModel::OnUpgradeTimer>(this),
                                     Data().UpgradeFinishedAt);
}

// Reached from the timer and directly from SpeedUpUpgrade, so both ways of ending an upgrade raise
// the same event.
void LocomotiveDepotModel::OnUpgradeTimer() {
    TriggerEvent(LocomotiveDepotEvents::LocomotiveDepotUpgradeEndEvent{});
    RefreshUpgradeTimer();
}

} // namespace Game::Model::LocomotiveDepot
