#pragma once
// Opens the company value popup ("company_value"); reached through its id.
#include <string_view>

namespace Game::Presentation::UI::Popups {

struct CompanyValuePopupParameters {
    static constexpr std::string_view PopupId = "company_value";
};

} // namespace Game::Presentation::UI::Popups
