/*
 * Applies market purchases to the local model and passes the backend's markets on to it. A
 * purchase is found by market reference and slot, once in Validate and again in Execute, which
 * then counts, charges and rewards unless the price is in coin. A refresh request does nothing
 * locally; the new market comes in through MarketRefreshBackendCommand.
 */
#include "Scripts/Game/Model/Market/MarketCommands.h"

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Market/MarketModel.h"
#include "Scripts/Game/Model/Market/MarketModelEvents.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "System/Exception.h"

namespace Game::Model::Market {

QUARROWE_COMMAND_INPUT_DEFINE(MarketOfferPurchaseInput, MarketReference, Slot);
QUARROWE_COMMAND_INPUT_DEFINE(MarketRefreshInput, MarketReference);
QUARROWE_BACKEND_JSON_DEFINE(ClientMarketRefreshData, Market)

Quarrowe::Common::ValidationResult MarketOfferPurchaseCommand::Validate(MarketOfferPurchaseInput data) {
    // FindOffer is null for an unknown reference and for a slot the market lacks, so both are
    // refused with NoSuchOffer.
    return Context()->Require<MarketModel>().FindOffer(data.MarketReference, data.Slot) == nullptr ? Fail(NoSuchOffer)
                                                                                                   : Pass();
}

const Quarrowe::Common::ICommandOutputData* MarketOfferPurchaseCommand::Execute(MarketOfferPurchaseInput data) {
    auto& context = *Context();
    MarketOffer* offer = context.Require<MarketModel>().FindOffer(data.MarketReference, data.Slot);
    if (offer == nullptr) throw System::NullReferenceException();
    const ValueObjects::ItemCollectionVO rewards = GameModelExtensions::ScaleRewards(context, offer->Rewards, false);
    // Only the first price item is looked at, and by its value alone. The emptiness test must come
    // first, since front() needs an item; an empty price counts as not coin and the rewards are
    // given for nothing.
    const bool paidInCoin =
        !offer->Price.IsEmpty() && offer->Price.Items()->front().Value == Warehouse::MaterialIds::NuvoCoin.Id();
    if (!paidInCoin) {
        ++offer->PurchasedCount;
        auto& warehouse = context.Require<Rewards::IWarehouseRewardTarget>();
        if (!offer->Price.IsEmpty()) {
            for (const ValueObjects::Item& item : *offer->Price.Items()) {
                // Other categories are passed over: a price of 50 of a material removes 50, while
                // a video ad price removes nothing, yet both count as a purchase.
                if (item.Id == ::Definitions::ItemCategoryEnum::material)
                    warehouse.Remove(Identifiers::MaterialId(item.Value), item.Amount);
            }
        }
        GameModelExtensions::AddReward(context, rewards);
    }
    auto* bus = context.EventAggregator();
    if (bus == nullptr) throw System::NullReferenceException();
    // Raised for coin purchases too, although PurchasedCount has not moved by then.
    bus->Trigger(MarketModelEvents::MarketChangedEvent{data.MarketReference});
    return CommandOutput::Server();
}

const Quarrowe::Common::ICommandOutputData* MarketRefreshCommand::Execute(MarketRefreshInput) {
    return CommandOutput::Server();
}

void MarketRefreshBackendCommand::Execute(const std::shared_ptr<ClientMarketRefreshData>& data) {
    if (data == nullptr) throw System::NullReferenceException();
    Context()->Require<MarketModel>().AddMarketData(data->Market);
}

} // namespace Game::Model::Market
