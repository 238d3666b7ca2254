#pragma once
// Base of the badge families: a family registers one check per badge code it owns with the badge
// manager and re-queues its codes when the model events that can change them arrive. A check ends
// with one RefreshNotificationType for its own code.
#include <functional>
#include <string>
#include <vector>

#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"

#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationTypeEnum.h"

namespace Game::Model::ValueObjects {
class MaterialItems;
}

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::Managers {

class GameNotificationsManager;

class NotificationsBase {
public:
    NotificationsBase() = default;
    NotificationsBase(const NotificationsBase&) = delete;
    NotificationsBase& operator=(const NotificationsBase&) = delete;
    virtual ~NotificationsBase() = default;

    PresentationContext* Context() const noexcept { return _context; }
    void SetContext(PresentationContext* context) noexcept { _context = context; }
    GameNotificationsManager* Manager() const noexcept { return _manager; }
    void SetManager(GameNotificationsManager* manager) noexcept { _manager = manager; }

    virtual void Init(PresentationContext* context, GameNotificationsManager* manager) {
        _context = context;
        _manager = manager;
    }
    // Unregisters the handlers of Subscribe; a second call finds nothing.
    virtual void Dispose() { _subscriptions.Clear(); }

protected:
    // A later registration for the same code replaces the earlier one.
    void RegisterCheck(GameNotificationTypeEnum code, std::function<void()> check);
    // Active for the ids when there is any, counting them.
    void ReportIds(GameNotificationTypeEnum code, std::vector<std::string> ids);
    // Income waits when the first material of the list has an amount of at least 1.
    static bool HasIncome(const Game::Model::ValueObjects::MaterialItems& income);
    // On the context's bus until Dispose (or the family's end); the context must have one.
    template <auto Method, class C>
    void Subscribe(C* target) {
        _subscriptions.Add<Method>(ContextBus(), target);
    }

private:
    Quarrowe::Common::EventAggregator& ContextBus() const;

    PresentationContext* _context = nullptr;
    GameNotificationsManager* _manager = nullptr;
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

} // namespace Game::Presentation::Managers
