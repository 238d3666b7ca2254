#pragma once
// What the test backend plays of the locomotives a player buys (PlayerState.h): a bought regular
// offer whose reward holds locomotives gives each of them a reference of the backend's, tells the
// client with "Locomotive:AssignReference" (the stat row of the player's era and the reward's
// stat category), and keeps the locomotive in the player's "locomotive" block, so a client started
// again has it in its fleet; a locomotive whose era has no stat row of that category is given
// neither (the client makes none of it). The reference is made of the offer and the reward's place in it: an
// offer bought again while its locomotive is still owned is refused.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class Server;

class ShowRoomPlay {
public:
    using Json = nlohmann::ordered_json;
    using Lookup = PlayerState::Lookup;

    static void Install(Server& server, PlayerState& players, Lookup definitions);

    // One locomotive of an offer's reward.
    struct BoughtLocomotive {
        std::string DefinitionId;
        std::string Reference;
        std::string StatDefinitionId;
    };
    // The locomotives the offer gives in the era: none for an offer without any.
    static std::vector<BoughtLocomotive> LocomotivesOf(const Lookup& definitions, const std::string& offerId,
                                                       const std::string& era);
    // The rule of "RegularContentOffer:Purchase" for its locomotives: the reason it is refused, or
    // none once they are in the player's block.
    static std::optional<std::string> Give(PlayerState::Player& player, const Json& parameters, const Lookup& definitions);
};

} // namespace TestBackend
