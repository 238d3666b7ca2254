/*
 * Holds the id under which the social invite popup is known.
 */
#pragma once
#include <string_view>

namespace Game::Presentation::UI::Popups {

struct SocialInvitePopupParameters {
    static constexpr std::string_view PopupId = "social_invite";
};

} // namespace Game::Presentation::UI::Popups
