#pragma once
// Purchases of market offers paid in game materials, the client's request for a new market once
// one has expired, and the backend's new or replaced market.
#include <cstdint>
#include <memory>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Market/MarketSessionData.h"

namespace Game::Model::Market {

struct MarketOfferPurchaseInput {
    QUARROWE_COMMAND_INPUT_DECLARE(MarketOfferPurchaseInput, "Game.Model.Market.Commands.MarketOfferPurchaseInput");
    Identifiers::MarketReferenceId MarketReference;
    std::int32_t Slot = 0;
};

// Prices, availability and sold-out state are the shop's to check. An offer priced in the maker's
// coin changes nothing here: the backend charges the coin and answers with a transaction.
class MarketOfferPurchaseCommand : public Quarrowe::Common::CommandBase<GameModelContext, MarketOfferPurchaseInput> {
    QUARROWE_COMMAND(MarketOfferPurchaseCommand, "Game.Model.Market.Commands.MarketOfferPurchaseCommand",
                     Quarrowe::Common::CommandAttribute("Market:Offer:Purchase"));

public:
    static constexpr std::int32_t NoSuchOffer = 1;

protected:
    // An offer the model does not hold is refused before anything changes.
    Quarrowe::Common::ValidationResult Validate(MarketOfferPurchaseInput data) override;
    const Quarrowe::Common::ICommandOutputData* Execute(MarketOfferPurchaseInput data) override;
};

struct MarketRefreshInput {
    QUARROWE_COMMAND_INPUT_DECLARE(MarketRefreshInput, "Game.Model.Market.Commands.MarketRefreshInput");
    Identifiers::MarketReferenceId MarketReference;
};

// No local effect: the backend generates the market anew.
class MarketRefreshCommand : public Quarrowe::Common::CommandBase<GameModelContext, MarketRefreshInput> {
    QUARROWE_COMMAND(MarketRefreshCommand, "Game.Model.Market.Commands.MarketRefreshCommand",
                     Quarrowe::Common::CommandAttribute("Market:Refresh"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(MarketRefreshInput data) override;
};

struct ClientMarketRefreshData : Quarrowe::Common::Backend::ICommandData {
    MarketData Market;
};
QUARROWE_BACKEND_JSON_DECLARE(ClientMarketRefreshData);

class MarketRefreshBackendCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, ClientMarketRefreshData> {
    QUARROWE_BACKEND_COMMAND(MarketRefreshBackendCommand, "Game.Model.Market.BackendCommands.MarketRefreshCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("Market:Refresh"));

protected:
    void Execute(const std::shared_ptr<ClientMarketRefreshData>& data) override;
};

} // namespace Game::Model::Market
