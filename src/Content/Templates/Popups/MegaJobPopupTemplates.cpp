#include "Content/Templates/Popups/MegaJobPopupTemplates.h"

#include <string>
#include <utility>

#include "Content/Templates/Popups/DispatchPopupTemplates.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/Resources.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UITemplates.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Game/Presentation/Popups/MegaJob/MegaJobPopupBehaviour.h"
#include "Scripts/Game/Presentation/Popups/MegaJob/MegaJobSlotsBehaviours.h"
#include "System/Exception.h"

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
const Engine::Vector2 ButtonSize{120.0F, 50.0F};

Engine::UIRect& RootRect(Engine::SceneObject& root) {
    auto* rect = dynamic_cast<Engine::UIRect*>(root.Transform());
    if (rect == nullptr) throw System::InvalidOperationException("'" + root.Name() + "' is not a UI template");
    return *rect;
}

void Place(Engine::Component* placed, Engine::Vector2 position, Engine::Vector2 size = ButtonSize) {
    auto* rect = dynamic_cast<Engine::UIRect*>(placed->SceneObject()->Transform());
    if (rect == nullptr) throw System::InvalidOperationException("Only a UI object is placed");
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
}

// A kit button a finger can press: its background and its place.
UXLibButton* PressableButton(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 position) {
    UXLibButton* button = KitButton(parent, name);
    button->EnableDisableConfig = Quarrowe::Common::UxLibrary::EnableDisableConfig::ButtonInteractable;
    Place(button, position);
    button->SceneObject()->AddComponent<Engine::Image>();
    return button;
}

// A requirement of a slot: its icon, its amount and a row layout.
UXLibBasicComponent* Requirement(Engine::SceneObject& parent, const std::string& name) {
    auto* component = KitComponent(parent, name);
    component->Image = Image(*component->SceneObject(), name + "Icon");
    component->Layout = component->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    return component;
}

// One slot of the mega job: the locomotive in it, or what it asks for.
void BuildSlotCard(Engine::SceneObject& root) {
    root.SetName("MegaJobSlotCard");
    RootRect(root).SetSizeDelta(CardSize);
    root.AddComponent<Engine::Image>();
    auto* card = root.AddComponent<MJ::MegaJobRequirementCardBehaviour>();
    card->_cardButton = root.AddComponent<Engine::Button>();
    card->_selectedTrainImage = Image(root, "SelectedTrain");
    Engine::SceneObject& requirements = *Rect(root, "Requirements")->SceneObject();
    card->_requirementsLayout = requirements.AddComponent<Quarrowe::Common::UxLibrary::UXLibVerticalLayout>();
    card->_requirementComponent01 = Requirement(requirements, "Requirement01");
    card->_requirementComponent02 = Requirement(requirements, "Requirement02");
    card->_requirementStateManager = States(root, "RequirementStates",
                                            {card->_emptyState, card->_requirementPassState, card->_requirementFailedState});
}

// One locomotive that may go into a slot: its figures and the assign, switch and remove buttons.
void BuildTrainCard(Engine::SceneObject& root) {
    root.SetName("MegaJobTrainCard");
    RootRect(root).SetSizeDelta(CardSize);
    root.AddComponent<Engine::Image>();
    auto* engine = root.AddComponent<Engine::Button>();
    auto* body = root.AddComponent<UXLibButton>();
    body->Button = engine;
    auto* card = root.AddComponent<MJ::MegaJobTrainCardBehaviour>();
    card->_cardButton = body;
    card->_fuel = KitComponent(root, "Fuel");
    card->_power = KitComponent(root, "Power");
    card->_trainName = Text(root, "TrainName");
    auto* durability = KitComponent(root, "DurabilityStatus");
    durability->Layout = durability->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    card->_durabilityStatus = durability;
    card->_trainImage = Image(root, "TrainImage");
    card->_assignButton = PressableButton(root, "AssignButton", {0.0F, -150.0F});
    card->_switchButton = PressableButton(root, "SwitchButton", {0.0F, -150.0F});
    card->_removeButton = PressableButton(root, "RemoveButton", {0.0F, -150.0F});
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
    scroll = parts.Scroll;
    auto* layout = parts.Content->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    layout->SetChildAlignment(Quarrowe::Common::UxLibrary::TextAnchor::MiddleLeft).SetSpacing(20.0F);
    return layout;
}

MJ::MegaJobDetailCardBehaviour* DetailCard(Engine::SceneObject& root) {
    Engine::SceneObject& object = *Rect(root, "DetailCard")->SceneObject();
    auto* detail = object.AddComponent<MJ::MegaJobDetailCardBehaviour>();
    detail->_powerProgressBar = Bar(object, "PowerBar", BarParts{.ValueText = true});
    detail->_jobName = KitComponent(object, "JobName");
    detail->_durabilityCost = KitComponent(object, "DurabilityCost");
    detail->_averageSpeed = KitComponent(object, "AverageSpeed");
    detail->_jobTime = KitComponent(object, "JobTime");
    detail->_fuelCost = KitComponent(object, "FuelCost");
    detail->_dispatchButton = PressableButton(object, "DispatchButton", {500.0F, -300.0F});
    detail->_dispatchStateManager =
        States(object, "DispatchStates", {detail->_notDispatchState, detail->_canDispatchState});
    return detail;
}

MJ::MegaJobSlotSelectionBehaviour* SlotView(Engine::SceneObject& root) {
    Engine::SceneObject& view = *Rect(root, "SlotSelection")->SceneObject();
    auto* slots = view.AddComponent<MJ::MegaJobSlotSelectionBehaviour>();
    Engine::ScrollRect* scroll = nullptr;
    slots->_layout = CardRow(view, "SlotScroll", scroll);
    slots->_scrollRect = scroll;
    slots->_slotTemplate = ShippedTemplate<MJ::MegaJobRequirementCardBehaviour>(SlotCardPath);
    slots->_eventImage = Image(view, "EventImage");
    slots->_typeStateManager = States(view, "TypeStates", {slots->_defaultMegaJobState, slots->_eventMegaJobState});
    Engine::SceneObject& rewards = *Rect(view, "Rewards")->SceneObject();
    auto* strip = rewards.AddComponent<MJ::MegaJobRewardsBehaviour>();
    strip->_rewardsLayout = Rect(rewards, "RewardsRow")->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    strip->_rewardItem = ShippedTemplate<UXLibBasicComponent>(RewardItemPath);
    slots->_megaJobRewardsBehaviour = strip;
    return slots;
}

template <class TView>
TView* TrainListView(Engine::SceneObject& root, const std::string& name) {
    Engine::SceneObject& view = *Rect(root, name)->SceneObject();
    auto* list = view.AddComponent<TView>();
    Engine::ScrollRect* scroll = nullptr;
    list->_layout = CardRow(view, name + "Scroll", scroll);
    list->_scrollRect = scroll;
    list->_backButton = PressableButton(view, "BackButton", {-700.0F, 300.0F});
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
    popup._closeButton = PressableButton(root, "CloseMegaJobButton", {700.0F, 380.0F});
    popup._megaJobDetailCardBehaviour = DetailCard(root);
    popup._slotSelectionBehaviour = SlotView(root);
    popup._assignSelectionBehaviour = TrainListView<MJ::MegaJobAssignSelectionBehaviour>(root, "AssignTrain");
    popup._editSelectionBehaviour = TrainListView<MJ::MegaJobEditSelectionBehaviour>(root, "EditTrain");
    popup._stateManager = States(root, "ViewStates", {popup.SelectionState, popup.AssignTrainState, popup.EditTrainState});
    popup._animations.GraphController = popup.PopupGraph;
    AddViewShows(*popup.PopupGraph);
}

} // namespace

void RegisterMegaJobPopupTemplates(const std::string& folder) {
    Engine::UITemplates::RegisterAsset(SlotCardPath, &BuildSlotCard);
    Engine::UITemplates::RegisterAsset(TrainCardPath, &BuildTrainCard);
    Engine::Resources::RegisterTemplate(folder + "/mega_job", &BuildMegaJob);
}

} // namespace Content::Templates::Popups
