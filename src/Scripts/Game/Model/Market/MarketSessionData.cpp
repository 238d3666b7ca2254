/*
 * Lists the fields that the backend's JSON carries for an offer, a market and the whole block of
 * markets.
 */
#include "Scripts/Game/Model/Market/MarketSessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::Market {

QUARROWE_BACKEND_JSON_DEFINE(MarketOffer, Slot, PurchasedCount, DefinitionId, Cooldown, Rewards, Price)
QUARROWE_BACKEND_JSON_DEFINE(MarketData, MarketReference, DefinitionId, AvailableFrom, AvailableTo, Offers)
QUARROWE_BACKEND_JSON_DEFINE(MarketSessionData, Markets)

} // namespace Game::Model::Market
