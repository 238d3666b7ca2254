/*
 * Holds the id that names the piggy banks popup.
 */
#pragma once
#include <string_view>

namespace Game::Presentation::UI::Popups {

struct PiggyBanksPopupParameters {
    static constexpr std::string_view PopupId = "piggy_banks";
};

} // namespace Game::Presentation::UI::Popups
