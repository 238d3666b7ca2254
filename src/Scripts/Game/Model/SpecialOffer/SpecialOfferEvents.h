#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::SpecialOffer {

struct SpecialOfferEvents {
    SpecialOfferEvents() = delete;
    // An offer became live during play.
    struct SpecialOfferReceivedEvent {
        QUARROWE_VALUE_EVENT(SpecialOfferReceivedEvent,
                             "Game.Model.SpecialOffer.SpecialOfferEvents+SpecialOfferReceivedEvent");
        Identifiers::SpecialOfferId OfferId;
    };
    // The earliest scheduled expire-soon moment was reached.
    struct SpecialOfferExpireSoonEvent {
        QUARROWE_VALUE_EVENT(SpecialOfferExpireSoonEvent,
                             "Game.Model.SpecialOffer.SpecialOfferEvents+SpecialOfferExpireSoonEvent");
    };
    struct SpecialOfferExpiredEvent {
        QUARROWE_VALUE_EVENT(SpecialOfferExpiredEvent,
                             "Game.Model.SpecialOffer.SpecialOfferEvents+SpecialOfferExpiredEvent");
        Identifiers::SpecialOfferId OfferId;
    };
    // A claimed payment counted a purchase of a pack of the offer.
    struct OnSpecialOfferPurchased {
        QUARROWE_VALUE_EVENT(OnSpecialOfferPurchased,
                             "Game.Model.SpecialOffer.SpecialOfferEvents+OnSpecialOfferPurchased");
        Identifiers::SpecialOfferId OfferId;
        Identifiers::SpecialOfferPackId PackId;
    };
};

} // namespace Game::Model::SpecialOffer
