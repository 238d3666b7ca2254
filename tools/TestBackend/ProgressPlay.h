#pragma once
// What the test backend plays of the player's progress outside the trips and purchases (PlayerState.h),
// each command checked and booked in the player's blocks as the client books it, and noted
// (CommandNotes.h):
// - "Region:Unlock": a region of the definitions not unlocked yet is unlocked now, its rewards booked.
// - "Location:Unlock" / "Location:Disable": a location of the definitions is unlocked (enabled, at its
//   first visual index) once; an unlocked one is disabled.
// - "Location:IncrementVisualIndex": one of the location's waiting visual upgrades is used and its
//   visual index rises.
// - "Message:Read": the player's message is read now.
// - "Survey:Read": a survey the player holds pays its rewards and goes; one not held changes nothing.
// - "MaterialAvailability:Unlock": the material is available, first in the list.
// - "Warehouse:RemoveMaterial" / "Warehouse:ForceAddMaterials": the amount leaves the warehouse (when
//   held) / the amounts enter it.
// - "FuelStation:Collect": the station's fuel, overflow first, moves into the warehouse up to the
//   level's warehouse limit.
// - "WeeklyTask:ClaimMilestoneRewards": the next milestone the progress has reached after the last
//   claimed one pays its rewards and is the last claimed.
// - "DailyTasks:ClaimRewards": the day's set pays its rewards once the set's least number of tasks
//   is done, once.
// - "Crate:Spawn" / "Crate:Claim": a crate fallen from a train is kept with what the backend put in it
//   (TrainyardPlay::CrateReward) until its claim books that.
// - "AdCrate:Claim": the ad crate's claims count one more and its next one falls after the settings'
//   interval of that many claims (what it held is the backend's answer to its spawn, which this
//   backend does not give).
// Rewards are booked as the definitions list them (RewardItems.h), without the client's scaling.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class Server;

class ProgressPlay {
public:
    using Json = nlohmann::ordered_json;
    using Clock = std::chrono::system_clock;

    static const std::vector<std::string>& Commands();
    static void Install(Server& server, PlayerState& players, PlayerState::Lookup definitions);
    // The rule of the command at that time: the reason it is refused, or none once it is booked.
    static std::optional<std::string> Apply(const std::string& command, PlayerState::Player& player,
                                            const Json& parameters, const PlayerState::Lookup& definitions,
                                            Clock::time_point now);
};

} // namespace TestBackend
