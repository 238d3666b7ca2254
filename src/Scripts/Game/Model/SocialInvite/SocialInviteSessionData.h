#pragma once
// The social-invite block of the player's data, the data of "SocialInvite:ShareLink" and the
// input of "SocialInvite:GenerateLink".
#include <optional>
#include <string>

#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Backend/Commands/CommandDataEnvelope.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "System/DateTime.h"

namespace Game::Model::SocialInvite {

struct SocialInviteSessionData {
    // When the last share that was eligible for a reward happened.
    System::DateTime LastLinkWithRewardsGeneratedAt;
};
QUARROWE_BACKEND_JSON_DECLARE(SocialInviteSessionData);

struct SocialInviteShareLink : Quarrowe::Common::Backend::ICommandData {
    std::string Link;
    // Carried on the wire only: the client pays the reward it computed itself. The backend may
    // send null here, which reads as no value.
    std::optional<ValueObjects::ItemCollectionVO> Rewards;
};
QUARROWE_BACKEND_JSON_DECLARE(SocialInviteShareLink);

struct SocialInviteGenerateLinkInput {
    QUARROWE_COMMAND_INPUT_DECLARE(SocialInviteGenerateLinkInput,
                                   "Game.Model.SocialInvite.SocialInviteGenerateLinkInput");
};

} // namespace Game::Model::SocialInvite
