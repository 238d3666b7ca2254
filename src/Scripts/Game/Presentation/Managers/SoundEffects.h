#pragma once
// The game's sound effects; a member's name is its clip's catalog key.
#include "Scripts/Game/Model/ValueObjects/Sounds.h"

namespace Game::Presentation {

using UISoundEffects = Game::Model::ValueObjects::UISoundEffects;
using Sounds = Game::Model::ValueObjects::Sounds;

} // namespace Game::Presentation
