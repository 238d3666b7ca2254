/*
 * Defines the JSON conversion for the three nested levels of the special-offer block: the pack,
 * the offer and the list of offers.
 */
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferSessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::SpecialOffer {

QUARROWE_BACKEND_JSON_DEFINE(SpecialOfferPackSessionData, DefinitionId, Purchases)
QUARROWE_BACKEND_JSON_DEFINE(SpecialOfferSessionData, DefinitionId, ExpireAt, AvailableFrom, Packs, Recurrence)
QUARROWE_BACKEND_JSON_DEFINE(SpecialOffersSessionData, Offers)

} // namespace Game::Model::SpecialOffer
