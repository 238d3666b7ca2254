/*
 * Shows one notification mark on behalf of a list of notification types. Awake sorts the list by
 * priority; the change event, enabling the object and the setters all lead to Refresh. Refresh
 * asks the manager about each entry, takes mark and count from the last active one, and shows or
 * hides the holder. SetMarkType maps the mark to a look and a state, and Prepare points the shared
 * graph and the state manager at them. The types are registered with the manager on enable and
 * unregistered on disable, while the event subscription lasts until the object is destroyed.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "Engine/Logger.h"
#include "Engine/UIGraph/GraphNode.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "System/String.h"

namespace Game::Presentation::SharedWidgets {

// Copies the template fields but not the subscription flag, the init flag or the visibility
// function. With a copied _subscribed of true, Subscribe would return early and the copy would
// receive no change events.
GameNotificationBehaviour::GameNotificationBehaviour(const GameNotificationBehaviour& other)
    : Cloneable(other), GameNotificationTypes(other.GameNotificationTypes), Holder(other.Holder),
      NewNotification(other.NewNotification), RedDotNotification(other.RedDotNotification),
      RedTextNotification(other.RedTextNotification), RedImageNotification(other.RedImageNotification),
      DoneNotification(other.DoneNotification), UpgradeNotification(other.UpgradeNotification),
      NotificationGraphController(other.NotificationGraphController), StateManager(other.StateManager) {}

void GameNotificationBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(Holder);
    map(NewNotification);
    map(RedDotNotification);
    map(RedTextNotification);
    map(RedImageNotification);
    map(DoneNotification);
    map(UpgradeNotification);
    map(NotificationGraphController);
    map(StateManager);
}

Managers::GameNotificationsManager* GameNotificationBehaviour::Manager() const {
    PresentationContext* context = Context();
    return context != nullptr ? context->GameNotificationsManager() : nullptr;
}

void GameNotificationBehaviour::Subscribe() {
    // Called from both Awake and OnEnable: if there is no aggregator yet in Awake, the next enable
    // tries again, and the flag keeps it to one subscription.
    if (_subscribed || SubscriptionEventAggregator() == nullptr) return;
    RegisterEvent<&GameNotificationBehaviour::OnNotificationChanged>();
    _subscribed = true;
}

void GameNotificationBehaviour::Awake() {
    Subscribe();
    // Ascending order puts the type with the highest position last, and Refresh lets the last
    // active entry win. With positions 2, 0, 1 sorted to 0, 1, 2 and the types at 0 and 2 active,
    // the mark comes from 2. The stable sort keeps the template's order among equal positions.
    std::stable_sort(GameNotificationTypes.begin(), GameNotificationTypes.end(),
                     [](const GameNotificationData& a, const GameNotificationData& b) {
                         return Managers::GameNotificationTypePriority::PositionOf(a.Type) <
                                Managers::GameNotificationTypePriority::PositionOf(b.Type);
                     });
    // State and holder are reset before the first Refresh, so a look left visible in the template
    // does not remain.
    if (auto* states = StateManager.Get()) states->ChangeStateTo(NoneState);
    if (Engine::SceneObject* holder = Holder.Get()) holder->SetActive(false);
    InitNotifications();
    Refresh();
}

void GameNotificationBehaviour::OnEnable() {
    Subscribe();
    if (Managers::GameNotificationsManager* manager = Manager()) {
        for (const auto& entry : GameNotificationTypes) manager->RegisterBehaviourType(entry.Type);
    }
    Refresh();
}

void GameNotificationBehaviour::OnDisable() {
    if (Managers::GameNotificationsManager* manager = Manager()) {
        for (const auto& entry : GameNotificationTypes) manager->UnregisterBehaviourType(entry.Type);
    }
}

void GameNotificationBehaviour::OnDestroy() {
    // The event stays registered while the object is disabled, so changes still refresh the mark
    // then. Clearing the flag keeps a repeated call from unregistering twice.
    if (!_subscribed) return;
    _subscribed = false;
    UnregisterEvent<&GameNotificationBehaviour::OnNotificationChanged>();
}

void GameNotificationBehaviour::OnNotificationChanged(
    const std::shared_ptr<Managers::GameNotificationEvents::GameNotificationChangedEvent>&) {
    Refresh();
}

// Gives all six looks the one shared graph controller, once per object. Refresh calls it as well,
// because a setter can lead there before Awake has run.
void GameNotificationBehaviour::InitNotifications() {
    if (_isInitNotifications) return;
    for (auto* look : {&NewNotification, &RedDotNotification, &RedTextNotification, &RedImageNotification,
                       &DoneNotification, &UpgradeNotification}) {
        if (UXLibGameNotification* notification = look->Get())
            notification->Animations.GraphController = NotificationGraphController;
    }
    _isInitNotifications = true;
}

void GameNotificationBehaviour::Refresh() {
    InitNotifications();
    bool active = false;
    GameNotificationMarkTypeEnum markType = GameNotificationMarkTypeEnum::DOT_EMPTY;
    std::int32_t count = 0;
    if (const Managers::GameNotificationsManager* manager = Manager()) {
        // There is no break on purpose of the order: later active entries overwrite earlier ones.
        // The count belongs to the winning entry and is not a sum, so active entries with 2 and
        // then 5 targets show 5.
        for (const auto& entry : GameNotificationTypes) {
            std::int32_t targets = 0;
            if (!manager->IsActiveGameNotificationType(entry.Type, entry.UniqueIds, targets)) continue;
            active = true;
            markType = entry.MarkType;
            count = targets;
        }
    }
    // An exception from the visibility function or from preparing a look is logged with the mark
    // and the types, and does not reach the sender of the change event.
    try {
        // The look is prepared before the holder is shown, so the holder does not appear with the
        // previous mark.
        SetMarkType(markType, count);
        // The function can hide an active mark but cannot show an inactive one; it is not even
        // called when nothing is active. Without a function an active mark is visible.
        const bool shown = active && (!_isVisibleByOverrideFunc || _isVisibleByOverrideFunc());
        if (Engine::SceneObject* holder = Holder.Get()) holder->SetActive(shown);
        if (!shown) {
            // SetMarkType has started the graph even for a mark that stays hidden, so it is
            // stopped again here.
            if (auto* graph = NotificationGraphController.Get()) graph->Stop();
        }
    } catch (const std::exception& e) {
        Engine::Debug::DefaultLogger().Log(
            Engine::LogType::Error,
            System::String::Format("GameNotifation error on marktype={0} , notification types: {1}, error = {2}",
                                   System::Enum::ToString(markType), NotificationTypesIntoString(), e.what()));
    }
}

// 9 gives "9", 10 gives "9+".
std::string GameNotificationBehaviour::CountText(int count) { return count < 10 ? std::to_string(count) : "9+"; }

void GameNotificationBehaviour::SetMarkType(GameNotificationMarkTypeEnum markType, int count) {
    _currentMarkType = markType;
    switch (markType) {
    case GameNotificationMarkTypeEnum::DOT_EMPTY: Prepare(RedDotNotification.Get(), RedDotState); break;
    case GameNotificationMarkTypeEnum::DOT_WITH_COUNT:
        Prepare(RedTextNotification.Get(), RedTextState);
        if (UXLibGameNotification* look = RedTextNotification.Get())
            if (Engine::TextComponent* text = look->Text.Get()) text->SetText(CountText(count));
        break;
    case GameNotificationMarkTypeEnum::NEW_MARK: Prepare(NewNotification.Get(), NewState); break;
    case GameNotificationMarkTypeEnum::UPGRADE_MARK: Prepare(UpgradeNotification.Get(), UpgradeState); break;
    case GameNotificationMarkTypeEnum::DONE_MARK: Prepare(DoneNotification.Get(), DoneState); break;
    case GameNotificationMarkTypeEnum::FULL_MARK: Prepare(RedImageNotification.Get(), RedImageState); break;
    }
}

// Stops the animation of the previous look before starting the new one, since both run on the same
// graph. The state changes even when there is no graph or no look.
void GameNotificationBehaviour::Prepare(UXLibGameNotification* look, const char* state) {
    if (Engine::UIGraph::GraphController* graph = NotificationGraphController.Get()) {
        graph->Stop();
        if (look != nullptr) {
            // The shared graph animates whichever look is prepared: it targets that look's holder.
            auto data = std::make_shared<Engine::UIGraph::GraphData>();
            data->SetAttribute(Engine::UIGraph::GraphNode::TargetAttribute, look->MainHolder);
            graph->SendEvent("OnPlay", data);
        }
    }
    if (auto* states = StateManager.Get()) states->ChangeStateTo(state);
}

// The new list is used in the order given, and its last active entry sets the mark.
void GameNotificationBehaviour::ReplaceGameNotificationTypes(std::vector<GameNotificationData> data) {
    GameNotificationTypes = std::move(data);
    Refresh();
}

void GameNotificationBehaviour::SetUniqueId(const std::string& uniqueId) {
    // Each entry's ids are replaced, not extended, and all entries get the same ones.
    for (auto& entry : GameNotificationTypes) entry.UniqueIds = {uniqueId};
    Refresh();
}

void GameNotificationBehaviour::SetUniqueIds(const std::vector<std::string>& uniqueIds) {
    for (auto& entry : GameNotificationTypes) entry.UniqueIds = uniqueIds;
    Refresh();
}

// The function returns true for visible, whatever the method's name suggests. It is evaluated
// inside Refresh, so a change in its result shows at the next Refresh. An empty function removes
// the condition.
void GameNotificationBehaviour::SetHiddenByOverrideFunc(std::function<bool()> func) {
    _isVisibleByOverrideFunc = std::move(func);
    Refresh();
}

// Reads the flag Refresh sets on the holder, so an active notification hidden by the visibility
// function counts as none.
bool GameNotificationBehaviour::IsAnyNotificationActive() const {
    const Engine::SceneObject* holder = Holder.Get();
    return holder != nullptr && holder->ActiveSelf();
}

// Serves the error message in Refresh; each name is followed by a comma, the last one too.
std::string GameNotificationBehaviour::NotificationTypesIntoString() const {
    std::string text;
    for (const auto& entry : GameNotificationTypes) text += System::Enum::ToString(entry.Type) + ",";
    return text;
}

} // namespace Game::Presentation::SharedWidgets
