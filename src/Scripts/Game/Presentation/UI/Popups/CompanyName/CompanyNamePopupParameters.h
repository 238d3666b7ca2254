#pragma once
// Opens the company name popup ("company_name"); no fields, so it opens by id alone too.
#include <string_view>

namespace Game::Presentation::UI::Popups {

struct CompanyNamePopupParameters {
    static constexpr std::string_view PopupId = "company_name";
};

} // namespace Game::Presentation::UI::Popups
