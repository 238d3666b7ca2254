#include "Content/Templates/Popups/TrainsPopupTemplates.h"

#include <string>
#include <utility>

#include "Content/Templates/Popups/BuildingsPopupTemplates.h"
#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/Templates.h"
#include "Engine/Resources.h"
#include "Engine/UIGraph/Graph.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibContainer.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibGameNotification.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Quarrowe.Common.UxLibrary/UIStates/BasicUIStateManager.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "Scripts/Game/Presentation/UI/Popups/AutomatizationWarning/AutomatizationWarningPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/DurabilityConsumables/DurabilityConsumablesPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/FuelStationConsumables/FuelStationConsumablesPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassengersStationConsumables/PassengersStationConsumablesPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/TrainFollow/TrainFollowPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/TrainList/TrainListPopupBehaviour.h"

namespace Content::Templates::Popups {

namespace {

namespace UI = Game::Presentation::UI::Popups;
namespace UX = Quarrowe::Common::UxLibrary;
using Game::Presentation::UI::Popup::PopupIds;

const std::string InUseRowPath = std::string(TrainsItemsFolder) + "/train_list_item";
const std::string MaintenanceRowPath = std::string(TrainsItemsFolder) + "/train_list_item_maintenance";
const std::string MegaJobCardPath = std::string(TrainsItemsFolder) + "/mega_job_folding_card";
const std::string MegaJobCardItemPath = std::string(TrainsItemsFolder) + "/mega_job_folding_card_item";

// A tab with its count badge "<name>Notification".
UX::UXLibTabButton* CountedTab(Engine::SceneObject& parent, const std::string& name) {
    auto* tab = KitSwitch<UX::UXLibTabButton>(parent, name);
    Engine::UIRect* badge = Rect(*tab->SceneObject(), name + "Notification");
    auto* notification = badge->SceneObject()->AddComponent<UX::UXLibGameNotification>();
    notification->MainHolder = badge;
    notification->Text = Text(*badge->SceneObject(), name + "NotificationText");
    tab->Notification = notification;
    return tab;
}

// ---- the rows

// One train in use; its twelve states each show their own mark.
void BuildInUseRow(Engine::SceneObject& root) {
    root.SetName("TrainListItem");
    root.AddComponent<Game::Presentation::Tutorial::TutorialElement>();
    auto* row = root.AddComponent<UI::TrainListItemBehaviour>();
    row->_trainFocusButton = PlainButton(root, "TrainFocusButton");
    row->_trainImage = Image(root, "TrainImage");
    row->_trainName = Text(root, "TrainName");
    row->_arrowImage = Image(root, "ArrowImage");
    row->_power = IconAmount(root, "Power");
    row->_timer = KitComponent(root, "Timer");
    row->_timer->Layout = row->_timer->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    row->_speedUpButton = PricedButton(root, "SpeedUpButton", "SpeedUpPrice");
    row->_speedUpButton->SceneObject()->AddComponent<Game::Presentation::Tutorial::TutorialElement>();
    row->_viewTrainButton = KitButton(root, "ViewTrainButton");
    row->_infoAnimSubHolder = Rect(root, "InfoAnimSubHolder");
    row->_stateManager = HolderStates(root, "States", row->InOrder(), true);
}

void BuildMaintenanceRow(Engine::SceneObject& root) {
    root.SetName("TrainListItemMaintenance");
    auto* row = root.AddComponent<UI::TrainListItemMaintenanceBehaviour>();
    row->_trainImage = Image(root, "TrainImage");
    row->_trainName = Text(root, "TrainName");
    row->_power = IconAmount(root, "Durability");
    row->_timeLeftText = Text(root, "TimeLeft");
    row->_fixButton = KitButton(root, "FixButton");
}

// One locomotive of an expanded mega-job card.
void BuildMegaJobCardItem(Engine::SceneObject& root) {
    root.SetName("MegaJobFoldingCardItem");
    auto* item = root.AddComponent<UI::MegaJobFoldingCardItemBehaviour>();
    item->_mainStat = IconAmount(root, "MainStat");
    item->_trainName = Text(root, "TrainName");
    item->_eraBadge = EraBadge(root, "EraBadge");
    item->_locomotiveImage = Image(root, "LocomotiveImage");
}

// A running mega job: its time, phase, speed-up, view and folding buttons, and its locomotives.
void BuildMegaJobCard(Engine::SceneObject& root) {
    root.SetName("MegaJobFoldingCard");
    auto* card = root.AddComponent<UI::MegaJobFoldingCardBehaviour>();
    card->_mainHolder = Rect(root, "MainHolder", {1300.0F, 200.0F});
    card->_timer = KitComponent(root, "Timer");
    card->_megajobNameText = Text(root, "MegaJobName");
    card->_onRouteText = Text(root, "OnRoute");
    card->_labelContentLayout = Rect(root, "Labels")->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    auto* speedUp = KitComponent<UX::UXLibButton>(root, "SpeedUpButton", 1);
    speedUp->SubComponents.front().Image = Image(*speedUp->SubComponents.front().MainHolder->SceneObject(), "PriceIcon");
    card->_speedUpButton = speedUp;
    card->_viewButton = KitButton(root, "ViewButton");
    card->_foldingButton = KitButton(root, "FoldingButton");
    Engine::UIRect* expanded = Rect(root, "Expanded");
    card->_expandedCardParent = expanded;
    card->_expandedCardsLayout = expanded->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    card->_expandedTrainCardTemplate = ShippedTemplate<UI::MegaJobFoldingCardItemBehaviour>(MegaJobCardItemPath);
    card->_trainStateStateManager = States(root, "TrainStates", card->InOrder());
    // The folding answers at once that it ended.
    Engine::UIGraph::GraphController* graph = PopupGraph(root);
    card->_animations.GraphController = graph;
    const std::pair<const char*, const char*> folds[] = {{"OnPlayExpand", "OnExpandComplete"},
                                                         {"OnPlayCollapse", "OnCollapseComplete"}};
    for (const auto& [play, complete] : folds) {
        graph->GetGraph()->On(play, [complete = std::string(complete)](Engine::UIGraph::Execution& execution) {
            execution.Raise(complete, execution.Data());
            execution.End();
        });
    }
}

// ---- the popups

void BuildTrainList(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::TrainListPopupBehaviour>(root, std::string(PopupIds::TrainList));
    TitleBar(root, &popup);
    Engine::SceneObject& tabs = *Rect(root, "Tabs")->SceneObject();
    tabs.AddComponent<UX::UXLibHorizontalLayout>();
    for (const char* name : {"InUseTab", "MegaJobsTab", "MaintenanceTab"})
        popup._tabButtons.emplace_back(CountedTab(tabs, name));
    Engine::SceneObject& counts = *Rect(root, "Counts")->SceneObject();
    popup._amountLoadedTrains = IconAmount(counts, "LoadedTrains");
    popup._amountIdleTrains = IconAmount(counts, "IdleTrains");
    const ScrollParts scroll = Scroll(root, "Scroll", false, {1400.0F, 700.0F});
    popup._scrollRect = scroll.Scroll;
    scroll.Content->SceneObject()->AddComponent<UX::UXLibVerticalLayout>();
    popup._trainListContent = scroll.Content;
    popup._emptyListText = Text(root, "EmptyListText");
    popup._trainListItemTemplate = ShippedTemplate<UI::TrainListItemBehaviour>(InUseRowPath);
    popup._trainListItemMaintenanceTemplate = ShippedTemplate<UI::TrainListItemMaintenanceBehaviour>(MaintenanceRowPath);
    popup._megaJobListItemTemplate = ShippedTemplate<UI::MegaJobFoldingCardBehaviour>(MegaJobCardPath);
    popup._megaJobCardExpandTarget = scroll.Viewport;
    // Trains about to be unloaded first, then those arriving, on the way, and loading.
    const auto* row = popup._trainListItemTemplate.Get();
    popup._inUseSortOrder = {row->_readyToUnloadState,     row->_arrivedState,         row->_priorityArrivingState,
                             row->_arrivingState,          row->_priorityEnRouteState, row->_enRouteState,
                             row->_priorityWaitingForRailState, row->_waitingForRailState,
                             row->_priorityDepartingState, row->_departingState,       row->_priorityLoadingState,
                             row->_loadingState};
}

void BuildTrainFollow(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::TrainFollowPopupBehaviour>(root, std::string(PopupIds::TrainFollow));
    popup._trainName = KitComponent(root, "TrainName");
    popup._trainName->Layout = popup._trainName->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    popup._trainsButton = KitButton(root, "TrainsButton");
    CloseButton(root, popup);
}

void BuildStartingNewLine(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::StartingNewLinePopupBehaviour>(root, std::string(PopupIds::StartingNewLine));
    TitleBar(root, &popup);
    popup._firstInfoText = Text(root, "FirstInfoText");
    popup._secondInfoText = Text(root, "SecondInfoText");
    Engine::SceneObject& income = *Rect(root, "IncomePerTime")->SceneObject();
    auto* container = income.AddComponent<UX::UXLibContainer>();
    container->Texts.emplace_back(Text(income, "IncomeAmount"));
    container->Texts.emplace_back(Text(income, "IncomePeriod"));
    container->Images.emplace_back(Image(income, "IncomeIcon"));
    container->Layout = income.AddComponent<UX::UXLibHorizontalLayout>();
    popup._incomePerTime = container;
    popup._amount = IconAmount(root, "Price");
    popup._confirmButton = KitButton(root, "ConfirmButton");
}

// ---- the consumables popups

// The middle of a consumables popup: the cards in a fixed row, or in a scrolling list when they are
// more, and the shipped card they are made from.
template <class Popup>
void ConsumableCards(Engine::SceneObject& root, Popup& popup) {
    popup._popupMiddleContentHolder = Rect(root, "Middle");
    const ScrollParts scroll = Scroll(*popup._popupMiddleContentHolder->SceneObject(), "Scroll", true);
    popup._content = scroll.Content;
    popup._contentLayout = scroll.Content->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    Engine::SceneObject& fixed = *Rect(*popup._popupMiddleContentHolder->SceneObject(), "NoScroll")->SceneObject();
    popup._contentNoScroll = fixed.Transform();
    popup._contentNoScrollLayout = fixed.AddComponent<UX::UXLibHorizontalLayout>();
    popup._consumableItemTemplate =
        ShippedTemplate<UI::ConsumableItemBehaviour>(std::string(BuildingItemsFolder) + "/consumable_item");
}

// The market card a consumables popup copies for a consumable the player lacks; hidden itself.
UI::ShopItemBehaviour* HiddenShopCard(Engine::SceneObject& root, const std::string& name) {
    auto* card = LiveOps::Card<UI::ShopItemBehaviour>(root, LiveOps::ShopItemKey, name);
    card->SceneObject()->SetActive(false);
    return card;
}

void BuildAutomatizationWarning(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::AutomatizationWarningPopup>(root, std::string(PopupIds::AutomatizationWarning));
    popup._modularComponent = Panel(root, 1, 1);
    CloseButton(root, popup);
}

// The repair consumables of one vehicle: its name, level, durability bar and regeneration time
// above the cards, which stand in a fixed row up to three and in a scrolling list beyond.
void BuildDurabilityConsumables(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::DurabilityConsumablesPopupBehaviour>(root, std::string(PopupIds::DurabilityConsumables));
    CloseButton(root, popup);
    popup._locomotiveNameText = Text(root, "Title");
    popup._locomotiveLevelText = Text(root, "Level");
    popup._durabilityRestoredInText = Text(root, "RestoredIn");
    popup._image = Image(root, "VehicleImage");
    popup._progressBar = CountedBar(root, "DurabilityBar");
    ConsumableCards(root, popup);
    // The used kits fly to the durability counter, which counts their points up.
    popup._collectTarget = KitComponent(root, "DurabilityAmount")->SceneObject()->Transform();
    popup._itemSmallTemplate = HiddenShopCard(root, "ItemSmallTemplate");
}

// The fuel consumables: the station's level and upgrade button, the store's bar and the next
// refuel above the cards; used consumables fly to the stored-fuel counter.
void BuildFuelStationConsumables(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::FuelStationConsumablesPopupBehaviour>(root, std::string(PopupIds::FuelStationConsumables));
    CloseButton(root, popup);
    Text(root, "Title");
    popup._fuelStationLevelText = Text(root, "Level");
    popup._upgradeButton = UpgradeButton(root);
    popup._deliveryInfoText = Text(root, "DeliveryInfo");
    popup._image = Image(root, "StationImage");
    popup._progressBar = CountedBar(root, "FuelBar");
    ConsumableCards(root, popup);
    popup._itemSmallTemplate = HiddenShopCard(root, "ItemSmallTemplate");
    popup._deleteAllButton = KitButton(root, "DeleteAllButton");
    popup._collectTarget = KitComponent(root, "FuelAmount")->SceneObject()->Transform();
}

// The passenger consumables: the station's bar, the next passenger and the passengers per hour
// above the cards; used consumables fly to the passenger counter.
void BuildPassengersStationConsumables(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::PassengersStationConsumablesPopupBehaviour>(
        root, std::string(PopupIds::PassengersStationConsumables));
    CloseButton(root, popup);
    Text(root, "Title");
    popup._image = Image(root, "StationImage");
    popup._progressBar = CountedBar(root, "PassengersBar");
    popup._nextIncomeTimeText = Text(root, "NextIncomeTime");
    popup._amountNewPassengersPerTimeText = Text(root, "PassengersPerHour");
    ConsumableCards(root, popup);
    popup._shopItemTemplate = HiddenShopCard(root, "ShopItemTemplate");
    popup._deleteAllPassangersButton = KitButton(root, "DeleteAllButton");
    popup._collectTarget = KitComponent(root, "PassengersAmount")->SceneObject()->Transform();
}

} // namespace

void RegisterTrainsPopupTemplates(const std::string& folder) {
    Engine::Resources::RegisterTemplate(InUseRowPath, &BuildInUseRow);
    Engine::Resources::RegisterTemplate(MaintenanceRowPath, &BuildMaintenanceRow);
    Engine::Resources::RegisterTemplate(MegaJobCardItemPath, &BuildMegaJobCardItem);
    Engine::Resources::RegisterTemplate(MegaJobCardPath, &BuildMegaJobCard);
    RegisterPopups(folder, {
        {PopupIds::TrainList, &BuildTrainList},
        {PopupIds::TrainFollow, &BuildTrainFollow},
        {PopupIds::StartingNewLine, &BuildStartingNewLine},
        {PopupIds::AutomatizationWarning, &BuildAutomatizationWarning},
        {PopupIds::DurabilityConsumables, &BuildDurabilityConsumables},
        {PopupIds::FuelStationConsumables, &BuildFuelStationConsumables},
        {PopupIds::PassengersStationConsumables, &BuildPassengersStationConsumables},
    });
}

} // namespace Content::Templates::Popups
