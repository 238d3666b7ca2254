/*
 * Turns time on the server clock into locomotive durability and answers queries about dispatch,
 * travel, upgrades and stat rows from the same session data. Each owned locomotive has its own
 * regeneration clock. RegenerateDurability converts the time elapsed on those clocks into points
 * and books one scheduler entry for the earliest next point, and that entry runs it again. The
 * methods that set, reset or adjust clocks and durability end with such a run, so the booking
 * follows the data. A rewarded locomotive waits in an unassigned list and joins the owned ones
 * when it is given a reference.
 */
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Boost/IBoostModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Job/TrainConditionExtensions.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModelEvents.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveUtils.h"
#include "Scripts/Game/Model/RegularContentOffer/IRegularContentOfferModel.h"
#include "Scripts/CV2Application/LogCommandInput.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Model::Locomotive {

using ::Definitions::LocomotiveDefinition;
using ::Definitions::LocomotiveStatDefinition;
using ::Definitions::LocomotiveUpgradePriceDefinition;
using namespace Identifiers;

namespace {

constexpr std::string_view LogTag = "LocomotiveModel";

// The lookup goes by stat key and definition id, so two owned locomotives of one definition differ
// only in the value passed in. That value travels as a float, which holds every whole number
// exactly only up to 16,777,216. The isBoosted result is dropped because the callers need just the
// number.
std::int32_t Boosted(const IGameModelContext& context, std::string_view key, const LocomotiveData& locomotive,
                     std::int32_t value) {
    bool isBoosted = false;
    return context.Require<Boost::IBoostModel>().GetBoostedValue(
        key, Boost::BoostAffectionFactory::CreateAffectedLocomotive(locomotive.DefinitionId), context.ServerTime(),
        static_cast<float>(value), isBoosted);
}

// The result is signed: it is negative when the second time lies before the first, as with a
// regeneration clock that a trip has pushed past the present.
double SecondsBetween(System::DateTime from, System::DateTime to) { return (to - from).TotalSeconds(); }

} // namespace

std::optional<System::TimeSpan> SecondsToTimeSpan(double seconds) {
    if (!std::isfinite(seconds)) return std::nullopt;
    const double ticks = std::nearbyint(seconds * static_cast<double>(System::TimeSpan::TicksPerSecond));
    // This bound sits a little under the largest 64-bit integer, about 9.22e18. Converting a
    // double outside the integer's range is undefined, so the check has to come before the cast.
    constexpr double limit = 9.2e18;
    if (ticks >= limit || ticks <= -limit) return std::nullopt;
    return System::TimeSpan::FromTicks(static_cast<std::int64_t>(ticks));
}

std::int32_t BoostedStats::GetStatPower(const IGameModelContext& context, const LocomotiveData& locomotive) {
    return Boosted(context, "locomotive_power", locomotive, locomotive.Stats.Power.Power);
}
std::int32_t BoostedStats::GetStatDurability(const IGameModelContext& context, const LocomotiveData& locomotive) {
    return Boosted(context, "locomotive_durability", locomotive, locomotive.Stats.Durability.Durability);
}
std::int32_t BoostedStats::GetStatSpeed(const IGameModelContext& context, const LocomotiveData& locomotive) {
    return Boosted(context, "locomotive_speed", locomotive, locomotive.Stats.Speed.Speed);
}
// The stored fuel efficiency is boosted under the fuel cost key, so a boost meant for this stat
// must use that key.
std::int32_t BoostedStats::GetStatFuelEfficiency(const IGameModelContext& context, const LocomotiveData& locomotive) {
    return Boosted(context, "locomotive_fuel_cost", locomotive, locomotive.Stats.FuelEfficiency.FuelEfficiency);
}

// The first run credits the time that passed since the stored clocks and books the first scheduler
// entry; without it nothing would regenerate until some other call triggered a run.
void LocomotiveModel::PostInit() { RegenerateDurability(); }

void LocomotiveModel::Dispose() {
    // The booked entry holds a delegate to this object, so it has to be withdrawn before the
    // object goes away. The scheduler may already be gone or disposed at that point, and then
    // there is nothing to withdraw.
    if (auto* scheduler = ApplicationScheduler(); scheduler != nullptr && !scheduler->IsDisposed()) {
        scheduler->Unschedule(System::Delegate<void()>::Bind<&LocomotiveModel::RegenerateDurability>(this));
    }
}

// The pointer leads into the owned vector and can dangle as soon as a locomotive is added to it,
// so look it up again after such a change.
const LocomotiveData* LocomotiveModel::GetLocomotiveData(const LocomotiveReferenceId& reference) const {
    for (const LocomotiveData& locomotive : Data().Locomotives) {
        if (locomotive.Reference == reference) return &locomotive;
    }
    return nullptr;
}

LocomotiveData& LocomotiveModel::RequireLocomotive(const LocomotiveReferenceId& reference) {
    for (LocomotiveData& locomotive : Data().Locomotives) {
        if (locomotive.Reference == reference) return locomotive;
    }
    // An empty reference is written as (none), so the message is built without reading an id from
    // it.
    throw System::ArgumentOutOfRangeException("No owned locomotive has the reference " +
                                              (reference ? reference.Id() : std::string("(none)")));
}

const LocomotiveData& LocomotiveModel::RequireLocomotive(const LocomotiveReferenceId& reference) const {
    // The other overload only searches and changes nothing, so casting const away here keeps the
    // search and its exception in one place.
    return const_cast<LocomotiveModel*>(this)->RequireLocomotive(reference);
}

// Several owned locomotives may share a definition id; the first one in list order is returned.
const LocomotiveData* LocomotiveModel::GetLocomotiveDataByLocomotiveId(const LocomotiveId& locomotiveId) const {
    for (const LocomotiveData& locomotive : Data().Locomotives) {
        if (locomotive.DefinitionId == locomotiveId) return &locomotive;
    }
    return nullptr;
}

// Shared filter behind both dispatch queries. A locomotive must pass every test to be copied into
// the result, which keeps the order of the owned list; later changes to the model do not reach the
// copies.
std::vector<LocomotiveData> LocomotiveModel::Dispatchable(
    const std::vector<::Definitions::TrainCondition>* trainConditions, bool dropTrains) const {
    std::vector<LocomotiveData> found;
    auto& definitions = Context()->RequireDefinitions();
    const auto* megaJobs = Context()->GetReadOnly<RollingStock::IMegaJobLocomotives>();
    for (const LocomotiveData& locomotive : Data().Locomotives) {
        // A locomotive tied to a cargo automation line is left out of both dispatch lists, even
        // when trains are included.
        if (locomotive.CargoAutomationLineDefinitionId) continue;
        if (dropTrains && IsTrain(locomotive)) continue;
        // Null conditions mean no condition filter. The definition is fetched inside this branch
        // because only the condition check needs it.
        if (trainConditions != nullptr) {
            const auto definition = definitions.Get<LocomotiveDefinition>(locomotive.DefinitionId.Id());
            if (!Job::TrainConditionExtensions::IsTrainConditionValid(*trainConditions, locomotive, *definition))
                continue;
        }
        // When no mega job model is registered the pointer is null and this test excludes nobody.
        if (megaJobs != nullptr && megaJobs->IsLocomotiveInMegaJob(locomotive.Reference)) continue;
        found.push_back(locomotive);
    }
    return found;
}

std::vector<LocomotiveData> LocomotiveModel::GetLocomotivesToDispatchAndIncludeEnRoute(
    const std::vector<::Definitions::TrainCondition>* trainConditions) const {
    return Dispatchable(trainConditions, false);
}

std::vector<LocomotiveData> LocomotiveModel::GetLocomotivesToDispatch(
    const std::vector<::Definitions::TrainCondition>* trainConditions) const {
    return Dispatchable(trainConditions, true);
}

std::vector<std::string> LocomotiveModel::GetNamesOfOwnedLocomotives() const {
    std::vector<std::string> names;
    auto& definitions = Context()->RequireDefinitions();
    for (const LocomotiveData& locomotive : Data().Locomotives) {
        names.push_back(definitions.Get<LocomotiveDefinition>(locomotive.DefinitionId.Id())->AssetName);
    }
    return names;
}

std::int32_t LocomotiveModel::CalculateLocomotiveMaxDurabilityForNextLevel(
    const LocomotiveReferenceId& reference) const {
    const LocomotiveData& locomotive = RequireLocomotive(reference);
    const auto stat = GetLocomotiveStatDefinition(reference);
    // The sum uses the stored durability and not the boosted one, so it can lie below the current
    // boosted maximum. WrappingAdd replaces a plain addition, whose signed overflow would be
    // undefined.
    return ValueObjects::Detail::WrappingAdd(locomotive.Stats.Durability.Durability, stat->DurabilityGrowth);
}

double LocomotiveModel::GetTravelTimeInSeconds(std::int32_t distance, const LocomotiveReferenceId& reference) const {
    // The boosted speed is read at the moment of the call, so the same trip can take a different
    // time once a boost starts or ends.
    const std::int32_t speed = BoostedStats::GetStatSpeed(*Context(), RequireLocomotive(reference));
    return static_cast<double>(LocomotiveUtils::TravelTimeInSeconds(distance, speed));
}

std::int32_t LocomotiveModel::GetTravelTimeInSeconds(std::int32_t distance, std::int32_t speed) const {
    return LocomotiveUtils::RoundedTravelTimeInSeconds(distance, speed);
}

std::int32_t LocomotiveModel::GetLocomotivePower(const LocomotiveReferenceId& reference) const {
    return BoostedStats::GetStatPower(*Context(), RequireLocomotive(reference));
}

std::vector<LocomotiveData> LocomotiveModel::GetLocomotivesInUse() const {
    std::vector<LocomotiveData> found;
    for (const LocomotiveData& locomotive : Data().Locomotives) {
        if (IsTrain(locomotive)) found.push_back(locomotive);
    }
    return found;
}

std::shared_ptr<const LocomotiveUpgradePriceDefinition> LocomotiveModel::GetStatUpgradeDefinition(
    const LocomotiveStatDefinition& statDefinition, std::int32_t level) const {
    // Price rows are numbered upwards from the stat row's base id: with a base of 100, level 3
    // reads row 103. The level is the one the stat has now, so the row prices the step away from
    // that level.
    const std::int32_t id = ValueObjects::Detail::WrappingAdd(statDefinition.BaseUpgradeIdRaw, level);
    return Context()->RequireDefinitions().Find<LocomotiveUpgradePriceDefinition>(id);
}

const ValueObjects::IPrice* LocomotiveModel::GetStatUpgradePricePower(const LocomotiveStatDefinition& statDefinition,
                                                                      std::int32_t level) const {
    const auto row = GetStatUpgradeDefinition(statDefinition, level);
    if (!row) return nullptr;
    // The advanced price starts one level above the basic count: with 5 basic upgrades, level 5
    // still costs the basic price and level 6 the advanced one. The pointer refers to a price
    // reached through the row and gives the caller no ownership.
    return level > statDefinition.UpgradesBasic ? &row->AdvancedPowerPrice() : &row->PowerPrice();
}

std::int32_t LocomotiveModel::GetAdvancedWagonsCountUsedInAllLocomotives(const WagonId& wagonId) const {
    std::int32_t sum = 0;
    // Only owned locomotives are counted; those still waiting for a reference are not searched.
    // One locomotive may hold several wagon entries with the same id, and all of them are added.
    for (const LocomotiveData& locomotive : Data().Locomotives) {
        for (const auto& wagon : locomotive.Wagons) {
            if (wagon.DefinitionId == wagonId) sum = ValueObjects::Detail::WrappingAdd(sum, wagon.Amount);
        }
    }
    return sum;
}

// The flag tells a depot that regenerates nothing apart from a working one, so a caller can stop
// before it uses the seconds. The depot is required here; callers that must work without one test
// for it first.
float LocomotiveModel::SecondsPerDurabilityPoint(bool& regeneratesNothing) const {
    const auto& depot = Context()->Require<RollingStock::ILocomotiveDepotRegeneration>();
    regeneratesNothing = depot.RegeneratedDurabilityPerHour() <= 0;
    return depot.GetSecondsToGenerateOneDurability();
}

std::int32_t LocomotiveModel::GetTimeToFullyRegenerateDurability(const LocomotiveReferenceId& reference) const {
    const LocomotiveData& locomotive = RequireLocomotive(reference);
    // Full means the boosted maximum at this moment, so the answer can change with a boost even if
    // no time has passed.
    return GetTimeToRegenerateToDurability(reference, BoostedStats::GetStatDurability(*Context(), locomotive));
}

std::int32_t LocomotiveModel::GetTimeToRegenerateToDurability(const LocomotiveReferenceId& reference,
                                                              std::int32_t durability) const {
    const LocomotiveData& locomotive = RequireLocomotive(reference);
    bool regeneratesNothing = false;
    const float secondsPerPoint = SecondsPerDurabilityPoint(regeneratesNothing);
    // Time already run on the clock counts towards the wait. A locomotive without a clock gets no
    // such credit and starts from zero.
    const double elapsed = locomotive.DurabilityRegeneratedAt
                               ? SecondsBetween(*locomotive.DurabilityRegeneratedAt, Context()->ServerTime())
                               : 0.0;
    return LocomotiveUtils::GetSecondsToRegenerate(secondsPerPoint, locomotive.Durability, durability, elapsed);
}

bool LocomotiveModel::HasLevelToUpgradeAdvancedStat(std::int32_t level,
                                                    const LocomotiveStatDefinition& statDefinition) const {
    // The threshold is level 1 plus one level for every basic upgrade of every stat: 5 basic
    // upgrades and a stat count of 4 would need level 21. The product is formed in 64 bits so
    // large definition values cannot overflow it.
    const std::int64_t needed =
        static_cast<std::int64_t>(statDefinition.UpgradesBasic) * LocomotiveUtils::NUMBER_OF_LOCOMOTIVE_STATS + 1;
    return level >= needed;
}

bool LocomotiveModel::CanUpgradeLocomotive(const LocomotiveReferenceId& reference) const {
    const LocomotiveData& locomotive = RequireLocomotive(reference);
    const auto stat = GetLocomotiveStatDefinition(reference);
    if (!stat) return false;
    // A stat level is one more than the upgrades it has had, hence the plus 1. With 5 basic and 3
    // advanced upgrades the basic stats stop at level 6 and power stops at level 9.
    const std::int64_t basicCap = static_cast<std::int64_t>(stat->UpgradesBasic) + 1;
    const std::int64_t powerCap = basicCap + stat->UpgradesAdvanced;
    // A missing price or a price without items counts as not affordable, so a gap in the
    // definitions never offers an upgrade.
    const auto affordable = [&](const ValueObjects::IPrice* price) {
        return price != nullptr && price->Items() &&
               GameModelExtensions::HasEnoughMaterials(*Context(), *price->Items());
    };
    const auto& power = locomotive.Stats.Power;
    // Power is the only stat here with advanced upgrades. Up to the basic count its level and
    // price decide; beyond that the locomotive's overall level must also be high enough. With 5
    // basic upgrades, power level 5 skips the overall test and level 6 needs it.
    if (power.Level < powerCap && affordable(GetStatUpgradePricePower(*stat, power.Level)) &&
        (power.Level - 1 < stat->UpgradesBasic || HasLevelToUpgradeAdvancedStat(locomotive.Level, *stat))) {
        return true;
    }
    // Pairs a stat's level with the accessor for its price, so one loop can test the three stats
    // that have basic upgrades only.
    struct Basic {
        std::int32_t Level;
        const ValueObjects::IPrice& (LocomotiveUpgradePriceDefinition::*Price)() const;
    };
    const Basic basics[] = {{locomotive.Stats.Speed.Level, &LocomotiveUpgradePriceDefinition::SpeedPrice},
                            {locomotive.Stats.FuelEfficiency.Level, &LocomotiveUpgradePriceDefinition::FuelCostPrice},
                            {locomotive.Stats.Durability.Level, &LocomotiveUpgradePriceDefinition::DurabilityPrice}};
    for (const Basic& basic : basics) {
        if (basic.Level >= basicCap) continue;
        const auto row = GetStatUpgradeDefinition(*stat, basic.Level);
        // One affordable upgrade is enough, so the search ends at the first.
        if (row && affordable(&((*row).*basic.Price)())) return true;
    }
    return false;
}

// Among the owned locomotives on this job that have a route, the one arriving last is chosen, and
// the answer is whether it is the given reference. The arrival is not compared with the current
// time, so a true answer does not by itself mean that the train has arrived.
bool LocomotiveModel::DidTrainCompleteJob(const LocomotiveReferenceId& reference, const JobId& jobId) const {
    const auto& routes = Context()->Require<TrainRoute::ITrainRouteModel>();
    const TrainRoute::TrainRouteData* chosen = nullptr;
    for (const LocomotiveData& locomotive : Data().Locomotives) {
        if (locomotive.JobDefinitionId != jobId) continue;
        const TrainRoute::TrainRouteData* route = routes.GetTrainRouteByTrainReference(locomotive.Reference);
        if (route == nullptr) continue;
        // The comparison is strict, so of two routes with equal arrival times the one found first
        // stays chosen.
        if (chosen == nullptr || route->Schedule.ArrivalAt > chosen->Schedule.ArrivalAt) chosen = route;
    }
    const bool answer = chosen != nullptr && chosen->TrainReference.Reference() == reference.Id();
    const std::string message = System::String::Format(
        "DidTrainCompleteJob ({0}) : LocomotiveTrainReference: {1} == {2} | {3};", answer,
        reference ? reference.Id() : std::string(), chosen ? chosen->TrainReference.Reference() : std::string(),
        chosen ? chosen->Schedule.ArrivalAt.ToString() : std::string());
    // The text goes out as a command on every call, so this query has an effect even though it is
    // const.
    Context()->CommandProcessor().Process(CV2Application::LogCommandInput{message});
    return answer;
}

bool LocomotiveModel::IsLocomotiveRegeneratingDurability(const LocomotiveData& locomotiveData) const {
    // A full locomotive is ruled out first, whatever its route; a boost that raises the maximum
    // can make the same locomotive count as regenerating again.
    if (locomotiveData.Durability >= BoostedStats::GetStatDurability(*Context(), locomotiveData)) return false;
    const auto* routes = Context()->GetReadOnly<TrainRoute::ITrainRouteModel>();
    const TrainRoute::TrainRouteData* route =
        routes != nullptr ? routes->GetTrainRouteByTrainReference(locomotiveData.Reference) : nullptr;
    if (route == nullptr) return true;
    const System::DateTime now = Context()->ServerTime();
    // Regeneration pauses from departure up to, but not including, arrival. For a trip from 10:00
    // to 10:30 the answer is true at 09:59, false at 10:00 and true again at 10:30.
    return now < route->Schedule.DepartureAt || now >= route->Schedule.ArrivalAt;
}

bool LocomotiveModel::OwnsLocomotive(const LocomotiveId& locomotiveId) const {
    return GetLocomotiveDataByLocomotiveId(locomotiveId) != nullptr;
}

std::shared_ptr<const LocomotiveStatDefinition> LocomotiveModel::GetLocomotiveStatDefinition(
    const LocomotiveReferenceId& reference) const {
    const LocomotiveData& locomotive = RequireLocomotive(reference);
    return Context()->RequireDefinitions().Get<LocomotiveStatDefinition>(locomotive.StatDefinitionId.Id());
}

std::shared_ptr<const LocomotiveStatDefinition> LocomotiveModel::GetLocomotiveStatDefinition(
    const EraId& fromEraId, std::int32_t category) const {
    const auto eras = Context()->Require<RollingStock::IRollingStockEraModel>().GetEraAndAllPreviousEras(fromEraId);
    const auto rows = Context()->RequireDefinitions().Get<LocomotiveStatDefinition>();
    // Eras are tried in the order the era model returns them, and the whole table is searched for
    // one era before the next. An era without a row for the category thus falls back to a later
    // entry in that list.
    for (const EraId& era : eras) {
        for (const auto& row : *rows) {
            if (row->EraId() == era && row->Category == category) return row;
        }
    }
    return nullptr;
}

std::shared_ptr<const LocomotiveStatDefinition> LocomotiveModel::GetLocomotiveStatDefinition(
    const LocomotiveId& locomotiveId, std::int32_t statCategory) const {
    // An owned locomotive keeps the row it was given, so statCategory has no influence on this
    // path.
    if (const LocomotiveData* owned = GetLocomotiveDataByLocomotiveId(locomotiveId))
        return GetLocomotiveStatDefinition(owned->Reference);
    const EraId era = Context()->Require<RollingStock::IRollingStockEraModel>().GetCurrentEra();
    if (statCategory == -1) {
        const auto* offers = Context()->GetReadOnly<RegularContentOffer::IRegularContentOfferModel>();
        // Without an offer model the category stays -1 and the era search below looks for exactly
        // that value.
        if (offers != nullptr) statCategory = offers->GetLocomotiveStatCategory(locomotiveId, era);
    }
    return GetLocomotiveStatDefinition(era, statCategory);
}

std::shared_ptr<const LocomotiveDefinition> LocomotiveModel::GetLocomotiveDefinitionByReference(
    std::string_view reference) const {
    for (const LocomotiveData& locomotive : Data().Locomotives) {
        // Locomotives without a reference are passed over before the id is read.
        if (locomotive.Reference && locomotive.Reference.Id() == reference) {
            return Context()->RequireDefinitions().Get<LocomotiveDefinition>(locomotive.DefinitionId.Id());
        }
    }
    return nullptr;
}

std::vector<LocomotiveData> LocomotiveModel::GetLocomotivesReceivedInEra(const EraId* eraId) const {
    std::vector<LocomotiveData> found;
    for (const LocomotiveData& locomotive : Data().Locomotives) {
        // A null era switches the filter off and returns every owned locomotive.
        if (eraId == nullptr || locomotive.EraDefinitionId == *eraId) found.push_back(locomotive);
    }
    return found;
}

LocomotiveId LocomotiveModel::GetLocomotiveDefinitionId(const LocomotiveReferenceId& reference) const {
    return RequireLocomotive(reference).DefinitionId;
}

std::int32_t LocomotiveModel::GetLocomotiveFuelEfficiency(const LocomotiveReferenceId& reference) const {
    // This is the stored value without boosts; BoostedStats::GetStatFuelEfficiency gives the
    // boosted one.
    return RequireLocomotive(reference).Stats.FuelEfficiency.FuelEfficiency;
}

// Brings every clock up to date and books the next run. It may be called at any time, since
// elapsed time that yields no whole point stays on the clock for a later run.
void LocomotiveModel::RegenerateDurability() {
    auto* scheduler = ApplicationScheduler();
    const auto callback = System::Delegate<void()>::Bind<&LocomotiveModel::RegenerateDurability>(this);
    // The old entry is withdrawn before any early return, so repeated calls do not pile up entries
    // and a run that finds nothing to wait for leaves none behind.
    if (scheduler != nullptr) scheduler->Unschedule(callback);
    _closestDurabilityRegenerationTime.reset();
    // Without a locomotive depot no rate is known, and nothing regenerates.
    if (Context()->GetReadOnly<RollingStock::ILocomotiveDepotRegeneration>() == nullptr) return;

    bool regeneratesNothing = false;
    const float secondsPerPoint = SecondsPerDurabilityPoint(regeneratesNothing);
    if (regeneratesNothing) {
        // No next point can be computed while the rate is zero, so the model looks again in a
        // second and picks up a depot that has started to regenerate.
        if (scheduler != nullptr) scheduler->Schedule(callback, 1.0, 1.0);
        return;
    }
    const System::DateTime now = Context()->ServerTime();
    const std::optional<System::TimeSpan> pointSpan = SecondsToTimeSpan(secondsPerPoint);
    for (LocomotiveData& locomotive : Data().Locomotives) {
        // No clock means the locomotive has never started regenerating, and it is left alone.
        if (!locomotive.DurabilityRegeneratedAt) continue;
        const std::int32_t maximum = BoostedStats::GetStatDurability(*Context(), locomotive);
        if (locomotive.Durability >= maximum) {
            // A full locomotive's clock follows the present. Otherwise the time spent full would
            // be paid out as points as soon as its durability dropped.
            locomotive.DurabilityRegeneratedAt = now;
            continue;
        }
        // A locomotive on its trip keeps its clock untouched and adds nothing to the booking.
        if (!IsLocomotiveRegeneratingDurability(locomotive)) continue;
        const double elapsed = SecondsBetween(*locomotive.DurabilityRegeneratedAt, now);
        const DurabilityRegenerationStep step =
            LocomotiveUtils::GetDurabilityRegenerationStep(secondsPerPoint, elapsed);
        if (step.Points > 0) {
            // The clock moves by the time the step accounts for and not to the present, so a
            // remainder is kept. If 25 seconds at 10 per point give 2 points and an advance of 20,
            // the other 5 count towards the next point.
            if (const auto advance = SecondsToTimeSpan(step.ClockAdvanceSeconds)) {
                locomotive.DurabilityRegeneratedAt = *locomotive.DurabilityRegeneratedAt + *advance;
            }
            locomotive.Durability = LocomotiveUtils::AddDurability(locomotive.Durability, step.Points, maximum);
            // The event comes after the clock and durability are written, so listeners read the
            // new values. The loop is still walking the vector, so a handler called from here must
            // not add or remove locomotives.
            TriggerEvent(LocomotiveModelEvents::LocomotiveStatChangedEvent{locomotive.Reference});
        }
        // A clock frozen at the calendar's end (a trip that never ends) has no next point.
        if (!pointSpan || *pointSpan > System::DateTime::MaxValue - *locomotive.DurabilityRegeneratedAt) continue;
        // The test above compares by subtraction, so this addition cannot run past the last
        // calendar date.
        const System::DateTime next = *locomotive.DurabilityRegeneratedAt + *pointSpan;
        if (!_closestDurabilityRegenerationTime || next < *_closestDurabilityRegenerationTime) {
            _closestDurabilityRegenerationTime = next;
        }
    }
    // With nobody waiting for a point no entry is booked, and the next run has to come from a call
    // that changes durability or a clock.
    if (!_closestDurabilityRegenerationTime) return;
    const double due = SecondsBetween(now, *_closestDurabilityRegenerationTime);
    Log::Debug("Schedule locomotive durability regeneration at (sec): " + System::String::Format("{0}", due), LogTag);
    if (scheduler != nullptr) scheduler->Schedule(callback, due, 1.0);
}

System::TimeSpan LocomotiveModel::GetMaxDurabilityRegeneration() const {
    const auto* depot = Context()->GetReadOnly<RollingStock::ILocomotiveDepotRegeneration>();
    // Both cases return before the seconds per point are read, which have no use when nothing
    // regenerates.
    if (depot == nullptr || depot->RegeneratedDurabilityPerHour() <= 0) return System::TimeSpan::Zero;
    const float secondsPerPoint = depot->GetSecondsToGenerateOneDurability();
    const System::DateTime now = Context()->ServerTime();
    double longest = 0;
    for (const LocomotiveData& locomotive : Data().Locomotives) {
        if (!locomotive.DurabilityRegeneratedAt || !IsLocomotiveRegeneratingDurability(locomotive)) continue;
        // The difference is taken in 64 bits because subtracting a strongly negative durability
        // could overflow 32.
        const float missing = static_cast<float>(
            static_cast<std::int64_t>(BoostedStats::GetStatDurability(*Context(), locomotive)) - locomotive.Durability);
        // The wait is the time for all missing points less what the clock has already run: 7
        // points at 10 seconds with 25 elapsed leave 45 seconds.
        const double seconds =
            static_cast<double>(secondsPerPoint * missing) - SecondsBetween(*locomotive.DurabilityRegeneratedAt, now);
        if (seconds > longest) longest = seconds;
    }
    return SecondsToTimeSpan(longest).value_or(System::TimeSpan::Zero);
}

void LocomotiveModel::SetDurabilityRegenerationAt(const LocomotiveReferenceId& reference, System::DateTime time) {
    // An earlier time grants more elapsed time, which the run below may pay out at once; a later
    // one postpones the next point.
    RequireLocomotive(reference).DurabilityRegeneratedAt = time;
    RegenerateDurability();
}

void LocomotiveModel::ResetDurabilitRegenerationAtToAllLocomotives(System::DateTime time) {
    // This also starts a clock for locomotives that had none. All clocks are set before the single
    // run, so that run sees one consistent state.
    for (LocomotiveData& locomotive : Data().Locomotives) locomotive.DurabilityRegeneratedAt = time;
    RegenerateDurability();
}

void LocomotiveModel::AdjustDurabilityAndRegeneration(LocomotiveData& locomotiveData, std::int32_t durability,
                                                      double trainRouteDurationSeconds) {
    // The order matters: the first call may restart a full locomotive's clock at the present, and
    // the trip must be added to that new clock. In reverse, the restart would wipe out the trip's
    // shift.
    AdjustDurability(locomotiveData, durability);
    AdjustDurabilityRegeneration(locomotiveData, trainRouteDurationSeconds);
}

void LocomotiveModel::AdjustDurability(LocomotiveData& locomotiveData, std::int32_t durability) {
    // The test must see the durability from before the subtraction. Full locomotives get no booked
    // run, so their clock may be old, and keeping it would refund the loss at once.
    if (locomotiveData.Durability >= BoostedStats::GetStatDurability(*Context(), locomotiveData)) {
        locomotiveData.DurabilityRegeneratedAt = Context()->ServerTime();
    }
    // A positive amount lowers durability and a negative one raises it; no lower or upper limit is
    // applied at this step.
    locomotiveData.Durability = ValueObjects::Detail::WrappingSubtract(locomotiveData.Durability, durability);
    RegenerateDurability();
}

void LocomotiveModel::AdjustDurabilityRegeneration(LocomotiveData& locomotiveData, double trainRouteDurationSeconds) {
    if (locomotiveData.DurabilityRegeneratedAt) {
        // A trip that never ends (a speed of 0) freezes the clock at the calendar's end.
        const auto span = SecondsToTimeSpan(trainRouteDurationSeconds);
        const System::DateTime from = *locomotiveData.DurabilityRegeneratedAt;
        const double room = SecondsBetween(from, System::DateTime::MaxValue);
        // Shifting the clock by the trip length keeps progress made before departure. A clock at
        // 09:59:55 and a trip of 1800 seconds give 10:29:55, so a locomotive arriving at 10:30
        // still has its 5 seconds. The comparison with the remaining room keeps the sum inside the
        // calendar.
        locomotiveData.DurabilityRegeneratedAt =
            span && trainRouteDurationSeconds < room ? from + *span : System::DateTime::MaxValue;
    }
    RegenerateDurability();
}

void LocomotiveModel::SetReassemblyAvailableToAllLocomotives() {
    // Locomotives still waiting for a reference are not touched and keep their own flag.
    for (LocomotiveData& locomotive : Data().Locomotives) locomotive.ReassembleAvailable = true;
}

void LocomotiveModel::CreateLocomotiveFromReward(const LocomotiveId& locomotiveDefinitionId,
                                                 std::int32_t statCategory) {
    const EraId era = Context()->Require<RollingStock::IRollingStockEraModel>().GetCurrentEra();
    const auto stat = GetLocomotiveStatDefinition(era, statCategory);
    // Without a stat row there are no base values to build from, so the reward is logged and no
    // locomotive is created.
    if (!stat) {
        Log::Error("No locomotive stat row for the reward! locomotiveDefinitionId:" + locomotiveDefinitionId.Id(),
                   LogTag);
        return;
    }
    LocomotiveData locomotive;
    locomotive.DefinitionId = locomotiveDefinitionId;
    locomotive.Level = 1;
    // A new locomotive starts with durability equal to its base stat. It has no reference or
    // regeneration clock yet; AssignLocomotiveReference supplies both.
    locomotive.Durability = stat->DurabilityBase;
    locomotive.StatDefinitionId = stat->Id();
    locomotive.EraDefinitionId = era;
    locomotive.Stats.Power = ValueObjects::LocomotiveStatPower(stat->PowerBase);
    locomotive.Stats.Durability = ValueObjects::LocomotiveStatDurability(stat->DurabilityBase);
    locomotive.Stats.Speed = ValueObjects::LocomotiveStatSpeed(stat->SpeedBase);
    locomotive.Stats.FuelEfficiency = ValueObjects::LocomotiveStatFuelCost(stat->FuelEfficiencyBase);
    // While it sits in this list, queries over the owned locomotives do not see it and
    // regeneration skips it.
    Data().UnassignedLocomotives.push_back(std::move(locomotive));
}

void LocomotiveModel::AssignLocomotiveReference(const LocomotiveId& locomotiveDefinitionId,
                                                const LocomotiveReferenceId& locomotiveReference,
                                                const LocomotiveStatId& locomotiveStatDefinitionId,
                                                const EventId& eventId) {
    auto& unassigned = Data().UnassignedLocomotives;
    // Duplicates of one definition may be waiting; each call takes the first match, so they are
    // assigned one by one in the order they were created.
    const auto found = std::find_if(unassigned.begin(), unassigned.end(), [&](const LocomotiveData& locomotive) {
        return locomotive.DefinitionId == locomotiveDefinitionId;
    });
    if (found == unassigned.end()) {
        Log::Error(
            System::String::Format(
                "You have no unassigned locomotive to assign! locomotiveDefinitionId:{0}, locomotiveReference:{1}",
                locomotiveDefinitionId ? locomotiveDefinitionId.Id() : std::string(),
                locomotiveReference ? locomotiveReference.Id() : std::string()),
            LogTag);
        return;
    }
    // The data must be moved out before the erase, which invalidates the iterator.
    LocomotiveData locomotive = std::move(*found);
    unassigned.erase(found);
    locomotive.Reference = locomotiveReference;
    locomotive.DurabilityRegeneratedAt = Context()->ServerTime();
    // Only the row id is replaced; the stat values written at creation stay as they are.
    locomotive.StatDefinitionId = locomotiveStatDefinitionId;
    locomotive.EventId = eventId;
    Data().Locomotives.push_back(std::move(locomotive));
    // The locomotive is already in the owned list when the event goes out, so a listener can look
    // it up by the reference it receives.
    TriggerEvent(LocomotiveModelEvents::LocomotiveAssignIdEvent{locomotiveReference, locomotiveDefinitionId});
}

} // namespace Game::Model::Locomotive
