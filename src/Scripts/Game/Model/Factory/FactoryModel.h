#pragma once
// The player's factories: workers regenerate and finished production is flagged on a one-second
// tick, one upgrade timer announces the earliest upgrade end, and the factory commands change the
// records through the operations below. All times are the server time. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/Factory/FactorySessionData.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"

namespace Definitions {
class FactoryDefinition;
class FactoryLevelDefinition;
} // namespace Definitions

namespace Game::Model::Factory {

class FactoryModel final : public ModelBase<FactorySessionData>, public IFactoryModel, public IFactoryDefinitions {
public:
    QUARROWE_TYPE_NAME(FactoryModel, "Game.Model.Factory.FactoryModel");
    static constexpr ModelAttribute Model{"factory"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IFactoryModel>;
    using LevelRow = std::shared_ptr<const ::Definitions::FactoryLevelDefinition>;

    // Arms the upgrade timer for the earliest upgrade still running.
    void PostInit() override;
    void Dispose() override;

    std::vector<FactoryData> GetFactories() const override { return Data().Factories; }
    std::optional<FactoryData> GetFactory(const Identifiers::FactoryId& factoryId) const override;
    std::vector<std::pair<Identifiers::MaterialId, std::int32_t>> GetFactoryMarkerData(
        const Identifiers::FactoryId& factoryId) const override;
    std::vector<FactoryData> GetFactoriesFromLevelOne() const override;
    bool IsInProduction(const Identifiers::FactoryId& factoryId) const override;
    bool AnyProductInFactory(const Identifiers::FactoryId& factoryId) const override;
    const FactorySlotData* GetEarliestFinishTimeSlot(const Identifiers::FactoryId& factoryId,
                                                     System::DateTime gameTime) const override;
    const FactorySlotData* GetLastFinishTimeSlot(const Identifiers::FactoryId& factoryId,
                                                 System::DateTime gameTime) const override;
    System::DateTime GetEarliestFinishTime(System::DateTime gameTime) const override;
    System::DateTime GetLastFinishTime(System::DateTime gameTime) const override;
    const FactorySlotData* GetSlot(const Identifiers::FactoryId& factoryId,
                                   const Identifiers::FactorySlotId& factorySlotId) const override;
    const FactorySlotData* GetSlotByIndex(const Identifiers::FactoryId& factoryId, std::int32_t index) const override;
    bool HasMaxSlots(const Identifiers::FactoryId& factoryId) const override;
    bool CanFactoryFinishUpgrade(const Identifiers::FactoryId& factoryId) const override;
    std::int32_t GetSlotGemPriceAmount(const Identifiers::FactoryId& factoryId) const override;
    System::DateTime GetNearestTimeToRegenerateWorker(const Identifiers::FactoryId& factoryId) const override;
    std::optional<Identifiers::FactorySlotId> GetFreeSlotId(const Identifiers::FactoryId& factoryId) const override;
    bool HasMaxWorkers(const Identifiers::FactoryId& factoryId) const override;
    bool CanFinishUpgrade(const FactoryData& data) const override;
    Trainyard::BuildingLevelDefinition LevelDefinition(const FactoryData& data) const override;
    std::optional<Trainyard::BuildingNextLevelDefinition> NextLevelDefinition(const FactoryData& data) const override;
    bool CanUpgrade(const FactoryData& data) const override;
    bool CanGemUpgrade(const FactoryData& data) const override;
    bool IsUpgrading(const FactoryData& data) const override;
    System::DateTime UpgradeFinishedAt(const FactoryData& data) const override { return data.UpgradeFinishedAt; }
    bool HasAnotherLevel(const FactoryData& data) const override { return GetNextLevelDefinition(data) != nullptr; }

    // The definitions' names of the factory (empty for an unknown one) and the products its level
    // adds (none for a level the factory lacks).
    Names GetFactoryNames(const Identifiers::FactoryId& factoryId) const override;
    std::vector<Identifiers::MaterialId> GetFactoryLevelProducts(const Identifiers::FactoryId& factoryId,
                                                                 int level) const override;
    void FinishUpgrade(const Identifiers::FactoryId& factoryId) override;
    void ApplyEventFactoryScalingCoef(const Identifiers::FactoryId& factoryId, std::int32_t& recipeAmount,
                                      std::vector<ValueObjects::Item>& price) const override;

    // The rows of a record's current level (a missing row is DefinitionNotFoundException) and of
    // the level after it (none at the last level).
    LevelRow GetLevelDefinition(const FactoryData& data) const;
    LevelRow GetNextLevelDefinition(const FactoryData& data) const;
    // The record of the factory to change; null for a factory the player does not own.
    FactoryData* FindFactory(const Identifiers::FactoryId& factoryId);
    const FactoryData* FindFactory(const Identifiers::FactoryId& factoryId) const;
    // The boosted maximum of workers at the record's current level.
    std::int32_t GetMaxWorkers(const FactoryData& data) const;

    // A new record at the factory's lowest level, full of workers, with its default slots, at the
    // end of the list. It does not look for a record already there.
    void UnlockFactory(const Identifiers::FactoryId& factoryId);
    void RemoveSlot(const Identifiers::FactoryId& factoryId, const Identifiers::FactorySlotId& factorySlotId);
    // Without a next level an error is logged and nothing changes.
    void StartUpgradeFactory(const Identifiers::FactoryId& factoryId);
    void SpeedUpFactoryUpgrade(const Identifiers::FactoryId& factoryId);
    // Without a next level an error is logged and nothing changes.
    void LevelUpFactory(const Identifiers::FactoryId& factoryId);

    // The one-second tick: workers, then production.
    void Tick();

protected:
    // Orders the factories by their rows' sorting, highest first, and starts the one-second tick.
    void Init() override;

private:
    // An owned factory; NullReferenceException otherwise.
    FactoryData& RequireFactory(const Identifiers::FactoryId& factoryId);
    const FactoryData& RequireFactory(const Identifiers::FactoryId& factoryId) const;
    void UpdateWorkers();
    void UpdateProduction();
    void RefreshUpdateEndScheduler();
    void OnUpgradeEnd();
    Identifiers::MaterialId ProductOf(const Identifiers::FactoryRecipeId& recipeId) const;

    // The factory whose upgrade end the timer waits for.
    Identifiers::FactoryId _upgradeEndFactory;
};

} // namespace Game::Model::Factory
