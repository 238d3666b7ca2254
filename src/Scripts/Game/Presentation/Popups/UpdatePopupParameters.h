#pragma once
// The popup asking the player to update the game from the store.
#include <string>

namespace Game::Presentation {

struct UpdatePopupParameters {
    std::string Title;
    std::string BodyText;
    std::string ButtonText;
};

} // namespace Game::Presentation
