#include "Content/Templates/Popups/CityPopupTemplates.h"

#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibToggleButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/SwitchButtonsBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/SwitchStateButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/GemsBuyButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/RequirementItemBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PremiumUpgradeTooltipBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingPopup/BuildCityBuildingItem.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingPopup/CityBuildingPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingUpgradePopup/CityBuildingUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CityExpandPopup/CityExpandPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/CityInfoPopup/CityInfoPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EditCityBuildingPopup/EditCityBuildingPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EditCityRoadPopup/EditCityRoadPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PlaceBuildingConfirmationPopup/PlaceBuildingConfirmationPopupBehaviour.h"

namespace Content::Templates::Popups {

namespace {

namespace UX = Quarrowe::Common::UxLibrary;
namespace UP = Game::Presentation::UI::Popups;
using Game::Presentation::UI::Popup::PopupIds;

void BuildCityInfo(Engine::SceneObject& root) {
    auto& popup = LiveOps::AnimatedPopupRoot<UP::CityInfoPopupBehaviour>(root, PopupIds::CityInfo);
    TitleBar(root, &popup);
    popup._populationValueText = Text(root, "PopulationValueText");
    popup._passengersValueText = Text(root, "PassengersValueText");
    popup._regularLineValueText = Text(root, "RegularLineValueText");
    popup._stationPassengersValueText = Text(root, "StationPassengersValueText");
    popup._progressBar = Bar(root, "ProgressBar", BarParts{.ValueText = true});
    popup._timerText = Text(root, "TimerText");
}

// Four requirement rows: the price items, then the era year.
void BuildCityExpand(Engine::SceneObject& root) {
    auto& popup = LiveOps::AnimatedPopupRoot<UP::CityExpandPopup>(root, PopupIds::CityExpand);
    TitleBar(root, &popup);
    popup._parcelIdText = Text(root, "ParcelIdText");
    UX::UXLibHorizontalLayout* holder = nullptr;
    for (auto* row : LiveOps::RequirementRows(root, "RequirementsParent", 4, holder)) popup._requirements.emplace_back(row);
    popup._requirementsParent = holder;
    popup._expandButton = KitButton(root, "ExpandButton");
    popup._premiumUpgradeTooltip = LiveOps::PremiumUpgradeTooltip(root);
}

void BuildCityBuilding(Engine::SceneObject& root) {
    auto& popup = LiveOps::AnimatedPopupRoot<UP::CityBuildingPopupBehaviour>(root, PopupIds::CityBuilding);
    TitleBar(root, &popup);
    UX::UXLibHorizontalLayout* header = LiveOps::HorizontalLayout(root, "HeaderLayout");
    popup._headerLayout = header;
    popup._buildingName = Text(*header->SceneObject(), "BuildingName");
    popup._levelInfo = Text(*header->SceneObject(), "LevelInfo");
    popup._auraFromTo = KitComponent(root, "AuraFromTo", 2);
    popup._upgradeButton = UpgradeButton(root);
    popup._stateManager = States(root, "StateManager", {popup._defaultState, popup._maxUpgradeState});
}

// Three requirement rows. The city upgrade has no gem panel and no speed-up: its speed-up button
// is there to be hidden.
void BuildCityBuildingUpgrade(Engine::SceneObject& root) {
    auto& popup = LiveOps::AnimatedPopupRoot<UP::CityBuildingUpgradePopupBehaviour>(root, PopupIds::CityBuildingUpgrade);
    TitleBar(root, &popup);
    popup._closeAllButton = KitButton(root, "CloseAllButton");
    popup._buildingName = Text(root, "BuildingName");
    popup._levelFromTo = KitComponent(root, "LevelFromTo", 2);
    popup._auraFromTo = KitComponent(root, "AuraFromTo", 2);
    UX::UXLibHorizontalLayout* holder = nullptr;
    for (auto* row : LiveOps::RequirementRows(root, "RequirementsHolder", 3, holder))
        popup._upgradeRequirements.emplace_back(row);
    popup._requirementsHolder = holder;
    popup._upgradeButton = KitButton(root, "UpgradeButton");
    popup._speedUpButton = LiveOps::GemsButton(root, "SpeedUpButton");
}

// The running cost: its amount and icon side by side.
UX::UXLibBasicComponent* CostComponent(Engine::SceneObject& root) {
    auto* cost = KitComponent(root, "CostComponent");
    Engine::SceneObject& object = *cost->SceneObject();
    cost->Image = Image(object, "CostIcon");
    cost->Layout = object.AddComponent<UX::UXLibHorizontalLayout>();
    return cost;
}

// The buildings toggle; its label names what the next tap does.
UX::UXLibToggleButton* BuildingsToggle(Engine::SceneObject& root) {
    auto* toggle = KitSwitch<Game::Presentation::SharedWidgets::SwitchStateButtonBehaviour>(root, "VisibilityBuildingsSwitchButton");
    toggle->Layout = toggle->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    return toggle;
}

void BuildEditCityRoad(Engine::SceneObject& root) {
    auto& popup = LiveOps::AnimatedPopupRoot<UP::EditCityRoadPopupBehaviour>(root, PopupIds::EditCityRoad);
    popup._costComponent = CostComponent(root);
    popup._visibilityBuildingsSwitchButton = BuildingsToggle(root);
    popup._modeSwitchButtons = KitSwitch<Game::Presentation::SharedWidgets::SwitchButtonsBehaviour>(root, "ModeSwitchButtons");
    CloseButton(root, popup);
}

// The place-in-inventory button's content is its first child: a new building hides it.
void BuildEditCityBuilding(Engine::SceneObject& root) {
    auto& popup = LiveOps::AnimatedPopupRoot<UP::EditCityBuildingPopupBehaviour>(root, PopupIds::EditCityBuilding);
    popup._costComponent = CostComponent(root);
    popup._visibilityBuildingsSwitchButton = BuildingsToggle(root);
    Engine::SceneObject* button = Rect(root, "PlaceInInventoryButton")->SceneObject();
    auto* engine = button->AddComponent<Engine::Button>();
    Engine::SceneObject* content = Rect(*button, "Content")->SceneObject();
    auto* kit = button->AddComponent<UX::UXLibButton>();
    kit->Button = engine;
    kit->Text = Text(*content, "PlaceInInventoryLabel");
    popup._placeInInventoryButton = kit;
}

void BuildPlaceBuildingConfirmation(Engine::SceneObject& root) {
    auto& popup = LiveOps::AnimatedPopupRoot<UP::PlaceBuildingConfirmationPopupBehaviour>(
        root, PopupIds::PlaceBuildingConfirmation);
    auto* dialog = Panel(root, 1, 1);
    if (auto* text = dialog->Texts.front().Get()) text->SetText("Put this building into the inventory?");
    popup._modularComponent = dialog;
    CloseButton(root, popup);
}

// A list entry of one city building: its button with the building's template name on it.
void BuildBuildCityBuildingItem(Engine::SceneObject& root) {
    Engine::SceneObject& entry = *Rect(root, "BuildCityBuildingItem", Engine::Vector2(320.0F, 80.0F))->SceneObject();
    auto* item = entry.AddComponent<UP::BuildCityBuildingItem>();
    item->Button = PlainButton(entry, "Button");
    item->NameText = Text(*item->Button->SceneObject(), "NameText");
}

} // namespace

void RegisterCityPopupTemplates(const std::string& folder) {
    LiveOps::RegisterCardTemplates();
    Engine::Templates::Register(BuildCityBuildingItemKey, &BuildBuildCityBuildingItem);
    RegisterPopups(folder, {
        {PopupIds::CityInfo, &BuildCityInfo},
        {PopupIds::CityExpand, &BuildCityExpand},
        {PopupIds::CityBuilding, &BuildCityBuilding},
        {PopupIds::CityBuildingUpgrade, &BuildCityBuildingUpgrade},
        {PopupIds::EditCityRoad, &BuildEditCityRoad},
        {PopupIds::EditCityBuilding, &BuildEditCityBuilding},
        {PopupIds::PlaceBuildingConfirmation, &BuildPlaceBuildingConfirmation},
    });
}

} // namespace Content::Templates::Popups
