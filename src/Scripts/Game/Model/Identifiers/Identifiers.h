/*
 * Gives each kind of identifier its own C++ type, so that passing one kind where another is
 * expected does not compile. Most are declared by macro, in a text form or a whole-number form,
 * and the form decides what raw value an id is built from. InAppPurchaseId and EraGoalCategoryId
 * are written out as classes because they add a check or named constants. Both pass themselves to
 * StronglyTypedId as its second argument, which keeps their base classes distinct even where the
 * raw type is the same.
 */
#pragma once
// Every identifier of the game, one distinct type each, grouped by the subsystem that owns what it
// names. Those with more to them than the raw value have their own headers:
// PaymentReferenceId, TrainReference, EraGoalCategoryId and InAppPurchaseId.
#include <cstdint>
#include <string>

#include "Scripts/Game/Model/Identifiers/TrainReference.h"
#include "Scripts/Utils/StronglyTypedId.h"

namespace Game::Model::Identifiers {

// Game model core.
QUARROWE_TEXT_ID(CharacterId);
QUARROWE_TEXT_ID(NewsMessageId);
QUARROWE_TEXT_ID(SurveyId);
QUARROWE_TEXT_ID(UISpriteId);
QUARROWE_TEXT_ID(UnlockKeyId);
QUARROWE_TEXT_ID(CompanyLevelId);
QUARROWE_TEXT_ID(MessageId);

// Trainyard rails: the rail point's number as text.
QUARROWE_TEXT_ID(RailId);

// Rolling stock, routes and jobs.
QUARROWE_TEXT_ID(ConsumableId);
// IJobModel uses this one type both for an open job and for a job definition, so the compiler
// cannot tell the two apart; the parameter names jobId and definitionId do.
QUARROWE_TEXT_ID(JobId);
QUARROWE_TEXT_ID(JobLineId);
QUARROWE_TEXT_ID(LocationId);
QUARROWE_TEXT_ID(LocomotiveDurabilityConsumableId);
// Not interchangeable with LocomotiveReferenceId from TrainReference.h, which is the one that
// names an owned cargo train.
QUARROWE_TEXT_ID(LocomotiveId);
QUARROWE_TEXT_ID(LocomotiveStatId);
QUARROWE_INT_ID(LocomotiveUpgradePriceId);
QUARROWE_TEXT_ID(PassengerTrainId);
QUARROWE_TEXT_ID(PassengerTrainStatId);
// Level ids do not share one form: this one is a whole number while SupplyDepotLevelId below is
// text, so code that handles levels in general cannot assume either.
QUARROWE_INT_ID(PassengerStationLevelId);
QUARROWE_TEXT_ID(SupplyDepotId);
QUARROWE_TEXT_ID(SupplyDepotLevelId);
QUARROWE_TEXT_ID(WagonCategoryId);
QUARROWE_TEXT_ID(WagonDefaultLevelId);
QUARROWE_TEXT_ID(WagonId);
QUARROWE_TEXT_ID(WagonTypeId);
// GiftsModel searches its list by this id, and both the claim input and GiftChangedEvent carry it.
QUARROWE_TEXT_ID(GiftReferenceId);
QUARROWE_TEXT_ID(SpeechGroupId);

namespace MegaJobIdentifiers {
// The nested namespace is part of the name, so users of Identifiers write
// MegaJobIdentifiers::LocomotiveMegaJobId.
QUARROWE_TEXT_ID(LocomotiveMegaJobId);
QUARROWE_TEXT_ID(LocomotiveMegaJobSlotId);
QUARROWE_TEXT_ID(WagonMegaJobId);
QUARROWE_TEXT_ID(WagonMegaJobSlotId);
} // namespace MegaJobIdentifiers

// Production economy.
QUARROWE_TEXT_ID(BoostId);
QUARROWE_TEXT_ID(CargoAutomationLineId);
QUARROWE_TEXT_ID(CargoAutomationLineMilestoneId);
QUARROWE_TEXT_ID(CargoAutomationLineSlotId);
QUARROWE_INT_ID(CargoCraneLevelId);
QUARROWE_TEXT_ID(FactoryId);
QUARROWE_TEXT_ID(FactoryLevelId);
QUARROWE_TEXT_ID(FactoryRecipeId);
QUARROWE_TEXT_ID(FactoryWorkerConsumableId);
QUARROWE_INT_ID(FuelStationLevelId);
// For a reward item this is built from the item's Value, which holds a material only when the
// item's category is material; check the category first, as GiftsModel::ReceiveCrossPromotion
// does.
QUARROWE_TEXT_ID(MaterialId);
QUARROWE_TEXT_ID(PassengerAutomationLineId);
QUARROWE_TEXT_ID(PassengerAutomationLineMilestoneId);
QUARROWE_TEXT_ID(PassengerAutomationLineSlotId);
QUARROWE_INT_ID(WarehouseLevelId);
QUARROWE_TEXT_ID(WarehouseMaterialConsumableId);
QUARROWE_TEXT_ID(FactorySlotId);
QUARROWE_TEXT_ID(ScaleTypeId);

// World scene.
QUARROWE_TEXT_ID(LocationSpeechId);
QUARROWE_TEXT_ID(LocationVisualId);

// City.
QUARROWE_TEXT_ID(BuildingResidentialId);
QUARROWE_TEXT_ID(BuildingResidentialStatId);
QUARROWE_TEXT_ID(BuildingServiceId);
QUARROWE_TEXT_ID(BuildingServiceStatId);
QUARROWE_TEXT_ID(CarId);
QUARROWE_TEXT_ID(CityParcelId);
QUARROWE_INT_ID(CityPopulationMilestoneId);
QUARROWE_TEXT_ID(BuildingQualityId);
QUARROWE_INT_ID(BuildingResidentialStatCategoryId);
QUARROWE_INT_ID(BuildingServiceStatCategoryId);
QUARROWE_TEXT_ID(ResidentialBuildingReferenceId);
QUARROWE_TEXT_ID(ServiceBuildingReferenceId);
QUARROWE_INT_ID(BuildingResidentialContentOfferId);
QUARROWE_INT_ID(BuildingServiceContentOffserId);

// Live operations.
QUARROWE_TEXT_ID(CompanyValueCompetotorColorId);
QUARROWE_TEXT_ID(CompletionTypeId);
QUARROWE_TEXT_ID(DailyTaskId);
QUARROWE_TEXT_ID(DailyTaskSetId);
// The goal's category is not in this list; it is the EraGoalCategoryId class further down.
QUARROWE_TEXT_ID(EraGoalId);
QUARROWE_TEXT_ID(EraGoalLevelId);
QUARROWE_TEXT_ID(EraId);
QUARROWE_TEXT_ID(EraPassId);
QUARROWE_TEXT_ID(EraPassMilestoneId);
QUARROWE_TEXT_ID(EraPassRowId);
QUARROWE_TEXT_ID(EraYearId);
QUARROWE_TEXT_ID(EventId);
QUARROWE_TEXT_ID(EventPassId);
QUARROWE_TEXT_ID(EventPassMilestoneId);
QUARROWE_TEXT_ID(EventPassRowId);
QUARROWE_TEXT_ID(EventRunId);
QUARROWE_TEXT_ID(MarketCategoryId);
QUARROWE_TEXT_ID(MarketId);
QUARROWE_TEXT_ID(MarketOfferId);
QUARROWE_TEXT_ID(MarketOfferPresentationId);
QUARROWE_TEXT_ID(RegionId);
QUARROWE_TEXT_ID(RegularContentOfferId);
QUARROWE_TEXT_ID(SpecialOfferId);
QUARROWE_INT_ID(SpecialOfferPackId);
QUARROWE_TEXT_ID(SpecialOfferPackVisualId);
QUARROWE_TEXT_ID(TrainYardBuildingId);
QUARROWE_TEXT_ID(WeeklyTaskId);
QUARROWE_TEXT_ID(WeeklyTaskMilestoneId);
QUARROWE_TEXT_ID(CompanyValueCompetitorNamePoolId);
QUARROWE_TEXT_ID(MarketOfferShopElementId);
QUARROWE_TEXT_ID(MarketReferenceId);

// A store product; 0 names none.
class InAppPurchaseId final : public ::Utils::StronglyTypedId<std::int32_t, InAppPurchaseId> {
public:
    using StronglyTypedId::StronglyTypedId;
    // Tests for 0 alone, so a negative number also counts as valid: 0 gives false, 12 and -3 give
    // true.
    bool IsValid() const { return Id() != 0; }
};

// The category of an era goal, with the four the game knows by name.
class EraGoalCategoryId final : public ::Utils::StronglyTypedId<std::string, EraGoalCategoryId> {
public:
    using StronglyTypedId::StronglyTypedId;
    // Only declared here, because the class is still incomplete inside its own body and cannot yet
    // hold a constant of its own type; the values follow the class.
    static const EraGoalCategoryId ID_CITY;
    static const EraGoalCategoryId ID_FLEET;
    static const EraGoalCategoryId ID_HOME;
    static const EraGoalCategoryId ID_CHALLANGE;
};
// Being inline lets this header be included in many source files while the program keeps one
// object per constant; without it the linker would meet duplicate definitions.
inline const EraGoalCategoryId EraGoalCategoryId::ID_CITY{"city_growth"};
// The text, not the constant's name, is the identifier: ID_FLEET holds "train_fleet" and ID_HOME
// below holds "train_yard". Renaming a constant is harmless to data, changing its text is not.
inline const EraGoalCategoryId EraGoalCategoryId::ID_FLEET{"train_fleet"};
inline const EraGoalCategoryId EraGoalCategoryId::ID_HOME{"train_yard"};
inline const EraGoalCategoryId EraGoalCategoryId::ID_CHALLANGE{"challenge"};

} // namespace Game::Model::Identifiers

#include "Scripts/Game/Model/Identifiers/PaymentReferenceId.h"
