#pragma once
// What the general popups' template files share: the builders that the general registration lists
// from the account and settings files, and the dark panel of their lists.
#include "Engine/Math/Color.h"
#include "Engine/SceneObject.h"

namespace Content::Templates::Popups::GeneralParts {

// The dark panel of a list opened over a popup (the languages, the survey's answers).
inline constexpr Engine::Color LanguagePanelColour{0.12F, 0.14F, 0.17F, 1.0F};

void BuildAccountDeletion(Engine::SceneObject& root);
void BuildPlayerRestore(Engine::SceneObject& root);
void BuildRestoreConfirmation(Engine::SceneObject& root);
void BuildNuvoId(Engine::SceneObject& root);
void BuildSettings(Engine::SceneObject& root);

} // namespace Content::Templates::Popups::GeneralParts
