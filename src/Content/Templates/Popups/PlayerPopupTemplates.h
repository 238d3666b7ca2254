#pragma once
// The templates of the player's own popups: the social invite, the achievements and challenges,
// and the full-screen video.
#include <string>

namespace Content::Templates::Popups {

// One era goal card of the achievements and challenges.
inline constexpr const char* TaskCardItemPath = "PopupItems/Headquarters/TaskCard";

// The catalog's video object of the tutorial: a clip of 90 frames at 30 frames a second.
inline constexpr const char* TutorialVideoKey = "Videos/Tutorial";
inline constexpr unsigned TutorialVideoFrames = 90;

void RegisterPlayerPopupTemplates(const std::string& folder);

} // namespace Content::Templates::Popups
