#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Market {

struct MarketModelEvents {
    MarketModelEvents() = delete;

    // An offer of the market was bought, or the market expired.
    struct MarketChangedEvent {
        QUARROWE_VALUE_EVENT(MarketChangedEvent, "Game.Model.Market.MarketModelEvents+MarketChangedEvent");
        Identifiers::MarketReferenceId MarketReferenceId;
    };
    // The backend delivered a new or replaced market.
    struct MarketRefreshedEvent {
        QUARROWE_VALUE_EVENT(MarketRefreshedEvent, "Game.Model.Market.MarketModelEvents+MarketRefreshedEvent");
        Identifiers::MarketReferenceId MarketReferenceId;
    };
    // A market that is not refreshable expired and was removed.
    struct MarketRemovedEvent {
        QUARROWE_VALUE_EVENT(MarketRemovedEvent, "Game.Model.Market.MarketModelEvents+MarketRemovedEvent");
        Identifiers::MarketReferenceId MarketReferenceId;
    };
};

} // namespace Game::Model::Market
