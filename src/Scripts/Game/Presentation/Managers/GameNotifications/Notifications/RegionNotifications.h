#pragma once
// The map's badges: unlocked regions of the current and earlier eras not looked at (one id per
// region); locations not looked at, or whose unlock keys are all held, in the current era's
// regions and in the runs of the events the player joined (one entry per location found); and
// locations that can be unlocked. A region whose event the player has not joined is held back.
#include <memory>

#include "Scripts/Game/Model/Era/EraModelEvents.h"
#include "Scripts/Game/Model/Event/EventModelEvents.h"
#include "Scripts/Game/Model/UnlockKey/UnlockKeyModelEvents.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationEvents.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/NotificationsBase.h"

namespace Definitions {
class LocationDefinition;
class RegionDefinition;
} // namespace Definitions

namespace Game::Presentation::Managers {

class RegionNotifications final : public NotificationsBase {
public:
    void Init(PresentationContext* context, GameNotificationsManager* manager) override;

    void LocationUnlockCheck();
    void RegionUnseenCheck();
    void LocationUnseenCheck();

private:
    bool IsHeldBackByEvent(const ::Definitions::RegionDefinition& region) const;
    bool IsLocationUnseen(const ::Definitions::LocationDefinition& location) const;

    void OnUnlockKeyModelKedChanged(const Game::Model::UnlockKey::UnlockKeyModelEvents::UnlockKeyModelKedChangedEvent& evt);
    void OnGameNotificationPrefsDataChanged(
        const std::shared_ptr<GameNotificationEvents::GameNotificationPrefsDataChangedEvent>& evt);
    void OnEraChanged(const Game::Model::Era::EraModelEvents::EraYearChangedEvent& evt);
    void OnEventChanged(const Game::Model::Event::EventModelEvents::EventChangedEvent& evt);
};

} // namespace Game::Presentation::Managers
