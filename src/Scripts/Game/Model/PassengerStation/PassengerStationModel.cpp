/*
 * Turns elapsed server time into waiting passengers, assigns trains to unload rails and moves the
 * station through its levels. Init finds the level row and starts the supply entry; PostInit needs
 * that row to find the next one, so it must run second. A supply pass computes what the time since
 * PassengersRegeneratedAt has earned and hands the number to the command processor. An upgrade
 * goes from BeginUpgrade, through the timer or SpeedUpUpgrade, to LevelUpBuilding, with
 * UpgradeFinishedAt as the state they share.
 */
#include "Scripts/Game/Model/PassengerStation/PassengerStationModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationCommands.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationEvents.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Model/Trainyard/UpgradeTimer.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingEvents.h"
#include "Scripts/Utils/MathfExtensions.h"
#include "System/Convert.h"
#include "System/NumberFormat.h"

namespace Game::Model::PassengerStation {

using ::Definitions::PassengerStationLevelDefinition;
using namespace Identifiers;

namespace {

constexpr std::string_view LogTag = "PassengerStationModel";

// Both forms of "none" must be caught: testing for zero ticks alone would make 1970-01-01 look to
// CanFinishUpgrade like an upgrade that ended long ago.
bool IsNoUpgradeTime(System::DateTime time) {
    return time.Ticks() == 0 || time == System::DateTime(1970, 1, 1, 0, 0, 0, System::DateTimeKind::Utc);
}

// Whole seconds from one time to another, the fraction cut off, kept within 32 bits.
std::int64_t WholeSeconds(System::DateTime from, System::DateTime to) {
    // Integer division cuts toward zero, so 2.9 seconds give 2 and -2.9 give -2. A clock still at
    // zero ticks lies over 60 billion seconds back; the clamp makes that 2147483647, so the cast
    // in WholeSecondsSinceRegeneration loses nothing.
    const std::int64_t seconds = (to - from).Ticks() / System::TimeSpan::TicksPerSecond;
    return std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max());
}

} // namespace

void PassengerStationModel::Init() {
    // An unset level id is looked up as 0. Without a row, capacity and rail limit read 0, so the
    // station counts as full and the passes add nobody.
    _levelDefinition = Context()->RequireDefinitions().Find<PassengerStationLevelDefinition>(
        Data().LevelDefinitionId ? Data().LevelDefinitionId.Id() : 0);
    if (auto* scheduler = ApplicationScheduler()) {
        scheduler->Schedule(System::Delegate<void()>::Bind<&PassengerStationModel::UpdatePassengers>(this), 1.0, 1.0);
    }
}

void PassengerStationModel::PostInit() {
    if (_levelDefinition) {
        // Rows are found by level number: at level 3 this asks for 4. If there is none,
        // _nextLevelDefinition stays null and CanUpgrade answers false.
        _nextLevelDefinition = Context()->RequireDefinitions().Find<PassengerStationLevelDefinition>(
            ValueObjects::Detail::WrappingAdd(_levelDefinition->Level, 1));
    }
    RefreshUpgradeTimer();
}

void PassengerStationModel::Dispose() {
    // The entries are bound to this object, so they must be gone before it is. They are named by
    // delegates built again from the same method and object.
    if (auto* scheduler = ApplicationScheduler(); scheduler != nullptr && !scheduler->IsDisposed()) {
        scheduler->Unschedule(System::Delegate<void()>::Bind<&PassengerStationModel::UpdatePassengers>(this));
        scheduler->Unschedule(System::Delegate<void()>::Bind<&PassengerStationModel::OnUpgradeTimer>(this));
    }
}

int PassengerStationModel::GetMaxAvailablePassengerRails() const {
    return _levelDefinition ? _levelDefinition->UnloadRailsCount : 0;
}

bool PassengerStationModel::CreatePassengerRail(const std::string& railId) {
    for (const auto& rail : Data().Rails) {
        if (rail->Id && rail->Id.Id() == railId) return false;
    }
    auto rail = std::make_shared<PassengerStationRailData>();
    rail->Id = RailId(railId);
    rail->AvailableFrom = System::DateTime();
    Data().Rails.push_back(std::move(rail));
    return true;
}

std::optional<RailId> PassengerStationModel::GetPassengerRail(const std::string& railId) const {
    for (const auto& rail : Data().Rails) {
        if (rail->Id && rail->Id.Id() == railId) return rail->Id;
    }
    return std::nullopt;
}

std::shared_ptr<PassengerStationRailData> PassengerStationModel::GetPassengerRailDataByReferenceId(
    const PassengerTrainReferenceId& reference) const {
    for (const auto& rail : Data().Rails) {
        if (rail->Train && rail->Train->PassengerTrainReference == reference) return rail;
    }
    return nullptr;
}

std::optional<RailId> PassengerStationModel::GetPassengerRailIdByReference(
    const PassengerTrainReferenceId& reference) const {
    if (const auto rail = GetPassengerRailDataByReferenceId(reference)) return rail->Id;
    return std::nullopt;
}

std::shared_ptr<const PassengerStationRailData> PassengerStationModel::GetPassengerRailDataById(
    const RailId& railId) const {
    for (const auto& rail : Data().Rails) {
        if (rail->Id == railId) return rail;
    }
    return nullptr;
}

std::int32_t PassengerStationModel::GetTotalPassengersCapacity() const {
    return _levelDefinition ? _levelDefinition->Capacity : 0;
}

std::int32_t PassengerStationModel::GetCurrentPassengers() const {
    const auto* warehouse = Context()->GetReadOnly<Warehouse::IWarehouseModel>();
    return warehouse != nullptr ? warehouse->GetAmount(Warehouse::MaterialIds::Passenger) : 0;
}

std::int32_t PassengerStationModel::GetTotalManipulationTimeWithTrain(std::int32_t passengersCount) const {
    const float rate = static_cast<float>(_levelDefinition ? _levelDefinition->UnloadedPassengersPer100Seconds : 0);
    // Dividing as floats keeps the fraction: 45 passengers at 30 per 100 seconds give 1.5 * 100 =
    // 150 seconds, where integer division would give 100.
    const float seconds = static_cast<float>(passengersCount) / rate * 100.0f;
    return System::Convert::RoundToInt32(seconds);
}

// Train and AvailableFrom change together, here and in ReleaseRail; the far date keeps a held rail
// from looking available by its time. An unknown rail id changes nothing.
void PassengerStationModel::SetPassengerTrainToRail(const PassengerTrainReferenceId& reference, const RailId& railId) {
    for (const auto& rail : Data().Rails) {
        if (rail->Id != railId) continue;
        const System::DateTime epoch(1970, 1, 1, 0, 0, 0, System::DateTimeKind::Utc);
        rail->Train = PassengerTrainRailData{reference, epoch, epoch};
        rail->AvailableFrom = System::DateTime(2999, 12, 31, 0, 0, 0, System::DateTimeKind::Utc);
        return;
    }
}

void PassengerStationModel::ReleaseRail(const RailId& railId) {
    for (const auto& rail : Data().Rails) {
        if (rail->Id != railId) continue;
        rail->Train.reset();
        rail->AvailableFrom = Context()->ServerTime();
        return;
    }
}

// Automation can use more than the city supplies: 500 supplied and 620 used give -120. Callers
// that divide by the result test for zero first.
std::int32_t PassengerStationModel::GetPassengerRegenerationPerHour(bool subtractAutomationPassengers) const {
    const auto* city = Context()->GetReadOnly<RollingStock::ICityPassengerSupply>();
    std::int32_t supply = city != nullptr ? city->GetCurrentPassengersPerHour() : 0;
    if (subtractAutomationPassengers) {
        if (const auto* automation = Context()->GetReadOnly<RollingStock::IPassengerAutomationUpkeep>()) {
            supply = ValueObjects::Detail::WrappingSubtract(supply, automation->UsedPassengersAmount());
        }
    }
    return supply;
}

std::int32_t PassengerStationModel::WholeSecondsSinceRegeneration() const {
    return static_cast<std::int32_t>(WholeSeconds(Data().PassengersRegeneratedAt, Context()->ServerTime()));
}

std::int32_t PassengerStationModel::GetTimeUntilNextPassengerRegeneration() const {
    const std::int32_t supply = GetPassengerRegenerationPerHour(true);
    if (supply == 0) return 0;
    // At 700 an hour a passenger takes 3600 / 700 = 5 whole seconds; with 2 seconds gone, 3
    // remain.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(3600 / supply) - WholeSecondsSinceRegeneration());
}

std::int32_t PassengerStationModel::GetTimeUntilMaxPassengerRegeneration() const {
    const std::int32_t supply = GetPassengerRegenerationPerHour(true);
    if (HasMaxPassengers() || supply == 0) return 0;
    const std::int64_t missing = static_cast<std::int64_t>(GetTotalPassengersCapacity()) - GetCurrentPassengers();
    // The product is formed in 64 bits because a large gap could overflow 32. At 700 an hour, with
    // 10 passengers missing and 2 seconds gone, it is 5 * 10 - 2 = 48.
    const std::int64_t seconds = static_cast<std::int64_t>(3600 / supply) * missing - WholeSecondsSinceRegeneration();
    return seconds < 0 ? 0 : static_cast<std::int32_t>(std::min<std::int64_t>(seconds, System::Int32::MaxValue));
}

// Only calculates; UpdatePassengers applies the result. At 700 an hour the step is 5 seconds. With
// 98 of 100 passengers and 17 seconds gone, 17 / 5 = 3 would reach 101, the capacity cuts that to
// 100, Added is 2, and the clock goes to 2 seconds before now so the remainder still counts.
PassengerSupplyStep PassengerStationModel::ComputeSupply(std::int32_t current, std::int32_t capacity,
                                                         std::int32_t supplyPerHour, System::DateTime regeneratedAt,
                                                         System::DateTime now) {
    PassengerSupplyStep result;
    if (supplyPerHour == 0) return result;
    result.StepSeconds = Utils::MathfExtensions::RoundLikePHP(3600.0f / static_cast<float>(supplyPerHour));
    if (current >= capacity) {
        // A full station pulls the clock along, so time spent full earns nothing and the first
        // passenger after a dispatch needs a whole step.
        result.RegeneratedAt = now;
        return result;
    }
    // A step of 0 earns nothing (and leaves nothing to divide by).
    if (result.StepSeconds == 0) return result;
    const std::int64_t step = result.StepSeconds;
    const std::int64_t elapsed = WholeSeconds(regeneratedAt, now);
    // The clock stays where it is so that seconds add up over several passes; moving it here would
    // keep a step longer than the pass interval from completing.
    if (elapsed < step) return result;
    result.RegeneratedAt = now - System::TimeSpan::FromSeconds(static_cast<double>(elapsed % step));
    const std::int64_t reached = std::min<std::int64_t>(capacity, current + elapsed / step);
    const std::int64_t added = reached - current;
    // With a negative step, reached falls below current; Added then stays 0, so a pass takes no
    // passengers away.
    if (added >= 1) result.Added = static_cast<std::int32_t>(added);
    return result;
}

void PassengerStationModel::UpdatePassengers() {
    const PassengerSupplyStep step =
        ComputeSupply(GetCurrentPassengers(), GetTotalPassengersCapacity(), GetPassengerRegenerationPerHour(true),
                      Data().PassengersRegeneratedAt, Context()->ServerTime());
    // The clock is stored even when nobody is added, as at a full station, and before the command,
    // so code run by it reads the new time.
    if (step.RegeneratedAt) Data().PassengersRegeneratedAt = *step.RegeneratedAt;
    if (step.Added < 1) return;
    Context()->CommandProcessor().Process(PassengerStationRegeneratePassengerInput{step.Added});
}

// Weighs price and era only; whether an upgrade is running is IsUpgrading's answer. A price
// without an item list asks for no materials.
bool PassengerStationModel::CanUpgrade() const {
    if (!_nextLevelDefinition) return false;
    const auto& items = _nextLevelDefinition->UpgradePrice().Items();
    if (items && !GameModelExtensions::HasEnoughMaterials(*Context(), *items)) return false;
    return Context()->Require<RollingStock::IRollingStockEraModel>().VisitedEraYear(
        _nextLevelDefinition->RequiredEraYear());
}

bool PassengerStationModel::IsUpgrading() const { return Data().UpgradeFinishedAt > Context()->ServerTime(); }

bool PassengerStationModel::CanFinishUpgrade() const {
    const System::DateTime end = Data().UpgradeFinishedAt;
    // The "none" times lie in the past and would pass the comparison, hence the first test. At the
    // exact end time IsUpgrading is already false and this is already true.
    return !IsNoUpgradeTime(end) && end <= Context()->ServerTime();
}

void PassengerStationModel::FinishUpgrade() {
    Context()->CommandProcessor().Process(PassengerStationFinishUpgradeInput{});
}

void PassengerStationModel::BeginUpgrade() {
    if (!_nextLevelDefinition) {
        Log::Error("PassengerStationModel.BeginUpgrade: next level definition is null!", LogTag);
        return;
    }
    // The end must be stored before RefreshUpgradeTimer, which reads it. The price is not taken
    // here.
    Data().UpgradeFinishedAt = Context()->ServerTime().AddSeconds(_nextLevelDefinition->UpgradeDuration);
    TriggerEvent(Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeStartedEvent{
        Trainyard::TrainYardBuildingIds::PassengerStation});
    RefreshUpgradeTimer();
}

// An end equal to now makes the upgrade claimable at once. The event is raised here because
// refreshing the timer with an end already reached raises none; the level itself waits for
// LevelUpBuilding.
void PassengerStationModel::SpeedUpUpgrade() {
    Data().UpgradeFinishedAt = Context()->ServerTime();
    TriggerEvent(PassengerStationEvents::PassengerStationUpgradeEndEvent{});
    RefreshUpgradeTimer();
}

void PassengerStationModel::LevelUpBuilding() {
    if (!_nextLevelDefinition) {
        Log::Error("PassengerStationModel.LevelUpBuilding: next level definition is null!", LogTag);
        return;
    }
    // From level 3, row 4 becomes current and 5 is looked up as next. Clearing the end matters:
    // otherwise CanFinishUpgrade would stay true for an upgrade already claimed. The event comes
    // last so that its handlers see the new rows.
    _levelDefinition = _nextLevelDefinition;
    Data().LevelDefinitionId = _levelDefinition->LevelId();
    Data().UpgradeFinishedAt = System::DateTime();
    _nextLevelDefinition = Context()->RequireDefinitions().Find<PassengerStationLevelDefinition>(
        ValueObjects::Detail::WrappingAdd(_levelDefinition->Level, 1));
    TriggerEvent(PassengerStationEvents::PassengerStationUpgradedEvent{_levelDefinition->Level, _levelDefinition});
}

void PassengerStationModel::RefreshUpgradeTimer() {
    Trainyard::UpgradeTimer::Refresh(ApplicationScheduler(), Context(),
                                     System::Delegate<void()>::Bind<&PassengerStationModel::OnUpgradeTimer>(this),
                                     Data().UpgradeFinishedAt);
}

void PassengerStationModel::OnUpgradeTimer() {
    TriggerEvent(PassengerStationEvents::PassengerStationUpgradeEndEvent{});
    RefreshUpgradeTimer();
}

} // namespace Game::Model::PassengerStation
