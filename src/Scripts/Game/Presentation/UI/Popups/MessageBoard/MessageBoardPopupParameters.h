#pragma once
// Opens the news board ("news").
#include <string_view>

namespace Game::Presentation::UI::Popups {

struct MessageBoardPopupParameters {
    static constexpr std::string_view PopupId = "news";
};

} // namespace Game::Presentation::UI::Popups
