#pragma once
// The company logo widget as the restore rows use it: a logo handed in from outside the player's
// data. Drawing the three layers from the logo tables belongs to the logo editor, which this build
// does not have yet; the widget keeps the record it was handed.
#include <optional>
#include <string>

#include "Engine/Component.h"
#include "Scripts/Game/Model/Player/PlayerSessionData.h"

namespace Game::Presentation::UI::Popups {

class CompanyLogoImagesBehaviour final : public Engine::Cloneable<CompanyLogoImagesBehaviour, Engine::Behaviour> {
public:
    CompanyLogoImagesBehaviour() = default;
    CompanyLogoImagesBehaviour(const CompanyLogoImagesBehaviour&) = default;

    void SetupCustomLogo(const Game::Model::Player::CompanyLogoData& logoData) { _customLogoData = logoData; }
    // None until a logo was handed in.
    const std::optional<Game::Model::Player::CompanyLogoData>& CustomLogo() const noexcept { return _customLogoData; }

    std::string TypeName() const override { return "CompanyLogoImagesBehaviour"; }

private:
    std::optional<Game::Model::Player::CompanyLogoData> _customLogoData;
};

} // namespace Game::Presentation::UI::Popups
