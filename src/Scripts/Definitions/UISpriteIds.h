#pragma once
// The well-known UI sprite ids, rows of the table "ui_sprites".
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Definitions {

struct UISpriteIds {
    UISpriteIds() = delete;

    static inline const Game::Model::Identifiers::UISpriteId PlayerLevelRequirement{"player_level_requirement"};
    static inline const Game::Model::Identifiers::UISpriteId MissingId{"missing"};
    static inline const Game::Model::Identifiers::UISpriteId PassengerIconId{"passenger_icon"};
    static inline const Game::Model::Identifiers::UISpriteId BuildingIconId{"building_icon"};
    static inline const Game::Model::Identifiers::UISpriteId GridIconId{"grid_icon"};
    static inline const Game::Model::Identifiers::UISpriteId AttributePowerId{"attribute_power"};
    static inline const Game::Model::Identifiers::UISpriteId AttributePassengerCapacityId{
        "attribute_passenger_capacity"};
    static inline const Game::Model::Identifiers::UISpriteId AttributeDurabilityId{"attribute_durability"};
    static inline const Game::Model::Identifiers::UISpriteId AttributeFuelEfficiencyId{"attribute_fuel_efficiency"};
    static inline const Game::Model::Identifiers::UISpriteId AttributeSpeedId{"attribute_speed"};
    static inline const Game::Model::Identifiers::UISpriteId AttributeDiesel{"attribute_diesel"};
    static inline const Game::Model::Identifiers::UISpriteId AttributeSteam{"attribute_steam"};
    static inline const Game::Model::Identifiers::UISpriteId AttributeElectric{"attribute_electric"};
    static inline const Game::Model::Identifiers::UISpriteId HQMarkerCity{"hq_city_icon"};
    static inline const Game::Model::Identifiers::UISpriteId HQMarkerCampaign{"hq_campaign_icon"};
    static inline const Game::Model::Identifiers::UISpriteId HQMarkerFleet{"hq_fleet_icon"};
    static inline const Game::Model::Identifiers::UISpriteId HQMarkerHome{"hq_home_icon"};
    static inline const Game::Model::Identifiers::UISpriteId HQMarkerChallange{"hq_challenge_icon"};
    static inline const Game::Model::Identifiers::UISpriteId HQMarkerCompetition{"hq_competition_icon"};
    static inline const Game::Model::Identifiers::UISpriteId HQMarkerCompantyValue{"hq_company_value_icon"};
    static inline const Game::Model::Identifiers::UISpriteId HQMarkerCompantyProfile{"hq_company_profile_icon"};
    static inline const Game::Model::Identifiers::UISpriteId HQMarkerNews{"hq_news_icon"};
    static inline const Game::Model::Identifiers::UISpriteId TrainSpeedupId{"train_speedup"};
    static inline const Game::Model::Identifiers::UISpriteId BuildSpeedupId{"build_speedup"};
    static inline const Game::Model::Identifiers::UISpriteId FuelTimerId{"fuel_timer"};
    static inline const Game::Model::Identifiers::UISpriteId UpgradeTimerId{"upgrade_timer"};
    static inline const Game::Model::Identifiers::UISpriteId MaintenanceTimerId{"maintenance_timer"};
    static inline const Game::Model::Identifiers::UISpriteId TrainTravelTimerId{"train_travel_timer"};
    static inline const Game::Model::Identifiers::UISpriteId AttributeWagonCargoId{"attribute_wagon_cargo"};
    static inline const Game::Model::Identifiers::UISpriteId ShopConsumableId{"shop_label_consumable"};
    static inline const Game::Model::Identifiers::UISpriteId ShopDailyId{"shop_label_daily"};
    static inline const Game::Model::Identifiers::UISpriteId ShopEventId{"shop_label_event"};
    static inline const Game::Model::Identifiers::UISpriteId ShopMoneyId{"shop_label_money"};
    static inline const Game::Model::Identifiers::UISpriteId ShopGemId{"shop_label_gem"};
    static inline const Game::Model::Identifiers::UISpriteId GrainHopperId{"depot_grain_hopper"};
    static inline const Game::Model::Identifiers::UISpriteId OreHopperId{"depot_ore_hopper"};
    static inline const Game::Model::Identifiers::UISpriteId FlatcarId{"depot_flatcar"};
    static inline const Game::Model::Identifiers::UISpriteId TankCarId{"depot_tank_car"};
    static inline const Game::Model::Identifiers::UISpriteId LivestockId{"depot_livestock_car"};
    static inline const Game::Model::Identifiers::UISpriteId ContainerId{"depot_container_car"};
    static inline const Game::Model::Identifiers::UISpriteId BoxCarId{"depot_boxcar"};
    static inline const Game::Model::Identifiers::UISpriteId DepotAllId{"depot_all"};
    static inline const Game::Model::Identifiers::UISpriteId DepotAllLocomotivesId{"locomotives_all"};
    static inline const Game::Model::Identifiers::UISpriteId FuelStationDeliveryId{"fuel_station_delivery"};
    static inline const Game::Model::Identifiers::UISpriteId FuelStationBuildingIconId{"fuel_icon"};
    static inline const Game::Model::Identifiers::UISpriteId WarehouseBuildingIconId{"warehouse_icon"};
    static inline const Game::Model::Identifiers::UISpriteId PassengerStationBuildingId{"passenger_icon"};
    static inline const Game::Model::Identifiers::UISpriteId LocoDepotBuildingId{"locomotive_depot_icon"};
    static inline const Game::Model::Identifiers::UISpriteId AutomatizationBuildingId{"automatization_icon"};
    static inline const Game::Model::Identifiers::UISpriteId EraPassId{"ui_era_pass_premium_watch"};
    static inline const Game::Model::Identifiers::UISpriteId EventPassPremiumPassId{"ui_event_pass_premium_ticket"};
    static inline const Game::Model::Identifiers::UISpriteId EventPassSuperPremiumPassId{
        "ui_event_pass_magnate_ticket"};
    static inline const Game::Model::Identifiers::UISpriteId WarehouseCapacityBoostId{"ui_warehouse_icon"};
    static inline const Game::Model::Identifiers::UISpriteId FactoryWorkersBoostId{"ui_worker_icon"};
    static inline const Game::Model::Identifiers::UISpriteId MoneyWarningId{"material_money_warning"};
    static inline const Game::Model::Identifiers::UISpriteId DefaultConsumable{"ui_icon_consumable_default"};
    static inline const Game::Model::Identifiers::UISpriteId FuelConsumable{"ui_icon_consumable_fuel"};
    static inline const Game::Model::Identifiers::UISpriteId RepairKitConsumable{"ui_icon_consumable_repair_kit"};
    static inline const Game::Model::Identifiers::UISpriteId Workers{"ui_icon_consumable_workers"};
    static inline const Game::Model::Identifiers::UISpriteId Passengers{"ui_icon_consumable_passengers"};
};

} // namespace Definitions
