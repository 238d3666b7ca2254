#pragma once
// A family of commands whose rules read the definitions at the backend's clock: each command is
// booked into the player's state by its rule, noted as it arrives, and answered with no server
// command.
#include <chrono>
#include <optional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class Server;

// The seconds by which a claim may come before the backend's clock ends what it claims (a production,
// an upgrade): the client's clock may run that much ahead.
inline constexpr int TimedRuleClockSkewSeconds = 5;

// The family's rule: the reason a command is refused, or none once it is booked.
using TimedRule = std::optional<std::string> (*)(const std::string& command, PlayerState::Player& player,
                                                 const nlohmann::ordered_json& parameters,
                                                 const PlayerState::Lookup& definitions,
                                                 std::chrono::system_clock::time_point now);

void InstallTimedRules(Server& server, PlayerState& players, const PlayerState::Lookup& definitions,
                       std::span<const char* const> commands, TimedRule rule);

} // namespace TestBackend
