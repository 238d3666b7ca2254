/*
 * Lets one event name cover many payload shapes. The base class writes the shared Type key and
 * then passes the same JSON object to a protected virtual hook, which each variant overrides
 * through a macro to add its own members. Callers get variants from the static factories as base
 * pointers, and serialising through that pointer still yields the full record. The close record
 * stands apart: it derives directly from DwhEventBase and has no variants.
 */
#pragma once
// The shop-visit records: "shop_open" with its variants (the factory of each variant fixes its
// Type) and "shop_close". No part of the game raises them yet; their keys are part of the
// telemetry endpoint's vocabulary.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/CV2Application/Services/Events/DwhEventRecord.h"

namespace CV2Application::Services::Events {

// Neither abstract nor final: it is the parent of the variants and also the complete record for a
// visit that needs nothing but a type.
class ShopOpenEvent : public DwhEventBase {
public:
    QUARROWE_TYPE_NAME(ShopOpenEvent, "CV2Application.Services.Events.ShopOpenEvent");
    // The variants inherit this attribute, as their macro declares none of its own; that keeps
    // them all under the one event name.
    static constexpr DwhEventAttribute DwhEvent{"shop_open"};

    explicit ShopOpenEvent(std::string type) : Type(std::move(type)) {}

    // Tells apart records of the same class; for example ShopOpenIdsEvent serves both "containers"
    // and "gold_offer".
    std::string Type;

    // Fixed frame for the whole family: variants extend the hook, not this method, so Type cannot
    // be forgotten. CreateGoldOffer({4, 9}) yields Type "gold_offer" and an Ids array of 4 and 9.
    Json ToJson() const override {
        Json json = Json::object();
        json["Type"] = Type;
        WriteVariantMembers(json);
        return json;
    }

    // The factories hide the variant class behind the base pointer, so a new kind of visit needs a
    // factory here and, if no existing variant has the right fields, a new variant below.
    static std::shared_ptr<ShopOpenEvent> CreateSale(std::vector<std::string> referenceIds,
                                                     std::vector<std::int32_t> offerIds);
    static std::shared_ptr<ShopOpenEvent> CreateDailyOffer();
    static std::shared_ptr<ShopOpenEvent> CreateContainers(std::vector<std::int32_t> ids);
    static std::shared_ptr<ShopOpenEvent> CreateGemOffer(std::vector<std::string> referenceIds);
    static std::shared_ptr<ShopOpenEvent> CreateGoldOffer(std::vector<std::int32_t> ids);
    static std::shared_ptr<ShopOpenEvent> CreateDispatcher(std::vector<std::int32_t> temporaryIds,
                                                           std::vector<std::string> referenceIds,
                                                           std::int32_t permanentLevel);
    static std::shared_ptr<ShopOpenEvent> CreateEventShop(std::int32_t eventId);
    static std::shared_ptr<ShopOpenEvent> CreateMarket(std::string marketId);
    static std::shared_ptr<ShopOpenEvent> CreateMiniShopGemOffer(std::vector<std::string> referenceIds);
    static std::shared_ptr<ShopOpenEvent> CreateSpecialOffer(std::string referenceId);
    static std::shared_ptr<ShopOpenEvent> CreateEventRewards(std::vector<std::string> referenceIds);
    static std::shared_ptr<ShopOpenEvent> CreateContainerDetail(std::int32_t id);
    static std::shared_ptr<ShopOpenEvent> CreateSpecialOfferContainerDetail(std::string referenceId);
    static std::shared_ptr<ShopOpenEvent> CreateDailyOfferContainerDetail(std::int32_t slot);
    static std::shared_ptr<ShopOpenEvent> CreateEventContainerDetail(std::int32_t eventId, std::int32_t slot);
    static std::shared_ptr<ShopOpenEvent> CreateEventPassDetail(std::string referenceId);
    static std::shared_ptr<ShopOpenEvent> CreateEPOfferDetail(std::string referenceId);

protected:
    // Empty rather than pure virtual, because CreateDailyOffer instantiates the base class
    // directly.
    virtual void WriteVariantMembers(Json&) const {}
};

// A variant: the same wire name, its own keys after Type.
#define CV2_SHOP_OPEN_VARIANT(Self, ...)                                        \
public:                                                                         \
    QUARROWE_TYPE_NAME(Self, "CV2Application.Services.Events." #Self);          \
    CV2_DWH_EVENT_MEMBERS(__VA_ARGS__);                                         \
                                                                                \
protected:                                                                      \
    void WriteVariantMembers(Json& json) const override { WriteMembers(json); } \
                                                                                \
public:                                                                         \
    static_assert(true)

// Pairs text references with numeric offer ids; the two lists are independent and nothing here
// requires equal lengths.
class ShopOpenReferenceAndOfferIdsEvent final : public ShopOpenEvent {
    // The macro ends in a public section, which is why the fields below it are public although a
    // class starts out private. The inherited constructor lets the factories create the variant
    // from the type text alone.
    CV2_SHOP_OPEN_VARIANT(ShopOpenReferenceAndOfferIdsEvent, ReferenceIds, OfferIds);
    using ShopOpenEvent::ShopOpenEvent;
    std::vector<std::string> ReferenceIds;
    std::vector<std::int32_t> OfferIds;
};

class ShopOpenIdsEvent final : public ShopOpenEvent {
    CV2_SHOP_OPEN_VARIANT(ShopOpenIdsEvent, Ids);
    using ShopOpenEvent::ShopOpenEvent;
    std::vector<std::int32_t> Ids;
};

// Carries the list form, for "gem_offer", "mini_shop_gem" and "event_rewards"; the single-id form
// further down has its own key without the plural.
class ShopOpenReferenceIdsEvent final : public ShopOpenEvent {
    CV2_SHOP_OPEN_VARIANT(ShopOpenReferenceIdsEvent, ReferenceIds);
    using ShopOpenEvent::ShopOpenEvent;
    std::vector<std::string> ReferenceIds;
};

class ShopOpenDispatchersEvent final : public ShopOpenEvent {
    CV2_SHOP_OPEN_VARIANT(ShopOpenDispatchersEvent, TemporaryIds, ReferenceIds, PermanentLevel);
    using ShopOpenEvent::ShopOpenEvent;
    std::vector<std::int32_t> TemporaryIds;
    std::vector<std::string> ReferenceIds;
    // Stays 0 and is still listed for writing if nobody sets it, so 0 does not prove that a level
    // was given.
    std::int32_t PermanentLevel = 0;
};

class ShopOpenEventShopEvent final : public ShopOpenEvent {
    CV2_SHOP_OPEN_VARIANT(ShopOpenEventShopEvent, EventId);
    using ShopOpenEvent::ShopOpenEvent;
    std::int32_t EventId = 0;
};

class ShopOpenMarketEvent final : public ShopOpenEvent {
    CV2_SHOP_OPEN_VARIANT(ShopOpenMarketEvent, MarketId);
    using ShopOpenEvent::ShopOpenEvent;
    std::string MarketId;
};

// Used for the "special_offer", "special_offer_container_detail", "event_pass_detail" and
// "ep_offer_detail" types.
class ShopOpenReferenceIdEvent final : public ShopOpenEvent {
    CV2_SHOP_OPEN_VARIANT(ShopOpenReferenceIdEvent, ReferenceId);
    using ShopOpenEvent::ShopOpenEvent;
    std::string ReferenceId;
};

// Singular counterpart of ShopOpenIdsEvent: one number under Id, not a list with one element.
class ShopOpenIdEvent final : public ShopOpenEvent {
    CV2_SHOP_OPEN_VARIANT(ShopOpenIdEvent, Id);
    using ShopOpenEvent::ShopOpenEvent;
    std::int32_t Id = 0;
};

class ShopOpenDailyOfferContainerDetailEvent final : public ShopOpenEvent {
    CV2_SHOP_OPEN_VARIANT(ShopOpenDailyOfferContainerDetailEvent, Slot);
    using ShopOpenEvent::ShopOpenEvent;
    std::int32_t Slot = 0;
};

// A slot is paired with its event here, whereas the daily-offer variant records the slot alone.
class ShopOpenEventContainerDetailEvent final : public ShopOpenEvent {
    CV2_SHOP_OPEN_VARIANT(ShopOpenEventContainerDetailEvent, EventId, Slot);
    using ShopOpenEvent::ShopOpenEvent;
    std::int32_t EventId = 0;
    std::int32_t Slot = 0;
};

class ShopCloseEvent final : public DwhEventBase {
    CV2_DWH_EVENT(ShopCloseEvent, "shop_close", Type, Duration);

public:
    // The type is free text and is not checked against the types of the open records. A 32-bit
    // count of milliseconds covers a little under 25 days.
    ShopCloseEvent(std::string type, std::int32_t duration) : Type(std::move(type)), Duration(duration) {}
    std::string Type;
    // Milliseconds.
    std::int32_t Duration = 0;
};

} // namespace CV2Application::Services::Events
