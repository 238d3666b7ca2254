#pragma once
// The attention badges: for every badge code, whether it is active, for which objects and with
// what count. Codes are re-evaluated one per frame from a queue (each code at most once in it);
// every change is announced with GameNotificationChangedEvent so that the badge views redraw.
// The checks come from the badge families, which the manager creates at Init.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationEvents.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationPrefsData.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationTypeEnum.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/NotificationsBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "System/Exception.h"

namespace Game::Presentation {
class PreferencesManager;
}

namespace Game::Presentation::Managers {

class GameNotificationsManager;

// Ticks the badge manager once per frame; the tutorial hides the achievement toasts through it.
class GameNotificationsManagerBehaviour final
    : public Engine::Cloneable<GameNotificationsManagerBehaviour, ManagerBehaviourBase<GameNotificationsManager>> {
public:
    bool HideNotifications = false;

protected:
    void Update() override;
};

// The entry of an active code.
struct GameNotificationTypeData {
    std::vector<std::string> UniqueIds;
    std::int32_t TargetsCount = 0;
};

class GameNotificationsManager final : public ManagerBase<GameNotificationsManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(GameNotificationsManager, "Game.Presentation.Managers.GameNotificationsManager");
    using Check = std::function<void()>;
    // Makes the families, in their order; tests hand in their own.
    using FamilyFactory = std::function<std::vector<std::unique_ptr<NotificationsBase>>()>;

    static constexpr const char* PLAYER_PREFS_KEY = "GameNotificationPrefsData";
    static constexpr int SAVE_DATA_SECONDS_DELAY = 2;

    GameNotificationsManager();
    explicit GameNotificationsManager(FamilyFactory families);
    ~GameNotificationsManager() override;

    void Init() override;
    void Dispose() override;

    // One queued code's check, when any is queued.
    void Update();
    // Every code with a check, in the order of registration.
    void RefreshAll();
    void RefreshNextNotification();
    void RefreshNotification(GameNotificationTypeEnum code);
    // Warns and ignores a code without a check; a queued code keeps its place.
    void AddTypeToRefreshList(GameNotificationTypeEnum code);
    void RefreshNotificationType(GameNotificationTypeEnum code, bool condition, std::vector<std::string> uniqueIds,
                                 std::int32_t targetsCount);
    void RefreshNotificationType(GameNotificationTypeEnum code, bool condition, std::int32_t targetsCount) {
        RefreshNotificationType(code, condition, {}, targetsCount);
    }
    void RegisterBehaviourType(GameNotificationTypeEnum code);
    void UnregisterBehaviourType(GameNotificationTypeEnum code);

    // An empty id asks whether the code is active at all.
    bool IsActiveGameNotificationType(GameNotificationTypeEnum code, std::string_view uniqueId,
                                      std::int32_t& targetsCount) const;
    // Any of the ids; the count is the answer for the last id.
    bool IsActiveGameNotificationType(GameNotificationTypeEnum code, const std::vector<std::string>& uniqueIds,
                                      std::int32_t& targetsCount) const;
    bool IsActiveGameNotificationType(GameNotificationTypeEnum code) const {
        std::int32_t count = 0;
        return IsActiveGameNotificationType(code, std::string_view(), count);
    }

    // False while no scene behaviour is registered.
    bool HideNotifications() const;
    const std::vector<std::pair<GameNotificationTypeEnum, Check>>& NotificationChecks() const noexcept {
        return _notificationChecks;
    }
    void SetCheck(GameNotificationTypeEnum code, Check check);
    const std::vector<GameNotificationTypeEnum>& RefreshQueue() const noexcept { return _needRefreshTypeList; }
    const std::vector<GameNotificationTypeEnum>& RegisteredBehaviourTypes() const noexcept {
        return _registeredGameNotificationBehaviours;
    }
    // InvalidOperationException when there is no family of type T.
    template <class T>
    T& GetNotifications() const {
        for (const auto& family : _notifications) {
            if (T* typed = dynamic_cast<T*>(family.get())) return *typed;
        }
        throw System::InvalidOperationException("Sequence contains no matching element");
    }

    // The player's preferences; the context's preferences manager unless one is handed in.
    void SetPreferences(PreferencesManager* preferences) noexcept { _preferences = preferences; }
    void Load();
    void SetDirty();
    void TrySave();
    void DEBUG_ResetData();
    const GameNotificationPrefsData& Data() const noexcept { return _data; }

private:
    void Save();
    PreferencesManager* Preferences() const;

    std::map<GameNotificationTypeEnum, GameNotificationTypeData> _activeGameNotificationTypes;
    std::vector<GameNotificationTypeEnum> _registeredGameNotificationBehaviours;
    std::vector<GameNotificationTypeEnum> _needRefreshTypeList;
    bool _somethingChanged = false;
    std::vector<std::pair<GameNotificationTypeEnum, Check>> _notificationChecks;
    std::vector<std::unique_ptr<NotificationsBase>> _notifications;
    FamilyFactory _families;
    GameNotificationPrefsData _data;
    PreferencesManager* _preferences = nullptr;
};

} // namespace Game::Presentation::Managers
