/*
 * Computes four offer badges from two independent choices: shop or full-screen offers, and not yet
 * seen or expiring soon with an unseen warning. Each check passes one combination to Report, which
 * picks the candidate list, applies the filter and reports the surviving ids. The filters read the
 * seen marks from client storage and, for expiry, the server clock. Event handlers only queue
 * codes, so a burst of model events does no filtering in the handlers.
 */
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/OfferNotifications.h"

#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/SpecialOffer/ISpecialOfferModel.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferData.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {

namespace {

using Code = GameNotificationTypeEnum;
using Game::Model::SpecialOffer::SpecialOfferData;
using OfferEvents = Game::Model::SpecialOffer::SpecialOfferEvents;

} // namespace

void OfferNotifications::Init(PresentationContext* context, GameNotificationsManager* manager) {
    NotificationsBase::Init(context, manager);
    RegisterCheck(Code::OFFER_UNSEEN, [this] { UnseenCheck(); });
    RegisterCheck(Code::OFFER_FULLSCREEN_UNSEEN, [this] { UnseenFullscreenCheck(); });
    RegisterCheck(Code::OFFER_EXPIRE_SOON_UNSEEN, [this] { UnseenExpireSoonCheck(); });
    RegisterCheck(Code::OFFER_EXPIRE_SOON_FULSCREEN_UNSEEN, [this] { UnseenExpireSoonFullscreenCheck(); });
    Subscribe<&OfferNotifications::OnSpecialOfferExpire6h>(this);
    Subscribe<&OfferNotifications::OnSpecialOfferReceived>(this);
    Subscribe<&OfferNotifications::OnSpecialOfferExpired>(this);
    Subscribe<&OfferNotifications::OnClientStorageDataChanged>(this);
}

// The flag selects the source list and the filter decides on each offer in it. If the offer model
// is missing, an empty list is reported, so the badge is cleared.
void OfferNotifications::Report(Code code, bool fullscreen, const OfferFilter& counts) {
    std::vector<std::string> ids;
    if (const auto* offers = Context()->GetModel<Game::Model::SpecialOffer::ISpecialOfferModel>()) {
        const std::vector<SpecialOfferData> candidates =
            fullscreen ? offers->GetValidFullScreenSpecialOffers() : offers->GetValidShopSpecialOffers();
        for (const SpecialOfferData& offer : candidates) {
            // Being valid for the shop is not enough: an offer that is not in the store is dropped
            // before the filter sees it. Full-screen offers skip this test.
            if (!fullscreen && !offer.IsInStore()) continue;
            if (counts(offer)) ids.push_back(offer.DefinitionId().Id());
        }
    }
    ReportIds(code, std::move(ids));
}

// Missing client storage makes the offer count as seen. The recurrence is part of the lookup, so a
// mark set for one recurrence is not asked about when the next one runs.
bool OfferNotifications::IsUnseen(const SpecialOfferData& offer) const {
    const auto* seen = Context()->GetModel<Game::Model::ClientStorageData::IClientStorageDataModel>();
    return seen != nullptr && !seen->IsSpecialOfferSeen(offer.DefinitionId(), offer.Recurrence());
}

// Does not consult IsUnseen: the expiry warning has a seen mark of its own, so an offer the player
// has already looked at still counts here until that warning is marked too. The clock is tested
// before ServerNow is called, and the order of the two must stay.
bool OfferNotifications::IsExpireSoonUnseen(const SpecialOfferData& offer) const {
    const auto& services = Context()->Services();
    // Without a server clock no offer can be judged close to its end.
    if (!services.ServerTime || !offer.IsExpiringSoon(services.ServerNow())) return false;
    const auto* seen = Context()->GetModel<Game::Model::ClientStorageData::IClientStorageDataModel>();
    return seen != nullptr && !seen->IsSpecialOfferExpireSoonSeen(offer.DefinitionId(), offer.Recurrence());
}

void OfferNotifications::UnseenCheck() {
    Report(Code::OFFER_UNSEEN, false, [this](const SpecialOfferData& offer) { return IsUnseen(offer); });
}

void OfferNotifications::UnseenFullscreenCheck() {
    Report(Code::OFFER_FULLSCREEN_UNSEEN, true, [this](const SpecialOfferData& offer) { return IsUnseen(offer); });
}

void OfferNotifications::UnseenExpireSoonCheck() {
    Report(Code::OFFER_EXPIRE_SOON_UNSEEN, false,
           [this](const SpecialOfferData& offer) { return IsExpireSoonUnseen(offer); });
}

void OfferNotifications::UnseenExpireSoonFullscreenCheck() {
    Report(Code::OFFER_EXPIRE_SOON_FULSCREEN_UNSEEN, true,
           [this](const SpecialOfferData& offer) { return IsExpireSoonUnseen(offer); });
}

// Used where an event can affect all four badges. A code added to this class for a further offer
// badge belongs in this list as well, or these events will not refresh it.
void OfferNotifications::QueueAll() {
    for (Code code : {Code::OFFER_UNSEEN, Code::OFFER_FULLSCREEN_UNSEEN, Code::OFFER_EXPIRE_SOON_UNSEEN,
                      Code::OFFER_EXPIRE_SOON_FULSCREEN_UNSEEN})
        Manager()->AddTypeToRefreshList(code);
}

// Only the two expiry codes are queued, because the plain unseen filter does not look at the time
// left.
void OfferNotifications::OnSpecialOfferExpire6h(const OfferEvents::SpecialOfferExpireSoonEvent&) {
    Manager()->AddTypeToRefreshList(Code::OFFER_EXPIRE_SOON_UNSEEN);
    Manager()->AddTypeToRefreshList(Code::OFFER_EXPIRE_SOON_FULSCREEN_UNSEEN);
}
void OfferNotifications::OnSpecialOfferReceived(const OfferEvents::SpecialOfferReceivedEvent&) { QueueAll(); }
void OfferNotifications::OnSpecialOfferExpired(const OfferEvents::SpecialOfferExpiredEvent&) { QueueAll(); }
// The seen marks of offers and of their warnings are both read from client storage, and the event
// is not examined for what changed, so all four codes are queued.
void OfferNotifications::OnClientStorageDataChanged(
    const Game::Model::ClientStorageData::ClientStorageDataEvents::ClientStorageDataChangedEvent&) {
    QueueAll();
}

} // namespace Game::Presentation::Managers
