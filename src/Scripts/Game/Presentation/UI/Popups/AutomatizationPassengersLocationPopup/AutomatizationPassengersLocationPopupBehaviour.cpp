/*
 * Supplies the passenger-train half of a popup flow that the templates share with other depots.
 * The PassengerAutomationKind specializations answer the flow's questions from the depot, train
 * and route models and from the definitions, while the two behaviours below add the line detail
 * and forward to the flow's base methods. Saved slots and dispatchable trains feed a Setup, the
 * summed capacity of its trains picks a milestone, and that milestone gives the income and the
 * passengers used. SendSetup turns the chosen slots into one command for the model. Init must get
 * past Open before it touches the context or the line definition.
 */
#include "Scripts/Game/Presentation/UI/Popups/AutomatizationPassengersLocationPopup/AutomatizationPassengersLocationPopupBehaviour.h"

#include <functional>
#include <utility>
#include <vector>

#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Job/TrainConditionExtensions.h"
#include "Scripts/Game/Model/PassengerAutomation/IPassengerAutomationDepotModel.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotCommands.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomationLocationFlowSteps.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Game::Model::PassengerAutomation::IPassengerAutomationDepotModel;
using Milestones = ::Definitions::PassengerAutomationLineMilestoneDefinitionExtension;
namespace Actions = UI::Popup::PopupActions;
namespace Ids = Game::Model::Identifiers;
using ::Utils::NumberExtensions;
using namespace AutomationWidgets;

constexpr const char* PassengerAutomationEmptyInfoText = "GUI487";

// Gives null both without a context and without the service, so the specializations below need
// just one check before they fall back to an empty result.
const IPassengerAutomationDepotModel* Depot(PresentationContext* context) {
    return context != nullptr ? context->Services().PassengerAutomationDepotModel : nullptr;
}

// The service is held under a more general type, and the lookups below need the concrete model.
// dynamic_cast gives null for a null service as well as for another implementation; callers then
// use an empty list, a zero sum or an unchanged order.
const Game::Model::PassengerTrain::PassengerTrainModel* PassengerTrains(PresentationContext* context) {
    return context != nullptr ? dynamic_cast<const Game::Model::PassengerTrain::PassengerTrainModel*>(
                                    context->Services().PassengerTrainModel)
                              : nullptr;
}

// Reads a setting from the passenger line module. These settings belong to the depot as a whole,
// so no line id takes part in the lookup.
std::int32_t DepotSetting(::Definitions::GameDefinitions& definitions, std::string_view key, std::int32_t fallback) {
    return ::Definitions::DefinitionExtensions::GetSetting(definitions, ::Definitions::GameSettingModule::PassengerAutomationLine,
                                                           key)
        ->Get(fallback);
}

// A passenger train's capacity; 0 for one the model does not know.
auto CapacityOf(const Game::Model::PassengerTrain::PassengerTrainModel& trains) {
    // The lambda keeps a reference to the model, so it must not outlive it. Value and SortFree
    // both use it up within a single call.
    return [&trains](const Ids::PassengerTrainReferenceId& id) {
        const auto* data = trains.FindPassengerTrain(id);
        return data != nullptr ? data->Stats.PassengerCapacity.Capacity : 0;
    };
}

} // namespace

// ---- kind

template <> HUDState PassengerAutomationKind::SelectionHud() { return HUDState::Money; }
template <> bool PassengerAutomationKind::ResetsHudBeforeAsking() { return false; }
template <> const char* PassengerAutomationKind::NotEnoughForAutomation() { return "GUI497"; }

// Returns a reference into the parameters, which therefore have to live as long as the caller uses
// the id.
template <>
const PassengerAutomationKind::LineId& PassengerAutomationKind::OpenedLine(const Parameters& parameters) {
    return parameters.SelectedPassengerAutomationLineId;
}

template <> void PassengerAutomationKind::OnOpening(PresentationContext*) {}

template <>
void PassengerAutomationKind::InitSelection(AutomatizationLocationSelectionBehaviour& selection,
                                            std::function<void(const LineId&, bool reset)> selected) {
    selection.InitPassengerAutomation(std::move(selected));
}

template <> void PassengerAutomationKind::CleanUpSelection(AutomatizationLocationSelectionBehaviour& selection) {
    selection.CleanUpPassengerAutomation();
}

// The reset flag is passed on to satisfy the shared interface; the passenger popup's own override
// at the end of this file ignores it.
template <> void PassengerAutomationKind::LineSelect(Host& host, const LineId& lineId, bool reset) {
    host.PassengerAutomationLineSelect(lineId, reset);
}

template <> PassengerAutomationKind::TrainId PassengerAutomationKind::TrainOn(const Host& host, const SlotId& slotId) {
    return host.GetPassengerTrainOnSlot(slotId);
}

template <>
const std::vector<PassengerAutomationKind::TrainId>& PassengerAutomationKind::FreeTrains(const Host& host) {
    return host.GetAvailablePassengerTrains();
}

template <> std::int32_t PassengerAutomationKind::SetupValue(const Host& host) {
    return host.GetTrainsCapacityInNewSetup();
}

template <>
bool PassengerAutomationKind::HasModel(PresentationContext* context) { return Depot(context) != nullptr; }

// Copies just the train references, so the returned list stays usable when the model's own train
// records change.
template <>
std::vector<PassengerAutomationKind::TrainId> PassengerAutomationKind::TrainsToDispatch(PresentationContext* context) {
    std::vector<TrainId> available;
    const auto* trains = PassengerTrains(context);
    if (trains == nullptr) return available;
    for (const auto& train : trains->GetPassengerTrainsToDispatch()) available.push_back(train.Reference);
    return available;
}

template <>
std::vector<std::pair<PassengerAutomationKind::SlotId, PassengerAutomationKind::TrainId>>
PassengerAutomationKind::SavedSlots(PresentationContext* context, const LineId& lineId) {
    // Keeps one pair for each saved slot, empty ones included, with a default id where no train
    // stands. A line with three slots and a train in the second gives three pairs, of which just
    // the second carries a train reference.
    std::vector<std::pair<SlotId, TrainId>> slots;
    const auto* depot = Depot(context);
    const auto* line = depot != nullptr ? depot->GetLineData(lineId) : nullptr;
    if (line == nullptr) return slots;
    for (const auto& slot : line->Slots) slots.emplace_back(slot.Definition, slot.Train ? slot.Train->Reference : TrainId());
    return slots;
}

// A missing depot, an unknown slot and an empty slot all come back as the same default id, so the
// caller cannot tell them apart.
template <>
PassengerAutomationKind::TrainId PassengerAutomationKind::SavedTrainOn(PresentationContext* context, const LineId& lineId,
                                                                       const SlotId& slotId) {
    const auto* depot = Depot(context);
    const auto* saved = depot != nullptr ? depot->GetSlotData(lineId, slotId) : nullptr;
    return saved != nullptr && saved->Train ? saved->Train->Reference : TrainId();
}

// Decided by the milestone stored for the line, not by the new setup. Moving trains around without
// confirming therefore does not change the answer.
template <>
bool PassengerAutomationKind::Running(PresentationContext* context, const LineId& lineId) {
    const auto* depot = Depot(context);
    const auto* saved = depot != nullptr ? depot->GetLineData(lineId) : nullptr;
    return saved != nullptr && saved->CurrentMilestoneDefinitionId.HasValue();
}

// Adds up the capacity of the trains in the setup. Trains of 40 and 60 plus one the model does not
// know give 40 + 60 + 0 = 100.
template <>
std::int32_t PassengerAutomationKind::Value(PresentationContext* context, const Setup& setup) {
    const auto* trains = PassengerTrains(context);
    return trains != nullptr ? setup.Sum(CapacityOf(*trains)) : 0;
}

// Uses the same capacity function as Value, so the order of the free trains and the total shown
// are based on the same figures. Without the train model the order stays as it was.
template <>
void PassengerAutomationKind::SortFree(PresentationContext* context, Setup& setup) {
    const auto* trains = PassengerTrains(context);
    if (trains != nullptr) setup.SortAvailable(CapacityOf(*trains));
}

template <>
void PassengerAutomationKind::SendSetup(PresentationContext* context, const LineId& lineId, const Setup::SlotMap& slots) {
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    Game::Model::PassengerAutomation::PassengerAutomationDepotSyncPassengerTrainsOnLineSlotsInput input;
    input.PassengerAutomationLineDefinitionId = lineId;
    // Slots without a train are left out instead of being sent as empty entries. With trains A and
    // C in the slots of order 1 and 3 and nothing in order 2, the command carries {1, A} and {3,
    // C}.
    for (const auto& [slot, train] : slots) {
        if (!train.HasValue() || definitions == nullptr) continue;
        // The setup is keyed by slot definition id, but the command names slots by their order on
        // the line, so each one has to be translated through its definition row.
        const auto row = definitions->Find<SlotDefinition>(slot.Id());
        if (row == nullptr) continue;
        input.SlotsConfiguration.push_back({row->SlotOrderId, train});
    }
    // Sent once after the loop, so the model receives the line's whole configuration in one
    // command rather than slot by slot.
    Actions::Process(context, input);
}

// Goes the opposite way to the lookup in SendSetup: from a line and an order number back to the
// slot definition.
template <>
std::shared_ptr<const PassengerAutomationKind::SlotDefinition> PassengerAutomationKind::SlotAt(
    ::Definitions::GameDefinitions& definitions, const LineId& lineId, std::int32_t order) {
    return ::Definitions::PassengerAutomationLineSlotDefinitionExtension::GetPassengerAutomationLineSlotByLineAndSlotOrderId(
        definitions, lineId, order);
}

// Null means that the capacity reaches no milestone; callers rely on this to tell an insufficient
// setup from a working one.
template <>
std::shared_ptr<const PassengerAutomationKind::MilestoneDefinition> PassengerAutomationKind::MilestoneFor(
    ::Definitions::GameDefinitions& definitions, const LineId& lineId, std::int32_t capacity) {
    return Milestones::GetPassengerAutomationLineMilestioneByCapacity(definitions, lineId, capacity);
}

template <>
std::int32_t PassengerAutomationKind::FirstMilestoneValue(::Definitions::GameDefinitions& definitions,
                                                          const LineId& lineId) {
    // Starting from capacity 0 yields the line's first milestone. Init makes the same query when
    // nothing is reached yet, so the hint's number and the next milestone panel agree.
    const auto first = Milestones::GetPassengerAutomationLineNextMilestioneByCapacity(definitions, lineId, 0);
    return first != nullptr ? first->MinCapacity : 0;
}

template <>
std::int32_t PassengerAutomationKind::MinimumFreeTrains(::Definitions::GameDefinitions& definitions) {
    return DepotSetting(definitions, ::Definitions::GameSettingKey::MinAvailablePassengerTrains, 1);
}

template <>
bool PassengerAutomationKind::AnyTrainOnRoute(PresentationContext* context) {
    const auto* routes = context != nullptr ? context->Services().TrainRouteModel : nullptr;
    return routes != nullptr && routes->IsAnyPassengerTrainOnRoute();
}

// The line definition is unnamed because the time comes from the depot's settings and is the same
// for each passenger line.
template <>
std::int32_t PassengerAutomationKind::TravelTime(::Definitions::GameDefinitions& definitions, const LineDefinition&) {
    return DepotSetting(definitions, ::Definitions::GameSettingKey::TravelTime, 0);
}

template <>
const Ids::UISpriteId& PassengerAutomationKind::ValueSprite() {
    return ::Definitions::UISpriteIds::AttributePassengerCapacityId;
}

template <>
const Ids::UISpriteId& PassengerAutomationKind::StartingNewLineSprite() {
    return ValueSprite();
}

template <>
std::string PassengerAutomationKind::StartingNewLineText1() {
    return std::string(StartingNewLineLocaKeys::StartingNewLineText1Passenger);
}

template <>
std::string PassengerAutomationKind::StartingNewLineText2() {
    return std::string(StartingNewLineLocaKeys::StartingNewLineText2Passenger);
}

// These explicit instantiations have to stay below the specializations above. C++ requires a
// member specialization to be declared before a use that would instantiate it, so a new one must
// be added above this point too.
template class AutomationLocationDetailFlow<PassengerAutomationKind>;
template class AutomationLocationPopupFlow<PassengerAutomationKind>;

// ---- detail

void AutomatizationPassengersLocationDetailBehaviour::Init(const Ids::PassengerAutomationLineId& lineId,
                                                           IAutomatizationPassengersLocationPopup* popup,
                                                           bool showBackButton) {
    // Everything after this uses the context, the definitions and _lineDefinition without checking
    // them, so nothing that needs them may move above it.
    if (!Open(lineId, popup)) return;
    PresentationContext* context = Context();
    auto* definitions = context->Services().Definitions;
    // Integer division drops the remainder: 7200 seconds show as "/ 2h", and 5400 as "/ 1h".
    const std::int32_t hours = PassengerAutomationKind::TravelTime(*definitions, *_lineDefinition) / 3600;
    const std::string perTime = System::String::Format("/ {0}h", hours);
    ShowHeader(showBackButton);

    // Capacity comes from the new setup, so the detail previews what a confirmation would give,
    // while running on the saved line tells whether it already works.
    const std::int32_t capacity = popup->GetTrainsCapacityInNewSetup();
    const auto reached = Milestones::GetPassengerAutomationLineMilestioneByCapacity(*definitions, lineId, capacity);
    const bool running = PassengerAutomationKind::Running(context, lineId);
    WireConfirmButtons(reached != nullptr, running);

    const std::string material = ::Definitions::DefinitionExtensions::GetSetting(
                                     *definitions, ::Definitions::GameSettingModule::PassengerAutomationLine,
                                     ::Definitions::GameSettingKey::IncomeMaterialId)
                                     ->Get(std::string());
    const auto materialDefinition = definitions->Find<::Definitions::MaterialDefinition>(material);
    LoadSprites(materialDefinition != nullptr ? materialDefinition->PreviewSpriteId() : std::string());

    auto* current = _currentMilestoneContainer.Get();
    auto* regen = _passengerRegenContainer.Get();
    if (reached != nullptr) {
        ShowProgress(Milestones::GetPassengerAutomationLineMilestionesCountByMilestone(*definitions, *reached));
        SetShown(current, true);
        SetShown(regen, true);
        SetShown(_assingLocomotivesInfoComponent.Get(), false);
        SetText(TextAt(regen, 0), NumberExtensions::ToCV3Format(reached->UsePassengers));
        SetText(TextAt(regen, 1), " 1h");
    } else {
        SetShown(current, false);
        SetShown(regen, false);
        // With no milestone reached, the hint replaces the current-milestone and passenger panels
        // and names the capacity needed for the first one.
        ShowEmptyHint(PassengerAutomationEmptyInfoText, PassengerAutomationKind::FirstMilestoneValue(*definitions, lineId));
    }

    auto* next = _nextMilestoneContainer.Get();
    auto* nextRegen = _nextPassengerRegenContainer.Get();
    // Searches from the reached milestone's threshold, not from the capacity itself. With
    // milestones at 100 and 200 and a capacity of 150, the reached one is 100 and the next is 200;
    // with a capacity of 50 the search starts at 0 and finds 100.
    const auto nextMilestone = Milestones::GetPassengerAutomationLineNextMilestioneByCapacity(
        *definitions, lineId, reached != nullptr ? reached->MinCapacity : 0);
    if (nextMilestone != nullptr) {
        SetShown(next, true);
        SetText(TextAt(next, 0), NumberExtensions::ToCV3Format(nextMilestone->MinCapacity));
        SetText(TextAt(next, 1), NumberExtensions::ToCV3Format(nextMilestone->IncomeAmount()));
        SetText(TextAt(next, 2), perTime);
        // The per-time texts are written only while a next milestone exists.
        SetText(TextAt(_incomeResourcePerTimeContainer.Get(), 1), perTime);
        SetText(TextAt(current, 2), perTime);
        Align(next);
        SetShown(nextRegen, true);
        SetText(TextAt(nextRegen, 0), NumberExtensions::ToCV3Format(nextMilestone->UsePassengers));
        SetText(TextAt(nextRegen, 1), " 1h");
    } else {
        // Past the last milestone there is nothing left to aim for, so both panels for the next
        // step are hidden.
        SetShown(next, false);
        SetShown(nextRegen, false);
    }

    // Written in both cases, because the per-time container shows the income even when the current
    // milestone is hidden; it is 0 while no milestone is reached.
    const std::int32_t income = popup->GetIncomeAmountFromNewSetup();
    SetText(TextAt(current, 0), NumberExtensions::ToCV3Format(capacity));
    SetText(TextAt(current, 1), NumberExtensions::ToCV3Format(income));
    SetText(TextAt(_incomeResourcePerTimeContainer.Get(), 0), NumberExtensions::ToCV3Format(income));
    // Aligned only now, after the capacity, income and per-time texts are all in place, so the
    // layout is based on the final strings.
    Align(current);
    Align(_incomeResourcePerTimeContainer.Get());

    const auto* saved = Depot(context)->GetLineData(lineId);
    // The warning concerns the saved line, not the preview: a line that has never been started is
    // not reported as inactive, whatever trains the new setup holds.
    const bool inactive = running && saved != nullptr && !saved->Active;
    SetShown(_warningHolder.Get(), inactive);
    if (inactive) TriggerEvent(AutomationEvents::PassengerAutomationSetupWarningEvent{lineId});
    if (auto* storage = context->Services().ClientStorage) storage->SetPassengerAutomationLineSeen(lineId);

    StartIncomeTimer();
}

void AutomatizationPassengersLocationDetailBehaviour::OnBuySlot(const Ids::PassengerAutomationLineSlotId& slotId) {
    Game::Model::PassengerAutomation::PassengerAutomationDepotUnlockLineSlotInput input;
    input.PassengerAutomationLineSlotDefinitionId = slotId;
    Actions::Process(Context(), input);
    // Must follow the command; refreshing first would draw the slot cards from the state before
    // the purchase.
    RefreshSlots();
}

void AutomatizationPassengersLocationDetailBehaviour::RefreshIncomeTime() {
    PresentationContext* context = Context();
    const auto* depot = Depot(context);
    if (depot == nullptr) return;
    const auto& data = depot->GetData();
    // Reads the depot's shared data instead of a line's, so the countdown is the same whichever
    // line is open. A used passenger amount of zero tells ShowNextIncome that no passengers are in
    // use.
    ShowNextIncome(context, _nextIncomeText.Get(), data.UsedPassengersAmount != 0, data.NextCollectAvailableAt);
}

void AutomatizationPassengersLocationDetailBehaviour::OnTooFewTrains(const Ids::PassengerAutomationLineId& lineId) {
    TriggerEvent(AutomationEvents::PassengerAutomationSetupFailedNotEnoughTrainsEvent{lineId});
}

void AutomatizationPassengersLocationDetailBehaviour::OnRunningLineConfirmed() {
    TriggerEvent(AutomationEvents::PassengerAutomationSetupConfirmedEvent{});
}

// ---- popup

void AutomatizationPassengersLocationPopupBehaviour::PassengerAutomationLineSelect(const LineId& lineId, bool) {
    // Both flags are fixed at true, so a selection acts the same whether the caller asked for a
    // reset or not.
    InitLocationDetail(lineId, true, true);
}

AutomatizationPassengersLocationPopupBehaviour::TrainId AutomatizationPassengersLocationPopupBehaviour::GetPassengerTrainOnSlot(
    const SlotId& slotId) const {
    return TrainOnSlot(slotId);
}

const std::vector<AutomatizationPassengersLocationPopupBehaviour::TrainId>&
AutomatizationPassengersLocationPopupBehaviour::GetAvailablePassengerTrains() const {
    // Handed out by reference; a caller that needs the list unchanged while trains are sorted or
    // assigned has to take a copy.
    return FreeTrains();
}

void AutomatizationPassengersLocationPopupBehaviour::SortAvailablePassengerTrains() { SortFreeTrains(); }

std::int32_t AutomatizationPassengersLocationPopupBehaviour::GetTrainsCapacityInNewSetup() const {
    return NewSetupValue();
}

// The figure belongs to the milestone and does not grow with each added seat. With milestones at
// 100 and 200, capacities of 100 and 199 use the same number of passengers, and 99 gives 0.
std::int32_t AutomatizationPassengersLocationPopupBehaviour::GetPassengerAmountFromNewSetup() const {
    const auto milestone = MilestoneFromNewSetup();
    return milestone != nullptr ? milestone->UsePassengers : 0;
}

// Steps with the milestones in the same way, which is why Init can display it beside the exact
// capacity without the two rising together.
std::int32_t AutomatizationPassengersLocationPopupBehaviour::GetIncomeAmountFromNewSetup() const {
    const auto milestone = MilestoneFromNewSetup();
    return milestone != nullptr ? milestone->IncomeAmount() : 0;
}

} // namespace Game::Presentation::UI::Popups
