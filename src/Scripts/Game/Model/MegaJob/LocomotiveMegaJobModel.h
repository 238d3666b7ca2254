#pragma once
// The held mega jobs: added by the backend once their keys unlock them, filled with locomotives and
// sent on one trip, sped up for fuel, collected for their reward. The model keeps nothing of its
// own beyond its block. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/MegaJobDefinitions.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveSessionData.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobSessionData.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotSessionData.h"

namespace Game::Model::Locomotive {
class ILocomotiveModel;
}

namespace Game::Model::MegaJob {

// What sending a mega job with a set of locomotives costs, and whether it may leave.
struct LocomotiveMegaJobDispatchEstimate {
    // Slots filled times the fuel a slot costs, less each locomotive's fuel efficiency in turn,
    // never below 1 once there is a locomotive; 0 without.
    std::int32_t FuelCost = 0;
    // The trip there and back at the rounded average speed, in whole seconds; 0 without speed.
    std::int32_t TravelTime = 0;
    std::int32_t Power = 0;
    std::int32_t AverageSpeed = 0;
    // The summed power reaches the mega job's minimum (the fuel in stock is the caller's test).
    bool CanDispatch = false;
};

class ILocomotiveMegaJobModel : public virtual IReadOnlyModel {
public:
    using MegaJobRecord = std::shared_ptr<LocomotiveMegaJobData>;
    using SlotRows = std::vector<std::shared_ptr<const ::Definitions::MegaJobLocomotiveSlotDefinition>>;

    virtual const std::vector<MegaJobRecord>& GetMegaJobs() const = 0;
    // In table order; sorted by slot id (ordinal, without case) when sortById.
    virtual SlotRows GetLocomotiveSlotsForJob(const Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& id,
                                              bool sortById) const = 0;
    virtual void AddMegaJob(
        const Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& locomotiveMegaJobDefinitionId) = 0;
    virtual void AddMegaJob(MegaJobRecord megaJobData) = 0;
    // Null when not held.
    virtual MegaJobRecord GetMegaJobData(const Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& id) const = 0;
    // The definitions of the held locomotives in the filled slots, in slot order; System::
    // ArgumentOutOfRangeException for a mega job not held.
    virtual std::vector<std::shared_ptr<const ::Definitions::LocomotiveDefinition>> GetMegaJobLocomotives(
        const Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& id) const = 0;
    // The "train_fuel" price of ending the trip at serverTime.
    virtual ValueObjects::Material CalculateTrainSpeedUpCost(const LocomotiveMegaJobData& megaJobData,
                                                             System::DateTime serverTime) const = 0;
    // The locomotives, less those in a slot of any held mega job.
    virtual std::vector<Locomotive::LocomotiveData> FilterTrainInMegaJobs(
        const std::vector<Locomotive::LocomotiveData>& locomotives) const = 0;
    virtual std::vector<MegaJobRecord> GetAvailableMegaJobsInRegion(const Identifiers::RegionId& regionId) const = 0;
    virtual std::vector<MegaJobRecord> GetAvailableMegaJobsInLocation(
        const Identifiers::LocationId& locationId) const = 0;
};

class LocomotiveMegaJobModel final : public ModelBase<LocomotiveMegaJobSessionData>,
                                     public ILocomotiveMegaJobModel,
                                     public RollingStock::IMegaJobLocomotives {
public:
    QUARROWE_TYPE_NAME(LocomotiveMegaJobModel, "Game.Model.MegaJob.LocomotiveMegaJobModel");
    static constexpr ModelAttribute Model{"locomotive_mega_job"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<ILocomotiveMegaJobModel, RollingStock::IMegaJobLocomotives>;

    const std::vector<MegaJobRecord>& GetMegaJobs() const override { return Data().LocomotiveMegaJobs; }
    SlotRows GetLocomotiveSlotsForJob(const Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& id,
                                      bool sortById) const override;
    // A fresh record at the server time, not dispatched, every number 0; no test for one already held.
    void AddMegaJob(const Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& locomotiveMegaJobDefinitionId) override;
    void AddMegaJob(MegaJobRecord megaJobData) override;
    MegaJobRecord GetMegaJobData(const Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& id) const override;
    std::vector<std::shared_ptr<const ::Definitions::LocomotiveDefinition>> GetMegaJobLocomotives(
        const Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& id) const override;
    ValueObjects::Material CalculateTrainSpeedUpCost(const LocomotiveMegaJobData& megaJobData,
                                                     System::DateTime serverTime) const override;
    std::vector<Locomotive::LocomotiveData> FilterTrainInMegaJobs(
        const std::vector<Locomotive::LocomotiveData>& locomotives) const override;
    std::vector<MegaJobRecord> GetAvailableMegaJobsInRegion(const Identifiers::RegionId& regionId) const override;
    std::vector<MegaJobRecord> GetAvailableMegaJobsInLocation(const Identifiers::LocationId& locationId) const override;

    bool IsLocomotiveInMegaJob(const Identifiers::LocomotiveReferenceId& reference) const override;

    // The mega-job screen's figures for the assigned locomotives, in their order, on a trip of
    // `distance` each way; a reference the locomotive model does not hold counts as a slot without
    // a locomotive's stats.
    static LocomotiveMegaJobDispatchEstimate CalculateDispatch(
        const LocomotiveMegaJobData& megaJobData, std::int32_t distance,
        const std::vector<Identifiers::LocomotiveReferenceId>& assignedLocomotives,
        const Locomotive::ILocomotiveModel& locomotives);

    // Nothing when not held; raises nothing.
    void RemoveMegaJob(const Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& id);
};

// The inert family: held from the block only, its commands change nothing.
struct WagonMegaJobSessionData {
    struct WagonMegaJobSlot {
        Identifiers::MegaJobIdentifiers::WagonMegaJobSlotId DefinitionId;
        std::vector<WagonDepot::WagonData> Wagons;
    };
    struct WagonMegaJob {
        Identifiers::MegaJobIdentifiers::WagonMegaJobId DefinitionId;
        System::DateTime UnlockedAt;
        std::vector<WagonMegaJobSlot> Slots;
        std::vector<ValueObjects::Material> UncollectedRewards;
        System::DateTime FinishedAt;
    };
    std::vector<std::shared_ptr<WagonMegaJob>> WagonMegaJobs;
};
QUARROWE_BACKEND_JSON(WagonMegaJobSessionData::WagonMegaJobSlot, DefinitionId, Wagons)
QUARROWE_BACKEND_JSON(WagonMegaJobSessionData::WagonMegaJob, DefinitionId, UnlockedAt, Slots, UncollectedRewards,
                      FinishedAt)
inline void to_json(Quarrowe::Common::Backend::Json& j, const WagonMegaJobSessionData& value) {
    j = Quarrowe::Common::Backend::Json::object();
    auto& list = j["WagonMegaJobs"] = Quarrowe::Common::Backend::Json::array();
    for (const auto& job : value.WagonMegaJobs) {
        if (job) list.push_back(*job);
    }
}
inline void from_json(const Quarrowe::Common::Backend::Json& j, WagonMegaJobSessionData& value) {
    Quarrowe::Common::Backend::BackendJson::Read(j, "WagonMegaJobs", value.WagonMegaJobs);
}

class IWagonMegaJobModel : public virtual IReadOnlyModel {
public:
    virtual std::vector<std::shared_ptr<WagonMegaJobSessionData::WagonMegaJob>> GetAvailableMegaJobsInLocation(
        const Identifiers::LocationId& locationId) const = 0;
};

class WagonMegaJobModel final : public ModelBase<WagonMegaJobSessionData>, public IWagonMegaJobModel {
public:
    QUARROWE_TYPE_NAME(WagonMegaJobModel, "Game.Model.MegaJob.WagonMegaJobModel");
    static constexpr ModelAttribute Model{"wagon_mega_job"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IWagonMegaJobModel>;

    std::vector<std::shared_ptr<WagonMegaJobSessionData::WagonMegaJob>> GetAvailableMegaJobsInLocation(
        const Identifiers::LocationId& locationId) const override;
};

} // namespace Game::Model::MegaJob
