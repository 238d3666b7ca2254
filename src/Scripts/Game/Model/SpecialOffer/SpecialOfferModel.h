#pragma once
// The player's special offers: the backend gives them (login block or "SpecialOffer:Trigger");
// the model raises an event when one becomes live during play, when the earliest enters its last
// six hours and when one expires, and counts the packs bought by claimed payments. Offers are
// never removed.
#include <vector>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/SpecialOffer/ISpecialOfferModel.h"

namespace Game::Model::SpecialOffer {

class SpecialOfferModel final : public ModelBase<SpecialOffersSessionData>, public ISpecialOfferModel {
public:
    QUARROWE_TYPE_NAME(SpecialOfferModel, "Game.Model.SpecialOffer.SpecialOfferModel");
    static constexpr ModelAttribute Model{"special_offer"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<ISpecialOfferModel>;

    const SpecialOfferData* TryGetSpecialOfferByPackId(const Identifiers::SpecialOfferPackId& packId) const override;
    const SpecialOfferPackData* TryGetSpecialOfferPack(const Identifiers::SpecialOfferPackId& packId) const override;
    std::vector<SpecialOfferData> GetValidFullScreenSpecialOffers() const override;
    std::vector<SpecialOfferData> GetValidFullScreenSpecialOffersWithLocomotive() const override;
    std::vector<SpecialOfferData> GetValidShopSpecialOffers() const override;
    const SpecialOfferData* GetOffer(const Identifiers::SpecialOfferId& offerId) const override;
    bool OfferContainsLocomotive(const Identifiers::SpecialOfferId& offerId) const override;
    void GetSpecialOffers(std::vector<SpecialOfferData>& result,
                          const std::function<bool(const SpecialOfferData&)>& predicate = {}) const override;
    void GetAvailableSpecialOffers(std::vector<SpecialOfferData>& offers, System::DateTime serverTime) const override;

    // Appends the backend's offer (an earlier one of the same id stays first).
    void AddSpecialOffer(const SpecialOfferSessionData& sessionData);
    // Counts a bought pack of the first offer of that id and raises OnSpecialOfferPurchased, also
    // when no pack matched; nothing for an unknown offer.
    void PurchaseSpecialOffer(const Identifiers::SpecialOfferId& offerId, const Identifiers::SpecialOfferPackId& packId,
                              System::DateTime time);
    const SpecialOfferData* TryGetSpecialOfferById(const Identifiers::SpecialOfferId& offerId) const {
        return GetOffer(offerId);
    }
    bool IsSpecialOfferPurchased(const Identifiers::SpecialOfferId& offerId,
                                 const Identifiers::SpecialOfferPackId& packId) const;

    // The pending offers that became live are announced; the step waits for the nearest start.
    void TriggerAndScheduleNextOffer();
    void RescheduleSpecialOffersExpiration();
    void OnScheduleExpiration();
    void OnScheduleExpirationSoon();

    const std::vector<SpecialOfferData>& SpecialOffers() const noexcept { return _specialOffers; }
    const std::vector<SpecialOfferData>& OffersToTriggerLater() const noexcept { return _offersToTriggerLater; }

    void Dispose() override;

protected:
    void Init() override;

private:
    SpecialOfferData Build(const SpecialOfferSessionData& sessionData) const;

    std::vector<SpecialOfferData> _specialOffers;
    std::vector<SpecialOfferData> _offersToTriggerLater;
    std::vector<Identifiers::SpecialOfferId> _specialOfferIdsToExpireOnSchedule;
};

} // namespace Game::Model::SpecialOffer
