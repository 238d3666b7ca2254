/*
 * Moves reward items, prices and timers through the models that the context supplies. An
 * era-dependent reward takes two stages: the Scale methods return new items for the current era,
 * and AddReward then applies them. AddReward has no case for wagon_scaled, so such an item must
 * pass through ScaleWagonReward first or it grants nothing. The CalculateFuelCost overloads differ
 * only in where the train figure comes from and all end in FuelCost. Boosts, unlock keys and paid
 * timers are measured against the context's ServerTime.
 */
#include "Scripts/Game/Model/GameModelExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Boost/IBoostModel.h"
#include "Scripts/Game/Model/Job/IJobFuelCostSource.h"
#include "Scripts/Game/Model/Locomotive/ILocomotiveFuelCostSource.h"
#include "Scripts/Game/Model/PassengerTrain/IPassengerTrainModel.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/UnlockKey/IUnlockKeyModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/RegionManagerEvents.h"
#include "Scripts/Utils/MathfExtensions.h"
#include "System/Convert.h"
#include "System/Exception.h"
#include "System/TimeSpan.h"

namespace Game::Model {

using Definitions::ItemCategoryEnum;
using ::Definitions::RewardContent;
using ValueObjects::Item;
using ValueObjects::ItemCollectionVO;
using ValueObjects::Material;
using namespace Identifiers;
using namespace Rewards;

namespace {

// Boost names handed to GetBoostedValue. Each one is paired with an affected target of its own
// kind (material, locomotive, passenger train or job), so a name and its CreateAffected call must
// change together.
constexpr std::string_view MaterialIncomeBoost = "material_income";
constexpr std::string_view LocomotiveFuelCostBoost = "locomotive_fuel_cost";
constexpr std::string_view PassengerTrainFuelCostBoost = "passenger_train_fuel_cost";
constexpr std::string_view JobFuelCostBoost = "job_fuel_cost";

// Compares with the flag itself rather than with zero, so a flag made of several bits counts only
// when all of them are set.
bool Has(RewardOptions options, RewardOptions flag) { return (options & flag) == flag; }

// Goes through the shared wrapping helper because overflow of a plain signed multiplication is
// undefined behaviour in C++.
std::int32_t Doubled(std::int32_t amount) { return ValueObjects::Detail::WrappingMultiply(amount, 2); }

// The order of the steps decides the amount: boost first, then doubling, then the money reduction.
// A reward of 10 boosted to 12 is therefore doubled to 24, and for Money it is that 24 which the
// reduction receives. Doubling before the boost would feed the boost 20 instead.
RewardContent AddMaterial(GameModelContext& context, const Item& item, RewardOptions options) {
    const MaterialId materialId(item.Value);
    std::int32_t amount = item.Amount;
    if (Has(options, RewardOptions::ApplyBoosts)) {
        bool isBoosted = false;
        amount = context.Require<Boost::IBoostModel>().GetBoostedValue(
            MaterialIncomeBoost, Boost::BoostAffectionFactory::CreateAffectedMaterial(materialId), context.ServerTime(),
            static_cast<float>(amount), isBoosted);
    }
    if (Has(options, RewardOptions::DoubleReward)) amount = Doubled(amount);
    // Both flags are outputs that the call requires and nothing here reads; only the returned
    // amount matters. Materials other than Money skip the reduction even when the option is set.
    if (Has(options, RewardOptions::ApplyMoneyReduction) && materialId == Warehouse::MaterialIds::Money) {
        bool isReduced = false;
        bool isMaxReduction = false;
        amount = context.Require<Warehouse::IWarehouseModel>().ApplyMoneyReduction(amount, isReduced, isMaxReduction);
    }
    context.Require<IWarehouseRewardTarget>().Add(materialId, amount);
    // Company points are booked twice on purpose: as a material in the warehouse above and as a
    // value on the company here. Both get the same final amount, after boosts and doubling.
    if (materialId == Warehouse::MaterialIds::EraCompanyValuePoint) {
        context.Require<ICompanyRewardTarget>().AddCompanyEraValuePoints(amount);
    } else if (materialId == Warehouse::MaterialIds::BonusCompanyValuePoint) {
        context.Require<ICompanyRewardTarget>().AddCompanyBonusValuePoints(amount);
    }
    return RewardContent::Material;
}

// For this category the item's Amount is a lifetime in seconds, not a count: 3600 makes a key that
// expires one hour after the present server time.
RewardContent AddUnlockKey(GameModelContext& context, const Item& item) {
    const UnlockKeyId key(item.Value);
    auto& unlockKeys = context.Require<IUnlockKeyRewardTarget>();
    unlockKeys.AddKey(UnlockKeyData{key, context.ServerTime() + System::TimeSpan::FromSeconds(item.Amount)});
    const std::optional<LocationUnlockInfo> location = unlockKeys.GetLocationDefinitionsByUnlockKey(key);
    // The key is added before this test so that the newly won key can count towards the full set.
    // The event goes out only when a location uses the key, all its keys are held and it is marked
    // UnlockOnTap. Otherwise the key is still stored and the result is the same.
    if (location && context.Require<UnlockKey::IUnlockKeyModel>().HasAllKeys(location->UnlockByKeys) &&
        location->UnlockOnTap) {
        Quarrowe::Common::EventAggregator* bus = context.EventAggregator();
        if (bus == nullptr) throw System::NullReferenceException();
        bus->Trigger(Presentation::Managers::RegionManagerEvents::LocationToShowNewEvent{location->Id});
    }
    return RewardContent::UnlockedContent;
}

// Boosts the job's own fuel figure and subtracts the train figure from it, so a higher train
// figure makes the trip cheaper. The train figure is used as given; any boost on it must be
// applied by the caller.
std::int32_t FuelCost(const IGameModelContext& context, const JobId& jobId, std::int32_t trainFigure) {
    auto& jobs = context.Require<Job::IJobFuelCostSource>();
    bool isBoosted = false;
    const std::int32_t jobFigure = context.Require<Boost::IBoostModel>().GetBoostedValue(
        JobFuelCostBoost, Boost::BoostAffectionFactory::CreateAffectedJob(jobs.GetJobTypeName(jobId)),
        context.ServerTime(), static_cast<float>(jobs.GetJobFuelCost(jobId)), isBoosted);
    // Subtracting as floats avoids signed integer overflow. Both operands are whole numbers, so
    // the rounding below mainly serves to get back to an integer.
    const float difference = static_cast<float>(jobFigure) - static_cast<float>(trainFigure);
    const std::int32_t cost = Utils::MathfExtensions::RoundLikePHP(difference);
    // Sets the floor of 1: a job figure of 50 and a train figure of 12 cost 38, while 10 and 12
    // give -2 and so cost 1.
    return cost < 2 ? 1 : cost;
}

} // namespace

RewardContent GameModelExtensions::AddReward(GameModelContext& context, const ItemCollectionVO& reward,
                                             RewardOptions options) {
    // This test also guards the dereference of Items() below, which has no null check of its own.
    if (reward.IsEmpty()) return RewardContent::None;
    RewardContent content = RewardContent::None;
    // A copy of the list: applying an item may change what the collection shares.
    const std::vector<Item> items = *reward.Items();
    // Items take effect one at a time, so if one throws, those before it stay applied. A material
    // followed by a locomotive returns Material and Train combined.
    for (const Item& item : items) content |= AddReward(context, item, options);
    return content;
}

// The options reach material items only; the other categories ignore them. How Value and Amount
// are read depends on the category, so neither has one fixed meaning.
RewardContent GameModelExtensions::AddReward(GameModelContext& context, const Item& item, RewardOptions options) {
    switch (item.Id) {
    case ItemCategoryEnum::material: return AddMaterial(context, item, options);
    // Advances one step per item, since neither Value nor Amount is read. Two years take two
    // items.
    case ItemCategoryEnum::year: context.Require<IEraRewardTarget>().ProceedToNextEraYear(); return RewardContent::None;
    case ItemCategoryEnum::locomotive:
        context.Require<ILocomotiveRewardTarget>().CreateLocomotiveFromReward(LocomotiveId(item.Value), item.Amount);
        return RewardContent::Train;
    case ItemCategoryEnum::unlock_key: return AddUnlockKey(context, item);
    case ItemCategoryEnum::wagon:
        context.Require<IWagonDepotRewardTarget>().AddWagonsToDepot({WagonData{WagonId(item.Value), item.Amount}}, true,
                                                                    true);
        return RewardContent::Wagon;
    case ItemCategoryEnum::passenger_train:
        context.Require<IPassengerTrainRewardTarget>().CreatePassengerTrainFromReward(PassengerTrainId(item.Value),
                                                                                      item.Amount);
        return RewardContent::PassengerTrain;
    case ItemCategoryEnum::boost:
        context.Require<IBoostRewardTarget>().Add(BoostId(item.Value), item.Amount);
        return RewardContent::Boost;
    // Amount carries a stat category id for both building categories, so it must not be summed,
    // scaled or doubled like a quantity.
    case ItemCategoryEnum::residential_building:
        context.Require<ICityRewardTarget>().AddResidentialBuildingReward(
            BuildingResidentialId(item.Value), BuildingResidentialStatCategoryId(item.Amount));
        return RewardContent::None;
    case ItemCategoryEnum::service_building:
        context.Require<ICityRewardTarget>().AddServiceBuildingReward(BuildingServiceId(item.Value),
                                                                      BuildingServiceStatCategoryId(item.Amount));
        return RewardContent::None;
    case ItemCategoryEnum::location_visual_upgrade:
        context.Require<ILocationVisualUpgradeRewardTarget>().IncrementVisualUpgrade(LocationId(item.Value));
        return RewardContent::None;
    // The reward names a row, not a pass. The owning pass is looked up from the row first because
    // UnlockPremiumPass takes both; era_pass below works the same way.
    case ItemCategoryEnum::event_pass: {
        auto& passes = context.Require<IEventPassRewardTarget>();
        const EventPassRowId row(item.Value);
        passes.UnlockPremiumPass(passes.GetEventPassOfRow(row), row);
        return RewardContent::None;
    }
    case ItemCategoryEnum::era_pass: {
        auto& passes = context.Require<IEraPassRewardTarget>();
        const EraPassRowId row(item.Value);
        passes.UnlockPremiumPass(passes.GetEraPassOfRow(row), row);
        return RewardContent::None;
    }
    // Here None means that nothing changed. The year, building, visual upgrade and pass cases also
    // return None although they do alter a model, so callers can't use None as a sign of no
    // effect.
    default: return RewardContent::None;
    }
}

// Only materials are limited by warehouse capacity, so a reward made up of other categories
// passes, as does an empty one.
bool GameModelExtensions::CanAddReward(const IGameModelContext& context, const ItemCollectionVO& reward) {
    if (reward.IsEmpty()) return true;
    for (const Item& item : *reward.Items()) {
        if (item.Id != ItemCategoryEnum::material) continue;
        if (!context.Require<Warehouse::IWarehouseModel>().CanAdd(item.ToMaterial(), false)) return false;
    }
    return true;
}

bool GameModelExtensions::HasEnoughMaterials(const IGameModelContext& context, const Item& item) {
    return context.Require<Warehouse::IWarehouseModel>().HasEnough(item.ToMaterial());
}

bool GameModelExtensions::HasEnoughMaterials(const IGameModelContext& context, const std::vector<Item>& items) {
    return context.Require<Warehouse::IWarehouseModel>().HasEnough(items);
}

std::int32_t GameModelExtensions::GetMaterialAmount(const IGameModelContext& context, const MaterialId& materialId) {
    return context.Require<Warehouse::IWarehouseModel>().GetAmount(materialId);
}

// Makes no test of the stock itself; HasEnoughMaterials is the query to run beforehand.
void GameModelExtensions::RemoveMaterials(GameModelContext& context, const ValueObjects::IPrice& price) {
    if (!price.Items()) return;
    auto& warehouse = context.Require<IWarehouseRewardTarget>();
    for (const Item& item : *price.Items()) {
        if (item.Id != ItemCategoryEnum::material) continue;
        warehouse.Remove(MaterialId(item.Value), item.Amount);
    }
}

void GameModelExtensions::PayGemSpeedUp(GameModelContext& context, const System::DateTime& finishedAt) {
    // Integer division cuts towards zero on both sides: 90.9 seconds left count as 90, and a timer
    // that ended 1.5 seconds ago gives -1. The clamp comes before the cast, so a very distant end
    // can't turn into an unrelated 32-bit value.
    const std::int64_t seconds = (finishedAt - context.ServerTime()).Ticks() / System::TimeSpan::TicksPerSecond;
    const auto wholeSeconds = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        seconds, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    const std::int32_t gems =
        ::Definitions::DefinitionExtensions::GetGemSpeedUpCost(context.RequireDefinitions(), wholeSeconds);
    context.Require<IWarehouseRewardTarget>().Remove(Warehouse::MaterialIds::Gems, gems);
}

// Two different ids are in play: the boost is matched by the locomotive's definition id, while the
// fuel efficiency is read by its reference id. The locomotive boost acts on the train figure
// alone, and FuelCost then applies the job boost separately.
std::int32_t GameModelExtensions::CalculateFuelCost(const IGameModelContext& context, const JobId& jobId,
                                                    const LocomotiveReferenceId& locomotiveReferenceId) {
    const auto& locomotives = context.Require<Locomotive::ILocomotiveFuelCostSource>();
    bool isBoosted = false;
    const std::int32_t trainFigure = context.Require<Boost::IBoostModel>().GetBoostedValue(
        LocomotiveFuelCostBoost,
        Boost::BoostAffectionFactory::CreateAffectedLocomotive(
            locomotives.GetLocomotiveDefinitionId(locomotiveReferenceId)),
        context.ServerTime(), static_cast<float>(locomotives.GetLocomotiveFuelEfficiency(locomotiveReferenceId)),
        isBoosted);
    return FuelCost(context, jobId, trainFigure);
}

std::int32_t GameModelExtensions::CalculateFuelCost(const IGameModelContext& context, const JobId& jobId,
                                                    const PassengerTrainReferenceId& passengerTrainReferenceId) {
    const auto& trains = context.Require<PassengerTrain::IPassengerTrainModel>();
    bool isBoosted = false;
    const std::int32_t trainFigure = context.Require<Boost::IBoostModel>().GetBoostedValue(
        PassengerTrainFuelCostBoost,
        Boost::BoostAffectionFactory::CreateAffectedPassengerTrain(
            trains.GetPassengerTrainDefinitionId(passengerTrainReferenceId)),
        context.ServerTime(), static_cast<float>(trains.GetPassengerTrainFuelEfficiency(passengerTrainReferenceId)),
        isBoosted);
    return FuelCost(context, jobId, trainFigure);
}

// For a caller that already has the train figure: no locomotive or passenger train boost is added
// here, only the job boost inside FuelCost.
std::int32_t GameModelExtensions::CalculateFuelCost(const IGameModelContext& context, const JobId& jobId,
                                                    std::int32_t locomotiveFuelEfficiencyCost) {
    return FuelCost(context, jobId, locomotiveFuelEfficiencyCost);
}

Material GameModelExtensions::GetSpeedUpPrice(const IGameModelContext& context, double remainingSeconds,
                                              std::int32_t coefficient) {
    const std::int32_t freeLimit =
        ::Definitions::DefinitionExtensions::GetSetting(context.RequireDefinitions(),
                                                        ::Definitions::GameSettingModule::Game, "speed_up_free_limit")
            ->Get(0);
    // The limit itself is still free. With a limit of zero or more, this return also keeps
    // negative times away from pow, which gives NaN for a negative base and a fractional exponent.
    if (remainingSeconds <= freeLimit) return Material(Warehouse::MaterialIds::Gems, 0);
    const float minutes = static_cast<float>(remainingSeconds / 60.0);
    // Hours plus minutes to the power 0.6. For 3600 seconds that is 1 + 60^0.6, about 12.67, which
    // rounds up to 13 gems.
    const double t = remainingSeconds / 3600.0 + static_cast<double>(std::pow(minutes, 0.6f));
    // Narrowing to float first drops a tiny excess: 13.0000001 becomes 13 and stays 13, where
    // rounding the double up would give 14.
    const std::int32_t gems = System::Convert::CeilToInt32(static_cast<float>(t));
    // The coefficient multiplies the rounded gems, so 3600 seconds with coefficient 3 cost 39, not
    // the 38 that rounding last would give.
    return Material(Warehouse::MaterialIds::Gems, ValueObjects::Detail::WrappingMultiply(coefficient, gems));
}

// Keeps the item count and order, one result per input. Absent items give an empty collection.
ItemCollectionVO GameModelExtensions::ScaleRewards(const GameModelContext& context, const ItemCollectionVO& rewards,
                                                   bool isSOPack) {
    std::vector<Item> scaled;
    if (rewards.Items()) {
        for (const Item& item : *rewards.Items()) scaled.push_back(ScaleReward(context, item, isSOPack));
    }
    return ItemCollectionVO(std::move(scaled));
}

Item GameModelExtensions::ScaleReward(const GameModelContext& context, const Item& item, bool isSOPack) {
    switch (item.Id) {
    case ItemCategoryEnum::material:
        // The inner call may replace the material, and the coefficient is then looked up under the
        // resulting id. Swapping the two steps would look it up under the old id.
        return ScaleMaterialRewardViaCoefficient(context, ScaleRewardViaScaleType(context, item), isSOPack);
    case ItemCategoryEnum::wagon_scaled: return ScaleWagonReward(context, item);
    default: return item;
    }
}

ItemCollectionVO GameModelExtensions::ScaleConsumableRewards(const GameModelContext& context,
                                                             const ItemCollectionVO& rewards) {
    std::vector<Item> scaled;
    if (rewards.Items()) {
        for (const Item& item : *rewards.Items()) scaled.push_back(ScaleConsumableReward(context, item));
    }
    return ItemCollectionVO(std::move(scaled));
}

// Differs from ScaleReward in one point: a material may be exchanged for its era counterpart, but
// its amount is never multiplied by a coefficient.
Item GameModelExtensions::ScaleConsumableReward(const GameModelContext& context, const Item& item) {
    switch (item.Id) {
    case ItemCategoryEnum::material: return ScaleRewardViaScaleType(context, item);
    case ItemCategoryEnum::wagon_scaled: return ScaleWagonReward(context, item);
    default: return item;
    }
}

Item GameModelExtensions::ScaleWagonReward(const GameModelContext& context, const Item& wagonItem) {
    const EraId era = context.Require<IEraRewardTarget>().GetCurrentEra();
    const std::optional<WagonId> wagon =
        context.Require<IWagonDepotRewardTarget>().GetScaledWagonDefinition(WagonTypeId(wagonItem.Value), era);
    // The definitions are expected to hold a wagon of every scaled type for every era that gives one.
    if (!wagon) {
        throw System::InvalidOperationException("No wagon of type '" + wagonItem.Value + "' for era '" +
                                                era.ToString() + "'.");
    }
    // Value changes meaning here, from a wagon type id to the id of a concrete wagon, and the
    // category changes with it so that AddReward can handle the item. The amount is kept, and the
    // result is never doubleable.
    return Item(ItemCategoryEnum::wagon, wagon->Id(), wagonItem.Amount, false, 0);
}

Item GameModelExtensions::ScaleRewardViaScaleType(const GameModelContext& context, const Item& item) {
    auto& definitions = context.RequireDefinitions();
    const auto material = definitions.Get<::Definitions::MaterialDefinition>(item.Value);
    if (!material->ScaleTypeId()) return item;
    auto& warehouse = context.Require<IWarehouseRewardTarget>();
    // A material with a scale definition of its own keeps its id; its amount is scaled by
    // ScaleMaterialRewardViaCoefficient instead. Only a material with a scale type and no such
    // definition is exchanged.
    if (warehouse.HasMaterialScaleDefinition(material->Id())) return item;
    const auto scaled =
        warehouse.GetScaledMaterialDefinition(material, context.Require<IEraRewardTarget>().GetCurrentEra());
    if (scaled == nullptr) throw System::NullReferenceException();
    return Item(item.Id, scaled->Id().Id(), item.Amount, item.IsDoubleable, 0);
}

Item GameModelExtensions::ScaleMaterialRewardViaCoefficient(const GameModelContext& context, const Item& item,
                                                            bool isSOPack) {
    const std::optional<MaterialScaleCoefficient> scale =
        context.Require<IWarehouseRewardTarget>().GetMaterialScaleDefinition(
            MaterialId(item.Value), context.Require<IEraRewardTarget>().GetCurrentEra());
    if (!scale) return item;
    // Rounding happens once, at the end. An amount of 7 with coefficient 1.5 and pack coefficient
    // 2 goes 10.5, then 21; rounding in between would give 20 or 22.
    float amount = scale->Coefficient * static_cast<float>(item.Amount);
    if (isSOPack) amount = amount * scale->PackCoefficient;
    return Item(item.Id, item.Value, Utils::MathfExtensions::RoundLikePHP(amount), item.IsDoubleable, 0);
}

} // namespace Game::Model
