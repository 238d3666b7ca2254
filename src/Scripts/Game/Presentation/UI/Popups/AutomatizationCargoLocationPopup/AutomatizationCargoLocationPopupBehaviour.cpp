/*
 * Supplies the cargo side of a line-and-slot flow that is written as templates: the
 * CargoAutomationKind specializations answer its questions about trains, slots, milestones and
 * commands, and the two flow templates are then instantiated for that kind. The popup holds the
 * setup being edited and offers it under cargo-specific names, and the detail view reads power and
 * income from there, so unsaved choices show at once. The saved state comes from the line model
 * instead. Changes go out as commands through Actions::Process.
 */
#include "Scripts/Game/Presentation/UI/Popups/AutomatizationCargoLocationPopup/AutomatizationCargoLocationPopupBehaviour.h"

#include <functional>
#include <utility>
#include <vector>

#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineCommands.h"
#include "Scripts/Game/Model/CargoAutomation/ICargoAutomationLineModel.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/TrainConditionExtensions.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomationLocationFlowSteps.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Game::Model::CargoAutomation::ICargoAutomationLineModel;
using Milestones = ::Definitions::CargoAutomationLineMilestoneDefinitionExtension;
namespace Actions = UI::Popup::PopupActions;
namespace Ids = Game::Model::Identifiers;
using ::Utils::NumberExtensions;
using namespace AutomationWidgets;

constexpr const char* CargoAutomationEmptyInfoText = "GUI488";
constexpr const char* Next = "GUI020";

// A missing context, game model or line model all end in null, so callers need a single check.
const ICargoAutomationLineModel* CargoLines(PresentationContext* context) {
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    return models != nullptr ? models->GetReadOnly<ICargoAutomationLineModel>() : nullptr;
}

// Turns seconds into whole hours by integer division: 7200 gives "/ 2h" and 5400 gives "/ 1h".
std::string PerTime(std::int32_t travelTime) { return "/ " + std::to_string(travelTime / 3600) + "h"; }

// A locomotive's power; 0 for one the model does not know.
auto PowerOf(const Game::Model::Locomotive::ILocomotiveModel& locomotives) {
    // The returned function keeps a reference to the model, so it must not outlive it. Here it is
    // handed straight to Sum and SortAvailable.
    return [&locomotives](const Ids::LocomotiveReferenceId& id) {
        const auto* data = locomotives.GetLocomotiveData(id);
        return data != nullptr ? data->Stats.Power.Power : 0;
    };
}

} // namespace

// ---- kind

template <> HUDState CargoAutomationKind::SelectionHud() { return HUDState::Fuel; }
template <> bool CargoAutomationKind::ResetsHudBeforeAsking() { return true; }
template <> const char* CargoAutomationKind::NotEnoughForAutomation() { return "GUI498"; }

// Returns a reference into the parameters, so they must live as long as the result is used.
template <> const CargoAutomationKind::LineId& CargoAutomationKind::OpenedLine(const Parameters& parameters) {
    return parameters.CargoAutomationLineId;
}

template <>
void CargoAutomationKind::InitSelection(AutomatizationLocationSelectionBehaviour& selection,
                                        std::function<void(const LineId&, bool reset)> selected) {
    selection.InitCargoAutomation(std::move(selected));
}

// The counterpart of InitSelection, for the cargo side of a selection view.
template <> void CargoAutomationKind::CleanUpSelection(AutomatizationLocationSelectionBehaviour& selection) {
    selection.CleanUpCargoAutomation();
}

// Goes through the host's public method, so a selection made by the flow takes the same path as a
// direct call to CargoAutomationLineSelect.
template <> void CargoAutomationKind::LineSelect(Host& host, const LineId& lineId, bool reset) {
    host.CargoAutomationLineSelect(lineId, reset);
}

// Asks the host, and so the setup being edited. SavedTrainOn gives the model's answer for the same
// slot, and the two can differ until the setup is sent.
template <> CargoAutomationKind::TrainId CargoAutomationKind::TrainOn(const Host& host, const SlotId& slotId) {
    return host.GetCargoTrainOnSlot(slotId);
}

// Passes on the host's list by reference. Copy it if it has to be kept while the setup changes.
template <> const std::vector<CargoAutomationKind::TrainId>& CargoAutomationKind::FreeTrains(const Host& host) {
    return host.GetAvailableLocomotives();
}

template <> std::int32_t CargoAutomationKind::SetupValue(const Host& host) { return host.GetLocomotivePowerInNewSetup(); }

// Opening the popup marks the supply depot building as seen in client storage; without a storage
// there is nothing to mark.
template <>
void CargoAutomationKind::OnOpening(PresentationContext* context) {
    if (context != nullptr)
        if (auto* storage = context->Services().ClientStorage)
            storage->SetTrainYardBuildingSeen(Game::Model::Trainyard::TrainYardBuildingIds::SupplyDepot);
}

template <>
bool CargoAutomationKind::HasModel(PresentationContext* context) { return CargoLines(context) != nullptr; }

// Collects the references of the locomotives that can be dispatched. Without a locomotive model
// the list is empty, which looks the same to the caller as having none free.
template <>
std::vector<CargoAutomationKind::TrainId> CargoAutomationKind::TrainsToDispatch(PresentationContext* context) {
    const auto* locomotives = context != nullptr ? context->Services().LocomotiveModel : nullptr;
    std::vector<TrainId> available;
    if (locomotives == nullptr) return available;
    for (const auto& locomotive : locomotives->GetLocomotivesToDispatch(nullptr)) available.push_back(locomotive.Reference);
    return available;
}

template <>
std::vector<std::pair<CargoAutomationKind::SlotId, CargoAutomationKind::TrainId>> CargoAutomationKind::SavedSlots(
    PresentationContext* context, const LineId& lineId) {
    // Empty slots are kept, paired with a default id, so the result has one entry per saved slot.
    // Three slots with one locomotive give three pairs, two of them without a train. An unknown
    // line gives an empty list.
    std::vector<std::pair<SlotId, TrainId>> slots;
    const auto* model = CargoLines(context);
    const auto* line = model != nullptr ? model->GetLineData(lineId) : nullptr;
    if (line == nullptr) return slots;
    for (const auto& slot : line->Slots)
        slots.emplace_back(slot.Definition, slot.Locomotive ? slot.Locomotive->Reference : TrainId());
    return slots;
}

// An unknown line, an unknown slot and an empty slot all give the default id, so the caller cannot
// tell them apart by the result.
template <>
CargoAutomationKind::TrainId CargoAutomationKind::SavedTrainOn(PresentationContext* context, const LineId& lineId,
                                                               const SlotId& slotId) {
    const auto* model = CargoLines(context);
    const auto* saved = model != nullptr ? model->GetSlotData(lineId, slotId) : nullptr;
    return saved != nullptr && saved->Locomotive ? saved->Locomotive->Reference : TrainId();
}

// Tells whether the saved line is active, whatever the setup being edited contains. An unknown
// line counts as not running.
template <>
bool CargoAutomationKind::Running(PresentationContext* context, const LineId& lineId) {
    const auto* model = CargoLines(context);
    const auto* saved = model != nullptr ? model->GetLineData(lineId) : nullptr;
    return saved != nullptr && saved->IsActive();
}

// The value of a setup is the summed power of its locomotives, the number that milestones are
// measured against. Locomotives of 120 and 80 plus one the model does not know add up to 200.
template <>
std::int32_t CargoAutomationKind::Value(PresentationContext* context, const Setup& setup) {
    const auto* locomotives = context != nullptr ? context->Services().LocomotiveModel : nullptr;
    return locomotives != nullptr ? setup.Sum(PowerOf(*locomotives)) : 0;
}

// Sorts by the same power measure that Value sums up. Without a locomotive model the order stays
// as it was.
template <>
void CargoAutomationKind::SortFree(PresentationContext* context, Setup& setup) {
    const auto* locomotives = context != nullptr ? context->Services().LocomotiveModel : nullptr;
    if (locomotives != nullptr) setup.SortAvailable(PowerOf(*locomotives));
}

// Sends the complete slot configuration of the line in one command. Slots without a locomotive are
// left out of the list, and a setup with no locomotives at all still sends the command, with an
// empty list.
template <>
void CargoAutomationKind::SendSetup(PresentationContext* context, const LineId& lineId, const Setup::SlotMap& slots) {
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    Game::Model::CargoAutomation::CargoAutomationDepotSyncCargoLocomotivesOnLineSlotsInput input;
    input.CargoAutomationLineDefinitionId = lineId;
    for (const auto& [slot, locomotive] : slots) {
        if (!locomotive.HasValue() || definitions == nullptr) continue;
        // The setup is keyed by slot definition id, but the command wants the slot's order id, so
        // the definition has to be looked up. A slot without a definition is skipped.
        const auto row = definitions->Find<SlotDefinition>(slot.Id());
        if (row == nullptr) continue;
        input.SlotsConfiguration.push_back({row->SlotOrderId, locomotive});
    }
    Actions::Process(context, input);
}

template <>
std::shared_ptr<const CargoAutomationKind::SlotDefinition> CargoAutomationKind::SlotAt(
    ::Definitions::GameDefinitions& definitions, const LineId& lineId, std::int32_t order) {
    return ::Definitions::CargoAutomationLineSlotDefinitionExtension::GetCargoAutomationLineSlotByLineAndSlotOrderId(
        definitions, lineId, order);
}

// Gives the milestone reached at this power. Null means that none is reached, and the detail view
// and the popup getters test for that.
template <>
std::shared_ptr<const CargoAutomationKind::MilestoneDefinition> CargoAutomationKind::MilestoneFor(
    ::Definitions::GameDefinitions& definitions, const LineId& lineId, std::int32_t power) {
    return Milestones::GetCargoAutomationLineMilestoneByPower(definitions, lineId, power);
}

// Asks for the milestone that follows a power of 0, which is the entry requirement of the line.
// With milestones at 50 and 200 the result is 50; a line without milestones gives 0.
template <>
std::int32_t CargoAutomationKind::FirstMilestoneValue(::Definitions::GameDefinitions& definitions, const LineId& lineId) {
    const auto first = Milestones::GetCargoAutomationLineNextMilestioneFromPower(definitions, lineId, 0);
    return first != nullptr ? first->MinPower : 0;
}

// The minimum is read from the cargo line settings, so it changes with the game data and not with
// this code.
template <>
std::int32_t CargoAutomationKind::MinimumFreeTrains(::Definitions::GameDefinitions& definitions) {
    return ::Definitions::DefinitionExtensions::GetSetting(definitions, ::Definitions::GameSettingModule::CargoAutomationLine,
                                                           ::Definitions::GameSettingKey::MinAvailableLocomotives)
        ->Get(1);
}

// Without a route model the answer is false, as if no locomotive were travelling.
template <>
bool CargoAutomationKind::AnyTrainOnRoute(PresentationContext* context) {
    const auto* routes = context != nullptr ? context->Services().TrainRouteModel : nullptr;
    return routes != nullptr && routes->IsAnyLocomotiveOnRoute();
}

// The line definition already holds its travel time, so the definitions argument, which the shared
// signature asks for, stays unused.
template <>
std::int32_t CargoAutomationKind::TravelTime(::Definitions::GameDefinitions&, const LineDefinition& line) {
    return line.TravelTime;
}

template <>
const Ids::UISpriteId& CargoAutomationKind::ValueSprite() { return ::Definitions::UISpriteIds::AttributePowerId; }

template <>
const Ids::UISpriteId& CargoAutomationKind::StartingNewLineSprite() {
    return ::Definitions::UISpriteIds::AttributeWagonCargoId;
}

template <>
std::string CargoAutomationKind::StartingNewLineText1() {
    return std::string(StartingNewLineLocaKeys::StartingNewLineText1Cargo);
}

template <>
std::string CargoAutomationKind::StartingNewLineText2() {
    return std::string(StartingNewLineLocaKeys::StartingNewLineText2Cargo);
}

// Generates the flow code for the cargo kind here. The specializations above must stay ahead of
// these two lines, because C++ requires a specialization to be declared before the first use that
// would instantiate the general template.
template class AutomationLocationDetailFlow<CargoAutomationKind>;
template class AutomationLocationPopupFlow<CargoAutomationKind>;

// ---- detail

void AutomatizationCargoLocationDetailBehaviour::Init(const Ids::CargoAutomationLineId& lineId,
                                                      IAutomatizationCargoLocationPopup* popup, bool showBackButton) {
    // Nothing below runs unless Open succeeds. The context, the definitions and _lineDefinition
    // are used without further checks after this line, so the early return must stay first.
    if (!Open(lineId, popup)) return;
    PresentationContext* context = Context();
    auto* definitions = context->Services().Definitions;
    const auto& line = *_lineDefinition;
    if (auto* storage = context->Services().ClientStorage) storage->SetCargoAutomationLineSeen(lineId);
    ShowHeader(showBackButton);

    const auto material = definitions->Find<::Definitions::MaterialDefinition>(line.IncomeMaterial().Id());
    LoadSprites(material != nullptr ? material->PreviewSpriteId() : std::string());

    // Power comes from the setup being edited, not from the saved line, so the view follows each
    // change of locomotives before it is confirmed.
    const std::int32_t power = popup->GetLocomotivePowerInNewSetup();
    const auto reached = Milestones::GetCargoAutomationLineMilestoneByPower(*definitions, lineId, power);
    // Combines two sources: whether the edited setup reaches a milestone, and whether the saved
    // line is running already.
    WireConfirmButtons(reached != nullptr, CargoAutomationKind::Running(context, lineId));

    auto* current = _currentMilestoneContainer.Get();
    // The current milestone and the hint to assign locomotives replace each other. The hint also
    // gets the power needed for the first milestone.
    if (reached != nullptr) {
        ShowProgress(Milestones::GetCargoAutomationLineMilestionesCountByMilestone(*definitions, *reached));
        SetShown(current, true);
        SetShown(_assingLocomotivesInfoComponent.Get(), false);
    } else {
        SetShown(current, false);
        ShowEmptyHint(CargoAutomationEmptyInfoText, CargoAutomationKind::FirstMilestoneValue(*definitions, lineId));
    }

    auto* next = _nextMilestoneContainer.Get();
    // The search starts at the reached milestone's minimum, or at 0 if none is reached. With
    // milestones at 50, 100 and 200, a power of 130 has reached 100 and is shown 200 as next,
    // while a power of 30 is shown 50.
    const auto nextMilestone = Milestones::GetCargoAutomationLineNextMilestioneFromPower(
        *definitions, lineId, reached != nullptr ? reached->MinPower : 0);
    if (nextMilestone != nullptr) {
        SetShown(next, true);
        SetText(TextAt(next, 0), Actions::Translate(context, Next) + ": ");
        SetText(TextAt(next, 1), NumberExtensions::ToCV3Format(nextMilestone->MinPower));
        SetText(TextAt(next, 2), NumberExtensions::ToCV3Format(nextMilestone->IncomeAmount()));
        // The travel time is taken from the line that the next milestone names; if that has no
        // definition, the opened line's time is used.
        const auto nextLine =
            definitions->Find<::Definitions::CargoAutomationLineDefinition>(nextMilestone->LineId().Id());
        SetText(TextAt(next, 3), PerTime(nextLine != nullptr ? nextLine->TravelTime : line.TravelTime));
    } else {
        // No further milestone exists, so the whole block disappears and its old texts do not
        // matter.
        SetShown(next, false);
    }
    Align(next);

    // Zero until the edited setup reaches a milestone, so an empty setup shows no income.
    const std::int32_t income = popup->GetCargoIncomeAmountFromNewSetup();
    auto* perTime = _incomeResourcePerTimeContainer.Get();
    SetText(TextAt(perTime, 0), NumberExtensions::ToCV3Format(income));
    SetText(TextAt(perTime, 1), PerTime(line.TravelTime));
    // These texts are written even while the container is hidden; it is the reached milestone
    // above that decides whether they can be seen.
    SetText(TextAt(current, 0), NumberExtensions::ToCV3Format(power));
    SetText(TextAt(current, 1), NumberExtensions::ToCV3Format(income));
    SetText(TextAt(current, 2), PerTime(line.TravelTime));
    Align(perTime);
    Align(current);

    StartIncomeTimer();
}

// Asks the model to unlock the slot and then redraws the slots. The redraw has to follow the
// command to pick up its effect, and it runs without checking a result. Before a line is opened
// there is no definition, and the call does nothing.
void AutomatizationCargoLocationDetailBehaviour::OnBuySlot(const Ids::CargoAutomationLineSlotId& slotId) {
    if (_lineDefinition == nullptr) return;
    Game::Model::CargoAutomation::CargoAutomationLineUnlockSlotInput input;
    input.CargoAutomationLineDefinitionId = _lineDefinition->Id();
    input.CargoAutomationLineSlotDefinitionId = slotId;
    Actions::Process(Context(), input);
    RefreshSlots();
}

// Shows when the saved line next pays out, so edits that have not been sent do not affect it. A
// line the model does not know is passed on as not running, with a default time.
void AutomatizationCargoLocationDetailBehaviour::RefreshIncomeTime() {
    PresentationContext* context = Context();
    const auto* model = CargoLines(context);
    if (model == nullptr || _lineDefinition == nullptr) return;
    const auto* line = model->GetLineData(_lineDefinition->Id());
    ShowNextIncome(context, _nextIncomeText.Get(), line != nullptr && line->IsActive(),
                   line != nullptr ? line->NextCollectAvailableAt : System::DateTime());
}

// ---- popup

void AutomatizationCargoLocationPopupBehaviour::CargoAutomationLineSelect(const LineId& lineId, bool resetSlotChanges) {
    // Selecting a line opens its detail; resetSlotChanges is handed on unchanged, so the caller
    // decides about unsaved slot edits. A tap on a card preview passes true.
    InitLocationDetail(lineId, resetSlotChanges, true);
}

AutomatizationCargoLocationPopupBehaviour::LocomotiveId AutomatizationCargoLocationPopupBehaviour::GetCargoTrainOnSlot(
    const SlotId& slotId) const {
    return TrainOnSlot(slotId);
}

// Returns the flow's own list without copying it, so the result is tied to the popup's lifetime.
const std::vector<AutomatizationCargoLocationPopupBehaviour::LocomotiveId>&
AutomatizationCargoLocationPopupBehaviour::GetAvailableLocomotives() const {
    return FreeTrains();
}

void AutomatizationCargoLocationPopupBehaviour::SortAvailableLocomotives() { SortFreeTrains(); }

std::int32_t AutomatizationCargoLocationPopupBehaviour::GetLocomotivePowerInNewSetup() const { return NewSetupValue(); }

// Returns the threshold of the reached milestone, not the power itself. With milestones at 100 and
// 200 and a power of 130 this gives 100, while GetLocomotivePowerInNewSetup gives 130. Below the
// first milestone it is 0.
std::int32_t AutomatizationCargoLocationPopupBehaviour::GetMinPowerFromNewSetup() const {
    const auto milestone = MilestoneFromNewSetup();
    return milestone != nullptr ? milestone->MinPower : 0;
}

// Income moves in steps: with the same milestones, each power from 100 to 199 yields the income of
// the first one, and below 100 there is none.
std::int32_t AutomatizationCargoLocationPopupBehaviour::GetCargoIncomeAmountFromNewSetup() const {
    const auto milestone = MilestoneFromNewSetup();
    return milestone != nullptr ? milestone->IncomeAmount() : 0;
}

} // namespace Game::Presentation::UI::Popups
