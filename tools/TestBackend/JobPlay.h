#pragma once
// What the test backend plays of the trainyard's trips for each player (PlayerState.h), each
// command checked and booked in the player's blocks as the client books it, and noted
// (CommandNotes.h):
// - "CargoJobDispatchingWizard:Complete": the job must be open, the locomotive the player's and on
//   no trip, the fuel, the loaded material and the advanced wagons held. The trip's fuel (the job's
//   fuel cost less the locomotive's fuel efficiency, 1 at the least) and the material leave the
//   warehouse, the wagons the depot; a job that is not a raw-material one needs that much less; the
//   locomotive wears by the job's durability cost and carries the job, the wagons and the cargo;
//   the route and the cargo the answer gives (TrainyardPlay::AnswerDispatch) are kept as answered.
// - "PassengerJobDispatchingWizard:Complete": the same for a passenger train and its passengers.
// - "TrainCargo:Unload": the train's cargo must hold the amount; it moves to the warehouse, and an
//   emptied cargo goes.
// - "Locomotive:DisassembleTrain": the train's wagons return to the depot, its route ends.
// - "PassengerTrain:ParkToDepot": the passenger train's route and job end.
// - "Locomotive:SpeedUp" / "PassengerTrain:SpeedUp": the train must be on a trip; the trip's fuel
//   price (its job's speed-up fuel cost by the share of the trip left, the route settings' minimum
//   at the least) leaves the warehouse and the train arrives now.
// - "Job:Complete" (and the developers' "Job:ForceComplete"): the job must be open; its rewards are
//   booked (RewardItems.h) and it goes.
// - "Locomotive:ReassembleTrain": a train whose wagons the crane changed carries their capacity.
#include <chrono>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"
#include "TestBackend/TrainyardPlay.h"

namespace TestBackend {

class Server;

class JobPlay {
public:
    using Json = nlohmann::ordered_json;
    using Clock = std::chrono::system_clock;

    // The commands this play books.
    static const std::vector<std::string>& Commands();

    static void Install(Server& server, PlayerState& players, PlayerState::Lookup definitions,
                        TrainyardPlay::JobDistance distance);
    // The rule of the command at that time: the reason it is refused, or none once it is booked.
    // A dispatch books the route and cargo of the answer given (its server commands); a command
    // that is none of this play's is refused.
    static std::optional<std::string> Apply(const std::string& command, PlayerState::Player& player,
                                            const Json& parameters, const PlayerState::Lookup& definitions,
                                            Clock::time_point now, const std::vector<Json>& answer = {});
};

} // namespace TestBackend
