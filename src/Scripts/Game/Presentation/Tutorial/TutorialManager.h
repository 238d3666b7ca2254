#pragma once
// The presentation manager of the data-driven tutorial. When its scene component starts, it
// loads every row of "tutorial" into a step (an action and its trigger), sorts the steps into
// named groups, enables the first group for a new player or the saved groups for a returning one,
// and two ticks later raises the game-start signal on the tutorial channel. Which groups are
// enabled is the tutorial model's, changed only through "Tutorial:Group:Add" and
// "Tutorial:Group:Remove". It also serves the actions: step lookup, named locks, element lookup
// and a next-tick retry queue.
//
// Life: created with the other managers; Register may come more than once (a later one first
// lets go of the steps of the earlier); Dispose is idempotent. A manager destroyed without
// Dispose touches neither the scheduler nor the bus (both may be gone): what it scheduled and
// subscribed is bound to it and is skipped once it is dead.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Tutorial/Events/TutorialEventRecords.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialFactory.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialVisualElements.h"
#include "Scripts/Game/Presentation/Tutorial/UI/VisualElementMemory.h"
#include "System/TrackedObject.h"

namespace Definitions {
class TutorialDefinition;
}

namespace Engine {
class Transform;
}

namespace Game::Model::Tutorial {
class ITutorialModel;
}

namespace Game::Presentation::Tutorial {

class TutorialBehaviour;
class TutorialAction;
class TutorialTrigger;
class TutorialElement;
struct TutorialHandEvent;

// One group of steps, in the order of the table's rows.
class TutorialActionGroup {
public:
    explicit TutorialActionGroup(std::string name) : Name(std::move(name)) {}

    std::string Name;
    std::vector<TutorialAction*> Actions;

    void Add(TutorialAction* action) { Actions.push_back(action); }
    // Every step of the group gets its default trigger count back.
    void OnEnable();
};

class TutorialManager final : public Managers::ManagerBase<TutorialBehaviour>,
                              public Managers::ITutorialManager,
                              public System::TrackedObject {
public:
    QUARROWE_TYPE_NAME(TutorialManager, "Game.Presentation.Tutorial.TutorialManager");

    TutorialManager();
    ~TutorialManager() override;

    bool IsEnabled = false;
    bool DebugLog = false;
    // Reported by the telemetry step event; "-" until an action sets it.
    std::string Version = "-";

    bool IsCharacterTalking() const override { return _isCharacterTalking; }

    void Register(Managers::ManagerBehaviourBase<>* behaviour) override;
    void Dispose() override;

    // Run on the tick after registration, and the tick after that.
    void Start();
    void StartTutorial();

    void EnableGroup(const std::string& groupName);
    void DisableGroup(const std::string& groupName);
    bool IsGroupEnabled(const std::string& groupName) const;

    // Creates and files one step; a trigger that cannot be made or registered, and a repeated
    // id, fail here (the step is then rolled back whole).
    void AddTutorialAction(const ::Definitions::TutorialDefinition& tutorialDefinition);
    std::unique_ptr<TutorialTrigger> CreateTriggerFromDefinition(const ::Definitions::TutorialDefinition& definition);
    // Null after logging "Missing tutorial action with id: ".
    TutorialAction* GetAction(const std::string& id) const;

    bool AcquireLock(const std::string& lockName);
    bool ReleaseLock(const std::string& lockName);

    // The registry of named tutorial elements and the requests waiting for elements to come.
    TutorialVisualElements& VisualElements() noexcept { return _visualElements; }
    VisualElementMemory& Memory() noexcept { return _memory; }

    // The transform of the registry's choice for the name; none after a warning.
    Engine::Transform* FindVisualElement(const std::string& name);
    // The transforms of every element of the name in registration order; empty after a warning.
    std::vector<Engine::Transform*> FindVisualElements(const std::string& name);
    // Locks the element's tutorial button, or sets a world marker's lock reason (force does not
    // apply to markers).
    void LockButton(Engine::Transform* visualElement, const std::string& reason, bool force);

    // Takes a hand from the pool and shows it on the element: carried by a world marker, or
    // following the UI element; with disappearOnTap, a tap on the element's tutorial button hides it.
    void ShowHand(Engine::Transform* visualElement, const TutorialHandEvent& handEvent, bool disappearOnTap,
                  bool isMarker);

    void RetryAction(TutorialAction* action);

    // Whether an enabled group still waits for the Station screen.
    bool AnyScreenChangedStationTriggers() const override;

    // For inspection.
    std::size_t ActionCount() const noexcept { return _tutorialActions.size(); }
    const TutorialActionGroup* FindGroup(const std::string& name) const;
    std::size_t GroupCount() const noexcept { return _groups.size(); }
    const std::string& FirstGroupName() const noexcept { return _firstGroupName; }

private:
    void GetFlags(const TutorialBehaviour* behaviour);
    void PrepareData();
    void LoadActionsFromDefinitions();
    void RegisterEvents();
    void UnregisterEvents() noexcept;
    void ReleaseSteps() noexcept;
    void RunRetryPass();

    void OnVisualElementCreated(const VisualElementCreatedEvent& evt);
    void OnVisualElementRenamed(const VisualElementRenamedEvent& evt);
    void OnTalkingCharacterOpened(const TalkingCharacterEvent2& evt);
    void OnTalkingCharacterClosed(bool keepCharacterActive);

    void ApplyMemory(TutorialElement* element);

    bool _isCharacterTalking = false;
    TutorialVisualElements _visualElements;
    VisualElementMemory _memory;
    tsl::ordered_map<std::string, std::unique_ptr<TutorialAction>> _tutorialActions;
    tsl::ordered_map<std::string, std::unique_ptr<TutorialActionGroup>> _groups;
    std::string _firstGroupName;
    const Game::Model::Tutorial::ITutorialModel* _tutorialModel = nullptr;
    tsl::ordered_set<std::string> _locks;
    TutorialFactory<TutorialTrigger> _triggerFactory;
    TutorialFactory<TutorialAction> _actionFactory;
    std::vector<TutorialAction*> _retryActions;
    std::vector<TutorialAction*> _retryActionsNow;
    bool _isNextTickScheduled = false;
    bool _eventsRegistered = false;
    bool _disposed = false;
};

} // namespace Game::Presentation::Tutorial
