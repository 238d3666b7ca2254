#pragma once
// The templates of the general popups: confirmations, messages, account and settings screens, the
// server error popups and the other popups that belong to no area of the game.
#include <string>

namespace Content::Templates::Popups {

// The dialogue's two speech bubbles.
inline constexpr const char* DialogueLeftBubblePath = "Assets/Prefabs/UI/Dialogue/LeftBubble";
inline constexpr const char* DialogueRightBubblePath = "Assets/Prefabs/UI/Dialogue/RightBubble";

void RegisterGeneralPopupTemplates(const std::string& folder);

} // namespace Content::Templates::Popups
