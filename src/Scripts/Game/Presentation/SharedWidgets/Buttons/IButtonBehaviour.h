#pragma once
// What helpers ask of the game's button component: setting its text. The shared widgets'
// ButtonBehaviour implements it; until then tests hand in a fake.
#include <string_view>

namespace Game::Presentation {

class IButtonBehaviour {
public:
    virtual ~IButtonBehaviour() = default;

    // The button's text, with no sprite.
    virtual void SetContent(std::string_view text) = 0;
};

} // namespace Game::Presentation
