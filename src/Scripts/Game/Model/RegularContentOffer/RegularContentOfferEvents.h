/*
 * Declares the event the offer model raises at the end of AddBuyCount.
 */
#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::RegularContentOffer {

struct RegularContentOfferEvents {
    RegularContentOfferEvents() = delete;
    // A buy of the offer was counted.
    struct RegularContentOfferChangedEvent {
        QUARROWE_VALUE_EVENT(
            RegularContentOfferChangedEvent,
            "Game.Model.RegularContentOffer.RegularContentOfferEvents+RegularContentOfferChangedEvent");
        // Carries the id without the count; GetBuyCount already includes this buy when the event
        // is raised.
        Identifiers::RegularContentOfferId RegularContentOfferId;
    };
};

} // namespace Game::Model::RegularContentOffer
