/*
 * Decides, when a train event arrives, whether a waiting tutorial step may start. The base class
 * calls a kind's Register, which takes its parameters in order and then binds the handlers. A
 * handler gets the train's definition id from the event or by a lookup in the rolling-stock
 * models, compares it with the parameter and calls Trigger, where enablement, condition, count and
 * delay are settled. A missing or empty parameter lets any train through under MatchesOptional and
 * none under MatchesRequired. The lookup helpers return null when context, model or train is
 * absent, and the event is then dropped.
 */
#include "Scripts/Game/Presentation/Tutorial/Triggers/TutorialTrainTriggers.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/PassengerTrain/IPassengerTrainModel.h"
#include "Scripts/Game/Model/RegularContentOffer/Definitions/RegularContentOfferDefinition.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"

namespace Game::Presentation::Tutorial {

namespace {

// The name under which a condition finds the durability; changing it would leave conditions
// written with the old name without their value.
constexpr const char* CurrentTrainDurability = "current_train_durability";

// Looks the model up afresh on each call, so no pointer outlives a change of context; null before
// a context or its game model exists.
const Game::Model::Locomotive::ILocomotiveModel* Locomotives() {
    PresentationContext* context = PresentationContextNonComponent::Context();
    return context != nullptr && context->GameModel() != nullptr
               ? context->GetModel<Game::Model::Locomotive::ILocomotiveModel>()
               : nullptr;
}

const Game::Model::PassengerTrain::IPassengerTrainModel* PassengerTrains() {
    PresentationContext* context = PresentationContextNonComponent::Context();
    return context != nullptr && context->GameModel() != nullptr
               ? context->GetModel<Game::Model::PassengerTrain::IPassengerTrainModel>()
               : nullptr;
}

// A missing model and an unknown locomotive both come back as null, so callers need one check for
// the two cases.
const Game::Model::Locomotive::LocomotiveData* FindLocomotive(
    const Game::Model::Identifiers::LocomotiveReferenceId& reference) {
    const auto* locomotives = Locomotives();
    return locomotives != nullptr ? locomotives->GetLocomotiveData(reference) : nullptr;
}

// Walks the list until the reference matches, so the cost grows with the number of passenger
// trains. The callers here read the result within the event call and do not keep it.
const Game::Model::PassengerTrain::PassengerTrainSessionData::PassengerTrainData* FindPassengerTrain(
    const Game::Model::Identifiers::PassengerTrainReferenceId& reference) {
    const auto* trains = PassengerTrains();
    if (trains == nullptr) return nullptr;
    for (const auto& train : trains->GetPassengerTrains()) {
        if (train.Reference == reference) return &train;
    }
    return nullptr;
}

// An id without a value becomes empty text. That matches no non-empty parameter, so such a train
// passes only where MatchesOptional has nothing to compare with.
template <class Id>
std::string Text(const Id& id) {
    return id.HasValue() ? id.ToString() : std::string();
}

// The live record of a trainyard train's locomotive; none for a train without one.
const Game::Model::Locomotive::LocomotiveData* LocomotiveOf(const Trainyard::TrainyardTrain* train) {
    // Takes just the reference from the trainyard's data and reads the rest from the model, so
    // definition id and durability are the model's current ones.
    if (train == nullptr) return nullptr;
    const auto* given = train->LocomotiveData();
    return given != nullptr ? FindLocomotive(given->Reference) : nullptr;
}

} // namespace

// Locomotive data takes precedence: when it is there but the model does not know the locomotive,
// the result is none and the passenger data is not tried. A known train whose definition id has no
// value gives empty text, not none; MatchesRequired then rejects it.
std::optional<std::string> TrainyardTrainDefinitionId(const Trainyard::TrainyardTrain* train) {
    if (train == nullptr) return std::nullopt;
    if (train->LocomotiveData() != nullptr) {
        const auto* locomotive = LocomotiveOf(train);
        if (locomotive == nullptr) return std::nullopt;
        return Text(locomotive->DefinitionId);
    }
    // The reference is tested first because passenger data can be there without one, and then
    // there is nothing to look up.
    if (const auto* passenger = train->PassengerTrainData(); passenger != nullptr && passenger->Reference.HasValue()) {
        const auto* found = FindPassengerTrain(passenger->Reference);
        if (found == nullptr) return std::nullopt;
        return Text(found->DefinitionId);
    }
    return std::nullopt;
}

// The parameter order is fixed: definition id, then threshold. With "loco_a" and "30", _id is
// "loco_a" and _value is 30; a missing threshold reads as 0. Both are read before listening
// starts, so a malformed number throws before a handler is bound.
void DurabilityBelowTutorialTrigger::Register() {
    _id = GetNextString();
    _value = GetNextInt();
    Listen<&DurabilityBelowTutorialTrigger::On0>();
    Listen<&DurabilityBelowTutorialTrigger::On1>();
}

// The event names the locomotive, but the durability comes from the model. The handler does not
// ask which stat changed, so a change of another stat also fires while the durability is below the
// threshold.
void DurabilityBelowTutorialTrigger::On0(
    const Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveStatChangedEvent& evt) {
    if (const auto* locomotive = FindLocomotive(evt.LocomotiveReferenceId)) {
        Check(Text(locomotive->DefinitionId), locomotive->Durability);
    }
}

// The passenger counterpart of On0, ending in the same Check, so one id parameter and one
// threshold serve both sorts of train.
void DurabilityBelowTutorialTrigger::On1(
    const Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainStatChangedEvent& evt) {
    if (const auto* train = FindPassengerTrain(evt.PassengerTrainReferenceId)) {
        Check(Text(train->DefinitionId), train->Durability);
    }
}

// The comparison is strict: with a threshold of 30, a durability of 29 passes and 30 does not.
// Without an id parameter nothing passes.
void DurabilityBelowTutorialTrigger::Check(const std::string& definitionId, std::int32_t durability) {
    if (durability < _value && MatchesRequired(_id, definitionId)) Trigger();
}

void DurabilityConsumableUsedTutorialTrigger::Register() {
    _locomotiveId = GetNextString();
    Listen<&DurabilityConsumableUsedTutorialTrigger::On0>();
    Listen<&DurabilityConsumableUsedTutorialTrigger::On1>();
}

// The event carries the definition to compare, so no model lookup is needed and an unknown train
// cannot cause a miss here.
void DurabilityConsumableUsedTutorialTrigger::On0(
    const Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveDurabilityRestoredWithConsumableEvent& evt) {
    if (MatchesOptional(_locomotiveId, Text(evt.LocomotiveId))) Trigger();
}

// Compares the passenger train's definition id with the same parameter, whatever the field's name
// suggests; an empty parameter accepts both sorts of train.
void DurabilityConsumableUsedTutorialTrigger::On1(
    const Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainDurabilityRestoredWithConsumableEvent&
        evt) {
    if (MatchesOptional(_locomotiveId, Text(evt.PassengerTrainDefinitionId))) Trigger();
}

void DepotLocomotiveDetailTutorialTrigger::Register() {
    _locomotiveId = GetNextString();
    Listen<&DepotLocomotiveDetailTutorialTrigger::On0>();
}

// The event comes as a shared pointer, and a null one is ignored before its id is read.
void DepotLocomotiveDetailTutorialTrigger::On0(
    const std::shared_ptr<Game::Presentation::UI::Popups::LocomotiveDetailEvents::LocomotiveDetailLoaded>& evt) {
    if (evt != nullptr && MatchesOptional(_locomotiveId, evt->LocomotiveId)) Trigger();
}

void DispatchTrainLocomotiveSelectedTutorialTrigger::Register() {
    _id = GetNextString();
    Listen<&DispatchTrainLocomotiveSelectedTutorialTrigger::On0>();
}

void DispatchTrainLocomotiveSelectedTutorialTrigger::On0(
    const Game::Presentation::Train::TrainEvents::DispatchTrainLocomotiveSelectedEvent& evt) {
    if (MatchesOptional(_id, evt.LocomotiveId)) Trigger();
}

void LocomotiveCinematicClaimedTutorialTrigger::Register() {
    _locomotiveId = GetNextString();
    Listen<&LocomotiveCinematicClaimedTutorialTrigger::On0>();
}

void LocomotiveCinematicClaimedTutorialTrigger::On0(
    const std::shared_ptr<Game::Presentation::Trainyard::DepotEvents::TrainCollectedAfterCinematicEvent>& evt) {
    if (MatchesOptional(_locomotiveId, evt->LocomotiveDefinition)) Trigger();
}

void LocomotiveUpgradedTutorialTrigger::Register() {
    _id = GetNextString();
    Listen<&LocomotiveUpgradedTutorialTrigger::On0>();
}

// The flag picks which of the two ids is compared. For a passenger train the locomotive id is
// ignored, so a parameter naming a locomotive does not match it.
void LocomotiveUpgradedTutorialTrigger::On0(const Game::Presentation::Train::TrainEvents::TrainStatUpgradedEvent& evt) {
    if (MatchesOptional(_id, evt.IsPassengerTrain ? evt.PassengerTrainId : evt.LocomotiveId)) Trigger();
}

// Takes no parameters: any such card counts, subject to the checks inside Trigger.
void TrainInMaintenanceTutorialTrigger::Register() { Listen<&TrainInMaintenanceTutorialTrigger::On0>(); }

void TrainInMaintenanceTutorialTrigger::On0(const Game::Presentation::Train::TrainEvents::MaintenanceTrainCardShownEvent&) {
    Trigger();
}

void TrainArrivedAtUnloadPointTutorialTrigger::Register() {
    _id = GetNextString();
    Listen<&TrainArrivedAtUnloadPointTutorialTrigger::On0>();
}

// The id is required here, unlike in the dispatch and unload kinds: a step without one does not
// fire on arrival. Locomotives and passenger trains both qualify through the shared lookup.
void TrainArrivedAtUnloadPointTutorialTrigger::On0(
    const Game::Presentation::Trainyard::TrainyardCargoTrainEvents::TrainArrivedAtUnloadPointEvent& evt) {
    const std::optional<std::string> definitionId = TrainyardTrainDefinitionId(evt.Train);
    if (definitionId && MatchesRequired(_id, *definitionId)) Trigger();
}

void TrainSpawnedAtStationTutorialTrigger::Register() {
    _id = GetNextString();
    Listen<&TrainSpawnedAtStationTutorialTrigger::On0>();
}

// Same rule as for arrival: none from the lookup, or a missing id parameter, means no run.
void TrainSpawnedAtStationTutorialTrigger::On0(
    const Game::Presentation::Trainyard::TrainyardCargoTrainEvents::TrainSpawnedAtStationEvent& evt) {
    const std::optional<std::string> definitionId = TrainyardTrainDefinitionId(evt.Train);
    if (definitionId && MatchesRequired(_id, *definitionId)) Trigger();
}

void TrainDisassembledTutorialTrigger::Register() {
    _id = GetNextString();
    Listen<&TrainDisassembledTutorialTrigger::On0>();
}

void TrainDisassembledTutorialTrigger::On0(
    const Game::Model::Locomotive::LocomotiveModelEvents::CargoTrainDisassembleEvent& evt) {
    const auto* locomotive = FindLocomotive(evt.LocomotiveReferenceId);
    // The match comes before the parameter is set, so a train the step does not ask for leaves the
    // condition's durability untouched.
    if (locomotive == nullptr || !MatchesOptional(_id, Text(locomotive->DefinitionId))) return;
    // Must come before Trigger, which evaluates the condition at once. Condition is null when the
    // definition has no condition text. The braces make the compiler refuse a narrowing conversion
    // to the 32-bit type.
    if (Condition) Condition->AddParameter(CurrentTrainDurability, std::int32_t{locomotive->Durability});
    Trigger();
}

void TrainDispatchedTutorialTrigger::Register() {
    _id = GetNextString();
    Listen<&TrainDispatchedTutorialTrigger::On0>();
    Listen<&TrainDispatchedTutorialTrigger::On1>();
}

void TrainDispatchedTutorialTrigger::On0(const Game::Model::Locomotive::LocomotiveModelEvents::TrainAssembleEvent& evt) {
    const auto* locomotive = FindLocomotive(evt.LocomotiveReferenceId);
    if (locomotive != nullptr && MatchesOptional(_id, Text(locomotive->DefinitionId))) Trigger();
}

// A step with no id parameter fires for passenger trains as well as cargo ones, since both
// handlers share the field.
void TrainDispatchedTutorialTrigger::On1(
    const Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainAssembleEvent& evt) {
    const auto* train = FindPassengerTrain(evt.PassengerTrainReferenceId);
    if (train != nullptr && MatchesOptional(_id, Text(train->DefinitionId))) Trigger();
}

void TrainUnloadCompletedTutorialTrigger::Register() {
    _id = GetNextString();
    Listen<&TrainUnloadCompletedTutorialTrigger::On0>();
}

// Resolves locomotives only: a passenger train gives null here and is ignored, even when the id
// parameter is empty.
void TrainUnloadCompletedTutorialTrigger::On0(const Game::Presentation::Train::TrainEvents::TrainUnloadCompletedEvent& evt) {
    const auto* locomotive = LocomotiveOf(evt.Train);
    if (locomotive == nullptr || !MatchesOptional(_id, Text(locomotive->DefinitionId))) return;
    // The durability is handed over before Trigger for the same reason as on disassembly: the
    // condition is evaluated inside that call.
    if (Condition) Condition->AddParameter(CurrentTrainDurability, std::int32_t{locomotive->Durability});
    Trigger();
}

void TrainUnloadStartedTutorialTrigger::Register() {
    _id = GetNextString();
    Listen<&TrainUnloadStartedTutorialTrigger::On0>();
}

// Follows the same locomotive lookup as completion, but passes no durability, so a condition on
// this kind cannot count on that value.
void TrainUnloadStartedTutorialTrigger::On0(const Game::Presentation::Train::TrainEvents::TrainUnloadStartedEvent& evt) {
    const auto* locomotive = LocomotiveOf(evt.Train);
    if (locomotive != nullptr && MatchesOptional(_id, Text(locomotive->DefinitionId))) Trigger();
}

void WagonBoughtTutorialTrigger::Register() { Listen<&WagonBoughtTutorialTrigger::On0>(); }

void WagonBoughtTutorialTrigger::On0(
    const Game::Model::RegularContentOffer::RegularContentOfferEvents::RegularContentOfferChangedEvent& evt) {
    PresentationContext* context = Context();
    auto* definitions =
        context != nullptr && context->GameModel() != nullptr ? context->GameModel()->Definitions() : nullptr;
    // The offer id is tested before Id() is read; without definitions the offer's type cannot be
    // known, so the event is dropped.
    if (definitions == nullptr || !evt.RegularContentOfferId.HasValue()) return;
    const auto offer = definitions->Find<::Definitions::RegularContentOfferDefinition>(evt.RegularContentOfferId.Id());
    // An offer that is not among the definitions, or is of another type, leaves the trigger
    // waiting.
    if (offer != nullptr && offer->OfferType() == ::Definitions::RegularContentOfferTypeEnum::wagon) Trigger();
}

} // namespace Game::Presentation::Tutorial
