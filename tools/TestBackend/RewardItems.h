#pragma once
// The items of a reward collection ({"Items": [...]}, each with its category "Id", "Value" and
// "Amount") booked into a player's blocks as the client books them: a material enters the
// warehouse; a wagon enters the wagon depot, owned and available, and fills a place of it. Other
// categories are the plays' that name them (the locomotives of a bought offer, ShowRoomPlay.h).
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend::RewardItems {

using Json = nlohmann::ordered_json;

// Whether the item is of the category, written by its name or its number.
bool IsCategory(const Json& item, const char* name, int number);
// Adds wagons of the definition to the player's wagon depot.
void AddWagons(PlayerState::Player& player, const std::string& wagon, std::int64_t amount);
// Books the collection's materials and wagons.
void Give(PlayerState::Player& player, const Json& collection);

} // namespace TestBackend::RewardItems
