#pragma once
// Rows of the lockable tables whose owners are not built yet: only the id and the key list the
// unlock engine reads. Each owner adds its own columns to its row when it is built.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Definitions {

class EraDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(EraDefinition, "Definitions.EraDefinition");
    static constexpr std::string_view TableName = "era";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &EraDefinition::IdRaw),
                          MapColumn("unlock_by_keys", &EraDefinition::UnlockByKeysRaw)};
    }

    std::string IdRaw;
    std::string UnlockByKeysRaw;

    const Game::Model::Identifiers::EraId& Id() const;
    // Empty for an empty column.
    const std::vector<Game::Model::Identifiers::UnlockKeyId>& UnlockByKeys() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::EraId> _id;
    mutable std::optional<std::vector<Game::Model::Identifiers::UnlockKeyId>> _unlockByKeys;
};

class FactoryDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(FactoryDefinition, "Definitions.FactoryDefinition");
    static constexpr std::string_view TableName = "factory";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &FactoryDefinition::IdRaw),
                          MapColumn("unlock_by_keys", &FactoryDefinition::UnlockByKeysRaw)};
    }

    std::string IdRaw;
    std::string UnlockByKeysRaw;

    const Game::Model::Identifiers::FactoryId& Id() const;
    // Empty for an empty column.
    const std::vector<Game::Model::Identifiers::UnlockKeyId>& UnlockByKeys() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::FactoryId> _id;
    mutable std::optional<std::vector<Game::Model::Identifiers::UnlockKeyId>> _unlockByKeys;
};

class LocomotiveMegaJobDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(LocomotiveMegaJobDefinition, "Definitions.LocomotiveMegaJobDefinition");
    static constexpr std::string_view TableName = "mega_job_locomotive";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &LocomotiveMegaJobDefinition::IdRaw),
                          MapColumn("unlock_by_keys", &LocomotiveMegaJobDefinition::UnlockByKeysRaw)};
    }

    std::string IdRaw;
    std::string UnlockByKeysRaw;

    const Game::Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& Id() const;
    // Empty for an empty column.
    const std::vector<Game::Model::Identifiers::UnlockKeyId>& UnlockByKeys() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId> _id;
    mutable std::optional<std::vector<Game::Model::Identifiers::UnlockKeyId>> _unlockByKeys;
};

class CargoAutomationLineDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(CargoAutomationLineDefinition, "Definitions.CargoAutomationLineDefinition");
    static constexpr std::string_view TableName = "cargo_automation_line";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &CargoAutomationLineDefinition::IdRaw),
                          MapColumn("unlock_by_keys", &CargoAutomationLineDefinition::UnlockByKeysRaw)};
    }

    std::string IdRaw;
    std::string UnlockByKeysRaw;

    const Game::Model::Identifiers::CargoAutomationLineId& Id() const;
    // Empty for an empty column.
    const std::vector<Game::Model::Identifiers::UnlockKeyId>& UnlockByKeys() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::CargoAutomationLineId> _id;
    mutable std::optional<std::vector<Game::Model::Identifiers::UnlockKeyId>> _unlockByKeys;
};

class PassengerAutomationLineDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(PassengerAutomationLineDefinition, "Definitions.PassengerAutomationLineDefinition");
    static constexpr std::string_view TableName = "passenger_automation_line";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &PassengerAutomationLineDefinition::IdRaw),
                          MapColumn("unlock_by_keys", &PassengerAutomationLineDefinition::UnlockByKeysRaw)};
    }

    std::string IdRaw;
    std::string UnlockByKeysRaw;

    const Game::Model::Identifiers::PassengerAutomationLineId& Id() const;
    // Empty for an empty column.
    const std::vector<Game::Model::Identifiers::UnlockKeyId>& UnlockByKeys() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::PassengerAutomationLineId> _id;
    mutable std::optional<std::vector<Game::Model::Identifiers::UnlockKeyId>> _unlockByKeys;
};

class SupplyDepotDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(SupplyDepotDefinition, "Definitions.SupplyDepotDefinition");
    static constexpr std::string_view TableName = "supply_depot";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &SupplyDepotDefinition::IdRaw),
                          MapColumn("unlock_by_keys", &SupplyDepotDefinition::UnlockByKeysRaw)};
    }

    std::string IdRaw;
    std::string UnlockByKeysRaw;

    const Game::Model::Identifiers::SupplyDepotId& Id() const;
    // Empty for an empty column.
    const std::vector<Game::Model::Identifiers::UnlockKeyId>& UnlockByKeys() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::SupplyDepotId> _id;
    mutable std::optional<std::vector<Game::Model::Identifiers::UnlockKeyId>> _unlockByKeys;
};

} // namespace Definitions
