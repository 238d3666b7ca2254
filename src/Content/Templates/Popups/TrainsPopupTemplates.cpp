#include "Content/Templates/Popups/TrainsPopupTemplates.h"

#include <string>
#include <utility>

#include "Content/Templates/Icons.h"
#include "Content/Templates/Popups/BuildingsPopupTemplates.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/Templates.h"
#include "Engine/Resources.h"
#include "Engine/UITemplates.h"
#include "Engine/UIGraph/Graph.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibContainer.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibGameNotification.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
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
    // The label over the tab but its top right corner, where the count stands.
    Stretch(tab->Text.Get(), {.Left = 10.0F, .Right = 60.0F});
    FitToRect(*tab->Text);
    Engine::UIRect* badge = Rect(*tab->SceneObject(), name + "Notification");
    At(*badge, Spot::TopRight, {-6.0F, -6.0F}, {48.0F, 48.0F});
    auto* notification = badge->SceneObject()->AddComponent<UX::UXLibGameNotification>();
    notification->MainHolder = badge;
    notification->Text = Text(*badge->SceneObject(), name + "NotificationText");
    tab->Notification = notification;
    return tab;
}

// An amount with its icon: the icon, side wide, at the left of the component, the amount over the
// rest (until code aligns the component's row).
void IconBeforeAmount(UX::UXLibBasicComponent& amount, float side) {
    At(amount.Image.Get(), Spot::Left, {0.0F, 0.0F}, {side, side});
    Stretch(amount.Text.Get(), {.Left = side + 8.0F});
    amount.Text->SetAlignment(Engine::TextAnchor::MiddleLeft);
}

// A count of the train list's head: the trains' picture, the figure and the word of what it counts
// after it, in the component's row, at the spot of the counts' panel.
UX::UXLibBasicComponent* CountOfTrains(Engine::SceneObject& counts, const std::string& name, std::string_view key,
                                       Engine::Vector2 spot) {
    constexpr Engine::Vector2 Size{210.0F, 70.0F};
    constexpr float IconSide = 56.0F;
    UX::UXLibBasicComponent* count = IconAmount(counts, name);
    At(count, spot, {0.0F, 0.0F}, Size);
    IconBeforeAmount(*count, IconSide);
    ShowSprite(*count->Image, Icons::Trains);
    count->Image->Transform()->SetAsFirstSibling();
    count->Layout->SetSpacing(10.0F);
    Engine::TextComponent* word = OwnText(*count->SceneObject(), name + "Word", key);
    At(word, Spot::Right, {0.0F, 0.0F}, {Size.x - IconSide - 60.0F, Size.y});
    FitToRect(*word);
    return count;
}

// ---- the rows

// A list row across the list, and the buttons at its right end.
constexpr Engine::Vector2 RowSize{1640.0F, 140.0F};
constexpr Engine::Vector2 RowButtonSize{220.0F, 96.0F};
constexpr Engine::Vector2 TabSize{260.0F, 90.0F};

// One train in use; its twelve states each show their own mark.
void BuildInUseRow(Engine::SceneObject& root) {
    root.SetName("TrainListItem");
    root.AddComponent<Game::Presentation::Tutorial::TutorialElement>();
    auto* row = root.AddComponent<UI::TrainListItemBehaviour>();
    RectOf(root).SetSizeDelta(RowSize);
    // The whole row focuses the train, and shows it: the train's picture and name are on the
    // focus button; the row's two buttons stand in front of it at its right end.
    row->_trainFocusButton = PlainButton(root, "TrainFocusButton");
    Stretch(row->_trainFocusButton.Get());
    Engine::SceneObject& focus = *row->_trainFocusButton->SceneObject();
    row->_trainImage = Image(focus, "TrainImage");
    At(row->_trainImage.Get(), Spot::Left, {20.0F, 0.0F}, {220.0F, 110.0F});
    row->_trainName = Text(focus, "TrainName");
    At(row->_trainName.Get(), Spot::TopLeft, {260.0F, -15.0F}, {420.0F, 50.0F});
    row->_power = IconAmount(root, "Power");
    At(row->_power, Spot::BottomLeft, {260.0F, 15.0F}, {260.0F, 50.0F});
    // The cargo's icon as tall as its line, the amount beside it, below the name.
    IconBeforeAmount(*row->_power, 44.0F);
    row->_arrowImage = Icon(root, "ArrowImage", Icons::Arrow);
    At(row->_arrowImage.Get(), Spot::Left, {700.0F, 0.0F}, {60.0F, 60.0F});
    row->_timer = KitComponent(root, "Timer");
    row->_timer->Layout = row->_timer->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    At(row->_timer, Spot::Left, {780.0F, 30.0F}, {260.0F, 50.0F});
    row->_speedUpButton = PricedButton(root, "SpeedUpButton", "SpeedUpPrice");
    row->_speedUpButton->SceneObject()->AddComponent<Game::Presentation::Tutorial::TutorialElement>();
    At(row->_speedUpButton, Spot::Right, {-280.0F, 0.0F}, RowButtonSize);
    PriceFace(row->_speedUpButton->SubComponents.front());
    row->_viewTrainButton = KitButton(root, "ViewTrainButton");
    At(row->_viewTrainButton, Spot::Right, {-30.0F, 0.0F}, RowButtonSize);
    Localized(row->_viewTrainButton->Text.Get(), "train_list_view");
    row->_infoAnimSubHolder = Rect(root, "InfoAnimSubHolder");
    Stretch(*row->_infoAnimSubHolder);
    row->_stateManager = HolderStates(root, "States", row->InOrder(), true);
    Engine::UIRect& states = At(row->_stateManager, Spot::Left, {780.0F, -30.0F}, {320.0F, 50.0F});
    StretchChildren(states);
    // Each state says in words where the train is, a priority state as its plain one; the timer
    // beside it says how long.
    const std::pair<const char*, const char*> words[] = {
        {"Loading", "train_state_loading"},         {"Departing", "train_state_departing"},
        {"EnRoute", "train_state_en_route"},        {"WaitingForRail", "train_state_waiting_for_rail"},
        {"Arriving", "train_state_arriving"},       {"Arrived", "train_state_arrived"},
        {"ReadyToUnload", "train_state_ready_to_unload"}};
    for (const auto& [state, key] : words) {
        for (const std::string& name : {std::string(state), "Priority" + std::string(state)}) {
            Engine::Transform* text = states.Find(name + "/" + name + "Text");
            if (text == nullptr) continue;
            // Over its holder, below the timer.
            Stretch(Localized(text->SceneObject()->GetComponent<Engine::TextComponent>(), key));
        }
    }
}

void BuildMaintenanceRow(Engine::SceneObject& root) {
    root.SetName("TrainListItemMaintenance");
    auto* row = root.AddComponent<UI::TrainListItemMaintenanceBehaviour>();
    RectOf(root).SetSizeDelta(RowSize);
    row->_trainImage = Image(root, "TrainImage");
    At(row->_trainImage.Get(), Spot::Left, {20.0F, 0.0F}, {220.0F, 110.0F});
    row->_trainName = Text(root, "TrainName");
    At(row->_trainName.Get(), Spot::TopLeft, {260.0F, -15.0F}, {420.0F, 50.0F});
    row->_power = IconAmount(root, "Durability");
    At(row->_power, Spot::BottomLeft, {260.0F, 15.0F}, {260.0F, 50.0F});
    IconBeforeAmount(*row->_power, 44.0F);
    row->_timeLeftText = Text(root, "TimeLeft");
    At(row->_timeLeftText.Get(), Spot::Left, {780.0F, 0.0F}, {320.0F, 50.0F});
    row->_fixButton = KitButton(root, "FixButton");
    At(row->_fixButton, Spot::Right, {-30.0F, 0.0F}, RowButtonSize);
}

// One locomotive of an expanded mega-job card.
void BuildMegaJobCardItem(Engine::SceneObject& root) {
    root.SetName("MegaJobFoldingCardItem");
    auto* item = root.AddComponent<UI::MegaJobFoldingCardItemBehaviour>();
    RectOf(root).SetSizeDelta({300.0F, 160.0F});
    item->_mainStat = IconAmount(root, "MainStat");
    At(item->_mainStat, Spot::Bottom, {0.0F, 10.0F}, {260.0F, 40.0F});
    item->_trainName = Text(root, "TrainName");
    At(item->_trainName.Get(), Spot::Top, {0.0F, -10.0F}, {280.0F, 40.0F});
    item->_eraBadge = EraBadge(root, "EraBadge");
    At(item->_eraBadge, Spot::TopRight, {-6.0F, -6.0F}, {60.0F, 40.0F});
    item->_locomotiveImage = Image(root, "LocomotiveImage");
    At(item->_locomotiveImage.Get(), Spot::Centre, {0.0F, 0.0F}, {220.0F, 70.0F});
}

// A running mega job: its time, phase, speed-up, view and folding buttons, and its locomotives.
void BuildMegaJobCard(Engine::SceneObject& root) {
    root.SetName("MegaJobFoldingCard");
    auto* card = root.AddComponent<UI::MegaJobFoldingCardBehaviour>();
    RectOf(root).SetSizeDelta({RowSize.x, 200.0F});
    card->_mainHolder = Rect(root, "MainHolder", {1300.0F, 200.0F});
    Stretch(*card->_mainHolder);
    card->_timer = KitComponent(root, "Timer");
    At(card->_timer, Spot::Left, {700.0F, 0.0F}, {260.0F, 60.0F});
    card->_megajobNameText = Text(root, "MegaJobName");
    At(card->_megajobNameText.Get(), Spot::TopLeft, {30.0F, -20.0F}, {640.0F, 50.0F});
    card->_onRouteText = Text(root, "OnRoute");
    At(card->_onRouteText.Get(), Spot::Left, {30.0F, 0.0F}, {640.0F, 50.0F});
    card->_labelContentLayout = Rect(root, "Labels")->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    At(card->_labelContentLayout.Get(), Spot::BottomLeft, {30.0F, 20.0F}, {640.0F, 50.0F});
    auto* speedUp = KitComponent<UX::UXLibButton>(root, "SpeedUpButton", 1);
    speedUp->SubComponents.front().Image = Image(*speedUp->SubComponents.front().MainHolder->SceneObject(), "PriceIcon");
    At(speedUp, Spot::Right, {-530.0F, 0.0F}, RowButtonSize);
    PriceFace(speedUp->SubComponents.front());
    card->_speedUpButton = speedUp;
    card->_viewButton = KitButton(root, "ViewButton");
    At(card->_viewButton, Spot::Right, {-280.0F, 0.0F}, RowButtonSize);
    card->_foldingButton = KitButton(root, "FoldingButton");
    At(card->_foldingButton, Spot::Right, {-30.0F, 0.0F}, RowButtonSize);
    Engine::UIRect* expanded = Rect(root, "Expanded");
    // The locomotives of an expanded card in a row below the card's own line.
    At(*expanded, Spot::Bottom, {0.0F, -180.0F}, {RowSize.x, 170.0F});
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
    TitleBar(root, &popup, "GUI181");
    // The tabs in a row below the title, each named as the dispatch names its group, the two
    // counts at its right, the list below them.
    Engine::UIRect* tabsRect = Rect(root, "Tabs");
    Band(*tabsRect, {.Inset = BodyTop, .Height = TabSize.y, .SideInset = SideInset});
    Engine::SceneObject& tabs = *tabsRect->SceneObject();
    tabs.AddComponent<UX::UXLibHorizontalLayout>()->SetChildAlignment(UX::TextAnchor::MiddleLeft).SetSpacing(20.0F);
    float tabX = 0.0F;
    const std::pair<const char*, const char*> named[] = {
        {"InUseTab", "GUI476"}, {"MegaJobsTab", "GUI154"}, {"MaintenanceTab", "GUI104"}};
    for (const auto& [name, key] : named) {
        popup._tabButtons.emplace_back(CountedTab(tabs, name));
        At(popup._tabButtons.back().Get(), Spot::Left, {tabX, 0.0F}, TabSize);
        Localized(popup._tabButtons.back()->Text.Get(), key);
        tabX += TabSize.x + 20.0F;
    }
    Engine::UIRect* countsRect = Rect(root, "Counts");
    At(*countsRect, Spot::TopRight, {-SideInset, -BodyTop}, {440.0F, TabSize.y});
    Engine::SceneObject& counts = *countsRect->SceneObject();
    // Each count's icon as tall as the count, inside its panel.
    // Each count with the trains' picture and, after the figure, the word of what it counts (the
    // code aligns each row).
    popup._amountLoadedTrains = CountOfTrains(counts, "LoadedTrains", "train_list_loaded", Spot::Left);
    popup._amountIdleTrains = CountOfTrains(counts, "IdleTrains", "train_list_idle", Spot::Right);
    const ScrollParts scroll = Scroll(root, "Scroll", false, {1400.0F, 700.0F});
    ScrollBody(scroll, {.Left = SideInset, .Right = SideInset, .Top = BodyTop + TabSize.y + 20.0F, .Bottom = BodyBottom});
    popup._scrollRect = scroll.Scroll;
    popup._rectMask = Engine::Ref<Engine::RectMask2D>(scroll.Viewport->SceneObject()->GetComponent<Engine::RectMask2D>());
    // The rows stack from the top; the popup orders them by their sibling index.
    Line(*scroll.Content->SceneObject(), true, 12.0F, true);
    popup._trainListContent = scroll.Content;
    popup._emptyListText = Text(root, "EmptyListText");
    At(popup._emptyListText.Get(), Spot::Centre, {0.0F, -60.0F}, {1000.0F, 80.0F});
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
    // A bar at the bottom of the screen over the followed train: its name, the list, the close.
    popup._trainName = KitComponent(root, "TrainName");
    popup._trainName->Layout = popup._trainName->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    At(popup._trainName, Spot::Bottom, {-300.0F, BodyBottom}, {760.0F, 96.0F});
    popup._trainsButton = KitButton(root, "TrainsButton");
    Localized(popup._trainsButton->Text.Get(), "GUI181");
    At(popup._trainsButton, Spot::Bottom, {220.0F, BodyBottom}, RowButtonSize);
    At(CloseButton(root, popup), Spot::Bottom, {420.0F, BodyBottom}, {110.0F, 96.0F});
}

void BuildStartingNewLine(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::StartingNewLinePopupBehaviour>(root, std::string(PopupIds::StartingNewLine));
    TitleBar(root, &popup);
    popup._firstInfoText = Text(root, "FirstInfoText");
    At(popup._firstInfoText.Get(), Spot::Top, {0.0F, -BodyTop}, {1200.0F, 80.0F});
    popup._secondInfoText = Text(root, "SecondInfoText");
    At(popup._secondInfoText.Get(), Spot::Top, {0.0F, -BodyTop - 100.0F}, {1200.0F, 80.0F});
    // The lines' figures each read as one: the icon, a gap, then the figure, centred in the row; the
    // row sizes each text to its width.
    constexpr float RowHeight = 80.0F;
    constexpr float IconSide = 64.0F;
    constexpr float IconGap = 14.0F;
    // The income: the material's icon, its amount and the period right after it (" / 1h").
    Engine::UIRect* incomeRect = Rect(root, "IncomePerTime");
    At(*incomeRect, Spot::Centre, {0.0F, 40.0F}, {520.0F, RowHeight});
    Engine::SceneObject& income = *incomeRect->SceneObject();
    auto* container = income.AddComponent<UX::UXLibContainer>();
    // The icon stands in a holder as wide as the icon and its gap: the texts follow each other.
    Engine::UIRect* iconHolder = Rect(income, "IncomeIconHolder", {IconSide + IconGap, IconSide});
    Engine::Image* incomeIcon = Image(*iconHolder->SceneObject(), "IncomeIcon");
    At(incomeIcon, Spot::Left, {0.0F, 0.0F}, {IconSide, IconSide});
    container->Images.emplace_back(incomeIcon);
    for (const char* name : {"IncomeAmount", "IncomePeriod"}) {
        Engine::TextComponent* text = &Centre(*Text(income, name));
        RectOf(text).SetSizeDelta({0.0F, RowHeight});
        container->Texts.emplace_back(text);
    }
    container->Layout = income.AddComponent<UX::UXLibHorizontalLayout>();
    popup._incomePerTime = container;
    // The price on a face of its own, which its row fits around the icon and the figure.
    popup._amount = TileComponent(root, "Price");
    Engine::UIRect& price = At(popup._amount, Spot::Centre, {0.0F, -70.0F}, {400.0F, RowHeight});
    popup._amount->SceneObject()->AddComponent<Engine::Image>()->SetColor(DarkFaceColour);
    RectOf(popup._amount->Image.Get()).SetSizeDelta({IconSide, IconSide});
    RectOf(popup._amount->Text.Get()).SetSizeDelta({0.0F, RowHeight});
    auto* priceRow = static_cast<UX::UXLibHorizontalLayout*>(popup._amount->Layout.Get());
    priceRow->SetSpacing(IconGap);
    priceRow->SetPaddingLeft(24);
    priceRow->SetPaddingRight(24);
    priceRow->SetAdjustSizeUIRects({Engine::Ref<Engine::UIRect>(&price)});
    popup._confirmButton = KitButton(root, "ConfirmButton");
    At(popup._confirmButton, Spot::Bottom, {0.0F, BodyBottom + 40.0F}, ActionButtonSize);
    Localized(popup._confirmButton->Text.Get(), "GUI019");
}

// ---- the consumables popups

// The middle of a consumables popup: the cards in a fixed row, or in a scrolling list when they are
// more, and the shipped card they are made from.
template <class Popup>
void ConsumableCards(Engine::SceneObject& root, Popup& popup) {
    popup._popupMiddleContentHolder = Rect(root, "Middle");
    Stretch(*popup._popupMiddleContentHolder, {.Left = SideInset, .Right = SideInset, .Top = 440.0F, .Bottom = 180.0F});
    const ScrollParts scroll = Scroll(*popup._popupMiddleContentHolder->SceneObject(), "Scroll", true);
    ScrollBody(scroll, {});
    popup._content = scroll.Content;
    popup._contentLayout = scroll.Content->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    Engine::UIRect* fixedRect = Rect(*popup._popupMiddleContentHolder->SceneObject(), "NoScroll");
    Stretch(*fixedRect);
    Engine::SceneObject& fixed = *fixedRect->SceneObject();
    popup._contentNoScroll = fixed.Transform();
    popup._contentNoScrollLayout = fixed.AddComponent<UX::UXLibHorizontalLayout>();
    popup._consumableItemTemplate =
        ShippedTemplate<UI::ConsumableItemBehaviour>(std::string(BuildingItemsFolder) + "/consumable_item");
}

// What a consumables popup shows above its cards: the close and the title at the top, the level
// and a line of information at the left, the picture below them, the bar and its counter beside it.
void ConsumablesClose(const auto& close) { At(close, Spot::TopRight, {-SideInset, -30.0F}, {110.0F, 100.0F}); }
void ConsumablesLevel(const auto& level) { At(level, Spot::TopLeft, {SideInset, -BodyTop}, {420.0F, 60.0F}); }
void ConsumablesInfo(const auto& info) { At(info, Spot::TopLeft, {SideInset, -BodyTop - 70.0F}, {700.0F, 60.0F}); }
void ConsumablesPicture(const auto& picture) {
    At(picture, Spot::TopLeft, {SideInset, -BodyTop - 140.0F}, {220.0F, 140.0F});
}
void ConsumablesBar(const auto& bar) {
    At(bar, Spot::Top, {0.0F, -BodyTop - 190.0F}, {700.0F, 50.0F});
    BarFace(*bar);
}
// The counter the used consumables fly to, with the picture of what it counts.
constexpr float ConsumablesAmountIconSize = 56.0F;
void ConsumablesAmount(const auto& amount) {
    At(amount, Spot::Top, {480.0F, -BodyTop - 180.0F}, {200.0F, 70.0F});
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
    Game::Presentation::SharedWidgets::ModularComponent& panel = *popup._modularComponent;
    // The code writes the title and the text; the confirm button's label is the template's own.
    Localized(panel.Buttons.front()->Text.Get(), "GUI019");
    Stretch(&panel, {.Left = 360.0F, .Right = 360.0F, .Top = 200.0F, .Bottom = 200.0F});
    At(panel.TitleText.Get(), Spot::Top, {0.0F, -30.0F}, {1000.0F, 80.0F});
    At(panel.Texts.front().Get(), Spot::Centre, {0.0F, 40.0F}, {1000.0F, 240.0F});
    At(panel.Buttons.front().Get(), Spot::Bottom, {0.0F, 40.0F}, ActionButtonSize);
    ConsumablesClose(CloseButton(root, popup));
}

// The repair consumables of one vehicle: its name, level, durability bar and regeneration time
// above the cards, which stand in a fixed row up to three and in a scrolling list beyond.
void BuildDurabilityConsumables(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::DurabilityConsumablesPopupBehaviour>(root, std::string(PopupIds::DurabilityConsumables));
    ConsumablesClose(CloseButton(root, popup));
    popup._locomotiveNameText = &TopTitle(root);
    popup._locomotiveLevelText = Text(root, "Level");
    ConsumablesLevel(popup._locomotiveLevelText.Get());
    popup._durabilityRestoredInText = Text(root, "RestoredIn");
    ConsumablesInfo(popup._durabilityRestoredInText.Get());
    // The code writes the level's number and the time to full durability alone.
    CaptionBefore(*popup._locomotiveLevelText, "GUI074", 160.0F);
    CaptionBefore(*popup._durabilityRestoredInText, "durability_restored_in", 300.0F);
    popup._image = Image(root, "VehicleImage");
    ConsumablesPicture(popup._image.Get());
    popup._progressBar = CountedBar(root, "DurabilityBar");
    ConsumablesBar(popup._progressBar);
    ConsumableCards(root, popup);
    // The used kits fly to the durability counter, which counts their points up.
    auto* amount = KitComponent(root, "DurabilityAmount");
    ConsumablesAmount(amount);
    FigureWithIcon(*amount, Definitions::UISpriteIds::AttributeDurabilityId.Id(), ConsumablesAmountIconSize);
    popup._collectTarget = amount->SceneObject()->Transform();
    popup._itemSmallTemplate = HiddenShopCard(root, "ItemSmallTemplate");
}

// The fuel consumables: the station's level and upgrade button, the store's bar and the next
// refuel above the cards; used consumables fly to the stored-fuel counter.
void BuildFuelStationConsumables(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::FuelStationConsumablesPopupBehaviour>(root, std::string(PopupIds::FuelStationConsumables));
    ConsumablesClose(CloseButton(root, popup));
    TopTitle(root, "BLD003");
    popup._fuelStationLevelText = Text(root, "Level");
    ConsumablesLevel(popup._fuelStationLevelText.Get());
    popup._upgradeButton = UpgradeButton(root);
    At(popup._upgradeButton, Spot::TopRight, {-SideInset, -BodyTop}, {280.0F, 96.0F});
    popup._deliveryInfoText = Text(root, "DeliveryInfo");
    ConsumablesInfo(popup._deliveryInfoText.Get());
    // The code writes the time to the next refuel alone.
    CaptionBefore(*popup._deliveryInfoText, "fuel_station_delivery", 200.0F);
    popup._image = Icon(root, "StationImage", Icons::FuelStationPicture);
    ConsumablesPicture(popup._image.Get());
    popup._progressBar = CountedBar(root, "FuelBar");
    ConsumablesBar(popup._progressBar);
    ConsumableCards(root, popup);
    popup._itemSmallTemplate = HiddenShopCard(root, "ItemSmallTemplate");
    popup._deleteAllButton = KitButton(root, "DeleteAllButton");
    At(popup._deleteAllButton, Spot::Bottom, {0.0F, BodyBottom + 20.0F}, ActionButtonSize);
    auto* amount = KitComponent(root, "FuelAmount");
    ConsumablesAmount(amount);
    FigureWithIcon(*amount, Icons::TrainFuel, ConsumablesAmountIconSize);
    popup._collectTarget = amount->SceneObject()->Transform();
}

// The passenger consumables: the station's bar, the next passenger and the passengers per hour
// above the cards; used consumables fly to the passenger counter.
void BuildPassengersStationConsumables(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::PassengersStationConsumablesPopupBehaviour>(
        root, std::string(PopupIds::PassengersStationConsumables));
    ConsumablesClose(CloseButton(root, popup));
    TopTitle(root, "BLD005");
    popup._image = Icon(root, "StationImage", Icons::PassengerStationPicture);
    ConsumablesPicture(popup._image.Get());
    popup._progressBar = CountedBar(root, "PassengersBar");
    ConsumablesBar(popup._progressBar);
    popup._nextIncomeTimeText = Text(root, "NextIncomeTime");
    ConsumablesInfo(popup._nextIncomeTimeText.Get());
    popup._amountNewPassengersPerTimeText = Text(root, "PassengersPerHour");
    ConsumablesLevel(popup._amountNewPassengersPerTimeText.Get());
    ConsumableCards(root, popup);
    popup._shopItemTemplate = HiddenShopCard(root, "ShopItemTemplate");
    popup._deleteAllPassangersButton = KitButton(root, "DeleteAllButton");
    At(popup._deleteAllPassangersButton, Spot::Bottom, {0.0F, BodyBottom + 20.0F}, ActionButtonSize);
    auto* amount = KitComponent(root, "PassengersAmount");
    ConsumablesAmount(amount);
    FigureWithIcon(*amount, Definitions::UISpriteIds::PassengerIconId.Id(), ConsumablesAmountIconSize);
    popup._collectTarget = amount->SceneObject()->Transform();
}

} // namespace

void RegisterTrainsPopupTemplates(const std::string& folder) {
    Engine::UITemplates::RegisterAsset(InUseRowPath, Laid(&BuildInUseRow));
    Engine::UITemplates::RegisterAsset(MaintenanceRowPath, Laid(&BuildMaintenanceRow));
    Engine::UITemplates::RegisterAsset(MegaJobCardItemPath, Laid(&BuildMegaJobCardItem));
    Engine::UITemplates::RegisterAsset(MegaJobCardPath, Laid(&BuildMegaJobCard));
    RegisterPopups(folder, {
        {PopupIds::TrainList, Laid(&BuildTrainList)},
        {PopupIds::TrainFollow, Laid(&BuildTrainFollow)},
        {PopupIds::StartingNewLine, Laid(&BuildStartingNewLine)},
        {PopupIds::AutomatizationWarning, Laid(&BuildAutomatizationWarning)},
        {PopupIds::DurabilityConsumables, Laid(&BuildDurabilityConsumables)},
        {PopupIds::FuelStationConsumables, Laid(&BuildFuelStationConsumables)},
        {PopupIds::PassengersStationConsumables, Laid(&BuildPassengersStationConsumables)},
    });
}

} // namespace Content::Templates::Popups
