#pragma once
// What the test backend plays of the factories' production for each player (PlayerState.h), in
// the player's "factory" block, each command noted as it arrives (the upgrades and worker
// consumables are UpgradePlay.h's):
// - "Factory:Unlock" builds the factory at the lowest level of its "factory_level" rows, full of
//   that level's workers, with the row's default slot count and no slot busy;
// - "Factory:ScheduleProductProduction" fills a free slot with the recipe's first product and
//   amount, ending after its duration, takes the recipe's price (an entry of a tag is the player's
//   latest available material with it) and its workers; the workers regenerate first as the client
//   counts them, at the level's time per worker up to its maximum (boosts not reckoned, so too few
//   workers are the client's to refuse);
// - "Factory:CollectProduct" moves the asked part of a finished slot's product to the warehouse,
//   and frees the slot when it is all;
// - "Factory:PurchaseSlot" takes the gems of the next purchased slot and adds the slot.
//
// Refused: an unknown factory or recipe row, a factory built twice, a command for a factory the
// player does not own, a recipe of another level of the factory, a slot busy already or every slot
// busy, too few materials, a collect of another product, of more than the slot holds or
// before the slot's end (a few seconds of clock difference allowed), a slot beyond the row's
// prices, too few gems.
#include <chrono>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class Server;

class FactoryPlay {
public:
    using Json = nlohmann::ordered_json;
    using Clock = std::chrono::system_clock;
    static void Install(Server& server, PlayerState& players, PlayerState::Lookup definitions);
    // The rule of the command at that time: the reason it is refused, or none once it is booked.
    // A command that is none of the four is refused.
    static std::optional<std::string> Apply(const std::string& command, PlayerState::Player& player,
                                            const Json& parameters, const PlayerState::Lookup& definitions,
                                            Clock::time_point now);
};

} // namespace TestBackend
