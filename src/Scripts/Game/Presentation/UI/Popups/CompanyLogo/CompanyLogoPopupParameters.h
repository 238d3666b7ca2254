#pragma once
// Opens the company logo editor ("company_logo") on a logo. Made without a logo (opened by id
// alone) the parameters are not valid.
#include <string_view>

#include "Scripts/Game/Model/Player/PlayerSessionData.h"

namespace Game::Presentation::UI::Popups {

struct CompanyLogoPopupParameters {
    static constexpr std::string_view PopupId = "company_logo";

    CompanyLogoPopupParameters() = default;
    explicit CompanyLogoPopupParameters(const Game::Model::Player::CompanyLogoData& logoData)
        : LogoData(logoData), IsValid(true) {}

    Game::Model::Player::CompanyLogoData LogoData;
    bool IsValid = false;
};

} // namespace Game::Presentation::UI::Popups
