/*
 * Turns a logo record into three tinted images. Refresh picks the record, looks up each layer's
 * sprite and colour by id in the logo manager, and Draw applies what was found. Init has to run
 * before Refresh, because without a manager nothing is drawn. The SetLogo, SetDecoration and
 * SetBackground overloads write straight to the images without touching any record, so a later
 * Refresh can draw over them.
 */
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoImagesBehaviour.h"

#include "Quarrowe.Common.Utils/ColorUtils.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Presentation/Managers/Logo/LogoManager.h"

namespace Game::Presentation::UI::Popups {

namespace {

// Sprite and colour are applied independently, and an empty one leaves that property as it was: a
// found sprite with no colour changes the picture and keeps the old tint.
void Draw(Engine::Image* image, const std::optional<Managers::LogoSpriteDefinition>& sprite,
          const std::optional<Managers::LogoColorDefinition>& color) {
    if (image == nullptr) return;
    if (sprite) image->SetSprite(sprite->Sprite);
    if (color) image->SetColor(Quarrowe::Common::Utils::ColorUtils::FromHexStringOrWhite(color->Value));
}

void SetSprite(const Engine::Ref<Engine::Image>& image, std::shared_ptr<const Engine::Sprite> sprite) {
    if (auto* live = image.Get()) live->SetSprite(std::move(sprite));
}

void SetColor(const Engine::Ref<Engine::Image>& image, const Engine::Color& color) {
    if (auto* live = image.Get()) live->SetColor(color);
}

} // namespace

void CompanyLogoImagesBehaviour::Start() {
    // A custom widget never registers for the player's logo event, and it gets its manager in
    // SetupCustomLogo instead of here.
    if (_useCustomLogo) return;
    Init();
    // Without a context bus (a widget outside a running session) it draws once and follows nothing.
    if (Context() != nullptr && Context()->EventAggregator() != nullptr && !_registered) {
        RegisterEvent<&CompanyLogoImagesBehaviour::OnCompanyLogoChanged>();
        _registered = true;
    }
    Refresh();
}

void CompanyLogoImagesBehaviour::OnDestroy() {
    // Unregisters only what Start registered; custom widgets and those without an event bus have
    // nothing to take off.
    if (_registered) UnregisterEvent<&CompanyLogoImagesBehaviour::OnCompanyLogoChanged>();
    _registered = false;
}

void CompanyLogoImagesBehaviour::OnCompanyLogoChanged(const Game::Model::Player::PlayerEvents::PlayerCompanyLogoChangedEvent&) {
    Refresh();
}

void CompanyLogoImagesBehaviour::Init() {
    PresentationContext* context = Context();
    _logoManager = context != nullptr ? context->LogoManager() : nullptr;
}

void CompanyLogoImagesBehaviour::Refresh(const std::optional<Game::Model::Player::CompanyLogoData>& logoData) {
    std::optional<Game::Model::Player::CompanyLogoData> logo;
    if (_useCustomLogo) {
        // A custom widget returns here even when the caller passes logoData, since that argument
        // is only looked at for other widgets.
        if (!_isCustomLogoSet) return;
        logo = _customLogoData;
    } else if (logoData) {
        logo = logoData;
    } else {
        PresentationContext* context = Context();
        // Context, model access and player model may each be null; logo then stays empty and the
        // images keep what they show.
        const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
        const auto* player = models != nullptr ? models->GetReadOnly<Game::Model::Player::IPlayerModel>() : nullptr;
        if (player != nullptr) logo = player->GetCompanyLogoData();
    }
    // Leaves the images untouched rather than blanking them when there is no record or no manager.
    if (!logo || _logoManager == nullptr) return;
    Draw(_companyLogoImage.Get(), _logoManager->GetLogoSpriteDefinition(logo->LogoSpriteId),
         _logoManager->GetLogoColorDefinition(logo->LogoColorId));
    Draw(_companyDecorationImage.Get(), _logoManager->GetDecorationSpriteDefinition(logo->DecorationSpriteId),
         _logoManager->GetDecorationColorDefinition(logo->DecorationColorId));
    Draw(_companyBackgroundImage.Get(), _logoManager->GetBackgroundSpriteDefinition(logo->BackgroundSpriteId),
         _logoManager->GetBackgroundColorDefinition(logo->BackgroundColorId));
}

void CompanyLogoImagesBehaviour::SetupCustomLogo(const Game::Model::Player::CompanyLogoData& logoData) {
    // Fetches the manager here because Start returns early for custom widgets, which also lets
    // this be called before Start.
    Init();
    _customLogoData = logoData;
    _isCustomLogoSet = true;
    // Draws the stored record only if _useCustomLogo is set; otherwise this call finds no logoData
    // and falls back to the player's record.
    Refresh();
}

void CompanyLogoImagesBehaviour::SetLogo(std::shared_ptr<const Engine::Sprite> sprite, const Engine::Color& color) {
    SetSprite(_companyLogoImage, std::move(sprite));
    SetColor(_companyLogoImage, color);
}
void CompanyLogoImagesBehaviour::SetLogo(std::shared_ptr<const Engine::Sprite> sprite) { SetSprite(_companyLogoImage, std::move(sprite)); }
// Changes the tint alone and keeps the current sprite; the sprite-only overload does the reverse.
void CompanyLogoImagesBehaviour::SetLogo(const Engine::Color& color) { SetColor(_companyLogoImage, color); }
void CompanyLogoImagesBehaviour::SetDecoration(std::shared_ptr<const Engine::Sprite> sprite, const Engine::Color& color) {
    SetSprite(_companyDecorationImage, std::move(sprite));
    SetColor(_companyDecorationImage, color);
}
void CompanyLogoImagesBehaviour::SetDecoration(std::shared_ptr<const Engine::Sprite> sprite) {
    SetSprite(_companyDecorationImage, std::move(sprite));
}
void CompanyLogoImagesBehaviour::SetDecoration(const Engine::Color& color) { SetColor(_companyDecorationImage, color); }
void CompanyLogoImagesBehaviour::SetBackground(std::shared_ptr<const Engine::Sprite> sprite, const Engine::Color& color) {
    SetSprite(_companyBackgroundImage, std::move(sprite));
    SetColor(_companyBackgroundImage, color);
}
void CompanyLogoImagesBehaviour::SetBackground(std::shared_ptr<const Engine::Sprite> sprite) {
    SetSprite(_companyBackgroundImage, std::move(sprite));
}
void CompanyLogoImagesBehaviour::SetBackground(const Engine::Color& color) { SetColor(_companyBackgroundImage, color); }

} // namespace Game::Presentation::UI::Popups
