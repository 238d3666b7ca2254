#pragma once
// What the rolling-stock, route and job models need of the models that other areas own: the fuel
// station, the locomotive depot, the cargo crane, the era and event models, the automation lines
// and the location visual upgrades. One narrow interface each; the owning model implements it and
// lists it among its RegistryBases, so the context finds it through its read-only registry.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::RollingStock {

// Fuel station model.
class IFuelPayment : public virtual IReadOnlyModel {
public:
    // Removes that much "train_fuel" when the warehouse holds it; otherwise logs and removes nothing.
    virtual void PayFuel(std::int32_t amount) = 0;
};

// Locomotive depot model: the regeneration rate of its current level.
class ILocomotiveDepotRegeneration : public virtual IReadOnlyModel {
public:
    virtual std::int32_t RegeneratedDurabilityPerHour() const = 0;
    // 3600 / RegeneratedDurabilityPerHour in single precision (infinite for a rate of 0).
    virtual float GetSecondsToGenerateOneDurability() const = 0;
};

// Cargo crane model: the crane rail a cargo train holds.
class ICargoCraneTrainRails : public virtual IReadOnlyModel {
public:
    // The first crane rail of that id loses its train and is available from the server time.
    virtual void ReleaseRail(const Identifiers::RailId& railId) = 0;
    // The AvailableFrom of the crane rail holding the locomotive; none when no rail holds it.
    virtual std::optional<System::DateTime> GetRailAvailableFrom(
        const Identifiers::LocomotiveReferenceId& locomotiveReference) const = 0;
};

// Era model.
class IRollingStockEraModel : public virtual IReadOnlyModel {
public:
    virtual Identifiers::EraId GetCurrentEra() const = 0;
    // The era followed by each earlier era, newest first.
    virtual std::vector<Identifiers::EraId> GetEraAndAllPreviousEras(const Identifiers::EraId& eraId) const = 0;
    virtual bool VisitedEraYear(const Identifiers::EraYearId& eraYearId) const = 0;
};

// Whether something belongs to a live event, and whether that event still counts.
struct EventMembership {
    bool BelongsToEvent = false;
    bool IsActiveOrInExpiration = false;
};

// Event model.
class IRollingStockEventModel : public virtual IReadOnlyModel {
public:
    virtual EventMembership IsJobFromActiveEvent(const Identifiers::MaterialId& materialId) const = 0;
    virtual bool IsEventActiveOrInExpiration(const Identifiers::EventId& eventId) const = 0;
};

// Cargo automation line model; optional: without it no locomotive works on a line.
class ICargoAutomationLineUpkeep : public virtual IReadOnlyModel {
public:
    virtual void RecalculateCurrentIncome(const Identifiers::CargoAutomationLineId& lineId,
                                          System::DateTime serverTime) = 0;
    virtual void RecalculateCurrentMilestone(const Identifiers::CargoAutomationLineId& lineId) = 0;
};

// Location visual upgrade model.
class ILocationVisualUpgradeCounter : public virtual IReadOnlyModel {
public:
    // Takes one pending upgrade of the location (the owner logs when none was pending).
    virtual void DecrementVisualUpgrade(const Identifiers::LocationId& locationId) = 0;
};

// Mega-job models; optional: without them no locomotive serves a mega job.
class IMegaJobLocomotives : public virtual IReadOnlyModel {
public:
    virtual bool IsLocomotiveInMegaJob(const Identifiers::LocomotiveReferenceId& reference) const = 0;
};

// City model: the passengers per hour of its current population milestone.
class ICityPassengerSupply : public virtual IReadOnlyModel {
public:
    virtual std::int32_t GetCurrentPassengersPerHour() const = 0;
};

// Passenger automation depot model; optional: without it no passenger train serves a line and the
// lines use no passengers.
class IPassengerAutomationUpkeep : public virtual IReadOnlyModel {
public:
    virtual std::int32_t UsedPassengersAmount() const = 0;
    // Books the income earned so far, before a capacity change.
    virtual void RecalculateCurrentIncome() = 0;
    virtual void RecalculateCurrentMilestone(const Identifiers::PassengerAutomationLineId& lineId) = 0;
};

} // namespace Game::Model::RollingStock
