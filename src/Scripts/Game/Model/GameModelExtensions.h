#pragma once
// Operations on the game model that commands and the presentation share: applying a reward to
// the models that own its items, testing prices and capacity against the warehouse, scaling
// rewards to the player's current era, and the fuel and speed-up price formulas. They keep no
// state; every change goes through the models. A model they need that the context lacks is a
// NullReferenceException, as is a missing definitions database.
#include <cstdint>
#include <vector>

#include "Scripts/Definitions/RewardContent.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/RewardOptions.h"
#include "Scripts/Game/Model/ValueObjects/IReward.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "System/DateTime.h"

namespace Game::Model {

class GameModelExtensions {
public:
    GameModelExtensions() = delete;

    // Each item in list order; the results or-ed. An empty reward gives None and changes nothing.
    static ::Definitions::RewardContent AddReward(GameModelContext& context,
                                                  const ValueObjects::ItemCollectionVO& reward,
                                                  RewardOptions options = RewardOptions::None);
    // One item, dispatched by category to the model that owns it; an inert category gives None.
    static ::Definitions::RewardContent AddReward(GameModelContext& context, const ValueObjects::Item& item,
                                                  RewardOptions options = RewardOptions::None);

    // False as soon as one material item does not fit the warehouse.
    static bool CanAddReward(const IGameModelContext& context, const ValueObjects::ItemCollectionVO& reward);
    // An item of another category is the empty material, which is always affordable.
    static bool HasEnoughMaterials(const IGameModelContext& context, const ValueObjects::Item& item);
    static bool HasEnoughMaterials(const IGameModelContext& context, const std::vector<ValueObjects::Item>& items);
    static std::int32_t GetMaterialAmount(const IGameModelContext& context, const Identifiers::MaterialId& materialId);
    // Takes each material item of the price from the warehouse; items of other categories are not
    // paid this way and stay untouched. Nothing for a price without items.
    static void RemoveMaterials(GameModelContext& context, const ValueObjects::IPrice& price);

    // Fuel to send the train on the job; never below 1.
    static std::int32_t CalculateFuelCost(const IGameModelContext& context, const Identifiers::JobId& jobId,
                                          const Identifiers::LocomotiveReferenceId& locomotiveReferenceId);
    static std::int32_t CalculateFuelCost(const IGameModelContext& context, const Identifiers::JobId& jobId,
                                          const Identifiers::PassengerTrainReferenceId& passengerTrainReferenceId);
    static std::int32_t CalculateFuelCost(const IGameModelContext& context, const Identifiers::JobId& jobId,
                                          std::int32_t locomotiveFuelEfficiencyCost);

    // Takes from the warehouse the gems that finish a timer ending at finishedAt now: the whole
    // seconds left (the fraction cut off, clamped to 32 bits) priced by the gem speed-up table.
    static void PayGemSpeedUp(GameModelContext& context, const System::DateTime& finishedAt);

    // Gems to finish a timer at once: 0 up to the free limit of game/speed_up_free_limit.
    static ValueObjects::Material GetSpeedUpPrice(const IGameModelContext& context, double remainingSeconds,
                                                  std::int32_t coefficient = 1);

    // New collections; the given one is left alone.
    static ValueObjects::ItemCollectionVO ScaleRewards(const GameModelContext& context,
                                                       const ValueObjects::ItemCollectionVO& rewards,
                                                       bool isSOPack = false);
    static ValueObjects::Item ScaleReward(const GameModelContext& context, const ValueObjects::Item& item,
                                          bool isSOPack = false);
    static ValueObjects::ItemCollectionVO ScaleConsumableRewards(const GameModelContext& context,
                                                                 const ValueObjects::ItemCollectionVO& rewards);
    static ValueObjects::Item ScaleConsumableReward(const GameModelContext& context, const ValueObjects::Item& item);

    // InvalidOperationException when the current era has no wagon of the reward's type.
    static ValueObjects::Item ScaleWagonReward(const GameModelContext& context, const ValueObjects::Item& wagonItem);
    static ValueObjects::Item ScaleRewardViaScaleType(const GameModelContext& context, const ValueObjects::Item& item);
    static ValueObjects::Item ScaleMaterialRewardViaCoefficient(const GameModelContext& context,
                                                                const ValueObjects::Item& item, bool isSOPack);
};

} // namespace Game::Model
