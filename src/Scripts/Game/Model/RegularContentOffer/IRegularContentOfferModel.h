#pragma once
// The catalogue offers as the shops read them: buy counts, why an offer cannot be bought, and the
// stat category a vehicle or building offer carries.
#include <cstdint>
#include <string>
#include <utility>

#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/RegularContentOffer/Definitions/RegularContentOfferDefinition.h"

namespace Game::Model::RegularContentOffer {

// The localization keys of the refusals, in the order they are tested.
struct LocaKeys {
    LocaKeys() = delete;
    static constexpr std::string_view YourEraYearIsTooLow = "GUI187";
    static constexpr std::string_view NotEnoughMaterialsToBuy = "GUI188";
    static constexpr std::string_view OfferIsOutOfAvailabilityTime = "GUI189";
    static constexpr std::string_view EraIsLocked = "GUI190";
    static constexpr std::string_view YouCantBuyMoreMaxLimitReached = "GUI191";
    static constexpr std::string_view NotEnoughtCapacityInDepot = "GUI192";
};

class IRegularContentOfferModel : public virtual IReadOnlyModel {
public:
    // 0 for an offer never bought.
    virtual std::int32_t GetBuyCount(const Identifiers::RegularContentOfferId& regularContentOfferId) const = 0;
    // The translated reason of the first failing test; empty when the offer can be bought.
    virtual std::string GetBuyErrorMessage(const Identifiers::RegularContentOfferId& offerId) const = 0;
    // (offers bought at least once, offers) of that type listed in that era.
    virtual std::pair<std::int32_t, std::int32_t> GetBoughtItemsAmountTotalFromEra(
        const Identifiers::EraId& eraId,
        ::Definitions::RegularContentOfferTypeEnum regularContentOfferTypeEnum) const = 0;
    // The amount of the offer's first reward item; -1 without the row.
    virtual std::int32_t GetVehicleStatCategoryFromOfferId(const Identifiers::RegularContentOfferId& offerId) const = 0;
    // -1 when no offer of the kind matches (each below too).
    virtual std::int32_t GetLocomotiveStatCategory(const Identifiers::LocomotiveId& locomotiveId,
                                                   const Identifiers::EraId& eraId) const = 0;
    // Over the offers listed in the current era.
    virtual std::int32_t GetPassengerTrainStatCategory(const Identifiers::PassengerTrainId& passengerTrainId) const = 0;
    // Over the offers of every era.
    virtual std::int32_t GetResidentialBuildingStatCategory(
        const Identifiers::BuildingResidentialId& buildingId) const = 0;
};

} // namespace Game::Model::RegularContentOffer
