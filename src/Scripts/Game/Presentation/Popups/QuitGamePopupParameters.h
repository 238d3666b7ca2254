#pragma once
// Parameters of the quit-game popup: none; each opening passes a new record.
#include <string_view>

namespace Game::Presentation::Popups {

struct QuitGamePopupParameters {
    static constexpr std::string_view PopupId = "quit";
};

} // namespace Game::Presentation::Popups
