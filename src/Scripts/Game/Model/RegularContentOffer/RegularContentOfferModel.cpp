/*
 * Joins two sources by offer id: the definitions, which give an offer's terms, and the session
 * data, which holds how often it was bought. GetBuyErrorMessage tests the terms without changing
 * anything; Purchase then takes the price, grants the reward and ends in AddBuyCount, which
 * updates the entry and raises the event. The stat-category getters read the first reward item of
 * an offer, whose Amount serves there as the category and not as a quantity.
 */
#include "Scripts/Game/Model/RegularContentOffer/RegularContentOfferModel.h"

#include <algorithm>

#include "Quarrowe.Common.Localization/LocalizationProvider.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/RegularContentOffer/RegularContentOfferEvents.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"

namespace Game::Model::RegularContentOffer {

using namespace Identifiers;
using ::Definitions::ItemCategoryEnum;
using ::Definitions::RegularContentOfferDefinition;
using ::Definitions::RegularContentOfferDefinitionExtension;
using ::Definitions::RegularContentOfferTypeEnum;

namespace {

// Returns a pointer to the item inside the offer, not a copy, so the callers keep the offer in
// scope while they read it. An empty reward gives nullptr.
const ValueObjects::Item* FirstReward(const RegularContentOfferDefinition& offer) {
    const auto& reward = offer.Reward();
    return reward.IsEmpty() ? nullptr : &reward.Items()->front();
}

// The amount of the first matching offer's first reward item, when that item is of the category
// and names the value; -1 when none matches.
std::int32_t StatCategory(const ::Definitions::RegularContentOfferDefinitions& offers, ItemCategoryEnum category,
                          const std::string& value) {
    for (const auto& offer : offers) {
        const ValueObjects::Item* item = FirstReward(*offer);
        // The category is compared as well as the value, so an equal id string in another category
        // does not match.
        if (item != nullptr && item->Id == category && item->Value == value) return item->Amount;
    }
    return -1;
}

} // namespace

// A linear search; an offer without an entry has not been bought and counts as 0.
std::int32_t RegularContentOfferModel::GetBuyCount(const RegularContentOfferId& regularContentOfferId) const {
    for (const OfferData& offer : Data().Offers) {
        if (offer.DefinitionId == regularContentOfferId) return offer.PurchasedCount;
    }
    return 0;
}

// The checks run in a fixed order and the first that fails decides the text, so a player short of
// both era year and materials is told about the era year.
std::string RegularContentOfferModel::GetBuyErrorMessage(const RegularContentOfferId& offerId) const {
    const auto offer = Context()->RequireDefinitions().Get<RegularContentOfferDefinition>(offerId.Id());
    const auto& eras = Context()->Require<Era::IEraModel>();
    const auto translate = [](std::string_view key) {
        return Quarrowe::Common::Localization::LocalizationProvider::Translate(key);
    };
    if (!eras.VisitedEraYear(offer->RequiredEraYear())) return translate(LocaKeys::YourEraYearIsTooLow);
    // An offer with an empty price skips the stock check.
    const auto& price = offer->Price();
    if (!price.IsEmpty() && !Context()->Require<Warehouse::IWarehouseModel>().HasEnough(*price.Items()))
        return translate(LocaKeys::NotEnoughMaterialsToBuy);
    const System::DateTime now = Context()->ServerTime();
    // Both ends belong to the window: an offer is still available when now equals from or to.
    if (now < offer->Availability().from || now > offer->Availability().to)
        return translate(LocaKeys::OfferIsOutOfAvailabilityTime);
    if (!eras.IsEraUnlocked(offer->UnlockedEra())) return translate(LocaKeys::EraIsLocked);
    // With a limit of 3, counts 0 to 2 pass and a count of 3 refuses the fourth buy.
    if (GetBuyCount(offerId) >= offer->MaxPurchaseCount) return translate(LocaKeys::YouCantBuyMoreMaxLimitReached);
    // Depot space matters only when the first reward item is a wagon; the depot model is not asked
    // otherwise.
    const ValueObjects::Item* item = FirstReward(*offer);
    if (item != nullptr && item->Id == ItemCategoryEnum::wagon &&
        Context()->Require<WagonDepot::IWagonDepotModel>().GetRemainingCapacity() == 0)
        return translate(LocaKeys::NotEnoughtCapacityInDepot);
    // The empty string means that no check refused the buy.
    return {};
}

// Counts offers, not purchases: with five offers in the era, one bought three times and one bought
// once, the result is {2, 5}.
std::pair<std::int32_t, std::int32_t> RegularContentOfferModel::GetBoughtItemsAmountTotalFromEra(
    const EraId& eraId, RegularContentOfferTypeEnum regularContentOfferTypeEnum) const {
    const auto offers = RegularContentOfferDefinitionExtension::GetRegularContentOfferDefinitionsByTypeAndEra(
        Context()->RequireDefinitions(), regularContentOfferTypeEnum, eraId);
    const auto bought =
        std::count_if(offers.begin(), offers.end(), [this](const auto& offer) { return GetBuyCount(offer->Id()) > 0; });
    return {static_cast<std::int32_t>(bought), static_cast<std::int32_t>(offers.size())};
}

// Uses Find and a null check, where the purchase path uses Get, so an unknown offer gives -1 here.
// The reward's category is not checked.
std::int32_t RegularContentOfferModel::GetVehicleStatCategoryFromOfferId(const RegularContentOfferId& offerId) const {
    const auto offer = Context()->RequireDefinitions().Find<RegularContentOfferDefinition>(offerId.Id());
    if (offer == nullptr) return -1;
    const ValueObjects::Item* item = FirstReward(*offer);
    return item == nullptr ? -1 : item->Amount;
}

// The era comes from the caller, so the category can be read for an era other than the current
// one.
std::int32_t RegularContentOfferModel::GetLocomotiveStatCategory(const LocomotiveId& locomotiveId,
                                                                 const EraId& eraId) const {
    return StatCategory(RegularContentOfferDefinitionExtension::GetRegularContentOfferDefinitionsByTypeAndEra(
                            Context()->RequireDefinitions(), RegularContentOfferTypeEnum::locomotive, eraId),
                        ItemCategoryEnum::locomotive, locomotiveId.Id());
}

// Takes no era and searches the offers of the current one, so the answer for the same train can
// change when the era does.
std::int32_t RegularContentOfferModel::GetPassengerTrainStatCategory(const PassengerTrainId& passengerTrainId) const {
    return StatCategory(RegularContentOfferDefinitionExtension::GetRegularContentOfferDefinitionsByTypeAndEra(
                            Context()->RequireDefinitions(), RegularContentOfferTypeEnum::passenger_train,
                            Context()->Require<Era::IEraModel>().GetCurrentEra()),
                        ItemCategoryEnum::passenger_train, passengerTrainId.Id());
}

// Searches the residential offers by type alone, without an era filter.
std::int32_t RegularContentOfferModel::GetResidentialBuildingStatCategory(
    const BuildingResidentialId& buildingId) const {
    return StatCategory(RegularContentOfferDefinitionExtension::GetRegularContentOfferDefinitions(
                            Context()->RequireDefinitions(), RegularContentOfferTypeEnum::residential_building),
                        ItemCategoryEnum::residential_building, buildingId.Id());
}

void RegularContentOfferModel::AddBuyCount(const RegularContentOfferId& regularContentOfferId) {
    auto& offers = Data().Offers;
    const auto found = std::find_if(offers.begin(), offers.end(), [&](const OfferData& offer) {
        return offer.DefinitionId == regularContentOfferId;
    });
    if (found != offers.end()) {
        ++found->PurchasedCount;
    } else {
        // The first buy creates the entry with a count of 1, so each entry made here starts above
        // zero.
        offers.push_back(OfferData{regularContentOfferId, 1});
    }
    // Raised after the count has changed, so a listener that calls GetBuyCount gets the new
    // number.
    TriggerEvent(RegularContentOfferEvents::RegularContentOfferChangedEvent{regularContentOfferId});
}

void RegularContentOfferModel::Purchase(const RegularContentOfferId& regularContentOfferId) {
    auto& context = *Context();
    // The offer is looked up before the stock is touched, so a failing lookup leaves the model
    // unchanged.
    const auto offer = context.RequireDefinitions().Get<RegularContentOfferDefinition>(regularContentOfferId.Id());
    const auto& price = offer->Price();
    if (!price.IsEmpty()) {
        auto& warehouse = context.Require<Rewards::IWarehouseRewardTarget>();
        for (const ValueObjects::Item& item : *price.Items()) {
            // Takes material items one by one; price items of other categories are passed over
            // here.
            if (item.Id == ItemCategoryEnum::material) warehouse.Remove(MaterialId(item.Value), item.Amount);
        }
    }
    GameModelExtensions::AddReward(context, offer->Reward());
    // Counted last, so the change event goes out when the price has been taken and the reward
    // granted.
    AddBuyCount(offer->Id());
}

} // namespace Game::Model::RegularContentOffer
