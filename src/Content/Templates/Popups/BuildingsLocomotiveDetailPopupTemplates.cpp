// The locomotive detail popup of the depots: the train's header with its history, its stats panel,
// the upgrade manager with one row per stat, the durability panel, the model's place, the buy and
// navigation buttons, and the states of its views. The history entry and the stat row it copies sit in an inactive
// "Templates" holder of its own tree.
#include <string>
#include <vector>

#include "Content/Templates/Popups/BuildingsPopupParts.h"
#include "Content/Templates/Popups/BuildingsPopupTemplates.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/Resources.h"
#include "Engine/UI/Image.h"
#include "Engine/UITemplates.h"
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

// A kit component with its text "<name>Text" (textWidth wide) and, unless it is a text alone, its
// icon "<name>Image" beside it in a row layout.
enum class WithIcon : bool { No, Yes };
UX::UXLibBasicComponent* Basic(Engine::SceneObject& parent, const std::string& name, float textWidth = 240.0F,
                               WithIcon icon = WithIcon::Yes) {
    Engine::SceneObject& object = *Rect(parent, name)->SceneObject();
    auto* component = object.AddComponent<UX::UXLibBasicComponent>();
    component->Text = Text(object, name + "Text");
    RectOf(component->Text.Get()).SetSizeDelta({textWidth, 50.0F});
    FitToRect(*component->Text);
    if (icon == WithIcon::Yes) {
        component->Image = Image(object, name + "Image");
        RectOf(component->Image.Get()).SetSizeDelta({50.0F, 50.0F});
    }
    component->Layout = object.AddComponent<UX::UXLibHorizontalLayout>();
    return component;
}

// A line of the locomotive's history, and a row of its stats.
constexpr Engine::Vector2 HistoryLineSize{700.0F, 44.0F};
constexpr Engine::Vector2 SimpleStatSize{520.0F, 60.0F};
// The model's place in the detail view.
constexpr Engine::Vector2 ModelPreviewSize{1000.0F, 280.0F};

// A controller with an empty graph on its own child.
Engine::UIGraph::GraphController* ChildGraph(Engine::SceneObject& parent, const std::string& name) {
    return PopupGraph(*Rect(parent, name)->SceneObject());
}

// A label over the whole face of its control, shrunk to fit it.
void FaceLabel(Engine::TextComponent* label) {
    Stretch(label);
    FitToRect(*label);
}

UI::LocomotiveDetailInfoBehaviour* Header(Engine::SceneObject& root, Engine::SceneObject& templates) {
    Engine::SceneObject& object = *Rect(root, "Header")->SceneObject();
    At(RectOf(object), Spot::TopLeft, {SideInset + 130.0F, -30.0F}, {700.0F, 220.0F});
    auto* header = object.AddComponent<UI::LocomotiveDetailInfoBehaviour>();
    header->_nameComponent = Basic(object, "Name", 480.0F);
    // The level and the engine's type are texts alone; the name carries the event's badge.
    header->_levelComponent = Basic(object, "Level", 480.0F, WithIcon::No);
    header->_typeComponent = Basic(object, "Type", 480.0F, WithIcon::No);
    Column({header->_nameComponent.Get(), header->_levelComponent.Get(), header->_typeComponent.Get()}, Spot::TopLeft,
           {0.0F, 0.0F}, {560.0F, 64.0F}, 72.0F);
    // The name, the level after its caption and the engine's type start at one left edge under
    // each other: no row layout moves the level, a figure between its caption and the row's end.
    Engine::Object::DestroyImmediate(header->_levelComponent->Layout.Get());
    header->_levelComponent->Layout = nullptr;
    CaptionedFigure(*header->_levelComponent, LevelCaptionKey, 120.0F);
    for (UX::UXLibBasicComponent* line : {header->_nameComponent.Get(), header->_levelComponent.Get(), header->_typeComponent.Get()}) {
        line->Text->SetAlignment(Engine::TextAnchor::MiddleLeft);
        if (auto* row = dynamic_cast<UX::UXLibHorizontalLayout*>(line->Layout.Get())) row->SetChildAlignment(UX::TextAnchor::MiddleLeft);
    }
    header->_historyButton = PlainButton(object, "History");
    FaceLabel(OwnText(*header->_historyButton->SceneObject(), "Label", "locomotive_detail_history"));
    At(header->_historyButton, Spot::TopRight, {0.0F, 0.0F}, {110.0F, 100.0F});
    header->_historyEntriesHolder = Rect(object, "HistoryEntries")->SceneObject()->AddComponent<UX::UXLibVerticalLayout>();
    At(header->_historyEntriesHolder, Spot::TopLeft, {0.0F, -230.0F}, {700.0F, 320.0F});
    // One line of the history: what it tells at the left, its value at the right.
    Engine::SceneObject& entryObject = *Rect(templates, "HistoryEntry", HistoryLineSize)->SceneObject();
    auto* entry = entryObject.AddComponent<UI::LocomotiveDetailHistoryEntry>();
    entry->EntryText = Text(entryObject, "Title");
    Stretch(entry->EntryText.Get(), {.Right = 0.5F * HistoryLineSize.x});
    FitToRect(*entry->EntryText);
    entry->EntryValue = Text(entryObject, "Value");
    Stretch(entry->EntryValue.Get(), {.Left = 0.5F * HistoryLineSize.x});
    FitToRect(*entry->EntryValue);
    header->_historyEntryTemplate = entry;
    // The history shows in its own state only.
    header->_stateManager = ShowingStates(object, "HeaderStates",
                                          {{"Default", {}}, {"History", {&RectOf(header->_historyEntriesHolder.Get())}}});
    header->_colorStateManager = States(object, "HeaderColors", {"Default", "Advanced"});
    return header;
}

UI::LocomotiveDetailStatBehaviour* StatRow(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject& object = *Rect(parent, name)->SceneObject();
    // The stat and its bar at the left, what limits it in the middle, its cost and its two buttons
    // at the right.
    auto* row = object.AddComponent<UI::LocomotiveDetailStatBehaviour>();
    row->_statComponent = Basic(object, "Stat");
    At(row->_statComponent, Spot::Left, {0.0F, 22.0F}, {300.0F, 50.0F});
    row->_progressBar = Bar(object, "Bar", BarParts{.ValueText = true});
    At(row->_progressBar, Spot::Left, {0.0F, -26.0F}, {300.0F, 30.0F});
    BarFace(*row->_progressBar);
    row->_infoText = Text(object, "Info");
    At(row->_infoText, Spot::Left, {320.0F, 22.0F}, {320.0F, 44.0F});
    row->_notEnoughLevelText = Text(object, "NotEnoughLevel");
    At(row->_notEnoughLevelText, Spot::Left, {320.0F, -26.0F}, {320.0F, 44.0F});
    row->_advancedAvailableText = Text(object, "AdvancedAvailable");
    At(row->_advancedAvailableText, Spot::Left, {320.0F, -26.0F}, {320.0F, 44.0F});
    row->_upgradeButton = KitButton(object, "Upgrade");
    At(row->_upgradeButton, Spot::Right, {-150.0F, 0.0F}, {140.0F, 96.0F});
    row->_transformButton = KitButton(object, "Transform");
    At(row->_transformButton, Spot::Right, {0.0F, 0.0F}, {140.0F, 96.0F});
    Engine::SceneObject& costs = *Rect(object, "Costs")->SceneObject();
    At(RectOf(costs), Spot::Right, {-310.0F, 0.0F}, {140.0F, 60.0F});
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
    // The train's name and level over its five stat rows, at the left of the showroom.
    At(RectOf(object), Spot::Left, {SideInset, -60.0F}, {1100.0F, 700.0F});
    manager->_trainNameComponent = Basic(object, "TrainName");
    At(manager->_trainNameComponent, Spot::TopLeft, {0.0F, 0.0F}, {500.0F, 60.0F});
    manager->_trainLevelComponent = Basic(object, "TrainLevel");
    At(manager->_trainLevelComponent, Spot::TopLeft, {520.0F, 0.0F}, {300.0F, 60.0F});
    manager->_capacityStat = StatRow(object, "CapacityRow");
    manager->_powerStat = StatRow(object, "PowerRow");
    manager->_speedStat = StatRow(object, "SpeedRow");
    manager->_fuelStat = StatRow(object, "FuelRow");
    manager->_durabilityStat = StatRow(object, "DurabilityRow");
    Column({manager->_capacityStat.Get(), manager->_powerStat.Get(), manager->_speedStat.Get(), manager->_fuelStat.Get(),
            manager->_durabilityStat.Get()},
           Spot::TopLeft, {0.0F, -80.0F}, {1100.0F, 110.0F}, 124.0F);
    manager->_colorStateManager = States(object, "ManagerColors", {"Default", "Advanced"});
    manager->_statItemsMask = Rect(object, "Mask")->SceneObject()->Transform();
    manager->_animations.GraphController = ChildGraph(object, "ManagerGraph");
    return manager;
}

UI::LocomotiveDetailStatsPanel* StatsPanel(Engine::SceneObject& root, Engine::SceneObject& templates,
                                           UI::LocomotiveDetailStatsManagerBehaviour* manager) {
    Engine::SceneObject& object = *Rect(root, "StatsPanel")->SceneObject();
    At(RectOf(object), Spot::TopRight, {-SideInset, -BodyTop}, {520.0F, 560.0F});
    auto* panel = object.AddComponent<UI::LocomotiveDetailStatsPanel>();
    panel->_upgradeButton = KitButton(object, "GoToUpgrades");
    At(panel->_upgradeButton, Spot::Bottom, {0.0F, 0.0F}, {400.0F, 100.0F});
    FaceLabel(Localized(panel->_upgradeButton->Text.Get(), "locomotive_detail_upgrades"));
    panel->_statsHolder = Rect(object, "StatsHolder")->SceneObject()->AddComponent<UX::UXLibVerticalLayout>();
    At(panel->_statsHolder, Spot::Top, {0.0F, 0.0F}, {520.0F, 440.0F});
    panel->_contentHolder = object.AddComponent<UX::UXLibVerticalLayout>();
    // One stat: its icon, its name, its value and its maximum in a row.
    Engine::SceneObject& rowObject = *Rect(templates, "SimpleStat", SimpleStatSize)->SceneObject();
    auto* row = rowObject.AddComponent<UI::LocomotiveDetailSimpleStatBehaviour>();
    row->_statImage = Image(rowObject, "Icon");
    At(row->_statImage.Get(), Spot::Left, {0.0F, 0.0F}, {SimpleStatSize.y, SimpleStatSize.y});
    row->_statComponent = Basic(rowObject, "Label");
    // Up to the value, which stands 110 + 120 from the right end.
    At(row->_statComponent, Spot::Left, {SimpleStatSize.y + 10.0F, 0.0F}, {220.0F, SimpleStatSize.y});
    Stretch(row->_statComponent->Text.Get());
    FitToRect(*row->_statComponent->Text);
    RectOf(row->_statComponent->Image.Get()).SetSizeDelta({0.0F, 0.0F});
    row->_valueText = Text(rowObject, "Value");
    At(row->_valueText.Get(), Spot::Right, {-110.0F, 0.0F}, {120.0F, SimpleStatSize.y});
    FitToRect(*row->_valueText);
    row->_maxText = Text(rowObject, "Max");
    At(row->_maxText.Get(), Spot::Right, {0.0F, 0.0F}, {100.0F, SimpleStatSize.y});
    FitToRect(*row->_maxText);
    row->_stateManager =
        States(rowObject, "SimpleStates", {"Default", "CanUpgrade", "CanTransform", "CanNotTransform", "MaxLevel"});
    row->_colorStateManager = States(rowObject, "SimpleColors", {"Default", "CanTransformAdvanced", "Advanced"});
    panel->_statTemplate = row;
    panel->_statsManager = manager;
    return panel;
}

UI::LocomotiveDetailDurabilityPanel* DurabilityPanel(Engine::SceneObject& root) {
    Engine::SceneObject& object = *Rect(root, "Durability")->SceneObject();
    At(RectOf(object), Spot::BottomRight, {-SideInset, BodyBottom + 150.0F}, {520.0F, 180.0F});
    auto* panel = object.AddComponent<UI::LocomotiveDetailDurabilityPanel>();
    panel->_progressBar = Bar(object, "DurabilityBar", BarParts{.ValueText = true});
    At(panel->_progressBar, Spot::TopLeft, {0.0F, 0.0F}, {340.0F, 40.0F});
    BarFace(*panel->_progressBar);
    panel->_maintenanceTimerText = Text(object, "Timer");
    At(panel->_maintenanceTimerText, Spot::BottomLeft, {0.0F, 0.0F}, {340.0F, 50.0F});
    panel->_repairButton = KitButton(object, "Repair");
    At(panel->_repairButton, Spot::Right, {0.0F, 0.0F}, {160.0F, 100.0F});
    FaceLabel(Localized(panel->_repairButton->Text.Get(), "locomotive_detail_repair"));
    // The time to full durability shows while the depot regenerates it; at full there is none.
    panel->_stateManager = ShowingStates(object, "DurabilityStates",
                                         {{"Default", {}}, {"InMaintenance", {&RectOf(panel->_maintenanceTimerText.Get())}}});
    return panel;
}

void BuildLocomotiveDetail(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::LocomotiveDetailPopupBehaviour>(root, std::string(PopupIds::LocomotiveDetail));
    // Right of the header, which names the vehicle at the top left.
    At(&TopTitle(root, "locomotive_detail_title"), Spot::Top, {300.0F, -30.0F}, {560.0F, TopTitleSize.y});
    Engine::SceneObject& templates = *Rect(root, "Templates")->SceneObject();
    templates.SetActive(false);
    popup._infoHeader = Header(root, templates);
    popup._statsManager = UpgradeManager(root);
    popup._statsPanel = StatsPanel(root, templates, popup._statsManager.Get());
    popup._durabilityPanel = DurabilityPanel(root);
    // The depot's model of the vehicle, below the header between the side panels: its stand-in face
    // names the vehicle where a device draws it.
    popup._modelPreview = Rect(root, "ModelPreview")->SceneObject()->AddComponent<Engine::RawImage>();
    At(popup._modelPreview.Get(), Spot::Centre, {-210.0F, -210.0F}, ModelPreviewSize);
    StandInFace(*popup._modelPreview);
    // The locomotive stands in the showroom between the panels: buy (or why it is locked) below it,
    // the way to the previous and the next on both sides of that, the full view at the bottom left.
    popup._buyButton = KitButton(root, "Buy");
    At(popup._buyButton, Spot::Bottom, {-190.0F, BodyBottom}, ActionButtonSize);
    popup._buyButtonPrice = Basic(*popup._buyButton->SceneObject(), "Price");
    Stretch(popup._buyButtonPrice, {.Left = 20.0F, .Right = 20.0F});
    popup._lockedButton = KitButton(root, "Locked");
    At(popup._lockedButton, Spot::Bottom, {190.0F, BodyBottom}, ActionButtonSize);
    Engine::SceneObject& badgeObject = *Rect(root, "EraBadge")->SceneObject();
    // Beside the lock that it explains.
    At(RectOf(badgeObject), Spot::Bottom, {190.0F + ActionButtonSize.x / 2.0F + 70.0F, BodyBottom + 25.0F}, {100.0F, 60.0F});
    auto* badge = badgeObject.AddComponent<Game::Presentation::SharedWidgets::EraBadgeBehaviour>();
    badge->Text = Text(badgeObject, "EraBadgeText");
    popup._eraBadge = badge;
    popup._previousButton = KitButton(root, "Previous");
    At(popup._previousButton, Spot::Bottom, {-600.0F, BodyBottom}, {120.0F, 110.0F});
    FaceLabel(Localized(popup._previousButton->Text.Get(), "button_previous"));
    popup._nextButton = KitButton(root, "Next");
    At(popup._nextButton, Spot::Bottom, {600.0F, BodyBottom}, {120.0F, 110.0F});
    FaceLabel(Localized(popup._nextButton->Text.Get(), "button_next"));
    popup._closeButton = KitButton(root, "Close");
    At(popup._closeButton, Spot::TopRight, {-SideInset, -30.0F}, {110.0F, 100.0F});
    FaceLabel(Localized(popup._closeButton->Text.Get(), "button_close"));
    popup._backButton = PlainButton(root, "Back");
    At(popup._backButton, Spot::TopLeft, {SideInset, -30.0F}, {110.0F, 100.0F});
    FaceLabel(OwnText(*popup._backButton->SceneObject(), "Label", "button_back"));
    popup._viewModeButton = PlainButton(root, "ViewMode");
    At(popup._viewModeButton, Spot::BottomLeft, {SideInset, BodyBottom}, {140.0F, 110.0F});
    FaceLabel(OwnText(*popup._viewModeButton->SceneObject(), "Label", "locomotive_detail_view_mode"));
    popup._mainHolder = Rect(root, "MainHolder")->SceneObject()->AddComponent<UX::UXLibObjectVisibilityController>();
    popup._animations.GraphController = ChildGraph(root, "DetailGraph");
    // The detail view (the header and the stats) and the upgrade manager take the same place in
    // turn; what the entry offers follows its kind: an owned one its durability, one to buy its
    // price, one of a later era its lock and era.
    Engine::UIRect* header = &RectOf(popup._infoHeader.Get());
    Engine::UIRect* stats = &RectOf(popup._statsPanel.Get());
    Engine::UIRect* manager = &RectOf(popup._statsManager.Get());
    Engine::UIRect* durability = &RectOf(popup._durabilityPanel.Get());
    Engine::UIRect* buy = &RectOf(popup._buyButton.Get());
    Engine::UIRect* locked = &RectOf(popup._lockedButton.Get());
    Engine::UIRect* era = &RectOf(badgeObject);
    Engine::UIRect* preview = &RectOf(popup._modelPreview.Get());
    popup._mainStateManager = ShowingStates(root, "Main", {{"Detail", {header, stats, preview}}, {"UpgradeManager", {manager}}});
    popup._detailStateManager = ShowingStates(root, "DetailStates",
                                              {{"OwnsLocomotive", {durability}},
                                               {"DoesntOwnLocomotive", {buy}},
                                               {"EraLockedLocomotive", {locked, era}},
                                               {"ShowcaseLocomotive", {}},
                                               {"HistoryLocomotive", {}}});
    popup._viewModeStateManager = States(root, "ViewModes", {"Active", "Inactive"});
}

} // namespace

void RegisterBuildingsLocomotiveDetailPopupTemplate(const std::string& folder) {
    Engine::UITemplates::RegisterAsset(folder + "/" + std::string(PopupIds::LocomotiveDetail), Laid(&BuildLocomotiveDetail));
}

} // namespace Content::Templates::Popups
