#pragma once
// What the factory screens, markers and buildings read of the player's factories. The factory
// meant by an id is the first record of the player's list with that definition id.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Game/Model/Factory/FactorySessionData.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Trainyard/IUpgradableBuildingModel.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "System/DateTime.h"

namespace Game::Model::Factory {

class IFactoryModel : public virtual IReadOnlyModel {
public:
    // The player's factories, in the model's order (copies).
    virtual std::vector<FactoryData> GetFactories() const = 0;
    // None when the player has no such factory.
    virtual std::optional<FactoryData> GetFactory(const Identifiers::FactoryId& factoryId) const = 0;
    // Per finished slot the product of its recipe, counted once per slot, in order of first appearance.
    virtual std::vector<std::pair<Identifiers::MaterialId, std::int32_t>> GetFactoryMarkerData(
        const Identifiers::FactoryId& factoryId) const = 0;
    // The factories whose current level is 1 or more, in list order.
    virtual std::vector<FactoryData> GetFactoriesFromLevelOne() const = 0;
    // Some slot is not yet flagged completed.
    virtual bool IsInProduction(const Identifiers::FactoryId& factoryId) const = 0;
    virtual bool AnyProductInFactory(const Identifiers::FactoryId& factoryId) const = 0;
    // The slot with the earliest (latest) finish after gameTime, the first found on a tie; null when
    // none qualifies. The slot pointers stay valid until the factory's slots change.
    virtual const FactorySlotData* GetEarliestFinishTimeSlot(const Identifiers::FactoryId& factoryId,
                                                             System::DateTime gameTime) const = 0;
    virtual const FactorySlotData* GetLastFinishTimeSlot(const Identifiers::FactoryId& factoryId,
                                                         System::DateTime gameTime) const = 0;
    // The greatest, over the factories, of each one's earliest (latest) pending finish; the minimum
    // date-time without factories or pending slots.
    virtual System::DateTime GetEarliestFinishTime(System::DateTime gameTime) const = 0;
    virtual System::DateTime GetLastFinishTime(System::DateTime gameTime) const = 0;
    virtual const FactorySlotData* GetSlot(const Identifiers::FactoryId& factoryId,
                                           const Identifiers::FactorySlotId& factorySlotId) const = 0;
    virtual const FactorySlotData* GetSlotByIndex(const Identifiers::FactoryId& factoryId,
                                                  std::int32_t index) const = 0;
    virtual bool HasMaxSlots(const Identifiers::FactoryId& factoryId) const = 0;
    virtual bool CanFactoryFinishUpgrade(const Identifiers::FactoryId& factoryId) const = 0;
    // The gem price of the factory's next purchased slot; 0 for a factory the player does not own.
    virtual std::int32_t GetSlotGemPriceAmount(const Identifiers::FactoryId& factoryId) const = 0;
    virtual System::DateTime GetNearestTimeToRegenerateWorker(const Identifiers::FactoryId& factoryId) const = 0;
    // The smallest free id from 0 to 999; none when all are taken.
    virtual std::optional<Identifiers::FactorySlotId> GetFreeSlotId(const Identifiers::FactoryId& factoryId) const = 0;
    virtual bool HasMaxWorkers(const Identifiers::FactoryId& factoryId) const = 0;
    virtual bool CanFinishUpgrade(const FactoryData& data) const = 0;
    virtual Trainyard::BuildingLevelDefinition LevelDefinition(const FactoryData& data) const = 0;
    // None at the last level.
    virtual std::optional<Trainyard::BuildingNextLevelDefinition> NextLevelDefinition(
        const FactoryData& data) const = 0;
    // A next level exists, its price is held and its era year visited.
    virtual bool CanUpgrade(const FactoryData& data) const = 0;
    // A next level exists, the gems of its gem price are held and its gem era year visited.
    virtual bool CanGemUpgrade(const FactoryData& data) const = 0;
    virtual bool IsUpgrading(const FactoryData& data) const = 0;
    virtual System::DateTime UpgradeFinishedAt(const FactoryData& data) const = 0;
    virtual bool HasAnotherLevel(const FactoryData& data) const = 0;
    // Claims through "Factory:FinishUpgrade".
    virtual void FinishUpgrade(const Identifiers::FactoryId& factoryId) = 0;
    // For a factory of a running event: the amount and every price amount times the current era
    // year's recipe coefficient, rounded up to a multiple of five. Otherwise nothing changes.
    virtual void ApplyEventFactoryScalingCoef(const Identifiers::FactoryId& factoryId, std::int32_t& recipeAmount,
                                              std::vector<ValueObjects::Item>& price) const = 0;
};

// What the presentation reads of the factory definitions: the names of a factory and the products
// that one of its levels adds (its level definition's Diff.Products, in order).
class IFactoryDefinitions {
public:
    struct Names {
        std::string NameLocaKey;
        std::string DescLocaKey;
    };
    virtual ~IFactoryDefinitions() = default;
    virtual Names GetFactoryNames(const Identifiers::FactoryId& factoryId) const = 0;
    virtual std::vector<Identifiers::MaterialId> GetFactoryLevelProducts(const Identifiers::FactoryId& factoryId,
                                                                         int level) const = 0;
};

} // namespace Game::Model::Factory
