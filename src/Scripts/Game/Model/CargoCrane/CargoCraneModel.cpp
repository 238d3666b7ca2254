/*
 * Works out the crane's capacity and handling times, books its rails and runs its timed upgrade.
 * What lasts lives in the Data() block; the current and next level rows are only looked up from
 * its level id, so they must be renewed whenever that id changes. Rail methods walk one shared
 * list and change its records in place. An upgrade goes from BeginUpgrade through the timer, which
 * merely announces the end, to LevelUpBuilding, which moves the level. Holds and upgrade ends are
 * judged against the context's server time.
 */
#include "Scripts/Game/Model/CargoCrane/CargoCraneModel.h"

#include <cmath>
#include <limits>

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/Boost/IBoostModel.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneCommands.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneModelEvent.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Model/Trainyard/UpgradeTimer.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingEvents.h"
#include "Scripts/Utils/MathfExtensions.h"

namespace Game::Model::CargoCrane {

using ::Definitions::CargoCraneLevelDefinition;
using Identifiers::LocomotiveReferenceId;
using Identifiers::RailId;

namespace {

constexpr std::string_view LogTag = "CargoCraneModel";
constexpr std::string_view ManipulateCategory = "cargo_crane_manipulate";

// Two values stand for no upgrade: the zero date-time and 1970-01-01. Both lie in the past, so
// without this test CanFinishUpgrade would take either for an upgrade waiting to be claimed.
bool IsNoUpgradeTime(System::DateTime time) {
    return time.Ticks() == 0 || time == System::DateTime(1970, 1, 1, 0, 0, 0, System::DateTimeKind::Utc);
}

// What a rail is held until from a reservation until its release.
System::DateTime HeldUntilFurtherNotice() { return System::DateTime(2999, 12, 31, 0, 0, 0, System::DateTimeKind::Utc); }

// The result is above zero for every wagon, which the subtracting loops in
// CalculateWagonCountOnPeron need in order to end.
float WagonLength(const ::Definitions::WagonDefinition& wagon) {
    return wagon.Length > 0 ? wagon.Length
                            : static_cast<float>(CargoCraneLevelDefinitionExtension::DEFAULT_WAGON_LENGHT);
}

// A block without a level is level 0, which has no row.
std::int32_t LevelNumber(const Identifiers::CargoCraneLevelId& id) { return id.HasValue() ? id.Id() : 0; }

} // namespace

int CargoCraneModel::Level() const { return LevelNumber(Data().LevelDefinitionId); }

// Fills the platform greedily. With a length of 40, an entry of two wagons of length 12 leaves 16;
// one default wagon of length 9 then leaves 7, so the count is 3.
std::int32_t CargoCraneLevelDefinitionExtension::CalculateWagonCountOnPeron(
    ::Definitions::GameDefinitions& definitions, const std::vector<WagonDepot::WagonData>* advancedWagons,
    const ::Definitions::WagonDefinition& defaultWagonDefinition, float peronLenght) {
    float remaining = peronLenght;
    std::int32_t count = 0;
    if (advancedWagons != nullptr) {
        for (const WagonDepot::WagonData& entry : *advancedWagons) {
            const float length = WagonLength(*definitions.Get<::Definitions::WagonDefinition>(entry.DefinitionId.Id()));
            // An entry that is empty or too long is passed over rather than ending the search,
            // because a shorter wagon later in the list may still fit.
            if (entry.Amount < 1 || remaining < length) continue;
            std::int32_t placed = 0;
            while (placed < entry.Amount && remaining >= length) {
                remaining -= length;
                ++placed;
            }
            count += placed;
        }
    }
    const float length = WagonLength(defaultWagonDefinition);
    // The default wagons have no amount of their own; only the remaining length limits them.
    while (remaining >= length) {
        remaining -= length;
        ++count;
    }
    return count;
}

void CargoCraneModel::Init() {
    _warehouseModel = Context()->GetReadOnly<Warehouse::IWarehouseModel>();
    auto& definitions = Context()->RequireDefinitions();
    // Level 0 or an unknown level gives no row here, and the getters that read the row then answer
    // 0.
    _levelDefinition = definitions.Find<CargoCraneLevelDefinition>(LevelNumber(Data().LevelDefinitionId));
    RefreshNextLevel();
}

void CargoCraneModel::PostInit() {
    // A second try for a warehouse that Init did not get; CanUpgrade throws without one as soon as
    // there is a next level.
    if (_warehouseModel == nullptr) _warehouseModel = Context()->GetReadOnly<Warehouse::IWarehouseModel>();
    RefreshUpgradeTimer();
}

void CargoCraneModel::Dispose() {
    // The timer callback is bound to this object, so it must not stay scheduled after the model is
    // gone. It is bound here exactly as in RefreshUpgradeTimer, and a scheduler already disposed
    // is left alone.
    if (auto* scheduler = ApplicationScheduler(); scheduler != nullptr && !scheduler->IsDisposed())
        scheduler->Unschedule(System::Delegate<void()>::Bind<&CargoCraneModel::OnUpgradeTimer>(this));
}

int CargoCraneModel::GetMaxAvailableCraneRails() const {
    return _levelDefinition ? _levelDefinition->UnloadRailsCount : 0;
}

int CargoCraneModel::GetMaxAvailableMainRails() const {
    return _levelDefinition ? _levelDefinition->MainRailsCount : 0;
}

float CargoCraneModel::GetPeronLenght() const { return _levelDefinition ? _levelDefinition->PeronLength : 0.0f; }

// The new rail has no train and a zero AvailableFrom, so it counts as free at once. Appending it
// keeps the creation order.
bool CargoCraneModel::CreateCraneRail(const std::string& railId) {
    if (GetCraneRail(railId)) return false;
    auto rail = std::make_shared<CargoCraneRailData>();
    rail->Id = RailId(railId);
    Data().Rails.push_back(std::move(rail));
    return true;
}

std::optional<RailId> CargoCraneModel::GetCraneRail(const std::string& railId) const {
    for (const auto& rail : Data().Rails) {
        if (rail->Id.HasValue() && rail->Id.Id() == railId) return rail->Id;
    }
    return std::nullopt;
}

std::optional<RailId> CargoCraneModel::GetCargoRailIdByReferenceId(const LocomotiveReferenceId& reference) const {
    const System::DateTime now = Context()->ServerTime();
    for (const auto& rail : Data().Rails) {
        // The comparison is strict: a rail available from exactly now is no longer held, even if
        // its record still names the train.
        if (rail->Train && rail->Train->LocomotiveReference == reference && rail->AvailableFrom > now) return rail->Id;
    }
    return std::nullopt;
}

std::shared_ptr<const CargoCraneRailData> CargoCraneModel::GetCargoRailDataByReferenceId(
    const LocomotiveReferenceId& reference) const {
    const auto railId = GetCargoRailIdByReferenceId(reference);
    return railId ? GetCraneRailData(*railId) : nullptr;
}

std::shared_ptr<const CargoCraneRailData> CargoCraneModel::GetCraneRailData(const RailId& craneRailId) const {
    for (const auto& rail : Data().Rails) {
        if (rail->Id == craneRailId) return rail;
    }
    return nullptr;
}

std::optional<System::DateTime> CargoCraneModel::GetRailAvailableFrom(
    const LocomotiveReferenceId& locomotiveReference) const {
    for (const auto& rail : Data().Rails) {
        // Unlike GetCargoRailIdByReferenceId, this does not compare with the server time, so the
        // answer may already be past.
        if (rail->Train && rail->Train->LocomotiveReference == locomotiveReference) return rail->AvailableFrom;
    }
    return std::nullopt;
}

// Writes into the existing record instead of replacing it, so everyone who shares the pointer sees
// the new train. Both train times start at 1970-01-01, meaning neither loading nor unloading is
// under way.
void CargoCraneModel::ReserveRail(const RailId& railId, const LocomotiveReferenceId& reference) {
    for (const auto& rail : Data().Rails) {
        if (rail->Id != railId) continue;
        const System::DateTime unset(1970, 1, 1, 0, 0, 0, System::DateTimeKind::Utc);
        rail->Train = CargoCraneTrainData{reference, unset, unset};
        rail->AvailableFrom = HeldUntilFurtherNotice();
        return;
    }
}

void CargoCraneModel::ReleaseRail(const RailId& locomotiveRailId) {
    for (const auto& rail : Data().Rails) {
        if (rail->Id != locomotiveRailId) continue;
        rail->Train.reset();
        // Together with the strict test in GetCargoRailIdByReferenceId, the current time makes the
        // rail free immediately.
        rail->AvailableFrom = Context()->ServerTime();
        return;
    }
}

// Rounds the float form: 5 wagons at a rate of 40 take 12.5 s, reported as 13.
int CargoCraneModel::GetTotalManipulationTimeWithTrain(int wagonCount) const {
    if (!_levelDefinition) return 0;
    const float seconds = GetTotalManipulationTimeWithTrain(*_levelDefinition, wagonCount);
    // Infinity has no int value, so it has to be caught before the rounding.
    if (std::isinf(seconds)) return std::numeric_limits<int>::max();
    return Utils::MathfExtensions::RoundLikePHP(seconds);
}

float CargoCraneModel::GetTotalManipulationTimeWithTrain(const CargoCraneLevelDefinition& definition,
                                                         int wagonCount) const {
    const float baseRate = static_cast<float>(definition.UnloadedWagonsCountPerHundredSeconds);
    // This rounded base rate counts only when there is no boost model; otherwise the boosted
    // value, computed from the unrounded rate, replaces it.
    std::int32_t rate = Utils::MathfExtensions::RoundLikePHP(baseRate);
    if (const auto* boosts = Context()->GetReadOnly<Boost::IBoostModel>()) {
        bool isBoosted = false;
        rate = boosts->GetBoostedValue(ManipulateCategory, Boost::BoostAffectionFactory::CreateAffectedEmpty(),
                                       Context()->ServerTime(), baseRate, isBoosted);
    }
    // Tested before the rate, so that an empty train takes no time even on a crane whose rate is
    // 0.
    if (wagonCount == 0) return 0.0f;
    // A crane that handles nothing never finishes a train.
    if (rate <= 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(wagonCount) / static_cast<float>(rate) * 100.0f;
}

bool CargoCraneModel::IsAutoDetachEnabled() const {
    const std::int32_t level = ::Definitions::DefinitionExtensions::GetSetting(
                                   Context()->RequireDefinitions(), ::Definitions::GameSettingModule::Tutorial,
                                   ::Definitions::GameSettingKey::AutoDetachToCargoCraneLevel)
                                   ->Get(0);
    // With a setting of 2, levels 0 and 1 detach automatically and level 2 no longer does.
    return Level() < level;
}

// Finds the default wagon in two steps, from the locomotive's basic wagon level to that level's
// wagon, then counts it together with the train's advanced wagons.
int CargoCraneModel::GetMaxWagonCountOnPeron(const LocomotiveReferenceId& locomotive) const {
    const auto* locomotives = Context()->GetReadOnly<Locomotive::ILocomotiveModel>();
    const Locomotive::LocomotiveData* data =
        locomotives != nullptr ? locomotives->GetLocomotiveData(locomotive) : nullptr;
    if (data == nullptr) return 0;
    auto& definitions = Context()->RequireDefinitions();
    const auto defaultLevel =
        definitions.Get<::Definitions::WagonDefaultLevelDefinition>(data->BasicWagonLevelDefinitionId.Id());
    const auto defaultWagon = definitions.Get<::Definitions::WagonDefinition>(defaultLevel->WagonId().Id());
    return GetMaxWagonCountOnPeron(&data->Wagons, *defaultWagon);
}

int CargoCraneModel::GetMaxWagonCountOnPeron(const std::vector<WagonDepot::WagonData>* advancedWagons,
                                             const ::Definitions::WagonDefinition& defaultWagonDefinition) const {
    return CargoCraneLevelDefinitionExtension::CalculateWagonCountOnPeron(
        Context()->RequireDefinitions(), advancedWagons, defaultWagonDefinition, GetPeronLenght());
}

// Reads the level id from the data block, so it has to run after the id is changed. Level 3 looks
// up row 4; past the last row the result is empty, which the upgrade methods take as no further
// level.
void CargoCraneModel::RefreshNextLevel() {
    _nextLevelDefinition = Context()->RequireDefinitions().Find<CargoCraneLevelDefinition>(
        ValueObjects::Detail::WrappingAdd(LevelNumber(Data().LevelDefinitionId), 1));
}

// Needs a next level, its material price in the warehouse and its era year visited. The gem price
// and a running upgrade are not looked at; IsUpgrading answers for the latter.
bool CargoCraneModel::CanUpgrade() const {
    if (!_nextLevelDefinition) return false;
    if (_warehouseModel == nullptr) throw System::NullReferenceException();
    if (!_warehouseModel->HasEnough(*_nextLevelDefinition->UpgradePrice().Items())) return false;
    return Context()->Require<RollingStock::IRollingStockEraModel>().VisitedEraYear(
        _nextLevelDefinition->RequiredEraYear());
}

bool CargoCraneModel::IsUpgrading() const { return Data().UpgradeFinishedAt > Context()->ServerTime(); }

bool CargoCraneModel::CanFinishUpgrade() const {
    const System::DateTime end = Data().UpgradeFinishedAt;
    // At the exact end time IsUpgrading is already false and this is true, so the two never hold
    // together.
    return !IsNoUpgradeTime(end) && end <= Context()->ServerTime();
}

// Goes through the command processor rather than calling LevelUpBuilding directly, so the claim
// runs as a command.
void CargoCraneModel::FinishUpgrade() { Context()->CommandProcessor().Process(CargoCraneFinishUpgradeInput{}); }

// Takes no payment; that belongs to the command. The end time is stored before the event and the
// timer refresh, since the refresh reads it and listeners may ask for it.
void CargoCraneModel::BeginUpgrade() {
    if (!_nextLevelDefinition) {
        Log::Error("CargoCraneModel.BeginUpgrade: NextLevelDefinition is null", LogTag);
        return;
    }
    Data().UpgradeFinishedAt = Context()->ServerTime().AddSeconds(_nextLevelDefinition->UpgradeDuration);
    TriggerEvent(Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeStartedEvent{
        Trainyard::TrainYardBuildingIds::CargoCrane});
    RefreshUpgradeTimer();
}

void CargoCraneModel::SpeedUpUpgrade() {
    // The end is moved to now rather than cleared: a cleared time would mean no upgrade, and
    // CanFinishUpgrade would refuse the claim.
    Data().UpgradeFinishedAt = Context()->ServerTime();
    OnUpgradeTimer();
}

// Does not check the end time itself; callers decide when the level is due.
void CargoCraneModel::LevelUpBuilding() {
    if (!_nextLevelDefinition) {
        Log::Error("CargoCraneModel.LevelUpBuilding: NextLevelDefinition is null", LogTag);
        return;
    }
    _levelDefinition = _nextLevelDefinition;
    Data().LevelDefinitionId = _levelDefinition->LevelId();
    // Back to the zero date-time, so CanFinishUpgrade turns false and the same upgrade is not
    // offered for claiming twice.
    Data().UpgradeFinishedAt = System::DateTime();
    RefreshNextLevel();
    // Raised last, so listeners that query the model find the new level, the cleared timer and the
    // following row already in place.
    TriggerEvent(CargoCraneModelEvent::CargoCraneUpgradedEvent{_levelDefinition});
}

void CargoCraneModel::RefreshUpgradeTimer() {
    Trainyard::UpgradeTimer::Refresh(ApplicationScheduler(), Context(),
                                     System::Delegate<void()>::Bind<&CargoCraneModel::OnUpgradeTimer>(this),
                                     Data().UpgradeFinishedAt);
}

// Reached from the timer and directly from SpeedUpUpgrade. The level stays as it is until the
// claim.
void CargoCraneModel::OnUpgradeTimer() {
    TriggerEvent(CargoCraneModelEvent::CargoCraneUpgradeEndEvent{});
    RefreshUpgradeTimer();
}

} // namespace Game::Model::CargoCrane
