/*
 * Defines the JSON mapping of the saved buy counts; a field left out of these lists is not mapped.
 */
#include "Scripts/Game/Model/RegularContentOffer/RegularContentOfferSessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::RegularContentOffer {

QUARROWE_BACKEND_JSON_DEFINE(OfferData, DefinitionId, PurchasedCount)
QUARROWE_BACKEND_JSON_DEFINE(RegularContentOfferSessionData, Offers)

} // namespace Game::Model::RegularContentOffer
