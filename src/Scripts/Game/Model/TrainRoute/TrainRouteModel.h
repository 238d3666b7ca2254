#pragma once
// The trains' trips: one route per train, scheduled locally at dispatch and replaced by the
// backend's schedule, with the travel-state questions the rest of the game asks and the fuel price
// of speeding a trip up.
#include <vector>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteSessionData.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"

namespace Game::Model::TrainRoute {

class ITrainRouteModel : public virtual IReadOnlyModel {
public:
    // Null when the train has no route.
    virtual const TrainRouteData* GetTrainRouteByTrainReference(
        const Identifiers::LocomotiveReferenceId& locomotiveReferenceId) const = 0;
    virtual const TrainRouteData* GetTrainRouteByTrainReference(
        const Identifiers::PassengerTrainReferenceId& passengerTrainReferenceId) const = 0;
    virtual const TrainRouteData* GetTrainRouteByJobId(const Identifiers::JobId& jobId) const = 0;
    virtual void AddTrainRoute(const TrainRouteData& trainRouteData) = 0;
    virtual bool TrainIsAtTheStation(const Identifiers::LocomotiveReferenceId& locomotiveReferenceId) const = 0;
    // True unless the passenger train is a train with a route that has not arrived (arrival not
    // before now).
    virtual bool TrainIsAtTheStation(const Identifiers::PassengerTrainReferenceId& passengerTrainReferenceId) const = 0;
    virtual bool TrainIsInUse(const Identifiers::LocomotiveReferenceId& locomotiveReferenceId) const = 0;
    // True while a passenger train that is a train has a route that has not arrived.
    virtual bool TrainIsInUse(const Identifiers::PassengerTrainReferenceId& passengerTrainReferenceId) const = 0;
    virtual bool IsAnyTrainOnJob(const Identifiers::JobId& jobId) const = 0;
    virtual bool TrainIsLoading(const Identifiers::LocomotiveReferenceId& locomotiveReferenceId) const = 0;
    virtual bool TrainIsLoading(const Identifiers::PassengerTrainReferenceId& passengerTrainReferenceId) const = 0;
    virtual ValueObjects::Material CalculateTrainSpeedUpCost(
        const Identifiers::LocomotiveReferenceId& locomotiveReferenceId, System::DateTime serverTime) const = 0;
    virtual ValueObjects::Material CalculateTrainSpeedUpCost(
        const Identifiers::PassengerTrainReferenceId& passengerTrainReferenceId, System::DateTime serverTime) const = 0;
    virtual void RemoveTrainRoute(const Identifiers::PassengerTrainReferenceId& passengerTrainReferenceId) = 0;
    virtual void RemoveTrainRoute(const Identifiers::LocomotiveReferenceId& locomotiveReferenceId) = 0;
    virtual bool IsAnyPassengerTrainOnRoute() const = 0;
    virtual bool IsAnyLocomotiveOnRoute() const = 0;
    virtual std::vector<TrainRouteData> GetTrainRoutesInRegion(const Identifiers::RegionId& regionId) const = 0;
    virtual const std::vector<TrainRouteData>& GetTrainRoutes() const = 0;
};

class TrainRouteModel final : public ModelBase<TrainRouteSessionData>, public ITrainRouteModel {
public:
    QUARROWE_TYPE_NAME(TrainRouteModel, "Game.Model.TrainRoute.TrainRouteModel");
    static constexpr ModelAttribute Model{"train_route"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<ITrainRouteModel>;

    // The price of a trip with no route, or whose job is no longer open.
    static constexpr std::int32_t NoRouteSpeedUpPrice = 1000;

    const TrainRouteData* GetTrainRouteByTrainReference(
        const Identifiers::LocomotiveReferenceId& locomotiveReferenceId) const override;
    const TrainRouteData* GetTrainRouteByTrainReference(
        const Identifiers::PassengerTrainReferenceId& passengerTrainReferenceId) const override;
    const TrainRouteData* GetTrainRouteByJobId(const Identifiers::JobId& jobId) const override;
    // Replaces the job and schedule of the first route with the same reference text, else appends.
    void AddTrainRoute(const TrainRouteData& trainRouteData) override;
    bool TrainIsAtTheStation(const Identifiers::LocomotiveReferenceId& locomotiveReferenceId) const override;
    bool TrainIsAtTheStation(const Identifiers::PassengerTrainReferenceId& passengerTrainReferenceId) const override;
    bool TrainIsInUse(const Identifiers::LocomotiveReferenceId& locomotiveReferenceId) const override;
    bool TrainIsInUse(const Identifiers::PassengerTrainReferenceId& passengerTrainReferenceId) const override;
    bool IsAnyTrainOnJob(const Identifiers::JobId& jobId) const override;
    // False without a cargo crane.
    bool TrainIsLoading(const Identifiers::LocomotiveReferenceId& locomotiveReferenceId) const override;
    // The platform rail holding the train loads it until its LoadedAt; false without a passenger
    // station or a rail holding the train.
    bool TrainIsLoading(const Identifiers::PassengerTrainReferenceId& passengerTrainReferenceId) const override;
    ValueObjects::Material CalculateTrainSpeedUpCost(const Identifiers::LocomotiveReferenceId& locomotiveReferenceId,
                                                     System::DateTime serverTime) const override;
    ValueObjects::Material CalculateTrainSpeedUpCost(
        const Identifiers::PassengerTrainReferenceId& passengerTrainReferenceId,
        System::DateTime serverTime) const override;
    void RemoveTrainRoute(const Identifiers::PassengerTrainReferenceId& passengerTrainReferenceId) override;
    void RemoveTrainRoute(const Identifiers::LocomotiveReferenceId& locomotiveReferenceId) override;
    bool IsAnyPassengerTrainOnRoute() const override;
    bool IsAnyLocomotiveOnRoute() const override;
    std::vector<TrainRouteData> GetTrainRoutesInRegion(const Identifiers::RegionId& regionId) const override;
    const std::vector<TrainRouteData>& GetTrainRoutes() const override { return Data().TrainRoutes; }

    // ArrivalAt strictly before the server time.
    bool TrainHasArrivedAtStation(const TrainScheduleData& schedule) const;
    // True without a crane rail for the locomotive, or while that rail is not free until later.
    bool TrainIsStillOnRail(const Identifiers::LocomotiveReferenceId& locomotiveReferenceId) const;
    TrainRouteData* GetMutableTrainRoute(const Identifiers::LocomotiveReferenceId& locomotiveReferenceId);
    // The route of a passenger train that is a train; null otherwise.
    const TrainRouteData* RouteOfPassengerTrainOnJob(const Identifiers::PassengerTrainReferenceId& reference) const;

    // The speed-up price formula for a route (none: no route) at serverTime.
    ValueObjects::Material CalculateSpeedUpCost(const TrainRouteData* route, System::DateTime serverTime) const;
};

} // namespace Game::Model::TrainRoute
