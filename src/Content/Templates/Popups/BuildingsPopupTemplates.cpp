#include "Content/Templates/Popups/BuildingsPopupTemplates.h"

#include <string>
#include <utility>

#include "Content/Templates/Popups/BuildingsPopupParts.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/Resources.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildBuilding/BuildBuildingPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildComplete/BuildCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CargoCrane/CargoCranePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CargoCrane/CargoCraneUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/FuelStationPopup/FuelStationPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/FuelStationUpgrade/FuelStationUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDepotUpgrade/LocomotiveDepotUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassengersStationUpgradePopup/PassengerStationUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/CargoCraneUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/FuelStationUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/LocomotiveDepotUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/PassengerStationUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassengersStation/PassengersStationInfoPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/WagonDepotUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/WarehouseUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonDepotUpgrade/WagonDepotUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Warehouse/WarehouseItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Warehouse/WarehousePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WarehouseUpgrade/WarehouseUpgradePopupBehaviour.h"

namespace Content::Templates::Popups {

namespace {

namespace UI = Game::Presentation::UI::Popups;
using Game::Presentation::UI::Popup::PopupIds;
using Quarrowe::Common::UxLibrary::UXLibButton;
using Quarrowe::Common::UxLibrary::UXLibHorizontalLayout;

const std::string WarehouseItemPath = std::string(BuildingItemsFolder) + "/warehouse_item";
const std::string WarehouseTabPath = std::string(BuildingItemsFolder) + "/warehouse_tab";
const std::string BuildUnlockItemPath = std::string(BuildingItemsFolder) + "/build_unlock_item";

// ---- the list items

// One material tile of the warehouse: its button and the material with its amount.
void BuildWarehouseItem(Engine::SceneObject& root) {
    root.SetName("WarehouseItem");
    auto* item = MaterialTile(root);
    auto* tile = root.AddComponent<UI::WarehouseItemBehaviour>();
    tile->_itemButton = root.AddComponent<Engine::Button>();
    tile->_materialItemComponent = item;
}

void BuildWarehouseTab(Engine::SceneObject& root) {
    root.SetName("WarehouseTab");
    auto* engine = root.AddComponent<Engine::Button>();
    auto* tab = root.AddComponent<Quarrowe::Common::UxLibrary::UXLibTabButton>();
    tab->Button = engine;
    tab->Text = Text(root, "WarehouseTabText");
}

// One unlocked item of the build-complete popup: its picture and name.
void BuildUnlockItem(Engine::SceneObject& root) {
    root.SetName("UnlockItem");
    auto* engine = root.AddComponent<Engine::Button>();
    auto* item = root.AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
    item->Button = engine;
    item->Text = Text(root, "UnlockItemText");
    item->Image = root.AddComponent<Engine::Image>();
}

// ---- the buildings' own popups

void BuildWarehouse(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::WarehousePopupBehaviour>(root, std::string(PopupIds::Warehouse));
    TitleBar(root, &popup);
    popup._progressBar = CountedBar(root, "Capacity");
    popup._uprgadeProgressHolder = Rect(root, "UpgradeHolder");
    popup._consumablesInfoHolder = Rect(root, "ConsumablesHolder");
    popup._upgradeButton = UpgradeButton(root);
    const ScrollParts scroll = Scroll(root, "Scroll");
    popup._warehouseScrollRect = scroll.Scroll;
    popup._warehouseItemTemplate = ShippedTemplate<UI::WarehouseItemBehaviour>(WarehouseItemPath);
    popup._tabParent = Rect(root, "Tabs");
    popup._tabButtonTemplate = ShippedTemplate<Quarrowe::Common::UxLibrary::UXLibTabButton>(WarehouseTabPath);
}

void BuildFuelStation(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::FuelStationPopupBehaviour>(root, std::string(PopupIds::FuelStation));
    TitleBar(root, &popup);
    Engine::SceneObject& header = *Rect(root, "Header")->SceneObject();
    popup._headerLayout = header.AddComponent<UXLibHorizontalLayout>();
    popup._currentLevel = KitComponent(header, "Level");
    popup._fuelDeliveryItem = KitComponent(root, "Delivery");
    popup._upgradeButton = UpgradeButton(root);
    popup._deliveryTimeText = Text(root, "DeliveryTime");
    popup._capacityText = Text(root, "Storage");
}

void BuildCargoCrane(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::CargoCranePopupBehaviour>(root, std::string(PopupIds::CargoCrane));
    // The popup writes its own header: the crane's name.
    Engine::SceneObject& header = *Rect(root, "Header")->SceneObject();
    popup._headerLayout = header.AddComponent<UXLibHorizontalLayout>();
    popup._headerText = Text(header, "Title");
    CloseButton(header, popup);
    popup._currentLevel = KitComponent(root, "Level");
    popup._unloadSpeedText = Text(root, "Speed");
    popup._unloadRailsCountText = Text(root, "Rails");
    popup._upgradeButton = UpgradeButton(root);
}

// ---- the build offer and the build-complete popup

void BuildBuildBuilding(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::BuildBuildingPopupBehaviour>(root, std::string(PopupIds::BuildBuilding));
    CloseButton(root, popup);
    popup._buildingNameText = Text(root, "Title");
    popup._buildingInfoText = Text(root, "Info");
    popup._requirementsHolder = Rect(root, "Requirements")->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    for (int i = 0; i < UpgradeRequirementRows; ++i) popup._upgradeRequirements.emplace_back(Requirement(root, i));
    popup._unlockSingleItem = PicturedComponent(root, "Single");
    popup._buildingStateText = Text(root, "State");
    popup._buildingTimerText = Text(root, "Timer");
    popup._buildButton = KitComponent<UXLibButton>(root, "Build");
    popup._speedUpButton = GemsButton(root, "SpeedUp");
    Engine::UIRect* unlocks = Rect(root, "Unlocks");
    popup._unlockMultipleItemsHolder = unlocks->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    for (int i = 0; i < UpgradeRequirementRows; ++i)
        popup._unlockItems.emplace_back(PicturedComponent(*unlocks->SceneObject(), "Unlock" + std::to_string(i)));
    popup._premiumUpgradeTooltip = PremiumTooltip(root);
    popup._stateManager = States(root, "States", {"BuildBuilding", "SpeedUpBuilding"});
}

void BuildBuildUpgradeComplete(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::BuildCompletePopupBehaviour>(root, std::string(PopupIds::BuildUpgradeComplete));
    popup._unlocksHolder = Rect(root, "Unlocks")->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    popup._unlockItemTemplate = ShippedTemplate<Quarrowe::Common::UxLibrary::UXLibBasicComponent>(BuildUnlockItemPath);
    popup._buildingItem = PicturedComponent(root, "Building");
    popup._buildingItem->Text->SceneObject()->SetName("BuildingTitle");
    popup._actionButton = KitComponent<UXLibButton>(root, "Claim");
    popup._stateManager = States(root, "States", {"Default", "Factory"});
    popup._defaultState = "Default";
    popup._factoryState = "Factory";
}

// ---- the upgrade popups

void BuildWarehouseUpgrade(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::WarehouseUpgradePopupBehaviour>(root, std::string(PopupIds::WarehouseUpgrade));
    TitleBar(root, &popup);
    UpgradeBody(popup, root);
    popup._capacityFromTo = KitComponent(root, "Capacity", 2);
}

void BuildWagonDepotUpgrade(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::WagonDepotUpgradePopupBehaviour>(root, std::string(PopupIds::WagonDepotUpgrade));
    TitleBar(root, &popup);
    UpgradeBody(popup, root);
    popup._wagonCargoFromTo = KitComponent(root, "Cargo", 2);
    popup._wagonAmountFromTo = KitComponent(root, "Amount", 2);
}

void BuildLocomotiveDepotUpgrade(Engine::SceneObject& root) {
    auto& popup =
        PopupRoot<UI::LocomotiveDepotUpgradePopupBehaviour>(root, std::string(PopupIds::LocomotiveDepotUpgrade));
    TitleBar(root, &popup);
    UpgradeBody(popup, root);
    popup._trainDurabilityFromTo = KitComponent(root, "Durability", 1);
}

void BuildFuelStationUpgrade(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::FuelStationUpgradePopupBehaviour>(root, std::string(PopupIds::FuelStationUpgrade));
    TitleBar(root, &popup);
    UpgradeBody(popup, root);
    popup._fuelDeliveryFromTo = KitComponent(root, "Delivery", 2);
    popup._fuelCapacityFromTo = KitComponent(root, "Capacity", 2);
}

void BuildPassengersStationUpgrade(Engine::SceneObject& root) {
    auto& popup =
        PopupRoot<UI::PassengerStationUpgradePopupBehaviour>(root, std::string(PopupIds::PassengersStationUpgrade));
    TitleBar(root, &popup);
    UpgradeBody(popup, root);
    popup._railsFromTo = KitComponent(root, "Rails", 2);
    popup._passengersFromTo = KitComponent(root, "Passengers", 2);
}

void BuildCargoCraneUpgrade(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::CargoCraneUpgradePopupBehaviour>(root, std::string(PopupIds::CargoCraneUpgrade));
    TitleBar(root, &popup);
    UpgradeBody(popup, root);
    popup._railCountFromTo = KitComponent(root, "RailsFromTo", 2);
    popup._wagonsUnloadSpeedFromTo = KitComponent(root, "SpeedFromTo", 2);
}

// ---- the upgrade-complete popups

void BuildWarehouseUpgradeComplete(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::WarehouseUpgradeCompletePopupBehaviour>(root,
                                                                        std::string(PopupIds::WarehouseUpgradeComplete));
    TitleBar(root, &popup);
    UpgradeCompleteBody(popup, root);
    popup._capacityFromTo = KitComponent(root, "Capacity", 2);
}

void BuildWagonDepotUpgradeComplete(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::WagonDepotUpgradeCompletePopupBehaviour>(
        root, std::string(PopupIds::WagonDepotUpgradeComplete));
    TitleBar(root, &popup);
    UpgradeCompleteBody(popup, root);
    popup._wagonCargoFromTo = KitComponent(root, "Cargo", 2);
    popup._wagonAmountFromTo = KitComponent(root, "Amount", 2);
}

void BuildFuelStationUpgradeComplete(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::FuelStationUpgradeCompletePopupBehaviour>(
        root, std::string(PopupIds::FuelStationUpgradeComplete));
    TitleBar(root, &popup);
    UpgradeCompleteBody(popup, root);
    popup._fuelDeliveryFromTo = KitComponent(root, "Delivery", 2);
    popup._fuelCapacityFromTo = KitComponent(root, "Capacity", 2);
}

void BuildLocomotiveDepotUpgradeComplete(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::LocomotiveDepotUpgradeCompletePopupBehaviour>(
        root, std::string(PopupIds::LocomotiveDepotUpgradeComplete));
    TitleBar(root, &popup);
    UpgradeCompleteBody(popup, root);
    popup._trainDurabilityFromTo = KitComponent(root, "Durability", 1);
}

void BuildCargoUpgradeComplete(Engine::SceneObject& root) {
    auto& popup =
        PopupRoot<UI::CargoCraneUpgradeCompletePopupBehaviour>(root, std::string(PopupIds::CargoUpgradeComplete));
    TitleBar(root, &popup);
    UpgradeCompleteBody(popup, root);
    popup._railCountFromTo = KitComponent(root, "Rails", 2);
    popup._unloadSpeedFromTo = KitComponent(root, "Unload", 2);
}

void BuildPassengerStationUpgradeComplete(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::PassengerStationUpgradeCompletePopupBehaviour>(
        root, std::string(PopupIds::PassengerStationUpgradeComplete));
    TitleBar(root, &popup);
    UpgradeCompleteBody(popup, root);
    popup._railsFromTo = KitComponent(root, "Rails", 2);
    popup._passengersFromTo = KitComponent(root, "Passengers", 2);
}

// The station's passenger storage, its time to full, the city's population, its next upgrade and
// the passengers an hour, as the layout sets them.
void BuildPassengersStationInfo(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::PassengersStationInfoPopupBehaviour>(root, std::string(PopupIds::PassengersStationInfo));
    TitleBar(root, &popup);
    popup._progressBar = Bar(root, "ProgressBar");
    popup._timeToFullText = Text(root, "TimeToFullText");
    popup._cityPopulationText = Text(root, "CityPopulationText");
    popup._nextCityUpgradeText = Text(root, "NextCityUpgradeText");
    popup._passengersPerHourText = Text(root, "PassengersPerHourText");
}

} // namespace

void RegisterBuildingsPopupTemplates(const std::string& folder) {
    Engine::Resources::RegisterTemplate(WarehouseItemPath, &BuildWarehouseItem);
    Engine::Resources::RegisterTemplate(WarehouseTabPath, &BuildWarehouseTab);
    Engine::Resources::RegisterTemplate(BuildUnlockItemPath, &BuildUnlockItem);
    RegisterPopups(folder, {
        {PopupIds::Warehouse, &BuildWarehouse},
        {PopupIds::FuelStation, &BuildFuelStation},
        {PopupIds::CargoCrane, &BuildCargoCrane},
        {PopupIds::BuildBuilding, &BuildBuildBuilding},
        {PopupIds::BuildUpgradeComplete, &BuildBuildUpgradeComplete},
        {PopupIds::WarehouseUpgrade, &BuildWarehouseUpgrade},
        {PopupIds::WagonDepotUpgrade, &BuildWagonDepotUpgrade},
        {PopupIds::LocomotiveDepotUpgrade, &BuildLocomotiveDepotUpgrade},
        {PopupIds::FuelStationUpgrade, &BuildFuelStationUpgrade},
        {PopupIds::PassengersStationUpgrade, &BuildPassengersStationUpgrade},
        {PopupIds::CargoCraneUpgrade, &BuildCargoCraneUpgrade},
        {PopupIds::WarehouseUpgradeComplete, &BuildWarehouseUpgradeComplete},
        {PopupIds::WagonDepotUpgradeComplete, &BuildWagonDepotUpgradeComplete},
        {PopupIds::FuelStationUpgradeComplete, &BuildFuelStationUpgradeComplete},
        {PopupIds::LocomotiveDepotUpgradeComplete, &BuildLocomotiveDepotUpgradeComplete},
        {PopupIds::CargoUpgradeComplete, &BuildCargoUpgradeComplete},
        {PopupIds::PassengerStationUpgradeComplete, &BuildPassengerStationUpgradeComplete},
        {PopupIds::PassengersStationInfo, &BuildPassengersStationInfo},
    });
    RegisterBuildingsFactoryPopupTemplates(folder);
    RegisterBuildingsLocomotiveDetailPopupTemplate(folder);
}

} // namespace Content::Templates::Popups
