/*
 * Declares the invite events: one tells listeners to read the reward state again, the other
 * delivers a new link.
 */
#pragma once
#include <string>

#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Model::SocialInvite {

struct SocialInviteEvents {
    SocialInviteEvents() = delete;

    struct SocialInviteRewardChangedEvent {
        QUARROWE_VALUE_EVENT(SocialInviteRewardChangedEvent,
                             "Game.Model.SocialInvite.SocialInviteEvents+SocialInviteRewardChangedEvent");
    };
    struct SocialInviteLinkGeneratedEvent {
        QUARROWE_VALUE_EVENT(SocialInviteLinkGeneratedEvent,
                             "Game.Model.SocialInvite.SocialInviteEvents+SocialInviteLinkGeneratedEvent");
        std::string Link;
        // Eligibility before the new wait began; it is also true when no reward was configured and
        // nothing was paid.
        bool IsAvailableToClaim = false;
    };
};

} // namespace Game::Model::SocialInvite
