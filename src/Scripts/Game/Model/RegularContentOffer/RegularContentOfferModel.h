/*
 * Combines saved buy counts with the offers' definitions. The const getters serve the shops;
 * Purchase and AddBuyCount change state, and Purchase ends by calling AddBuyCount. A caller asks
 * GetBuyErrorMessage first and goes on to Purchase only when the text is empty.
 */
#pragma once
// The player's purchases from the standing catalogue: counts per offer, the shops' refusal
// reasons, and the purchase itself (price taken, reward granted unscaled, buy counted).
#include <cstdint>
#include <string>
#include <utility>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/City/ICityOfferPurchase.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/RegularContentOffer/IRegularContentOfferModel.h"
#include "Scripts/Game/Model/RegularContentOffer/RegularContentOfferSessionData.h"

namespace Game::Model::RegularContentOffer {

// The context finds a model through the interfaces in RegistryBases, so an interface added to the
// bases here has to be listed there too.
class RegularContentOfferModel final : public ModelBase<RegularContentOfferSessionData>,
                                       public IRegularContentOfferModel,
                                       public City::ICityOfferPurchase {
public:
    QUARROWE_TYPE_NAME(RegularContentOfferModel, "Game.Model.RegularContentOffer.RegularContentOfferModel");
    // The key of the session-data block that holds the counts.
    static constexpr ModelAttribute Model{"regular_content_offer"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IRegularContentOfferModel, City::ICityOfferPurchase>;

    // 0 for an offer that was never bought.
    std::int32_t GetBuyCount(const Identifiers::RegularContentOfferId& regularContentOfferId) const override;
    // Empty when nothing refuses the buy, otherwise one translated reason.
    std::string GetBuyErrorMessage(const Identifiers::RegularContentOfferId& offerId) const override;
    // First the offers bought at least once, then all offers of that type and era.
    std::pair<std::int32_t, std::int32_t> GetBoughtItemsAmountTotalFromEra(
        const Identifiers::EraId& eraId,
        ::Definitions::RegularContentOfferTypeEnum regularContentOfferTypeEnum) const override;
    // -1 when the offer is unknown or its reward is empty.
    std::int32_t GetVehicleStatCategoryFromOfferId(const Identifiers::RegularContentOfferId& offerId) const override;
    std::int32_t GetLocomotiveStatCategory(const Identifiers::LocomotiveId& locomotiveId,
                                           const Identifiers::EraId& eraId) const override;
    // -1 when no passenger train offer of the current era has this train as its first reward.
    std::int32_t GetPassengerTrainStatCategory(const Identifiers::PassengerTrainId& passengerTrainId) const override;
    std::int32_t GetResidentialBuildingStatCategory(
        const Identifiers::BuildingResidentialId& buildingId) const override;

    // Adds one to the offer's entry (appended at its first buy); RegularContentOfferChangedEvent.
    void AddBuyCount(const Identifiers::RegularContentOfferId& regularContentOfferId);
    // Checks nothing: the callers ask GetBuyErrorMessage first.
    void Purchase(const Identifiers::RegularContentOfferId& regularContentOfferId) override;

    const RegularContentOfferSessionData& GetData() const { return Data(); }
};

} // namespace Game::Model::RegularContentOffer
