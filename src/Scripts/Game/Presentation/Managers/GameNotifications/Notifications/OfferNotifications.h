#pragma once
// The special-offer badges, one id per offer (its definition id): shop offers shown in the store
// and full-screen offers not looked at in their current recurrence, and of those the ones
// expiring soon whose warning was not looked at. A recurring offer is unseen again with each
// recurrence.
#include <functional>

#include "Scripts/Game/Model/ClientStorage/ClientStorageDataEvents.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferEvents.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/NotificationsBase.h"

namespace Game::Model::SpecialOffer {
class SpecialOfferData;
}

namespace Game::Presentation::Managers {

class OfferNotifications final : public NotificationsBase {
public:
    void Init(PresentationContext* context, GameNotificationsManager* manager) override;

    void UnseenCheck();
    void UnseenFullscreenCheck();
    void UnseenExpireSoonCheck();
    void UnseenExpireSoonFullscreenCheck();

private:
    using OfferFilter = std::function<bool(const Game::Model::SpecialOffer::SpecialOfferData&)>;
    // The ids of the shop offers (fullscreen: the full-screen offers) that the filter accepts.
    void Report(GameNotificationTypeEnum code, bool fullscreen, const OfferFilter& counts);
    bool IsUnseen(const Game::Model::SpecialOffer::SpecialOfferData& offer) const;
    bool IsExpireSoonUnseen(const Game::Model::SpecialOffer::SpecialOfferData& offer) const;
    void QueueAll();

    void OnSpecialOfferExpire6h(const Game::Model::SpecialOffer::SpecialOfferEvents::SpecialOfferExpireSoonEvent& evt);
    void OnSpecialOfferReceived(const Game::Model::SpecialOffer::SpecialOfferEvents::SpecialOfferReceivedEvent& evt);
    void OnSpecialOfferExpired(const Game::Model::SpecialOffer::SpecialOfferEvents::SpecialOfferExpiredEvent& evt);
    void OnClientStorageDataChanged(
        const Game::Model::ClientStorageData::ClientStorageDataEvents::ClientStorageDataChangedEvent& evt);
};

} // namespace Game::Presentation::Managers
