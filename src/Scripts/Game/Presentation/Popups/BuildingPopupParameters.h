#pragma once
// Parameters of the trainyard buildings' popups: their own popups, the upgrade-complete popups,
// the build offer and the build-complete popup. Each carries its popup id.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "System/Enum.h"

namespace Game::Presentation::Popups {

namespace Ids = Game::Model::Identifiers;

enum class WarehouseTabTypeEnum : int { RawMaterial = 0, Product = 1, Consumable = 2 };
SYSTEM_ENUM(WarehouseTabTypeEnum, RawMaterial, Product, Consumable)

struct BuildCompletePopupParameters {
    static constexpr std::string_view PopupId = "build_upgrade_complete";
    // None for a factory.
    Ids::TrainYardBuildingId BuildingId;
    // None for the other buildings.
    Ids::FactoryId FactoryId;
    std::string BuildingImage;
    std::string BuildingName;
    std::optional<std::vector<Ids::MaterialId>> CustomUnlockMaterials;
};

// The build offer of a building that is not built yet; the callbacks query the building anew on
// every call.
struct BuildBuildingPopupParameters {
    static constexpr std::string_view PopupId = "build_building";
    std::string BuildingImage;
    std::string BuildingId;
    std::string BuildingName;
    std::string Description;
    std::string StatName;
    std::vector<Game::Model::ValueObjects::Item> UpgradeRequirements;
    std::int32_t UpgradeDuration = 0;
    bool IsBuilding = false;
    std::function<std::int32_t()> GetRemainingSeconds;
    std::function<void(bool)> BuildAction;
    std::function<void(bool)> SpeedUpAction;
    std::function<std::int32_t()> GetSpeedUpCost;
    Ids::EraYearId RequiredEraYear;
    std::string PlayerEraYear;
    std::int32_t PremiumUpgradeGemCost = 0;
    Ids::EraYearId PremiumUpgradeEraYearRequirement;
    std::function<void(bool)> PremiumBuildAction;
    std::optional<std::vector<Ids::MaterialId>> CustomUnlockMaterials;
};

struct WarehouseUpgradeCompletePopupParameters {
    static constexpr std::string_view PopupId = "warehouse_upgrade_complete";
    Ids::TrainYardBuildingId BuildingId;
};
struct LocoDepotUpgradeCompletePopupParameters {
    static constexpr std::string_view PopupId = "locomotive_depot_upgrade_complete";
    Ids::TrainYardBuildingId BuildingId;
};
struct WagonDepotUpgradeCompletePopupParameters {
    static constexpr std::string_view PopupId = "wagon_depot_upgrade_complete";
    Ids::TrainYardBuildingId BuildingId;
};
struct FuelStationUpgradeCompletePopupParameters {
    static constexpr std::string_view PopupId = "fuel_station_upgrade_complete";
    Ids::TrainYardBuildingId BuildingId;
};
struct CargoCraneUpgradeCompletePopupParameters {
    static constexpr std::string_view PopupId = "cargo_upgrade_complete";
    Ids::TrainYardBuildingId BuildingId;
};
struct PassengerStationUpgradeCompletePopupParameters {
    static constexpr std::string_view PopupId = "passenger_station_upgrade_complete";
    Ids::TrainYardBuildingId BuildingId;
};
struct FactoryUpgradeCompletePopupParameters {
    static constexpr std::string_view PopupId = "factory_upgrade_complete";
    Ids::FactoryId FactoryId;
};

struct WarehousePopupParameters {
    static constexpr std::string_view PopupId = "warehouse";
    WarehouseTabTypeEnum SelectedTab = WarehouseTabTypeEnum::RawMaterial;
    bool OpenLastTab = false;
};
struct WarehouseUpgradePopupParameters {
    static constexpr std::string_view PopupId = "warehouse_upgrade";
};
struct WagonDepotUpgradePopupParameters {
    static constexpr std::string_view PopupId = "wagon_depot_upgrade";
};
struct FactoryPopupParameters {
    static constexpr std::string_view PopupId = "factory_popup";
    Ids::FactoryId FactoryId;
};
struct FactoryUpgradePopupParameters {
    static constexpr std::string_view PopupId = "factory_upgrade";
    Ids::FactoryId FactoryId;
};
struct FactoryConsumablesPopupParameters {
    static constexpr std::string_view PopupId = "factory_consumables";
    Ids::FactoryId FactoryId;
};
struct WagonDepotPopupParameters {
    static constexpr std::string_view PopupId = "wagon_depo";
    Ids::WagonCategoryId WagonCategoryId;
};
struct FuelStationPopupParameters {
    static constexpr std::string_view PopupId = "fuel_station";
};
struct FuelStationUpgradePopupParameters {
    static constexpr std::string_view PopupId = "fuel_station_upgrade";
};
struct LocomotiveDepotUpgradePopupParameters {
    static constexpr std::string_view PopupId = "locomotive_depot_upgrade";
    // The era tab of the depot screen, handed back when the depot reopens.
    Ids::EraId EraId;
};
struct PassengerStationUpgradePopupParameters {
    static constexpr std::string_view PopupId = "passengers_station_upgrade";
    // The job selected on the station screen; none without one.
    std::optional<Game::Model::Job::JobData> SelectedJobData;
};
struct FuelStationConsumablesPopupParameters {
    static constexpr std::string_view PopupId = "fuel_station_consumables";
};
// The repair items of one owned vehicle: one of the two references is set.
struct DurabilityConsumablesPopupParameters {
    static constexpr std::string_view PopupId = "durability_consumables";
    Ids::LocomotiveReferenceId LocomotiveReferenceId;
    Ids::PassengerTrainReferenceId PassengerTrainReferenceId;
};
struct CargoCranePopupParameters {
    static constexpr std::string_view PopupId = "cargo_crane";
};
struct CargoCraneUpgradePopupParameters {
    static constexpr std::string_view PopupId = "cargo_crane_upgrade";
};
struct AutomatizationCargoLocationPopupParameters {
    static constexpr std::string_view PopupId = "automatization_cargo_location";
    // None: no line preselected.
    Ids::CargoAutomationLineId CargoAutomationLineId;
};
struct AutomatizationPassengersLocationPopupParameters {
    static constexpr std::string_view PopupId = "automatization_passenger_location";
    Ids::PassengerAutomationLineId SelectedPassengerAutomationLineId;
};
struct MaterialPopupParameters {
    static constexpr std::string_view PopupId = "material";
    Ids::MaterialId MaterialId;
    bool OpenFromWarehouse = false;
};

} // namespace Game::Presentation::Popups
