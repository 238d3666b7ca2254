/*
 * Turns definition rows into tutorial steps, each an action with a trigger inside a named group,
 * and runs them while their scene behaviour is registered. Register reads the flags and the model,
 * loads the rows, enables the starting or saved groups, subscribes to the tutorial channel and
 * schedules the opening event. _tutorialActions owns the steps, while the groups and retry lists
 * only point to them, so the three have to be cleared together. Which groups are enabled is stored
 * in the model and changed by commands; locks and remembered element states belong to the manager.
 */
#include "Scripts/Game/Presentation/Tutorial/TutorialManager.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Tutorial/Commands/TutorialGroupCommands.h"
#include "Scripts/Game/Model/Tutorial/Definitions/TutorialDefinition.h"
#include "Scripts/Game/Model/Tutorial/TutorialModel.h"
#include "Scripts/Game/Presentation/GlobalConstants.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Tutorial/Actions/TutorialAction.h"
#include "Scripts/Game/Presentation/Tutorial/Triggers/TutorialTrigger.h"
#include "Scripts/Game/Presentation/Tutorial/Triggers/TutorialTriggers.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialBehaviour.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialButton.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBase.h"
#include "Scripts/Game/Presentation/UI/Markers/TutorialHandMarker.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/PoolManager.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialHand.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Presentation::Tutorial {

namespace {

// An empty string counts as blank, because the loop finds nothing to object to. Besides the space,
// the range from tab to carriage return (codes 9 to 13) is accepted, so " \t" is blank and " a" is
// not.
bool IsBlank(const std::string& text) {
    for (char c : text) {
        if (!(c == ' ' || (c >= '\t' && c <= '\r'))) return false;
    }
    return true;
}

} // namespace

// Puts every trigger of the group back to its default count, which also rearms steps that had run
// down: a default of 1 with a current count of 0 becomes 1 again. Actions without a trigger are
// passed over.
void TutorialActionGroup::OnEnable() {
    for (TutorialAction* action : Actions) {
        if (action != nullptr && action->Trigger) action->Trigger->TriggerCount = action->Trigger->TriggerCountDefault;
    }
}

TutorialManager::TutorialManager() = default;

TutorialManager::~TutorialManager() {
    // No Dispose came: nothing is unscheduled or unsubscribed from the application (it may be
    // gone already); the channel is process-wide and always there.
    UnregisterEvents();
    // The retry lists and groups hold raw pointers to the steps, so they are emptied before the
    // steps are destroyed.
    _retryActions.clear();
    _retryActionsNow.clear();
    _groups.clear();
    // The triggers' own destructors let go of their channel subscriptions; the bus is left alone.
    _tutorialActions.clear();
}

// The order is fixed by what each step reads: the flags decide whether rows are loaded at all, and
// the model chosen in PrepareData decides which groups the loader enables. The manager subscribes
// only after loading, so element events raised meanwhile do not reach it.
void TutorialManager::Register(Managers::ManagerBehaviourBase<>* behaviour) {
    Managers::ManagerBase<TutorialBehaviour>::Register(behaviour);
    // A second registration (the scene was loaded again) starts over.
    if (!_tutorialActions.empty() || _eventsRegistered) ReleaseSteps();
    // Has to be reset on every registration, since RetryAction ignores requests and Dispose
    // returns early while it is set.
    _disposed = false;
    Version = "-";
    GetFlags(ActiveBehaviour());
    PrepareData();
    LoadActionsFromDefinitions();
    RegisterEvents();
    // Start runs on the next tick and schedules StartTutorial for the one after, so the opening
    // event comes two ticks after registration.
    ScheduleOnNextTick(Callback<&TutorialManager::Start>());
}

// A missing behaviour means no debug log and no test switch. The tutorial is then enabled unless
// the global constant turns it off; either switch alone is enough to disable it.
void TutorialManager::GetFlags(const TutorialBehaviour* behaviour) {
    DebugLog = behaviour != nullptr && behaviour->DebugLog;
    const bool testDisabled = behaviour != nullptr && behaviour->TestDisableTutorial;
    IsEnabled = !testDisabled && !GlobalConstants::DEBUG_TUTORIAL_DISABLED;
}

// The model stays null when there is no context or game model. Later methods allow for that:
// EnableGroup then only resets counts, and IsGroupEnabled answers false.
void TutorialManager::PrepareData() {
    _tutorialActions.clear();
    _groups.clear();
    _tutorialModel = nullptr;
    if (PresentationContext* context = Context(); context != nullptr && context->GameModel() != nullptr) {
        _tutorialModel = context->GetModel<Game::Model::Tutorial::ITutorialModel>();
    }
}

void TutorialManager::LoadActionsFromDefinitions() {
    if (!IsEnabled) return;
    if (DebugLog) Log::Debug("TutorialExtension: LoadActionsFromDefinitions");
    std::shared_ptr<const ::Definitions::DefinitionList<::Definitions::TutorialDefinition>> rows;
    // A failed lookup of the definitions is treated like an empty table: a warning is logged and
    // no step is created.
    try {
        PresentationContext* context = Context();
        if (context != nullptr && context->GameModel() != nullptr) {
            rows = context->GameModel()->RequireDefinitions().Get<::Definitions::TutorialDefinition>();
        }
    } catch (const std::exception&) {
        rows = nullptr;
    }
    if (rows == nullptr || rows->empty()) {
        Log::Warning("Missing tutorial definitions!");
        return;
    }
    for (const auto& row : *rows) {
        // Rows without a usable id are left out silently, unlike rows that fail while being added.
        if (row == nullptr || IsBlank(row->Id)) continue;
        // Caught per row, so one broken row costs only itself and the rest still load.
        try {
            AddTutorialAction(*row);
        } catch (const std::exception& e) {
            Log::Error(e.what());
        }
    }
    // Taken from the first row of the table even if that row was skipped or failed. If no loaded
    // step belongs to that group, enabling it for a new player only logs a warning.
    _firstGroupName = rows->front() != nullptr ? rows->front()->Group : std::string();
    if (DebugLog) {
        Log::Debug(System::String::Format(
            "TutorialExtension: {0} tutorial actions loaded, initial group: {1}, total groups: {2}",
            static_cast<std::int32_t>(_tutorialActions.size()), _firstGroupName,
            static_cast<std::int32_t>(_groups.size())));
    }
    if (_tutorialModel == nullptr) {
        Log::Warning("TutorialManager: no tutorial model");
        return;
    }
    if (_tutorialModel->IsFirstSessionForNewPlayer()) {
        if (DebugLog) Log::Debug("TutorialExtension: New player");
        EnableGroup(_firstGroupName);
    } else {
        if (DebugLog) Log::Debug("TutorialExtension: Loading tutorial progress");
        // A copy: enabling a group may change the set.
        const std::vector<std::string> saved(_tutorialModel->EnabledGroups().begin(),
                                             _tutorialModel->EnabledGroups().end());
        // The model already lists these names, so no command is sent, but the trigger counts still
        // start from their defaults. A saved group that no longer has steps only logs a warning.
        for (const std::string& group : saved) EnableGroup(group);
        if (DebugLog) {
            std::string names;
            for (const std::string& group : saved) names += group + ",";
            Log::Debug("TutorialExtension: Loaded tutorial progress, enabled groups: " + names);
        }
    }
}

// Creates the action, initialises it, then files it under its group and id. A repeated id throws,
// which the loader logs, and the step added first stays.
void TutorialManager::AddTutorialAction(const ::Definitions::TutorialDefinition& tutorialDefinition) {
    std::unique_ptr<TutorialAction> action = _actionFactory.CreateFromDefinition(
        tutorialDefinition.Action + std::string(TutorialAction::Suffix), tutorialDefinition.Id);
    // The factory has already logged why, so the row is dropped without a second message.
    if (action == nullptr) return;
    // A failure here reaches the loader; what the trigger subscribed is let go first.
    action->Init(this, tutorialDefinition, DebugLog);
    if (_tutorialActions.contains(tutorialDefinition.Id)) {
        // A repeated id is rolled back whole: the step joins no group and listens to nothing.
        try {
            action->Dispose();
        } catch (...) {}
        throw System::ArgumentException("An item with the same key has already been added. Key: " +
                                        tutorialDefinition.Id);
    }
    // A group comes into being with its first successful step, so a name whose rows all failed is
    // unknown to EnableGroup.
    auto group = _groups.find(tutorialDefinition.Group);
    if (group == _groups.end()) {
        group = _groups.emplace(tutorialDefinition.Group, std::make_unique<TutorialActionGroup>(tutorialDefinition.Group))
                    .first;
    }
    // The group gets a raw pointer before ownership moves into the map. Moving a unique_ptr does
    // not move the object, so the pointer stays valid.
    group.value()->Add(action.get());
    _tutorialActions.emplace(tutorialDefinition.Id, std::move(action));
}

// Returns null after the factory has logged an unknown or empty trigger name, so the caller has to
// allow for a step without a trigger.
std::unique_ptr<TutorialTrigger> TutorialManager::CreateTriggerFromDefinition(
    const ::Definitions::TutorialDefinition& definition) {
    return _triggerFactory.CreateFromDefinition(definition.Trigger + std::string(TutorialTrigger::Suffix),
                                                definition.Id);
}

// The flag keeps a repeated call from subscribing twice, which would run each handler twice per
// event.
void TutorialManager::RegisterEvents() {
    if (_eventsRegistered) return;
    _eventsRegistered = true;
    TutorialEvents::VisualElementCreatedEvent +=
        System::Event<const Tutorial::VisualElementCreatedEvent&>::Handler::Bind<&TutorialManager::OnVisualElementCreated>(this);
    TutorialEvents::VisualElementRenamedEvent +=
        System::Event<const Tutorial::VisualElementRenamedEvent&>::Handler::Bind<&TutorialManager::OnVisualElementRenamed>(this);
    TutorialEvents::TalkingCharacterEvent2 +=
        System::Event<const Tutorial::TalkingCharacterEvent2&>::Handler::Bind<&TutorialManager::OnTalkingCharacterOpened>(this);
    TutorialEvents::TalkingCharacterClosed +=
        System::Event<bool>::Handler::Bind<&TutorialManager::OnTalkingCharacterClosed>(this);
}

// Each handler is bound anew for removal, which works because delegates to the same object and
// method compare equal. Exceptions are swallowed because the destructor calls this too.
void TutorialManager::UnregisterEvents() noexcept {
    if (!_eventsRegistered) return;
    _eventsRegistered = false;
    try {
        TutorialEvents::VisualElementCreatedEvent -=
            System::Event<const Tutorial::VisualElementCreatedEvent&>::Handler::Bind<&TutorialManager::OnVisualElementCreated>(this);
        TutorialEvents::VisualElementRenamedEvent -=
            System::Event<const Tutorial::VisualElementRenamedEvent&>::Handler::Bind<&TutorialManager::OnVisualElementRenamed>(this);
        TutorialEvents::TalkingCharacterEvent2 -=
            System::Event<const Tutorial::TalkingCharacterEvent2&>::Handler::Bind<&TutorialManager::OnTalkingCharacterOpened>(this);
        TutorialEvents::TalkingCharacterClosed -=
            System::Event<bool>::Handler::Bind<&TutorialManager::OnTalkingCharacterClosed>(this);
    } catch (...) {}
}

// Shared by Dispose and a repeated Register. Events, retries and scheduled callbacks are cut off
// first, so none of them can reach a step while the steps are being disposed.
void TutorialManager::ReleaseSteps() noexcept {
    UnregisterEvents();
    _retryActions.clear();
    _retryActionsNow.clear();
    try {
        // Nothing when there is no context or no scheduler.
        Unschedule(Callback<&TutorialManager::RunRetryPass>());
        Unschedule(Callback<&TutorialManager::Start>());
        Unschedule(Callback<&TutorialManager::StartTutorial>());
    } catch (...) {}
    // The pending pass was just unscheduled. Left true, this flag would stop RetryAction from ever
    // scheduling another.
    _isNextTickScheduled = false;
    for (auto& [id, action] : _tutorialActions) {
        try {
            // A step that fails to dispose must not keep the others from being disposed. Logging
            // has its own guard, since an exception leaving this noexcept method would end the
            // process.
            action->Dispose();
        } catch (const std::exception& e) {
            try {
                Log::Error("TutorialManager: disposing " + id + " failed: " + e.what());
            } catch (...) {}
        } catch (...) {}
    }
    _tutorialActions.clear();
    _groups.clear();
    // Locks are dropped without raising LockReleased, unlike in ReleaseLock.
    _locks.clear();
}

void TutorialManager::Dispose() {
    if (_disposed) return;
    // Set before the steps are released, so a step that asks for a retry while being disposed is
    // ignored.
    _disposed = true;
    Managers::ManagerBase<TutorialBehaviour>::Dispose();
    if (DebugLog) Log::Debug("TutorialExtension: Dispose");
    ReleaseSteps();
}

void TutorialManager::Start() {
    if (DebugLog) Log::Debug("TutorialExtension: Start");
    if (IsEnabled) ScheduleOnNextTick(Callback<&TutorialManager::StartTutorial>());
}

// Raises exactly one of the two opening events. Without a model the player counts as returning, so
// GameStartEvent is raised.
void TutorialManager::StartTutorial() {
    const bool newPlayer = _tutorialModel != nullptr && _tutorialModel->IsFirstSessionForNewPlayer();
    if (newPlayer) {
        if (!TutorialEvents::NewGameStartEvent.Empty()) TutorialEvents::NewGameStartEvent();
    } else if (!TutorialEvents::GameStartEvent.Empty()) {
        TutorialEvents::GameStartEvent();
    }
}

// The command is sent only when the model does not list the group yet, but the trigger counts are
// reset on every call, so enabling an enabled group restarts its steps. An unknown name changes
// nothing.
void TutorialManager::EnableGroup(const std::string& groupName) {
    if (!IsEnabled) return;
    auto group = _groups.find(groupName);
    if (group == _groups.end()) {
        Log::Warning("TutorialManager.EnableGroup: " + groupName + " not found");
        return;
    }
    if (_tutorialModel != nullptr && !_tutorialModel->EnabledGroups().contains(groupName)) {
        Game::Model::Tutorial::TutorialAddGroupInput input;
        input.Group = groupName;
        if (PresentationContext* context = Context()) context->ProcessCommand(input);
    }
    group.value()->OnEnable();
}

void TutorialManager::DisableGroup(const std::string& groupName) {
    if (!IsEnabled) return;
    if (!_groups.contains(groupName)) {
        Log::Warning("TutorialManager.DisableGroup: " + groupName + " not found");
        return;
    }
    if (_tutorialModel != nullptr && _tutorialModel->EnabledGroups().contains(groupName)) {
        Game::Model::Tutorial::TutorialRemoveGroupInput input;
        input.Group = groupName;
        if (PresentationContext* context = Context()) context->ProcessCommand(input);
    }
    // Runs even when the model did not list the group. The steps' trigger counts are left as they
    // are until the group is enabled again.
    _memory.RemoveGroup(groupName);
}

bool TutorialManager::IsGroupEnabled(const std::string& groupName) const {
    if (!IsEnabled || _tutorialModel == nullptr) return false;
    return _tutorialModel->EnabledGroups().contains(groupName);
}

// The manager keeps ownership; the pointer is good only until the steps are released by Dispose or
// another Register.
TutorialAction* TutorialManager::GetAction(const std::string& id) const {
    const auto found = _tutorialActions.find(id);
    if (found == _tutorialActions.end()) {
        Log::Error("Missing tutorial action with id: " + id);
        return nullptr;
    }
    return found->second.get();
}

// Locks are not counted. Acquiring "a" twice gives true, then false, and a single ReleaseLock
// frees it.
bool TutorialManager::AcquireLock(const std::string& lockName) { return _locks.insert(lockName).second; }

bool TutorialManager::ReleaseLock(const std::string& lockName) {
    // The name is erased before the event is raised, so a handler of LockReleased can acquire the
    // same lock again at once. Releasing a lock nobody holds raises nothing.
    if (_locks.erase(lockName) == 0) return false;
    if (!TutorialEvents::LockReleased.Empty()) TutorialEvents::LockReleased(lockName);
    return true;
}

Engine::Transform* TutorialManager::FindVisualElement(const std::string& name) {
    if (TutorialElement* element = _visualElements.Get(name)) return element->Transform();
    Log::Warning("Could not find visual element " + name + ", add TutorialButton / VisualElement script to the object");
    return nullptr;
}

// Returns an empty list, never null, when nothing carries the name, so callers can iterate without
// a check.
std::vector<Engine::Transform*> TutorialManager::FindVisualElements(const std::string& name) {
    std::vector<Engine::Transform*> transforms;
    for (TutorialElement* element : _visualElements.GetAll(name)) transforms.push_back(element->Transform());
    if (transforms.empty()) {
        Log::Warning("Could not find visual element " + name +
                     ", add TutorialButton / VisualElement script to the object");
    }
    return transforms;
}

// A TutorialButton takes precedence over a marker on the same object. The force flag reaches only
// the button; a marker gets just the reason. An object with neither is left unlocked with a
// warning.
void TutorialManager::LockButton(Engine::Transform* visualElement, const std::string& reason, bool force) {
    if (visualElement == nullptr) throw System::ArgumentNullException::ForParameter("visualElement");
    if (auto* button = visualElement->GetComponent<TutorialButton>()) {
        button->Lock(reason, force);
    } else if (auto* marker = visualElement->GetComponent<UI::Markers::MarkerBase<>>()) {
        marker->Lock(reason);
    } else {
        Log::Warning("LockButtonTutorialAction: Found " + visualElement->Name() +
                     ", but it doesn't have a TutorialButton component.");
    }
}

void TutorialManager::ShowHand(Engine::Transform* visualElement, const TutorialHandEvent& handEvent,
                               bool disappearOnTap, bool isMarker) {
    if (visualElement == nullptr) throw System::ArgumentNullException::ForParameter("visualElement");
    PresentationContext* context = Context();
    TutorialBehaviour* behaviour = ActiveBehaviour();
    if (context == nullptr || behaviour == nullptr || context->Pool() == nullptr) {
        throw System::NullReferenceException("TutorialManager.ShowHand: no hand pool or tutorial behaviour");
    }
    // Kept for the callback below, because the hand has to go back to the pool under the same
    // template it was retrieved with.
    Engine::Ref<TutorialHand> handTemplate = behaviour->TutorialHandTemplate;
    TutorialHand* hand = context->Pool()->GetSceneObjectPool().Retrieve(handTemplate, behaviour->HandParent);
    if (hand == nullptr) throw System::NullReferenceException("TutorialManager.ShowHand: no tutorial hand template");
    hand->SceneObject()->SetActive(true);
    Engine::Ref<TutorialHand> handRef(hand);
    Engine::Ref<Engine::Transform> element(visualElement);
    // The callback looks the context up again instead of capturing it, so it does nothing once the
    // context is gone. The marker is removed only if its target object still exists.
    hand->Init(handEvent, [handRef, handTemplate, element, isMarker] {
        PresentationContext* current = Context();
        if (current == nullptr) return;
        if (current->Pool() != nullptr) current->Pool()->GetSceneObjectPool().Return(handRef, handTemplate);
        if (isMarker && element && current->Markers() != nullptr) current->Markers()->Remove(element.Get());
    });
    // A marker target gets a hand marker created by the marker manager; any other target is
    // followed directly by the hand.
    if (isMarker) {
        if (Managers::MarkerManager* markers = context->Markers()) {
            markers->Create<UI::Markers::TutorialHandMarker>(
                visualElement, std::make_shared<UI::Markers::TutorialHandMarkerParameters>(hand->MainHolder.Get(), 0.0F,
                                                                                           0.0F, 0.0F));
        }
    } else {
        hand->FollowUI(visualElement);
    }
    // Tapping hides the hand only when the target has a TutorialButton; for other targets
    // disappearOnTap has no effect.
    if (auto* button = visualElement->GetComponent<TutorialButton>(); button != nullptr && disappearOnTap) {
        button->AddOnClickAction(
            [handRef] {
                if (handRef) handRef->Hide();
            },
            false);
    }
}

// Requests made before the next tick share one pass. They are not merged, so an action queued
// twice is executed twice.
void TutorialManager::RetryAction(TutorialAction* action) {
    if (action == nullptr || _disposed) return;
    _retryActions.push_back(action);
    if (!_isNextTickScheduled) {
        ScheduleOnNextTick(Callback<&TutorialManager::RunRetryPass>());
        _isNextTickScheduled = true;
    }
}

void TutorialManager::RunRetryPass() {
    // Cleared before any action runs, so one that fails again can queue itself and schedule a new
    // pass. It lands in _retryActions, not in the list being worked through, and so waits a tick
    // instead of looping within this one.
    _isNextTickScheduled = false;
    _retryActionsNow.insert(_retryActionsNow.end(), _retryActions.begin(), _retryActions.end());
    _retryActions.clear();
    // By index: the list is the manager's and Dispose may clear it from inside an action.
    for (std::size_t i = 0; i < _retryActionsNow.size(); ++i) _retryActionsNow[i]->ExecuteInternal();
    _retryActionsNow.clear();
}

bool TutorialManager::AnyScreenChangedStationTriggers() const {
    if (_tutorialModel == nullptr) return false;
    for (const std::string& name : _tutorialModel->EnabledGroups()) {
        const auto group = _groups.find(name);
        // The model may list groups for which no step was loaded.
        if (group == _groups.end()) continue;
        for (const TutorialAction* action : group->second->Actions) {
            const TutorialTrigger* trigger = action->Trigger.get();
            // A step without a trigger is passed over here, since casting a null pointer gives
            // null. The parameter text has to match exactly, comma included: "Station" alone does
            // not count. Any count other than 0 does, negative ones included.
            if (dynamic_cast<const ScreenChangedTutorialTrigger*>(trigger) != nullptr &&
                trigger->ParametersString == "Station," && trigger->TriggerCount != 0) {
                return true;
            }
        }
    }
    return false;
}

// Unlike GetAction, this logs nothing for an unknown name.
const TutorialActionGroup* TutorialManager::FindGroup(const std::string& name) const {
    const auto found = _groups.find(name);
    return found == _groups.end() ? nullptr : found->second.get();
}

void TutorialManager::OnVisualElementCreated(const VisualElementCreatedEvent& evt) { ApplyMemory(evt.TutorialElement); }

// Remembered states are stored by element name, so an element may match one only after it has been
// renamed.
void TutorialManager::OnVisualElementRenamed(const VisualElementRenamedEvent& evt) { ApplyMemory(evt.TutorialElement); }

// Applies a visibility or lock remembered for this name, then forgets it, so the state goes to the
// first matching element only. The lock entry is dropped even when LockButton merely warned that
// there was nothing to lock.
void TutorialManager::ApplyMemory(TutorialElement* element) {
    if (element == nullptr) return;
    const std::string name = element->Name();
    bool visible = false;
    if (_memory.HasVisibility(name, visible)) {
        element->SceneObject()->SetActive(visible);
        _memory.RemoveVisibility(name);
    }
    std::string reason;
    bool force = false;
    if (_memory.IsLocked(name, reason, force)) {
        LockButton(element->Transform(), reason, force);
        _memory.RemoveLocked(name);
    }
}

// Only TalkingCharacterEvent2 sets this flag; the manager does not listen to
// TalkingCharacterEvent.
void TutorialManager::OnTalkingCharacterOpened(const TalkingCharacterEvent2&) { _isCharacterTalking = true; }

// A close that keeps the character active leaves the flag true, so the character still counts as
// talking.
void TutorialManager::OnTalkingCharacterClosed(bool keepCharacterActive) { _isCharacterTalking = keepCharacterActive; }

} // namespace Game::Presentation::Tutorial
