/*
 * Keeps completed payments in two maps keyed by transaction id, one for unclaimed and one for
 * claimed. Login entries and backend reports both go through UpdateVerifiedPayment, which resolves
 * the reference to a reward list and stores it as unclaimed. Claim scales and grants that list,
 * then moves the entry to the claimed map, which from then on blocks the same transaction from
 * being recorded again. Consume touches neither map; it only passes the reference to the store and
 * marks the player as a payer.
 */
#include "Scripts/Game/Model/Payment/PaymentModel.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/EventPass/EventPassModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Market/Definitions/MarketDefinitions.h"
#include "Scripts/Game/Model/Market/MarketModel.h"
#include "Scripts/Game/Model/Payment/IInAppPurchaseConsumer.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/SpecialOffer/Definitions/SpecialOfferDefinitions.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "System/Exception.h"

namespace Game::Model::Payment {

using Identifiers::PaymentReferenceId;
using ValueObjects::Item;

namespace {

constexpr std::string_view OfferMarketTable = "offer_market";
constexpr std::string_view OfferSpecialTable = "offer_special";

// A collection without an item list gives an empty vector, not a failure, so a payment with an
// empty reward is still recorded and can be claimed.
std::vector<Item> Merged(const ValueObjects::ItemCollectionVO& reward, const ValueObjects::ItemCollectionVO& bonus,
                         bool addBonus) {
    ValueObjects::ItemCollectionVO result = reward;
    if (addBonus && !bonus.IsEmpty()) result = reward.AddItems(*bonus.Items());
    return result.Items() ? *result.Items() : std::vector<Item>{};
}

} // namespace

const VerifiedPaymentData* PaymentModel::GetNextVerifiedPayment() const {
    // The ordered map keeps insertion order: after T1 and T2 are recorded this gives T1, and once
    // T1 is claimed it gives T2. The pointer leads into the map, so do not hold it across a claim,
    // which erases an entry.
    return _verifiedPayments.empty() ? nullptr : &_verifiedPayments.begin()->second;
}

void PaymentModel::PostInit() {
    // Resolving a market payment reads the market model's current offers, so those must be in
    // place by now; an entry whose offer is not found is dropped for this pass.
    if (Data().Verified) ProcessTransactions(*Data().Verified);
}

void PaymentModel::ProcessTransactions(const std::vector<VerifiedPaymentSessionData>& transactions) {
    for (const VerifiedPaymentSessionData& transaction : transactions)
        UpdateVerifiedPayment(transaction.TransactionId, transaction.ReferenceId, transaction.Store);
}

void PaymentModel::UpdateVerifiedPayment(const std::string& transactionId, const std::string& referenceIdString,
                                         const std::string& store) {
    // Both maps are checked so that a repeated report can neither replace a waiting payment nor
    // bring back a claimed one. If T1 came with the login block and is reported again, the second
    // call ends here. Payments rejected below are not remembered, so a later report of them is
    // tried afresh.
    if (_verifiedPayments.contains(transactionId) || _claimedPayments.contains(transactionId)) return;
    const PaymentReferenceId reference = PaymentReferenceId::ToReferenceId(referenceIdString);
    if (!reference) return;
    // The store name is compared exactly, and only a match adds the bonus. With a reward of two
    // items and a bonus of one other item, a nuvo_shop payment merges all three, while any other
    // store gives the two.
    auto reward = GetRewardFromPack(reference, store == NuvoShopStore);
    if (!reward) return;
    _verifiedPayments.insert_or_assign(transactionId,
                                       VerifiedPaymentData{transactionId, reference, std::move(*reward), store});
}

std::optional<std::vector<Item>> PaymentModel::GetRewardFromPack(const PaymentReferenceId& referenceId,
                                                                 bool addBonusRewards) const {
    auto& context = *Context();
    auto& definitions = context.RequireDefinitions();
    const std::string& table = referenceId.TableName();
    if (table == OfferMarketTable) {
        const Identifiers::MarketOfferId offerId(referenceId.OfferId());
        const Market::MarketOffer* offer = context.Require<Market::MarketModel>().GetMarketOffer(offerId);
        if (offer == nullptr) {
            // The client has no reward list for an offer no current market holds: such a payment
            // is not offered; the backend's list at the next login still has it.
            Log::Error("Market offer '" + referenceId.OfferId() +
                           "' of a completed payment is in no current market! Received goods will be NOT claimed!",
                       InAppPurchasesLogTag);
            return std::nullopt;
        }
        // The reward comes from the offer the market holds and only the bonus from the table row,
        // so a missing row or an empty bonus text means no bonus and is no reason to reject the
        // payment.
        const auto row = definitions.Find<::Definitions::MarketOfferDefinition>(referenceId.OfferId());
        const ValueObjects::ItemCollectionVO noBonus;
        return Merged(offer->Rewards, row != nullptr && !row->BonusRewardsJson.empty() ? row->BonusRewards() : noBonus,
                      addBonusRewards);
    }
    if (table == OfferSpecialTable) {
        const auto pack = definitions.Find<::Definitions::SpecialOfferPackDefinition>(referenceId.PackId());
        // Here the row supplies the reward itself, so without it there is nothing to grant.
        if (pack == nullptr) {
            Log::Error("Special offer pack '" + std::to_string(referenceId.PackId()) +
                           "' of a completed payment has no row! Received goods will be NOT claimed!",
                       InAppPurchasesLogTag);
            return std::nullopt;
        }
        const ValueObjects::ItemCollectionVO noBonus;
        return Merged(pack->Reward(), pack->BonusRewardsJson.empty() ? noBonus : pack->BonusRewards(),
                      addBonusRewards);
    }
    Log::Error("Table '" + table + "' is not handled in InAppPurchasesService! Received gems will be NOT claimed!",
               InAppPurchasesLogTag);
    return std::nullopt;
}

const VerifiedPaymentData* PaymentModel::FindVerifiedTransaction(const std::string& transactionId) const {
    const auto found = _verifiedPayments.find(transactionId);
    return found == _verifiedPayments.end() ? nullptr : &found->second;
}

void PaymentModel::ClaimPaymentTransaction(const std::string& transactionId) {
    const auto found = _verifiedPayments.find(transactionId);
    if (found == _verifiedPayments.end()) return;
    // Copied before the erase, because erasing destroys the entry that the iterator refers to.
    _claimedPayments.insert_or_assign(transactionId, found->second);
    _verifiedPayments.erase(found);
}

bool PaymentModel::Claim(const std::string& transactionId) {
    const VerifiedPaymentData* found = FindVerifiedTransaction(transactionId);
    if (found == nullptr) return false;
    // A copy, so the steps below do not depend on a pointer into the map staying valid while other
    // models run.
    const VerifiedPaymentData payment = *found;
    auto& context = *Context();
    const auto& warehouse = context.Require<Warehouse::IWarehouseModel>();
    // Scaling is done at claim time into a separate list; the recorded reward stays unscaled.
    std::vector<Item> scaled;
    scaled.reserve(payment.Reward.size());
    for (const Item& item : payment.Reward) scaled.push_back(warehouse.ScaleItem(item, true));
    GameModelExtensions::AddReward(context, ValueObjects::ItemCollectionVO(std::move(scaled)), RewardOptions::None);
    // Market offers skip this step: for them the claim grants the items and records no purchase in
    // another model.
    if (payment.ReferenceId.TableName() == OfferSpecialTable) {
        const Identifiers::SpecialOfferPackId packId(payment.ReferenceId.PackId());
        context.Require<SpecialOffer::SpecialOfferModel>().PurchaseSpecialOffer(
            Identifiers::SpecialOfferId(payment.ReferenceId.OfferId()), packId, context.ServerTime());
        context.Require<EventPass::EventPassModel>().UnlockBooster(packId);
    }
    // Done last, so the payment counts as unclaimed until every step above has finished.
    ClaimPaymentTransaction(transactionId);
    return true;
}

void PaymentModel::Consume(const std::string& offerReference) {
    const PaymentReferenceId reference = PaymentReferenceId::ToReferenceId(offerReference);
    if (!reference) {
        Log::Error("Cannot consume payment. ReferenceId is invalid! referenceId=" + offerReference);
        return;
    }
    CV2Application::Networking::MainContext* session = Context()->SessionContext();
    // Without a session or a consumer this throws, so the player is marked as a payer only after
    // the store call has returned.
    IInAppPurchaseConsumer* store = session != nullptr ? session->PaymentConsumer() : nullptr;
    if (store == nullptr) throw System::NullReferenceException();
    store->ConsumePayment(reference);
    Context()->Require<Player::PlayerModel>().SetPlayerAsPayer();
}

} // namespace Game::Model::Payment
