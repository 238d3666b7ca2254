#include "Content/Templates/Popups/MegaJobPopupTemplates.h"

#include <string>
#include <utility>

#include "Content/Templates/Popups/DispatchPopupTemplates.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/Resources.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UITemplates.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Game/Presentation/Popups/MegaJob/MegaJobPopupBehaviour.h"
#include "Scripts/Game/Presentation/Popups/MegaJob/MegaJobSlotsBehaviours.h"
#include "Content/Templates/Icons.h"
#include "Scripts/Definitions/UISpriteIds.h"

namespace Content::Templates::Popups {

namespace {

namespace MJ = Game::Presentation::Popups;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;
using Quarrowe::Common::UxLibrary::UXLibButton;
using Quarrowe::Common::UxLibrary::UXLibHorizontalLayout;

const std::string SlotCardPath = std::string(MegaJobItemsFolder) + "/mega_job_slot_card";
const std::string TrainCardPath = std::string(MegaJobItemsFolder) + "/mega_job_train_card";
const std::string RewardItemPath = std::string(DispatchItemsFolder) + "/job_reward_item";

const Engine::Vector2 CardSize{260.0F, 360.0F};

// The detail card at the left of the popup's body and the views at its right.
constexpr float DetailWidth = 520.0F;
constexpr float ViewHeight = 720.0F;
void ViewPlace(Engine::UIRect& view) {
    At(view, Spot::Right, {-SideInset, -60.0F}, {1920.0F - 3.0F * SideInset - DetailWidth, ViewHeight});
}

// One slot of the mega job: the locomotive in it, or what it asks for.
void BuildSlotCard(Engine::SceneObject& root) {
    root.SetName("MegaJobSlotCard");
    RectOf(root).SetSizeDelta(CardSize);
    root.AddComponent<Engine::Image>();
    auto* card = root.AddComponent<MJ::MegaJobRequirementCardBehaviour>();
    card->_cardButton = root.AddComponent<Engine::Button>();
    // The locomotive in the slot at the top, what the slot asks for below it, clear of the card's
    // middle where a finger taps the card.
    card->_selectedTrainImage = Image(root, "SelectedTrain");
    At(card->_selectedTrainImage, Spot::Top, {0.0F, -16.0F}, {240.0F, 120.0F});
    card->_selectedTrainImage->SceneObject()->SetActive(false);
    Engine::SceneObject& requirements = *Rect(root, "Requirements")->SceneObject();
    At(RectOf(requirements), Spot::Bottom, {0.0F, 16.0F}, {240.0F, 120.0F});
    card->_requirementsLayout = requirements.AddComponent<Quarrowe::Common::UxLibrary::UXLibVerticalLayout>();
    card->_requirementComponent01 = IconAmount(requirements, "Requirement01");
    At(card->_requirementComponent01, Spot::Top, {0.0F, 0.0F}, {240.0F, 56.0F});
    card->_requirementComponent02 = IconAmount(requirements, "Requirement02");
    At(card->_requirementComponent02, Spot::Bottom, {0.0F, 0.0F}, {240.0F, 56.0F});
    // Each requirement's icon as tall as its line, before its figure: it names what the figure counts.
    for (UXLibBasicComponent* requirement : {card->_requirementComponent01.Get(), card->_requirementComponent02.Get()}) {
        RectOf(requirement->Image.Get()).SetSizeDelta({48.0F, 48.0F});
        requirement->Image->Transform()->SetAsFirstSibling();
    }
    // What the slot is for, in the card's middle between the locomotive and its requirements.
    Engine::TextComponent* caption = OwnText(root, "SlotCaption", "mega_job_slot_choose");
    At(caption, Spot::Centre, {0.0F, 0.0F}, {240.0F, 50.0F});
    Centre(*caption);
    FitToRect(*caption);
    caption->SetColor(LabelOnLightColour);
    // The locomotive's picture shows while one sits in the slot, and its requirements pass.
    card->_requirementStateManager =
        ShowingStates(root, "RequirementStates",
                      {{card->_emptyState, {}},
                       {card->_requirementPassState, {&RectOf(card->_selectedTrainImage.Get())}},
                       {card->_requirementFailedState, {}}});
}

// One locomotive that may go into a slot: its figures and the assign, switch and remove buttons.
void BuildTrainCard(Engine::SceneObject& root) {
    root.SetName("MegaJobTrainCard");
    RectOf(root).SetSizeDelta(CardSize);
    root.AddComponent<Engine::Image>();
    auto* engine = root.AddComponent<Engine::Button>();
    auto* body = root.AddComponent<UXLibButton>();
    body->Button = engine;
    auto* card = root.AddComponent<MJ::MegaJobTrainCardBehaviour>();
    card->_cardButton = body;
    // Its name and picture at the top, its fuel and power below them, the durability and the
    // assign, switch and remove buttons at the foot; the card's middle stays free for a tap.
    card->_fuel = KitComponent(root, "Fuel");
    At(card->_fuel, Spot::Top, {-62.0F, -176.0F}, {116.0F, 44.0F});
    card->_power = KitComponent(root, "Power");
    At(card->_power, Spot::Top, {62.0F, -176.0F}, {116.0F, 44.0F});
    card->_trainName = Text(root, "TrainName");
    At(card->_trainName, Spot::Top, {0.0F, -10.0F}, {240.0F, 40.0F});
    auto* durability = KitComponent(root, "DurabilityStatus");
    durability->Layout = durability->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    At(durability, Spot::Bottom, {0.0F, 70.0F}, {240.0F, 40.0F});
    card->_durabilityStatus = durability;
    card->_trainImage = Image(root, "TrainImage");
    At(card->_trainImage, Spot::Top, {0.0F, -54.0F}, {240.0F, 110.0F});
    card->_assignButton = PressableButton(root, "AssignButton", {0.0F, -150.0F});
    card->_switchButton = PressableButton(root, "SwitchButton", {0.0F, -150.0F});
    card->_removeButton = PressableButton(root, "RemoveButton", {0.0F, -150.0F});
    float x = -84.0F;
    for (const UXLibButton* button : {card->_assignButton.Get(), card->_switchButton.Get(), card->_removeButton.Get()}) {
        At(button, Spot::Bottom, {x, 12.0F}, {80.0F, 50.0F});
        x += 84.0F;
    }
    card->_defaultState = "Default";
    card->_assignState = "Assign";
    card->_switchState = "Switch";
    card->_removeState = "Remove";
    card->_assignedState = "Assigned";
    card->_stateManager = States(root, "TrainStates",
                                 {card->_defaultState, card->_assignState, card->_switchState, card->_removeState,
                                  card->_assignedState});
}

// A horizontal row of cards in a scroll view.
UXLibHorizontalLayout* CardRow(Engine::SceneObject& parent, const std::string& name, Engine::ScrollRect*& scroll) {
    ScrollParts parts = Scroll(parent, name, true, {1200.0F, 400.0F});
    ScrollBody(parts, {.Top = 100.0F, .Bottom = 160.0F});
    // The cards stand in a row from the left of the content, which grows with them.
    Line(*parts.Content->SceneObject(), false, 20.0F, true)->SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    scroll = parts.Scroll;
    auto* layout = parts.Content->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    layout->SetChildAlignment(Quarrowe::Common::UxLibrary::TextAnchor::MiddleLeft).SetSpacing(20.0F);
    return layout;
}

MJ::MegaJobDetailCardBehaviour* DetailCard(Engine::SceneObject& root) {
    // The mega job's figures at the left, its dispatch button at their foot.
    Engine::SceneObject& object = *Rect(root, "DetailCard")->SceneObject();
    At(RectOf(object), Spot::Left, {SideInset, -60.0F}, {DetailWidth, ViewHeight});
    auto* detail = object.AddComponent<MJ::MegaJobDetailCardBehaviour>();
    detail->_powerProgressBar = Bar(object, "PowerBar", BarParts{.ValueText = true});
    // The job's name heads the card as its title: it only shows.
    detail->_jobName = KitDisplay(object, "JobName");
    detail->_durabilityCost = KitComponent(object, "DurabilityCost");
    detail->_averageSpeed = KitComponent(object, "AverageSpeed");
    detail->_jobTime = KitComponent(object, "JobTime");
    detail->_fuelCost = KitComponent(object, "FuelCost");
    Column({detail->_jobName.Get(), detail->_powerProgressBar.Get(), detail->_durabilityCost.Get(),
            detail->_averageSpeed.Get(), detail->_jobTime.Get(), detail->_fuelCost.Get()},
           Spot::Top, {0.0F, -10.0F}, {DetailWidth - 20.0F, 64.0F}, 80.0F);
    BarFace(*detail->_powerProgressBar);
    Engine::TextComponent& jobName = *detail->_jobName->Text;
    Stretch(&jobName);
    jobName.SetFontSize(44.0F);
    FitToRect(Centre(jobName));
    // Each figure the trip costs or takes with its picture; the figure reads "---" until a
    // locomotive is chosen.
    constexpr float IconSize = 52.0F;
    FigureWithIcon(*detail->_durabilityCost, Definitions::UISpriteIds::AttributeDurabilityId.Id(), IconSize);
    FigureWithIcon(*detail->_averageSpeed, Definitions::UISpriteIds::AttributeSpeedId.Id(), IconSize);
    FigureWithIcon(*detail->_jobTime, Definitions::UISpriteIds::TrainTravelTimerId.Id(), IconSize);
    FigureWithIcon(*detail->_fuelCost, Icons::TrainFuel, IconSize);
    detail->_dispatchButton = PressableButton(object, "DispatchButton", {500.0F, -300.0F});
    At(detail->_dispatchButton, Spot::Bottom, {0.0F, 16.0F}, ActionButtonSize);
    // It sends the train of the chosen locomotives.
    Localized(detail->_dispatchButton->Text.Get(), "GUI093");
    Stretch(detail->_dispatchButton->Text.Get());
    FitToRect(*detail->_dispatchButton->Text);
    detail->_dispatchStateManager =
        States(object, "DispatchStates", {detail->_notDispatchState, detail->_canDispatchState});
    return detail;
}

MJ::MegaJobSlotSelectionBehaviour* SlotView(Engine::SceneObject& root) {
    Engine::SceneObject& view = *Rect(root, "SlotSelection")->SceneObject();
    ViewPlace(RectOf(view));
    auto* slots = view.AddComponent<MJ::MegaJobSlotSelectionBehaviour>();
    Engine::ScrollRect* scroll = nullptr;
    slots->_layout = CardRow(view, "SlotScroll", scroll);
    slots->_scrollRect = scroll;
    slots->_slotTemplate = ShippedTemplate<MJ::MegaJobRequirementCardBehaviour>(SlotCardPath);
    slots->_eventImage = Image(view, "EventImage");
    At(slots->_eventImage, Spot::TopLeft, {0.0F, 0.0F}, {90.0F, 90.0F});
    slots->_eventImage->SceneObject()->SetActive(false);
    // The event's picture shows for an event's mega job alone.
    slots->_typeStateManager = ShowingStates(view, "TypeStates",
                                             {{slots->_defaultMegaJobState, {}}, {slots->_eventMegaJobState, {&RectOf(slots->_eventImage.Get())}}});
    Engine::SceneObject& rewards = *Rect(view, "Rewards")->SceneObject();
    Band(RectOf(rewards), {.Inset = 0.0F, .Height = 150.0F, .AtBottom = true});
    auto* strip = rewards.AddComponent<MJ::MegaJobRewardsBehaviour>();
    strip->_rewardsLayout = Rect(rewards, "RewardsRow")->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    Stretch(strip->_rewardsLayout);
    strip->_rewardItem = ShippedTemplate<UXLibBasicComponent>(RewardItemPath);
    slots->_megaJobRewardsBehaviour = strip;
    return slots;
}

template <class TView>
TView* TrainListView(Engine::SceneObject& root, const std::string& name) {
    Engine::SceneObject& view = *Rect(root, name)->SceneObject();
    ViewPlace(RectOf(view));
    auto* list = view.AddComponent<TView>();
    Engine::ScrollRect* scroll = nullptr;
    list->_layout = CardRow(view, name + "Scroll", scroll);
    list->_scrollRect = scroll;
    list->_backButton = PressableButton(view, "BackButton", {-700.0F, 300.0F});
    At(list->_backButton, Spot::TopLeft, {0.0F, 0.0F}, {110.0F, 90.0F});
    list->_trainCardTemplate = ShippedTemplate<MJ::MegaJobTrainCardBehaviour>(TrainCardPath);
    return list;
}

// Each view change shows its view (its state did) and answers that the show is over.
void AddViewShows(Engine::UIGraph::GraphController& controller) {
    Engine::UIGraph::Graph* graph = controller.GetGraph();
    for (const char* eventName :
         {MJ::MegaJobPopupBehaviour::ShowSlotSelection, MJ::MegaJobPopupBehaviour::ShowAssignSelection,
          MJ::MegaJobPopupBehaviour::ShowEditSelection}) {
        graph->On(eventName, [](Engine::UIGraph::Execution& execution) {
            execution.Raise("OnCompleteShowAnimation", execution.Data());
            execution.End();
        });
    }
}

// The mega job: its title bar, the detail card and the three views, one shown by the state.
void BuildMegaJob(Engine::SceneObject& root) {
    auto& popup = PopupRoot<MJ::MegaJobPopupBehaviour>(root, "mega_job");
    TitleBar(root, &popup);
    popup._infoButton = PressableButton(root, "InfoButton", {-500.0F, 380.0F});
    // Square, so that its mark reads whole.
    RectOf(popup._infoButton.Get()).SetSizeDelta({90.0F, 90.0F});
    // It closes every popup, this one with them.
    popup._closeButton = PressableButton(root, "CloseMegaJobButton", {700.0F, 380.0F});
    Localized(popup._closeButton->Text.Get(), "upgrade_close_all");
    Stretch(popup._closeButton->Text.Get());
    FitToRect(*popup._closeButton->Text);
    popup._megaJobDetailCardBehaviour = DetailCard(root);
    popup._slotSelectionBehaviour = SlotView(root);
    popup._assignSelectionBehaviour = TrainListView<MJ::MegaJobAssignSelectionBehaviour>(root, "AssignTrain");
    popup._editSelectionBehaviour = TrainListView<MJ::MegaJobEditSelectionBehaviour>(root, "EditTrain");
    // The three views share the right of the popup: each state shows its own.
    popup._stateManager = ShowingStates(
        root, "ViewStates",
        {{popup.SelectionState, {&RectOf(popup._slotSelectionBehaviour.Get())}},
         {popup.AssignTrainState, {&RectOf(popup._assignSelectionBehaviour.Get())}},
         {popup.EditTrainState, {&RectOf(popup._editSelectionBehaviour.Get())}}});
    popup._animations.GraphController = popup.PopupGraph;
    AddViewShows(*popup.PopupGraph);
}

} // namespace

void RegisterMegaJobPopupTemplates(const std::string& folder) {
    Engine::UITemplates::RegisterAsset(SlotCardPath, Laid(&BuildSlotCard));
    Engine::UITemplates::RegisterAsset(TrainCardPath, Laid(&BuildTrainCard));
    Engine::UITemplates::RegisterAsset(folder + "/mega_job", Laid(&BuildMegaJob));
}

} // namespace Content::Templates::Popups
