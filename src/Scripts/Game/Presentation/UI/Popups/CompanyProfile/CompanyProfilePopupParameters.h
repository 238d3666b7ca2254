#pragma once
// Opens the company profile popup ("company_profile"); no fields.
#include <string_view>

namespace Game::Presentation::UI::Popups {

struct CompanyProfilePopupParameters {
    static constexpr std::string_view PopupId = "company_profile";
};

} // namespace Game::Presentation::UI::Popups
