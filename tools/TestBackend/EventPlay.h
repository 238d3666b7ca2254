#pragma once
// What the test backend plays of the player's running event for each player (PlayerState.h): an
// event pass milestone claimed with "EventPass:ClaimMilestoneRewards" (or
// "...WithVideoAd", which doubles the rewards marked doubleable, as a claim marked doubled does)
// must be of a row of one of the player's passes, that row bought when it is not the free one,
// reached by the pass's progress and the next of its row (the row's first when none is claimed
// yet). Its material rewards enter the warehouse and the row keeps it as its last claim, so a
// client started again shows it claimed. An era pass milestone claimed with
// "EraPass:ClaimMilestoneRewards" (or "...WithVideoAd") is checked and booked alike in the player's
// era passes, its pass the one its row is of. Each claim is noted as it arrives.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class Server;

class EventPlay {
public:
    using Json = nlohmann::ordered_json;

    static void Install(Server& server, PlayerState& players, PlayerState::Lookup definitions);
    // The rule of a claim: the reason it is refused, or none once it is booked.
    static std::optional<std::string> ClaimMilestone(PlayerState::Player& player, const Json& parameters,
                                                     const PlayerState::Lookup& definitions, bool withVideo);
    // The rule of an era pass claim.
    static std::optional<std::string> ClaimEraMilestone(PlayerState::Player& player, const Json& parameters,
                                                        const PlayerState::Lookup& definitions, bool withVideo);
};

} // namespace TestBackend
