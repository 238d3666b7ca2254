/*
 * Answers where the trains are and what speeding them up costs, from one session list that holds
 * cargo and passenger routes together. A stored route is not proof of travel: the at-station and
 * in-use checks first ask the locomotive or passenger train model whether the reference is a train
 * at all, then compare the schedule with the server time. Cargo trains also depend on the crane's
 * rail times. Lookups return pointers into the list, which are good only until a route is added or
 * removed.
 */
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Utils/MathfExtensions.h"
#include "System/Convert.h"

namespace Game::Model::TrainRoute {

using namespace Identifiers;
using ValueObjects::Material;

namespace {

// An unset reference on either side never matches, so a route without a locomotive is not found by
// an empty reference.
bool IsCargoOf(const TrainRouteData& route, const LocomotiveReferenceId& reference) {
    return route.TrainReference && route.TrainReference.LocomotiveReferenceId() && reference &&
           route.TrainReference.LocomotiveReferenceId() == reference;
}

bool IsPassengerOf(const TrainRouteData& route, const PassengerTrainReferenceId& reference) {
    return route.TrainReference && route.TrainReference.PassengerTrainReferenceId() && reference &&
           route.TrainReference.PassengerTrainReferenceId() == reference;
}

// Whole seconds of a span, the fraction cut off toward zero.
std::int64_t WholeSeconds(System::TimeSpan span) { return span.Ticks() / System::TimeSpan::TicksPerSecond; }

} // namespace

const TrainRouteData* TrainRouteModel::GetTrainRouteByTrainReference(const LocomotiveReferenceId& reference) const {
    for (const TrainRouteData& route : Data().TrainRoutes) {
        if (IsCargoOf(route, reference)) return &route;
    }
    return nullptr;
}

const TrainRouteData* TrainRouteModel::GetTrainRouteByTrainReference(const PassengerTrainReferenceId& reference) const {
    for (const TrainRouteData& route : Data().TrainRoutes) {
        if (IsPassengerOf(route, reference)) return &route;
    }
    return nullptr;
}

// Gives write access to the stored route itself. A change made through it takes effect at once,
// and nothing here announces it.
TrainRouteData* TrainRouteModel::GetMutableTrainRoute(const LocomotiveReferenceId& reference) {
    for (TrainRouteData& route : Data().TrainRoutes) {
        if (IsCargoOf(route, reference)) return &route;
    }
    return nullptr;
}

// Several trains may have routes with the same job; the one stored first is returned.
const TrainRouteData* TrainRouteModel::GetTrainRouteByJobId(const JobId& jobId) const {
    for (const TrainRouteData& route : Data().TrainRoutes) {
        if (route.JobDefinitionId == jobId) return &route;
    }
    return nullptr;
}

void TrainRouteModel::AddTrainRoute(const TrainRouteData& trainRouteData) {
    for (TrainRouteData& route : Data().TrainRoutes) {
        if (route.TrainReference.Reference() == trainRouteData.TrainReference.Reference()) {
            // Only the job and schedule are overwritten and the element stays in place, so a
            // pointer obtained earlier now shows the new trip.
            route.JobDefinitionId = trainRouteData.JobDefinitionId;
            route.Schedule = trainRouteData.Schedule;
            return;
        }
    }
    // Appending may reallocate the list, which invalidates route pointers obtained before.
    Data().TrainRoutes.push_back(trainRouteData);
}

bool TrainRouteModel::TrainHasArrivedAtStation(const TrainScheduleData& schedule) const {
    return schedule.ArrivalAt < Context()->ServerTime();
}

bool TrainRouteModel::TrainIsStillOnRail(const LocomotiveReferenceId& reference) const {
    const auto* crane = Context()->GetReadOnly<RollingStock::ICargoCraneTrainRails>();
    if (crane == nullptr) return true;
    const auto availableFrom = crane->GetRailAvailableFrom(reference);
    // Differs from TrainIsLoading only when the crane or the rail time is missing: here that
    // counts as still on the rail, there as not loading. A time equal to now counts as free in
    // both.
    return !availableFrom || *availableFrom > Context()->ServerTime();
}

bool TrainRouteModel::TrainIsLoading(const LocomotiveReferenceId& reference) const {
    const auto* crane = Context()->GetReadOnly<RollingStock::ICargoCraneTrainRails>();
    if (crane == nullptr) return false;
    const auto availableFrom = crane->GetRailAvailableFrom(reference);
    return availableFrom && *availableFrom > Context()->ServerTime();
}

bool TrainRouteModel::TrainIsAtTheStation(const LocomotiveReferenceId& reference) const {
    const auto& locomotives = Context()->Require<Locomotive::ILocomotiveModel>();
    const Locomotive::LocomotiveData* locomotive = locomotives.GetLocomotiveData(reference);
    if (locomotive == nullptr || !locomotives.IsTrain(*locomotive)) return true;
    const TrainRouteData* route = GetTrainRouteByTrainReference(reference);
    if (route == nullptr) return true;
    // An arrived train is at the station unless its rail has already come free; before arrival
    // only loading keeps it there. With arrival at 12:10 and the rail free from 12:02, the answer
    // is true at 12:01 and false at 12:05. At 12:11 it is still false if the crane keeps reporting
    // 12:02, but true if it reports no time.
    if (TrainHasArrivedAtStation(route->Schedule) && TrainIsStillOnRail(reference)) return true;
    return TrainIsLoading(reference);
}

bool TrainRouteModel::TrainIsLoading(const PassengerTrainReferenceId& reference) const {
    const auto* station = Context()->Get<PassengerStation::PassengerStationModel>();
    if (station == nullptr) return false;
    const auto rail = station->GetPassengerRailDataByReferenceId(reference);
    return rail != nullptr && rail->Train && rail->Train->LoadedAt > Context()->ServerTime();
}

// Null covers a missing passenger train model, an unknown reference, a train that fails IsTrain
// and a train with no stored route. Both callers read all of these as not travelling.
const TrainRouteData* TrainRouteModel::RouteOfPassengerTrainOnJob(const PassengerTrainReferenceId& reference) const {
    const auto* trains = Context()->Get<PassengerTrain::PassengerTrainModel>();
    const auto* train = trains != nullptr ? trains->FindPassengerTrain(reference) : nullptr;
    if (train == nullptr || !trains->IsTrain(*train)) return nullptr;
    return GetTrainRouteByTrainReference(reference);
}

// A passenger train off any job is at the station whatever route it still keeps; one on a job is
// there once its route has arrived.
bool TrainRouteModel::TrainIsAtTheStation(const PassengerTrainReferenceId& reference) const {
    const TrainRouteData* route = RouteOfPassengerTrainOnJob(reference);
    return route == nullptr || TrainHasArrivedAtStation(route->Schedule);
}

// The exact opposite of TrainIsAtTheStation for the same passenger train. The locomotive versions
// do not have this property.
bool TrainRouteModel::TrainIsInUse(const PassengerTrainReferenceId& reference) const {
    const TrainRouteData* route = RouteOfPassengerTrainOnJob(reference);
    return route != nullptr && !TrainHasArrivedAtStation(route->Schedule);
}

bool TrainRouteModel::TrainIsInUse(const LocomotiveReferenceId& reference) const {
    const auto& locomotives = Context()->Require<Locomotive::ILocomotiveModel>();
    const Locomotive::LocomotiveData* locomotive = locomotives.GetLocomotiveData(reference);
    if (locomotive == nullptr || !locomotives.IsTrain(*locomotive)) return false;
    const TrainRouteData* route = GetTrainRouteByTrainReference(reference);
    if (route == nullptr) return false;
    // Loading counts as in use whatever the schedule says, so a loading locomotive with a route is
    // both in use and at the station.
    if (TrainIsLoading(reference)) return true;
    return !TrainHasArrivedAtStation(route->Schedule);
}

// Looks only for a stored route, not at its times: a trip that has arrived still counts until the
// route is removed or given another job.
bool TrainRouteModel::IsAnyTrainOnJob(const JobId& jobId) const { return GetTrainRouteByJobId(jobId) != nullptr; }

Material TrainRouteModel::CalculateSpeedUpCost(const TrainRouteData* route, System::DateTime serverTime) const {
    if (route == nullptr) return Material(Warehouse::MaterialIds::Fuel, NoRouteSpeedUpPrice);
    const TrainScheduleData& schedule = route->Schedule;
    // Before departure the trip is priced as if it were just leaving, so the remaining time never
    // exceeds the whole duration.
    const System::DateTime now = serverTime <= schedule.DepartureAt ? schedule.DepartureAt : serverTime;
    // Both spans are cut to whole seconds before dividing: 10.9 s left of 20.5 s becomes 10 / 20.
    // A trip shorter than a second has a duration of 0, and before its arrival it takes the NaN
    // branch below.
    const std::int64_t remaining = WholeSeconds(schedule.ArrivalAt - now);
    const std::int64_t duration = WholeSeconds(schedule.ArrivalAt - schedule.DepartureAt);
    const auto* job = Context()->Require<Job::IJobModel>().GetJobData(route->JobDefinitionId);
    if (job == nullptr) return Material(Warehouse::MaterialIds::Fuel, NoRouteSpeedUpPrice);
    const std::int32_t cost = job->SpeedUpFuelCost;
    const float ratio = static_cast<float>(remaining) / static_cast<float>(duration);
    std::int32_t price = 0;
    if (std::isnan(ratio)) {
        // A route whose departure equals its arrival has no ratio (0 / 0). The rounding of a NaN
        // ends at the smallest integer, so the minimum price below applies, as it does for a
        // trip with nothing left; the NaN itself never reaches a conversion.
        price = std::numeric_limits<std::int32_t>::min();
    } else {
        // The remaining time is negative once the arrival has passed, and the clamp turns that
        // into 0; otherwise the square root would yield NaN and reach the rounding.
        const float q = std::clamp(ratio, 0.0f, 1.0f);
        // The square root makes the price fall more slowly than the time left. With 25 s left of
        // 100 s and a job cost of 40, the ratio is 0.25, its root 0.5 and the price 20.
        price = Utils::MathfExtensions::RoundLikePHP(std::sqrt(q) * static_cast<float>(cost));
    }
    // The threshold is the fixed 0.33; the setting only decides the price that replaces a lower
    // one. For a cost of 40 the threshold is 13.2: with 4 s left of 100 s the price of 8 is below
    // it, and the default coefficient gives 33 * 40 / 100 = 13.2, rounded up to 14.
    if (0.33f * static_cast<float>(cost) > static_cast<float>(price)) {
        const float coefficient = ::Definitions::DefinitionExtensions::GetSetting(
                                      Context()->RequireDefinitions(), "train_route", "min_speed_up_price_coefficient")
                                      ->Get(33.0f);
        price = System::Convert::CeilToInt32(coefficient * static_cast<float>(cost) / 100.0f);
    }
    return Material(Warehouse::MaterialIds::Fuel, price);
}

Material TrainRouteModel::CalculateTrainSpeedUpCost(const LocomotiveReferenceId& reference,
                                                    System::DateTime serverTime) const {
    // A missing route is passed on as null, which CalculateSpeedUpCost turns into its fixed price.
    return CalculateSpeedUpCost(GetTrainRouteByTrainReference(reference), serverTime);
}

Material TrainRouteModel::CalculateTrainSpeedUpCost(const PassengerTrainReferenceId& reference,
                                                    System::DateTime serverTime) const {
    return CalculateSpeedUpCost(GetTrainRouteByTrainReference(reference), serverTime);
}

void TrainRouteModel::RemoveTrainRoute(const PassengerTrainReferenceId& reference) {
    if (!reference) return;
    auto& routes = Data().TrainRoutes;
    const auto found = std::find_if(routes.begin(), routes.end(),
                                    [&](const TrainRouteData& route) { return IsPassengerOf(route, reference); });
    // Removes at most one route and does nothing when there is none. Erasing shifts the later
    // routes down, so route pointers obtained earlier must not be used afterwards.
    if (found != routes.end()) routes.erase(found);
}

void TrainRouteModel::RemoveTrainRoute(const LocomotiveReferenceId& reference) {
    if (!reference) return;
    auto& routes = Data().TrainRoutes;
    const auto found = std::find_if(routes.begin(), routes.end(),
                                    [&](const TrainRouteData& route) { return IsCargoOf(route, reference); });
    if (found != routes.end()) routes.erase(found);
}

bool TrainRouteModel::IsAnyPassengerTrainOnRoute() const {
    const System::DateTime now = Context()->ServerTime();
    // Goes by the schedule alone, without asking whether the reference is still a train, so a
    // leftover route counts until its arrival. The departure instant is included and the arrival
    // instant is not: at exactly ArrivalAt the train is off the route here, while
    // TrainHasArrivedAtStation is still false.
    return std::any_of(Data().TrainRoutes.begin(), Data().TrainRoutes.end(), [&](const TrainRouteData& route) {
        return route.TrainReference.PassengerTrainReferenceId() && route.Schedule.DepartureAt <= now &&
               now < route.Schedule.ArrivalAt;
    });
}

bool TrainRouteModel::IsAnyLocomotiveOnRoute() const {
    const System::DateTime now = Context()->ServerTime();
    // Uses the same time window as the passenger version. The crane is not consulted, so loading
    // alone does not put a locomotive on route.
    return std::any_of(Data().TrainRoutes.begin(), Data().TrainRoutes.end(), [&](const TrainRouteData& route) {
        return route.TrainReference.LocomotiveReferenceId() && route.Schedule.DepartureAt <= now &&
               now < route.Schedule.ArrivalAt;
    });
}

// Follows each cargo route from its job definition to the location and then the region. The result
// holds copies, so it stays valid when the model's list changes, but later schedule changes do not
// show in it.
std::vector<TrainRouteData> TrainRouteModel::GetTrainRoutesInRegion(const RegionId& regionId) const {
    std::vector<TrainRouteData> found;
    auto& definitions = Context()->RequireDefinitions();
    const auto& locomotives = Context()->Require<Locomotive::ILocomotiveModel>();
    for (const TrainRouteData& route : Data().TrainRoutes) {
        if (!route.TrainReference.LocomotiveReferenceId()) continue;
        const auto job =
            definitions.Find<::Definitions::JobDefinition>(route.JobDefinitionId ? route.JobDefinitionId.Id() : "");
        // A route whose job or location has no definition is left out rather than treated as an
        // error. The job is looked up in the definitions, so it need not be among the open jobs.
        if (!job) continue;
        const auto location = definitions.Find<::Definitions::LocationDefinition>(job->LocationId().Id());
        if (!location || location->RegionId() != regionId) continue;
        const auto* locomotive = locomotives.GetLocomotiveData(route.TrainReference.LocomotiveReferenceId());
        // A stored route is not enough: a locomotive that is unknown or no longer a train is left
        // out, in line with TrainIsInUse.
        if (locomotive != nullptr && locomotives.IsTrain(*locomotive)) found.push_back(route);
    }
    return found;
}

} // namespace Game::Model::TrainRoute
