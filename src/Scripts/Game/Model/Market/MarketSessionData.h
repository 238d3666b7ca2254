#pragma once
// The "market" block: the markets the backend generated for the player, each a numbered list of
// offer slots with a time window.
#include <cstdint>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "System/DateTime.h"

namespace Game::Model::Market {

struct MarketOffer {
    // Purchases name an offer by its market's reference and this slot.
    std::int32_t Slot = 0;
    std::int32_t PurchasedCount = 0;
    Identifiers::MarketOfferId DefinitionId;
    std::int32_t Cooldown = 0;
    // What one purchase gives, before scaling.
    ValueObjects::ItemCollectionVO Rewards;
    // The first item decides how it is paid: a material, or the ad category with the placement id as amount.
    ValueObjects::ItemCollectionVO Price;
};

QUARROWE_BACKEND_JSON_DECLARE(MarketOffer);

struct MarketData {
    Identifiers::MarketReferenceId MarketReference;
    Identifiers::MarketId DefinitionId;
    System::DateTime AvailableFrom;
    // The market expires once the server time has passed this.
    System::DateTime AvailableTo;
    // Kept sorted by slot.
    std::vector<MarketOffer> Offers;
};

QUARROWE_BACKEND_JSON_DECLARE(MarketData);

struct MarketSessionData {
    std::vector<MarketData> Markets;
};

QUARROWE_BACKEND_JSON_DECLARE(MarketSessionData);

} // namespace Game::Model::Market
