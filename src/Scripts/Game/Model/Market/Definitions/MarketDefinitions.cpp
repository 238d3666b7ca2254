/*
 * Works out the market row values that need more than a cached id: parsed bonus rewards, a payment
 * reference and the list of category rows.
 */
#include "Scripts/Game/Model/Market/Definitions/MarketDefinitions.h"

#include "Scripts/Definitions/GameDefinitions.h"

namespace Definitions {

using namespace Game::Model::Identifiers;

const Game::Model::ValueObjects::ItemCollectionVO& MarketOfferDefinition::BonusRewards() const {
    // The optional starts empty, so the dereference below relies on this call having filled it.
    CachedColumns::CachedPrice(_bonusRewards, BonusRewardsJson);
    return *_bonusRewards;
}

Game::Model::Identifiers::PaymentReferenceId MarketOfferDefinition::PaymentReferenceId() const {
    return Game::Model::Identifiers::PaymentReferenceId(std::string(ShopReferenceIdTableName), IdRaw, 1,
                                                        InAppPurchaseIdRaw);
}

std::vector<std::shared_ptr<const MarketCategoryDefinition>>
MarketCategoryDefinitionExtension::GetMarketCategoryDefinitions(GameDefinitions& definitions) {
    const auto rows = definitions.Get<MarketCategoryDefinition>();
    // The caller gets its own vector and may reorder it freely.
    return {rows->begin(), rows->end()};
}

} // namespace Definitions
