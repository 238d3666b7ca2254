#pragma once
// The player's passenger trains: a passenger locomotive with its coaches, owned as one unit, with
// its four stats, its durability and the regeneration of durability on the server clock. Unlike a
// locomotive's, a passenger train's regeneration is a one-shot entry and stops altogether while the
// locomotive depot regenerates nothing. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocomotiveStatDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/PassengerTrainUpgradePriceDefinition.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/PassengerTrain/IPassengerTrainModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainSessionData.h"

namespace Game::Model {
class IGameModelContext;
}

namespace Game::Model::PassengerTrain {

// The stored stats passed through the boost model at the server time.
struct PassengerTrainBoostedStats {
    PassengerTrainBoostedStats() = delete;
    static std::int32_t GetStatPassengerCapacity(const IGameModelContext& context, const PassengerTrainData& train);
    static std::int32_t GetStatDurability(const IGameModelContext& context, const PassengerTrainData& train);
    static std::int32_t GetStatSpeed(const IGameModelContext& context, const PassengerTrainData& train);
    static std::int32_t GetStatFuelEfficiency(const IGameModelContext& context, const PassengerTrainData& train);
};

class PassengerTrainModel final : public ModelBase<PassengerTrainSessionData>, public IPassengerTrainModel {
public:
    QUARROWE_TYPE_NAME(PassengerTrainModel, "Game.Model.PassengerTrain.PassengerTrainModel");
    static constexpr ModelAttribute Model{"passenger_train"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IPassengerTrainModel>;
    using StatRow = std::shared_ptr<const ::Definitions::PassengerTrainStatDefinition>;
    using PriceRow = std::shared_ptr<const ::Definitions::PassengerTrainUpgradePriceDefinition>;

    // The first regeneration pass.
    void PostInit() override;
    void Dispose() override;

    // The fuel cost's view; System::ArgumentOutOfRangeException for a reference no train has.
    Identifiers::PassengerTrainId GetPassengerTrainDefinitionId(
        const Identifiers::PassengerTrainReferenceId& reference) const override;
    std::int32_t GetPassengerTrainFuelEfficiency(
        const Identifiers::PassengerTrainReferenceId& reference) const override;

    // The presentation's copy of the identified train's record.
    std::optional<Train::PassengerTrainSessionData::PassengerTrainData> GetPassengerTrainData(
        const Identifiers::PassengerTrainReferenceId& reference) const override;

    bool OwnsPassengerTrainId(const Identifiers::PassengerTrainId& passengerTrainId) const override;
    const std::vector<PassengerTrainData>& GetPassengerTrains() const override { return Data().PassengerTrains; }
    std::vector<PassengerTrainData> GetLocomotivesToDispatchAndIncludeEnRoute(
        const std::vector<::Definitions::TrainCondition>* trainConditions) const;
    std::vector<PassengerTrainData> GetPassengerTrainsInUse() const override;
    std::vector<PassengerTrainData> GetPassengerTrainsToDispatch() const;
    // Null when no identified train has it.
    PassengerTrainData* FindPassengerTrain(const Identifiers::PassengerTrainReferenceId& reference);
    const PassengerTrainData* FindPassengerTrain(const Identifiers::PassengerTrainReferenceId& reference) const;
    const PassengerTrainData* GetPassengerTrainDataByPassengerTrainId(const Identifiers::PassengerTrainId& id) const;
    // System::ArgumentOutOfRangeException for a reference no identified train has.
    PassengerTrainData& RequirePassengerTrain(const Identifiers::PassengerTrainReferenceId& reference);
    bool CanUpgradeLocomotive(const Identifiers::PassengerTrainReferenceId& reference) const;
    // Both can be negative (the first) or need the train's clock (both); a train without a clock
    // counts from now.
    std::int32_t GetTimeToFullyRegenerateDurability(const Identifiers::PassengerTrainReferenceId& reference) const;
    std::int32_t GetTimeToRegenerateToDurability(const Identifiers::PassengerTrainReferenceId& reference,
                                                 std::int32_t toDurability) const;
    // None when the price row is missing.
    const ValueObjects::IPrice* GetStatUpgradePriceCapacity(const ::Definitions::PassengerTrainStatDefinition& stat,
                                                            std::int32_t level) const;
    // Null when the table has no such row.
    PriceRow GetStatUpgradeDefinition(const ::Definitions::PassengerTrainStatDefinition& stat,
                                      std::int32_t level) const;
    bool HasLevelToUpgradeAdvancedStat(std::int32_t level,
                                       const ::Definitions::PassengerTrainStatDefinition& stat) const;
    bool IsTrain(const PassengerTrainData& train) const { return train.JobDefinitionId.HasValue(); }
    bool IsPassengerTrainRegeneratingDurability(const PassengerTrainData& train) const;
    bool IsTrainRegeneratingDurability(const PassengerTrainData& train) const {
        return IsPassengerTrainRegeneratingDurability(train);
    }
    // Unrounded, single precision, with the boosted speed.
    float GetTravelTimeInSeconds(std::int32_t distance, const Identifiers::PassengerTrainReferenceId& reference) const;
    bool DidTrainCompleteJob(const Identifiers::PassengerTrainReferenceId& reference,
                             const Identifiers::JobId& jobDefinitionId) const;
    void RemoveJobFrom(const Identifiers::PassengerTrainReferenceId& reference);
    StatRow GetPassengerTrainStatDefinition(const Identifiers::PassengerTrainReferenceId& reference) const;
    StatRow GetPassengerTrainStatDefinition(const Identifiers::EraId& eraId, std::int32_t category) const override;
    void AdjustDurabilityAndRegeneration(PassengerTrainData& train, std::int32_t durabilityCost,
                                         double trainRouteDurationSeconds);
    std::vector<PassengerTrainData> GetLocomotivesByEra(const Identifiers::EraId* eraId) const;
    std::shared_ptr<const ::Definitions::PassengerTrainDefinition> GetDefinitionFromReference(
        const Identifiers::PassengerTrainReferenceId& reference) const;

    void RegenerateDurability();
    void AdjustDurability(PassengerTrainData& train, std::int32_t durability);
    void AdjustDurabilityRegeneration(PassengerTrainData& train, double trainRouteDurationSeconds);
    void AdjustDurabilityRegenerationAt(const Identifiers::PassengerTrainReferenceId& reference,
                                        double trainRouteDurationSeconds);
    void SetDurabilityRegenerationAt(const Identifiers::PassengerTrainReferenceId& reference, System::DateTime time);
    void CreatePassengerTrainFromReward(const Identifiers::PassengerTrainId& passengerTrainDefinitionId,
                                        std::int32_t statCategory);
    void AssignPassengerTrainReference(const Identifiers::PassengerTrainId& passengerTrainDefinitionId,
                                       const Identifiers::PassengerTrainReferenceId& passengerTrainReferenceId,
                                       const Identifiers::PassengerTrainStatId& passengerTrainStatId,
                                       const Identifiers::EventId& eventId);

    const std::optional<System::DateTime>& ClosestDurabilityRegenerationTime() const noexcept {
        return _closestDurabilityRegenerationTime;
    }

private:
    std::optional<System::DateTime> _closestDurabilityRegenerationTime;
};

} // namespace Game::Model::PassengerTrain
