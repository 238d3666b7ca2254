#pragma once
// What a widget shows of an item: a name (a localization key or an id), a second line and the
// icon, as a sprite or a sprite id. The item presenter fills it.
#include <memory>
#include <optional>
#include <string>

#include "Engine/UI/Sprite.h"

namespace Game::Presentation {

struct ItemVisualData {
    std::optional<std::string> Name;
    std::optional<std::string> Description;
    std::shared_ptr<const Engine::Sprite> Sprite;
    std::optional<std::string> SpriteId;
};

} // namespace Game::Presentation
