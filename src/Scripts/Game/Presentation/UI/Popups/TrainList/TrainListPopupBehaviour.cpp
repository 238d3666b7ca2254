/*
 * Fills and maintains the train list popup. Rows for trains on a route, rows for trains regaining
 * durability and cards for running mega jobs share one content transform, and the selected tab
 * decides which group is active. A one-second update, also run on tab clicks, adds missing
 * entries, refreshes the existing ones, removes finished ones and then recounts. A row keeps a
 * snapshot of its train and re-reads the model in Refresh; once the train no longer belongs in the
 * list, the row calls back and the popup queues its key for removal after the loop.
 */
#include "Scripts/Game/Presentation/UI/Popups/TrainList/TrainListPopupBehaviour.h"

#include <algorithm>
#include <cmath>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Engine/Math/Quaternion.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.Utils/TimeSpanExtensions.h"
#include "Quarrowe.Common.Utils/TransformExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/TrainCargo/TrainCargoModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/TrainAI/Station/ITrainyardStation.h"
#include "Scripts/Game/Presentation/TrainCardOperations.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/Convert.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace Ids = Game::Model::Identifiers;
namespace Actions = UI::Popup::PopupActions;
using Game::Model::TrainRoute::TrainRouteData;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;
using Quarrowe::Common::MakeHandler;
using RouteChanged = Game::Model::TrainRoute::TrainRouteEvents::TrainRouteChangedEvent;
using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;

namespace {

using PlayerEvents = Game::Model::Player::PlayerEvents;
using PassengerTrainModel = Game::Model::PassengerTrain::PassengerTrainModel;

PresentationServices* ServicesOf(PresentationContext* context) { return context != nullptr ? &context->Services() : nullptr; }

// Gives null both when no passenger model is set and when the object behind the pointer has
// another type, so callers test one pointer for the two cases and then leave passenger trains out.
const PassengerTrainModel* PassengerTrains(const PresentationServices& services) {
    return dynamic_cast<const PassengerTrainModel*>(services.PassengerTrainModel);
}

// Does nothing without an image, a context or assets, which lets callers pass the result of Get()
// unchecked.
void LoadSprite(PresentationContext* context, Engine::Image* image, const std::string& spriteId) {
    if (image == nullptr || context == nullptr || !context->HasAssets()) return;
    context->Assets().LoadSprite(image, spriteId, false);
}

// Clamps first and then truncates, so a time that has passed reads as zero and fractions are
// dropped: 3725.8 becomes 3725 seconds and -4.2 becomes 0.
std::string DurationText(double seconds) {
    return Quarrowe::Common::Utils::TimeSpanExtensions::Format(
        System::TimeSpan::FromSeconds(std::trunc(std::max(seconds, 0.0))),
        Quarrowe::Common::Utils::TimeSpanFormat::HighestTwo);
}

// Answers false without a route model; RefreshMaintenance, its one caller, has already returned in
// that case.
bool PassengerTrainInUse(const PresentationServices& services, const PassengerTrainData& train) {
    return services.TrainRouteModel != nullptr && services.TrainRouteModel->TrainIsInUse(train.Reference);
}

} // namespace

// ---- in-use row

TrainListItemBehaviour::TrainListItemBehaviour(const TrainListItemBehaviour& other)
    : Cloneable(other), TrainStateNameFieldsWithUnload(other), _power(other._power), _trainName(other._trainName), _timer(other._timer),
      _trainImage(other._trainImage), _arrowImage(other._arrowImage), _trainFocusButton(other._trainFocusButton),
      _speedUpButton(other._speedUpButton), _viewTrainButton(other._viewTrainButton),
      _stateManager(other._stateManager), _infoAnimSubHolder(other._infoAnimSubHolder) {}

// Visits the same references that the copy constructor copies, so that a row cloned from the
// template can be pointed at its own children. A new reference field has to be added in both
// places; left out here, it would keep the template's object. The train data, the callback and the
// station are in neither list: a clone starts without them and gets them from Init.
void TrainListItemBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_power);
    map(_trainName);
    map(_timer);
    map(_trainImage);
    map(_arrowImage);
    map(_trainFocusButton);
    map(_speedUpButton);
    map(_viewTrainButton);
    map(_stateManager);
    map(_infoAnimSubHolder);
}

std::string TrainListItemBehaviour::CurrentState() const {
    const auto* states = _stateManager.Get();
    return states != nullptr ? states->CurrentStateName() : std::string();
}

// Looks the locomotive up again by the reference in the snapshot, so the result is the model's
// current record, or null once it is gone. Refresh copies the record into the snapshot at once and
// does not hold on to the pointer.
const LocomotiveData* TrainListItemBehaviour::Locomotive() const {
    const PresentationServices* services = ServicesOf(Context());
    if (services == nullptr || services->LocomotiveModel == nullptr || !_locomotiveData) return nullptr;
    return services->LocomotiveModel->GetLocomotiveData(_locomotiveData->Reference);
}

// Hands out a copy instead of the model's pointer, so the caller may keep it. A missing model, an
// empty snapshot and a train that the model no longer knows all give nullopt.
std::optional<PassengerTrainData> TrainListItemBehaviour::PassengerTrain() const {
    const PresentationServices* services = ServicesOf(Context());
    const PassengerTrainModel* trains = services != nullptr ? PassengerTrains(*services) : nullptr;
    if (trains == nullptr || !_passengerTrainData) return std::nullopt;
    const PassengerTrainData* found = trains->FindPassengerTrain(_passengerTrainData->Reference);
    return found != nullptr ? std::optional<PassengerTrainData>(*found) : std::nullopt;
}

// Binds the row to a train, and can run again on the same row, which the popup does when the route
// changes. Both snapshots are cleared before the switch sets exactly one of them; the other
// methods choose the locomotive or the passenger path by which one is set. A train that the model
// cannot find, or a type outside the two cases, throws, so a row that returns from here has its
// snapshot.
void TrainListItemBehaviour::Init(const TrainRouteData& trainRouteData, FinishedCallback finishedCallback) {
    _trainReference = trainRouteData.TrainReference;
    _trainRouteData = trainRouteData;
    _finishedCallback = std::move(finishedCallback);
    PresentationContext* context = Context();
    PresentationServices& services = Require(ServicesOf(context));
    // May stay null. UpdateState then leaves out the state change, and OnTrainClick passes a null
    // train on.
    _trainyardStation = services.TrainyardManager != nullptr ? services.TrainyardManager->Station() : nullptr;
    auto& definitions = Require(services.Definitions);
    std::string definitionId;
    // The arrow stands at 180 degrees and turns to 0 for a cargo train on a raw material job.
    // Passenger trains, locomotives without a job and jobs whose definition is not found keep 180.
    float arrowAngle = 180.0F;
    _locomotiveData.reset();
    _passengerTrainData.reset();
    switch (_trainReference.TrainTypeEnum()) {
    case Ids::TrainTypeEnum::Passenger: {
        const PassengerTrainModel* trains = PassengerTrains(services);
        const PassengerTrainData* train =
            trains != nullptr ? trains->FindPassengerTrain(_trainReference.PassengerTrainReferenceId()) : nullptr;
        if (train == nullptr) throw System::InvalidOperationException("train has no passengers");
        _passengerTrainData = *train;
        definitionId = train->DefinitionId.Id();
        break;
    }
    case Ids::TrainTypeEnum::Cargo: {
        const LocomotiveData* locomotive =
            Require(services.LocomotiveModel).GetLocomotiveData(_trainReference.LocomotiveReferenceId());
        if (locomotive == nullptr) throw System::InvalidOperationException("train has no locomotive");
        _locomotiveData = *locomotive;
        definitionId = locomotive->DefinitionId.Id();
        if (locomotive->JobDefinitionId.HasValue()) {
            const auto job = definitions.Find<::Definitions::JobDefinition>(locomotive->JobDefinitionId.Id());
            if (job != nullptr && ::Definitions::IsRawMaterialJob(job->JobType())) arrowAngle = 0.0F;
        }
        break;
    }
    default:
        throw System::InvalidOperationException(
            System::String::Format("Unknown train type: {0}", static_cast<int>(_trainReference.TrainTypeEnum())));
    }
    // Tutorial names are built from the definition id: an id of abc gives train_list_item_abc for
    // the row and train_list_item_abc_speedup for its button. Two trains of the same definition
    // therefore carry the same names.
    if (auto* element = SceneObject()->GetComponent<Tutorial::TutorialElement>())
        element->ReName("train_list_item_" + definitionId);
    if (auto* speedUp = _speedUpButton.Get()) {
        if (auto* element = speedUp->SceneObject()->GetComponent<Tutorial::TutorialElement>())
            element->ReName("train_list_item_" + definitionId + "_speedup");
    }
    if (auto* arrow = _arrowImage.Get())
        arrow->SceneObject()->Transform()->SetLocalRotation(Engine::Quaternion::Euler(0.0F, 0.0F, arrowAngle));

    // The two click actions below hold an engine reference instead of this and test it at click
    // time, so a row that is gone by then is skipped.
    Engine::Ref<TrainListItemBehaviour> self(this);
    if (auto* speedUp = _speedUpButton.Get()) {
        speedUp->SetOnClickAction([self](bool isEnabled) {
            if (auto* row = self.Get()) row->OnSpeedUpClicked(isEnabled);
        });
    }
    if (auto* view = _viewTrainButton.Get()) {
        view->SetOnClickAction([self](bool isEnabled) {
            if (auto* row = self.Get()) row->OnTrainClick(isEnabled);
        });
    }
    if (auto* focus = _trainFocusButton.Get()) {
        // This delegate binds the raw this pointer. Old listeners go first, so that a repeated
        // Init does not run the handler twice per click, and OnDestroy has to take the listener
        // off again.
        focus->OnClick().RemoveAllListeners();
        focus->OnClick().AddListener(System::Delegate<void()>::Bind<&TrainListItemBehaviour::OnTrainFocusClicked>(this));
    }
    // The definition id alone does not say which kind of train it names, so the snapshot that is
    // set picks the definition type to search.
    std::string previewSprite;
    if (_locomotiveData) {
        if (const auto definition = definitions.Find<::Definitions::LocomotiveDefinition>(definitionId))
            previewSprite = definition->PreviewSpriteId();
    } else if (const auto definition = definitions.Find<::Definitions::PassengerTrainDefinition>(definitionId)) {
        previewSprite = definition->PreviewSpriteId();
    }
    LoadSprite(context, _trainImage.Get(), previewSprite);
    RenderName();
    // Init may run several times for one row, but the handler is to be registered once. The same
    // flag tells OnDestroy whether there is something to unregister.
    if (!_subscribed) {
        RegisterEvent<&TrainListItemBehaviour::OnDebugTextsToggled>();
        _subscribed = true;
    }
}

// Rebuilds the whole label from the snapshot: the translated name followed by the debug text for
// the definition id. It runs from Init and again when debug texts are toggled, so it looks the
// name key up itself instead of relying on a caller to pass it.
void TrainListItemBehaviour::RenderName() {
    PresentationContext* context = Context();
    auto* name = _trainName.Get();
    if (name == nullptr || context == nullptr) return;
    auto* definitions = context->Services().Definitions;
    if (definitions == nullptr) return;
    std::string key;
    std::string id;
    if (_locomotiveData) {
        id = _locomotiveData->DefinitionId.Id();
        if (const auto definition = definitions->Find<::Definitions::LocomotiveDefinition>(id)) key = definition->NameLocaKey;
    } else if (_passengerTrainData) {
        id = _passengerTrainData->DefinitionId.Id();
        if (const auto definition = definitions->Find<::Definitions::PassengerTrainDefinition>(id))
            key = definition->NameLocaKey;
    }
    name->SetText(Actions::Translate(context, key) + context->AddDebugText(id, true));
}

void TrainListItemBehaviour::OnDebugTextsToggled(const PlayerEvents::DebugTextsToggledEvent&) { RenderName(); }

// Re-reads the train and renews the snapshot while it still counts as a train: a locomotive has to
// pass IsTrain, a passenger train has to have a job. Otherwise the row reports its own reference
// and skips UpdateState, which needs valid data. The popup's callback just queues that reference,
// so the row still exists when this method goes on to return. Without services nothing is decided
// and the row stays as it is.
void TrainListItemBehaviour::Refresh() {
    const PresentationServices* services = ServicesOf(Context());
    if (services == nullptr) return;
    bool isTrain = false;
    if (_locomotiveData) {
        const LocomotiveData* locomotive = Locomotive();
        isTrain = locomotive != nullptr && Require(services->LocomotiveModel).IsTrain(*locomotive);
        if (isTrain) _locomotiveData = *locomotive;
    } else if (_passengerTrainData) {
        const std::optional<PassengerTrainData> train = PassengerTrain();
        isTrain = train.has_value() && train->JobDefinitionId.HasValue();
        if (isTrain) _passengerTrainData = *train;
    }
    if (!isTrain) {
        if (_finishedCallback) _finishedCallback(_trainReference);
        return;
    }
    UpdateState();
}

// Relies on Refresh having checked that the services exist and that one snapshot is set: wherever
// the locomotive snapshot is empty, the passenger one is dereferenced without a test.
void TrainListItemBehaviour::UpdateState() {
    PresentationContext* context = Context();
    const PresentationServices& services = context->Services();
    const auto& routes = Require(services.TrainRouteModel);
    const System::DateTime now = services.ServerNow();
    // If the route can no longer be found, the last copy stays in place and the timer goes on from
    // the schedule already known.
    if (const TrainRouteData* route = _locomotiveData ? routes.GetTrainRouteByTrainReference(_locomotiveData->Reference)
                                                      : routes.GetTrainRouteByTrainReference(_passengerTrainData->Reference))
        _trainRouteData = *route;
    const auto& schedule = _trainRouteData.Schedule;
    // Before departure this is the length of the whole trip, afterwards the rest of it. With
    // departure at 12:00 and arrival at 12:05, both 11:58 and 12:00 give 300 seconds, and 12:03
    // gives 120. After arrival the value turns negative: the timer text clamps it to zero, while
    // the state update further down gets the truncated negative number.
    const double left = (schedule.ArrivalAt - std::max(schedule.DepartureAt, now)).TotalSeconds();
    if (auto* timer = _timer.Get()) {
        if (auto* text = timer->Text.Get()) text->SetText(DurationText(left));
        if (auto* layout = timer->Layout.Get()) layout->Align();
    }

    if (auto* speedUp = _speedUpButton.Get(); speedUp != nullptr && !speedUp->SubComponents.empty()) {
        // Uses the same moment as the timer above, so the price and the time shown belong together
        // within one refresh.
        const auto cost = _passengerTrainData ? routes.CalculateTrainSpeedUpCost(_passengerTrainData->Reference, now)
                                              : routes.CalculateTrainSpeedUpCost(_locomotiveData->Reference, now);
        auto& part = speedUp->SubComponents.front();
        if (auto* text = part.Text.Get()) text->SetText(::Utils::NumberExtensions::ToCV3Format(cost.Amount));
        if (auto* image = part.Image.Get(); image != nullptr && context->HasAssets()) {
            ItemVisualData visualData;
            // A cost without an item id has no item to load a sprite for, so the fallback sprite
            // takes its place.
            if (cost.DefinitionId.HasValue()) {
                context->Assets().LoadSprite(image, Game::Model::ValueObjects::Item(cost.DefinitionId), visualData);
            } else {
                context->Assets().LoadSprite(image, ::Definitions::UISpriteIds::MissingId.Id(), false);
            }
        }
    }

    // The train card logic turns the train, the whole seconds left and this row's state names into
    // a final state. The state manager receives its name, which CurrentState later reads back for
    // sorting, and the two flags feed the popup's idle and loaded counters. Without a station, the
    // state and both flags keep their earlier values.
    if (_trainyardStation != nullptr) {
        const TrainCardOperations::StateNames names = Names();
        std::optional<Game::Model::Train::PassengerTrainSessionData::PassengerTrainData> passengerTrain;
        if (_passengerTrainData) {
            // UpdateTrainState takes the session-data form of a passenger train, so the fields are
            // copied into a local value whose address is passed for the length of that call.
            passengerTrain = Game::Model::Train::PassengerTrainSessionData::PassengerTrainData{
                _passengerTrainData->DefinitionId, _passengerTrainData->StatDefinitionId,
                _passengerTrainData->WasSpedUp};
        }
        const auto state = context->TrainCards().UpdateTrainState(
            *_trainyardStation, _trainReference, _locomotiveData ? &*_locomotiveData : nullptr,
            passengerTrain ? &*passengerTrain : nullptr, System::Convert::CastToInt32(std::trunc(left)), names);
        IsIdle = state.IsIdle;
        IsLoaded = state.IsLoaded;
        if (auto* states = _stateManager.Get()) states->ChangeStateTo(state.FinalState);
        if (auto* view = _viewTrainButton.Get()) view->SetInteractable(state.IsViewTrainButtonInteractable);
    }

    auto* power = _power.Get();
    if (power == nullptr) return;
    Ids::MaterialId material;
    std::int32_t amount = 0;
    if (_locomotiveData) {
        const auto* cargo =
            services.TrainCargoModel != nullptr ? services.TrainCargoModel->GetTrainCargoData(_locomotiveData->Reference) : nullptr;
        // A cargo record takes precedence over the amount stored with the locomotive. If the
        // chosen amount names no material, the power component is hidden and the method ends
        // early; _materialAmount then still matches the text last written, so the component can be
        // shown again later without rewriting the same number.
        const auto& shown = cargo != nullptr ? cargo->MaterialAmount : _locomotiveData->MaterialResourceAmount;
        if (!shown.DefinitionId.HasValue()) {
            power->SetIsVisible(false);
            return;
        }
        material = shown.DefinitionId;
        amount = shown.Amount;
    } else {
        material = Game::Model::Warehouse::MaterialIds::Passenger;
        amount = _passengerTrainData->PassengersAmount;
    }
    if (auto* image = power->Image.Get(); image != nullptr && context->HasAssets()) {
        ItemVisualData visualData;
        context->Assets().LoadSprite(image, Game::Model::ValueObjects::Item(material), visualData);
    }
    // Compares with the number last written to avoid needless formatting: 120 after 120 leaves the
    // text alone, 80 after 120 rewrites it.
    if (amount != _materialAmount) {
        _materialAmount = amount;
        if (auto* text = power->Text.Get()) text->SetText(::Utils::NumberExtensions::ToCV3Format(amount));
    }
    power->SetIsVisible(true);
}

// The snapshot decides which speed-up call is made. The Refresh at the end re-reads the route, so
// a changed arrival time shows without waiting for the one-second update. If the train turns out
// to be finished, the row queues itself and goes with the popup's next in-use refresh.
void TrainListItemBehaviour::OnSpeedUpClicked(bool) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    bool isSuccess = false;
    if (_locomotiveData) {
        context->TrainCards().SpeedUpLocomotive(_locomotiveData->Reference, isSuccess);
        if (isSuccess) Refresh();
    } else if (_passengerTrainData) {
        context->TrainCards().SpeedUpPassengerTrain(_passengerTrainData->Reference, isSuccess);
    }
    Actions::PlaySound(context, Game::Model::ValueObjects::UISoundEffects::ui_train_speedup);
    Refresh();
}

// Without a station the train pointer is null, and ViewTrain gets it together with the reference.
// The outcome comes back through isSuccess; when the view fails, a pulse on the info holder
// answers the click instead.
void TrainListItemBehaviour::OnTrainClick(bool) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    TrainAI::ITrainyardTrain* train =
        _trainyardStation != nullptr ? _trainyardStation->GetTrainByReference(_trainReference) : nullptr;
    bool isSuccess = false;
    context->TrainCards().ViewTrain(train, _trainReference, isSuccess);
    if (isSuccess) return;
    if (auto* feedback = context->VisualFeedbackManager(); feedback != nullptr && _infoAnimSubHolder)
        feedback->PlayPulse(_infoAnimSubHolder.Get());
}

// The button's delegate carries no argument, so this passes a flag that the click handler ignores.
void TrainListItemBehaviour::OnTrainFocusClicked() { OnTrainClick(false); }

// Takes back what Init set up: the event registration, if there was one, and the button listeners.
// The focus button's listener must not outlast the row, because it holds the raw this pointer.
void TrainListItemBehaviour::OnDestroy() {
    if (_subscribed) {
        _subscribed = false;
        UnregisterEvent<&TrainListItemBehaviour::OnDebugTextsToggled>();
    }
    if (auto* speedUp = _speedUpButton.Get()) speedUp->RemoveAllListeners();
    if (auto* view = _viewTrainButton.Get()) view->RemoveAllListeners();
    if (auto* focus = _trainFocusButton.Get()) focus->OnClick().RemoveAllListeners();
    if (_trainReference.HasValue())
        ::Log::Warning("TrainListItemBehaviour destroyed: " + _trainReference.Reference());
}

// ---- maintenance row

void TrainListItemMaintenanceBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_trainName);
    map(_power);
    map(_timeLeftText);
    map(_trainImage);
    map(_fixButton);
}

// Common end of both Init overloads, called after they have stored the snapshot and the callback.
// The strings arrive already looked up, so this part need not know which kind of train the row
// shows. The name key and id are kept because RenderName runs again on a debug toggle, without
// another definition lookup. The subscription flag is needed because a route change runs Init
// again on a live row.
void TrainListItemMaintenanceBehaviour::InitCommon(const std::string& locaKey, const std::string& definitionId,
                                                   const std::string& previewSpriteId) {
    PresentationContext* context = Context();
    if (auto* fix = _fixButton.Get()) {
        Engine::Ref<TrainListItemMaintenanceBehaviour> self(this);
        fix->SetOnClickAction([self](bool isEnabled) {
            if (auto* row = self.Get()) row->OnFixClicked(isEnabled);
        });
    }
    if (auto* power = _power.Get())
        LoadSprite(context, power->Image.Get(), ::Definitions::UISpriteIds::AttributeDurabilityId.Id());
    LoadSprite(context, _trainImage.Get(), previewSpriteId);
    _usedLocaKey = locaKey;
    _usedLocomotiveId = definitionId;
    RenderName();
    if (!_subscribed) {
        RegisterEvent<&TrainListItemMaintenanceBehaviour::OnDebugTextsToggled>();
        _subscribed = true;
    }
}

// Clears the passenger side first, so that one row does not carry two trains: Refresh picks its
// branch by the snapshot that is set, and OnFixClicked passes on whichever references it finds.
// When the definition is missing, the name key and sprite id stay empty, but the row is still
// bound to its train.
void TrainListItemMaintenanceBehaviour::Init(const LocomotiveData& locomotiveData, LocomotiveFinished callback) {
    _passengerTrainData.reset();
    _passengerFinishedCallback = nullptr;
    _locomotiveData = locomotiveData;
    _finishedCallback = std::move(callback);
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto definition = definitions != nullptr
                                ? definitions->Find<::Definitions::LocomotiveDefinition>(locomotiveData.DefinitionId.Id())
                                : nullptr;
    InitCommon(definition != nullptr ? definition->NameLocaKey : std::string(), locomotiveData.DefinitionId.Id(),
               definition != nullptr ? definition->PreviewSpriteId() : std::string());
}

// Mirrors the locomotive overload. Clearing _locomotiveData is what lets Refresh reach the
// passenger branch, because it tests the locomotive first.
void TrainListItemMaintenanceBehaviour::Init(const PassengerTrainData& passengerTrainData,
                                             PassengerTrainFinished callback) {
    _locomotiveData.reset();
    _finishedCallback = nullptr;
    _passengerTrainData = passengerTrainData;
    _passengerFinishedCallback = std::move(callback);
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto definition =
        definitions != nullptr
            ? definitions->Find<::Definitions::PassengerTrainDefinition>(passengerTrainData.DefinitionId.Id())
            : nullptr;
    InitCommon(definition != nullptr ? definition->NameLocaKey : std::string(), passengerTrainData.DefinitionId.Id(),
               definition != nullptr ? definition->PreviewSpriteId() : std::string());
}

void TrainListItemMaintenanceBehaviour::RenderName() {
    PresentationContext* context = Context();
    if (auto* name = _trainName.Get(); name != nullptr && context != nullptr)
        name->SetText(Actions::Translate(context, _usedLocaKey) + context->AddDebugText(_usedLocomotiveId, true));
}

void TrainListItemMaintenanceBehaviour::OnDebugTextsToggled(const PlayerEvents::DebugTextsToggledEvent&) {
    RenderName();
}

// Keeps the row while the train is regenerating and below its maximum, the same two conditions by
// which the popup picks it. At 40 of 100 the row shows 40/100 and the time until full. At 100 of
// 100, or once the model no longer has the train, the callback queues the row for removal and the
// texts stay as they were.
void TrainListItemMaintenanceBehaviour::Refresh() {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    const PresentationServices& services = context->Services();
    const auto& gameModel = Require(services.GameModel);
    const auto show = [&](std::int32_t durability, std::int32_t max, std::int32_t secondsToFull) {
        if (auto* text = _timeLeftText.Get()) text->SetText(DurationText(secondsToFull));
        if (auto* power = _power.Get()) {
            if (auto* text = power->Text.Get()) text->SetText(System::String::Format("{0}/{1}", durability, max));
        }
    };
    if (_locomotiveData) {
        const auto& locomotives = Require(services.LocomotiveModel);
        const LocomotiveData* locomotive = locomotives.GetLocomotiveData(_locomotiveData->Reference);
        if (locomotive != nullptr) {
            _locomotiveData = *locomotive;
            // The maximum comes from the boosted stats and is worked out anew on each refresh
            // instead of being stored with the row.
            const std::int32_t max = Game::Model::Locomotive::BoostedStats::GetStatDurability(gameModel, *locomotive);
            if (locomotives.IsLocomotiveRegeneratingDurability(*locomotive) && locomotive->Durability < max) {
                show(locomotive->Durability, max, locomotives.GetTimeToFullyRegenerateDurability(locomotive->Reference));
                return;
            }
        }
        if (_finishedCallback) _finishedCallback(_locomotiveData->Reference);
    } else if (_passengerTrainData) {
        const PassengerTrainModel* trains = PassengerTrains(services);
        const PassengerTrainData* train = trains != nullptr ? trains->FindPassengerTrain(_passengerTrainData->Reference) : nullptr;
        if (train != nullptr) {
            _passengerTrainData = *train;
            const std::int32_t max =
                Game::Model::PassengerTrain::PassengerTrainBoostedStats::GetStatDurability(gameModel, *train);
            if (trains->IsPassengerTrainRegeneratingDurability(*train) && train->Durability < max) {
                show(train->Durability, max, trains->GetTimeToFullyRegenerateDurability(train->Reference));
                return;
            }
        }
        if (_passengerFinishedCallback) _passengerFinishedCallback(_passengerTrainData->Reference);
    }
}

// Since each Init overload clears the other kind, an initialised row fills in exactly one of the
// two reference ids.
void TrainListItemMaintenanceBehaviour::OnFixClicked(bool) {
    PresentationContext* context = Context();
    if (context == nullptr || context->Services().NewPopups == nullptr) return;
    ::Game::Presentation::Popups::DurabilityConsumablesPopupParameters parameters;
    if (_locomotiveData) parameters.LocomotiveReferenceId = _locomotiveData->Reference;
    if (_passengerTrainData) parameters.PassengerTrainReferenceId = _passengerTrainData->Reference;
    context->Services().NewPopups->Open(std::move(parameters));
}

void TrainListItemMaintenanceBehaviour::OnDestroy() {
    if (_subscribed) {
        _subscribed = false;
        UnregisterEvent<&TrainListItemMaintenanceBehaviour::OnDebugTextsToggled>();
    }
    if (auto* fix = _fixButton.Get()) fix->RemoveAllListeners();
}

// ---- the popup

TrainListPopupBehaviour::TrainListPopupBehaviour(const TrainListPopupBehaviour& other)
    : Cloneable(other), _amountLoadedTrains(other._amountLoadedTrains), _amountIdleTrains(other._amountIdleTrains),
      _emptyListText(other._emptyListText), _trainListItemTemplate(other._trainListItemTemplate),
      _trainListItemMaintenanceTemplate(other._trainListItemMaintenanceTemplate),
      _trainListContent(other._trainListContent), _tabButtons(other._tabButtons),
      _inUseSortOrder(other._inUseSortOrder), _scrollRect(other._scrollRect), _rectMask(other._rectMask),
      _megaJobListItemTemplate(other._megaJobListItemTemplate), _megaJobCardExpandTarget(other._megaJobCardExpandTarget) {}

// The base goes first, so that the references it declares are remapped as well. The constructor
// copies _inUseSortOrder, but it is absent here because it holds state names and not object
// references.
void TrainListPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_amountLoadedTrains);
    map(_amountIdleTrains);
    map(_emptyListText);
    map(_trainListItemTemplate);
    map(_trainListItemMaintenanceTemplate);
    map(_trainListContent);
    map(_tabButtons);
    map(_scrollRect);
    map(_rectMask);
    map(_megaJobListItemTemplate);
    map(_megaJobCardExpandTarget);
}

template <class TKey, class TRow>
void TrainListPopupBehaviour::Rows<TKey, TRow>::RemoveQueued() {
    // A key can be queued twice, for instance by a card's callback and again by the model check in
    // RefreshMegaJobs; the second lookup finds nothing and is skipped. Entries A, B, C with B, B
    // queued end as A, C. If the row object is already gone, its entry is still erased. Erasing
    // invalidates iterators, so callers run this after their loops over Entries.
    for (const TKey& key : ToRemove) {
        const auto at = std::find_if(Entries.begin(), Entries.end(), [&](const auto& entry) { return entry.first == key; });
        if (at == Entries.end()) continue;
        if (TRow* row = at->second.Get()) Engine::Object::Destroy(row->SceneObject());
        Entries.erase(at);
    }
    ToRemove.clear();
}

// Can run again on the same popup: the old list is cleared, and the route handler and the
// one-second update are taken off before they are added, which leaves one of each.
void TrainListPopupBehaviour::Init() {
    _tabButtonsManager = std::make_unique<TabsManager>();
    // Captures this directly because the manager is a member of the popup and is destroyed with
    // it.
    _tabButtonsManager->OnClickTabAction = [this](const std::string& id, Quarrowe::Common::UxLibrary::UXLibTabButton& tab) {
        OnTabClicked(id, tab);
    };
    // The order here has to match _tabButtons and the indexes used by InitialTab and
    // SetNotification: 0 in use, 1 mega jobs, 2 maintenance. Changing one means changing them
    // together. With fewer buttons than ids, the surplus ids are not registered.
    const std::string_view ids[] = {TAB_BUTTON_ID_IN_USE, TAB_BUTTON_ID_MEGA_JOBS, TAB_BUTTON_ID_MAINTENANCE};
    for (std::size_t i = 0; i < std::size(ids) && i < _tabButtons.size(); ++i) {
        if (auto* tab = _tabButtons[i].Get()) _tabButtonsManager->RegisterTabButton(std::string(ids[i]), *tab);
    }
    ClearList();
    UnregisterEvent<RouteChanged>(MakeHandler<&TrainListPopupBehaviour::OnTrainRouteChanged>(this));
    RegisterEvent<RouteChanged>(MakeHandler<&TrainListPopupBehaviour::OnTrainRouteChanged>(this));
    const int initialTab = Parameters().InitialTab;
    // Values other than 1 and 2 open the in-use tab, so 0 and 7 are treated alike. The id is
    // stored before SetTab, so that code run by the selection already sees the chosen tab.
    _tabInUse = std::string(initialTab == 1   ? TAB_BUTTON_ID_MEGA_JOBS
                            : initialTab == 2 ? TAB_BUTTON_ID_MAINTENANCE
                                              : TAB_BUTTON_ID_IN_USE);
    _tabButtonsManager->SetTab(_tabInUse);
    Unschedule(Update::Bind<&TrainListPopupBehaviour::RefreshOneSecond>(this));
    ScheduleEachSecond(Update::Bind<&TrainListPopupBehaviour::RefreshOneSecond>(this));
}

// Takes off the event handler and the update that Init added, so a closed popup stops reacting to
// route changes and does no more refreshes.
void TrainListPopupBehaviour::OnClosed() {
    Base::OnClosed();
    UnregisterEvent<RouteChanged>(MakeHandler<&TrainListPopupBehaviour::OnTrainRouteChanged>(this));
    Unschedule(Update::Bind<&TrainListPopupBehaviour::RefreshOneSecond>(this));
}

// The objects and the four entry lists have to go together: an entry left behind would make the
// next refresh believe that its row exists and skip creating it.
void TrainListPopupBehaviour::ClearList() {
    if (auto* content = _trainListContent.Get()) Quarrowe::Common::Utils::TransformExtensions::DestroyChildren(content);
    _inUseBehaviours.Clear();
    _maintenanceLocomotives.Clear();
    _maintenancePassengerTrains.Clear();
    _megaJobDataEntries.Clear();
}

// The tab is stored before the refresh because the refresh reads it to decide which rows are
// active. On the mega-jobs tab, scrolling and hidden cards are restored first, in case an expanded
// card had left them switched off. Refreshing here shows the new tab without waiting for the
// one-second update.
void TrainListPopupBehaviour::OnTabClicked(const std::string& tabId, Quarrowe::Common::UxLibrary::UXLibTabButton&) {
    _tabInUse = tabId;
    if (_tabInUse == TAB_BUTTON_ID_MEGA_JOBS) CollapseAllMegaJobCards();
    RefreshOneSecond();
}

// The order matters. RefreshInUse comes first because it also creates the mega-job cards, and
// because its rows keep trains out of the maintenance list. RefreshMegaJobs can then set the
// visibility of the new cards. The counts come last, since they read the lists and the flags that
// the earlier steps have left.
void TrainListPopupBehaviour::RefreshOneSecond() {
    RefreshInUse();
    RefreshMaintenance();
    RefreshMegaJobs();
    RefreshTrainCounts();
}

// Cards are refreshed on the other tabs too, so a finished job does not linger there; they are
// then told to collapse and are deactivated.
void TrainListPopupBehaviour::RefreshMegaJobs() {
    PresentationContext* context = Base::Context();
    if (context == nullptr) return;
    const PresentationServices& services = context->Services();
    const auto* model = services.MegaJobModel;
    const bool shown = _tabInUse == TAB_BUTTON_ID_MEGA_JOBS;
    for (const auto& [id, cardRef] : _megaJobDataEntries.Entries) {
        if (auto* card = cardRef.Get()) {
            card->Refresh(!shown);
            card->SceneObject()->SetActive(shown);
        }
        // Without a model each card counts as lost and the list empties. Queueing does not disturb
        // the loop, because ToRemove is a separate list from the Entries being iterated.
        if (model == nullptr || model->GetMegaJobData(id) == nullptr) _megaJobDataEntries.ToRemove.push_back(id);
    }
    _megaJobDataEntries.RemoveQueued();
}

// Leaves out cards whose object is gone, so callers can use the pointers without a null test.
std::vector<MegaJobFoldingCardBehaviour*> TrainListPopupBehaviour::MegaJobCards() const {
    std::vector<MegaJobFoldingCardBehaviour*> cards;
    for (const auto& [id, card] : _megaJobDataEntries.Entries) {
        if (card) cards.push_back(card.Get());
    }
    return cards;
}

// Scrolling and the mask are switched as a pair: a card that grows beyond its place in the list
// should be neither cut off nor scrolled away.
void TrainListPopupBehaviour::SetListScrollingAndClipping(bool enabled) {
    if (auto* scroll = _scrollRect.Get()) scroll->SetEnabled(enabled);
    if (auto* mask = _rectMask.Get()) mask->SetEnabled(enabled);
}

void TrainListPopupBehaviour::OnStartExpandMegaJobCard(int cardIndex) {
    SetListScrollingAndClipping(false);
    for (auto* card : MegaJobCards()) {
        if (card->CardIndex() != cardIndex) card->HideWhenFoldingProcess();
    }
}

// Counterpart of OnStartExpandMegaJobCard. It runs at the end of the collapse and not at its
// start, so the siblings do not return while the card is still folding.
void TrainListPopupBehaviour::OnCompleteCollapseMegaJobCard(int cardIndex) {
    SetListScrollingAndClipping(true);
    for (auto* card : MegaJobCards()) {
        if (card->CardIndex() != cardIndex) card->ShowWhenFoldingProcess();
    }
}

// Unlike the two folding handlers this leaves out no index, so the card that was expanded gets the
// call as well.
void TrainListPopupBehaviour::CollapseAllMegaJobCards() {
    SetListScrollingAndClipping(true);
    for (auto* card : MegaJobCards()) card->ShowWhenFoldingProcess();
}

// The callback queues the reference instead of removing the row, because it is called from inside
// the row's own Refresh, and removal at that point would destroy an object whose method is still
// running. It holds an engine reference to the popup and does nothing if that yields null.
TrainListItemBehaviour::FinishedCallback TrainListPopupBehaviour::ItemFinishedCallback() {
    Engine::Ref<TrainListPopupBehaviour> self(this);
    return [self](const Ids::TrainReference& reference) {
        if (auto* popup = self.Get()) popup->_inUseBehaviours.ToRemove.push_back(reference);
    };
}

// Accepts null, so the result of a route lookup can be passed straight in: a train without a route
// has no in-use row.
bool TrainListPopupBehaviour::HasInUseRow(const TrainRouteData* route) const {
    return route != nullptr && _inUseBehaviours.Find(route->TrainReference) != nullptr;
}

// Adds what is missing, then refreshes, removes and sorts. It does so whichever tab is open,
// because the counters and the maintenance list depend on the in-use rows.
void TrainListPopupBehaviour::RefreshInUse() {
    PresentationContext* context = Base::Context();
    if (context == nullptr) return;
    const PresentationServices& services = context->Services();
    const auto* content = _trainListContent.Get();
    const auto* prototype = _trainListItemTemplate.Get();
    if (services.LocomotiveModel == nullptr || services.TrainRouteModel == nullptr || content == nullptr ||
        prototype == nullptr)
        return;
    const auto& routes = *services.TrainRouteModel;
    // The new row is keyed by the route's train reference, by which HasInUseRow finds it on the
    // next pass.
    const auto addRow = [&](const TrainRouteData& route) {
        auto* row = Engine::Instantiate(prototype, Engine::Ref<Engine::Transform>(const_cast<Engine::Transform*>(content)));
        row->SceneObject()->SetActive(true);
        row->Init(route, ItemFinishedCallback());
        _inUseBehaviours.Entries.emplace_back(route.TrainReference, Engine::Ref<TrainListItemBehaviour>(row));
    };
    // RefreshMaintenance applies the same filter, so both tabs start from the same set of
    // locomotives. Without a mega-job model the list is used unfiltered.
    std::vector<LocomotiveData> locomotives = services.LocomotiveModel->GetLocomotives();
    if (services.MegaJobModel != nullptr) locomotives = services.MegaJobModel->FilterTrainInMegaJobs(locomotives);
    for (const LocomotiveData& locomotive : locomotives) {
        if (!services.LocomotiveModel->IsTrain(locomotive)) continue;
        const TrainRouteData* route = routes.GetTrainRouteByTrainReference(locomotive.Reference);
        // A row takes its schedule and timer from the route, so a train without one gets no row.
        // The second test keeps the one-second update from adding the same train again.
        if (route == nullptr || HasInUseRow(route)) continue;
        addRow(*route);
    }
    if (const PassengerTrainModel* trains = PassengerTrains(services)) {
        for (const PassengerTrainData& train : trains->GetPassengerTrains()) {
            if (!trains->IsTrain(train)) continue;
            const TrainRouteData* route = routes.GetTrainRouteByTrainReference(train.Reference);
            if (route == nullptr || HasInUseRow(route)) continue;
            addRow(*route);
        }
    }
    // The running mega jobs, each a folding card.
    if (services.MegaJobModel != nullptr && _megaJobListItemTemplate) {
        const Engine::Ref<TrainListPopupBehaviour> self(this);
        int cardIndex = 0;
        for (const auto& megaJob : services.MegaJobModel->GetMegaJobs()) {
            // Cards are keyed by definition id, so a mega-job definition has one card at a time.
            // Null records and records whose FinishedAt is DateTime::MinValue get none.
            if (megaJob == nullptr || megaJob->FinishedAt == System::DateTime::MinValue ||
                _megaJobDataEntries.Find(megaJob->DefinitionId) != nullptr)
                continue;
            auto* card = Engine::Instantiate(_megaJobListItemTemplate.Get(),
                                             Engine::Ref<Engine::Transform>(const_cast<Engine::Transform*>(content)));
            card->SceneObject()->SetActive(true);
            // The callbacks hold an engine reference to the popup and check it when called. The
            // finished one only queues the id, since RefreshMegaJobs may be looping over the cards
            // when a card reports.
            card->Init(
                cardIndex++, megaJob,
                [self](const Ids::MegaJobIdentifiers::LocomotiveMegaJobId& id) {
                    if (auto* popup = self.Get()) popup->_megaJobDataEntries.ToRemove.push_back(id);
                },
                _megaJobCardExpandTarget,
                [self](int index) {
                    if (auto* popup = self.Get()) popup->OnStartExpandMegaJobCard(index);
                },
                [self](int index) {
                    if (auto* popup = self.Get()) popup->OnCompleteCollapseMegaJobCard(index);
                });
            _megaJobDataEntries.Entries.emplace_back(megaJob->DefinitionId, Engine::Ref<MegaJobFoldingCardBehaviour>(card));
        }
    }
    const bool shown = _tabInUse == TAB_BUTTON_ID_IN_USE;
    // Loops over a copy, so a change to the entry list during a row's Refresh cannot invalidate
    // the iteration. Rows of a hidden tab are refreshed too, which keeps their idle and loaded
    // flags current for the counters.
    const auto entries = _inUseBehaviours.Entries;
    for (const auto& [reference, rowRef] : entries) {
        if (auto* row = rowRef.Get()) {
            row->Refresh();
            row->SceneObject()->SetActive(shown);
        }
    }
    _inUseBehaviours.RemoveQueued();

    // Sorting waits until the refresh and the removal are done: the sort key is the state that
    // UpdateState has just set, and finished rows should not take a position.
    std::vector<TrainListItemBehaviour*> active;
    for (auto* row : _trainListContent.Get()->GetComponentsInChildren<TrainListItemBehaviour>(false)) active.push_back(row);
    // Equal states keep no defined order; a stable sort keeps the one they had.
    std::stable_sort(active.begin(), active.end(),
                     [this](const TrainListItemBehaviour* x, const TrainListItemBehaviour* y) {
                         return SortInUseTrains(*x, *y);
                     });
    for (std::size_t i = 0; i < active.size(); ++i) active[i]->SceneObject()->Transform()->SetSiblingIndex(static_cast<int>(i));
}

// Ranks a state by its place in _inUseSortOrder. With an order of A, B, a row in A gets 0 and one
// in B gets 1; a state that is not listed gets -1 and goes ahead of both. Equal ranks give false
// in both directions, as a sort needs from its comparison.
bool TrainListPopupBehaviour::SortInUseTrains(const TrainListItemBehaviour& x, const TrainListItemBehaviour& y) const {
    const auto position = [this](const std::string& state) {
        const auto at = std::find(_inUseSortOrder.begin(), _inUseSortOrder.end(), state);
        return at == _inUseSortOrder.end() ? -1 : static_cast<int>(at - _inUseSortOrder.begin());
    };
    return position(x.CurrentState()) < position(y.CurrentState());
}

// Adds rows for trains that are regaining durability, then refreshes or drops the existing ones.
// In-use rows take precedence, so this relies on RefreshInUse having run before it in the same
// update.
void TrainListPopupBehaviour::RefreshMaintenance() {
    PresentationContext* context = Base::Context();
    if (context == nullptr) return;
    const PresentationServices& services = context->Services();
    auto* content = _trainListContent.Get();
    const auto* prototype = _trainListItemMaintenanceTemplate.Get();
    if (services.LocomotiveModel == nullptr || services.TrainRouteModel == nullptr || services.GameModel == nullptr ||
        content == nullptr || prototype == nullptr)
        return;
    const auto& locomotiveModel = *services.LocomotiveModel;
    const auto& routes = *services.TrainRouteModel;
    const auto instantiate = [&] {
        auto* row = Engine::Instantiate(prototype, Engine::Ref<Engine::Transform>(content));
        row->SceneObject()->SetActive(true);
        return row;
    };
    Engine::Ref<TrainListPopupBehaviour> self(this);

    std::vector<LocomotiveData> locomotives = locomotiveModel.GetLocomotives();
    if (services.MegaJobModel != nullptr) locomotives = services.MegaJobModel->FilterTrainInMegaJobs(locomotives);
    for (const LocomotiveData& locomotive : locomotives) {
        // Regenerating alone is not enough: a locomotive at 100 of 100 gets no row, one at 40 of
        // 100 does. The row's own Refresh tests the same two conditions, so a row added here is
        // not dropped again by the refresh further down.
        const bool needsMaintenance =
            locomotiveModel.IsLocomotiveRegeneratingDurability(locomotive) &&
            locomotive.Durability < Game::Model::Locomotive::BoostedStats::GetStatDurability(*services.GameModel, locomotive);
        // A locomotive that counts as a train or has an in-use row belongs on the other tab, and
        // one that already has a maintenance row must not get a second.
        if (locomotiveModel.IsTrain(locomotive) || !needsMaintenance ||
            HasInUseRow(routes.GetTrainRouteByTrainReference(locomotive.Reference)) ||
            _maintenanceLocomotives.Find(locomotive.Reference) != nullptr)
            continue;
        auto* row = instantiate();
        row->Init(locomotive, [self](const Ids::LocomotiveReferenceId& reference) {
            if (auto* popup = self.Get()) popup->_maintenanceLocomotives.ToRemove.push_back(reference);
        });
        _maintenanceLocomotives.Entries.emplace_back(locomotive.Reference, Engine::Ref<TrainListItemMaintenanceBehaviour>(row));
    }
    const PassengerTrainModel* trains = PassengerTrains(services);
    if (trains != nullptr) {
        for (const PassengerTrainData& train : trains->GetPassengerTrains()) {
            const bool needsMaintenance =
                trains->IsPassengerTrainRegeneratingDurability(train) &&
                train.Durability <
                    Game::Model::PassengerTrain::PassengerTrainBoostedStats::GetStatDurability(*services.GameModel, train);
            // Differs from the locomotive test: IsTrain alone does not rule a passenger train out,
            // the route model must also report it as in use. One that passes IsTrain but is on no
            // route can therefore still be listed here.
            if ((trains->IsTrain(train) && PassengerTrainInUse(services, train)) || !needsMaintenance ||
                _maintenancePassengerTrains.Find(train.Reference) != nullptr)
                continue;
            auto* row = instantiate();
            row->Init(train, [self](const Ids::PassengerTrainReferenceId& reference) {
                if (auto* popup = self.Get()) popup->_maintenancePassengerTrains.ToRemove.push_back(reference);
            });
            _maintenancePassengerTrains.Entries.emplace_back(train.Reference,
                                                             Engine::Ref<TrainListItemMaintenanceBehaviour>(row));
        }
    }

    const bool shown = _tabInUse == TAB_BUTTON_ID_MAINTENANCE;
    // Iterates over a temporary copy, which lives until the loop ends, so that callbacks may touch
    // the list. A train that has gained an in-use row since it was added is queued without a
    // refresh; the others refresh and may queue themselves.
    for (const auto& [reference, rowRef] : std::vector(_maintenanceLocomotives.Entries)) {
        if (HasInUseRow(routes.GetTrainRouteByTrainReference(reference))) {
            _maintenanceLocomotives.ToRemove.push_back(reference);
        } else if (auto* row = rowRef.Get()) {
            row->Refresh();
            row->SceneObject()->SetActive(shown);
        }
    }
    for (const auto& [reference, rowRef] : std::vector(_maintenancePassengerTrains.Entries)) {
        if (HasInUseRow(routes.GetTrainRouteByTrainReference(reference))) {
            _maintenancePassengerTrains.ToRemove.push_back(reference);
        } else if (auto* row = rowRef.Get()) {
            row->Refresh();
            row->SceneObject()->SetActive(shown);
        }
    }
    _maintenanceLocomotives.RemoveQueued();
    _maintenancePassengerTrains.RemoveQueued();
}

// A tab without a button or a notification is passed over. A count of zero is handed on as text
// like the other numbers.
void TrainListPopupBehaviour::SetNotification(std::size_t tab, std::size_t count) {
    if (tab >= _tabButtons.size()) return;
    auto* button = _tabButtons[tab].Get();
    auto* notification = button != nullptr ? button->Notification.Get() : nullptr;
    if (notification != nullptr) notification->Show(std::to_string(count));
}

void TrainListPopupBehaviour::RefreshTrainCounts() {
    const std::size_t inUse = _inUseBehaviours.Entries.size();
    const std::size_t maintenance = _maintenanceLocomotives.Entries.size() + _maintenancePassengerTrains.Entries.size();
    std::size_t megaJobs = 0;
    // Counts locomotive slots and not cards: two jobs with 3 and 4 slots give 7.
    for (const auto* card : MegaJobCards()) {
        if (card->MegaJobData() != nullptr) megaJobs += card->MegaJobData()->Slots.size();
    }
    std::size_t idle = 0;
    std::size_t loaded = 0;
    // These flags were stored by the rows' last UpdateState, so the totals are as recent as the
    // last in-use refresh.
    for (const auto& [reference, rowRef] : _inUseBehaviours.Entries) {
        if (const auto* row = rowRef.Get()) {
            idle += row->IsIdle ? 1 : 0;
            loaded += row->IsLoaded ? 1 : 0;
        }
    }
    SetNotification(0, inUse);
    SetNotification(1, megaJobs);
    SetNotification(2, maintenance);
    const auto showAmount = [](UXLibBasicComponent* component, std::size_t amount) {
        if (component == nullptr) return;
        if (auto* text = component->Text.Get())
            text->SetText(::Utils::NumberExtensions::ToCV3Format(static_cast<std::int32_t>(amount)));
        if (auto* layout = component->Layout.Get()) layout->Align();
    };
    showAmount(_amountLoadedTrains.Get(), loaded);
    showAmount(_amountIdleTrains.Get(), idle);

    auto* empty = _emptyListText.Get();
    if (empty == nullptr) return;
    // Starts with the text and count of the in-use tab and swaps both together for the other two,
    // so the message and the number that decides its visibility belong to the same tab.
    std::string_view key = "GUI155";
    std::size_t count = inUse;
    if (_tabInUse == TAB_BUTTON_ID_MAINTENANCE) {
        key = "GUI157";
        count = maintenance;
    } else if (_tabInUse == TAB_BUTTON_ID_MEGA_JOBS) {
        key = "GUI156";
        count = megaJobs;
    }
    empty->SetText(Actions::Translate(Base::Context(), key));
    empty->SceneObject()->SetActive(count == 0);
}

// Rebinds rows that exist and creates none: a train that has just received a route gets its row
// from the next RefreshInUse. An in-use row is tried first; failing that, the maintenance row of
// the locomotive or passenger train named by the reference is rebound.
void TrainListPopupBehaviour::OnTrainRouteChanged(const Game::Model::TrainRoute::TrainRouteEvents::TrainRouteChangedEvent& evt) {
    const TrainRouteData& route = evt.TrainRouteData;
    if (auto* row = _inUseBehaviours.Find(route.TrainReference)) {
        row->Init(route, ItemFinishedCallback());
        return;
    }
    PresentationContext* context = Base::Context();
    if (context == nullptr) return;
    const PresentationServices& services = context->Services();
    if (const auto& locomotiveReference = route.TrainReference.LocomotiveReferenceId(); locomotiveReference.HasValue()) {
        auto* row = _maintenanceLocomotives.Find(locomotiveReference);
        const LocomotiveData* locomotive =
            services.LocomotiveModel != nullptr ? services.LocomotiveModel->GetLocomotiveData(locomotiveReference) : nullptr;
        // Without a row there is nothing to update, and without a record nothing to bind it to, so
        // the event is dropped in both cases. The callback is passed again because Init overwrites
        // the stored one.
        if (row != nullptr && locomotive != nullptr) {
            Engine::Ref<TrainListPopupBehaviour> self(this);
            row->Init(*locomotive, [self](const Ids::LocomotiveReferenceId& reference) {
                if (auto* popup = self.Get()) popup->_maintenanceLocomotives.ToRemove.push_back(reference);
            });
        }
        return;
    }
    if (const auto& passengerReference = route.TrainReference.PassengerTrainReferenceId(); passengerReference.HasValue()) {
        auto* row = _maintenancePassengerTrains.Find(passengerReference);
        const PassengerTrainModel* trains = PassengerTrains(services);
        const PassengerTrainData* train = trains != nullptr ? trains->FindPassengerTrain(passengerReference) : nullptr;
        if (row != nullptr && train != nullptr) {
            Engine::Ref<TrainListPopupBehaviour> self(this);
            row->Init(*train, [self](const Ids::PassengerTrainReferenceId& reference) {
                if (auto* popup = self.Get()) popup->_maintenancePassengerTrains.ToRemove.push_back(reference);
            });
        }
    }
}

// Rows come in the order of the entry list, not in the sorted order on screen, because
// RefreshInUse sorts the sibling indexes and leaves the entries alone.
std::vector<TrainListItemBehaviour*> TrainListPopupBehaviour::InUseRows() const {
    std::vector<TrainListItemBehaviour*> rows;
    for (const auto& [reference, row] : _inUseBehaviours.Entries) {
        if (row) rows.push_back(row.Get());
    }
    return rows;
}

// Locomotives come first and passenger trains second, each group in the order in which its rows
// were added.
std::vector<TrainListItemMaintenanceBehaviour*> TrainListPopupBehaviour::MaintenanceRows() const {
    std::vector<TrainListItemMaintenanceBehaviour*> rows;
    for (const auto& [reference, row] : _maintenanceLocomotives.Entries) {
        if (row) rows.push_back(row.Get());
    }
    for (const auto& [reference, row] : _maintenancePassengerTrains.Entries) {
        if (row) rows.push_back(row.Get());
    }
    return rows;
}

} // namespace Game::Presentation::UI::Popups
