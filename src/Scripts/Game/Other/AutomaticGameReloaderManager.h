#pragma once
// The automatic game reloader: when the player leaves the game it schedules the local
// notifications and sends "Game:Sleep"; when the player comes back it cancels them and sends
// "Game:WakeUp" with the whole seconds away, or restarts the application after an absence longer
// than the setting global/"restart_after_app_in_background_time" (a missing or non-numeric value
// is 0, so every absence restarts; no definitions at all, none does). The ignore event covers the
// next return only. The first return, before any focus loss, never restarts and reports the
// smallest 32-bit integer (-2147483648) of seconds: listeners that catch up a positive absence do
// nothing with it.
#include <cstdint>
#include <functional>

#include "Engine/Component.h"
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "System/DateTime.h"

namespace Game::Notifications {
class NotificationsService;
}

namespace Game::Presentation::Managers {

class AutomaticGameReloaderManager;

class AutomaticGameReloaderManagerBehaviour final
    : public Engine::Cloneable<AutomaticGameReloaderManagerBehaviour,
                               ManagerBehaviourBase<AutomaticGameReloaderManager>> {
public:
    // Asks the reloader to skip the restart check once (the store's purchase dialog takes the focus).
    struct SetIgnoreAutoRestartOnFocusLostEvent {
        QUARROWE_VALUE_EVENT(SetIgnoreAutoRestartOnFocusLostEvent,
                             "Game.Other.AutomaticGameReloaderManagerBehaviour+SetIgnoreAutoRestartOnFocusLostEvent");
    };

    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    void SetIgnoreAutoRestartOnFocusLost(SetIgnoreAutoRestartOnFocusLostEvent evt);
    std::int32_t GetMaxBackgroundTimeInSeconds() const;
    void SendSleepCommand();
    void SendWakeUpCommand();

    void OnFocusLost();
    void OnFocusGained();

    bool IgnoreAutoRestartOnFocusLost() const noexcept { return _ignoreAutoRestartOnFocusLost; }
    // Replaces the application's restart (tests count restarts with it); empty = the application's.
    std::function<void()> RestartAction;

private:
    Game::Notifications::NotificationsService* Notifications() const;
    void Restart();

    bool _ignoreAutoRestartOnFocusLost = false;
    System::DateTime _lastFocusTime = System::DateTime::MaxValue;
    bool _registered = false;
};

class AutomaticGameReloaderManager final : public ManagerBase<AutomaticGameReloaderManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(AutomaticGameReloaderManager, "Game.Presentation.Managers.AutomaticGameReloaderManager");
    // The scene behaviour that registered; null while none has.
    AutomaticGameReloaderManagerBehaviour* Behaviour() const {
        return dynamic_cast<AutomaticGameReloaderManagerBehaviour*>(RegisteredBehaviour());
    }
};

} // namespace Game::Presentation::Managers
