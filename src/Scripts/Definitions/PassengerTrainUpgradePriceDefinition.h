/*
 * Keeps each row in two forms: raw members that a reader fills through the Columns() bindings, and
 * typed values made from them when an accessor is first called. The database classes work from
 * TableName and Columns() alone, so a new column needs both a member and an entry there. The typed
 * values are held by the row itself, so a returned reference lasts only as long as the row.
 */
#pragma once
// Rows of "passenger_train_upgrade_price" (the prices of one upgrade step of a passenger train, a
// column per stat; the step from level L is the row base_upgrade_id + L of the train's stat row)
// and of "passenger_train_info" (the facts of the train's detail screen, shown as stored).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Definitions/LocomotiveInfoDefinition.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Definitions {

class PassengerTrainUpgradePriceDefinition final : public DefinitionBase, public ISingleKeyDefinition {
public:
    QUARROWE_TYPE_NAME(PassengerTrainUpgradePriceDefinition, "Definitions.PassengerTrainUpgradePriceDefinition");
    static constexpr std::string_view TableName = "passenger_train_upgrade_price";
    static constexpr auto Columns() {
        // SQLiteDefinitions reads result columns by their position in this tuple, while
        // SQLiteDataService matches them by name. The SQL name may differ from the member, as
        // fuel_efficiency_price does from FuelCostPricesJson.
        return std::tuple{
            PrimaryKeyColumn("id", &PassengerTrainUpgradePriceDefinition::IdRaw),
            MapColumn("capacity_price", &PassengerTrainUpgradePriceDefinition::CapacityPricesJson),
            MapColumn("fuel_efficiency_price", &PassengerTrainUpgradePriceDefinition::FuelCostPricesJson),
            MapColumn("durability_price", &PassengerTrainUpgradePriceDefinition::DurabilityPricesJson),
            MapColumn("speed_price", &PassengerTrainUpgradePriceDefinition::SpeedPricesJson),
            MapColumn("advanced_capacity_price", &PassengerTrainUpgradePriceDefinition::AdvancedCapacityPricesJson)};
    }

    std::int32_t IdRaw = 0;
    std::string CapacityPricesJson;
    std::string FuelCostPricesJson;
    std::string DurabilityPricesJson;
    std::string SpeedPricesJson;
    std::string AdvancedCapacityPricesJson;

    const Game::Model::Identifiers::LocomotiveUpgradePriceId& Id() const;
    // Each parsed once; an empty column is an empty price.
    const Game::Model::ValueObjects::IPrice& CapacityPrice() const;
    const Game::Model::ValueObjects::IPrice& FuelCostPrice() const;
    const Game::Model::ValueObjects::IPrice& DurabilityPrice() const;
    const Game::Model::ValueObjects::IPrice& SpeedPrice() const;
    const Game::Model::ValueObjects::IPrice& AdvancedCapacityPrice() const;

    // SQLiteDefinitions builds its key dictionary on this value, and two rows sharing one make
    // that build throw.
    std::int32_t Key() const override { return IdRaw; }

private:
    // Mutable because the const accessor fills it; no value means the id was not asked for yet.
    mutable std::optional<Game::Model::Identifiers::LocomotiveUpgradePriceId> _id;
    // Held as the concrete collection, while callers see only IPrice.
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _capacityPrice;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _fuelCostPrice;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _durabilityPrice;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _speedPrice;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _advancedCapacityPrice;
};

// IdRaw is inherited; this class adds the table name, the key column's name and the typed id.
class PassengerTrainInfoDefinition final : public TrainInfoDefinitionBase {
public:
    QUARROWE_TYPE_NAME(PassengerTrainInfoDefinition, "Definitions.PassengerTrainInfoDefinition");
    static constexpr std::string_view TableName = "passenger_train_info";
    // The column list is shared, so the key column's name is passed in.
    static constexpr auto Columns() { return InfoColumns<PassengerTrainInfoDefinition>("passenger_train_id"); }

    const Game::Model::Identifiers::PassengerTrainId& Id() const;

private:
    mutable std::optional<Game::Model::Identifiers::PassengerTrainId> _id;
};

} // namespace Definitions
