/*
 * Runs the player's fuel station: fuel grows in timed cycles, is collected into the warehouse, and
 * the capacity rises through a timed upgrade. Init loads the level row that PostInit needs for the
 * boosted values and timers, so it must run first. A one-shot timer calls Refuel, which schedules
 * the next run while the station is below its boosted capacity and otherwise lets the cycle stall.
 * A collect, a boost change or a new level can start it again. An upgrade goes from BeginUpgrade
 * through the end of its timer to a separate claim, which reaches LevelUpBuilding.
 */
#include "Scripts/Game/Model/FuelStation/FuelStationModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Boost/IBoostModel.h"
#include "Scripts/Game/Model/FuelStation/FuelStationEvents.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Model/Trainyard/UpgradeTimer.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingEvents.h"
#include "System/String.h"

namespace Game::Model::FuelStation {

QUARROWE_BACKEND_JSON_DEFINE(FuelStationSessionData, LevelDefinitionId, Capacity, CapacityOverflow, NextRefuelAt,
                             UpgradeFinishedAt)

using ::Definitions::FuelStationLevelDefinition;
using System::DateTime;

namespace {

constexpr std::string_view LogTag = "FuelStationModel";
constexpr std::string_view CapacityCategory = "fuel_station_capacity";
constexpr std::string_view WarehouseLimitCategory = "fuel_station_warehouse_limit";

// Both the zero date-time and the Unix epoch stand for no upgrade. They lie in the past, so
// without this test CanFinishUpgrade would take them for a finished one.
bool IsNoUpgradeTime(DateTime time) {
    return time.Ticks() == 0 || time == DateTime(1970, 1, 1, 0, 0, 0, System::DateTimeKind::Utc);
}

std::int32_t ClampToInt(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

void FuelStationModel::Init() {
    // If no row is found the pointer stays empty, and the methods below then work with a capacity,
    // interval and warehouse limit of zero.
    _levelDefinition = Context()->RequireDefinitions().Find<FuelStationLevelDefinition>(Data().LevelDefinitionId);
    // Clearing first keeps a repeated Init from handling the same boost event twice.
    _subscriptions.Clear();
    if (auto* bus = Context()->EventAggregator())
        _subscriptions.Add<&FuelStationModel::OnBoostCategoryChanged>(*bus, this);
}

void FuelStationModel::PostInit() {
    _warehouseModel = Context()->GetReadOnly<Warehouse::IWarehouseModel>();
    RefreshNextLevel();
    UpdateBoostedValues();
    RefreshUpgradeTimer();
    // Started for a full station too: that run adds nothing and does not reschedule, which leaves
    // the cycle stalled until fuel is taken.
    StartRefuelTimer();
}

void FuelStationModel::Dispose() {
    // Pending timers are bound to this object and would call into it after its end, so they are
    // removed as long as the scheduler still exists.
    if (auto* scheduler = ApplicationScheduler(); scheduler != nullptr && !scheduler->IsDisposed()) {
        scheduler->Unschedule(System::Delegate<void()>::Bind<&FuelStationModel::OnUpgradeTimer>(this));
        scheduler->Unschedule(System::Delegate<void()>::Bind<&FuelStationModel::Refuel>(this));
    }
    _refuelPending = false;
    _subscriptions.Clear();
}

// Collectable fuel is the regular stock plus the overflow kept from earlier levels: 30 and 12 give
// 42.
int FuelStationModel::StationAvailableCapacity() const {
    return ValueObjects::Detail::WrappingAdd(Data().Capacity, Data().CapacityOverflow);
}

int FuelStationModel::WarehouseStoredFuel() const {
    return _warehouseModel != nullptr ? _warehouseModel->GetAmount(Warehouse::MaterialIds::Fuel) : 0;
}

System::TimeSpan FuelStationModel::TimeLeftToNextRefuel() const {
    return Data().NextRefuelAt - Context()->ServerTime();
}

float FuelStationModel::GetRefuelIntervalDuration() const {
    return _levelDefinition ? static_cast<float>(_levelDefinition->FuelRegenInterval) : 0.0f;
}

// One wagon per cycle's worth of fuel, with a part load rounded up: 25 fuel at 10 per cycle needs
// 3 wagons. The guard also prevents a division by zero.
int FuelStationModel::GetWagonCount() const {
    if (!_levelDefinition || _levelDefinition->FuelRegenAmount <= 0) return 0;
    return static_cast<int>(std::ceil(static_cast<float>(StationAvailableCapacity()) /
                                      static_cast<float>(_levelDefinition->FuelRegenAmount)));
}

// Compares whole seconds, so it holds just during the second in which the refuel is due; a caller
// has to ask at least that often.
bool FuelStationModel::TrainShouldLeaveFuelStation() const {
    const std::int64_t now = Context()->ServerTime().Ticks() / System::TimeSpan::TicksPerSecond;
    const std::int64_t refuel = Data().NextRefuelAt.Ticks() / System::TimeSpan::TicksPerSecond;
    return !_trainLeftFuelStation && now == refuel && StationAvailableCapacity() > 0;
}

float FuelStationModel::GetSecondsToFullRefuel() const {
    // A refuel time already passed gives -1 instead of a duration.
    if (Data().NextRefuelAt < Context()->ServerTime()) return -1.0f;
    const float toNextRefuel = static_cast<float>(TimeLeftToNextRefuel().TotalSeconds());
    if (!_levelDefinition) return toNextRefuel;
    const float amount = static_cast<float>(_levelDefinition->FuelRegenAmount);
    const float capacity = static_cast<float>(_levelDefinition->Capacity);
    // The coming cycle is added up front because toNextRefuel already covers its wait. With
    // capacity 100, 30 held, 20 per cycle, a 60 second interval and 15 seconds to go: held is 50,
    // 3 more cycles are needed, and the result is 3 * 60 + 15 = 195.
    const float held = static_cast<float>(StationAvailableCapacity()) + amount;
    // The cycles after the coming one that the unboosted capacity still needs; a level that
    // refills nothing per cycle needs none, it never gets there.
    const float cycles = amount > 0.0f && held < capacity ? std::ceil((capacity - held) / amount) : 0.0f;
    const float interval = GetRefuelIntervalDuration();
    Log::Debug(System::String::Format(
                   "[REFUEL] FuelStationModel.GetTimeToFullRefuel: TimeLeftToNextRefuel: {0} + intervalMultiplier: "
                   "{1} * {2}",
                   toNextRefuel, cycles, interval),
               LogTag);
    return cycles * interval + toNextRefuel;
}

// Works out the value for the current server time, while _boostedCapacity keeps the result of the
// last UpdateBoostedValues. Without a boost model the level's own capacity applies.
std::int32_t FuelStationModel::BoostedCapacity() const {
    if (!_levelDefinition) return 0;
    const float base = static_cast<float>(_levelDefinition->Capacity);
    const auto* boosts = Context()->GetReadOnly<Boost::IBoostModel>();
    if (boosts == nullptr) return _levelDefinition->Capacity;
    bool isBoosted = false;
    return boosts->GetBoostedValue(CapacityCategory, Boost::BoostAffectionFactory::CreateAffectedEmpty(),
                                   Context()->ServerTime(), base, isBoosted);
}

void FuelStationModel::UpdateBoostedValues() {
    _boostedCapacity = BoostedCapacity();
    // The limit stays 0 without a level row, so CollectFuel then finds no room and moves nothing.
    _boostedWarehouseLimit = 0;
    if (_levelDefinition) {
        _boostedWarehouseLimit = _levelDefinition->WarehouseLimit;
        if (const auto* boosts = Context()->GetReadOnly<Boost::IBoostModel>()) {
            bool isBoosted = false;
            _boostedWarehouseLimit = boosts->GetBoostedValue(
                WarehouseLimitCategory, Boost::BoostAffectionFactory::CreateAffectedEmpty(), Context()->ServerTime(),
                static_cast<float>(_levelDefinition->WarehouseLimit), isBoosted);
        }
    }
    TriggerEvent(FuelStationEvents::FuelCapacityChangedEvent{Data().Capacity});
}

void FuelStationModel::OnBoostCategoryChanged(const Boost::BoostModelEvents::OnBoostCategoryChanged& event) {
    if (event.Category != CapacityCategory && event.Category != WarehouseLimitCategory) return;
    UpdateBoostedValues();
    // Must follow the update, as it compares the stock with the new _boostedCapacity: a station
    // that stood full may now have room while no timer runs.
    ResumeStalledRefuel();
}

void FuelStationModel::StartRefuelTimer() {
    auto* scheduler = ApplicationScheduler();
    if (scheduler == nullptr) return;
    // A time already passed runs at the scheduler's next pass.
    const double seconds = std::max(0.0, TimeLeftToNextRefuel().TotalSeconds());
    scheduler->ScheduleOnce(System::Delegate<void()>::Bind<&FuelStationModel::Refuel>(this), seconds);
    // Marks the timer as running so that ResumeStalledRefuel does not start another. Without a
    // scheduler the flag is left alone, and a later resume can try again.
    _refuelPending = true;
}

void FuelStationModel::ResumeStalledRefuel() {
    if (_refuelPending || !_levelDefinition || Data().Capacity >= _boostedCapacity) return;
    // As after a collect from a full station: the next cycle one interval from now, so the time the
    // station stood full earns nothing.
    const DateTime now = Context()->ServerTime();
    // A refuel time still ahead is kept, so the progress of that cycle is not lost.
    if (Data().NextRefuelAt <= now) Data().NextRefuelAt = now.AddSeconds(GetRefuelIntervalDuration());
    StartRefuelTimer();
}

void FuelStationModel::Refuel() {
    // Cleared before the work because StartRefuelTimer below sets it again. If the station ends up
    // full it stays false, which is how ResumeStalledRefuel recognises a stall.
    _refuelPending = false;
    const std::int32_t max = BoostedCapacity();
    auto& data = Data();
    if (data.Capacity < max && _levelDefinition) {
        const DateTime now = Context()->ServerTime();
        const std::int64_t interval = _levelDefinition->FuelRegenInterval;
        if (interval <= 0) {
            // Cycles without a length would never end: count none.
            Log::Error("FuelStationModel.Refuel: the level's refuel interval is not positive", LogTag);
        } else {
            std::int64_t cycles = 0;
            // When the timer fires before the due time, no cycle is counted and the timer is set
            // again for the unchanged time.
            if (data.NextRefuelAt <= now) {
                const std::int64_t behind = (now - data.NextRefuelAt).Ticks() / System::TimeSpan::TicksPerSecond;
                // The extra one is the cycle due at NextRefuelAt itself. With an interval of 60
                // and 150 seconds behind, 150 / 60 + 1 gives 3 cycles; NextRefuelAt moves on by
                // 180 seconds and lands 30 seconds ahead of now.
                cycles = behind / interval + 1;
            }
            // Advances from the old due time rather than from now, so the part of a cycle already
            // elapsed still counts.
            data.NextRefuelAt = data.NextRefuelAt.AddSeconds(static_cast<double>(cycles * interval));
            // Calculated in 64 bits because a long absence can yield many cycles; whatever exceeds
            // the maximum is dropped.
            const std::int64_t fuel = std::int64_t{data.Capacity} + cycles * _levelDefinition->FuelRegenAmount;
            data.Capacity = ClampToInt(std::min<std::int64_t>(max, fuel));
            if (data.Capacity < max) StartRefuelTimer();
        }
    }
    // Raised even by a run that added no fuel.
    TriggerEvent(FuelStationEvents::FuelStationRefuelEvent{});
}

// Moves as much fuel as the warehouse has room for, overflow first. With 12 overflow, a full stock
// of 100 and room for 50, the overflow drops to 0, the stock to 62, and the cycle starts anew. If
// overflow alone covers the amount, the stock and its timer are untouched.
void FuelStationModel::CollectFuel() {
    auto& data = Data();
    const std::int32_t stored = WarehouseStoredFuel();
    if (stored >= _boostedWarehouseLimit) return;
    const std::int32_t room = _boostedWarehouseLimit - stored;
    const std::int32_t amount = std::min(StationAvailableCapacity(), room);
    std::int32_t taken = 0;
    if (data.CapacityOverflow >= 1) {
        taken = std::min(data.CapacityOverflow, amount);
        data.CapacityOverflow -= taken;
    }
    const std::int32_t rest = amount - taken;
    if (rest > 0) {
        // Has to be tested before the subtraction below, which would hide that the station was
        // full. A station below capacity already has its cycle under way and keeps it.
        if (data.Capacity >= _boostedCapacity) {
            // A full station starts its cycle again one interval after the collect.
            data.NextRefuelAt = Context()->ServerTime().AddSeconds(GetRefuelIntervalDuration());
            StartRefuelTimer();
            _trainLeftFuelStation = false;
        }
        data.Capacity -= rest;
    }
    Context()->Require<Rewards::IWarehouseRewardTarget>().Add(Warehouse::MaterialIds::Fuel, amount);
    TriggerEvent(FuelStationEvents::FuelCapacityChangedEvent{StationAvailableCapacity()});
}

// Takes fuel from the warehouse, not from the station's stock. If the warehouse holds too little,
// or its model is absent, nothing is removed and an error is logged.
void FuelStationModel::PayFuel(std::int32_t amount) {
    if (_warehouseModel != nullptr &&
        _warehouseModel->HasEnough(ValueObjects::Material(Warehouse::MaterialIds::Fuel, amount))) {
        Context()->Require<Rewards::IWarehouseRewardTarget>().Remove(Warehouse::MaterialIds::Fuel, amount);
        TriggerEvent(FuelStationEvents::FuelCapacityChangedEvent{StationAvailableCapacity()});
        return;
    }
    Log::Error(System::String::Format("FuelStationModel.PayFuel: Not enough fuel in warehouse. Amount requested: {0}, "
                                      "WarehouseStoredFuel: {1}",
                                      amount, WarehouseStoredFuel()),
               LogTag);
}

// Level ids are consecutive numbers, so the next row is the current id plus one; finding none
// means the last level is reached.
void FuelStationModel::RefreshNextLevel() {
    _nextLevelDefinition = Context()->RequireDefinitions().Find<FuelStationLevelDefinition>(
        ValueObjects::Detail::WrappingAdd(Data().LevelDefinitionId, 1));
}

bool FuelStationModel::CanUpgrade() const {
    if (!_nextLevelDefinition) return false;
    // The warehouse model is set in PostInit, so asking earlier throws as soon as a next level
    // exists.
    if (_warehouseModel == nullptr) throw System::NullReferenceException();
    if (!_warehouseModel->HasEnough(*_nextLevelDefinition->UpgradePrice().Items())) return false;
    return Context()->Require<RollingStock::IRollingStockEraModel>().VisitedEraYear(
        _nextLevelDefinition->RequiredEraYear());
}

// Needs no test for the no-upgrade values, since both lie in the past. Once the time is up this
// turns false and CanFinishUpgrade true until the level is claimed.
bool FuelStationModel::IsUpgrading() const { return Data().UpgradeFinishedAt > Context()->ServerTime(); }

bool FuelStationModel::CanFinishUpgrade() const {
    const DateTime end = Data().UpgradeFinishedAt;
    return !IsNoUpgradeTime(end) && end <= Context()->ServerTime();
}

// Sends the claim as a command instead of changing the data here; the command then calls
// LevelUpBuilding.
void FuelStationModel::FinishUpgrade() {
    Context()->CommandProcessor().Process(Trainyard::FuelStationFinishUpgradeInput{});
}

void FuelStationModel::BeginUpgrade() {
    if (!_nextLevelDefinition) {
        Log::Error("FuelStationModel.BeginUpgrade: NextLevelDefinition is null", LogTag);
        return;
    }
    // Stored before the event is raised, so that handlers already see the new end time.
    Data().UpgradeFinishedAt = Context()->ServerTime().AddSeconds(_nextLevelDefinition->UpgradeDuration);
    TriggerEvent(Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeStartedEvent{
        Trainyard::TrainYardBuildingIds::FuelingStation});
    RefreshUpgradeTimer();
}

void FuelStationModel::SpeedUpUpgrade() {
    // An end time equal to now already satisfies CanFinishUpgrade, so the level can be claimed at
    // once.
    Data().UpgradeFinishedAt = Context()->ServerTime();
    OnUpgradeTimer();
}

void FuelStationModel::LevelUpBuilding() {
    if (!_nextLevelDefinition) {
        Log::Error("FuelStationModel.LevelUpBuilding: NextLevelDefinition is null", LogTag);
        return;
    }
    auto& data = Data();
    _levelDefinition = _nextLevelDefinition;
    data.LevelDefinitionId = _levelDefinition->Level;
    data.UpgradeFinishedAt = DateTime();
    data.NextRefuelAt = Context()->ServerTime();
    // The old stock must be saved before the next line overwrites it. With 40 in stock, 5 overflow
    // and a new capacity of 100, the overflow becomes 45 and the station offers 145.
    data.CapacityOverflow = ValueObjects::Detail::WrappingAdd(data.CapacityOverflow, data.Capacity);
    data.Capacity = _levelDefinition->Capacity;
    // Depends on the level id set above; run earlier, it would find the level just applied again.
    RefreshNextLevel();
    UpdateBoostedValues();
    TriggerEvent(FuelStationEvents::FuelStationUpgradedEvent{_levelDefinition});
    // The stock was filled to the unboosted capacity, so with a capacity boost there can still be
    // room and the cycle may have to run.
    ResumeStalledRefuel();
}

void FuelStationModel::RefreshUpgradeTimer() {
    Trainyard::UpgradeTimer::Refresh(ApplicationScheduler(), Context(),
                                     System::Delegate<void()>::Bind<&FuelStationModel::OnUpgradeTimer>(this),
                                     Data().UpgradeFinishedAt);
}

// Reached from the timer and directly from SpeedUpUpgrade. It announces the end but leaves the
// level as it is until LevelUpBuilding runs.
void FuelStationModel::OnUpgradeTimer() {
    TriggerEvent(FuelStationEvents::FuelStationUpgradeEndEvent{});
    RefreshUpgradeTimer();
}

} // namespace Game::Model::FuelStation
