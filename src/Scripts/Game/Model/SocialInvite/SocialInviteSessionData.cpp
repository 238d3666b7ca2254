/*
 * Supplies the definitions behind the header's JSON and command-input declarations; the members
 * listed here are the ones that take part.
 */
#include "Scripts/Game/Model/SocialInvite/SocialInviteSessionData.h"

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::SocialInvite {

QUARROWE_BACKEND_JSON_DEFINE(SocialInviteSessionData, LastLinkWithRewardsGeneratedAt)
QUARROWE_BACKEND_JSON_DEFINE(SocialInviteShareLink, Link, Rewards)
QUARROWE_COMMAND_INPUT_DEFINE(SocialInviteGenerateLinkInput);

} // namespace Game::Model::SocialInvite
