#pragma once
// What the presentation reads of the player's factories: the upgrade members of one factory, by its
// data record. The production economy's factory model implements it.
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Trainyard/IUpgradableBuildingModel.h"
#include "System/DateTime.h"

namespace Game::Model::Factory {

struct FactoryData {
    Identifiers::FactoryId DefinitionId;
};

class IFactoryModel {
public:
    virtual ~IFactoryModel() = default;
    // None when the player has no such factory.
    virtual std::optional<FactoryData> GetFactory(const Identifiers::FactoryId& factoryId) const = 0;
    virtual bool CanFinishUpgrade(const FactoryData& data) const = 0;
    virtual Trainyard::BuildingLevelDefinition LevelDefinition(const FactoryData& data) const = 0;
    // None at the last level.
    virtual std::optional<Trainyard::BuildingNextLevelDefinition> NextLevelDefinition(
        const FactoryData& data) const = 0;
    virtual bool IsUpgrading(const FactoryData& data) const = 0;
    virtual System::DateTime UpgradeFinishedAt(const FactoryData& data) const = 0;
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
