/*
 * Keeps the player's wagon stock and the depot's level, answers capacity questions for trains, and
 * runs the depot's timed upgrade. PostInit looks up the current and next level rows, which the
 * rail, capacity and upgrade checks read, and sorts the stock by descending capacity, the order
 * GetAdvancedWagons depends on. An upgrade goes from BeginUpgrade, which stores an end time,
 * through the timer or SpeedUpUpgrade, which announce the end, to LevelUpBuilding, which raises
 * the level and clears the time.
 */
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"

#include "Scripts/Game/Model/Trainyard/UpgradeTimer.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotCommands.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotEvents.h"

#include <algorithm>
#include <limits>

#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingEvents.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Model::WagonDepot {

using ::Definitions::WagonDefaultLevelDefinition;
using ::Definitions::WagonDefaultLevelDefinitionExtension;
using ::Definitions::WagonDefinition;
using ::Definitions::WagonDepotLevelDefinition;
using namespace Identifiers;

namespace {
constexpr std::string_view LogTag = "WagonDepotModel";
}

// The two level rows are cached here and replaced in LevelUpBuilding; code that changes the stored
// level elsewhere would leave them out of date.
void WagonDepotModel::PostInit() {
    _levelDefinition = GetDepotDefinition();
    _nextLevelDefinition = GetNextDepotLevelDefinition();
    SortWagons();
    RefreshUpgradeTimer();
}

void WagonDepotModel::Dispose() {
    // The scheduled delegate is bound to this object, so it has to be removed before the model
    // goes away. The scheduler may itself be gone or disposed by then.
    if (auto* scheduler = ApplicationScheduler(); scheduler != nullptr && !scheduler->IsDisposed()) {
        scheduler->Unschedule(System::Delegate<void()>::Bind<&WagonDepotModel::OnUpgradeTimer>(this));
    }
}

std::shared_ptr<const WagonDepotLevelDefinition> WagonDepotModel::GetDepotDefinition() const {
    return Context()->RequireDefinitions().Find<WagonDepotLevelDefinition>(Data().Level);
}

// Null at the last level, where no row exists for the level plus one. It reads the stored level
// afresh, unlike the cached next level.
std::shared_ptr<const WagonDepotLevelDefinition> WagonDepotModel::GetNextDepotLevelDefinition() const {
    const std::int32_t next = ValueObjects::Detail::WrappingAdd(Data().Level, 1);
    return Context()->RequireDefinitions().Find<WagonDepotLevelDefinition>(next);
}

// The id must have a wagon row, as the result is read without a test; CategoryOf is the lookup
// that tolerates a missing one.
std::int32_t WagonDepotModel::WagonCapacity(const WagonId& wagonId) const {
    const auto wagon = Context()->RequireDefinitions().Get<WagonDefinition>(wagonId.Id());
    return wagon->Capacity;
}

// The pointer leads into the definition row, not to a copy, so it is meant for use at once while
// the definitions hold that row.
const WagonCategoryId* WagonDepotModel::CategoryOf(const WagonId& wagonId) const {
    const auto wagon = Context()->RequireDefinitions().Find<WagonDefinition>(wagonId.Id());
    return wagon ? &wagon->CategoryId() : nullptr;
}

// Orders the stock from the largest capacity to the smallest. Each capacity is looked up once and
// kept beside its wagon during the sort; a wagon without a row counts as 0 and goes to the end,
// and equal capacities keep their order.
void WagonDepotModel::SortWagons() {
    auto& wagons = Data().Wagons;
    std::vector<std::pair<std::int32_t, WagonDepotWagonData>> keyed;
    keyed.reserve(wagons.size());
    for (auto& wagon : wagons) {
        const auto row = Context()->RequireDefinitions().Find<WagonDefinition>(wagon.DefinitionId.Id());
        keyed.emplace_back(row ? row->Capacity : 0, std::move(wagon));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    wagons.clear();
    for (auto& [capacity, wagon] : keyed) wagons.push_back(std::move(wagon));
}

// Finds the smallest number of advanced wagons that, with basic wagons in the remaining places,
// carries the load. With power 3, basic capacity 10, two advanced wagons of 30 and a load of 65,
// it tries 30, then 50, then 70 and returns 2. If no mix is enough, the result is the highest
// count the stock and the power allow.
std::int32_t WagonDepotModel::GetOptimalAdvancedWagonsAmountByCategory(const WagonCategoryId& wagonCategoryId,
                                                                       const Job::JobData& jobData,
                                                                       std::int32_t power) const {
    const auto job = Context()->RequireDefinitions().Get<::Definitions::JobDefinition>(jobData.DefinitionId.Id());
    // A raw material job keeps this huge load, so in practice the stock or the power ends the
    // search. Other jobs are limited by the material in stock and by the job's CurrentAmount.
    std::int64_t toCarry = std::numeric_limits<std::int32_t>::max();
    if (!::Definitions::IsRawMaterialJob(job->JobType())) {
        const std::int32_t stock =
            GameModelExtensions::GetMaterialAmount(*Context(), jobData.MaterialProgress.DefinitionId);
        toCarry = std::min(stock, jobData.MaterialProgress.CurrentAmount);
    }
    const std::int64_t basic = GetDefaultWagonCapacity(wagonCategoryId);
    std::int32_t result = 0;
    for (std::int32_t k = 0; k <= power; ++k) {
        const std::vector<WagonData> advanced = GetAdvancedWagons(k, wagonCategoryId, true);
        std::int64_t count = 0;
        for (const WagonData& wagon : advanced) count += wagon.Amount;
        // GetAdvancedWagons returned fewer than asked, so the stock is used up and the previous
        // count is the best one.
        if (count < k) return result;
        // Computed in 64 bits so that the basic wagons' share cannot overflow before the
        // comparison.
        const std::int64_t capacity = GetCapacityFromWagons(advanced) + static_cast<std::int64_t>(power - k) * basic;
        if (capacity >= toCarry) return k;
        result = k;
    }
    return result;
}

std::int32_t WagonDepotModel::GetAvailableAdvancedWagonsAmountByCategory(const WagonCategoryId& wagonCategoryId) const {
    std::int32_t sum = 0;
    for (const auto& wagon : Data().Wagons) {
        const WagonCategoryId* category = CategoryOf(wagon.DefinitionId);
        if (category && *category == wagonCategoryId)
            sum = ValueObjects::Detail::WrappingAdd(sum, wagon.AvailableAmount);
    }
    return sum;
}

// Sums capacity times amount: two wagons of 30 and one of 20 give 80. Sums and products wrap on
// overflow, and an empty list gives 0.
std::int32_t WagonDepotModel::GetCapacityFromWagons(const std::vector<WagonData>& wagonsData) const {
    std::int32_t sum = 0;
    for (const WagonData& wagon : wagonsData) {
        sum = ValueObjects::Detail::WrappingAdd(
            sum, ValueObjects::Detail::WrappingMultiply(WagonCapacity(wagon.DefinitionId), wagon.Amount));
    }
    return sum;
}

// Fills the places left by the advanced wagons with basic ones: power 5 with two wagons of 30 and
// a basic capacity of 10 gives 60 + 3 * 10 = 90. The advanced wagons should not outnumber the
// power, or the basic count turns negative and lowers the result.
std::int32_t WagonDepotModel::GetWagonCapacityForLocomotive(std::int32_t locomotivePower,
                                                            const std::vector<WagonData>& advancedWagons,
                                                            const WagonCategoryId& wagonCategoryId) const {
    std::int32_t count = 0;
    for (const WagonData& wagon : advancedWagons) count = ValueObjects::Detail::WrappingAdd(count, wagon.Amount);
    const std::int32_t basicWagons = ValueObjects::Detail::WrappingSubtract(locomotivePower, count);
    return ValueObjects::Detail::WrappingAdd(
        GetCapacityFromWagons(advancedWagons),
        ValueObjects::Detail::WrappingMultiply(basicWagons, GetDefaultWagonCapacity(wagonCategoryId)));
}

// Lists the available amounts, including entries whose amount is 0 because all their wagons are in
// use.
std::vector<WagonData> WagonDepotModel::GetAllAdvancedWagonsByCategory(const WagonCategoryId& wagonCategoryId,
                                                                       bool sortByCapacity) const {
    std::vector<WagonData> wagons;
    for (const auto& wagon : Data().Wagons) {
        const WagonCategoryId* category = CategoryOf(wagon.DefinitionId);
        if (category && *category == wagonCategoryId)
            wagons.push_back(WagonData{wagon.DefinitionId, wagon.AvailableAmount});
    }
    if (sortByCapacity) {
        // Wagons without a row were dropped by the category test, so the comparison looks up
        // capacities only for ids that were found.
        std::stable_sort(wagons.begin(), wagons.end(), [this](const WagonData& a, const WagonData& b) {
            return WagonCapacity(a.DefinitionId) > WagonCapacity(b.DefinitionId);
        });
    }
    return wagons;
}

// Takes wagons of the category from the front of the stock until the count is reached, so the
// largest come first thanks to SortWagons, whatever the unused flag says. Asking for 4 from
// entries of 3 and 2 gives 3 and 1; asking for more than 5 gives 3 and 2, so callers must add up
// what they got.
std::vector<WagonData> WagonDepotModel::GetAdvancedWagons(std::int32_t wagonCount,
                                                          const WagonCategoryId& wagonCategoryId,
                                                          bool /*sortByCapacity*/) const {
    std::vector<WagonData> taken;
    std::int64_t total = 0;
    for (const auto& wagon : Data().Wagons) {
        const WagonCategoryId* category = CategoryOf(wagon.DefinitionId);
        if (!category || *category != wagonCategoryId) continue;
        if (total + wagon.AvailableAmount <= wagonCount) {
            taken.push_back(WagonData{wagon.DefinitionId, wagon.AvailableAmount});
            total += wagon.AvailableAmount;
            continue;
        }
        // The entry that would pass the count gives only the remainder, which is 0 when the
        // earlier entries already met it exactly.
        taken.push_back(WagonData{wagon.DefinitionId, static_cast<std::int32_t>(wagonCount - total)});
        break;
    }
    return taken;
}

// The first entry for the category decides. Null means that the player's data has no level for the
// category or that the lookup found no row.
std::shared_ptr<const WagonDefaultLevelDefinition> WagonDepotModel::GetActualDefaultWagonDefinition(
    const WagonCategoryId& wagonCategoryId) const {
    for (const auto& level : Data().BasicWagonCategoryLevels) {
        if (level.CategoryDefinition != wagonCategoryId) continue;
        return WagonDefaultLevelDefinitionExtension::GetWagonDefaultLevelDefinitionByCategory(
            Context()->RequireDefinitions(), level.LevelDefinition, wagonCategoryId);
    }
    return nullptr;
}

std::int32_t WagonDepotModel::GetDefaultWagonCapacity(const WagonCategoryId& wagonCategoryId) const {
    const auto level = GetActualDefaultWagonDefinition(wagonCategoryId);
    if (!level) return 0;
    return WagonCapacity(level->WagonId());
}

// Counts owned wagons, including those not available now, while
// GetAvailableAdvancedWagonsAmountByCategory counts only the available ones.
std::int32_t WagonDepotModel::GetAdvancedWagonsTotalCount(const WagonId& wagonId) const {
    std::int32_t sum = 0;
    for (const auto& wagon : Data().Wagons) {
        if (wagon.DefinitionId == wagonId) sum = ValueObjects::Detail::WrappingAdd(sum, wagon.TotalAmount);
    }
    return sum;
}

// Measured in wagons, not in load, because AddWagonsToDepot raises the filled capacity by the
// wagon amount. A depot level without a row has a capacity of 0.
std::int32_t WagonDepotModel::GetRemainingCapacity() const {
    const std::int32_t capacity = _levelDefinition ? _levelDefinition->Capacity : 0;
    return ValueObjects::Detail::WrappingSubtract(capacity, Data().FilledCapacity);
}

std::int32_t WagonDepotModel::GetMaxAvailableRails() const {
    return _levelDefinition ? _levelDefinition->RailsCount : 0;
}

std::vector<Train::RailroadVehicleAssetData> WagonDepotModel::GetWagonsAssetData(
    const std::vector<WagonId>& wagonIds) const {
    std::vector<Train::RailroadVehicleAssetData> assets;
    for (const WagonId& id : wagonIds) {
        const auto wagon = Context()->RequireDefinitions().Get<WagonDefinition>(id.Id());
        assets.emplace_back(id.Id(), Train::RailroadVehicleTypeEnum::CargoWagon, wagon->AssetName);
    }
    return assets;
}

// Both the zero date-time and the Unix epoch mean that no upgrade is stored. Without this test
// either would look like an end time long past, and CanFinishUpgrade would offer a claim.
bool WagonDepotModel::IsNoUpgradeTime(System::DateTime time) {
    return time.Ticks() == 0 || time == System::DateTime(1970, 1, 1, 0, 0, 0, System::DateTimeKind::Utc);
}

// Needs a next level, its material price in stock and a visit to its required era year. The gem
// price and a running upgrade are not considered here.
bool WagonDepotModel::CanUpgrade() const {
    if (!_nextLevelDefinition) return false;
    if (!GameModelExtensions::HasEnoughMaterials(*Context(), *_nextLevelDefinition->UpgradePrice().Items()))
        return false;
    return Context()->Require<RollingStock::IRollingStockEraModel>().VisitedEraYear(
        _nextLevelDefinition->RequiredEraYear());
}

// The comparison is strict and the one in CanFinishUpgrade is not, so at the exact end time the
// upgrade is no longer running and can already be claimed.
bool WagonDepotModel::IsUpgrading() const { return Data().UpgradeFinishedAt > Context()->ServerTime(); }

bool WagonDepotModel::CanFinishUpgrade() const {
    const System::DateTime end = Data().UpgradeFinishedAt;
    return !IsNoUpgradeTime(end) && end <= Context()->ServerTime();
}

// Goes through the command processor instead of calling LevelUpBuilding directly, so the basic
// wagon upgrade and the server output belong to the claim too.
void WagonDepotModel::FinishUpgrade() { Context()->CommandProcessor().Process(WagonDepotFinishUpgradeInput{}); }

ValueObjects::Item WagonDepotModel::ScaleItem(const ValueObjects::Item& item, bool isSOPack) const {
    return GameModelExtensions::ScaleReward(*Context(), item, isSOPack);
}

// The first row with both the type and the era wins; no match gives an empty optional.
std::optional<WagonId> WagonDepotModel::GetScaledWagonDefinition(const WagonTypeId& wagonType,
                                                                 const EraId& eraId) const {
    for (const auto& row : *Context()->RequireDefinitions().Get<WagonDefinition>()) {
        if (row->TypeId() == wagonType && row->EraId() == eraId) return row->Id();
    }
    return std::nullopt;
}

// Wagons coming back raise only the available amount, bought ones the total as well: from 3
// available of 5, adding 2 gives 5 of 5 when returned and 5 of 7 when bought.
void WagonDepotModel::AddWagonsToDepot(const std::vector<WagonData>& wagonsToAdd, bool isBuyNewOnes,
                                       bool addToFilledCapacity) {
    auto& data = Data();
    for (const WagonData& wagon : wagonsToAdd) {
        auto entry = std::find_if(data.Wagons.begin(), data.Wagons.end(), [&](const WagonDepotWagonData& held) {
            return held.DefinitionId == wagon.DefinitionId;
        });
        if (entry != data.Wagons.end()) {
            entry->AvailableAmount = ValueObjects::Detail::WrappingAdd(entry->AvailableAmount, wagon.Amount);
            if (isBuyNewOnes) entry->TotalAmount = ValueObjects::Detail::WrappingAdd(entry->TotalAmount, wagon.Amount);
        } else {
            // A wagon not held before starts with both amounts equal, whatever isBuyNewOnes says.
            data.Wagons.emplace_back(wagon.DefinitionId, wagon.Amount, wagon.Amount);
        }
        if (addToFilledCapacity)
            data.FilledCapacity = ValueObjects::Detail::WrappingAdd(data.FilledCapacity, wagon.Amount);
    }
    // New entries were appended at the end, so the capacity order has to be restored before the
    // next GetAdvancedWagons.
    SortWagons();
    TriggerEventAsync(WagonDepotEvents::WagonDepotChangedEvent{});
}

// Lowers only the available amount, so the wagons still count as owned and still fill the depot.
// An entry that fails a check is logged and skipped while the others are still applied. The stock
// order does not change, so no sort is needed.
void WagonDepotModel::RemoveWagonsToDepot(const std::vector<WagonData>& wagonsToRemove) {
    auto& data = Data();
    for (const WagonData& wagon : wagonsToRemove) {
        auto entry = std::find_if(data.Wagons.begin(), data.Wagons.end(), [&](const WagonDepotWagonData& held) {
            return held.DefinitionId == wagon.DefinitionId;
        });
        if (entry == data.Wagons.end()) {
            Log::Error("You cant remove wagons to non existing wagon in depo!", LogTag);
            continue;
        }
        if (entry->AvailableAmount < wagon.Amount) {
            Log::Error(System::String::Format(
                           "You cant remove wagonId:{0} Amount: {1}, AmountToRemote:{2}, you dont have enought amount!",
                           wagon.DefinitionId.Id(), wagon.Amount, wagon.Amount),
                       LogTag);
            continue;
        }
        entry->AvailableAmount = ValueObjects::Detail::WrappingSubtract(entry->AvailableAmount, wagon.Amount);
    }
    TriggerEventAsync(WagonDepotEvents::WagonDepotChangedEvent{});
}

void WagonDepotModel::BeginUpgrade() {
    if (!_nextLevelDefinition) {
        Log::Error("WagonDepotModel.BeginUpgrade: next level definition is null!", LogTag);
        return;
    }
    // The duration is in seconds. The end time is stored before RefreshUpgradeTimer runs, because
    // that method reads it from the data.
    Data().UpgradeFinishedAt = Context()->ServerTime().AddSeconds(_nextLevelDefinition->UpgradeDuration);
    TriggerEvent(Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeStartedEvent{
        Trainyard::TrainYardBuildingIds::WagonDepot});
    RefreshUpgradeTimer();
}

// Sets the end to the current time instead of clearing it, so CanFinishUpgrade holds and the level
// can be claimed. The end event is sent here, without waiting for the timer.
void WagonDepotModel::SpeedUpUpgrade() {
    Data().UpgradeFinishedAt = Context()->ServerTime();
    TriggerEvent(WagonDepotEvents::WagonDepotUpgradeEndEvent{});
    RefreshUpgradeTimer();
}

// The order matters: the stored level must be raised before the next row is looked up, so going
// from 4 to 5 caches row 6. The cleared end time stops the same upgrade from being claimed twice,
// and the event comes last so that listeners see the finished state.
void WagonDepotModel::LevelUpBuilding() {
    _levelDefinition = _nextLevelDefinition;
    if (_levelDefinition) Data().Level = _levelDefinition->Level;
    Data().UpgradeFinishedAt = System::DateTime();
    _nextLevelDefinition = GetNextDepotLevelDefinition();
    TriggerEvent(WagonDepotEvents::WagonDepotUpgradedEvent{_levelDefinition});
}

// Moves each basic wagon category one level up by finding its current row and then the row with
// the next level in the same category. A category whose current row is not found is left as it is.
void WagonDepotModel::UpgradeBasicWagons() {
    auto& definitions = Context()->RequireDefinitions();
    for (auto& level : Data().BasicWagonCategoryLevels) {
        const auto current = WagonDefaultLevelDefinitionExtension::GetWagonDefaultLevelDefinitionByCategory(
            definitions, level.LevelDefinition, level.CategoryDefinition);
        if (!current) continue;
        const auto next = WagonDefaultLevelDefinitionExtension::GetWagonDefaultLevelDefinitionByCategoryAndLevel(
            definitions, level.CategoryDefinition, ValueObjects::Detail::WrappingAdd(current->Level, 1));
        // A category without a next basic wagon keeps its level.
        if (!next) continue;
        level.LevelDefinition = next->Id();
    }
    TriggerEventAsync(WagonDepotEvents::BasicWagonLevelUpChangedEvent{});
}

// Hands over the stored end time, so it must be called after each change that the timer should
// follow. The delegate is the same binding that Dispose removes.
void WagonDepotModel::RefreshUpgradeTimer() {
    Trainyard::UpgradeTimer::Refresh(ApplicationScheduler(), Context(),
                                     System::Delegate<void()>::Bind<&WagonDepotModel::OnUpgradeTimer>(this),
                                     Data().UpgradeFinishedAt);
}

// Announces the end without raising the level; that waits for the finish command.
void WagonDepotModel::OnUpgradeTimer() {
    TriggerEvent(WagonDepotEvents::WagonDepotUpgradeEndEvent{});
    RefreshUpgradeTimer();
}

} // namespace Game::Model::WagonDepot
