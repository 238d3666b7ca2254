// The locomotive detail popup of the depots: the train's header with its history, its stats panel,
// the upgrade manager with one row per stat, the durability panel, the buy and navigation buttons,
// and the states of its views. The history entry and the stat row it copies sit in an inactive
// "Templates" holder of its own tree.
#include <string>
#include <vector>

#include "Content/Templates/Popups/BuildingsPopupTemplates.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/Resources.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibObjectVisibilityController.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/Durability/LocomotiveDetailDurabilityPanel.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailHistoryEntry.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailInfoBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/Stats/LocomotiveDetailSimpleStatBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/Stats/LocomotiveDetailStatBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/Stats/LocomotiveDetailStatsManagerBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/Stats/LocomotiveDetailStatsPanel.h"

namespace Content::Templates::Popups {

namespace {

namespace UI = Game::Presentation::UI::Popups;
namespace UX = Quarrowe::Common::UxLibrary;
using Game::Presentation::UI::Popup::PopupIds;

// A kit component with its text "<name>Text", its image "<name>Image" and a row layout.
UX::UXLibBasicComponent* Basic(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject& object = *Rect(parent, name)->SceneObject();
    auto* component = object.AddComponent<UX::UXLibBasicComponent>();
    component->Text = Text(object, name + "Text");
    component->Image = Image(object, name + "Image");
    component->Layout = object.AddComponent<UX::UXLibHorizontalLayout>();
    return component;
}

// A controller with an empty graph on its own child.
Engine::UIGraph::GraphController* ChildGraph(Engine::SceneObject& parent, const std::string& name) {
    return PopupGraph(*Rect(parent, name)->SceneObject());
}

UI::LocomotiveDetailInfoBehaviour* Header(Engine::SceneObject& root, Engine::SceneObject& templates) {
    Engine::SceneObject& object = *Rect(root, "Header")->SceneObject();
    auto* header = object.AddComponent<UI::LocomotiveDetailInfoBehaviour>();
    header->_nameComponent = Basic(object, "Name");
    header->_levelComponent = Basic(object, "Level");
    header->_typeComponent = Basic(object, "Type");
    header->_historyButton = PlainButton(object, "History");
    header->_historyEntriesHolder = Rect(object, "HistoryEntries")->SceneObject()->AddComponent<UX::UXLibVerticalLayout>();
    Engine::SceneObject& entryObject = *Rect(templates, "HistoryEntry")->SceneObject();
    auto* entry = entryObject.AddComponent<UI::LocomotiveDetailHistoryEntry>();
    entry->EntryText = Text(entryObject, "Title");
    entry->EntryValue = Text(entryObject, "Value");
    header->_historyEntryTemplate = entry;
    header->_stateManager = States(object, "HeaderStates", {"Default", "History"});
    header->_colorStateManager = States(object, "HeaderColors", {"Default", "Advanced"});
    return header;
}

UI::LocomotiveDetailStatBehaviour* StatRow(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject& object = *Rect(parent, name)->SceneObject();
    auto* row = object.AddComponent<UI::LocomotiveDetailStatBehaviour>();
    row->_statComponent = Basic(object, "Stat");
    row->_progressBar = Bar(object, "Bar", BarParts{.ValueText = true});
    row->_infoText = Text(object, "Info");
    row->_notEnoughLevelText = Text(object, "NotEnoughLevel");
    row->_advancedAvailableText = Text(object, "AdvancedAvailable");
    row->_upgradeButton = KitButton(object, "Upgrade");
    row->_transformButton = KitButton(object, "Transform");
    Engine::SceneObject& costs = *Rect(object, "Costs")->SceneObject();
    row->_costItemsLayout = costs.AddComponent<UX::UXLibHorizontalLayout>();
    row->_costItems.emplace_back(Basic(costs, "Cost"));
    row->_stateManager =
        States(object, "RowStates", {"CanUpgrade", "CanNotUpgrade", "MaxLevel", "CanTransform", "CanNotTransform"});
    row->_typeStateManager = States(object, "RowTypes", {"Default", "Advanced"});
    return row;
}

UI::LocomotiveDetailStatsManagerBehaviour* UpgradeManager(Engine::SceneObject& root) {
    Engine::SceneObject& object = *Rect(root, "Manager")->SceneObject();
    auto* manager = object.AddComponent<UI::LocomotiveDetailStatsManagerBehaviour>();
    manager->_trainNameComponent = Basic(object, "TrainName");
    manager->_trainLevelComponent = Basic(object, "TrainLevel");
    manager->_capacityStat = StatRow(object, "CapacityRow");
    manager->_powerStat = StatRow(object, "PowerRow");
    manager->_speedStat = StatRow(object, "SpeedRow");
    manager->_fuelStat = StatRow(object, "FuelRow");
    manager->_durabilityStat = StatRow(object, "DurabilityRow");
    manager->_colorStateManager = States(object, "ManagerColors", {"Default", "Advanced"});
    manager->_statItemsMask = Rect(object, "Mask")->SceneObject()->Transform();
    manager->_animations.GraphController = ChildGraph(object, "ManagerGraph");
    return manager;
}

UI::LocomotiveDetailStatsPanel* StatsPanel(Engine::SceneObject& root, Engine::SceneObject& templates,
                                           UI::LocomotiveDetailStatsManagerBehaviour* manager) {
    Engine::SceneObject& object = *Rect(root, "StatsPanel")->SceneObject();
    auto* panel = object.AddComponent<UI::LocomotiveDetailStatsPanel>();
    panel->_upgradeButton = KitButton(object, "GoToUpgrades");
    panel->_statsHolder = Rect(object, "StatsHolder")->SceneObject()->AddComponent<UX::UXLibVerticalLayout>();
    panel->_contentHolder = object.AddComponent<UX::UXLibVerticalLayout>();
    Engine::SceneObject& rowObject = *Rect(templates, "SimpleStat")->SceneObject();
    auto* row = rowObject.AddComponent<UI::LocomotiveDetailSimpleStatBehaviour>();
    row->_statImage = Image(rowObject, "Icon");
    row->_statComponent = Basic(rowObject, "Label");
    row->_valueText = Text(rowObject, "Value");
    row->_maxText = Text(rowObject, "Max");
    row->_stateManager =
        States(rowObject, "SimpleStates", {"Default", "CanUpgrade", "CanTransform", "CanNotTransform", "MaxLevel"});
    row->_colorStateManager = States(rowObject, "SimpleColors", {"Default", "CanTransformAdvanced", "Advanced"});
    panel->_statTemplate = row;
    panel->_statsManager = manager;
    return panel;
}

UI::LocomotiveDetailDurabilityPanel* DurabilityPanel(Engine::SceneObject& root) {
    Engine::SceneObject& object = *Rect(root, "Durability")->SceneObject();
    auto* panel = object.AddComponent<UI::LocomotiveDetailDurabilityPanel>();
    panel->_progressBar = Bar(object, "DurabilityBar", BarParts{.ValueText = true});
    panel->_maintenanceTimerText = Text(object, "Timer");
    panel->_repairButton = KitButton(object, "Repair");
    panel->_stateManager = States(object, "DurabilityStates", {"Default", "InMaintenance"});
    return panel;
}

void BuildLocomotiveDetail(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::LocomotiveDetailPopupBehaviour>(root, std::string(PopupIds::LocomotiveDetail));
    Engine::SceneObject& templates = *Rect(root, "Templates")->SceneObject();
    templates.SetActive(false);
    popup._infoHeader = Header(root, templates);
    popup._statsManager = UpgradeManager(root);
    popup._statsPanel = StatsPanel(root, templates, popup._statsManager.Get());
    popup._durabilityPanel = DurabilityPanel(root);
    popup._buyButton = KitButton(root, "Buy");
    popup._buyButtonPrice = Basic(*popup._buyButton->SceneObject(), "Price");
    popup._lockedButton = KitButton(root, "Locked");
    Engine::SceneObject& badgeObject = *Rect(root, "EraBadge")->SceneObject();
    auto* badge = badgeObject.AddComponent<Game::Presentation::SharedWidgets::EraBadgeBehaviour>();
    badge->Text = Text(badgeObject, "EraBadgeText");
    popup._eraBadge = badge;
    popup._previousButton = KitButton(root, "Previous");
    popup._nextButton = KitButton(root, "Next");
    popup._closeButton = KitButton(root, "Close");
    popup._backButton = PlainButton(root, "Back");
    popup._viewModeButton = PlainButton(root, "ViewMode");
    popup._mainHolder = Rect(root, "MainHolder")->SceneObject()->AddComponent<UX::UXLibObjectVisibilityController>();
    popup._animations.GraphController = ChildGraph(root, "DetailGraph");
    popup._mainStateManager = States(root, "Main", {"Detail", "UpgradeManager"});
    popup._detailStateManager = States(root, "DetailStates",
                                       {"OwnsLocomotive", "DoesntOwnLocomotive", "EraLockedLocomotive",
                                        "ShowcaseLocomotive", "HistoryLocomotive"});
    popup._viewModeStateManager = States(root, "ViewModes", {"Active", "Inactive"});
}

} // namespace

void RegisterBuildingsLocomotiveDetailPopupTemplate(const std::string& folder) {
    Engine::Resources::RegisterTemplate(folder + "/" + std::string(PopupIds::LocomotiveDetail), &BuildLocomotiveDetail);
}

} // namespace Content::Templates::Popups
