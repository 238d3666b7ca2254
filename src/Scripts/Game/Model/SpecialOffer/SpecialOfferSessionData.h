#pragma once
// The "special_offer" block: the offers the backend gave the player, each with its window and
// the packs this player gets.
#include <cstdint>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::SpecialOffer {

struct SpecialOfferPackSessionData {
    Identifiers::SpecialOfferPackId DefinitionId;
    std::int32_t Purchases = 0;
};

QUARROWE_BACKEND_JSON_DECLARE(SpecialOfferPackSessionData);

struct SpecialOfferSessionData {
    Identifiers::SpecialOfferId DefinitionId;
    System::DateTime ExpireAt;
    System::DateTime AvailableFrom;
    // In display order.
    std::vector<SpecialOfferPackSessionData> Packs;
    // How many times the backend has run the offer for the player; seen flags are kept per run.
    std::int32_t Recurrence = 0;
};

QUARROWE_BACKEND_JSON_DECLARE(SpecialOfferSessionData);

struct SpecialOffersSessionData {
    std::vector<SpecialOfferSessionData> Offers;
};

QUARROWE_BACKEND_JSON_DECLARE(SpecialOffersSessionData);

} // namespace Game::Model::SpecialOffer
