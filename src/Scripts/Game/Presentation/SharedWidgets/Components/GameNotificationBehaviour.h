#pragma once
// The attention mark on a UI element: configured with the badge codes it listens to and the look
// of each, it asks the badge manager which are active and shows the look of the active code that
// comes last in the display priority (a count of 10 or more reads "9+"). It hears the badge changes
// from the moment its context has a bus: when it is created, or else at its next enabling, so that a
// copy woken before its context is complete neither fails nor listens.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibGameNotification.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationEvents.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationTypeEnum.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::SharedWidgets {

class GameNotificationBehaviour final
    : public Engine::Cloneable<GameNotificationBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using GameNotificationTypeEnum = Managers::GameNotificationTypeEnum;
    using GameNotificationMarkTypeEnum = Managers::GameNotificationMarkTypeEnum;
    using UXLibGameNotification = Quarrowe::Common::UxLibrary::UXLibGameNotification;

    struct GameNotificationData {
        GameNotificationData() = default;
        GameNotificationData(GameNotificationTypeEnum type, GameNotificationMarkTypeEnum markType)
            : Type(type), MarkType(markType) {}
        GameNotificationTypeEnum Type = GameNotificationTypeEnum::NONE;
        GameNotificationMarkTypeEnum MarkType = GameNotificationMarkTypeEnum::DOT_EMPTY;
        std::vector<std::string> UniqueIds;
    };

    GameNotificationBehaviour() = default;
    GameNotificationBehaviour(const GameNotificationBehaviour& other);

    // Set on the template (or by the owner before the component is created).
    std::vector<GameNotificationData> GameNotificationTypes;
    Engine::Ref<Engine::SceneObject> Holder;
    Engine::Ref<UXLibGameNotification> NewNotification;
    Engine::Ref<UXLibGameNotification> RedDotNotification;
    Engine::Ref<UXLibGameNotification> RedTextNotification;
    Engine::Ref<UXLibGameNotification> RedImageNotification;
    Engine::Ref<UXLibGameNotification> DoneNotification;
    Engine::Ref<UXLibGameNotification> UpgradeNotification;
    Engine::Ref<Engine::UIGraph::GraphController> NotificationGraphController;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> StateManager;

    static constexpr const char* NoneState = "None";
    static constexpr const char* NewState = "New";
    static constexpr const char* RedDotState = "RedDot";
    static constexpr const char* RedTextState = "RedText";
    static constexpr const char* RedImageState = "RedWarning";
    static constexpr const char* DoneState = "Done";
    static constexpr const char* UpgradeState = "Upgrade";

    void Refresh();
    // Not re-sorted and not re-registered with the manager.
    void ReplaceGameNotificationTypes(std::vector<GameNotificationData> data);
    void SetUniqueId(const std::string& uniqueId);
    // Every type of the badge watches all of these ids.
    void SetUniqueIds(const std::vector<std::string>& uniqueIds);
    // The mark shows only while the function returns true; an empty one removes the condition.
    void SetHiddenByOverrideFunc(std::function<bool()> func);
    bool IsAnyNotificationActive() const;
    GameNotificationMarkTypeEnum GetCurrentMarkType() const noexcept { return _currentMarkType; }
    std::string NotificationTypesIntoString() const;
    // "9+" from 10 on.
    static std::string CountText(int count);

    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void OnNotificationChanged(
        const std::shared_ptr<Managers::GameNotificationEvents::GameNotificationChangedEvent>& evt);
    void InitNotifications();
    void SetMarkType(GameNotificationMarkTypeEnum markType, int count);
    void Prepare(UXLibGameNotification* look, const char* state);
    Managers::GameNotificationsManager* Manager() const;

    std::function<bool()> _isVisibleByOverrideFunc;
    GameNotificationMarkTypeEnum _currentMarkType = GameNotificationMarkTypeEnum::DOT_EMPTY;
    bool _isInitNotifications = false;
    bool _subscribed = false;
};

} // namespace Game::Presentation::SharedWidgets
