/*
 * Builds the shop-visit records. A factory picks the concrete variant class and its type text,
 * moves the arguments into the variant's fields and returns the result as a base pointer. Several
 * factories share one class and differ just in the type text, so that text is what tells their
 * records apart later. The variant's own fields reach the JSON through the virtual hook that
 * ShopOpenEvent::ToJson calls.
 */
#include "Scripts/CV2Application/Services/Events/ShopOpenEvent.h"

namespace CV2Application::Services::Events {

namespace {
// Returns the concrete T, not the base, so that a factory can still set the variant's fields
// before the pointer is converted on return.
template <class T>
std::shared_ptr<T> Make(const char* type) {
    return std::make_shared<T>(type);
}
} // namespace

// CreateSale({"a"}, {7}) gives Type "sale", ReferenceIds ["a"] and OfferIds [7]. Empty lists are
// accepted as they are.
std::shared_ptr<ShopOpenEvent> ShopOpenEvent::CreateSale(std::vector<std::string> referenceIds,
                                                         std::vector<std::int32_t> offerIds) {
    auto event = Make<ShopOpenReferenceAndOfferIdsEvent>("sale");
    event->ReferenceIds = std::move(referenceIds);
    event->OfferIds = std::move(offerIds);
    return event;
}

// Uses the base class itself: its hook adds nothing, so the record carries Type alone.
std::shared_ptr<ShopOpenEvent> ShopOpenEvent::CreateDailyOffer() { return Make<ShopOpenEvent>("daily_offer"); }

std::shared_ptr<ShopOpenEvent> ShopOpenEvent::CreateContainers(std::vector<std::int32_t> ids) {
    auto event = Make<ShopOpenIdsEvent>("containers");
    event->Ids = std::move(ids);
    return event;
}

std::shared_ptr<ShopOpenEvent> ShopOpenEvent::CreateGemOffer(std::vector<std::string> referenceIds) {
    auto event = Make<ShopOpenReferenceIdsEvent>("gem_offer");
    event->ReferenceIds = std::move(referenceIds);
    return event;
}

// Same class as "containers"; the numbers in Ids can be interpreted only together with Type.
std::shared_ptr<ShopOpenEvent> ShopOpenEvent::CreateGoldOffer(std::vector<std::int32_t> ids) {
    auto event = Make<ShopOpenIdsEvent>("gold_offer");
    event->Ids = std::move(ids);
    return event;
}

// The temporary ids are numbers while the reference ids are texts, so the two lists cannot be
// swapped by mistake.
std::shared_ptr<ShopOpenEvent> ShopOpenEvent::CreateDispatcher(std::vector<std::int32_t> temporaryIds,
                                                               std::vector<std::string> referenceIds,
                                                               std::int32_t permanentLevel) {
    auto event = Make<ShopOpenDispatchersEvent>("dispatchers");
    event->TemporaryIds = std::move(temporaryIds);
    event->ReferenceIds = std::move(referenceIds);
    event->PermanentLevel = permanentLevel;
    return event;
}

std::shared_ptr<ShopOpenEvent> ShopOpenEvent::CreateEventShop(std::int32_t eventId) {
    auto event = Make<ShopOpenEventShopEvent>("event_shop");
    event->EventId = eventId;
    return event;
}

std::shared_ptr<ShopOpenEvent> ShopOpenEvent::CreateMarket(std::string marketId) {
    auto event = Make<ShopOpenMarketEvent>("market");
    event->MarketId = std::move(marketId);
    return event;
}

std::shared_ptr<ShopOpenEvent> ShopOpenEvent::CreateMiniShopGemOffer(std::vector<std::string> referenceIds) {
    auto event = Make<ShopOpenReferenceIdsEvent>("mini_shop_gem");
    event->ReferenceIds = std::move(referenceIds);
    return event;
}

namespace {
// Shared by the factories whose record holds a single reference id. They call it unqualified from
// inside ShopOpenEvent, which works because that class has no member of this name; adding one
// there would hide this function.
std::shared_ptr<ShopOpenEvent> ReferenceId(const char* type, std::string referenceId) {
    auto event = Make<ShopOpenReferenceIdEvent>(type);
    event->ReferenceId = std::move(referenceId);
    return event;
}
} // namespace

std::shared_ptr<ShopOpenEvent> ShopOpenEvent::CreateSpecialOffer(std::string referenceId) {
    return ReferenceId("special_offer", std::move(referenceId));
}

std::shared_ptr<ShopOpenEvent> ShopOpenEvent::CreateEventRewards(std::vector<std::string> referenceIds) {
    auto event = Make<ShopOpenReferenceIdsEvent>("event_rewards");
    event->ReferenceIds = std::move(referenceIds);
    return event;
}

// Takes the numeric id; the special-offer counterpart below identifies its container by a text
// reference instead.
std::shared_ptr<ShopOpenEvent> ShopOpenEvent::CreateContainerDetail(std::int32_t id) {
    auto event = Make<ShopOpenIdEvent>("container_detail");
    event->Id = id;
    return event;
}

std::shared_ptr<ShopOpenEvent> ShopOpenEvent::CreateSpecialOfferContainerDetail(std::string referenceId) {
    return ReferenceId("special_offer_container_detail", std::move(referenceId));
}

std::shared_ptr<ShopOpenEvent> ShopOpenEvent::CreateDailyOfferContainerDetail(std::int32_t slot) {
    auto event = Make<ShopOpenDailyOfferContainerDetailEvent>("daily_offer_container_detail");
    event->Slot = slot;
    return event;
}

// Both arguments have the same type, so a swapped call still compiles: (12, 3) means event 12,
// slot 3.
std::shared_ptr<ShopOpenEvent> ShopOpenEvent::CreateEventContainerDetail(std::int32_t eventId, std::int32_t slot) {
    auto event = Make<ShopOpenEventContainerDetailEvent>("event_container_detail");
    event->EventId = eventId;
    event->Slot = slot;
    return event;
}

std::shared_ptr<ShopOpenEvent> ShopOpenEvent::CreateEventPassDetail(std::string referenceId) {
    return ReferenceId("event_pass_detail", std::move(referenceId));
}

std::shared_ptr<ShopOpenEvent> ShopOpenEvent::CreateEPOfferDetail(std::string referenceId) {
    return ReferenceId("ep_offer_detail", std::move(referenceId));
}

} // namespace CV2Application::Services::Events
