/*
 * Declares the read interface to the owned locomotives, the boosted view of their stats, and the
 * model that implements both reading and changing. Readers work through the interface, whose list
 * queries mostly hand out copies, while code that changes state uses the concrete class and its
 * mutable locomotive references. Durability, regeneration clocks and the scheduler booking belong
 * together, so a direct write to the first two should be followed by RegenerateDurability.
 */
#pragma once
// The player's locomotives: their stats and levels, their durability and its regeneration on the
// server clock, and, while a locomotive is out as a train, its wagons and cargo. Commands change
// it; the model itself only regenerates durability on a scheduler entry and answers queries.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/LocomotiveStatDefinition.h"
#include "Scripts/Definitions/LocomotiveUpgradePriceDefinition.h"
#include "Scripts/Game/Model/Locomotive/ILocomotiveFuelCostSource.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveSessionData.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "System/TimeSpan.h"

namespace Game::Model {
class IGameModelContext;
}

namespace Game::Model::Locomotive {

// The stored stats passed through the boost model at the server time.
struct BoostedStats {
    // The functions are static and keep no state, so an instance would have no use.
    BoostedStats() = delete;
    static std::int32_t GetStatPower(const IGameModelContext& context, const LocomotiveData& locomotive);
    // This is the ceiling that regeneration fills up to, so a boost starting or ending moves the
    // point at which a locomotive counts as full.
    static std::int32_t GetStatDurability(const IGameModelContext& context, const LocomotiveData& locomotive);
    static std::int32_t GetStatSpeed(const IGameModelContext& context, const LocomotiveData& locomotive);
    static std::int32_t GetStatFuelEfficiency(const IGameModelContext& context, const LocomotiveData& locomotive);
};

// The read-only side of the model. Queries that return vectors by value give copies that go stale;
// pointers and references lead to live data and may become invalid when a locomotive is added.
// Queries taking a reference id mostly throw for an unknown one, while the lookups that return a
// pointer to a locomotive give null.
class ILocomotiveModel : public virtual IReadOnlyModel {
public:
    virtual const std::vector<LocomotiveData>& GetLocomotives() const = 0;
    // Null conditions accept every locomotive. Those already formed into trains are kept, but ones
    // on a cargo automation line or in a mega job are not.
    virtual std::vector<LocomotiveData> GetLocomotivesToDispatchAndIncludeEnRoute(
        const std::vector<::Definitions::TrainCondition>* trainConditions) const = 0;
    // The same selection with locomotives that are already trains taken out.
    virtual std::vector<LocomotiveData> GetLocomotivesToDispatch(
        const std::vector<::Definitions::TrainCondition>* trainConditions) const = 0;
    // Null when no owned locomotive has the reference.
    virtual const LocomotiveData* GetLocomotiveData(const Identifiers::LocomotiveReferenceId& reference) const = 0;
    // Null when none is owned; with duplicates, the first in list order.
    virtual const LocomotiveData* GetLocomotiveDataByLocomotiveId(
        const Identifiers::LocomotiveId& locomotiveId) const = 0;
    // One asset name per owned locomotive, in list order, so a definition owned twice appears
    // twice.
    virtual std::vector<std::string> GetNamesOfOwnedLocomotives() const = 0;
    virtual bool IsTrain(const LocomotiveData& locomotiveData) const = 0;
    // Stored durability plus one step of the stat row's growth, without boosts: 40 with a growth
    // of 5 gives 45.
    virtual std::int32_t CalculateLocomotiveMaxDurabilityForNextLevel(
        const Identifiers::LocomotiveReferenceId& reference) const = 0;
    // Unrounded, with the boosted speed.
    virtual double GetTravelTimeInSeconds(std::int32_t distance,
                                          const Identifiers::LocomotiveReferenceId& reference) const = 0;
    // Rounded to whole seconds.
    virtual std::int32_t GetTravelTimeInSeconds(std::int32_t distance, std::int32_t speed) const = 0;
    // The boosted value at the server time, so it may differ from the stored stat.
    virtual std::int32_t GetLocomotivePower(const Identifiers::LocomotiveReferenceId& reference) const = 0;
    virtual std::vector<LocomotiveData> GetLocomotivesInUse() const = 0;
    // None when the price row is missing.
    virtual const ValueObjects::IPrice* GetStatUpgradePricePower(
        const ::Definitions::LocomotiveStatDefinition& statDefinition, std::int32_t level) const = 0;
    // Takes the stat's present level and returns the row that prices the next step, or null when
    // the table has none.
    virtual std::shared_ptr<const ::Definitions::LocomotiveUpgradePriceDefinition> GetStatUpgradeDefinition(
        const ::Definitions::LocomotiveStatDefinition& statDefinition, std::int32_t level) const = 0;
    // Adds up wagon amounts and not entries: two entries of 3 and 4 with this id give 7.
    virtual std::int32_t GetAdvancedWagonsCountUsedInAllLocomotives(const Identifiers::WagonId& wagonId) const = 0;
    virtual std::int32_t GetTimeToFullyRegenerateDurability(
        const Identifiers::LocomotiveReferenceId& reference) const = 0;
    // Seconds until the given durability is reached, counting time already run on the locomotive's
    // clock. The target is passed on as given and is not limited to the locomotive's maximum here.
    virtual std::int32_t GetTimeToRegenerateToDurability(const Identifiers::LocomotiveReferenceId& reference,
                                                         std::int32_t durability) const = 0;
    // True as soon as one stat is below its cap, has a price and can be paid for with the
    // materials at hand.
    virtual bool CanUpgradeLocomotive(const Identifiers::LocomotiveReferenceId& reference) const = 0;
    // Tells whether this train has the latest arrival among the trains on the job; it does not
    // check that the arrival has passed.
    virtual bool DidTrainCompleteJob(const Identifiers::LocomotiveReferenceId& reference,
                                     const Identifiers::JobId& jobId) const = 0;
    // Expects the locomotive's overall level and not the level of a single stat.
    virtual bool HasLevelToUpgradeAdvancedStat(std::int32_t level,
                                               const ::Definitions::LocomotiveStatDefinition& statDefinition) const = 0;
    // False when durability is full or the train is between departure and arrival. It does not
    // look at whether the locomotive has a regeneration clock.
    virtual bool IsLocomotiveRegeneratingDurability(const LocomotiveData& locomotiveData) const = 0;
    virtual bool OwnsLocomotive(const Identifiers::LocomotiveId& locomotiveId) const = 0;
    virtual std::shared_ptr<const ::Definitions::LocomotiveStatDefinition> GetLocomotiveStatDefinition(
        const Identifiers::LocomotiveReferenceId& reference) const = 0;
    // Searches the given era and the ones before it, and returns null when none has a row for the
    // category.
    virtual std::shared_ptr<const ::Definitions::LocomotiveStatDefinition> GetLocomotiveStatDefinition(
        const Identifiers::EraId& fromEraId, std::int32_t category) const = 0;
    // The owned locomotive's row; for one not owned, the era search from the current era, where
    // statCategory -1 stands for the category of the current era's offer that gives it.
    virtual std::shared_ptr<const ::Definitions::LocomotiveStatDefinition> GetLocomotiveStatDefinition(
        const Identifiers::LocomotiveId& locomotiveId, std::int32_t statCategory) const = 0;
    // Null when no owned locomotive has the reference, where the queries built on
    // RequireLocomotive would throw.
    virtual std::shared_ptr<const ::Definitions::LocomotiveDefinition> GetLocomotiveDefinitionByReference(
        std::string_view reference) const = 0;
    // Null selects all owned locomotives; otherwise only those whose stored era equals the given
    // one.
    virtual std::vector<LocomotiveData> GetLocomotivesReceivedInEra(const Identifiers::EraId* eraId) const = 0;
};

// Holds the session data and the one scheduler booking that drives regeneration. The interfaces
// listed in RegistryBases are the same three it inherits, so a new interface should be added in
// both places.
class LocomotiveModel final : public ModelBase<LocomotiveSessionData>,
                              public ILocomotiveModel,
                              public ILocomotiveFuelCostSource,
                              public Rewards::ILocomotiveRewardTarget {
public:
    QUARROWE_TYPE_NAME(LocomotiveModel, "Game.Model.Locomotive.LocomotiveModel");
    static constexpr ModelAttribute Model{"locomotive"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<ILocomotiveModel, ILocomotiveFuelCostSource,
                                                            Rewards::ILocomotiveRewardTarget>;

    // Runs one regeneration.
    void PostInit() override;
    // Withdraws the scheduler entry, which would otherwise call into an object that is gone.
    void Dispose() override;

    // This is the live list, not a copy; adding a locomotive can invalidate iterators and element
    // references taken from it.
    const std::vector<LocomotiveData>& GetLocomotives() const override { return Data().Locomotives; }
    std::vector<LocomotiveData> GetLocomotivesToDispatchAndIncludeEnRoute(
        const std::vector<::Definitions::TrainCondition>* trainConditions) const override;
    std::vector<LocomotiveData> GetLocomotivesToDispatch(
        const std::vector<::Definitions::TrainCondition>* trainConditions) const override;
    const LocomotiveData* GetLocomotiveData(const Identifiers::LocomotiveReferenceId& reference) const override;
    const LocomotiveData* GetLocomotiveDataByLocomotiveId(const Identifiers::LocomotiveId& locomotiveId) const override;
    std::vector<std::string> GetNamesOfOwnedLocomotives() const override;
    // A locomotive counts as a train exactly while it has a basic wagon level, so setting or
    // clearing that id moves it between the dispatch and in-use lists.
    bool IsTrain(const LocomotiveData& locomotiveData) const override {
        return locomotiveData.BasicWagonLevelDefinitionId.HasValue();
    }
    std::int32_t CalculateLocomotiveMaxDurabilityForNextLevel(
        const Identifiers::LocomotiveReferenceId& reference) const override;
    double GetTravelTimeInSeconds(std::int32_t distance,
                                  const Identifiers::LocomotiveReferenceId& reference) const override;
    std::int32_t GetTravelTimeInSeconds(std::int32_t distance, std::int32_t speed) const override;
    std::int32_t GetLocomotivePower(const Identifiers::LocomotiveReferenceId& reference) const override;
    std::vector<LocomotiveData> GetLocomotivesInUse() const override;
    const ValueObjects::IPrice* GetStatUpgradePricePower(const ::Definitions::LocomotiveStatDefinition& statDefinition,
                                                         std::int32_t level) const override;
    std::shared_ptr<const ::Definitions::LocomotiveUpgradePriceDefinition> GetStatUpgradeDefinition(
        const ::Definitions::LocomotiveStatDefinition& statDefinition, std::int32_t level) const override;
    std::int32_t GetAdvancedWagonsCountUsedInAllLocomotives(const Identifiers::WagonId& wagonId) const override;
    std::int32_t GetTimeToFullyRegenerateDurability(const Identifiers::LocomotiveReferenceId& reference) const override;
    std::int32_t GetTimeToRegenerateToDurability(const Identifiers::LocomotiveReferenceId& reference,
                                                 std::int32_t durability) const override;
    bool CanUpgradeLocomotive(const Identifiers::LocomotiveReferenceId& reference) const override;
    bool DidTrainCompleteJob(const Identifiers::LocomotiveReferenceId& reference,
                             const Identifiers::JobId& jobId) const override;
    bool HasLevelToUpgradeAdvancedStat(std::int32_t level,
                                       const ::Definitions::LocomotiveStatDefinition& statDefinition) const override;
    bool IsLocomotiveRegeneratingDurability(const LocomotiveData& locomotiveData) const override;
    bool OwnsLocomotive(const Identifiers::LocomotiveId& locomotiveId) const override;
    std::shared_ptr<const ::Definitions::LocomotiveStatDefinition> GetLocomotiveStatDefinition(
        const Identifiers::LocomotiveReferenceId& reference) const override;
    std::shared_ptr<const ::Definitions::LocomotiveStatDefinition> GetLocomotiveStatDefinition(
        const Identifiers::EraId& fromEraId, std::int32_t category) const override;
    std::shared_ptr<const ::Definitions::LocomotiveStatDefinition> GetLocomotiveStatDefinition(
        const Identifiers::LocomotiveId& locomotiveId, std::int32_t statCategory) const override;
    std::shared_ptr<const ::Definitions::LocomotiveDefinition> GetLocomotiveDefinitionByReference(
        std::string_view reference) const override;
    std::vector<LocomotiveData> GetLocomotivesReceivedInEra(const Identifiers::EraId* eraId) const override;

    // The fuel cost's view; System::ArgumentOutOfRangeException for a reference no locomotive has.
    Identifiers::LocomotiveId GetLocomotiveDefinitionId(
        const Identifiers::LocomotiveReferenceId& reference) const override;
    // Returns the stored stat, so a caller that wants boosts must apply them itself.
    std::int32_t GetLocomotiveFuelEfficiency(const Identifiers::LocomotiveReferenceId& reference) const override;

    // System::ArgumentOutOfRangeException for a reference no owned locomotive has.
    LocomotiveData& RequireLocomotive(const Identifiers::LocomotiveReferenceId& reference);
    // For reading only. As with the mutable version, the reference points into the owned list and
    // should not be kept across an assignment.
    const LocomotiveData& RequireLocomotive(const Identifiers::LocomotiveReferenceId& reference) const;

    // Credits the points earned so far and books the next run. It is also the scheduler's callback
    // and replaces any earlier booking, so extra calls do no more than bring the state up to date.
    void RegenerateDurability();
    // Throws for an unknown reference before anything is changed.
    void SetDurabilityRegenerationAt(const Identifiers::LocomotiveReferenceId& reference, System::DateTime time);
    void ResetDurabilitRegenerationAtToAllLocomotives(System::DateTime time);
    // For sending a locomotive out: takes the durability off first, then shifts the clock by the
    // trip. Swapping the two can lose the shift for a locomotive that was full.
    void AdjustDurabilityAndRegeneration(LocomotiveData& locomotiveData, std::int32_t durability,
                                         double trainRouteDurationSeconds);
    // Subtracts the amount, so a negative one adds durability. The locomotive should be an element
    // of the owned list, because the run that follows only visits that list.
    void AdjustDurability(LocomotiveData& locomotiveData, std::int32_t durability);
    // Pushes the clock forward by the trip's seconds, so the time on the way earns no points. A
    // locomotive without a clock stays without one.
    void AdjustDurabilityRegeneration(LocomotiveData& locomotiveData, double trainRouteDurationSeconds);
    void SetReassemblyAvailableToAllLocomotives();
    // Creates the locomotive without a reference and parks it. It does not count as owned until
    // AssignLocomotiveReference is called with the same definition id.
    void CreateLocomotiveFromReward(const Identifiers::LocomotiveId& locomotiveDefinitionId,
                                    std::int32_t statCategory) override;
    // Completes a parked reward: moves it to the owned list, starts its clock at the server time
    // and raises an event. If none is parked for the definition, it logs an error and changes
    // nothing.
    void AssignLocomotiveReference(const Identifiers::LocomotiveId& locomotiveDefinitionId,
                                   const Identifiers::LocomotiveReferenceId& locomotiveReference,
                                   const Identifiers::LocomotiveStatId& locomotiveStatDefinitionId,
                                   const Identifiers::EventId& eventId);

    // The longest wait until a regenerating locomotive is fully repaired, at least zero; zero while
    // the depot regenerates nothing (or there is no depot).
    System::TimeSpan GetMaxDurabilityRegeneration() const;

    // The earliest next point of any regenerating locomotive, as of the last run.
    const std::optional<System::DateTime>& ClosestDurabilityRegenerationTime() const noexcept {
        return _closestDurabilityRegenerationTime;
    }

private:
    // Needs a depot model. Sets the flag when the hourly rate is zero or less, in which case the
    // returned seconds should not be used.
    float SecondsPerDurabilityPoint(bool& regeneratesNothing) const;
    std::vector<LocomotiveData> Dispatchable(const std::vector<::Definitions::TrainCondition>* trainConditions,
                                             bool dropTrains) const;

    // Empty when no locomotive is waiting for a point, when there is no depot, or while the depot
    // regenerates nothing. Each run clears it first and fills it again, so it never carries over a
    // time from an earlier run.
    std::optional<System::DateTime> _closestDurabilityRegenerationTime;
};

// Durations of fractional seconds as time spans, ticks rounded to the nearest; an infinite or NaN
// duration is none (the caller decides what it means).
std::optional<System::TimeSpan> SecondsToTimeSpan(double seconds);

} // namespace Game::Model::Locomotive
