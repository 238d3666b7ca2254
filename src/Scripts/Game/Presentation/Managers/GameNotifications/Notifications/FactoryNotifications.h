#pragma once
// The factories' badges, one id per factory (its definition id), over the player's factories in
// their order: upgradable now (a factory of an event run only while that run is in its
// progression phase), not looked at, current level not looked at, and upgrade ready to claim.
#include <functional>
#include <string>
#include <vector>

#include "Scripts/Game/Model/Era/EraModelEvents.h"
#include "Scripts/Game/Model/Event/EventModelEvents.h"
#include "Scripts/Game/Model/Factory/FactoryModelEvents.h"
#include "Scripts/Game/Model/Factory/FactorySessionData.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationEvents.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/NotificationsBase.h"

namespace Game::Presentation::Managers {

class FactoryNotifications final : public NotificationsBase {
public:
    void Init(PresentationContext* context, GameNotificationsManager* manager) override;

    void UpgradeCheck();
    void UnseenCheck();
    void UnseenUpgradeCheck();
    void UpgradeClaimCheck();

private:
    void OnWarehouseUpgradedEvent(const Game::Model::Factory::FactoryModelEvents::FactoryUpgradedEvent& evt);
    void OnEraChanged(const Game::Model::Era::EraModelEvents::EraYearChangedEvent& evt);
    void OnMaterialChangedEvent(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);
    void OnGameNotificationPrefsDataChanged(
        const std::shared_ptr<GameNotificationEvents::GameNotificationPrefsDataChangedEvent>& evt);
    void OnFactoryUpgradeEnd(const Game::Model::Factory::FactoryModelEvents::FactoryUpgradeEndEvent& evt);
    void OnEventChanged(const Game::Model::Event::EventModelEvents::EventChangedEvent& evt);

    // Reports the ids of the factories the predicate accepts.
    void Report(GameNotificationTypeEnum code,
                const std::function<bool(const Game::Model::Factory::FactoryData&)>& counts);
};

} // namespace Game::Presentation::Managers
