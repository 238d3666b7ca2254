/*
 * Builds the train step of the automation popups and fills its cards. An Init overload of the
 * selection stores the host popup and the slot, subscribes to stat changes and refreshes; a
 * refresh has the host sort its available trains, filters them by the slot's conditions and makes
 * one card per accepted train. Both train kinds are first reduced to an AutomationTrainLook, so
 * the Show methods need not know which kind they draw. Clicks go back to the host through the
 * stored popup pointer, with the cargo popup tested first. Init has to run before clicks or stat
 * events can have an effect, and CleanUp takes the back listener and the subscriptions off again.
 */
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomatizationTrainSelectionBehaviour.h"

#include <utility>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/TrainConditionExtensions.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/TimeSpan.h"
#include "Scripts/Utils/SceneObjectExtensions.h"

namespace Game::Presentation::UI::Popups {

// Values copied out of the model and the definitions, so a card can be drawn without keeping
// pointers into either. Empty strings, 0 and false stand for a train or definition that was not
// found. The header only forward-declares this type, which is enough there because it is passed by
// reference.
struct AutomationTrainLook {
    std::string previewSpriteId;
    std::string statSpriteId;
    // Passenger capacity or boosted power, depending on the LookOf overload; statSpriteId names
    // the icon that goes with it.
    std::int32_t stat = 0;
    std::string nameLocaKey;
    bool canUpgrade = false;
};

namespace {

using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using Quarrowe::Common::MakeHandler;
using Quarrowe::Common::Utils::SceneObjectUtils;
using PassengerStatChanged = Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainStatChangedEvent;
using LocomotiveStatChanged = Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveStatChangedEvent;
using Game::Model::Job::TrainConditionExtensions;
namespace Actions = UI::Popup::PopupActions;
namespace Ids = Game::Model::Identifiers;

// The cast gives null both for a missing service and for one of another type, so callers need a
// single null test to cover context, service and type.
const Game::Model::PassengerTrain::PassengerTrainModel* PassengerTrains(PresentationContext* context) {
    return context != nullptr
               ? dynamic_cast<const Game::Model::PassengerTrain::PassengerTrainModel*>(
                     context->Services().PassengerTrainModel)
               : nullptr;
}

// Tolerates a missing image, context or asset manager, so callers can pass the result of
// Ref::Get() untested. The sprite id is not checked: an empty one from a missing definition is
// passed on as it is.
void LoadSprite(PresentationContext* context, Engine::Image* image, const std::string& spriteId) {
    if (image == nullptr || context == nullptr || !context->HasAssets()) return;
    context->Assets().LoadSprite(image, spriteId, false);
}

// Switches the whole scene object that carries the component, not the component alone. A null
// component is ignored.
void SetShown(Engine::Component* component, bool shown) {
    if (component != nullptr) component->SceneObject()->SetActive(shown);
}

// A passenger train: its capacity.
AutomationTrainLook LookOf(PresentationContext* context, const Ids::PassengerTrainReferenceId& reference) {
    // Each lookup below runs only if the ones it depends on succeeded, so a gap ends in default
    // values instead of a null access. For example, a train with capacity 40 whose definition is
    // missing gives an empty preview and name, but still stat 40 and the model's upgrade answer.
    const auto* trains = PassengerTrains(context);
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* train = trains != nullptr ? trains->FindPassengerTrain(reference) : nullptr;
    // The reference identifies the train in the model; the definition row is found by the
    // DefinitionId stored in the train's data.
    const auto definition = train != nullptr && definitions != nullptr
                                ? definitions->Find<::Definitions::PassengerTrainDefinition>(train->DefinitionId.Id())
                                : nullptr;
    // The values fill AutomationTrainLook by position. Several are strings, so swapping two of
    // them would still compile and put the wrong text or icon on the card. Reordering the struct's
    // fields means reordering both LookOf overloads.
    return {definition != nullptr ? definition->PreviewSpriteId() : std::string(),
            ::Definitions::UISpriteIds::AttributePassengerCapacityId.Id(),
            train != nullptr ? train->Stats.PassengerCapacity.Capacity : 0,
            definition != nullptr ? definition->NameLocaKey : std::string(),
            train != nullptr && trains->CanUpgradeLocomotive(reference)};
}

// A locomotive: its boosted power.
AutomationTrainLook LookOf(PresentationContext* context, const Ids::LocomotiveReferenceId& reference) {
    // Locomotives come from their own service without a cast. The game model is fetched as well
    // because the boosted power is computed from it together with the locomotive's data.
    const auto* locomotives = context != nullptr ? context->Services().LocomotiveModel : nullptr;
    const auto* gameModel = context != nullptr ? context->Services().GameModel : nullptr;
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* locomotive = locomotives != nullptr ? locomotives->GetLocomotiveData(reference) : nullptr;
    const auto definition = locomotive != nullptr && definitions != nullptr
                                ? definitions->Find<::Definitions::LocomotiveDefinition>(locomotive->DefinitionId.Id())
                                : nullptr;
    // A missing game model costs only the stat, which becomes 0; preview, name and upgrade mark
    // are still filled. The last value may use locomotives without a test of its own, since a
    // non-null locomotive can only have come from a non-null model.
    return {definition != nullptr ? definition->PreviewSpriteId() : std::string(),
            ::Definitions::UISpriteIds::AttributePowerId.Id(),
            locomotive != nullptr && gameModel != nullptr
                ? Game::Model::Locomotive::BoostedStats::GetStatPower(*gameModel, *locomotive)
                : 0,
            definition != nullptr ? definition->NameLocaKey : std::string(),
            locomotive != nullptr && locomotives->CanUpgradeLocomotive(reference)};
}

// The trains whose data find gives and whose definition the slot's conditions accept, in order.
template <class TSlotDefinition, class TTrainDefinition, class TId, class TFind>
std::vector<TId> Accepted(PresentationContext* context, const std::string& slotId, const std::vector<TId>& trains,
                          TFind find) {
    // Shared by both TrainsSlotAccepts overloads: the template arguments give the slot and train
    // definition types, and find supplies the lookup in the right model.
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto slot = definitions != nullptr ? definitions->Find<TSlotDefinition>(slotId) : nullptr;
    // An unknown slot accepts nothing, since there are no conditions to check the trains against.
    // Past this point definitions is known to be non-null as well, which is why the loop uses it
    // untested.
    if (slot == nullptr) return {};
    std::vector<TId> accepted;
    // For a list A, B, C where A meets the conditions, B has no data and C fails them, the result
    // is just A. Appending in loop order keeps the caller's sorting, which later decides the order
    // of the cards.
    for (const auto& reference : trains) {
        const auto* data = find(reference);
        if (data == nullptr) continue;
        const auto definition = definitions->Find<TTrainDefinition>(data->DefinitionId.Id());
        // The null test has to stay on the left, because the condition check dereferences the
        // definition.
        if (definition != nullptr && TrainConditionExtensions::IsTrainConditionValid(slot->TrainConditions(), *data, *definition))
            accepted.push_back(reference);
    }
    return accepted;
}

} // namespace

// Supplies the passenger types and lookup to Accepted. The lambda holds the bare model pointer,
// which is fine because Accepted uses it only during this call.
std::vector<Ids::PassengerTrainReferenceId> TrainsSlotAccepts(PresentationContext* context,
                                                              const Ids::PassengerAutomationLineSlotId& slotId,
                                                              const std::vector<Ids::PassengerTrainReferenceId>& trains) {
    const auto* model = PassengerTrains(context);
    if (model == nullptr) return {};
    return Accepted<::Definitions::PassengerAutomationLineSlotDefinition, ::Definitions::PassengerTrainDefinition>(
        context, slotId.Id(), trains, [model](const auto& reference) { return model->FindPassengerTrain(reference); });
}

// Cargo counterpart, chosen by the slot id type. It stops early without a locomotive model because
// the lambda calls the model without a test.
std::vector<Ids::LocomotiveReferenceId> TrainsSlotAccepts(PresentationContext* context,
                                                          const Ids::CargoAutomationLineSlotId& slotId,
                                                          const std::vector<Ids::LocomotiveReferenceId>& trains) {
    const auto* model = context != nullptr ? context->Services().LocomotiveModel : nullptr;
    if (model == nullptr) return {};
    return Accepted<::Definitions::CargoAutomationLineSlotDefinition, ::Definitions::LocomotiveDefinition>(
        context, slotId.Id(), trains, [model](const auto& reference) { return model->GetLocomotiveData(reference); });
}

// ---- locomotive card

void AutomatizationLocomotiveCardBehaviour::Init(const Ids::PassengerAutomationLineSlotId& slotId,
                                                 const Ids::PassengerTrainReferenceId& trainReferenceId,
                                                 bool isInTrainSelection, IAutomatizationPassengersLocationPopup* popup) {
    // OnClicked reads these members later, so they have to be stored and not just used for
    // drawing. The popup is borrowed, not owned, and must stay valid for as long as the card can
    // be clicked.
    _passengerAutomationLineSlotId = slotId;
    _passengerTrainReferenceId = trainReferenceId;
    _passengersLocationPopup = popup;
    _isInPassTrainSelection = isInTrainSelection;
    // The type of the reference picks the LookOf overload, so this card shows passenger capacity.
    Show(LookOf(Context(), trainReferenceId), isInTrainSelection);
}

void AutomatizationLocomotiveCardBehaviour::Init(const Ids::CargoAutomationLineSlotId& slotId,
                                                 const Ids::LocomotiveReferenceId& locomotiveReferenceId,
                                                 bool isInTrainSelection, IAutomatizationCargoLocationPopup* popup) {
    // Fills the cargo set of members and leaves the passenger set alone. Once the popup stored
    // here is non-null, OnClicked takes the cargo branch, because it tests that pointer first.
    _cargoAutomationLineSlotId = slotId;
    _cargoLocomotiveReferenceId = locomotiveReferenceId;
    _cargoLocationPopup = popup;
    _isInCargoTrainSelection = isInTrainSelection;
    Show(LookOf(Context(), locomotiveReferenceId), isInTrainSelection);
}

// Common second half of both Init overloads. Scene references are tested one by one, so a card
// that lacks one element still gets the others.
void AutomatizationLocomotiveCardBehaviour::Show(const AutomationTrainLook& look, bool isInTrainSelection) {
    PresentationContext* context = Context();
    // True picks the state named by _selectState ("Select" by default) for a card on offer, false
    // the one named by _deleteState ("Delete") for a card that already stands in a slot.
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(isInTrainSelection ? _selectState : _deleteState);
    LoadSprite(context, _locomotiveImage.Get(), look.previewSpriteId);
    if (auto* main = _mainStat.Get()) {
        LoadSprite(context, main->Image.Get(), look.statSpriteId);
        if (auto* text = main->Text.Get()) text->SetText(::Utils::NumberExtensions::ToCV3Format(look.stat));
    }
    if (auto* name = _trainName.Get()) name->SetText(Actions::Translate(context, look.nameLocaKey));
    // The automation image and the price are switched off in both modes; of the optional images
    // only the upgrade mark depends on the train.
    SetShown(_automationImage.Get(), false);
    SetShown(_price.Get(), false);
    SetShown(_upgradeAvailableImage.Get(), look.canUpgrade);
    // Runs after the SetShown calls, so the layout works with the final visibility of the images.
    if (auto* layout = _cardCoreInfoImagesLayout.Get()) layout->Align();
    // The listener captures a Ref and resolves it at click time, so a click that arrives once the
    // card is gone does nothing instead of using a dead pointer.
    const Engine::Ref<AutomatizationLocomotiveCardBehaviour> self(this);
    SceneObjectUtils::SetOnClickListener(_button, System::Delegate<void()>::FromCallable(this, [self] {
                                             if (auto* card = self.Get()) card->OnClicked();
                                         }));
}

// Reports the click to whichever host popup Init stored and changes nothing on the card itself.
// For example, a cargo card made with isInTrainSelection false calls SelectSlot with its cargo
// slot id. A card without a popup ignores the click.
void AutomatizationLocomotiveCardBehaviour::OnClicked() {
    if (_cargoLocationPopup != nullptr) {
        // In the selection the host needs both the slot and the train to put into it; on a filled
        // slot the slot id alone is passed.
        if (_isInCargoTrainSelection) {
            _cargoLocationPopup->SelectTrainIntoSlot(_cargoAutomationLineSlotId, _cargoLocomotiveReferenceId);
        } else {
            _cargoLocationPopup->SelectSlot(_cargoAutomationLineSlotId);
        }
    } else if (_passengersLocationPopup != nullptr) {
        if (_isInPassTrainSelection) {
            _passengersLocationPopup->SelectTrainIntoSlot(_passengerAutomationLineSlotId, _passengerTrainReferenceId);
        } else {
            _passengersLocationPopup->SelectSlot(_passengerAutomationLineSlotId);
        }
    }
}

// Counterpart of the SetOnClickListener call in Show.
void AutomatizationLocomotiveCardBehaviour::OnDestroy() { SceneObjectUtils::RemoveOnClickListener(_button); }

// ---- maintenance card

void AutomatizationLocomotiveMaintenanceCardBehaviour::Init(const Ids::PassengerTrainReferenceId& trainReferenceId) {
    // Stored before scheduling, because UpdatePassengerTimeLeft finds its train through this
    // member.
    _passengerTrainReferenceId = trainReferenceId;
    PresentationContext* context = Context();
    Show(LookOf(context, trainReferenceId));
    // Without a scheduler the card is still drawn, but its time text is not kept up to date.
    // OnDestroy makes the same test before it unschedules.
    if (context != nullptr && context->Scheduler() != nullptr)
        Schedule(Update::Bind<&AutomatizationLocomotiveMaintenanceCardBehaviour::UpdatePassengerTimeLeft>(this), 0.0, 1.0);
}

void AutomatizationLocomotiveMaintenanceCardBehaviour::Init(const Ids::LocomotiveReferenceId& locomotiveReferenceId) {
    // Only the locomotive reference is set here; the passenger one keeps its previous value, which
    // on a fresh card is the default. The cargo updater is scheduled to match.
    _cargoLocomotiveReferenceId = locomotiveReferenceId;
    PresentationContext* context = Context();
    Show(LookOf(context, locomotiveReferenceId));
    if (context != nullptr && context->Scheduler() != nullptr)
        Schedule(Update::Bind<&AutomatizationLocomotiveMaintenanceCardBehaviour::UpdateCargoTimeLeft>(this), 0.0, 1.0);
}

// Draws the parts that do not change with time; the remaining time is left to the scheduled
// updaters. The _durability element receives the look's main stat, so capacity for a passenger
// train and boosted power for a locomotive.
void AutomatizationLocomotiveMaintenanceCardBehaviour::Show(const AutomationTrainLook& look) {
    PresentationContext* context = Context();
    LoadSprite(context, _trainImage.Get(), look.previewSpriteId);
    if (auto* durability = _durability.Get()) {
        LoadSprite(context, durability->Image.Get(), look.statSpriteId);
        if (auto* text = durability->Text.Get()) text->SetText(::Utils::NumberExtensions::ToCV3Format(look.stat));
    }
    if (auto* name = _trainName.Get()) name->SetText(Actions::Translate(context, look.nameLocaKey));
    if (auto* fix = _fixButton.Get()) {
        // As on the selection card, the listener goes through a Ref, so it checks that the card
        // still exists before calling it.
        const Engine::Ref<AutomatizationLocomotiveMaintenanceCardBehaviour> self(this);
        SceneObjectUtils::SetOnClickListener(fix->Button, System::Delegate<void()>::FromCallable(this, [self] {
                                                 if (auto* card = self.Get()) card->OnFixClicked();
                                             }));
    }
}

void AutomatizationLocomotiveMaintenanceCardBehaviour::UpdatePassengerTimeLeft() {
    const auto* trains = PassengerTrains(Context());
    auto* text = _timeLeftText.Get();
    // Tested on every run, since the train can leave the model between two updates. In that case
    // the text simply stays as it was.
    if (trains == nullptr || text == nullptr || trains->FindPassengerTrain(_passengerTrainReferenceId) == nullptr) return;
    // Negative once the train is full.
    const std::int32_t seconds = trains->GetTimeToFullyRegenerateDurability(_passengerTrainReferenceId);
    // Zero still counts as time to show: 90 and 0 keep the text visible and rewrite it, while -1
    // hides it and leaves the old string in place. A later non-negative value makes it visible
    // again.
    text->SceneObject()->SetActive(seconds >= 0);
    if (seconds >= 0) text->SetText(::Utils::TimeSpanUtils::ToAutoFormattedString(System::TimeSpan::FromSeconds(seconds)));
}

void AutomatizationLocomotiveMaintenanceCardBehaviour::UpdateCargoTimeLeft() {
    PresentationContext* context = Context();
    const auto* locomotives = context != nullptr ? context->Services().LocomotiveModel : nullptr;
    auto* text = _timeLeftText.Get();
    // The locomotive is looked up first, so the regeneration time is asked only for one the model
    // knows.
    if (locomotives == nullptr || text == nullptr || locomotives->GetLocomotiveData(_cargoLocomotiveReferenceId) == nullptr)
        return;
    const std::int32_t seconds = locomotives->GetTimeToFullyRegenerateDurability(_cargoLocomotiveReferenceId);
    text->SetText(::Utils::TimeSpanUtils::ToAutoFormattedString(System::TimeSpan::FromSeconds(seconds)));
}

// Opens the durability popup for this card's train. Without a popup manager the click has no
// effect.
void AutomatizationLocomotiveMaintenanceCardBehaviour::OnFixClicked() {
    PresentationContext* context = Context();
    auto* popups = context != nullptr ? context->Services().NewPopups : nullptr;
    if (popups == nullptr) return;
    ::Game::Presentation::Popups::DurabilityConsumablesPopupParameters parameters;
    // Both references are passed without asking for the mode. The one Init stored identifies the
    // train; on a card set up once, the other is still default-constructed.
    parameters.LocomotiveReferenceId = _cargoLocomotiveReferenceId;
    parameters.PassengerTrainReferenceId = _passengerTrainReferenceId;
    // The parameters are handed over by move and must not be read after this call.
    popups->Open(std::move(parameters));
}

// Undoes what Init and Show set up: first the button listener, then the scheduled updates. The
// listener is removed even when there is no scheduler, so that part has to stay above the early
// return.
void AutomatizationLocomotiveMaintenanceCardBehaviour::OnDestroy() {
    if (auto* fix = _fixButton.Get()) SceneObjectUtils::RemoveOnClickListener(fix->Button);
    if (Context() == nullptr || Context()->Scheduler() == nullptr) return;
    // Both updaters are taken off because the card keeps no record of which Init ran. One left
    // scheduled would be bound to a card that no longer exists.
    Unschedule(Update::Bind<&AutomatizationLocomotiveMaintenanceCardBehaviour::UpdatePassengerTimeLeft>(this));
    Unschedule(Update::Bind<&AutomatizationLocomotiveMaintenanceCardBehaviour::UpdateCargoTimeLeft>(this));
}

// ---- train selection

void AutomatizationTrainSelectionBehaviour::Init(const Ids::PassengerAutomationLineId& lineId,
                                                 const Ids::PassengerAutomationLineSlotId& slotId,
                                                 IAutomatizationPassengersLocationPopup* popup) {
    // Setting one popup and clearing the other keeps a single mode active. If a cargo popup from
    // an earlier Init stayed here, the back button would still go to it, since it tests cargo
    // first.
    _passengersLocationPopup = popup;
    _cargoLocationPopup = nullptr;
    _passengerLineDefinition = lineId;
    _passengerLineSlotDefinition = slotId;
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    // A missing line does not stop the setup: the header then gets the translation of an empty
    // key, and the cards are built regardless.
    const auto line = definitions != nullptr
                          ? definitions->Find<::Definitions::PassengerAutomationLineDefinition>(lineId.Id())
                          : nullptr;
    if (auto* header = _locationNameHeaderText.Get())
        header->SetText(Actions::Translate(context, line != nullptr ? line->NameLocaKey : std::string()));
    BindBackButton();
    // Init may run again for another slot. The flag keeps that from registering the handler a
    // second time until UnregisterStatEvents clears it.
    if (!_passengerSubscribed) {
        _passengerSubscribed = true;
        RegisterEvent<PassengerStatChanged>(
            MakeHandler<&AutomatizationTrainSelectionBehaviour::OnPassengerTrainStatChanged>(this));
    }
    // Has to come last, because it reads the popup and the slot stored above.
    RefreshPassengerCards();
}

void AutomatizationTrainSelectionBehaviour::Init(const Ids::CargoAutomationLineId& lineId,
                                                 const Ids::CargoAutomationLineSlotId& slotId,
                                                 IAutomatizationCargoLocationPopup* popup) {
    // The reverse switch to the passenger Init. A passenger subscription from an earlier Init
    // stays registered, but its events do nothing now, because RefreshPassengerCards returns when
    // its popup is null.
    _cargoLocationPopup = popup;
    _passengersLocationPopup = nullptr;
    _cargoLineDefinition = lineId;
    _cargoLineSlotDefinition = slotId;
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto line =
        definitions != nullptr ? definitions->Find<::Definitions::CargoAutomationLineDefinition>(lineId.Id()) : nullptr;
    if (auto* header = _locationNameHeaderText.Get())
        header->SetText(Actions::Translate(context, line != nullptr ? line->NameLocaKey : std::string()));
    BindBackButton();
    // Separate from the passenger flag, since an object that has been through both modes holds
    // both subscriptions.
    if (!_cargoSubscribed) {
        _cargoSubscribed = true;
        RegisterEvent<LocomotiveStatChanged>(MakeHandler<&AutomatizationTrainSelectionBehaviour::OnLocomotiveStatChanged>(this));
    }
    RefreshCargoCards();
}

// Called by both Init overloads. The listener does not capture a popup but reads the current
// pointers when clicked, so it follows a later change of mode.
void AutomatizationTrainSelectionBehaviour::BindBackButton() {
    auto* back = _backButton.Get();
    if (back == nullptr) return;
    const Engine::Ref<AutomatizationTrainSelectionBehaviour> self(this);
    SceneObjectUtils::SetOnClickListener(back->Button, System::Delegate<void()>::FromCallable(this, [self] {
                                             auto* selection = self.Get();
                                             if (selection == nullptr) return;
                                             if (selection->_cargoLocationPopup != nullptr)
                                                 selection->_cargoLocationPopup->BackToLocationDetails();
                                             else if (selection->_passengersLocationPopup != nullptr)
                                                 selection->_passengersLocationPopup->BackToLocationDetails();
                                         }));
}

// Empties the step before a rebuild and hides the maintenance holder along with it.
void AutomatizationTrainSelectionBehaviour::ClearCards() {
    ::Utils::SceneObjectExtensions::HideAndDestroyChildren(_cardsParent.Get());
    ::Utils::SceneObjectExtensions::HideAndDestroyChildren(_maintenanceCardsParent.Get());
    // Dropped at once rather than left to expire: destroyed cards live until the end of the frame,
    // so Cards() would otherwise return old and new ones together.
    _cards.clear();
    if (auto* holder = _maintenanceTrainsHolder.Get()) holder->SceneObject()->SetActive(false);
}

void AutomatizationTrainSelectionBehaviour::RefreshPassengerCards() {
    // Makes a passenger stat event harmless to the list while the step is in cargo mode.
    if (_passengersLocationPopup == nullptr) return;
    // Sorting comes before filtering because the filter keeps the order it is given, and the cards
    // are created in that order.
    _passengersLocationPopup->SortAvailablePassengerTrains();
    // The result is a vector of its own, so the loop that creates the cards does not walk the
    // host's list.
    const auto accepted =
        TrainsSlotAccepts(Context(), _passengerLineSlotDefinition, _passengersLocationPopup->GetAvailablePassengerTrains());
    ClearCards();
    // AddCard returns a blank clone, so Init follows at once. The true marks it as a card on
    // offer, whose click puts this train into the slot.
    for (const auto& reference : accepted) AddCard()->Init(_passengerLineSlotDefinition, reference, true, _passengersLocationPopup);
    AlignLists();
}

void AutomatizationTrainSelectionBehaviour::RefreshCargoCards() {
    // Cargo twin of the passenger refresh: the null test ignores locomotive events in passenger
    // mode, and the order is again sort, filter, clear, create.
    if (_cargoLocationPopup == nullptr) return;
    _cargoLocationPopup->SortAvailableLocomotives();
    const auto accepted = TrainsSlotAccepts(Context(), _cargoLineSlotDefinition, _cargoLocationPopup->GetAvailableLocomotives());
    ClearCards();
    for (const auto& reference : accepted) AddCard()->Init(_cargoLineSlotDefinition, reference, true, _cargoLocationPopup);
    AlignLists();
}

// Clones the template under the cards parent. Both must be assigned, as the clone is used without
// a null test.
AutomatizationLocomotiveCardBehaviour* AutomatizationTrainSelectionBehaviour::AddCard() {
    auto* card = Engine::Instantiate(_locomotiveCardTemplate, _cardsParent);
    // Switched on explicitly, so the card shows even if the template itself is kept inactive.
    card->SceneObject()->SetActive(true);
    _cards.emplace_back(card);
    return card;
}

// Called once after the whole list is built, not per card.
void AutomatizationTrainSelectionBehaviour::AlignLists() {
    if (auto* layout = _suitableTrainsLayout.Get()) layout->LateAlign();
    if (auto* layout = _maintenanceTrainsLayout.Get()) layout->LateAlign();
}

// Skips references whose card is gone. The returned pointers are not owned, and the next refresh
// destroys the cards behind them, so they should not be kept.
std::vector<AutomatizationLocomotiveCardBehaviour*> AutomatizationTrainSelectionBehaviour::Cards() const {
    std::vector<AutomatizationLocomotiveCardBehaviour*> cards;
    for (const auto& card : _cards) {
        if (card.Get() != nullptr) cards.push_back(card.Get());
    }
    return cards;
}

// The event's content is not looked at: a change to any train may alter the sorting or which
// trains meet the conditions, so the whole list is rebuilt. Card pointers taken before are
// outdated afterwards.
void AutomatizationTrainSelectionBehaviour::OnPassengerTrainStatChanged(const PassengerStatChanged&) {
    RefreshPassengerCards();
}

void AutomatizationTrainSelectionBehaviour::OnLocomotiveStatChanged(const LocomotiveStatChanged&) { RefreshCargoCards(); }

// Clearing the flags lets a later Init subscribe again and makes a second call do nothing. The
// handlers name the same methods and object as those registered in Init.
void AutomatizationTrainSelectionBehaviour::UnregisterStatEvents() {
    if (_passengerSubscribed) {
        _passengerSubscribed = false;
        UnregisterEvent<PassengerStatChanged>(
            MakeHandler<&AutomatizationTrainSelectionBehaviour::OnPassengerTrainStatChanged>(this));
    }
    if (_cargoSubscribed) {
        _cargoSubscribed = false;
        UnregisterEvent<LocomotiveStatChanged>(
            MakeHandler<&AutomatizationTrainSelectionBehaviour::OnLocomotiveStatChanged>(this));
    }
}

// Leaves the cards and the stored popup in place; only the back listener and the stat
// subscriptions go. Another Init sets both up again.
void AutomatizationTrainSelectionBehaviour::CleanUp() {
    if (auto* back = _backButton.Get()) SceneObjectUtils::RemoveOnClickListener(back->Button);
    UnregisterStatEvents();
}

} // namespace Game::Presentation::UI::Popups
