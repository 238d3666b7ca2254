/*
 * Keeps the player's offers in arrival order, raises events as they open, near their end and
 * expire, and counts purchases. Init and AddSpecialOffer turn session entries into views; offers
 * that start later also wait in a pending list. One-shot scheduler calls lead back into this
 * model, which then works out the next start or end from its lists. Offers stay in the main list
 * after they expire, so lookups by id still find them. The scheduled calls are bound to this
 * object, so Dispose must run before it goes away.
 */
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferModel.h"

#include <algorithm>
#include <optional>

#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "System/Delegate.h"
#include "System/TimeSpan.h"

namespace Game::Model::SpecialOffer {

using namespace Identifiers;

namespace {

// Must equal the constant of the same name behind SpecialOfferData::IsExpiringSoon. If this one
// were larger, the expire-soon event would fire while that test still says false.
constexpr double ExpireSoonTimeSeconds = 21600;

} // namespace

SpecialOfferData SpecialOfferModel::Build(const SpecialOfferSessionData& sessionData) const {
    auto& definitions = Context()->RequireDefinitions();
    // One copy of the entry is shared by the offer and its packs, so a purchase written through
    // the offer changes what each pack reports.
    auto session = std::make_shared<SpecialOfferSessionData>(sessionData);
    // The offer and pack rows are required, as the views dereference them without a test.
    const auto offer = definitions.Get<::Definitions::SpecialOfferDefinition>(session->DefinitionId.Id());
    std::vector<SpecialOfferPackData> packs;
    for (std::size_t i = 0; i < session->Packs.size(); ++i) {
        const auto pack =
            definitions.Get<::Definitions::SpecialOfferPackDefinition>(session->Packs[i].DefinitionId.Id());
        // Looked up with Find because a pack may have no visual row; the view then holds null.
        const auto visual = definitions.Find<::Definitions::SpecialOfferPackVisualDefinition>(pack->VisualIdRaw);
        // The index ties the pack view to its place in the shared entry, so it must follow the
        // order of session->Packs.
        packs.emplace_back(session->DefinitionId, session, i, visual, pack);
    }
    return SpecialOfferData(session, offer, std::move(packs));
}

// Offers that are already open at this point raise no received event; only later ones are queued
// for it.
void SpecialOfferModel::Init() {
    const System::DateTime now = Context()->ServerTime();
    for (const SpecialOfferSessionData& session : Data().Offers) {
        _specialOffers.push_back(Build(session));
        if (_specialOffers.back().WillBeAvailableForPurchaseLater(now))
            _offersToTriggerLater.push_back(_specialOffers.back());
    }
    RescheduleSpecialOffersExpiration();
    TriggerAndScheduleNextOffer();
}

void SpecialOfferModel::Dispose() {
    auto* scheduler = ApplicationScheduler();
    // Without a live scheduler there is nothing to withdraw.
    if (scheduler == nullptr || scheduler->IsDisposed()) return;
    // Names the same method and object as when scheduling, to withdraw that very call. A call left
    // behind would run on a destroyed model.
    scheduler->Unschedule(System::Delegate<void()>::Bind<&SpecialOfferModel::TriggerAndScheduleNextOffer>(this));
    scheduler->Unschedule(System::Delegate<void()>::Bind<&SpecialOfferModel::OnScheduleExpiration>(this));
    scheduler->Unschedule(System::Delegate<void()>::Bind<&SpecialOfferModel::OnScheduleExpirationSoon>(this));
}

// Three outcomes: an offer that can be bought now is announced at once, one that starts later is
// queued, and one that is over or sold out is only kept for lookups.
void SpecialOfferModel::AddSpecialOffer(const SpecialOfferSessionData& sessionData) {
    _specialOffers.push_back(Build(sessionData));
    // A copy, so the steps below don't depend on the list element if an event handler adds another
    // offer.
    const SpecialOfferData offer = _specialOffers.back();
    const System::DateTime now = Context()->ServerTime();
    if (offer.IsAvailableForPurchase(now)) {
        TriggerEvent(SpecialOfferEvents::SpecialOfferReceivedEvent{offer.DefinitionId()});
    } else if (offer.WillBeAvailableForPurchaseLater(now)) {
        _offersToTriggerLater.push_back(offer);
        TriggerAndScheduleNextOffer();
    }
    // Needed in all three cases, since the new offer may have the nearest end or expire-soon
    // moment.
    RescheduleSpecialOffersExpiration();
}

// A pending offer that cannot go live at its start (its window closed, or nothing left to buy) is
// dropped, so that a past start never re-arms the step on every tick.
void SpecialOfferModel::TriggerAndScheduleNextOffer() {
    const System::DateTime now = Context()->ServerTime();
    std::optional<System::DateTime> next;
    // Runs backwards so that erasing entry i moves only entries already visited. Offers that open
    // together are thus announced last queued first.
    for (std::size_t i = _offersToTriggerLater.size(); i-- > 0;) {
        // Copied because the entry is erased before its id is used for the event.
        const SpecialOfferData offer = _offersToTriggerLater[i];
        if (offer.IsAvailableForPurchase(now)) {
            // Removed before the event, so the offer is no longer pending when handlers run and is
            // not announced twice.
            _offersToTriggerLater.erase(_offersToTriggerLater.begin() + static_cast<std::ptrdiff_t>(i));
            TriggerEvent(SpecialOfferEvents::SpecialOfferReceivedEvent{offer.DefinitionId()});
        } else if (!offer.WillBeAvailableForPurchaseLater(now)) {
            _offersToTriggerLater.erase(_offersToTriggerLater.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (!next || offer.AvailableFrom() < *next) {
            // Ends as the earliest start among the offers that remain pending.
            next = offer.AvailableFrom();
        }
    }
    if (!next) return;
    if (auto* scheduler = ApplicationScheduler()) {
        // The extra second puts the call past the start: an offer opening in 90 seconds is checked
        // after 91, when its start has been reached.
        scheduler->ScheduleOnce(System::Delegate<void()>::Bind<&SpecialOfferModel::TriggerAndScheduleNextOffer>(this),
                                (*next - now) + System::TimeSpan::FromSeconds(1));
    }
}

// Rebuilds the expiry state from the full list, so it can be called after any change. It finds the
// nearest future end, with the offers that share it, and the nearest future expire-soon moment.
void SpecialOfferModel::RescheduleSpecialOffersExpiration() {
    _specialOfferIdsToExpireOnSchedule.clear();
    const System::DateTime now = Context()->ServerTime();
    std::optional<System::DateTime> expiry;
    std::optional<System::DateTime> expireSoon;
    for (const SpecialOfferData& offer : _specialOffers) {
        const System::DateTime expireAt = offer.ExpireAt();
        // Offers at or past their end are left out, which is how expired ones drop from the
        // schedule while staying in the list.
        if (expireAt > now) {
            // An earlier end restarts the id list and an equal one extends it. For A ending at
            // 10:00 and B and C at 9:00, the list goes from A to B, then to B and C.
            if (!expiry || expireAt < *expiry) {
                expiry = expireAt;
                _specialOfferIdsToExpireOnSchedule = {offer.DefinitionId()};
            } else if (expireAt == *expiry) {
                _specialOfferIdsToExpireOnSchedule.push_back(offer.DefinitionId());
            }
        }
        // An end within six hours of the calendar's start has no expire-soon moment.
        if (expireAt.Ticks() < System::TimeSpan::FromSeconds(ExpireSoonTimeSeconds).Ticks()) continue;
        const System::DateTime soon = expireAt - System::TimeSpan::FromSeconds(ExpireSoonTimeSeconds);
        // Only moments still ahead count. An offer ending in five hours passed its moment an hour
        // ago, so it adds an expiry but no expire-soon call.
        if (soon > now && (!expireSoon || soon < *expireSoon)) expireSoon = soon;
    }
    auto* scheduler = ApplicationScheduler();
    // The ids to expire are already collected here, but without a scheduler no call is placed.
    if (scheduler == nullptr) return;
    if (expiry)
        scheduler->ScheduleOnce(System::Delegate<void()>::Bind<&SpecialOfferModel::OnScheduleExpiration>(this),
                                *expiry - now);
    if (expireSoon)
        scheduler->ScheduleOnce(System::Delegate<void()>::Bind<&SpecialOfferModel::OnScheduleExpirationSoon>(this),
                                *expireSoon - now);
}

void SpecialOfferModel::OnScheduleExpiration() {
    // Copied because a handler that adds an offer causes a reschedule, which clears and refills
    // the member list during the loop.
    const std::vector<SpecialOfferId> expired = _specialOfferIdsToExpireOnSchedule;
    for (const SpecialOfferId& id : expired) TriggerEvent(SpecialOfferEvents::SpecialOfferExpiredEvent{id});
    // Comes after the events and moves on to the next end, as the offers just expired are no
    // longer in the future.
    RescheduleSpecialOffersExpiration();
}

// The event names no offer; IsExpiringSoon tells which offers are within the window.
void SpecialOfferModel::OnScheduleExpirationSoon() { TriggerEvent(SpecialOfferEvents::SpecialOfferExpireSoonEvent{}); }

// The pointer refers to the model's own list element, so use it before more offers are added.
const SpecialOfferData* SpecialOfferModel::TryGetSpecialOfferByPackId(const SpecialOfferPackId& packId) const {
    for (const SpecialOfferData& offer : _specialOffers) {
        for (const SpecialOfferPackData& pack : offer.Packs()) {
            if (pack.DefinitionId() == packId) return &offer;
        }
    }
    return nullptr;
}

// When several offers hold the same pack id, the pack of the earliest arrival is returned,
// matching the offer TryGetSpecialOfferByPackId finds.
const SpecialOfferPackData* SpecialOfferModel::TryGetSpecialOfferPack(const SpecialOfferPackId& packId) const {
    for (const SpecialOfferData& offer : _specialOffers) {
        for (const SpecialOfferPackData& pack : offer.Packs()) {
            if (pack.DefinitionId() == packId) return &pack;
        }
    }
    return nullptr;
}

std::vector<SpecialOfferData> SpecialOfferModel::GetValidFullScreenSpecialOffers() const {
    // Read once, so all offers are judged at the same moment.
    const System::DateTime now = Context()->ServerTime();
    std::vector<SpecialOfferData> offers;
    GetSpecialOffers(offers, [now](const SpecialOfferData& offer) {
        return offer.IsAvailableForPurchase(now) && offer.IsFullScreen();
    });
    return offers;
}

std::vector<SpecialOfferData> SpecialOfferModel::GetValidFullScreenSpecialOffersWithLocomotive() const {
    std::vector<SpecialOfferData> offers = GetValidFullScreenSpecialOffers();
    // Removes entries from the returned copy only; the model's list is untouched.
    std::erase_if(offers, [](const SpecialOfferData& offer) { return !offer.ContainsLocomotive(); });
    return offers;
}

std::vector<SpecialOfferData> SpecialOfferModel::GetValidShopSpecialOffers() const {
    const System::DateTime now = Context()->ServerTime();
    std::vector<SpecialOfferData> offers;
    GetSpecialOffers(offers, [now](const SpecialOfferData& offer) {
        // Tests for not full-screen rather than IsInStore, so an offer whose placement has neither
        // prefix is included.
        return offer.IsAvailableForPurchase(now) && !offer.IsFullScreen();
    });
    return offers;
}

const SpecialOfferData* SpecialOfferModel::GetOffer(const SpecialOfferId& offerId) const {
    for (const SpecialOfferData& offer : _specialOffers) {
        if (offer.DefinitionId() == offerId) return &offer;
    }
    return nullptr;
}

bool SpecialOfferModel::OfferContainsLocomotive(const SpecialOfferId& offerId) const {
    const SpecialOfferData* offer = GetOffer(offerId);
    return offer != nullptr && offer->ContainsLocomotive();
}

// Appends without clearing, so earlier contents of result stay. The copies share their session
// entries with the model, and purchases counted later show in them too.
void SpecialOfferModel::GetSpecialOffers(std::vector<SpecialOfferData>& result,
                                         const std::function<bool(const SpecialOfferData&)>& predicate) const {
    for (const SpecialOfferData& offer : _specialOffers) {
        // An empty predicate accepts every offer; testing it first avoids calling an empty
        // function, which would throw.
        if (!predicate || predicate(offer)) result.push_back(offer);
    }
}

void SpecialOfferModel::GetAvailableSpecialOffers(std::vector<SpecialOfferData>& offers,
                                                  System::DateTime serverTime) const {
    GetSpecialOffers(offers,
                     [serverTime](const SpecialOfferData& offer) { return offer.IsAvailableForPurchase(serverTime); });
}

void SpecialOfferModel::PurchaseSpecialOffer(const SpecialOfferId& offerId, const SpecialOfferPackId& packId,
                                             System::DateTime) {
    const SpecialOfferData* offer = GetOffer(offerId);
    // An unknown offer counts nothing and raises no event.
    if (offer == nullptr) return;
    // Writes to the shared entry, so the new count reaches copies handed out earlier and can end a
    // pack's availability at once.
    for (SpecialOfferPackSessionData& pack : offer->Session().Packs) {
        if (pack.DefinitionId == packId) ++pack.Purchases;
    }
    // Raised after the count, so handlers already read the new number of purchases.
    TriggerEvent(SpecialOfferEvents::OnSpecialOfferPurchased{offerId, packId});
}

// True from the first purchase on, which is not the same as sold out: a pack with a maximum of 3
// and one purchase is purchased and still available. An unknown offer or pack gives false.
bool SpecialOfferModel::IsSpecialOfferPurchased(const SpecialOfferId& offerId, const SpecialOfferPackId& packId) const {
    const SpecialOfferData* offer = GetOffer(offerId);
    if (offer == nullptr) return false;
    return std::any_of(offer->Packs().begin(), offer->Packs().end(), [&](const SpecialOfferPackData& pack) {
        return pack.DefinitionId() == packId && pack.Purchases() >= 1;
    });
}

} // namespace Game::Model::SpecialOffer
