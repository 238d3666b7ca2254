/*
 * Keeps the owned passenger trains and answers questions about their upgrades, travel times and
 * durability. Durability is not ticked: each train stores its points and a clock,
 * DurabilityRegeneratedAt, and RegenerateDurability turns the time since that clock into points,
 * then schedules itself for the earliest next point. PostInit starts this chain, the adjusting
 * methods run it again after they change points or clocks, and Dispose cancels it. Rewarded trains
 * wait in a separate list without a reference or a clock until AssignPassengerTrainReference moves
 * them among the owned ones.
 */
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"

#include <algorithm>
#include <cmath>

#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Boost/IBoostModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Job/TrainConditionExtensions.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveUtils.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainDiagnostics.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModelEvents.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "System/Convert.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Model::PassengerTrain {

using ::Definitions::PassengerTrainDefinition;
using ::Definitions::PassengerTrainStatDefinition;
using ::Definitions::PassengerTrainUpgradePriceDefinition;
using Locomotive::LocomotiveUtils;
using Locomotive::SecondsToTimeSpan;
using namespace Identifiers;

namespace {

constexpr std::string_view LogTag = "PassengerTrainModel";

// Boosts are looked up by the train's definition and the current server time, so trains of one
// definition share them and the answer can change without any change to the train. The isBoosted
// result is required by the call but not used. The value passes through a float, which holds whole
// numbers exactly only up to 16,777,216.
std::int32_t Boosted(const IGameModelContext& context, std::string_view key, const PassengerTrainData& train,
                     std::int32_t value) {
    bool isBoosted = false;
    return context.Require<Boost::IBoostModel>().GetBoostedValue(
        key, Boost::BoostAffectionFactory::CreateAffectedPassengerTrain(train.DefinitionId), context.ServerTime(),
        static_cast<float>(value), isBoosted);
}

// Signed: negative when from is later than to. That is a normal case here, because a trip moves a
// train's clock into the future.
double SecondsBetween(System::DateTime from, System::DateTime to) { return (to - from).TotalSeconds(); }

} // namespace

std::int32_t PassengerTrainBoostedStats::GetStatPassengerCapacity(const IGameModelContext& context,
                                                                  const PassengerTrainData& train) {
    return Boosted(context, "passenger_train_capacity", train, train.Stats.PassengerCapacity.Capacity);
}
// This is the maximum, not the points left, which are in train.Durability. As a boost can end, the
// points may lie above this value for a while.
std::int32_t PassengerTrainBoostedStats::GetStatDurability(const IGameModelContext& context,
                                                           const PassengerTrainData& train) {
    return Boosted(context, "passenger_train_durability", train, train.Stats.Durability.Durability);
}
std::int32_t PassengerTrainBoostedStats::GetStatSpeed(const IGameModelContext& context,
                                                      const PassengerTrainData& train) {
    return Boosted(context, "passenger_train_speed", train, train.Stats.Speed.Speed);
}
// The boost key speaks of fuel cost while the field speaks of efficiency. Both mean the same stat,
// which is also created as a LocomotiveStatFuelCost.
std::int32_t PassengerTrainBoostedStats::GetStatFuelEfficiency(const IGameModelContext& context,
                                                               const PassengerTrainData& train) {
    return Boosted(context, "passenger_train_fuel_cost", train, train.Stats.FuelEfficiency.FuelEfficiency);
}

// The first pass credits the points that came due since the stored clocks and sets up the first
// timer.
void PassengerTrainModel::PostInit() { RegenerateDurability(); }

// The scheduled delegate holds a bare pointer to this model, so it must be withdrawn before the
// model goes away. It is bound to the same method and object as in RegenerateDurability, and a
// scheduler that is gone or already disposed is left alone.
void PassengerTrainModel::Dispose() {
    if (auto* scheduler = ApplicationScheduler(); scheduler != nullptr && !scheduler->IsDisposed()) {
        scheduler->Unschedule(System::Delegate<void()>::Bind<&PassengerTrainModel::RegenerateDurability>(this));
    }
}

// Returns a pointer into the list of owned trains, or null. Do not keep it across a call that adds
// a train, since the list may then move its elements. Rewarded trains still waiting for a
// reference are not searched.
PassengerTrainData* PassengerTrainModel::FindPassengerTrain(const PassengerTrainReferenceId& reference) {
    for (PassengerTrainData& train : Data().PassengerTrains) {
        if (train.Reference == reference) return &train;
    }
    return nullptr;
}

// The cast only reuses the search above, which writes nothing, and the result is const again.
const PassengerTrainData* PassengerTrainModel::FindPassengerTrain(const PassengerTrainReferenceId& reference) const {
    return const_cast<PassengerTrainModel*>(this)->FindPassengerTrain(reference);
}

// Gives a separate copy of three fields, and an empty optional for an unknown reference where the
// Require-based getters throw.
std::optional<Train::PassengerTrainSessionData::PassengerTrainData> PassengerTrainModel::GetPassengerTrainData(
    const PassengerTrainReferenceId& reference) const {
    const PassengerTrainData* train = FindPassengerTrain(reference);
    if (train == nullptr) return std::nullopt;
    return Train::PassengerTrainSessionData::PassengerTrainData{train->DefinitionId, train->StatDefinitionId,
                                                                train->WasSpedUp};
}

// For callers to whom an unknown reference is an error. The const getters reach it through a
// const_cast and only read from the result.
PassengerTrainData& PassengerTrainModel::RequirePassengerTrain(const PassengerTrainReferenceId& reference) {
    if (PassengerTrainData* train = FindPassengerTrain(reference)) return *train;
    throw System::ArgumentOutOfRangeException("No owned passenger train has the reference " +
                                              (reference ? reference.Id() : std::string("(none)")));
}

// Several owned trains can share a definition; the first in list order is returned.
const PassengerTrainData* PassengerTrainModel::GetPassengerTrainDataByPassengerTrainId(
    const PassengerTrainId& id) const {
    for (const PassengerTrainData& train : Data().PassengerTrains) {
        if (train.DefinitionId == id) return &train;
    }
    return nullptr;
}

PassengerTrainId PassengerTrainModel::GetPassengerTrainDefinitionId(const PassengerTrainReferenceId& reference) const {
    return const_cast<PassengerTrainModel*>(this)->RequirePassengerTrain(reference).DefinitionId;
}

// Returns the stored stat without boosts; GetStatFuelEfficiency gives the boosted one.
std::int32_t PassengerTrainModel::GetPassengerTrainFuelEfficiency(const PassengerTrainReferenceId& reference) const {
    return const_cast<PassengerTrainModel*>(this)->RequirePassengerTrain(reference).Stats.FuelEfficiency.FuelEfficiency;
}

bool PassengerTrainModel::OwnsPassengerTrainId(const PassengerTrainId& passengerTrainId) const {
    return GetPassengerTrainDataByPassengerTrainId(passengerTrainId) != nullptr;
}

// Leaves out trains bound to an automation line but keeps those under way, which
// GetPassengerTrainsToDispatch drops. A null condition list means no filter, and then no
// definitions are looked up. The result holds copies, so changing them does not change the model.
std::vector<PassengerTrainData> PassengerTrainModel::GetLocomotivesToDispatchAndIncludeEnRoute(
    const std::vector<::Definitions::TrainCondition>* trainConditions) const {
    std::vector<PassengerTrainData> found;
    auto& definitions = Context()->RequireDefinitions();
    for (const PassengerTrainData& train : Data().PassengerTrains) {
        if (train.PassengerAutomationLineDefinitionId) continue;
        if (trainConditions != nullptr) {
            const auto definition = definitions.Get<PassengerTrainDefinition>(train.DefinitionId.Id());
            if (!Job::TrainConditionExtensions::IsTrainConditionValid(*trainConditions, train, *definition)) continue;
        }
        found.push_back(train);
    }
    return found;
}

std::vector<PassengerTrainData> PassengerTrainModel::GetPassengerTrainsInUse() const {
    std::vector<PassengerTrainData> found;
    for (const PassengerTrainData& train : Data().PassengerTrains) {
        if (IsTrain(train)) found.push_back(train);
    }
    return found;
}

// Not the exact opposite of GetPassengerTrainsInUse: a train on an automation line for which
// IsTrain is false appears in neither list.
std::vector<PassengerTrainData> PassengerTrainModel::GetPassengerTrainsToDispatch() const {
    std::vector<PassengerTrainData> found;
    for (const PassengerTrainData& train : Data().PassengerTrains) {
        if (!train.PassengerAutomationLineDefinitionId && !IsTrain(train)) found.push_back(train);
    }
    return found;
}

// Price rows are numbered consecutively from the stat row's base: with a base of 100, level 3
// reads row 103. The addition wraps on overflow instead of being undefined, and a missing row
// comes back empty, so callers must test it.
PassengerTrainModel::PriceRow PassengerTrainModel::GetStatUpgradeDefinition(const PassengerTrainStatDefinition& stat,
                                                                            std::int32_t level) const {
    const std::int32_t id = ValueObjects::Detail::WrappingAdd(stat.BaseUpgradeIdRaw, level);
    return Context()->RequireDefinitions().Find<PassengerTrainUpgradePriceDefinition>(id);
}

const ValueObjects::IPrice* PassengerTrainModel::GetStatUpgradePriceCapacity(const PassengerTrainStatDefinition& stat,
                                                                             std::int32_t level) const {
    const auto row = GetStatUpgradeDefinition(stat, level);
    if (!row) return nullptr;
    // With 5 basic upgrades, level 5 still pays the basic price and level 6 the advanced one. The
    // pointer leads into the definition row, so it is valid only while the definitions keep that
    // row.
    return level > stat.UpgradesBasic ? &row->AdvancedCapacityPrice() : &row->CapacityPrice();
}

bool PassengerTrainModel::HasLevelToUpgradeAdvancedStat(std::int32_t level,
                                                        const PassengerTrainStatDefinition& stat) const {
    // With 5 basic upgrades and a stat count of 4, the train needs level 5 * 4 + 1 = 21. The
    // product is formed in 64 bits so that large definition values cannot overflow.
    const std::int64_t needed =
        static_cast<std::int64_t>(stat.UpgradesBasic) * LocomotiveUtils::NUMBER_OF_PASSENGER_TRAIN_STATS + 1;
    return level >= needed;
}

// True as soon as one stat can be raised: it has a price row, is below its cap and its price is
// held. An unknown train gives false, and that test must come first because the stat lookup after
// it throws for one.
bool PassengerTrainModel::CanUpgradeLocomotive(const PassengerTrainReferenceId& reference) const {
    const PassengerTrainData* train = FindPassengerTrain(reference);
    if (train == nullptr) return false;
    const StatRow stat = GetPassengerTrainStatDefinition(reference);
    if (!stat) return false;
    // A price without items counts as affordable.
    const auto affordable = [&](const ValueObjects::IPrice& price) {
        return !price.Items() || GameModelExtensions::HasEnoughMaterials(*Context(), *price.Items());
    };
    // With 5 basic upgrades the cap is 6: a stat at level 5 can be raised once more, one at level
    // 6 cannot.
    const std::int64_t basicCap = static_cast<std::int64_t>(stat->UpgradesBasic) + 1;
    const std::int32_t capacityLevel = train->Stats.PassengerCapacity.Level;
    if (const auto row = GetStatUpgradeDefinition(*stat, capacityLevel)) {
        // Draws the same line between basic and advanced as GetStatUpgradePriceCapacity, so the
        // two must be changed together. Only capacity has an advanced tier: with 5 basic and 3
        // advanced upgrades it can be raised up to and including level 8, and from level 6 on the
        // train's own level must also suffice.
        const bool basic = capacityLevel - 1 < stat->UpgradesBasic;
        const ValueObjects::IPrice& price = basic ? row->CapacityPrice() : row->AdvancedCapacityPrice();
        if (capacityLevel < basicCap + stat->UpgradesAdvanced && affordable(price) &&
            (basic || HasLevelToUpgradeAdvancedStat(train->Level, *stat))) {
            return true;
        }
    }
    // Pairs a stat's level with the getter of its price. One row holds the prices of all the
    // stats, but each stat reads the row of its own level, so the row cannot be fetched once for
    // the three.
    struct Basic {
        std::int32_t Level;
        const ValueObjects::IPrice& (PassengerTrainUpgradePriceDefinition::*Price)() const;
    };
    const Basic basics[] = {{train->Stats.Speed.Level, &PassengerTrainUpgradePriceDefinition::SpeedPrice},
                            {train->Stats.FuelEfficiency.Level, &PassengerTrainUpgradePriceDefinition::FuelCostPrice},
                            {train->Stats.Durability.Level, &PassengerTrainUpgradePriceDefinition::DurabilityPrice}};
    for (const Basic& basic : basics) {
        if (basic.Level >= basicCap) continue;
        const auto row = GetStatUpgradeDefinition(*stat, basic.Level);
        if (row && affordable(((*row).*basic.Price)())) return true;
    }
    return false;
}

// A train regenerates while it is below its maximum and not between departure and arrival. A
// missing route, or a missing route model, counts as standing still.
bool PassengerTrainModel::IsPassengerTrainRegeneratingDurability(const PassengerTrainData& train) const {
    if (train.Durability >= PassengerTrainBoostedStats::GetStatDurability(*Context(), train)) return false;
    const auto* routes = Context()->GetReadOnly<TrainRoute::ITrainRouteModel>();
    const TrainRoute::TrainRouteData* route =
        routes != nullptr ? routes->GetTrainRouteByTrainReference(train.Reference) : nullptr;
    if (route == nullptr) return true;
    const System::DateTime now = Context()->ServerTime();
    // Regenerating again only after the arrival, not at its very moment.
    return now < route->Schedule.DepartureAt || now > route->Schedule.ArrivalAt;
}

// Seconds until the maximum: at 60 seconds a point, 5 points missing and 90 seconds on the clock,
// 300 - 90 = 210. If a trip has moved the clock 600 seconds ahead, elapsed is -600 and the answer
// is 900, so the rest of the trip is included. A train without a clock counts as having just
// started.
std::int32_t PassengerTrainModel::GetTimeToFullyRegenerateDurability(const PassengerTrainReferenceId& reference) const {
    const PassengerTrainData& train = const_cast<PassengerTrainModel*>(this)->RequirePassengerTrain(reference);
    const auto& depot = Context()->Require<RollingStock::ILocomotiveDepotRegeneration>();
    const float secondsPerPoint = depot.GetSecondsToGenerateOneDurability();
    const float missing = static_cast<float>(
        static_cast<std::int64_t>(PassengerTrainBoostedStats::GetStatDurability(*Context(), train)) - train.Durability);
    const double elapsed =
        train.DurabilityRegeneratedAt ? SecondsBetween(*train.DurabilityRegeneratedAt, Context()->ServerTime()) : 0.0;
    // Unlike a locomotive's, this one may be negative.
    return System::Convert::CastToInt32(static_cast<double>(secondsPerPoint * missing) - elapsed);
}

// Works towards the given number of points, which is not compared with the train's maximum here.
std::int32_t PassengerTrainModel::GetTimeToRegenerateToDurability(const PassengerTrainReferenceId& reference,
                                                                  std::int32_t toDurability) const {
    const PassengerTrainData& train = const_cast<PassengerTrainModel*>(this)->RequirePassengerTrain(reference);
    const float secondsPerPoint =
        Context()->Require<RollingStock::ILocomotiveDepotRegeneration>().GetSecondsToGenerateOneDurability();
    const double elapsed =
        train.DurabilityRegeneratedAt ? SecondsBetween(*train.DurabilityRegeneratedAt, Context()->ServerTime()) : 0.0;
    return LocomotiveUtils::GetSecondsToRegenerate(secondsPerPoint, train.Durability, toDurability, elapsed);
}

float PassengerTrainModel::GetTravelTimeInSeconds(std::int32_t distance,
                                                  const PassengerTrainReferenceId& reference) const {
    const PassengerTrainData& train = const_cast<PassengerTrainModel*>(this)->RequirePassengerTrain(reference);
    // Uses the speed boosted at the moment of the call, so the same distance can give another time
    // once a boost starts or ends.
    return LocomotiveUtils::TravelTimeInSeconds(distance, PassengerTrainBoostedStats::GetStatSpeed(*Context(), train));
}

// True only for the train that arrives last among those on the job that have a route. If A arrives
// at 10:00 and B at 10:20, B gets true and A false; on a tie the train earlier in the list wins.
// Only the schedules are compared, not the current time.
bool PassengerTrainModel::DidTrainCompleteJob(const PassengerTrainReferenceId& reference,
                                              const JobId& jobDefinitionId) const {
    const auto& routes = Context()->Require<TrainRoute::ITrainRouteModel>();
    const TrainRoute::TrainRouteData* chosen = nullptr;
    for (const PassengerTrainData& train : Data().PassengerTrains) {
        if (train.JobDefinitionId != jobDefinitionId) continue;
        const TrainRoute::TrainRouteData* route = routes.GetTrainRouteByTrainReference(train.Reference);
        if (route == nullptr) continue;
        if (chosen == nullptr || route->Schedule.ArrivalAt > chosen->Schedule.ArrivalAt) chosen = route;
    }
    const bool answer = chosen != nullptr && chosen->TrainReference.Reference() == reference.Id();
    const std::string message = System::String::Format(
        "DidTrainCompleteJob !{0}! : PassengerTrainReference: {1} == {2} | {3};", answer,
        reference ? reference.Id() : std::string(), chosen ? chosen->TrainReference.Reference() : std::string(),
        chosen ? chosen->Schedule.ArrivalAt.ToString() : std::string());
    // Each call sends a diagnostic command, whatever the answer, so this query is not free of side
    // effects and does not belong in a tight loop.
    PassengerTrainDiagnostics::Send(*Context(), message);
    return answer;
}

// Clears only the job and leaves the train's route alone. An unknown reference is ignored.
void PassengerTrainModel::RemoveJobFrom(const PassengerTrainReferenceId& reference) {
    if (PassengerTrainData* train = FindPassengerTrain(reference)) train->JobDefinitionId = JobId();
}

PassengerTrainModel::StatRow PassengerTrainModel::GetPassengerTrainStatDefinition(
    const PassengerTrainReferenceId& reference) const {
    const PassengerTrainData& train = const_cast<PassengerTrainModel*>(this)->RequirePassengerTrain(reference);
    return Context()->RequireDefinitions().Get<PassengerTrainStatDefinition>(train.StatDefinitionId.Id());
}

PassengerTrainModel::StatRow PassengerTrainModel::GetPassengerTrainStatDefinition(const EraId& eraId,
                                                                                  std::int32_t category) const {
    const auto eras = Context()->Require<RollingStock::IRollingStockEraModel>().GetEraAndAllPreviousEras(eraId);
    const auto rows = Context()->RequireDefinitions().Get<PassengerTrainStatDefinition>();
    // The eras form the outer loop, so their order decides which row wins, not the order of the
    // rows. If the first era has no row of this category, the next one is tried, and null means
    // that none had it.
    for (const EraId& era : eras) {
        for (const auto& row : *rows) {
            if (row->EraId() == era && row->Category == category) return row;
        }
    }
    return nullptr;
}

std::vector<PassengerTrainData> PassengerTrainModel::GetLocomotivesByEra(const EraId* eraId) const {
    std::vector<PassengerTrainData> found;
    auto& definitions = Context()->RequireDefinitions();
    for (const PassengerTrainData& train : Data().PassengerTrains) {
        // A null era selects all owned trains, and the short circuit then skips the definition
        // lookup.
        if (eraId == nullptr || definitions.Get<PassengerTrainDefinition>(train.DefinitionId.Id())->EraId() == *eraId)
            found.push_back(train);
    }
    return found;
}

std::shared_ptr<const PassengerTrainDefinition> PassengerTrainModel::GetDefinitionFromReference(
    const PassengerTrainReferenceId& reference) const {
    const PassengerTrainData& train = const_cast<PassengerTrainModel*>(this)->RequirePassengerTrain(reference);
    return Context()->RequireDefinitions().Get<PassengerTrainDefinition>(train.DefinitionId.Id());
}

void PassengerTrainModel::RegenerateDurability() {
    // Cleared before the early return below, so that no outdated time remains when nothing
    // regenerates.
    _closestDurabilityRegenerationTime.reset();
    const auto* depot = Context()->GetReadOnly<RollingStock::ILocomotiveDepotRegeneration>();
    // Without a depot, or at a level that regenerates nothing, nothing is scheduled.
    if (depot == nullptr || depot->RegeneratedDurabilityPerHour() <= 0) return;
    const float secondsPerPoint = depot->GetSecondsToGenerateOneDurability();
    // Empty when the seconds do not fit a time span. Points can still be credited then, but no
    // next time is worked out.
    const std::optional<System::TimeSpan> pointSpan = SecondsToTimeSpan(secondsPerPoint);
    const System::DateTime now = Context()->ServerTime();
    for (PassengerTrainData& train : Data().PassengerTrains) {
        if (!train.DurabilityRegeneratedAt) continue;
        const std::int32_t maximum = PassengerTrainBoostedStats::GetStatDurability(*Context(), train);
        // A full train's clock follows the present, so time spent full earns nothing. Without
        // this, an hour at the maximum would refill the train at once after its next loss.
        if (train.Durability >= maximum) {
            train.DurabilityRegeneratedAt = now;
            continue;
        }
        // A train under way gains no points and adds no next time; its clock is left as it is.
        if (!IsPassengerTrainRegeneratingDurability(train)) continue;
        const double elapsed = SecondsBetween(*train.DurabilityRegeneratedAt, now);
        // Also false for a clock that lies in the future, where elapsed is negative.
        if (elapsed >= static_cast<double>(secondsPerPoint)) {
            const auto step = LocomotiveUtils::GetDurabilityRegenerationStep(secondsPerPoint, elapsed);
            if (step.Points > 0) {
                // The clock moves by the time the step accounts for, not to now, so that an
                // unfinished point is not lost. If 150 seconds at 60 a point make 2 points and 120
                // seconds, the other 30 count towards the next point.
                if (const auto advance = SecondsToTimeSpan(step.ClockAdvanceSeconds)) {
                    train.DurabilityRegeneratedAt = *train.DurabilityRegeneratedAt + *advance;
                }
                train.Durability = LocomotiveUtils::AddDurability(train.Durability, step.Points, maximum);
                // Raised only when points were added, and after both the clock and the points are
                // updated, so listeners read the new state.
                TriggerEvent(PassengerTrainModelEvents::PassengerTrainStatChangedEvent{train.Reference});
            }
        }
        // Tests the room left before adding, because a clock frozen at the calendar's end would
        // overflow with one more point. Such a train simply gets no next time.
        if (!pointSpan || *pointSpan > System::DateTime::MaxValue - *train.DurabilityRegeneratedAt) continue;
        const System::DateTime next = *train.DurabilityRegeneratedAt + *pointSpan;
        // One timer serves all the trains, so only the earliest time is kept; the pass it starts
        // works out the next.
        if (!_closestDurabilityRegenerationTime || next < *_closestDurabilityRegenerationTime) {
            _closestDurabilityRegenerationTime = next;
        }
    }
    if (!_closestDurabilityRegenerationTime) return;
    const double due = SecondsBetween(now, *_closestDurabilityRegenerationTime);
    Log::Debug("Schedule passenger durability regeneration at (sec): " + System::String::Format("{0}", due), LogTag);
    if (auto* scheduler = ApplicationScheduler()) {
        scheduler->ScheduleOnce(System::Delegate<void()>::Bind<&PassengerTrainModel::RegenerateDurability>(this), due);
    }
}

// The test for a full train must come before the subtraction. At 50 of 50 points the clock starts
// now, while at 45 of 50 it keeps running and the progress towards the next point is kept. There
// is no lower limit here, so callers must check beforehand that the train has enough points.
void PassengerTrainModel::AdjustDurability(PassengerTrainData& train, std::int32_t durability) {
    if (train.Durability >= PassengerTrainBoostedStats::GetStatDurability(*Context(), train)) {
        train.DurabilityRegeneratedAt = Context()->ServerTime();
    }
    train.Durability = ValueObjects::Detail::WrappingSubtract(train.Durability, durability);
    RegenerateDurability();
}

// Pushes the clock forward by the length of the trip, so that travel time earns no durability: a
// clock at 10:00 and a trip of 1800 seconds give 10:30. A train without a clock does not receive
// one here.
void PassengerTrainModel::AdjustDurabilityRegeneration(PassengerTrainData& train, double trainRouteDurationSeconds) {
    if (train.DurabilityRegeneratedAt) {
        // A trip that never ends (a speed of 0) freezes the clock at the calendar's end.
        const auto span = SecondsToTimeSpan(trainRouteDurationSeconds);
        const System::DateTime from = *train.DurabilityRegeneratedAt;
        // Measured before adding, since a sum past the largest date could not be represented.
        const double room = SecondsBetween(from, System::DateTime::MaxValue);
        train.DurabilityRegeneratedAt =
            span && trainRouteDurationSeconds < room ? from + *span : System::DateTime::MaxValue;
    }
    RegenerateDurability();
}

void PassengerTrainModel::AdjustDurabilityRegenerationAt(const PassengerTrainReferenceId& reference,
                                                         double trainRouteDurationSeconds) {
    AdjustDurabilityRegeneration(RequirePassengerTrain(reference), trainRouteDurationSeconds);
}

// The order matters. For a full train the first call sets the clock to now, say 12:00, and the
// second moves it to 12:30 for a trip of 1800 seconds. The other way round, the shift would be
// lost, because the clock of a train that is still full is set back to now.
void PassengerTrainModel::AdjustDurabilityAndRegeneration(PassengerTrainData& train, std::int32_t durabilityCost,
                                                          double trainRouteDurationSeconds) {
    AdjustDurability(train, durabilityCost);
    AdjustDurabilityRegeneration(train, trainRouteDurationSeconds);
}

// Replaces the clock instead of shifting it. A time in the past can yield points in the pass that
// follows, one in the future holds them back, and a full train's clock is set to now again.
void PassengerTrainModel::SetDurabilityRegenerationAt(const PassengerTrainReferenceId& reference,
                                                      System::DateTime time) {
    RequirePassengerTrain(reference).DurabilityRegeneratedAt = time;
    RegenerateDurability();
}

void PassengerTrainModel::CreatePassengerTrainFromReward(const PassengerTrainId& passengerTrainDefinitionId,
                                                         std::int32_t statCategory) {
    const EraId era = Context()->Require<RollingStock::IRollingStockEraModel>().GetCurrentEra();
    // The row comes from the era current at the time of the reward, or from another era in the
    // list if that one has none of this category. Without a row no train is created and the reward
    // leaves only an error in the log.
    const StatRow stat = GetPassengerTrainStatDefinition(era, statCategory);
    if (!stat) {
        Log::Error(
            "No passenger train stat row for the reward! passengerTrainDefinitionId:" + passengerTrainDefinitionId.Id(),
            LogTag);
        return;
    }
    PassengerTrainData train;
    train.DefinitionId = passengerTrainDefinitionId;
    train.Level = 1;
    // Points and maximum start from the same base, so the train is full unless a boost raises its
    // maximum.
    train.Durability = stat->DurabilityBase;
    train.StatDefinitionId = stat->Id();
    train.Stats.PassengerCapacity = ValueObjects::LocomotiveStatPassengerCapacity(stat->CapacityBase);
    train.Stats.Durability = ValueObjects::LocomotiveStatDurability(stat->DurabilityBase);
    train.Stats.Speed = ValueObjects::LocomotiveStatSpeed(stat->SpeedBase);
    train.Stats.FuelEfficiency = ValueObjects::LocomotiveStatFuelCost(stat->FuelEfficiencyBase);
    // Without a reference or a clock the train takes no part in lookups or regeneration until it
    // is assigned.
    Data().UnassignedPassengerTrains.push_back(std::move(train));
}

void PassengerTrainModel::AssignPassengerTrainReference(const PassengerTrainId& passengerTrainDefinitionId,
                                                        const PassengerTrainReferenceId& passengerTrainReferenceId,
                                                        const PassengerTrainStatId& passengerTrainStatId,
                                                        const EventId& eventId) {
    auto& unassigned = Data().UnassignedPassengerTrains;
    // Matched by definition alone, so of two waiting trains of the same kind the one rewarded
    // first is assigned first.
    const auto found = std::find_if(unassigned.begin(), unassigned.end(), [&](const PassengerTrainData& train) {
        return train.DefinitionId == passengerTrainDefinitionId;
    });
    if (found == unassigned.end()) {
        Log::Error(System::String::Format("You have no unassigned passenger train to assign! "
                                          "passengerTrainDefinitionId:{0}, passengerTrainReferenceId:{1}",
                                          passengerTrainDefinitionId ? passengerTrainDefinitionId.Id() : std::string(),
                                          passengerTrainReferenceId ? passengerTrainReferenceId.Id() : std::string()),
                   LogTag);
        return;
    }
    // Moved out before the erase, which destroys the element and invalidates found.
    PassengerTrainData train = std::move(*found);
    unassigned.erase(found);
    train.Reference = passengerTrainReferenceId;
    // Starting the clock lets the train take part in regeneration, which skips trains without one.
    train.DurabilityRegeneratedAt = Context()->ServerTime();
    // Replaces the stat row chosen at the reward. The stat values and points filled in at that
    // time are not recalculated.
    train.StatDefinitionId = passengerTrainStatId;
    train.EventId = eventId;
    Data().PassengerTrains.push_back(std::move(train));
    // Raised once the train is in the owned list, so listeners can find it by its reference. The
    // event is built from the parameters because train has been moved from.
    TriggerEvent(
        PassengerTrainModelEvents::PassengerTrainAssignIdEvent{passengerTrainReferenceId, passengerTrainDefinitionId});
}

} // namespace Game::Model::PassengerTrain
