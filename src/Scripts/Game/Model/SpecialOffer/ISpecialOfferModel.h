#pragma once
// The player's special offers as the offer screens, the forced popups and the payment claim read
// them. Every lookup walks the offers in arrival order, expired ones included.
#include <functional>
#include <vector>

#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferData.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferEvents.h"
#include "System/DateTime.h"

namespace Game::Model::SpecialOffer {

class ISpecialOfferModel : public virtual IReadOnlyModel {
public:
    // The first offer holding a pack of that id; null when none does.
    virtual const SpecialOfferData* TryGetSpecialOfferByPackId(const Identifiers::SpecialOfferPackId& packId) const = 0;
    virtual const SpecialOfferPackData* TryGetSpecialOfferPack(const Identifiers::SpecialOfferPackId& packId) const = 0;
    // Available for purchase now and full-screen.
    virtual std::vector<SpecialOfferData> GetValidFullScreenSpecialOffers() const = 0;
    // The same, with a locomotive or a passenger train among some pack's rewards.
    virtual std::vector<SpecialOfferData> GetValidFullScreenSpecialOffersWithLocomotive() const = 0;
    // Available for purchase now and not full-screen.
    virtual std::vector<SpecialOfferData> GetValidShopSpecialOffers() const = 0;
    virtual const SpecialOfferData* GetOffer(const Identifiers::SpecialOfferId& offerId) const = 0;
    // False for an unknown offer.
    virtual bool OfferContainsLocomotive(const Identifiers::SpecialOfferId& offerId) const = 0;
    // Appends every offer, or those the predicate accepts.
    virtual void GetSpecialOffers(std::vector<SpecialOfferData>& result,
                                  const std::function<bool(const SpecialOfferData&)>& predicate = {}) const = 0;
    // Appends the offers available for purchase at that time.
    virtual void GetAvailableSpecialOffers(std::vector<SpecialOfferData>& offers,
                                           System::DateTime serverTime) const = 0;
};

} // namespace Game::Model::SpecialOffer
