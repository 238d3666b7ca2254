/*
 * Joins the changing session state of an offer with its fixed definition rows. An offer view and
 * its pack views point at one SpecialOfferSessionData, so times and purchase counts are read live,
 * never copied into the views. The combined availability checks build on the time window and on
 * each pack's remaining purchases.
 */
#pragma once
// The runtime views of one offer and its packs. Copies share the offer's session entry, so a
// counted purchase is seen through every copy.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/SpecialOffer/Definitions/SpecialOfferDefinitions.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferSessionData.h"
#include "System/DateTime.h"

namespace Game::Model::SpecialOffer {

// A pack is found by its index in the offer's session entry. That entry's pack list must therefore
// keep its order and not shrink while views exist.
class SpecialOfferPackData {
public:
    // The offer entry and the pack definition must not be null, and pack must be a valid index
    // into the entry's packs; only the visual may be null.
    SpecialOfferPackData(Identifiers::SpecialOfferId offerId, std::shared_ptr<SpecialOfferSessionData> offer,
                         std::size_t pack,
                         std::shared_ptr<const ::Definitions::SpecialOfferPackVisualDefinition> visual,
                         std::shared_ptr<const ::Definitions::SpecialOfferPackDefinition> definition);

    const Identifiers::SpecialOfferId& OfferId() const noexcept { return _offerId; }
    Identifiers::SpecialOfferPackId DefinitionId() const { return Session().DefinitionId; }
    std::int32_t Purchases() const { return Session().Purchases; }
    const ::Definitions::SpecialOfferPackDefinition& PackDefinition() const { return *_definition; }
    // Null when the pack row names no visual row.
    const ::Definitions::SpecialOfferPackVisualDefinition* VisualDefinition() const { return _visual.get(); }
    const ValueObjects::ItemCollectionVO& Reward() const { return _definition->Reward(); }
    // MaxPurchases - Purchases: negative for an unlimited pack.
    std::int32_t AvailablePurchasesCount() const { return _definition->MaxPurchases - Purchases(); }
    // With a maximum of 3, a pack is available at 0 to 2 purchases and not at 3. The -1 case needs
    // its own test, since no count from 0 up is below -1.
    bool IsAvailable() const { return _definition->MaxPurchases == -1 || Purchases() < _definition->MaxPurchases; }
    // "offer_special", the offer's id, the pack's id, its in-app purchase; made once.
    const Identifiers::PaymentReferenceId& PaymentReferenceId() const;

    // Const, yet it gives write access to the shared entry; a change here shows in every copy of
    // the offer and its packs.
    SpecialOfferPackSessionData& Session() const { return _offer->Packs[_pack]; }

private:
    Identifiers::SpecialOfferId _offerId;
    std::shared_ptr<SpecialOfferSessionData> _offer;
    std::size_t _pack = 0;
    std::shared_ptr<const ::Definitions::SpecialOfferPackVisualDefinition> _visual;
    std::shared_ptr<const ::Definitions::SpecialOfferPackDefinition> _definition;
    // Null until PaymentReferenceId() is first called.
    mutable std::shared_ptr<Identifiers::PaymentReferenceId> _paymentReferenceId;
};

class SpecialOfferData {
public:
    // The packs should be built on the same session entry as the offer, or purchases counted
    // through Session() would not reach them.
    SpecialOfferData(std::shared_ptr<SpecialOfferSessionData> session,
                     std::shared_ptr<const ::Definitions::SpecialOfferDefinition> definition,
                     std::vector<SpecialOfferPackData> packs);

    const Identifiers::SpecialOfferId& DefinitionId() const noexcept { return _session->DefinitionId; }
    System::DateTime ExpireAt() const noexcept { return _session->ExpireAt; }
    System::DateTime AvailableFrom() const noexcept { return _session->AvailableFrom; }
    std::int32_t Recurrence() const noexcept { return _session->Recurrence; }
    const std::vector<SpecialOfferPackData>& Packs() const noexcept { return _packs; }
    const ::Definitions::SpecialOfferDefinition& Definition() const noexcept { return *_definition; }
    bool IsFullScreen() const { return _definition->IsFullScreen(); }
    bool IsInStore() const { return _definition->IsInStore(); }
    std::int32_t Priority() const { return _definition->Priority; }

    // AvailableFrom <= t <= ExpireAt.
    bool IsAvailable(System::DateTime t) const { return AvailableFrom() <= t && t <= ExpireAt(); }
    // One pack with purchases left is enough; an offer without packs gives false.
    bool HasPurchasablePacks() const;
    bool IsAvailableForPurchase(System::DateTime t) const { return IsAvailable(t) && HasPurchasablePacks(); }
    // Strictly before the start, so it never holds together with IsAvailableForPurchase. Once the
    // window has closed, or when no pack can be bought, both are false.
    bool WillBeAvailableForPurchaseLater(System::DateTime t) const {
        return t < AvailableFrom() && HasPurchasablePacks();
    }
    // Within the last six hours, or past the end.
    bool IsExpiringSoon(System::DateTime t) const;
    // Some pack rewards a locomotive or a passenger train.
    bool ContainsLocomotive() const;

    // The write path for purchase counts, used by the model's PurchaseSpecialOffer.
    SpecialOfferSessionData& Session() const noexcept { return *_session; }

private:
    std::shared_ptr<SpecialOfferSessionData> _session;
    std::shared_ptr<const ::Definitions::SpecialOfferDefinition> _definition;
    std::vector<SpecialOfferPackData> _packs;
};

} // namespace Game::Model::SpecialOffer
