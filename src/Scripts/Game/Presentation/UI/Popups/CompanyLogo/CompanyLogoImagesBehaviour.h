#pragma once
// The company logo widget: three tinted layers (logo, decoration, background) drawn from the logo
// manager's tables. A widget for the player's own logo follows the player's logo changes; one with
// _useCustomLogo draws only a logo handed in (SetupCustomLogo) and nothing before that.
#include <optional>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Model/Player/PlayerSessionData.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {
class LogoManager;
}

namespace Game::Presentation::UI::Popups {

class CompanyLogoImagesBehaviour final
    : public Engine::Cloneable<CompanyLogoImagesBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    CompanyLogoImagesBehaviour() = default;
    // A copy takes the template's fields, no handed-in logo.
    CompanyLogoImagesBehaviour(const CompanyLogoImagesBehaviour& other)
        : Cloneable(other), _companyLogoImage(other._companyLogoImage),
          _companyDecorationImage(other._companyDecorationImage),
          _companyBackgroundImage(other._companyBackgroundImage), _useCustomLogo(other._useCustomLogo) {}

    // Set on the template.
    Engine::Ref<Engine::Image> _companyLogoImage;
    Engine::Ref<Engine::Image> _companyDecorationImage;
    Engine::Ref<Engine::Image> _companyBackgroundImage;
    bool _useCustomLogo = false;

    // Takes the presentation context's logo manager (none without a context).
    void Init();
    // The handed-in record for a custom widget, else logoData, else the player's own record.
    void Refresh(const std::optional<Game::Model::Player::CompanyLogoData>& logoData = std::nullopt);
    void SetupCustomLogo(const Game::Model::Player::CompanyLogoData& logoData);

    void SetLogo(std::shared_ptr<const Engine::Sprite> sprite, const Engine::Color& color);
    void SetLogo(std::shared_ptr<const Engine::Sprite> sprite);
    void SetLogo(const Engine::Color& color);
    void SetDecoration(std::shared_ptr<const Engine::Sprite> sprite, const Engine::Color& color);
    void SetDecoration(std::shared_ptr<const Engine::Sprite> sprite);
    void SetDecoration(const Engine::Color& color);
    void SetBackground(std::shared_ptr<const Engine::Sprite> sprite, const Engine::Color& color);
    void SetBackground(std::shared_ptr<const Engine::Sprite> sprite);
    void SetBackground(const Engine::Color& color);

    // None until a logo was handed in.
    const std::optional<Game::Model::Player::CompanyLogoData>& CustomLogo() const noexcept { return _customLogoData; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_companyLogoImage);
        map(_companyDecorationImage);
        map(_companyBackgroundImage);
    }
    std::string TypeName() const override { return "CompanyLogoImagesBehaviour"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnCompanyLogoChanged(const Game::Model::Player::PlayerEvents::PlayerCompanyLogoChangedEvent& evt);

    Managers::LogoManager* _logoManager = nullptr;
    std::optional<Game::Model::Player::CompanyLogoData> _customLogoData;
    bool _isCustomLogoSet = false;
    bool _registered = false;
};

} // namespace Game::Presentation::UI::Popups
