#pragma once
// The popup ("update") asking the player to update the game from the store; its texts come
// translated.
#include <string>
#include <string_view>

namespace Game::Presentation {

struct UpdatePopupParameters {
    static constexpr std::string_view PopupId = "update";

    std::string Title;
    std::string BodyText;
    std::string ButtonText;
};

} // namespace Game::Presentation
