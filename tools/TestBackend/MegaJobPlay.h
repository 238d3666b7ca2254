#pragma once
// What the test backend plays of a held mega job for each player (PlayerState.h): the mega-job
// commands are checked against the player's "locomotive_mega_job" block and booked there as the
// client books them.
// - "LocomotiveMegaJob:Dispatch": the mega job must be held; every slot one of its
//   "mega_job_locomotive_slot" rows, filled once, with a locomotive of the player's that no held
//   mega job holds; their summed power at least the record's minimum power; a trip length above 0;
//   and the fuel cost held in the warehouse. Then the fuel leaves the warehouse, each locomotive
//   loses the durability cost, the slots are appended to those the mega job holds (a second
//   dispatch, as the client books it, adds a second set) and the trip ends TravelTime seconds from
//   now.
// - "LocomotiveMegaJob:SpeedUp": the mega job must be held, sent and not sped up before; the
//   price of ending the trip now (SpeedUpPrice) leaves the warehouse and the trip ends now.
// - "LocomotiveMegaJob:Collect": the mega job must be held and sent; it is removed, the reward of
//   its "mega_job_locomotive" row (the backend's own, not the one the client lists) enters the
//   warehouse, and the region of its location counts one more completed mega job. The developers'
//   "LocomotiveMegaJob:ForceCollect" is booked alike.
// The end of the trip is not checked against the backend's clock: the client's server clock runs
// on its frames and may run ahead of the wall clock in a road.
#include <chrono>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class Server;

class MegaJobPlay {
public:
    using Json = nlohmann::ordered_json;
    using Clock = std::chrono::system_clock;

    // The rules of the mega-job commands, and a line noted for each one received (CommandNotes.h).
    static void Install(Server& server, PlayerState& players, PlayerState::Lookup definitions);
    // The fuel that ends a trip of travelTime seconds with secondsLeft of it to go: the square root
    // of the share left times the full price (filled slots times the price a slot), rounded as the
    // client rounds, and at least the coefficient's percentage of the full price once it falls
    // below a third of it.
    static std::int64_t SpeedUpPrice(std::int64_t secondsLeft, std::int64_t travelTime, std::int64_t slots,
                                     std::int64_t pricePerSlot, double coefficient);
    // The rules: the reason the command is refused, or none once it is booked.
    static std::optional<std::string> Dispatch(PlayerState::Player& player, const Json& parameters,
                                               const PlayerState::Lookup& definitions, Clock::time_point now);
    static std::optional<std::string> SpeedUp(PlayerState::Player& player, const Json& parameters,
                                              const PlayerState::Lookup& definitions, Clock::time_point now);
    static std::optional<std::string> Collect(PlayerState::Player& player, const Json& parameters,
                                              const PlayerState::Lookup& definitions);
};

} // namespace TestBackend
