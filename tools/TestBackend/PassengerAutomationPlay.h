#pragma once
// What the test backend plays of the passenger automation depot for each player (PlayerState.h),
// in the player's "passenger_automation_depot" block, on the backend's clock, each command noted
// as it arrives:
// - "PassengerAutomationDepot:UnlockLine" adds the line with its unpriced slots; the depot's first
//   line starts its shared cycle ("travel_time" of the depot's settings);
// - "...:UnlockLineSlot" adds the bought slot to its line for the slot row's price;
// - "...:SyncPassengerTrainsOnLineSlots" accrues the running cycle's income up to now, puts the
//   player's passenger trains into the line's slots by their order ids (a train taken out loses its
//   durability and its line; a replaced one also starts its regeneration now), sets the milestone
//   the trains' capacity reaches and, on a first fill (no slot given a train held one), restarts
//   the cycle and pays the line's first-time reward;
// - "...:CollectIncome" takes the asked amounts from the waiting income into the warehouse, money
//   reduced by the era's money reduction, and restarts a standing cycle.
// A cycle that has ended by a command's time is settled first, as the client settles it: its
// income waits, replacing what was left, and the depot stands still.
//
// The passengers per hour that decide which lines earn are counted by the client from its city;
// the backend counts every line with a milestone as earning, so a collect is checked against the
// most the lines can have earned. A standing depot that the client starts again on a change of its
// city's population (no command tells of it) earns nothing here until the next collect or first
// fill restarts it.
//
// Refused: an unknown line or slot row, a line unlocked twice, a slot of a line not unlocked or
// bought twice or unpaid, a train the player does not have or that stands in another line, a
// collect of more than waits (worded as the client words it).
#include <chrono>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class Server;

class PassengerAutomationPlay {
public:
    using Json = nlohmann::ordered_json;
    using Clock = std::chrono::system_clock;

    static void Install(Server& server, PlayerState& players, PlayerState::Lookup definitions);
    // The rule of the command at that time: the reason it is refused, or none once it is booked.
    // A command that is none of the depot's four is refused.
    static std::optional<std::string> Apply(const std::string& command, PlayerState::Player& player,
                                            const Json& parameters, const PlayerState::Lookup& definitions,
                                            Clock::time_point now);
};

} // namespace TestBackend
