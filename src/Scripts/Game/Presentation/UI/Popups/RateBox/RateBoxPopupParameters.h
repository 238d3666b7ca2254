#pragma once
// The rate-the-game prompt has no parameters: it also opens by its id alone.
#include <string_view>

namespace Game::Presentation::UI::Popups {

struct RateBoxPopupParameters {
    static constexpr std::string_view PopupId = "rate_box";
};

} // namespace Game::Presentation::UI::Popups
