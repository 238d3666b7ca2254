/*
 * Books reward items into a player's blocks by category. Give walks a collection and sends each
 * item to the player's materials or, through IsCategory and AddWagons, to the wagon depot block;
 * items of other categories pass without effect. Nothing here refuses, so callers make their
 * checks first.
 */
#include "TestBackend/RewardItems.h"

#include "TestBackend/InitialDataRoutes.h"

namespace TestBackend::RewardItems {

// A string Id is compared with the name alone and an integer Id with the number alone, so for
// wagons "wagon" and 10 match but the string "10" does not.
bool IsCategory(const Json& item, const char* name, int number) {
    if (!item.is_object() || !item.contains("Id")) return false;
    const Json& category = item["Id"];
    return category.is_string() ? category == name : category.is_number_integer() && category == number;
}

void AddWagons(PlayerState::Player& player, const std::string& wagon, std::int64_t amount) {
    Json* depot = player.Block("wagon_depot");
    if (depot == nullptr) {
        player.Blocks.push_back(InitialDataEndpoints::Block("wagon_depot", Json{{"Wagons", Json::array()}}));
        depot = player.Block("wagon_depot");
    }
    if (!depot->contains("Wagons") || !(*depot)["Wagons"].is_array()) (*depot)["Wagons"] = Json::array();
    Json* held = nullptr;
    for (Json& entry : (*depot)["Wagons"]) {
        if (entry.value("DefinitionId", "") == wagon) held = &entry;
    }
    // Two more of a wagon held as 1 available of 3 in total give 3 and 5, and FilledCapacity rises
    // by 2 in either branch.
    if (held == nullptr) {
        (*depot)["Wagons"].push_back(Json{{"DefinitionId", wagon}, {"AvailableAmount", amount}, {"TotalAmount", amount}});
    } else {
        (*held)["AvailableAmount"] = held->value("AvailableAmount", std::int64_t{0}) + amount;
        (*held)["TotalAmount"] = held->value("TotalAmount", std::int64_t{0}) + amount;
    }
    (*depot)["FilledCapacity"] = depot->value("FilledCapacity", std::int64_t{0}) + amount;
}

void Give(PlayerState::Player& player, const Json& collection) {
    if (!collection.is_object() || !collection.contains("Items") || !collection["Items"].is_array()) return;
    for (const Json& item : collection["Items"]) {
        const std::string value = item.value("Value", "");
        const std::int64_t amount = item.value("Amount", std::int64_t{0});
        if (PlayerState::IsMaterial(item)) {
            player.Add(value, amount);
        } else if (IsCategory(item, "wagon", 10)) {
            AddWagons(player, value, amount);
        }
    }
}

} // namespace TestBackend::RewardItems
