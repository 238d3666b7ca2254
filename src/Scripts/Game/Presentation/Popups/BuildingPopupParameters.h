#pragma once
// Parameters of the trainyard buildings' popups: their own popups, the upgrade-complete popups,
// the build offer and the build-complete popup. Each carries its popup id.
#include <algorithm>
#include <cstddef>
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

// A popup id as a template argument.
template <std::size_t N>
struct PopupIdText {
    char Text[N]{};
    consteval PopupIdText(const char (&text)[N]) { std::copy_n(text, N, Text); }
    constexpr std::string_view View() const { return {Text, N - 1}; }
};

// The parameters of a popup that needs nothing but its id.
template <PopupIdText Id>
struct PopupIdParameters {
    static constexpr std::string_view PopupId = Id.View();
};
// The parameters of a popup about one trainyard building.
template <PopupIdText Id>
struct TrainYardBuildingPopupParameters {
    static constexpr std::string_view PopupId = Id.View();
    Ids::TrainYardBuildingId BuildingId;
};
// The parameters of a popup about one factory.
template <PopupIdText Id>
struct FactoryPopupParametersOf {
    static constexpr std::string_view PopupId = Id.View();
    Ids::FactoryId FactoryId;
};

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

using WarehouseUpgradeCompletePopupParameters = TrainYardBuildingPopupParameters<"warehouse_upgrade_complete">;
using LocoDepotUpgradeCompletePopupParameters = TrainYardBuildingPopupParameters<"locomotive_depot_upgrade_complete">;
using WagonDepotUpgradeCompletePopupParameters = TrainYardBuildingPopupParameters<"wagon_depot_upgrade_complete">;
using FuelStationUpgradeCompletePopupParameters = TrainYardBuildingPopupParameters<"fuel_station_upgrade_complete">;
using CargoCraneUpgradeCompletePopupParameters = TrainYardBuildingPopupParameters<"cargo_upgrade_complete">;
using PassengerStationUpgradeCompletePopupParameters = TrainYardBuildingPopupParameters<"passenger_station_upgrade_complete">;
using FactoryUpgradeCompletePopupParameters = FactoryPopupParametersOf<"factory_upgrade_complete">;

struct WarehousePopupParameters {
    static constexpr std::string_view PopupId = "warehouse";
    WarehouseTabTypeEnum SelectedTab = WarehouseTabTypeEnum::RawMaterial;
    bool OpenLastTab = false;
};
using WarehouseUpgradePopupParameters = PopupIdParameters<"warehouse_upgrade">;
using WagonDepotUpgradePopupParameters = PopupIdParameters<"wagon_depot_upgrade">;
using FactoryPopupParameters = FactoryPopupParametersOf<"factory_popup">;
using FactoryUpgradePopupParameters = FactoryPopupParametersOf<"factory_upgrade">;
using FactoryConsumablesPopupParameters = FactoryPopupParametersOf<"factory_consumables">;
struct WagonDepotPopupParameters {
    static constexpr std::string_view PopupId = "wagon_depo";
    Ids::WagonCategoryId WagonCategoryId;
};
using FuelStationPopupParameters = PopupIdParameters<"fuel_station">;
using FuelStationUpgradePopupParameters = PopupIdParameters<"fuel_station_upgrade">;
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
using FuelStationConsumablesPopupParameters = PopupIdParameters<"fuel_station_consumables">;
// The repair items of one owned vehicle: one of the two references is set.
struct DurabilityConsumablesPopupParameters {
    static constexpr std::string_view PopupId = "durability_consumables";
    Ids::LocomotiveReferenceId LocomotiveReferenceId;
    Ids::PassengerTrainReferenceId PassengerTrainReferenceId;
};
using CargoCranePopupParameters = PopupIdParameters<"cargo_crane">;
using CargoCraneUpgradePopupParameters = PopupIdParameters<"cargo_crane_upgrade">;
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
