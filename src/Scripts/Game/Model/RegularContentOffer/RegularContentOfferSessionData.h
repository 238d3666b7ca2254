#pragma once
// The "regular_content_offer" block: one entry per catalogue offer the player has bought.
#include <cstdint>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::RegularContentOffer {

struct OfferData {
    Identifiers::RegularContentOfferId DefinitionId;
    std::int32_t PurchasedCount = 0;
};

QUARROWE_BACKEND_JSON_DECLARE(OfferData);

struct RegularContentOfferSessionData {
    std::vector<OfferData> Offers;
};

QUARROWE_BACKEND_JSON_DECLARE(RegularContentOfferSessionData);

} // namespace Game::Model::RegularContentOffer
