/*
 * Keeps the list of generated markets and answers lookups by scanning it. Init sorts the loaded
 * offers and starts the timer, AddMarketData puts in what the backend sends, and
 * CheckMarketsTimeout takes out what has expired. An expired refreshable market is requested again
 * with a MarketRefreshInput. Lookups return pointers into the session data's vectors, so they must
 * not be kept across a call that adds or removes a market.
 */
#include "Scripts/Game/Model/Market/MarketModel.h"

#include <algorithm>

#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Market/Definitions/MarketDefinitions.h"
#include "Scripts/Game/Model/Market/MarketCommands.h"
#include "Scripts/Game/Model/Market/MarketModelEvents.h"
#include "System/Delegate.h"

namespace Game::Model::Market {

using namespace Identifiers;
using ::Definitions::MarketDefinition;

namespace {

// Offers that share a slot may end up in either order, as std::sort is not stable.
void SortOffers(MarketData& market) {
    std::sort(market.Offers.begin(), market.Offers.end(),
              [](const MarketOffer& a, const MarketOffer& b) { return a.Slot < b.Slot; });
}

} // namespace

// Loaded markets may come unsorted, so they are put in slot order before the first timed check.
void MarketModel::Init() {
    for (MarketData& market : Data().Markets) SortOffers(market);
    if (auto* scheduler = ApplicationScheduler())
        scheduler->Schedule(System::Delegate<void()>::Bind<&MarketModel::CheckMarketsTimeout>(this), 1.0, 1.0);
}

// The delegate names the same method and object as in Init, which is how the scheduler can match
// it. A missing or already disposed scheduler is left alone.
void MarketModel::Dispose() {
    if (auto* scheduler = ApplicationScheduler(); scheduler != nullptr && !scheduler->IsDisposed())
        scheduler->Unschedule(System::Delegate<void()>::Bind<&MarketModel::CheckMarketsTimeout>(this));
}

const MarketData* MarketModel::GetMarketDataByReference(const MarketReferenceId& marketReferenceId) const {
    for (const MarketData& market : Data().Markets) {
        if (market.MarketReference == marketReferenceId) return &market;
    }
    return nullptr;
}

// Several markets can share a row; this gives the first in the list, and GetMarketsDataByMarketId
// gives them all.
const MarketData* MarketModel::GetMarketData(const MarketId& marketId) const {
    for (const MarketData& market : Data().Markets) {
        if (market.DefinitionId == marketId) return &market;
    }
    return nullptr;
}

// Sorts a list of pointers, so the model's own order stays as it is: rows with orders 30, 10 and
// 20 come back as 10, 20, 30.
std::vector<const MarketData*> MarketModel::SortedByOrder(std::vector<const MarketData*> markets) const {
    auto& definitions = Context()->RequireDefinitions();
    std::sort(markets.begin(), markets.end(), [&](const MarketData* a, const MarketData* b) {
        return definitions.Get<MarketDefinition>(a->DefinitionId.Id())->Order <
               definitions.Get<MarketDefinition>(b->DefinitionId.Id())->Order;
    });
    return markets;
}

std::vector<const MarketData*> MarketModel::GetMarketsDataByCategory(const MarketCategoryId& marketCategoryId) const {
    auto& definitions = Context()->RequireDefinitions();
    std::vector<const MarketData*> markets;
    for (const MarketData& market : Data().Markets) {
        // The category is not stored in the market data, so it is read from the market's row.
        if (definitions.Get<MarketDefinition>(market.DefinitionId.Id())->MarketCategoryId() == marketCategoryId)
            markets.push_back(&market);
    }
    return SortedByOrder(std::move(markets));
}

std::vector<const MarketData*> MarketModel::GetMarketsDataByMarketId(const MarketId& marketId) const {
    std::vector<const MarketData*> markets;
    for (const MarketData& market : Data().Markets) {
        if (market.DefinitionId == marketId) markets.push_back(&market);
    }
    return SortedByOrder(std::move(markets));
}

const MarketOffer* MarketModel::GetMarketOffer(const MarketOfferId& marketOfferId) const {
    for (const MarketData& market : Data().Markets) {
        for (const MarketOffer& offer : market.Offers) {
            if (offer.DefinitionId == marketOfferId) return &offer;
        }
    }
    return nullptr;
}

MarketOffer* MarketModel::FindOffer(const MarketReferenceId& marketReferenceId, std::int32_t offerSlot) {
    for (MarketData& market : Data().Markets) {
        if (market.MarketReference != marketReferenceId) continue;
        for (MarketOffer& offer : market.Offers) {
            if (offer.Slot == offerSlot) return &offer;
        }
        // The search ends at the first market with the reference, even when it lacks the slot.
        return nullptr;
    }
    return nullptr;
}

const MarketOffer* MarketModel::GetMarketDataByReferenceAndSlot(const MarketReferenceId& marketReferenceId,
                                                                std::int32_t offerSlot) const {
    // Shares the search with the mutable FindOffer, which changes nothing itself; the result goes
    // out as const again.
    return const_cast<MarketModel*>(this)->FindOffer(marketReferenceId, offerSlot);
}

// Two markets of the row with purchase counts 2 and 1 in one and 3 in the other give 6. Markets
// already removed no longer count.
std::int32_t MarketModel::GetTotalPurchasedOffers(const MarketId& marketId) const {
    std::int32_t total = 0;
    for (const MarketData& market : Data().Markets) {
        if (market.DefinitionId != marketId) continue;
        for (const MarketOffer& offer : market.Offers) total += offer.PurchasedCount;
    }
    return total;
}

void MarketModel::AddMarketData(MarketData marketData) {
    auto& markets = Data().Markets;
    const auto found = std::find_if(markets.begin(), markets.end(), [&](const MarketData& market) {
        return market.MarketReference == marketData.MarketReference;
    });
    if (found != markets.end()) markets.erase(found);
    SortOffers(marketData);
    // Copied before the move below, after which marketData's own reference can't be relied on. The
    // event follows the insertion, so handlers can find the new market.
    const MarketReferenceId reference = marketData.MarketReference;
    markets.push_back(std::move(marketData));
    TriggerEvent(MarketModelEvents::MarketRefreshedEvent{reference});
}

// Works in two passes: the first collects references only, because the second erases from the
// list, and its commands and events may lead to further changes.
void MarketModel::CheckMarketsTimeout() {
    const System::DateTime now = Context()->ServerTime();
    std::vector<MarketReferenceId> expired;
    const auto& markets = Data().Markets;
    for (auto market = markets.rbegin(); market != markets.rend(); ++market) {
        // The comparison is strict: a market ending at 12:00:00 is kept at exactly 12:00:00 and
        // goes at the first check after it.
        if (market->AvailableTo < now) expired.push_back(market->MarketReference);
    }
    for (const MarketReferenceId& reference : expired) {
        auto& list = Data().Markets;
        const auto found = std::find_if(list.begin(), list.end(),
                                        [&](const MarketData& market) { return market.MarketReference == reference; });
        // An earlier round's command or event handlers may have removed this market already.
        if (found == list.end()) continue;
        // Taken as a copy, since erasing the market makes the iterator unusable.
        const MarketId marketId = found->DefinitionId;
        list.erase(found);
        if (Context()->RequireDefinitions().Get<MarketDefinition>(marketId.Id())->IsRefreshable) {
            Context()->CommandProcessor().Process(MarketRefreshInput{reference});
        } else {
            TriggerEvent(MarketModelEvents::MarketRemovedEvent{reference});
        }
        // Sent in both cases and after the removal, so a handler should expect a null lookup for
        // this reference.
        TriggerEvent(MarketModelEvents::MarketChangedEvent{reference});
    }
}

} // namespace Game::Model::Market
