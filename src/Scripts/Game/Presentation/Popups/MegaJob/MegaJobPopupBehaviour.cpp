/*
 * Runs the player's choice of locomotives for a mega job, from the opened popup to the dispatch
 * command. Init fills the detail card and the slot views and registers the event handlers; from
 * then on events drive the popup, with _selectedSlot remembering which slot a later assign, switch
 * or remove is for. Changes to the slots, and picks still being previewed, go back through the
 * detail card's Refresh, which works out the trip anew and decides if it can be sent. OnClosed
 * takes the handlers off again and reports a cancel unless OnDispatch ran first.
 */
#include "Scripts/Game/Presentation/Popups/MegaJob/MegaJobPopupBehaviour.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationSpeechDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Model/MegaJob/MegaJobCommands.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/DialoguePopupParameters.h"
#include "Scripts/Game/Presentation/UI/Utils/ConversionExtension.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/String.h"
#include "Scripts/Utils/TextExtensions.h"

namespace Game::Presentation::Popups {

using ::Utils::TextExtensions;

namespace Ids = Game::Model::Identifiers;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;
using Events = Game::Model::MegaJob::LocomotiveMegaJobEvents;

namespace {

constexpr float FloatingTextSeconds = 2.0F;

} // namespace

// ---- detail card

MegaJobDetailCardBehaviour::MegaJobDetailCardBehaviour(const MegaJobDetailCardBehaviour& other)
    : Cloneable(other), _powerProgressBar(other._powerProgressBar), _jobName(other._jobName),
      _durabilityCost(other._durabilityCost), _averageSpeed(other._averageSpeed), _jobTime(other._jobTime),
      _fuelCost(other._fuelCost), _dispatchButton(other._dispatchButton),
      _dispatchStateManager(other._dispatchStateManager), _notDispatchState(other._notDispatchState),
      _canDispatchState(other._canDispatchState) {}

// The copy constructor takes over the references as they stand, so each must also pass through the
// map here; one left out would keep pointing at what the source card pointed at. A new reference
// field therefore needs a line in both places.
void MegaJobDetailCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_powerProgressBar);
    map(_jobName);
    map(_durabilityCost);
    map(_averageSpeed);
    map(_jobTime);
    map(_fuelCost);
    map(_dispatchButton);
    map(_dispatchStateManager);
}

// The name is kept even without a state manager, because RefreshDispatchButton compares
// _dispatchState and not what the manager shows.
void MegaJobDetailCardBehaviour::ChangeDispatchState(const std::string& state) {
    _dispatchState = state;
    if (auto* manager = _dispatchStateManager.Get()) manager->ChangeStateTo(state);
}

// Stores the record and the distance for later Refresh calls and writes the two texts that don't
// depend on the chosen locomotives. Power, speed, time and fuel stay untouched until Refresh runs.
void MegaJobDetailCardBehaviour::Init(const MegaJobRecordPtr& megaJobData, const std::string& nameLocaKey,
                                      std::int32_t distance) {
    PresentationContext* context = Context();
    _megaJobData = megaJobData;
    TextExtensions::SetText(_jobName.Get(), UI::Popup::PopupActions::Translate(context, nameLocaKey));
    // A null record is shown as a cost of 0.
    TextExtensions::SetText(_durabilityCost.Get(), "-" + ::Utils::NumberExtensions::ToCV3Format(
                                                             megaJobData != nullptr ? megaJobData->DurabilityCost : 0));
    _distance = distance;
    if (auto* button = _dispatchButton.Get()) {
        // The action holds a Ref and not a bare this, and checks it on each click, so a click that
        // finds no card does nothing.
        button->SetOnClickAction([self = Engine::Ref<MegaJobDetailCardBehaviour>(this)](bool isEnabled) {
            if (MegaJobDetailCardBehaviour* card = self.Get()) card->DispatchMegaJob(isEnabled);
        });
    }
}

// Recomputes the trip for the given locomotives, which need not be the ones in the slots: the
// popup also passes a list with a pick that isn't confirmed yet. Such previews come with
// inDispatchMode false, so the figures change but the trip can't be sent. Example: with dispatch
// mode on, CanDispatch true, a fuel cost of 40 and 30 fuel in the warehouse, the card shows the
// can-dispatch state while the button is not interactable.
void MegaJobDetailCardBehaviour::Refresh(const std::vector<Ids::LocomotiveReferenceId>& assignedLocomotives,
                                         bool inDispatchMode) {
    PresentationContext* context = Context();
    if (context == nullptr || _megaJobData == nullptr) return;
    const PresentationServices& services = context->Services();
    const auto estimate = Game::Model::MegaJob::LocomotiveMegaJobModel::CalculateDispatch(
        *_megaJobData, _distance, assignedLocomotives, Require(services.LocomotiveModel));
    const std::int32_t fuel = estimate.FuelCost;
    const std::int32_t power = estimate.Power;
    const std::int32_t averageSpeed = estimate.AverageSpeed;
    // Both values are kept because DispatchMegaJob sends them with its event; the command thus
    // carries the figures of the last Refresh. RefreshDispatchButton below also reads the fuel
    // cost, so it must be set first.
    _travelTime = estimate.TravelTime;
    _fuelCostValue = fuel;

    if (auto* bar = _powerProgressBar.Get()) {
        // The label stands before the figures the bar writes ("Power 3/10").
        bar->SetProgressLabel(UI::Popup::PopupActions::Translate(context, "GUI100"));
        bar->SetProgress(power, _megaJobData->MinPower, true);
    }
    std::string speedText = NoValue;
    // A speed below 1 keeps the placeholder, as happens for time and fuel further down. Without
    // settings the metric unit is used. A metric speed of 60 becomes 60 followed by the translated
    // unit, with a space on either side.
    if (averageSpeed >= 1) {
        const bool metric = services.Settings == nullptr || services.Settings->MetricUnits();
        const std::string number =
            metric ? std::to_string(averageSpeed)
                   : ConversionExtension::ToImperialUnit(averageSpeed, ConversionExtension::MeasurementType::Speed);
        speedText = " " + number + " " + UI::Popup::PopupActions::Translate(context, metric ? "GUI515" : "GUI730") + " ";
    }
    TextExtensions::SetText(_averageSpeed.Get(), speedText);
    TextExtensions::SetText(_jobTime.Get(), _travelTime >= 1
                                                ? ::Utils::TimeSpanUtils::ToAutoFormattedString(
                                                      System::TimeSpan::FromSeconds(static_cast<double>(_travelTime)))
                                                : std::string(NoValue));
    TextExtensions::SetText(_fuelCost.Get(), fuel >= 1 ? System::String::Format("{0}", fuel) : std::string(NoValue));
    // The state must be set before the button is refreshed, since the refresh compares against it.
    ChangeDispatchState(inDispatchMode && estimate.CanDispatch ? _canDispatchState : _notDispatchState);
    RefreshDispatchButton();
}

// Tests the fuel again without recomputing the trip, so it can run alone when only the warehouse
// has changed. It relies on the fuel cost and dispatch state left by the last Refresh.
void MegaJobDetailCardBehaviour::RefreshDispatchButton() {
    PresentationContext* context = Context();
    const auto* warehouse = context != nullptr && context->Services().GameModel != nullptr
                                ? context->Services().GameModel->GetReadOnly<Game::Model::Warehouse::IWarehouseModel>()
                                : nullptr;
    // Without a context, game model or warehouse the fuel counts as missing, which turns the
    // button off.
    _hasEnoughFuel = warehouse != nullptr &&
                     warehouse->HasEnough(Game::Model::ValueObjects::Material(Game::Model::Warehouse::MaterialIds::Fuel,
                                                                              _fuelCostValue));
    // Both conditions are needed: a trip that can be sent, and the fuel to pay for it.
    if (auto* button = _dispatchButton.Get()) button->SetInteractable(_dispatchState == _canDispatchState && _hasEnoughFuel);
}

// Changes the state only; a later RefreshDispatchButton, for example after a fuel change, then
// keeps the button off until Refresh allows the dispatch again.
void MegaJobDetailCardBehaviour::DisableDispatchButton() { ChangeDispatchState(_notDispatchState); }

// Handles both kinds of click. An enabled one raises the dispatch event, which the popup's
// OnDispatch turns into a command. A disabled one leads to the fuel consumables, but only if fuel
// is what is short; with enough fuel and, say, too little power, it does nothing.
void MegaJobDetailCardBehaviour::DispatchMegaJob(bool isEnabled) {
    if (isEnabled) {
        TriggerEvent(Events::DispatchMegaJobEvent{_megaJobData, _travelTime, _fuelCostValue,
                                                  _megaJobData != nullptr ? _megaJobData->DurabilityCost : 0});
        return;
    }
    PresentationContext* context = Context();
    if (!_hasEnoughFuel && context != nullptr && context->Services().NewPopups != nullptr)
        context->Services().NewPopups->Open(FuelStationConsumablesPopupParameters{});
}

// ---- the popup

MegaJobPopupBehaviour::MegaJobPopupBehaviour(const MegaJobPopupBehaviour& other)
    : Cloneable(other), _infoButton(other._infoButton), _closeButton(other._closeButton),
      _megaJobDetailCardBehaviour(other._megaJobDetailCardBehaviour),
      _slotSelectionBehaviour(other._slotSelectionBehaviour), _assignSelectionBehaviour(other._assignSelectionBehaviour),
      _editSelectionBehaviour(other._editSelectionBehaviour), _stateManager(other._stateManager),
      SelectionState(other.SelectionState), AssignTrainState(other.AssignTrainState),
      EditTrainState(other.EditTrainState), _animations(other._animations) {}

// The base class has references of its own to remap, and _animations remaps what it holds itself.
void MegaJobPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    CVPopup::RemapReferences(map);
    map(_infoButton);
    map(_closeButton);
    map(_megaJobDetailCardBehaviour);
    map(_slotSelectionBehaviour);
    map(_assignSelectionBehaviour);
    map(_editSelectionBehaviour);
    map(_stateManager);
    _animations.RemapReferences(map);
}

// Null without a context, so callers either check the result or pass it through Require.
PresentationServices* MegaJobPopupBehaviour::Services() const {
    PresentationContext* context = Quarrowe::Common::Popups::Popup<PresentationContext>::Context();
    return context != nullptr ? &context->Services() : nullptr;
}

// Prepares the popup for one mega job. Without a record or a definition it returns before anything
// is registered and before the started event, and OnClosed likewise raises no cancel when there is
// no definition.
void MegaJobPopupBehaviour::Init() {
    PresentationServices& services = Require(Services());
    const MegaJobPopupParameters& parameters = Parameters();
    _megaJobData = parameters.LocomotiveMegaJobData;
    _definition = _megaJobData != nullptr
                      ? Require(services.Definitions).Find<::Definitions::LocomotiveMegaJobDefinition>(_megaJobData->DefinitionId.Id())
                      : nullptr;
    _trainWasDispatched = false;
    if (_megaJobData == nullptr) return;
    // A minimum power of 0 marks a record that is not filled in yet. The values are written into
    // the record behind the shared pointer, so its other holders see them too, and the next
    // opening with the same record skips this step if the definition's minimum isn't 0.
    if (_megaJobData->MinPower == 0) {
        // A mega job whose costs were never filled in takes them from its definition.
        if (_definition == nullptr) return;
        _megaJobData->FuelCostPerSlot = _definition->FuelCostPerSlot;
        _megaJobData->SpeedUpFuelCostPerSlot = _definition->SpeedUpFuelCostPerSlot;
        _megaJobData->DurabilityCost = _definition->DurabilityCost;
        _megaJobData->MinPower = _definition->MinPower;
    }
    if (_definition == nullptr) return;
    const auto onComplete =
        Engine::UIGraph::GraphController::Listener::Bind<&MegaJobPopupBehaviour::OnCompleteShowAnimation>(this);
    // Removing before adding keeps a repeated Init from leaving the listener in place twice.
    _animations.RemoveListener(EventNameCompleteShowAnimation, onComplete);
    _animations.AddListener(EventNameCompleteShowAnimation, onComplete);
    // The handlers go on before the sub-views are set up, so an event raised from here on finds
    // them in place.
    RegisterHandlers(true);

    const Engine::Ref<MegaJobPopupBehaviour> self(this);
    const auto back = [self] {
        if (MegaJobPopupBehaviour* popup = self.Get()) popup->OnSubViewBack();
    };
    if (auto* detail = _megaJobDetailCardBehaviour.Get()) detail->Init(_megaJobData, _definition->NameLocaKey, _definition->Distance);
    if (auto* slots = _slotSelectionBehaviour.Get()) slots->Init(_megaJobData);
    if (auto* assign = _assignSelectionBehaviour.Get()) assign->Init(_megaJobData, back);
    if (auto* edit = _editSelectionBehaviour.Get()) edit->Init(_megaJobData, back);
    // The slot view must be initialised first, because its assigned locomotives are the input of
    // this first estimate.
    if (auto* detail = _megaJobDetailCardBehaviour.Get(); detail != nullptr && _slotSelectionBehaviour)
        detail->Refresh(_slotSelectionBehaviour->GetAssignedLocomotives(), true);
    if (auto* close = _closeButton.Get()) {
        close->SetOnClickAction([self](bool isEnabled) {
            if (MegaJobPopupBehaviour* popup = self.Get()) popup->OnCloseClicked(isEnabled);
        });
    }
    // Announces the mega job with its rail point. OnClosed sends the matching cancel with the same
    // definition and rail point if no dispatch took place.
    TriggerEvent(Events::StartedMegaJobEvent{_definition, parameters.RailPoint.Get()});
    ShowSlotView();
}

// Puts all handlers on or takes them all off. The _registered flag makes a repeated call with the
// same value do nothing, so handlers are not doubled by a second Init nor removed twice. The two
// branches must list the same events with the same handlers; one missing from the second would
// stay registered after closing.
void MegaJobPopupBehaviour::RegisterHandlers(bool on) {
    if (on == _registered) return;
    _registered = on;
    using Quarrowe::Common::MakeHandler;
    const auto material = MakeHandler<&MegaJobPopupBehaviour::OnMaterialChanged>(this);
    const auto selection = MakeHandler<&MegaJobPopupBehaviour::OnStartedSelection>(this);
    const auto switching = MakeHandler<&MegaJobPopupBehaviour::OnStartedSwitching>(this);
    const auto selected = MakeHandler<&MegaJobPopupBehaviour::OnSelectedTrain>(this);
    const auto assigned = MakeHandler<&MegaJobPopupBehaviour::OnAssignedTrain>(this);
    const auto switched = MakeHandler<&MegaJobPopupBehaviour::OnSwitchTrain>(this);
    const auto removed = MakeHandler<&MegaJobPopupBehaviour::OnRemovedTrain>(this);
    const auto dispatch = MakeHandler<&MegaJobPopupBehaviour::OnDispatch>(this);
    if (on) {
        RegisterEvent<Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent>(material);
        RegisterEvent<Events::StartedSelectionForSlotEvent>(selection);
        RegisterEvent<Events::StartedSwitchingForSlotEvent>(switching);
        RegisterEvent<Events::SelectedTrainForSlotEvent>(selected);
        RegisterEvent<Events::AssignedTrainForSlotEvent>(assigned);
        RegisterEvent<Events::SwitchTrainInSlotEvent>(switched);
        RegisterEvent<Events::RemovedTrainFromSlotEvent>(removed);
        RegisterEvent<Events::DispatchMegaJobEvent>(dispatch);
    } else {
        UnregisterEvent<Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent>(material);
        UnregisterEvent<Events::StartedSelectionForSlotEvent>(selection);
        UnregisterEvent<Events::StartedSwitchingForSlotEvent>(switching);
        UnregisterEvent<Events::SelectedTrainForSlotEvent>(selected);
        UnregisterEvent<Events::AssignedTrainForSlotEvent>(assigned);
        UnregisterEvent<Events::SwitchTrainInSlotEvent>(switched);
        UnregisterEvent<Events::RemovedTrainFromSlotEvent>(removed);
        UnregisterEvent<Events::DispatchMegaJobEvent>(dispatch);
    }
}

// Plays the mega job's introduction if its definition names a speech group. A missing service or
// an empty speech list just skips the dialogue, and the popup stays usable.
void MegaJobPopupBehaviour::OnOpened() {
    CVPopup::OnOpened();
    if (_definition == nullptr || !_definition->SpeechGroupId().HasValue()) return;
    PresentationServices* services = Services();
    if (services == nullptr || services->Definitions == nullptr || services->NewPopups == nullptr) return;
    auto speech = ::Definitions::LocationSpeechDefinitionExtension::GetLocationSpeechDefinitions(
        *services->Definitions, _definition->SpeechGroupId());
    if (speech.empty()) return;
    services->NewPopups->Open(UI::Popups::DialoguePopupParameters(std::move(speech), {}, false, true));
}

// Switches the view and plays its animation. The close buttons go off before Play, so a completion
// reported during Play would still leave them on. Only OnCompleteShowAnimation turns them on
// again, so each animation event used here has to end in the completion event.
void MegaJobPopupBehaviour::ShowView(const std::string& state, const char* animationEvent) {
    _view = state;
    if (auto* manager = _stateManager.Get()) manager->ChangeStateTo(state);
    SetCloseButtonsInteractable(false);
    _animations.Play(animationEvent, false);
}

void MegaJobPopupBehaviour::ShowSlotView() { ShowView(SelectionState, ShowSlotSelection); }

void MegaJobPopupBehaviour::OnCompleteShowAnimation(const Engine::UIGraph::GraphDataPtr&) {
    SetCloseButtonsInteractable(true);
}

// Lists the locomotives that may go into the slot: they meet its train conditions, are not in
// taken, and have the durability the trip costs. The comparison lets an exact match through: at a
// cost of 20, a locomotive with 20 stays and one with 19 is dropped. A missing slot, service or
// record gives an empty list. The model's order is kept.
std::vector<MegaJobLocomotive> MegaJobPopupBehaviour::Candidates(const MegaJobSlotRow& slot,
                                                                 const std::vector<Ids::LocomotiveReferenceId>& taken) const {
    std::vector<MegaJobLocomotive> found;
    const PresentationServices* services = Services();
    if (slot == nullptr || services == nullptr || services->LocomotiveModel == nullptr || _megaJobData == nullptr)
        return found;
    for (const MegaJobLocomotive& locomotive : services->LocomotiveModel->GetLocomotivesToDispatch(&slot->TrainConditions())) {
        if (std::find(taken.begin(), taken.end(), locomotive.Reference) != taken.end()) continue;
        if (locomotive.Durability < _megaJobData->DurabilityCost) continue;
        found.push_back(locomotive);
    }
    return found;
}

void MegaJobPopupBehaviour::OnMaterialChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt) {
    // Other materials don't matter here, and a change in stock leaves the estimate as it was, so
    // testing the fuel again is enough.
    if (evt.MaterialId != Game::Model::Warehouse::MaterialIds::Fuel) return;
    if (auto* detail = _megaJobDetailCardBehaviour.Get()) detail->RefreshDispatchButton();
}

// Opens the assign view in two steps: it remembers the slot, then asks by event if there is room
// for a locomotive. The view changes only inside the callback, so nothing happens until a listener
// answers.
void MegaJobPopupBehaviour::OnStartedSelection(const Events::StartedSelectionForSlotEvent& evt) {
    PresentationContext* context = Quarrowe::Common::Popups::Popup<PresentationContext>::Context();
    // Stored before the question is sent, since the callback reads the slot from the popup and not
    // from the event.
    _selectedSlot = evt.SlotDefinition;
    if (_selectedSlot == nullptr) {
        UI::Popup::PopupActions::ShowFloatingText(context, "GUI228", FloatingTextSeconds);
        return;
    }
    Events::HasPlaceForLocomotiveEvent room;
    // The callback looks the popup up again through the Ref, so an answer that finds no popup is
    // dropped.
    room.HasPlaceCallback = [self = Engine::Ref<MegaJobPopupBehaviour>(this), context](bool hasPlace) {
        MegaJobPopupBehaviour* popup = self.Get();
        if (popup == nullptr) return;
        if (!hasPlace) {
            UI::Popup::PopupActions::ShowFloatingText(context, "GUI228", FloatingTextSeconds);
            return;
        }
        // Locomotives in any slot are left out, so that one locomotive can't be picked for two
        // slots.
        const std::vector<Ids::LocomotiveReferenceId> taken =
            popup->_slotSelectionBehaviour ? popup->_slotSelectionBehaviour->GetAssignedLocomotives()
                                           : std::vector<Ids::LocomotiveReferenceId>{};
        std::vector<MegaJobLocomotive> candidates = popup->Candidates(popup->_selectedSlot, taken);
        const PresentationServices* services = popup->Services();
        if (services != nullptr && services->GameModel != nullptr) {
            const auto& model = *services->GameModel;
            // Strongest first, by boosted power. The sort is stable, so equal ones keep the
            // model's order: powers 5, 8, 5 become 8, 5, 5 with the two fives in their former
            // order. Without a game model the list stays unsorted.
            std::stable_sort(candidates.begin(), candidates.end(), [&model](const MegaJobLocomotive& a, const MegaJobLocomotive& b) {
                return Game::Model::Locomotive::BoostedStats::GetStatPower(model, a) >
                       Game::Model::Locomotive::BoostedStats::GetStatPower(model, b);
            });
        }
        if (auto* assign = popup->_assignSelectionBehaviour.Get()) assign->RefreshLocomotiveCards(candidates);
        if (auto* detail = popup->_megaJobDetailCardBehaviour.Get()) detail->DisableDispatchButton();
        popup->ShowView(popup->AssignTrainState, ShowAssignSelection);
    };
    TriggerEvent(room);
}

// Opens the edit view for a slot that is already filled. No question about room is needed, as the
// new locomotive takes the place of the present one.
void MegaJobPopupBehaviour::OnStartedSwitching(const Events::StartedSwitchingForSlotEvent& evt) {
    _selectedSlot = evt.SlotDefinition;
    if (_selectedSlot == nullptr) {
        UI::Popup::PopupActions::ShowFloatingText(Quarrowe::Common::Popups::Popup<PresentationContext>::Context(), "GUI228",
                                                  FloatingTextSeconds);
        return;
    }
    std::vector<Ids::LocomotiveReferenceId> taken;
    if (_slotSelectionBehaviour) taken = _slotSelectionBehaviour->GetAssignedLocomotives();
    // The slot's own locomotive is taken off the list of used ones, so it appears among the
    // candidates and the view can show it as the current choice.
    taken.erase(std::remove(taken.begin(), taken.end(), evt.LocomotiveReferenceId), taken.end());
    if (auto* edit = _editSelectionBehaviour.Get()) edit->RefreshLocomotiveCards(Candidates(_selectedSlot, taken), evt.LocomotiveReferenceId);
    if (auto* detail = _megaJobDetailCardBehaviour.Get()) detail->DisableDispatchButton();
    ShowView(EditTrainState, ShowEditSelection);
}

// Previews a pick without changing the slots; only an assign event does that. The current view
// decides whether the pick is added to the assigned locomotives or replaces the one in the slot.
void MegaJobPopupBehaviour::OnSelectedTrain(const Events::SelectedTrainForSlotEvent& evt) {
    MegaJobDetailCardBehaviour* detail = _megaJobDetailCardBehaviour.Get();
    std::vector<Ids::LocomotiveReferenceId> assigned;
    if (_slotSelectionBehaviour) assigned = _slotSelectionBehaviour->GetAssignedLocomotives();
    if (_view == AssignTrainState) {
        if (auto* assign = _assignSelectionBehaviour.Get()) assign->SelectedLocomotive(evt.LocomotiveReference.Id());
        assigned.push_back(evt.LocomotiveReference);
        if (detail != nullptr) detail->Refresh(assigned, false);
    } else if (_view == EditTrainState) {
        if (auto* edit = _editSelectionBehaviour.Get()) edit->SelectedLocomotive(evt.LocomotiveReference);
        if (_slotSelectionBehaviour) {
            // Replaces the slot's locomotive in the local list only. With A and B assigned, A in
            // the selected slot and C picked, the estimate is made for B and C. Without this step
            // A would count as well and the power would be too high.
            if (const auto current = _slotSelectionBehaviour->GetLocomotiveInSlot(_selectedSlot))
                assigned.erase(std::remove(assigned.begin(), assigned.end(), *current), assigned.end());
        }
        assigned.push_back(evt.LocomotiveReference);
        if (detail != nullptr) detail->Refresh(assigned, false);
    }
}

// Confirms a pick. The slot comes from _selectedSlot, so a start of selection or switching must
// have set it before. The estimate runs after the slot is filled and with dispatch mode on, which
// can make the button available again.
void MegaJobPopupBehaviour::OnAssignedTrain(const Events::AssignedTrainForSlotEvent& evt) {
    if (auto* slots = _slotSelectionBehaviour.Get()) {
        slots->SetLocomotiveToSlot(evt.LocomotiveReference, _selectedSlot);
        if (auto* detail = _megaJobDetailCardBehaviour.Get()) detail->Refresh(slots->GetAssignedLocomotives(), true);
    }
    ShowSlotView();
}

// A switch is a removal followed by an assignment, both raised as events so that other listeners
// see them too. The order matters: OnRemovedTrain clears the selected slot, so running it last
// would throw the new locomotive out. An empty slot skips the removal.
void MegaJobPopupBehaviour::OnSwitchTrain(const Events::SwitchTrainInSlotEvent& evt) {
    if (_slotSelectionBehaviour) {
        if (const auto current = _slotSelectionBehaviour->GetLocomotiveInSlot(_selectedSlot))
            TriggerEvent(Events::RemovedTrainFromSlotEvent{*current});
    }
    TriggerEvent(Events::AssignedTrainForSlotEvent{evt.LocomotiveReference});
}

// Leaves _selectedSlot as it is, because OnSwitchTrain needs the same slot for the assignment that
// follows.
void MegaJobPopupBehaviour::OnRemovedTrain(const Events::RemovedTrainFromSlotEvent&) {
    if (auto* slots = _slotSelectionBehaviour.Get()) {
        slots->RemoveLocomotiveFromSlot(_selectedSlot);
        if (auto* detail = _megaJobDetailCardBehaviour.Get()) detail->Refresh(slots->GetAssignedLocomotives(), true);
    }
    ShowSlotView();
}

// Leaves the assign or edit view without a change. The estimate is made again from the real slots,
// which discards the figures of a previewed pick.
void MegaJobPopupBehaviour::OnSubViewBack() {
    if (auto* detail = _megaJobDetailCardBehaviour.Get(); detail != nullptr && _slotSelectionBehaviour)
        detail->Refresh(_slotSelectionBehaviour->GetAssignedLocomotives(), true);
    ShowSlotView();
}

void MegaJobPopupBehaviour::OnCloseClicked(bool isEnabled) {
    if (isEnabled) UI::Popup::PopupActions::CloseAll();
}

// Ignored while an animation plays, in line with the close buttons being off during that time.
// Otherwise it closes from whichever view is shown; it does not step back to the slots.
void MegaJobPopupBehaviour::OnBackButtonPressed() {
    if (_animations.ArePlaying()) return;
    UI::Popup::PopupActions::CloseAll();
}

// Builds the command from the filled slots and from the figures in the event, processes it and
// closes. With three slots of which two are filled, the input gets two entries.
void MegaJobPopupBehaviour::OnDispatch(const Events::DispatchMegaJobEvent& evt) {
    PresentationServices& services = Require(Services());
    Game::Model::MegaJob::LocomotiveMegaJobDispatchInput input;
    if (evt.MegaJobData != nullptr) input.LocomotiveMegaJobDefinitionId = evt.MegaJobData->DefinitionId;
    if (_slotSelectionBehaviour) {
        for (const auto& card : _slotSelectionBehaviour->GetSlots()) {
            // The check for an assigned locomotive must come before the dereference below, as an
            // empty slot has no reference to read.
            if (!card || !card->HasAssignedLocomotive() || card->SlotDefinition == nullptr) continue;
            const Ids::LocomotiveReferenceId reference = *card->GetLocomotiveReferenceId();
            input.Slots.push_back({card->SlotDefinition->Id(), reference.Id()});
            TriggerEvent(Game::Presentation::Trainyard::TrainyardCargoTrainEvents::LocomotiveUsedEvent{reference});
        }
    }
    input.TravelTime = evt.TravelTime;
    input.FuelCost = evt.FuelCost;
    input.DurabilityCost = evt.DurabilityCost;
    Require(services.CommandProcessor).Process(input);
    // Must be set before closing, because OnClosed would otherwise report the dispatched mega job
    // as cancelled.
    _trainWasDispatched = true;
    UI::Popup::PopupActions::CloseAll();
}

void MegaJobPopupBehaviour::OnClosed() {
    CVPopup::OnClosed();
    // Runs before the flag is reset at the end of this method, and while the popup's parameters
    // are still read for the rail point.
    if (!_trainWasDispatched && _definition != nullptr)
        TriggerEvent(Events::CancelledMegaJobEvent{_definition, Parameters().RailPoint.Get()});
    if (auto* slots = _slotSelectionBehaviour.Get()) slots->OnClose();
    if (auto* assign = _assignSelectionBehaviour.Get()) assign->OnClose();
    // Bound to the same method and object as in Init, so that it matches the listener added there.
    _animations.RemoveListener(EventNameCompleteShowAnimation,
                               Engine::UIGraph::GraphController::Listener::Bind<
                                   &MegaJobPopupBehaviour::OnCompleteShowAnimation>(this));
    RegisterHandlers(false);
    if (auto* close = _closeButton.Get()) close->RemoveAllListeners();
    // Clears what belonged to this opening, so a later one starts without a selected slot or a
    // view.
    _selectedSlot.reset();
    _view.clear();
    _trainWasDispatched = false;
}

} // namespace Game::Presentation::Popups
