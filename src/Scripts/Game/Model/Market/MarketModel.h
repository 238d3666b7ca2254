#pragma once
// The player's generated markets: lookups for the shop, the expiry check every second (a
// refreshable market is asked anew from the backend), purchases paid in game materials and the
// backend's refreshed markets.
#include <cstdint>
#include <vector>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/Market/IMarketModel.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"

namespace Game::Model::Market {

class MarketModel final : public ModelBase<MarketSessionData>, public IMarketModel {
public:
    QUARROWE_TYPE_NAME(MarketModel, "Game.Model.Market.MarketModel");
    static constexpr ModelAttribute Model{"market"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IMarketModel>;

    const MarketData* GetMarketDataByReference(const Identifiers::MarketReferenceId& marketReferenceId) const override;
    const MarketData* GetMarketData(const Identifiers::MarketId& marketId) const override;
    std::vector<const MarketData*> GetMarketsDataByCategory(
        const Identifiers::MarketCategoryId& marketCategoryId) const override;
    std::vector<const MarketData*> GetMarketsDataByMarketId(const Identifiers::MarketId& marketId) const override;
    const MarketOffer* GetMarketOffer(const Identifiers::MarketOfferId& marketOfferId) const override;
    const MarketOffer* GetMarketDataByReferenceAndSlot(const Identifiers::MarketReferenceId& marketReferenceId,
                                                       std::int32_t offerSlot) const override;
    std::int32_t GetTotalPurchasedOffers(const Identifiers::MarketId& marketId) const override;

    const MarketSessionData& GetData() const { return Data(); }
    MarketOffer* FindOffer(const Identifiers::MarketReferenceId& marketReferenceId, std::int32_t offerSlot);
    // Replaces the market of the same reference (moved to the end) or appends it; MarketRefreshedEvent.
    void AddMarketData(MarketData marketData);
    // Removes every market whose window has ended, the last in the list first.
    void CheckMarketsTimeout();

    void Dispose() override;

protected:
    void Init() override;

private:
    std::vector<const MarketData*> SortedByOrder(std::vector<const MarketData*> markets) const;
};

} // namespace Game::Model::Market
