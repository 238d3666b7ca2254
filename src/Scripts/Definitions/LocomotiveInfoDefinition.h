/*
 * Maps two tables to row classes: raw columns are public fields, and typed ids are derived from
 * them on demand. Each class offers a table name and a tuple of column mappings that ties column
 * names to fields. The id getters are const and fill mutable caches, so a raw field changed after
 * its id was read leaves the old id in place.
 */
#pragma once
// Rows of the tables "locomotive_info" (facts shown on a locomotive's detail screen, as stored) and
// "locomotive_durability_consumable" (a warehouse material that restores durability, one unit per
// use).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Definitions {

// The facts of a train's detail screen, as stored; the locomotive and the passenger train tables
// differ only in their key column.
class TrainInfoDefinitionBase : public DefinitionBase, public IStringKeyDefinition {
public:
    // The key text; the name of its column comes from the derived class through InfoColumns.
    std::string IdRaw;
    std::string BuildDate;
    std::string Country;
    std::string Engine;
    std::string Whyte;
    std::string Length;
    std::string Weight;
    std::string TractiveEffort;
    std::string PowerUnits;

    std::string Key() const override { return IdRaw; }

protected:
    // Only the key column's name is a parameter; the other eight columns are the same for each
    // Row. As the fields are inherited, &Row::IdRaw has the type of a pointer to a member of this
    // base class, not of Row.
    template <class Row>
    static constexpr auto InfoColumns(std::string_view keyName) {
        return std::tuple{PrimaryKeyColumn(keyName, &Row::IdRaw),    MapColumn("build_date", &Row::BuildDate),
                          MapColumn("country", &Row::Country),       MapColumn("engine", &Row::Engine),
                          MapColumn("whyte", &Row::Whyte),           MapColumn("length", &Row::Length),
                          MapColumn("weight", &Row::Weight),         MapColumn("tractive_effort", &Row::TractiveEffort),
                          MapColumn("power_units", &Row::PowerUnits)};
    }
};

class LocomotiveInfoDefinition final : public TrainInfoDefinitionBase {
public:
    QUARROWE_TYPE_NAME(LocomotiveInfoDefinition, "Definitions.LocomotiveInfoDefinition");
    static constexpr std::string_view TableName = "locomotive_info";
    static constexpr auto Columns() { return InfoColumns<LocomotiveInfoDefinition>("locomotive_id"); }

    const Game::Model::Identifiers::LocomotiveId& Id() const;

private:
    // Empty until the first Id() call; mutable because that call is const.
    mutable std::optional<Game::Model::Identifiers::LocomotiveId> _id;
};

class LocomotiveDurabilityConsumableDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(LocomotiveDurabilityConsumableDefinition,
                       "Definitions.LocomotiveDurabilityConsumableDefinition");
    static constexpr std::string_view TableName = "locomotive_durability_consumable";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &LocomotiveDurabilityConsumableDefinition::IdRaw),
                          MapColumn("material_id", &LocomotiveDurabilityConsumableDefinition::MaterialIdRaw),
                          MapColumn("durability_amount", &LocomotiveDurabilityConsumableDefinition::DurabilityAmount)};
    }

    std::string IdRaw;
    // MaterialDefinitionExtension::GetConsumableDefinitionAmountByMaterialId looks rows up by this
    // column, not by the key, and takes the first match in table order.
    std::string MaterialIdRaw;
    // Durability points one unit restores.
    std::int32_t DurabilityAmount = 0;

    const Game::Model::Identifiers::LocomotiveDurabilityConsumableId& Id() const;
    const Game::Model::Identifiers::MaterialId& MaterialId() const;

    std::string Key() const override { return IdRaw; }

private:
    // Both caches start empty and are filled separately, so reading one id does not build the
    // other.
    mutable std::optional<Game::Model::Identifiers::LocomotiveDurabilityConsumableId> _id;
    mutable std::optional<Game::Model::Identifiers::MaterialId> _materialId;
};

} // namespace Definitions
