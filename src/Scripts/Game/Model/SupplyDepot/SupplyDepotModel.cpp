/*
 * Keeps the depot's stored state and two cached definition rows, the current level and the next,
 * in step. SetLevel fills both rows, and the other methods read a null next row as the last level
 * or a locked depot. An upgrade runs from BeginUpgrade, which stores the end time, through
 * TriggerUpgradeEnded to LevelUpBuilding, which alone moves an unlocked depot up a level. A change
 * to the end time that should alter the schedule has to be followed by RefreshUpdateEndScheduler.
 */
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotModel.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotCommands.h"
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotEvents.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Model/Trainyard/UpgradeTimer.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingEvents.h"
#include "System/String.h"

namespace Game::Model::SupplyDepot {

using ::Definitions::SupplyDepotLevelDefinition;
using ::Definitions::SupplyDepotLevelDefinitionExtension;

namespace {

constexpr std::string_view LogTag = "SupplyDepotModel";

// Both empty values lie before any current server time, so without this test an idle depot would
// count as a finished upgrade.
bool IsNoUpgradeTime(System::DateTime time) {
    return time.Ticks() == 0 || time == System::DateTime(1970, 1, 1, 0, 0, 0, System::DateTimeKind::Utc);
}

} // namespace

void SupplyDepotModel::Init() { SetLevel(Data().LevelDefinitionId); }

void SupplyDepotModel::PostInit() { RefreshUpdateEndScheduler(); }

void SupplyDepotModel::Dispose() {
    // The scheduled delegate is bound to this model and must not outlive it. The scheduler may be
    // absent or already disposed by then.
    if (auto* scheduler = ApplicationScheduler(); scheduler != nullptr && !scheduler->IsDisposed()) {
        scheduler->Unschedule(System::Delegate<void()>::Bind<&SupplyDepotModel::TriggerUpgradeEnded>(this));
    }
}

void SupplyDepotModel::SetLevel(const Identifiers::SupplyDepotLevelId& supplyDepotLevelId) {
    // A locked depot has no level id; both cached rows then stay as they were, which is null after
    // construction.
    if (!supplyDepotLevelId) return;
    auto& definitions = Context()->RequireDefinitions();
    _levelDefinition = definitions.Get<SupplyDepotLevelDefinition>(supplyDepotLevelId.Id());
    // Reads the depot from the stored data, so Definition must be set before this call. At level 2
    // it looks for level 3.
    _nextLevelDefinition = SupplyDepotLevelDefinitionExtension::GetSupplyDepotLevelDefinition(
        definitions, Data().Definition, ValueObjects::Detail::WrappingAdd(_levelDefinition->Level, 1));
}

bool SupplyDepotModel::CanFinishUpgrade() const {
    const System::DateTime end = Data().UpgradeFinishedAt;
    // The end moment itself counts as finished: with an end of 12:00:00, IsUpgrading turns false
    // and this turns true at exactly 12:00:00.
    return !IsNoUpgradeTime(end) && end <= Context()->ServerTime();
}

bool SupplyDepotModel::IsUpgrading() const { return Data().UpgradeFinishedAt > Context()->ServerTime(); }

bool SupplyDepotModel::CanUpgrade() const {
    if (!_nextLevelDefinition) return false;
    const auto& items = _nextLevelDefinition->UpgradePrice().Items();
    // A price without an item list needs no materials, which leaves only the era year to decide.
    if (items && !GameModelExtensions::HasEnoughMaterials(*Context(), *items)) return false;
    return Context()->Require<RollingStock::IRollingStockEraModel>().VisitedEraYear(
        _nextLevelDefinition->RequiredEraYear());
}

// Goes through the command instead of calling LevelUpBuilding directly, so the claim also yields
// the command's server output.
void SupplyDepotModel::FinishUpgrade() { Context()->CommandProcessor().Process(SupplyDepotFinishUpgradeInput{}); }

void SupplyDepotModel::Unlock() {
    auto& definitions = Context()->RequireDefinitions();
    const auto first = SupplyDepotLevelDefinitionExtension::GetFirstSupplyDepotLevelDefinition(definitions);
    if (!first) {
        Log::Error("Cant unlock supply depot: the level table is empty", LogTag);
        return;
    }
    const auto depot = definitions.Get<::Definitions::SupplyDepotDefinition>(first->SupplyDepotIdRaw);
    SupplyDepotSessionData fresh;
    fresh.Definition = depot->Id();
    fresh.LevelDefinitionId = first->Id();
    // Replaces the whole block, including any end time, and must precede SetLevel, which takes the
    // depot from it.
    Data() = fresh;
    SetLevel(Data().LevelDefinitionId);
}

void SupplyDepotModel::BeginUpgrade() {
    if (!_nextLevelDefinition) {
        Log::Error(System::String::Format("Cant upgrade supply depot to next level {0}",
                                          Data().LevelDefinitionId ? Data().LevelDefinitionId.Id() : std::string()),
                   LogTag);
        return;
    }
    // A duration of 3600 started at 10:00:00 server time ends at 11:00:00.
    Data().UpgradeFinishedAt = Context()->ServerTime().AddSeconds(_nextLevelDefinition->UpgradeDuration);
    TriggerEvent(Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeStartedEvent{
        Trainyard::TrainYardBuildingIds::SupplyDepot});
    RefreshUpdateEndScheduler();
}

void SupplyDepotModel::SpeedUpUpgrade() {
    // An end equal to the current server time makes the level claimable at once.
    Data().UpgradeFinishedAt = Context()->ServerTime();
    TriggerUpgradeEnded();
}

// Reached from the scheduler when the time is up and directly from SpeedUpUpgrade; the level does
// not change here.
void SupplyDepotModel::TriggerUpgradeEnded() {
    TriggerEvent(SupplyDepotEvents::SupplyDepotUpgradeEndEvent{});
    RefreshUpdateEndScheduler();
}

void SupplyDepotModel::LevelUpBuilding() {
    if (!_nextLevelDefinition) {
        Log::Error("Cant level up supply depot: there is no next level", LogTag);
        return;
    }
    // Moves both cached rows first, so the id stored next comes from the new current row: from
    // level 2, the current row becomes 3 and the next 4.
    SetLevel(_nextLevelDefinition->Id());
    Data().LevelDefinitionId = _levelDefinition->Id();
    // With the old end time kept, CanFinishUpgrade would stay true for a level whose upgrade was
    // never started.
    Data().UpgradeFinishedAt = System::DateTime();
    TriggerEvent(SupplyDepotEvents::SupplyDepotChangedEvent{});
    TriggerEvent(SupplyDepotEvents::SupplyDepotUpgradedEvent{});
}

void SupplyDepotModel::RefreshUpdateEndScheduler() {
    Trainyard::UpgradeTimer::Refresh(ApplicationScheduler(), Context(),
                                     System::Delegate<void()>::Bind<&SupplyDepotModel::TriggerUpgradeEnded>(this),
                                     Data().UpgradeFinishedAt);
}

} // namespace Game::Model::SupplyDepot
