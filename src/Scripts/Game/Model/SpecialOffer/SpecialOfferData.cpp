/*
 * Implements the parts of the offer and pack views that need more than a field read. An offer
 * answers questions about purchases and vehicles by asking its packs, which read the shared
 * session entry for counts and the definition row for rewards. The payment reference is built on
 * demand and then kept.
 */
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferData.h"

#include <algorithm>

#include "System/TimeSpan.h"

namespace Game::Model::SpecialOffer {

namespace {

// The length of an offer's expire-soon window.
constexpr double ExpireSoonTimeSeconds = 21600;

} // namespace

SpecialOfferPackData::SpecialOfferPackData(
    Identifiers::SpecialOfferId offerId, std::shared_ptr<SpecialOfferSessionData> offer, std::size_t pack,
    std::shared_ptr<const ::Definitions::SpecialOfferPackVisualDefinition> visual,
    std::shared_ptr<const ::Definitions::SpecialOfferPackDefinition> definition)
    : _offerId(std::move(offerId)), _offer(std::move(offer)), _pack(pack), _visual(std::move(visual)),
      _definition(std::move(definition)) {}

const Identifiers::PaymentReferenceId& SpecialOfferPackData::PaymentReferenceId() const {
    // Kept behind a shared pointer: copies made after the first call share the reference, while
    // earlier copies build their own equal one.
    if (_paymentReferenceId == nullptr) {
        _paymentReferenceId = std::make_shared<Identifiers::PaymentReferenceId>(
            std::string(::Definitions::SpecialOfferDefinition::ShopReferenceIdTableName), _offerId.Id(),
            _definition->IdRaw, _definition->InAppPurchaseId);
    }
    return *_paymentReferenceId;
}

SpecialOfferData::SpecialOfferData(std::shared_ptr<SpecialOfferSessionData> session,
                                   std::shared_ptr<const ::Definitions::SpecialOfferDefinition> definition,
                                   std::vector<SpecialOfferPackData> packs)
    : _session(std::move(session)), _definition(std::move(definition)), _packs(std::move(packs)) {}

bool SpecialOfferData::HasPurchasablePacks() const {
    return std::any_of(_packs.begin(), _packs.end(),
                       [](const SpecialOfferPackData& pack) { return pack.IsAvailable(); });
}

bool SpecialOfferData::IsExpiringSoon(System::DateTime t) const {
    // The difference is signed, so a past end also passes. With an end at 18:00 the result is true
    // from 12:00:00 (21600 seconds left) and false at 11:59:59 (21601). The start of the window is
    // not considered.
    return (ExpireAt() - t).TotalSeconds() <= ExpireSoonTimeSeconds;
}

bool SpecialOfferData::ContainsLocomotive() const {
    return std::any_of(_packs.begin(), _packs.end(), [](const SpecialOfferPackData& pack) {
        // Reading the reward may parse the pack's JSON column on first use.
        const auto& reward = pack.Reward();
        return !reward.IsEmpty() && (reward.HasItems(::Definitions::ItemCategoryEnum::locomotive) ||
                                     reward.HasItems(::Definitions::ItemCategoryEnum::passenger_train));
    });
}

} // namespace Game::Model::SpecialOffer
