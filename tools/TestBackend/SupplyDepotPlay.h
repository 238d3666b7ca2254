#pragma once
// What the test backend plays of the supply depot and its cargo automation lines for each player
// (PlayerState.h), each command noted as it arrives. The depot ("supply_depot" block):
// "SupplyDepot:Unlock" makes it a site at the lowest level of the definitions; "SupplyDepot:Upgrade"
// (and "...UpgradeForGems") takes the next level's price (gem price) and runs the level's upgrade
// time; "SupplyDepot:SpeedUpUpgrade" ends a running upgrade for the gems of its seconds left;
// "SupplyDepot:FinishUpgrade" claims an ended one and moves the depot to its next level.
// The lines ("cargo_automation_line" block): "CargoAutomationLine:Unlock" adds a line with its free
// slots; "...:UnlockSlot" buys a slot of the line for its price; "...:SyncLocomotiveToSlots" puts
// the player's locomotives into the slots (a locomotive taken out loses its durability), sets the
// milestone reached by their power and, on a line's first fill, stands it still with one cycle's
// income waiting and pays its first-time reward; "...:CollectIncome" moves at most the waiting
// income to the warehouse and restarts a standing line; "...:SpeedUp" pays the cycle's fuel and
// stands it still with one cycle's income; "...:ClaimAdBonus" adds the video's share of a cycle.
// A running cycle that has ended by a command's time is settled first: its income waits and the
// line stands still. The line's income accrued inside a running cycle is the client's to show and
// is not kept here.
//
// Refused: a depot unlocked twice, an upgrade without a next level, while another runs or waits
// for its claim, or without its price; a speed-up of no running upgrade or without its gems; a
// claim of an upgrade not ended (a few seconds of clock difference allowed); an unknown line or
// slot row, a line unlocked twice, a slot bought twice or unpaid, a locomotive the player does
// not have, a collect of more than waits, a speed-up of a standing line or one without its fuel.
#include <chrono>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class Server;

class SupplyDepotPlay {
public:
    using Json = nlohmann::ordered_json;
    using Clock = std::chrono::system_clock;
    static void Install(Server& server, PlayerState& players, PlayerState::Lookup definitions);
    // The rule of the command at that time: the reason it is refused, or none once it is booked.
    // A command that is none of the depot's or lines' is refused.
    static std::optional<std::string> Apply(const std::string& command, PlayerState::Player& player,
                                            const Json& parameters, const PlayerState::Lookup& definitions,
                                            Clock::time_point now);
};

} // namespace TestBackend
