/*
 * Builds a fixed set of player blocks as JSON, with the caller's server time written into some of
 * the timestamps. CargoRoad assembles the larger blocks first and then lists them by type;
 * CargoRoadEnvelopes wraps that same list for the initial data. No state is kept, so each call
 * returns fresh values the caller may change.
 */
#include "TestBackend/RollingStockBlocks.h"

#include "TestBackend/InitialDataRoutes.h"

namespace TestBackend {

std::vector<RollingStockBlocks::Entry> RollingStockBlocks::CargoRoad(const std::string& serverTime) {
    // Durability stands at the top level and again inside Stats; both are 10 here, so change them
    // together to keep them equal.
    const Json locomotive = {{"DefinitionId", "loco_steam_1"},
                             {"Reference", "loco_ref_1"},
                             {"Level", 1},
                             {"Durability", 10},
                             {"Stats",
                              {{"Power", {{"Power", 4}, {"Level", 1}}},
                               {"Durability", {{"Durability", 10}, {"Level", 1}}},
                               {"Speed", {{"Speed", 75}, {"Level", 1}}},
                               {"FuelEfficiency", {{"FuelEfficiency", 2}, {"Level", 1}}}}},
                             {"DurabilityRegeneratedAt", serverTime},
                             {"Wagons", Json::array()},
                             {"WagonCapacity", 0},
                             {"ReassembleAvailable", false},
                             {"WagonsCount", 0},
                             {"EraDefinitionId", "era_1"},
                             {"WasSpedUp", false},
                             {"StatDefinitionId", "stat_era_1_1"}};
    const Json job = {
        {"DefinitionId", "job_coal_1"},
        {"MaterialProgress", {{"DefinitionId", "coal"}, {"TotalAmount", 100}, {"CurrentAmount", 100}}},
        {"Rewards",
         {{"Items", {{{"Id", 1}, {"Value", "money"}, {"Amount", 500}, {"IsDoubleable", false}, {"Weight", 0}}}}}},
        {"CreatedAt", serverTime},
        {"FuelCost", 7},
        {"SpeedUpFuelCost", 100},
        {"DurabilityCost", 3}};
    // FilledCapacity is the sum of the wagons' TotalAmount, 1 + 2 = 3. A wagon added to this list
    // has to raise it too, since AddWagons in RewardItems.cpp counts on from the stored number.
    const Json depot = {{"Level", 1},
                        {"BasicWagonCategoryLevels",
                         {{{"CategoryDefinition", "hopper"}, {"LevelDefinition", "hopper_level_1"}},
                          {{"CategoryDefinition", "boxcar"}, {"LevelDefinition", "boxcar_level_1"}}}},
                        {"Wagons",
                         {{{"DefinitionId", "hopper_medium_a"}, {"AvailableAmount", 1}, {"TotalAmount", 1}},
                          {{"DefinitionId", "hopper_large"}, {"AvailableAmount", 2}, {"TotalAmount", 2}}}},
                        {"FilledCapacity", 3},
                        {"UpgradeFinishedAt", "0001-01-01T00:00:00Z"}};
    const Json location = {
        {"DefinitionId", "location_start"}, {"UnlockedAt", serverTime}, {"Enabled", true}, {"VisualIndex", 1}};
    // The empty lists are spelled Json::array() because a bare {} would not make a JSON array;
    // {locomotive} in braces makes an array of one element.
    return {
        {"wagon_depot", depot},
        {"train_route", {{"TrainRoutes", Json::array()}}},
        {"train_cargo", {{"TrainCargos", Json::array()}}},
        {"locomotive", {{"Locomotives", {locomotive}}, {"UnassignedLocomotives", Json::array()}}},
        {"location", {{"Locations", {location}}}},
        {"job", {{"Jobs", {job}}}},
    };
}

std::vector<RollingStockBlocks::Json> RollingStockBlocks::CargoRoadEnvelopes(const std::string& serverTime) {
    std::vector<Json> envelopes;
    // The list CargoRoad returns is a temporary that lives as long as the loop, so moving Type and
    // Data out of its entries affects no other holder.
    for (Entry& entry : CargoRoad(serverTime)) {
        envelopes.push_back(InitialDataEndpoints::Block(std::move(entry.Type), std::move(entry.Data)));
    }
    return envelopes;
}

} // namespace TestBackend
