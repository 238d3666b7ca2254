#pragma once
// The player's generated markets as the shop and the consumables screens read them. Markets are
// searched in list order.
#include <cstdint>
#include <vector>

#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Market/MarketSessionData.h"

namespace Game::Model::Market {

class IMarketModel : public virtual IReadOnlyModel {
public:
    // Null when none has that reference (so for every lookup below).
    virtual const MarketData* GetMarketDataByReference(
        const Identifiers::MarketReferenceId& marketReferenceId) const = 0;
    virtual const MarketData* GetMarketData(const Identifiers::MarketId& marketId) const = 0;
    // By the market row's order, ascending; equal orders in no set order.
    virtual std::vector<const MarketData*> GetMarketsDataByCategory(
        const Identifiers::MarketCategoryId& marketCategoryId) const = 0;
    virtual std::vector<const MarketData*> GetMarketsDataByMarketId(const Identifiers::MarketId& marketId) const = 0;
    // The first offer of that row over all markets.
    virtual const MarketOffer* GetMarketOffer(const Identifiers::MarketOfferId& marketOfferId) const = 0;
    virtual const MarketOffer* GetMarketDataByReferenceAndSlot(const Identifiers::MarketReferenceId& marketReferenceId,
                                                               std::int32_t offerSlot) const = 0;
    // Purchases over the markets of that row only.
    virtual std::int32_t GetTotalPurchasedOffers(const Identifiers::MarketId& marketId) const = 0;
};

} // namespace Game::Model::Market
