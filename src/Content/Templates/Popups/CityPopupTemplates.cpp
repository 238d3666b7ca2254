#include "Content/Templates/Popups/CityPopupTemplates.h"

#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/GemsBuyButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/UpgradeButton.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/RequirementItemBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PremiumUpgradeTooltipBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingPopup/CityBuildingPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingUpgradePopup/CityBuildingUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CityExpandPopup/CityExpandPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/CityInfoPopup/CityInfoPopupBehaviour.h"

namespace Content::Templates::Popups {

namespace {

using namespace LiveOps;
namespace UP = Game::Presentation::UI::Popups;
namespace SW = Game::Presentation::SharedWidgets;
using Game::Presentation::UI::Popup::PopupIds;

// The upgrade button's four faces (upgrade, in progress, max level, claim), the max-level face
// with its own text.
SW::UpgradeButton* UpgradeButton(Engine::Transform* parent, const std::string& name) {
    Engine::UIRect* rect = Rect(parent, name);
    auto* button = rect->SceneObject()->AddComponent<SW::UpgradeButton>();
    button->Button = rect->SceneObject()->AddComponent<Engine::Button>();
    button->Text = Text(rect, name + "Text");
    for (const char* face : {"UpgradeFace", "InProgressFace", "MaxLevelFace", "ClaimFace"}) {
        Engine::UIRect* holder = Rect(rect, face);
        Quarrowe::Common::UxLibrary::UXLibSubComponent part;
        part.Name = face;
        part.MainHolder = holder;
        part.Text = Text(holder, std::string(face) + "Text");
        button->SubComponents.push_back(part);
    }
    button->_maxLevelImageText = Component(button->SubComponents[2].MainHolder.Get(), "MaxLevelImageText");
    return button;
}

void BuildCityInfo(Engine::SceneObject& root) {
    Engine::Transform* at = root.Transform();
    auto* popup = root.AddComponent<UP::CityInfoPopupBehaviour>();
    popup->_progressBar = Bar(at, "ProgressBar");
    popup->_timerText = Text(at, "TimerText");
    popup->_populationValueText = Text(at, "PopulationValueText");
    popup->_passengersValueText = Text(at, "PassengersValueText");
    popup->_regularLineValueText = Text(at, "RegularLineValueText");
    popup->_stationPassengersValueText = Text(at, "StationPassengersValueText");
}

// Four requirement rows: the price items, then the era year.
void BuildCityExpand(Engine::SceneObject& root) {
    Engine::Transform* at = root.Transform();
    auto* popup = root.AddComponent<UP::CityExpandPopup>();
    popup->_parcelIdText = Text(at, "ParcelIdText");
    popup->_expandButton = KitButton(at, "ExpandButton");
    Quarrowe::Common::UxLibrary::UXLibHorizontalLayout* holder = nullptr;
    for (auto* row : RequirementRows(at, "RequirementsParent", 4, &holder)) popup->_requirements.emplace_back(row);
    popup->_requirementsParent = holder;
    popup->_premiumUpgradeTooltip = PremiumUpgradeTooltip(at);
}

void BuildCityBuilding(Engine::SceneObject& root) {
    Engine::Transform* at = root.Transform();
    auto* popup = root.AddComponent<UP::CityBuildingPopupBehaviour>();
    Quarrowe::Common::UxLibrary::UXLibHorizontalLayout* header = HorizontalLayout(at, "HeaderLayout", 400.0F);
    popup->_headerLayout = header;
    popup->_buildingName = Text(header->Transform(), "BuildingName");
    popup->_levelInfo = Text(header->Transform(), "LevelInfo");
    popup->_auraFromTo = Component(at, "AuraFromTo", 2);
    popup->_upgradeButton = UpgradeButton(at, "UpgradeButton");
    popup->_stateManager = States(at, "StateManager", {popup->_defaultState, popup->_maxUpgradeState});
}

// Three requirement rows; no gem panel and no speed-up (the city upgrade has neither), the
// speed-up button is there to be hidden.
void BuildCityBuildingUpgrade(Engine::SceneObject& root) {
    Engine::Transform* at = root.Transform();
    auto* popup = root.AddComponent<UP::CityBuildingUpgradePopupBehaviour>();
    popup->_closeAllButton = KitButton(at, "CloseAllButton");
    popup->_buildingName = Text(at, "BuildingName");
    popup->_levelFromTo = Component(at, "LevelFromTo", 2);
    popup->_auraFromTo = Component(at, "AuraFromTo", 2);
    Quarrowe::Common::UxLibrary::UXLibHorizontalLayout* holder = nullptr;
    for (auto* row : RequirementRows(at, "RequirementsHolder", 3, &holder)) popup->_upgradeRequirements.emplace_back(row);
    popup->_requirementsHolder = holder;
    popup->_upgradeButton = KitButton(at, "UpgradeButton");
    popup->_speedUpButton = GemsButton(at, "SpeedUpButton");
}

} // namespace

void RegisterCityPopupTemplates(const std::string& folder) {
    RegisterCardTemplates();
    const auto add = [&folder](std::string_view id, void (*build)(Engine::SceneObject&)) {
        Engine::Resources::RegisterTemplate(folder + "/" + std::string(id), build);
    };
    add(PopupIds::CityInfo, &BuildCityInfo);
    add(PopupIds::CityExpand, &BuildCityExpand);
    add(PopupIds::CityBuilding, &BuildCityBuilding);
    add(PopupIds::CityBuildingUpgrade, &BuildCityBuildingUpgrade);
}

} // namespace Content::Templates::Popups
